#include "deliverynotes/ui/Zk4LiefErfFenster.h"

#include "deliverynotes/ui/Zk4LiefErfFrm.h"
#include "documents/ui/KopfFensterOeffnen.h"
#include "positions/ui/ZeilenEditorOeffnen.h"

namespace Zk4LiefErfFenster {

Zk4LiefErfFrm* Offenes() { return KopfFensterOeffnen::Offenes<Zk4LiefErfFrm>(); }

Zk4LiefErfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck, const QString& nummer) {
    return KopfFensterOeffnen::Oeffnen<Zk4LiefErfFrm, ZeilenEditorOeffnen::Maximiert>(satzNr, zurueck,
                                                                                      nummer);
}

}  // namespace Zk4LiefErfFenster
