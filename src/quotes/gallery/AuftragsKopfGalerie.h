// The order header window's gallery entry: a sample project with one order,
// its head text and notes, over the sample address register; called by AnboteGalerie.
#pragma once

namespace zk {
class ShellHooks;
}

void AuftragsKopfGalerie(zk::ShellHooks& shell);
