// The base of the windows the dialog wrappers open by class name.
#include "ui/dialogs/PlainDialog.h"

#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace zk {

PlainDialog::PlainDialog(QWidget* parent) : QDialog(parent) { setModal(true); }

void PlainDialog::Form_Load() {
    if (loaded_) return;
    loaded_ = true;
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormZentrieren(*this);
    laden();
}

void PlainDialog::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
}

}  // namespace zk
