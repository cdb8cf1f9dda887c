/*
 * Collects the range and the invoice options for a printout and hands them to the caller through
 * getters. The action has to be set before loading, because Form_Load picks the title by it and
 * hides the invoice options for master sheets. The closing buttons only hide the dialog, so its
 * fields can still be read afterwards as long as the object lives. The texts for "Für" and the
 * period belong to the chosen kind of maintenance: they are read on loading and on a change of
 * kind, and written once when the dialog is unloaded.
 */
#include "maintenance/ui/frmLIZVonBis.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/platform/Interaction.h"
#include "maintenance/core/LizVonBisLogik.h"
#include "maintenance/core/WartungsRechnungLauf.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace frmLIZVonBisDetail {

// Builds an input field either as a date mask or as plain text with a maximum length. For a date
// the length affects only the width, since the pattern already fixes ten places.
zk::MaskedLineEdit* Feld(QWidget* parent, const QString& name, bool datum, int laenge) {
    auto* f = new zk::MaskedLineEdit(parent);
    f->setObjectName(name);
    f->setTag(QStringLiteral("M"));
    if (datum) {
        f->setUseFillChar(true);
        f->setFillChar(QLatin1Char('_'));
        f->setInputPattern(QStringLiteral("%%.%%.%%%%"));
    } else {
        f->setMaxLength(laenge);
    }
    // Two characters of room are added and the width is capped at 44: length 10 gives 12
    // characters, while 60 and 255 both give 44.
    f->setMinimumWidth(f->fontMetrics().averageCharWidth() * std::min(laenge + 2, 44));
    return f;
}

}  // namespace frmLIZVonBisDetail

frmLIZVonBis::frmLIZVonBis(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    namespace D = frmLIZVonBisDetail;
    setObjectName(QStringLiteral("frmLIZVonBis"));
    setWindowTitle(QStringLiteral("Lizenzdaten ausdrucken"));
    setModal(true);

    Rechnungsoptionen = new QGroupBox(QStringLiteral("Rechnungsoptionen"), this);
    Rechnungsoptionen->setObjectName(QStringLiteral("Rechnungsoptionen"));
    auto* form = new QFormLayout(Rechnungsoptionen);
    // The position in this table is the index into RE, which the getters, the check in C1_Click
    // and the special rows below rely on. Inserting a row shifts them all.
    const struct {
        const char* titel;
        bool datum;
        int laenge;
    } felder[] = {{"Rechnungsnummer (Beginn):", false, 10},
                  {"Rechnungsdatum:", true, 10},
                  {"Preisliste:", false, 255},
                  {"Für:", false, 60},
                  {"Leistungszeitraum:", false, 60},
                  {"Datum, ab dem Änderungen geprüft werden", true, 10}};
    for (int i = 0; i < 6; ++i) {
        RE[size_t(i)] =
            D::Feld(Rechnungsoptionen, QStringLiteral("RE_%1").arg(i), felder[i].datum, felder[i].laenge);
        // Every field is filtered, since Esc has to hide the dialog from any of them; F2 on the
        // price list also comes through here.
        RE[size_t(i)]->installEventFilter(this);
    }
    Command1 = new QPushButton(QStringLiteral("..."), Rechnungsoptionen);
    Command1->setObjectName(QStringLiteral("Command1"));
    zk::ConnectCommand(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Combo1 = new QComboBox(Rechnungsoptionen);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    const char* const opt[] = {"Programmwartung", "Datenwartung"};
    auto* optionen = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Opt1[size_t(i)] = new QRadioButton(QString::fromLatin1(opt[i]), Rechnungsoptionen);
        Opt1[size_t(i)]->setObjectName(QStringLiteral("Opt1_%1").arg(i));
        zk::ConnectCommand(Opt1[size_t(i)], &QRadioButton::clicked, this, [this] { Opt1_Click(); });
        optionen->addWidget(Opt1[size_t(i)]);
    }
    optionen->addStretch(1);
    Chk = new QCheckBox(QStringLiteral("Nur Fehlerprotokoll drucken"), Rechnungsoptionen);
    Chk->setObjectName(QStringLiteral("Chk"));
    // A second pass over the same table, because the button beside field 2 and the combo box after
    // field 4 must exist before their rows can be added.
    for (int i = 0; i < 6; ++i) {
        if (i == 2) {
            auto* zeile = new QHBoxLayout;
            zeile->addWidget(RE[2], 1);
            zeile->addWidget(Command1);
            form->addRow(QString::fromUtf8(felder[i].titel), zeile);
        } else {
            form->addRow(QString::fromUtf8(felder[i].titel), RE[size_t(i)]);
        }
        if (i == 4)
            form->addRow(
                new QLabel(QStringLiteral("2. Rechnungsseite auf Druckerschacht (nur bei Direktdruck)"),
                           Rechnungsoptionen),
                Combo1);
    }
    form->addRow(optionen);
    form->addRow(Chk);

    auto* adressen = new QHBoxLayout;
    const char* const titel[] = {"von Adresse:", "bis:"};
    adressen->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        L1[size_t(i)] = new QLabel(QString::fromLatin1(titel[i]), this);
        L1[size_t(i)]->setObjectName(QStringLiteral("L1_%1").arg(i));
        SE[size_t(i)] = D::Feld(this, QStringLiteral("SE_%1").arg(i), false, 10);
        SE[size_t(i)]->installEventFilter(this);
        adressen->addWidget(L1[size_t(i)]);
        adressen->addWidget(SE[size_t(i)]);
    }
    adressen->addStretch(1);

    auto* knoepfe = new QHBoxLayout;
    const char* const knopf[] = {"&Drucker", "&Bildschirm", "&Abbrechen"};
    knoepfe->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        C1[size_t(i)] = new QPushButton(QString::fromLatin1(knopf[i]), this);
        C1[size_t(i)]->setObjectName(QStringLiteral("C1_%1").arg(i));
        C1[size_t(i)]->setAutoDefault(false);
        zk::ConnectCommand(C1[size_t(i)], &QPushButton::clicked, this, [this, i] { C1_Click(i); });
        knoepfe->addWidget(C1[size_t(i)]);
    }
    knoepfe->addStretch(1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Rechnungsoptionen);
    haupt->addLayout(adressen);
    haupt->addLayout(knoepfe);
}

