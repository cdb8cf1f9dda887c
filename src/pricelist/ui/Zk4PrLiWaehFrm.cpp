/*
 * Lets the user set the currency code of the price list named in the current project. prepare
 * opens that list through logik_ and fills the field, and Form_Open runs the window only if this
 * worked. The code goes back to the logic through schliessen, normally in done and otherwise after
 * the run in Form_Open; both places ask offen() first.
 */
#include "pricelist/ui/Zk4PrLiWaehFrm.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/ui/ListDialogParts.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FeldBindung.h"
#include "ui/widgets/MaskedLineEdit.h"

Zk4PrLiWaehFrm::Zk4PrLiWaehFrm(QWidget* parent) : QDialog(parent) {
    namespace D = zk::pricelist::ListDialogParts;
    setObjectName(QStringLiteral("Zk4PrLiWaehFrm"));
    setWindowTitle(QStringLiteral("Währung der Preisliste auswählen"));
    LName = new QLabel(this);
    LName->setObjectName(QStringLiteral("LName"));
    LName->setWordWrap(true);
    LName->setMinimumWidth(zk::DialogTwips::Zoomed(3500));
    TWaehrung = new zk::MaskedLineEdit(this);
    TWaehrung->setObjectName(QStringLiteral("TWaehrung"));
    TWaehrung->setTag(QStringLiteral("A"));
    // The length comes from the header field's own definition, so the input limit and the stored
    // field cannot drift apart.
    zk::FeldBinden(*TWaehrung, QStringLiteral("PLKopf.Waehrung"), zk::pricelist::kKopfWaehrung.laenge);
    CmdOk = D::Knopf(this, 820, QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Name der Preisliste"), LName);
    f->addRow(QStringLiteral("Währung"), TWaehrung);
    l->addLayout(f);
    l->addLayout(D::Knopfzeile({CmdOk}));
    zk::ConnectCommand(CmdOk, &QPushButton::clicked, this, &QDialog::accept);
    D::Fertig(*this);
}

bool Zk4PrLiWaehFrm::prepare() {
    // On failure label and field stay as they were, and Form_Open returns false without showing a
    // window.
    if (!logik_.oeffnen(zk::currentProject().gPreisliste)) return false;
    LName->setText(zk::currentProject().gPreisliste);
    TWaehrung->setText(logik_.waehrung());
    return true;
}

bool Zk4PrLiWaehFrm::Form_Open() {
    if (!prepare()) return false;
    zk::Interaction::current().runWindow(*this);
    // Catches a run that ended without passing through done, so that the list does not stay open.
    if (logik_.offen()) logik_.schliessen(TWaehrung->text());
    return true;
}

// QDialog's accept and reject both end here, so this one place covers Ok, Esc and the close box.
void Zk4PrLiWaehFrm::done(int r) {
    // Ok needs a currency; closing otherwise keeps the list's code when the field is empty.
    if (r == QDialog::Accepted && !Zk4PrLiWaehLogik::Gueltig(TWaehrung->text())) {
        zk::MsgBox(Zk4PrLiWaehLogik::kLeerMeldung, zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        TWaehrung->setFocus();
        // Leaving without QDialog::done keeps the dialog on screen and the list open for another
        // try.
        return;
    }
    if (logik_.offen()) logik_.schliessen(TWaehrung->text());
    QDialog::done(r);
}

void Zk4PrLiWaehFrm::keyPressEvent(QKeyEvent* e) {
    if (zk::pricelist::ListDialogParts::Taste(*this, e)) return;
    QDialog::keyPressEvent(e);
}
