// The registration of the hour reports and personnel with the shell: the
// record procedures of the further exchange kinds, installed into the
// office exchange's dispatch.
#pragma once

namespace zk {
class ShellHooks;
}

void StundenAnmelden(zk::ShellHooks& shell);