// The child widgets are still alive in this body, as the base class destructor deletes them later,
// so Form_Unload can read the texts from them.
frmLIZVonBis::~frmLIZVonBis() { Form_Unload(); }

// Sets both ends, so the range starts as a single address and the user widens it by changing
// "bis:".
void frmLIZVonBis::VonNr(const QString& match) {
    SE[0]->setText(match);
    SE[1]->setText(match);
}
void frmLIZVonBis::PrList(const QString& liste) { RE[2]->setText(liste); }
QString frmLIZVonBis::VonNr() const { return SE[0]->text(); }
QString frmLIZVonBis::BisNr() const { return SE[1]->text(); }
QString frmLIZVonBis::ReNummer() const { return RE[0]->text(); }
// The date fields are filled with setBoxText and read with boxText, unlike the plain fields, which
// use text().
QString frmLIZVonBis::ReDat() const { return RE[1]->boxText(); }
QString frmLIZVonBis::PrList() const { return RE[2]->text(); }
QString frmLIZVonBis::RechZweck() const { return RE[3]->text(); }
QString frmLIZVonBis::LeistZeit() const { return RE[4]->text(); }
bool frmLIZVonBis::ProgWartung() const { return Opt1[0]->isChecked(); }
QString frmLIZVonBis::PruefDatum() const { return RE[5]->boxText(); }
// Returns -1 for checked rather than 1, so callers should test for non-zero.
int frmLIZVonBis::NurProtokoll() const { return Chk->isChecked() ? -1 : 0; }

