#include "deliverynotes/ui/Zk4LiefErfFenster.h"

#include "deliverynotes/ui/Zk4LiefErfFrm.h"
#include "documents/ui/KopfFensterOeffnen.h"
#include "positions/ui/ZeilenEditorOeffnen.h"

namespace Zk4LiefErfFenster {

Zk4LiefErfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4LiefErfFrm>(); }

Zk4LiefErfFrm* Oeffnen(const zk::DokumentAufruf& aufruf) {
    return KopfFensterOeffnen::Oeffnen<Zk4LiefErfFrm, ZeilenEditorOeffnen::Maximiert>(aufruf);
}

}  // namespace Zk4LiefErfFenster
