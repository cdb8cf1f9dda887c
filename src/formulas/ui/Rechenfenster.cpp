#include "formulas/ui/Rechenfenster.h"

#include <QKeyEvent>
#include <QLayout>

#include "formulas/ui/Rechenraster.h"
#include "grid/core/GridCells.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/WindowHelp.h"

namespace FreieFormel {

Rechenfenster::Rechenfenster(const QString& name, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
}

void Rechenfenster::showEvent(QShowEvent* e) {
    vorDemZeigen();
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
    QDialog::showEvent(e);
    raster_->editorZeigen();
}

void Rechenfenster::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        zk::WindowHelp::current().show(objectName(), 0);
        return;
    }
    QDialog::keyPressEvent(e);
}

double Rechenfenster::Angezeigt(double wert) { return BIBModul01::GetSSDisplayValue(wert).toDouble(); }

}  // namespace FreieFormel
