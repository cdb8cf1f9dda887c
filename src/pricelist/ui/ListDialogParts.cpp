/*
 * Builds the buttons and button row of small dialogs, answers F1 with the help for the dialog's
 * object name, and fixes size and position once the content stands.
 */
#include "pricelist/ui/ListDialogParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>

#include "base/core/TextCatalogue.h"
#include "pricelist/ui/PreislisteFenster.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace zk::pricelist::ListDialogParts {

QPushButton* Knopf(QWidget* parent, int text, const QString& name) {
    auto* b = new QPushButton(zk::Txt(text), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* Knopfzeile(std::initializer_list<QPushButton*> knoepfe) {
    auto* l = new QHBoxLayout;
    l->addStretch(1);
    for (QPushButton* k : knoepfe) l->addWidget(k);
    return l;
}

bool Taste(QDialog& d, QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        PreislisteFenster::HilfeZeigen(d.objectName());
        return true;
    }
    return false;
}

void Fertig(QDialog& d) {
    // The order matters: fitting changes the content, activate() makes the layout resize the
    // dialog at once, and only then is there a final size to centre.
    d.layout()->setSizeConstraint(QLayout::SetFixedSize);
    BIBModul01::L_FormAnpassen(d);
    d.layout()->activate();
    BIBModul01::L_FormZentrieren(d);
}

}  // namespace zk::pricelist::ListDialogParts
