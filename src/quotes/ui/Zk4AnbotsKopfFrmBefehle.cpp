// The quote header window's commands and keys: the enabled states by the
// focused control, F2 and F3 (address, date, text module, country), the
// positions, the address editor, the control characters, the spell check,
// the calendar export, the contact persons, and the event filter through
// which the window sees every key of its controls first.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/ui/TextControlHelpers.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/TerminDatum.h"
#include "documents/ui/KopfFensterBefehle.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/core/Tq4ArrayViewerLogik.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "quotes/core/AnbotsKopfLogik.h"
#include "quotes/core/AnbotsKopfRegeln.h"
#include "quotes/ui/Zk4AnbotsKopfFrm.h"
#include "richtext/ui/ControlRtfText.h"
#include "richtext/ui/RichTextControl.h"
#include "richtext/ui/SpellCheckFrm.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "texts/core/Tq4RTFTextLogik.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/widgets/ComboArrowKeys.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4AnbotsKopfFrmBefehleDetail {

const QString kKalender = QStringLiteral("Termin2CDOFrm");

using KopfFensterTeile::Umschaltung;

}  // namespace Zk4AnbotsKopfFrmBefehleDetail

// ---- Enabled states ---------------------------------------------------------------

void Zk4AnbotsKopfFrm::BefehleFreigeben() {
    QWidget* fokus = eigenerFokus();
    AnbotsKopfRegeln::Fokus art = AnbotsKopfRegeln::Fokus::Sonstiges;
    if (const int im = feldIndex(fokus); im >= 0) art = AnbotsKopfRegeln::FokusVonFeld(im);
    if (textIndex(fokus) >= 0) art = AnbotsKopfRegeln::Fokus::Text;
    const AnbotsKopfRegeln::Befehle b = AnbotsKopfRegeln::BefehleFuer(art, istAktiv());
    KopfFensterBefehle::Anwenden(b, menBA, [this](const QString& z) { leisteSetzen(z); });
}

void Zk4AnbotsKopfFrm::leisteSetzen(const QString& zustand) {
    // A read-only text is not checked.
    KopfFensterBefehle::LeisteSetzen(*ToBa1, zustand, logik_->nurLesen());
}

// ---- Commands ---------------------------------------------------------------------

void Zk4AnbotsKopfFrm::suchenAnlegen() {
    using S = AnbotsKopfRegeln::Suche;
    suchen_.anlegen(
        [](int im, int text, bool f3) { return int(AnbotsKopfRegeln::SucheFuer(im, text >= 0, f3)); });
    suchen_.suche(S::Kunde, [this](KopfSuchen::Taste taste, int, int) { adresseSuchen(taste, false); });
    suchen_.suche(S::Bauvorhaben, [this](KopfSuchen::Taste taste, int, int) { adresseSuchen(taste, true); });
    suchen_.suche(S::Datum, [this](KopfSuchen::Taste, int im, int) { datumSuchen(*Im[size_t(im)]); });
    suchen_.suche(S::Textbaustein, [this](KopfSuchen::Taste, int, int) { textbausteinEinfuegen(); });
    suchen_.suche(S::Land, [this](KopfSuchen::Taste, int, int) { laenderSuchen(); });
}

void Zk4AnbotsKopfFrm::Cmd_Click(int index) {
    SpeichernJN_ = index == 0;
    schliessen();
}

void Zk4AnbotsKopfFrm::adresseSuchen(KopfSuchen::Taste taste, bool bauvorhaben) {
    zk::MaskedLineEdit& box = *Im[bauvorhaben ? AnbotsKopfLogik::ImBauVorh : AnbotsKopfLogik::ImKdNr];
    const qint32 satzNr = KopfFensterBefehle::AdresseSuchen(taste, box, bauvorhaben ? L[18] : nullptr);
    if (satzNr <= 0) return;
    // A building project taken counts as the one the box left with.
    if (bauvorhaben)
        felder_.eintrittSetzen(AnbotsKopfLogik::ImBauVorh, box.boxText());
    else
        AdresseUebernehmen(satzNr);
}

void Zk4AnbotsKopfFrm::AdresseUebernehmen(qint32 satzNr) {
    maskeLesen();
    if (logik_->AdresseUebernehmen(satzNr, werte_)) maskeZeigen();
}

void Zk4AnbotsKopfFrm::datumSuchen(zk::MaskedLineEdit& box) { KopfFensterTeile::DatumSuchen(box); }

void Zk4AnbotsKopfFrm::textbausteinEinfuegen() {
    const int k = AnbotsKopfRegeln::TextVonTab(aktuellerTab());
    if (k < 0) return;
    // The modules marked for quotes: an "X" in the first of the seven usage places.
    KopfFensterTeile::TextbausteinEinfuegen(*Txt1[size_t(k)], QStringLiteral("X      "));
}

void Zk4AnbotsKopfFrm::laenderSuchen() {
    KopfFensterTeile::LaenderWaehlen(logik_->adressen(), *Im[AnbotsKopfLogik::ImLandID], *L[21]);
}

