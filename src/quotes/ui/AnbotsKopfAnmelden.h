// The quote header window's entry in the dialog registry ("Zk4AnbotsKopfFrm":
// the opener with pCurrSaNr, pBackForm and Form_Open()); called by AnboteAnmelden.
#pragma once

namespace zk {
class ShellHooks;
}

void AnbotsKopfAnmelden(zk::ShellHooks& shell);
