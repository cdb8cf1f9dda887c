// The position editor's address button: the address management window on
// the header's customer, through the dialog registry. The editor takes no
// input until that window unloads; it is hidden while the customer overview,
// which uses the address window too, is open.
#include <QMetaObject>

#include "documents/ui/KundenuebersichtOffen.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/ControlHelpers.h"

namespace Zk4AnReErfAdressenDetail {

const QString kAdressen = QStringLiteral("ADRBearbeitenFrm");
constexpr int kTrenner = 26;  // the separator before the button

}  // namespace Zk4AnReErfAdressenDetail

void Zk4AnReErfFrm::AdressenKnopfZeigen() {
    namespace D = Zk4AnReErfAdressenDetail;
    zk::grid::ToolbarUI::Item* knopf = ToBa1->itemByKey(QStringLiteral("ID_ADR"));
    if (!knopf) return;
    if (zk::documents::KundenuebersichtOffen()) {
        ToBa1->setVisible(*knopf, 0);
        if (auto* trenner = ToBa1->item(D::kTrenner)) ToBa1->setVisible(*trenner, 0);
    }
    ToBa1->setEnabled(*knopf, zk::DialogRegistry::current().has(D::kAdressen));
}

void Zk4AnReErfFrm::AdressenBearbeiten() {
    namespace D = Zk4AnReErfAdressenDetail;
    if (!logik_->geladen() || zk::documents::KundenuebersichtOffen()) return;
    if (!eAdrBearbeitenFrm) {
        eAdrBearbeitenFrm = zk::DialogRegistry::current().create(D::kAdressen);
        if (!eAdrBearbeitenFrm) return;
        // The address window says when it goes (at once when it could not open).
        connect(eAdrBearbeitenFrm.get(), SIGNAL(OnFormUnload()), this,
                SLOT(eAdrBearbeitenFrm_OnFormUnload()));
    }
    setEnabled(false);
    eAdrBearbeitenFrm->setProperty("StartMatch", Lk[6]->text());
    QMetaObject::invokeMethod(eAdrBearbeitenFrm.get(), "Form_Open");
}

void Zk4AnReErfFrm::eAdrBearbeitenFrm_OnFormUnload() { setEnabled(true); }