void Zk4AnbotsKopfFrm::CSCmd_Click(int index) {
    if (index == 1) {
        laenderSuchen();
        return;
    }
    AdTx01::AnspPersListe(logik_->adressen(), Im[AnbotsKopfLogik::ImKdNr]->boxText(), *List,
                          Im[AnbotsKopfLogik::ImAdr3]);
    List->raise();
}

KopfSpeicherGang::Gespeichert Zk4AnbotsKopfFrm::zwischenSpeichern(Zweck zweck) {
    TabStrip1_BeforeClick(aktuellerTab());
    const AnbotsKopfLogik::Gespeichert g = KopfSpeichern(AnbotsKopfLogik::Anlass::Zwischendurch);
    // The positions come back to the header data, the address editor to the tab shown.
    TabWaehlen(zweck == Zweck::Positionen ? AnbotsKopfRegeln::kTabKopfdaten : aktuellerTab());
    return g;
}

void Zk4AnbotsKopfFrm::cmdExpOutlook_Click() {
    namespace D = Zk4AnbotsKopfFrmBefehleDetail;
    if (!zk::DialogRegistry::current().has(D::kKalender)) return;
    TabStrip1_BeforeClick(aktuellerTab());
    const AnbotsKopfLogik::Gespeichert g = KopfSpeichern(AnbotsKopfLogik::Anlass::Zwischendurch);
    TabWaehlen(aktuellerTab());
    if (g != AnbotsKopfLogik::Gespeichert::Ja) return;
    const QDateTime d = TerminDatum::Datum_Zeit(Im[AnbotsKopfLogik::ImEriDat]->boxText(), QString());
    const QString notizen = logik_->TextLesen(AnbotsKopfLogik::Notizen);
    std::unique_ptr<QObject> kalender = zk::DialogRegistry::current().create(D::kKalender);
    if (!kalender) return;
    const auto setzen = [&kalender](const char* name, const QVariant& wert) {
        kalender->setProperty(name, wert);
    };
    setzen("CDO_Subject",
           AnbotsKopfRegeln::KalenderBetreff(L[2]->text(), Im[AnbotsKopfLogik::ImTit]->boxText()));
    for (const char* name : {"CDO_StartDate", "CDO_EndDate", "CDO_ReminderDate", "CDO_TaskDate"})
        setzen(name, d);
    setzen("CDO_Reminder", true);
    setzen("CDO_RemindMinBefore", 0);
    setzen("CDO_WholeDay", false);
    setzen("CDO_BusyStatus", 0);
    setzen("CDO_Lokation", Im[AnbotsKopfLogik::ImAOrt]->boxText());
    setzen("CDO_Text", notizen);
    for (const char* name : {"CDO_PerCentDone", "CDO_Priority", "CDO_State"}) setzen(name, 0);
    setzen("CDO_UsageAll", QString());
    setzen("CDO_UsageReal", QString());
    zk::Interaction::current().runWindow(*kalender);
}

// ---- Keys and focus ---------------------------------------------------------------

// A box's keys after the shared rules of input boxes.
bool Zk4AnbotsKopfFrm::feldTaste(int im, QKeyCombination taste) {
    // Enter moves on to the next field.
    if (KopfFensterTeile::EnterWeiter(im, taste)) return true;
    if (im == AnbotsKopfLogik::ImLandID && taste == QKeyCombination(Qt::ControlModifier, Qt::Key_Y))
        L[21]->clear();  // the shared rule empties the box; the country name goes with it
    return false;
}

bool Zk4AnbotsKopfFrm::feldWahlFrei() const {
    const int im = tastenFeld();
    return im == AnbotsKopfLogik::ImLandID || im == AnbotsKopfLogik::ImFreigAm;
}

void Zk4AnbotsKopfFrm::feldWahl() {
    if (tastenFeld() == AnbotsKopfLogik::ImLandID)
        CSCmd_Click(1);
    else
        datumSuchen(*Im[AnbotsKopfLogik::ImFreigAm]);
}

// The boxes, the texts and the discount check set the commands' states;
// leaving the customer or the building project looks up what was typed.
void Zk4AnbotsKopfFrm::fokusAnlegen() {
    fokus_.anlegen({.befehle = [this](QObject*) { BefehleFreigeben(); }, .stumm = true});
    fokus_.auch(Chk);
    fokus_.verlassen(AnbotsKopfLogik::ImKdNr, [this](int im) {
        // A changed match code of an existing address takes that address over.
        maskeLesen();
        if (logik_->KundeVerlassen(felder_.beimEintritt(im), werte_)) maskeZeigen();
    });
    fokus_.verlassen(AnbotsKopfLogik::ImBauVorh, [this](int im) {
        const QString text = Im[size_t(im)]->boxText();
        if (text != felder_.beimEintritt(im)) L[18]->setText(AnbotsKopfLogik::BauvorhabenName(text));
    });
}