// Fills the fields once; later shows keep the user's input. The address range is left alone, so a
// range set beforehand survives.
void frmLIZVonBis::Form_Load() {
    if (geladen_) return;
    if (aktion_ == 0) {
        setWindowTitle(QStringLiteral("Stammblatt drucken"));
        Rechnungsoptionen->hide();
    } else if (aktion_ == 1) {
        setWindowTitle(QStringLiteral("Wartungsrechnung drucken"));
    }
    RE[0]->setText(Wartung::NextInvoiceNumber().trimmed());
    button_ = 1;
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    RE[1]->setBoxText(heute);
    RE[5]->setBoxText(Wartung::PruefDatumVorschlag(heute));
    RE[2]->setText(QStringLiteral("Preisliste"));
    // setChecked emits no clicked signal, so Opt1_Click does not run; the texts for program
    // maintenance are read explicitly below.
    Opt1[0]->setChecked(true);
    const Wartung::VonBisTexte t = Wartung::VonBisTexteLesen(true);
    RE[3]->setText(t.fuer);
    RE[4]->setText(t.zeitraum);
    Combo1->clear();
    Combo1->addItem(QStringLiteral("(Automatisch)"));
    Combo1->setCurrentIndex(0);
    geladen_ = true;
}

// Writes the two texts under the kind selected now. A dialog that was never loaded writes nothing,
// as its empty fields would replace the stored texts. The second flag lets a caller unload
// explicitly without the destructor writing again.
void frmLIZVonBis::Form_Unload() {
    if (!geladen_ || entladen_) return;
    entladen_ = true;
    Wartung::VonBisTexteSchreiben(Opt1[0]->isChecked(), {RE[3]->text(), RE[4]->text()});
}

void frmLIZVonBis::showEvent(QShowEvent* event) {
    Form_Load();
    BIBModul01::L_FormAnpassen(*this);
    // Hiding the options group changes the space the dialog needs. The pending layout is applied
    // now, so that centring works with the new size.
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
    QDialog::showEvent(event);
}

// Replaces both texts with those stored for the kind just clicked. Nothing is saved here, so text
// typed under the other kind is not kept.
void frmLIZVonBis::Opt1_Click() {
    const Wartung::VonBisTexte t = Wartung::VonBisTexteLesen(Opt1[0]->isChecked());
    RE[3]->setText(t.fuer);
    RE[4]->setText(t.zeitraum);
}

void frmLIZVonBis::C1_Click(int index) {
    // Only the two printing buttons are checked; "&Abbrechen" works with any input. A finding
    // shows its message, puts the cursor in the field concerned and leaves the dialog open with
    // button_ unchanged.
    if (index < 2) {
        if (const auto f = Wartung::VonBisPruefen(aktion_, RE[2]->text(), RE[0]->text())) {
            zk::MsgBox(f->meldung, zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation,
                       QStringLiteral("ACHTUNG"));
            RE[size_t(f->feld)]->setFocus();
            return;
        }
    }
    // Index 0 gives 0, index 1 gives -1 and index 2 gives 1. hide() sets no dialog result, so the
    // caller must use WelcherButton() to tell print from cancel.
    button_ = index == 0 ? 0 : index == 1 ? -1 : 1;
    hide();
}

void frmLIZVonBis::Command1_Click() {
    const QString liste = modZk4_01::PreislisteAuswaehlen(QStringLiteral("Preisliste auswählen"));
    if (!liste.isEmpty()) RE[2]->setText(liste);
}

// Searches with the field's text as the start value, without its trailing blanks. The key and the
// start value must be set before Form_Open runs the search. If it ends without a choice, the field
// keeps its text.
void frmLIZVonBis::adresseSuchen(zk::MaskedLineEdit& feld, int taste) {
    ADRSuchen3Frm suche(this);
    suche.pF2F3Key = taste;
    QString start = feld.text();
    while (start.endsWith(u' ')) start.chop(1);
    suche.pStartMatch = start;
    suche.Form_Open();
    if (suche.pOk()) feld.setText(suche.pAdrMatch());
}

void frmLIZVonBis::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();  // the pressed button stays "cancelled"
        return;
    }
    QDialog::keyPressEvent(event);
}

// Sees the keys before the fields do. F2 and F3 in an address field start the address search, F2
// in the price list field does the same as its button, and Esc hides the dialog; each of these is
// swallowed.
bool frmLIZVonBis::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const auto se = std::find(SE.begin(), SE.end(), watched);
    if (se != SE.end() && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3)) {
        // The search expects the key as a Windows virtual key code, 113 for F2 and 114 for F3, not
        // as the Qt value.
        adresseSuchen(**se, k->key() == Qt::Key_F2 ? 113 : 114);
        return true;
    }
    if (watched == RE[2] && k->key() == Qt::Key_F2) {
        Command1_Click();
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
