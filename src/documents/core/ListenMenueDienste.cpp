#include "documents/core/ListenMenueDienste.h"

#include "base/platform/Interaction.h"
#include "ui/core/DialogRegistry.h"

namespace ListenMenues {

zk::DialogRegistry& ListenMenueFenster::Dialoge() { return zk::DialogRegistry::current(); }
zk::Interaction& ListenMenueFenster::Antworten() { return zk::Interaction::current(); }

}  // namespace ListenMenues
