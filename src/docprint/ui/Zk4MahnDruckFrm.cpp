/*
 * Builds the options dialog for dunning prints and gives its caller access to the controls by
 * index. The caller sets captions, visibility and values through the setters, and after closing
 * reads the fields back and asks GetButton which way the window was left. Buttons and Escape both
 * store that result in knopf_ before they end the dialog. In two of the fields, F2 or F3 fetches a
 * text block number through a search.
 */
#include "docprint/ui/Zk4MahnDruckFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "shell/hooks/MainWindowService.h"
#include "texts/core/TextbausteinDateien.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/InputMaskRules.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/KeyCodes.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4MahnDruckFrmDetail {

// Serves as the tag of SE[6], from which setSEValue later takes the number format, so a change
// here also alters how values set by the caller appear.
const QString kZins = QStringLiteral("#,0.00;;\\ \\");

// Both bounds are inclusive. The accessors for SE pass 2 as the lower bound because SE[0] and
// SE[1] are never created and stay null; a call with index 1 is ignored instead of dereferencing
// them.
bool Gueltig(int index, int von, int bis) { return index >= von && index <= bis; }

}  // namespace Zk4MahnDruckFrmDetail

Zk4MahnDruckFrm::Zk4MahnDruckFrm(QWidget* parent) : QDialog(parent) {
    namespace D = Zk4MahnDruckFrmDetail;
    setObjectName(QStringLiteral("Zk4MahnDruckFrm"));
    setWindowTitle(QStringLiteral("Mahnungen drucken"));
    const std::array<QString, 7> texte{QStringLiteral("Druckbereich"),
                                       QString(),
                                       QStringLiteral("Textbaustein für Text vor Mahnungsblock auswählen"),
                                       QStringLiteral("Textbaustein für Text nach Mahnungsblock auswählen"),
                                       QStringLiteral("Mahnstufe:"),
                                       QStringLiteral("Text (Betreff):"),
                                       QStringLiteral("% p. a.")};
    for (int i = 0; i < 7; ++i) {
        L1[i] = new QLabel(texte[i], this);
        L1[i]->setObjectName(QStringLiteral("L1_%1").arg(i));
    }
    for (int i = 2; i <= 6; ++i) {
        SE[i] = new zk::MaskedLineEdit(this);
        SE[i]->setObjectName(QStringLiteral("SE_%1").arg(i));
        SE[i]->setModus(QStringLiteral("M"));
        // The tag is the field's format: two decimals for the interest rate (6), whole numbers for
        // the dunning level (4), "a" for the text fields 2, 3 and 5.
        SE[i]->setTag(i == 6 ? D::kZins : i == 4 ? QStringLiteral("#,0;;\\ \\") : QStringLiteral("a"));
        // The same ten characters to which textbausteinSuchen cuts the number it enters.
        if (i == 2 || i == 3) SE[i]->setMaxLength(10);
        if (i == 6 || i == 4) SE[i]->setAlignment(Qt::AlignRight);
        // key and shift are references, and the handler zeroes them for the keystrokes it deals
        // with itself. Return and Enter move the focus on as Tab does; F2 and F3 open the search
        // in fields 2 and 3 only. The index is captured by value because the loop variable is gone
        // when a key arrives.
        SE[i]->keyDownHandler = [this, i](qint16& key, qint16& shift) {
            if (KeyCodes::NachQt(key) == Qt::Key_Return || KeyCodes::NachQt(key) == Qt::Key_Enter) {
                key = shift = 0;
                focusNextChild();
            } else if ((KeyCodes::NachQt(key) == Qt::Key_F2 || KeyCodes::NachQt(key) == Qt::Key_F3) &&
                       (i == 2 || i == 3)) {
                key = shift = 0;
                textbausteinSuchen(i);
            }
        };
    }
    SE[6]->setMinimumWidth(zk::DialogTwips::Zoomed(1000));
    Check1 = new QCheckBox(QStringLiteral("&Verzugszinsenberechnung mit"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    connect(Check1, &QCheckBox::toggled, this, [this](bool an) { SE[6]->setEnabled(an); });
    // toggled fires only when the state changes, and Check1 starts unchecked, so the matching
    // disabled state has to be set by hand. Later changes, including those by setCheck1Checked, go
    // through the connection.
    SE[6]->setEnabled(false);
    Chk = new QCheckBox(QStringLiteral("Automatische &Erhöhung der Mahnstufe"), this);
    Chk->setObjectName(QStringLiteral("Chk"));
    Frame1 = new QGroupBox(QStringLiteral("EURO-Umrechnung"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fl = new QVBoxLayout(Frame1);
    const std::array<QString, 3> optTexte{QStringLiteral("Ausdruck in &Hauswährung"),
                                          QStringLiteral("Ausdruck in &EURO"),
                                          QStringLiteral("Doppelte Preisausweisung (Hauswährung und EURO)")};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(optTexte[i], Frame1);
        Option1[i]->setObjectName(QStringLiteral("Option1"));
        // The three buttons share one object name; the Index property tells them apart.
        Option1[i]->setProperty("Index", i);
        fl->addWidget(Option1[i]);
    }
    // Sharing Frame1 as parent makes the buttons exclusive. With this default, option1Value(0) is
    // true even when the frame is never shown.
    Option1[0]->setChecked(true);
    const std::array<QString, 4> cmdTexte{QStringLiteral("&Drucker"), QStringLiteral("&Bildschirm"),
                                          QStringLiteral("&Abbrechen"), QStringLiteral("&Textverarbeitung")};
    // Result for GetButton by button index: printer 1, screen 2, cancel 0, word processing 3.
    // Clicking Cmd[3] thus yields 3, while Cmd[2] yields 0 and rejects the dialog.
    constexpr std::array<qint16, 4> kErgebnis{1, 2, 0, 3};
    for (int i = 0; i < 4; ++i) {
        Cmd[i] = new QPushButton(cmdTexte[i], this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        // Push buttons in a QDialog are auto-default otherwise, and Enter could then trigger one
        // of them.
        Cmd[i]->setAutoDefault(false);
        zk::ConnectCommand(Cmd[i], &QPushButton::clicked, this, [this, i, kErgebnis] {
            // Stored before the dialog ends, so that GetButton already fits when the caller
            // regains control.
            knopf_ = kErgebnis[i];
            hide();
            done(knopf_ == 0 ? QDialog::Rejected : QDialog::Accepted);
        });
    }

    auto* g = new QGridLayout;
    g->addWidget(L1[0], 0, 0);
    g->addWidget(L1[1], 0, 1, 1, 2);
    // z is the next free grid row and is advanced with the last widget of each row: fields 2 and 3
    // take rows 1 and 2, level and subject 3 and 4, interest 5, Chk 6 and Frame1 7.
    int z = 1;
    for (int i : {2, 3}) {
        g->addWidget(L1[i], z, 0, 1, 2);
        g->addWidget(SE[i], z++, 2);
    }
    g->addWidget(L1[4], z, 0, 1, 2);
    g->addWidget(SE[4], z++, 2);
    g->addWidget(L1[5], z, 0, 1, 2);
    g->addWidget(SE[5], z++, 2);
    auto* zins = new QHBoxLayout;
    zins->addWidget(Check1);
    zins->addWidget(SE[6]);
    zins->addWidget(L1[6]);
    zins->addStretch(1);
    g->addLayout(zins, z++, 0, 1, 3);
    g->addWidget(Chk, z++, 0, 1, 3);
    g->addWidget(Frame1, z++, 0, 1, 3);
    g->setColumnStretch(2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    // Puts the cancel button last on screen while it keeps index 2, which setCmdVisible,
    // setCmdEnabled and kErgebnis rely on.
    for (int i : {0, 1, 3, 2}) knoepfe->addWidget(Cmd[i]);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(g);
    haupt->addStretch(1);
    haupt->addLayout(knoepfe);

    BIBModul01::L_FormAnpassen(*this);
    // Stays hidden until the caller asks for it with setFrame1Visible(true).
    Frame1->hide();
    // Read once, at construction; a later setCmdEnabled(0, ...) replaces this state.
    if (zk::currentProject().gDokuSysAktiv) Cmd[0]->setEnabled(false);
    // Applies the layout at once, without waiting for the event loop, so it is done before the
    // window is centred.
    haupt->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void Zk4MahnDruckFrm::setChkCaption(const QString& text) { Chk->setText(text); }
bool Zk4MahnDruckFrm::chkChecked() const { return Chk->isChecked(); }
void Zk4MahnDruckFrm::setCheck1Visible(bool visible) { Check1->setVisible(visible); }
void Zk4MahnDruckFrm::setCheck1Checked(bool checked) { Check1->setChecked(checked); }
bool Zk4MahnDruckFrm::check1Checked() const { return Check1->isChecked(); }

void Zk4MahnDruckFrm::setL1Caption(int index, const QString& text) {
    if (Zk4MahnDruckFrmDetail::Gueltig(index, 0, 6)) L1[index]->setText(text);
}
void Zk4MahnDruckFrm::setL1Visible(int index, bool visible) {
    if (Zk4MahnDruckFrmDetail::Gueltig(index, 0, 6)) L1[index]->setVisible(visible);
}
void Zk4MahnDruckFrm::setSEVisible(int index, bool visible) {
    if (Zk4MahnDruckFrmDetail::Gueltig(index, 2, 6)) SE[index]->setVisible(visible);
}
void Zk4MahnDruckFrm::setSEText(int index, const QString& text) {
    if (Zk4MahnDruckFrmDetail::Gueltig(index, 2, 6)) SE[index]->setText(text);
}
void Zk4MahnDruckFrm::setSEValue(int index, double wert) {
    // Formats by the field's own tag, so the same number gets two decimals in field 6 and none in
    // field 4.
    if (Zk4MahnDruckFrmDetail::Gueltig(index, 2, 6))
        SE[index]->setText(InputMaskRules::FormatZahl(wert, SE[index]->tag()));
}
QString Zk4MahnDruckFrm::seText(int index) const {
    // An index outside 2 to 6 gives an empty string, which the caller can't tell from an empty
    // field.
    return Zk4MahnDruckFrmDetail::Gueltig(index, 2, 6) ? SE[index]->text() : QString();
}
void Zk4MahnDruckFrm::setFrame1Visible(bool visible) { Frame1->setVisible(visible); }
bool Zk4MahnDruckFrm::option1Value(int index) const {
    return Zk4MahnDruckFrmDetail::Gueltig(index, 0, 2) && Option1[index]->isChecked();
}
void Zk4MahnDruckFrm::setCmdVisible(int index, bool visible) {
    if (Zk4MahnDruckFrmDetail::Gueltig(index, 0, 3)) Cmd[index]->setVisible(visible);
}
void Zk4MahnDruckFrm::setCmdEnabled(int index, bool enabled) {
    if (Zk4MahnDruckFrmDetail::Gueltig(index, 0, 3)) Cmd[index]->setEnabled(enabled);
}

// Starts the search with the field's present text and replaces it with the number of the chosen
// text block. The index is not checked here; the key handler passes only 2 or 3.
void Zk4MahnDruckFrm::textbausteinSuchen(int index) {
    qint16 ok = 0;
    qint32 satzNr = 0;
    Call02Bas::TextbausteinSuchen(SE[index]->text(), QStringLiteral("XXXXXXX"), ok, satzNr, 0);
    // The field keeps its text unless ok is set and the record number is at least 2.
    if (ok == 0 || satzNr <= 1) return;
    const zk::texts::TextbausteinDateien dateien(zk::texts::TextbausteinDateien::Zugriff::Lesen);
    // satz returns an optional; if it holds no record, the field also stays as it was.
    if (const std::optional<GLTyp::TBVSatz> satz = dateien.satz(satzNr))
        SE[index]->setText(satz->Nr.left(10));
}

void Zk4MahnDruckFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // The help topic is looked up by the object name set in the constructor, so renaming the
        // window changes the topic requested.
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Gives Escape the same result as the cancel button. Left to QDialog, Escape would reject
        // without resetting knopf_, and a window used before could still report, say, 1 for the
        // printer.
        knopf_ = 0;
        hide();
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(event);
}
