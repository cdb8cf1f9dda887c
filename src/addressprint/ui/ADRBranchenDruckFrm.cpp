/*
 * Asks for a range of trades and prints the trade directory to the screen or the printer. Both
 * output buttons lead to laufen(), which reads the entries from the store adr_, completes the
 * range and hands everything to BranchenDruck. The caller sets the store before showing the
 * dialog; without one, the pick list does not open and a run only closes the window.
 */
#include "addressprint/ui/ADRBranchenDruckFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "addressprint/core/BranchenDruck.h"
#include "addressprint/ui/AdressdruckHilfe.h"
#include "addressprint/ui/AusgabeKnoepfe.h"
#include "addressprint/ui/ListenWahl.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

ADRBranchenDruckFrm::ADRBranchenDruckFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ADRBranchenDruckFrm"));
    setWindowTitle(zk::Txt(5830));
    setModal(true);
    auto* felder = new QGridLayout;
    const int texte[] = {5840, 4640};
    for (int i = 0; i < 2; ++i) {
        Im[size_t(i)] = new zk::MaskedLineEdit(this);
        Im[size_t(i)]->setObjectName(QStringLiteral("Im_%1").arg(i));
        Im[size_t(i)]->setTag(QStringLiteral("M"));
        Im[size_t(i)]->setMaxLength(6);
        Im[size_t(i)]->installEventFilter(this);
        felder->addWidget(new QLabel(zk::Txt(texte[i]), this), 0, 2 * i);
        felder->addWidget(Im[size_t(i)], 0, 2 * i + 1);
    }
    ChkAnm = new QCheckBox(zk::Txt(5825), this);
    ChkAnm->setObjectName(QStringLiteral("ChkAnm"));
    felder->addWidget(ChkAnm, 1, 0, 1, 4);
    // One callback serves both outputs; its flag is true for the screen and false for the printer.
    auto* unten = AusgabeKnoepfe::Zeile(*this, Cmd, [this](bool bildschirm) { laufen(bildschirm); });
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(felder);
    layout->addLayout(unten);
    AdressdruckHilfe::F1(*this);
    BIBModul01::L_FormAnpassen(*this);
    for (auto* f : Im) f->setMinimumWidth(zk::DialogTwips::Zoomed(1200));
    // The field widths were raised just before; the layout must take them in before the window is
    // centred by its size.
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void ADRBranchenDruckFrm::laufen(bool bildschirm) {
    // Hidden first so that the dialog does not stand in front of the output; accept() afterwards
    // sets the result for the caller.
    hide();
    if (adr_) {
        QList<zk::adr::BranchenEintrag> eintraege;
        adr_->GetBRA(eintraege);
        const auto bereich = BranchenDruck::BereichVorbelegen(Im[0]->text(), Im[1]->text());
        // The legend lives in settings shared beyond this dialog, so text left there by another
        // printout is removed before the run.
        zk::printSettings().gLegende.clear();
        zk::print::PrintEngine pp;
        BranchenDruck::Drucken(pp, eintraege, bereich, ChkAnm->isChecked(), bildschirm);
    }
    accept();
}

// A cancelled list leaves the field as it was; a pick replaces its content with the first column
// of the chosen row.
void ADRBranchenDruckFrm::branchenWahl(zk::MaskedLineEdit& feld) {
    if (!adr_) return;
    if (const std::optional<QStringList> branche = ListenWahl::Branche(*adr_))
        feld.setText(branche->value(0));
}

bool ADRBranchenDruckFrm::eventFilter(QObject* watched, QEvent* e) {
    auto* feld = qobject_cast<zk::MaskedLineEdit*>(watched);
    if (feld && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_F2 || key == Qt::Key_F3) {
            branchenWahl(*feld);
            return true;
        }
        // Enter moves to the next control and is consumed, so it cannot trigger a button from
        // within a number field.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
