/*
 * Collects a range of invoice numbers and a booking date, and closes with Ok only when the entries
 * pass FibuEingabePruefen. The three boxes are addressed by index throughout: 0 and 1 are the
 * range, 2 is the date, and the check reports a bad entry by the same index. The caller reads the
 * values through the accessors after the dialog has ended.
 */
#include "statistics/ui/Zk4FibuExportFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "statistics/core/FibuExport.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace {

// Only blanks at the end go; leading and inner ones stay, so " 12  " becomes " 12". Text made of
// blanks alone becomes empty.
QString OhneEndBlanks(QString s) {
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

}  // namespace

Zk4FibuExportFrm::Zk4FibuExportFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Zk4FibuExportFrm"));
    setWindowTitle(QStringLiteral("FIBU-Export"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The order fixes the meaning of the indexes used by the accessors and the check; a new line
    // in between would shift them.
    const char* texte[] = {"von Rechnungsnummer", "bis Rechnungsnummer", "Buchungsdatum (JJJJMMTT)"};
    for (int i = 0; i < 3; ++i) {
        lbl[i] = new QLabel(QString::fromLatin1(texte[i]), this);
        lbl[i]->setObjectName(QStringLiteral("lbl_%1").arg(i));
        Im[i] = new QLineEdit(this);
        Im[i]->setObjectName(QStringLiteral("Im_%1").arg(i));
        lbl[i]->setBuddy(Im[i]);
        layout->addWidget(lbl[i], i, 0);
        layout->addWidget(Im[i], i, 1);
    }
    for (int i = 0; i < 2; ++i) {
        Im[i]->setMaxLength(10);
        // Match-code characters, upper-cased.
        connect(Im[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            // setText puts the cursor at the end, so typing in the middle of a number would jump
            // without this. It does not emit textEdited, so the handler does not call itself.
            const int pos = Im[i]->cursorPosition();
            Im[i]->setText(zk::UpperTbl(t));  // one for one: ß stays, no "SS" longer than typed
            Im[i]->setCursorPosition(pos);
        });
    }
    Im[2]->setMaxLength(8);
    Cmd[0] = new QPushButton(QStringLiteral("&Ok"), this);
    Cmd[1] = new QPushButton(QStringLiteral("&Abbrechen"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (int b = 0; b < 2; ++b) {
        Cmd[b]->setObjectName(QStringLiteral("Cmd_%1").arg(b));
        knoepfe->addWidget(Cmd[b]);
    }
    Cmd[0]->setDefault(true);
    layout->addLayout(knoepfe, 3, 0, 1, 2);
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] {
        // A range that takes nothing or a booking date that is none is said
        // here, before the export reads anything; the window stays open.
        const zk::statistics::FibuEingabeBefund befund =
            zk::statistics::FibuEingabePruefen({VonReNr(), BisReNr(), BuchDat()});
        // A negative `feld` means no objection; otherwise it is the index of the box at fault, so
        // 2 selects the booking date for retyping. `ok_` is still false on this way out.
        if (befund.feld >= 0) {
            zk::MsgBox(befund.text, zk::MsgStyle::vbExclamation, windowTitle());
            Im[befund.feld]->setFocus();
            Im[befund.feld]->selectAll();
            return;
        }
        // Set before accept(), so that anyone reacting to the dialog's end already reads true.
        // Abbrechen and the close button never pass here.
        ok_ = true;
        accept();
    });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, &QDialog::reject);
    BIBModul01::L_FormAnpassen(*this);
    // Activated before centring, so that the window is placed by its final size.
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
}

QString Zk4FibuExportFrm::VonReNr() const { return OhneEndBlanks(Im[0]->text()); }
QString Zk4FibuExportFrm::BisReNr() const { return OhneEndBlanks(Im[1]->text()); }
QString Zk4FibuExportFrm::BuchDat() const { return OhneEndBlanks(Im[2]->text()); }
