// The order header window's commands: the enabled states by the focused
// control, F2/F3, the positions, the address editor, the VAT-number check,
// the spell check, and the keys its event filter sees first.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

#include "addresses/ui/TextControlHelpers.h"
#include "base/core/QuickPak.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/KopfFensterBefehle.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "quotes/core/AnbotsKopfRegeln.h"
#include "quotes/core/AuftragsKopfLogik.h"
#include "quotes/core/AuftragsKopfRegeln.h"
#include "quotes/ui/Zk4AuftragsKopfFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/DialogRoutines.h"
#include "shell/core/LanguageShell.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/ComboArrowKeys.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

// ---- Enabled states ---------------------------------------------------------------

void Zk4AuftragsKopfFrm::BefehleFreigeben() {
    QWidget* fokus = eigenerFokus();
    AuftragsKopfRegeln::Fokus art = AuftragsKopfRegeln::Fokus::Sonstiges;
    if (const int im = feldIndex(fokus); im >= 0) art = AuftragsKopfRegeln::FokusVonFeld(im);
    if (textIndex(fokus) >= 0) art = AuftragsKopfRegeln::Fokus::Text;
    const AuftragsKopfRegeln::Befehle b = AuftragsKopfRegeln::BefehleFuer(art, aktiv());
    KopfFensterBefehle::Anwenden(b, menBA, [this](const QString& z) { leisteSetzen(z); });
}

void Zk4AuftragsKopfFrm::leisteSetzen(const QString& zustand) {
    // A read-only text is not checked.
    KopfFensterBefehle::LeisteSetzen(*ToBa, zustand, logik_->nurLesen());
}

// ---- Commands ---------------------------------------------------------------------

void Zk4AuftragsKopfFrm::suchenAnlegen() {
    using S = AuftragsKopfRegeln::Suche;
    suchen_.anlegen(
        [](int im, int text, bool f3) { return int(AuftragsKopfRegeln::SucheFuer(im, text >= 0, f3)); });
    suchen_.suche(S::Kunde, [this](KopfSuchen::Taste taste, int, int) { adresseSuchen(taste, false); });
    suchen_.suche(S::Bauvorhaben, [this](KopfSuchen::Taste taste, int, int) { adresseSuchen(taste, true); });
    suchen_.suche(S::Datum,
                  [this](KopfSuchen::Taste, int im, int) { KopfFensterTeile::DatumSuchen(*Im[size_t(im)]); });
    suchen_.suche(S::Textbaustein, [this](KopfSuchen::Taste, int, int) { textbausteinEinfuegen(); });
}

void Zk4AuftragsKopfFrm::Cmd_Click(int index) {
    SpeichernJN_ = index == 0;
    schliessen();
}

void Zk4AuftragsKopfFrm::adresseSuchen(KopfSuchen::Taste taste, bool bauvorhaben) {
    zk::MaskedLineEdit& box = *Im[bauvorhaben ? AuftragsKopfLogik::ImBauVorh : AuftragsKopfLogik::ImKdNr];
    const qint32 satzNr = KopfFensterBefehle::AdresseSuchen(taste, box, bauvorhaben ? L[4] : nullptr);
    if (satzNr > 0 && !bauvorhaben) AdresseUebernehmen(satzNr);
}

void Zk4AuftragsKopfFrm::AdresseUebernehmen(qint32 satzNr) {
    maskeLesen();
    if (!logik_->AdresseUebernehmen(satzNr, werte_)) return;
    // Only the address boxes take the new values; the texts stay as the user has them.
    const bool vorher = zeigt_;
    zeigt_ = true;
    for (int i : {5, 6, 7, 8, 9, 11, 12, 13, 15}) Im[size_t(i)]->setBoxText(werte_.Im[size_t(i)]);
    L[15]->setText(werte_.L15);
    zeigt_ = vorher;
}

void Zk4AuftragsKopfFrm::textbausteinEinfuegen() {
    const int k = AnbotsKopfRegeln::TextVonTab(aktuellerTab());
    if (k < 0) return;
    // The modules marked for orders: an "X" in the third of the seven usage places.
    KopfFensterTeile::TextbausteinEinfuegen(*Txt1[size_t(k)], QStringLiteral("  X    "));
}

void Zk4AuftragsKopfFrm::CSCmd_Click(int index) {
    if (index == 1) {
        KopfFensterTeile::LaenderWaehlen(logik_->adressen(), *Im[AuftragsKopfLogik::ImLandID], *L[15]);
        return;
    }
    AdTx01::AnspPersListe(logik_->adressen(), Im[AuftragsKopfLogik::ImKdNr]->boxText(), *List,
                          Im[AuftragsKopfLogik::ImAdr4]);
    List->raise();
}

KopfSpeicherGang::Gespeichert Zk4AuftragsKopfFrm::zwischenSpeichern(Zweck) {
    return KopfSpeichern(AuftragsKopfLogik::Anlass::Zwischendurch);
}

void Zk4AuftragsKopfFrm::LL2_Click() {
    // The machine-wide setting when it is a web address, else the built-in page; never a shell.
    BIBModul01::HtmlAnzeigen(AuftragsKopfLogik::UidNrAdresse());
}

// ---- Keys and focus ---------------------------------------------------------------

// The boxes and the texts set the commands' states; leaving the building
// project shows its name.
void Zk4AuftragsKopfFrm::fokusAnlegen() {
    fokus_.anlegen({.befehle = [this](QObject*) { BefehleFreigeben(); }, .stumm = true});
    fokus_.verlassen(AuftragsKopfLogik::ImBauVorh, [this](int im) {
        // An emptied box leaves the name shown.
        const QString text = Im[size_t(im)]->boxText();
        if (!text.trimmed().isEmpty()) L[4]->setText(AuftragsKopfLogik::BauvorhabenName(text));
    });
}
