// The invoice header window's commands: the enabled states by the focused
// control, F2/F3 (the two address take-overs, the construction project, the
// date, the base quote, the referenced invoice, the text modules), the
// payments window, the positions, the address editor, the spell check, and
// the keys its event filter sees first.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

#include "base/core/QuickPak.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ListenSuche.h"
#include "documents/ui/KopfFensterBefehle.h"
#include "documents/ui/KopfFensterTeile.h"
#include "documents/ui/RechnungSuche.h"
#include "grid/core/Tq4ArrayViewerLogik.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "invoices/core/RechnungsKopfRegeln.h"
#include "invoices/ui/Zk4RechKopfFrm.h"
#include "invoices/ui/Zk4ZahlungenFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/ComboArrowKeys.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/MaskedLineEdit.h"

// ---- Enabled states ---------------------------------------------------------------

void Zk4RechKopfFrm::BefehleFreigeben() {
    QWidget* fokus = eigenerFokus();
    const int im = feldIndex(fokus);
    const bool text = textIndex(fokus) >= 0;
    RechnungsKopfRegeln::Befehle b = RechnungsKopfRegeln::BefehleFuer(im, text, aktiv());
    // Nothing to search into a read-only field or text.
    if (felderGesperrt()) b.nummerSuchen = b.textSuchen = false;
    KopfFensterBefehle::Anwenden(b, menBA, [this](const QString& z) { leisteSetzen(z); });
}

void Zk4RechKopfFrm::leisteSetzen(const QString& zustand) {
    // Nothing to check or search in a read-only header.
    KopfFensterBefehle::LeisteSetzen(*ToBa, zustand, felderGesperrt(), {"ID_RPR", "ID_F2", "ID_F3"});
}

// ---- Commands ---------------------------------------------------------------------

void Zk4RechKopfFrm::suchenAnlegen() {
    using S = RechnungsKopfRegeln::Suche;
    suchen_.anlegen(
        [](int im, int text, bool f3) { return int(RechnungsKopfRegeln::SucheFuer(im, text >= 0, f3)); },
        [this] { return !felderGesperrt(); });
    for (const S s : {S::Kunde, S::Lieferung, S::Bauvorhaben})
        suchen_.suche(s, [this, s](KopfSuchen::Taste taste, int, int) { adresseSuchen(taste, s); });
    suchen_.suche(S::Datum,
                  [this](KopfSuchen::Taste, int im, int) { KopfFensterTeile::DatumSuchen(*Im[size_t(im)]); });
    suchen_.suche(S::Basisanbot, [this](KopfSuchen::Taste, int, int) { basisanbotSuchen(); });
    suchen_.suche(S::Verweis, [this](KopfSuchen::Taste, int, int) { verweisSuchen(); });
    suchen_.suche(S::Textbaustein, [this](KopfSuchen::Taste, int, int) { textbausteinEinfuegen(); });
}

void Zk4RechKopfFrm::Cmd_Click(int index) {
    SpeichernJN_ = index == 0;
    schliessen();
}

void Zk4RechKopfFrm::adresseSuchen(KopfSuchen::Taste taste, RechnungsKopfRegeln::Suche ziel) {
    using L = RechnungsKopfLogik;
    using S = RechnungsKopfRegeln::Suche;
    const int im = ziel == S::Bauvorhaben ? L::ImBauVorh : ziel == S::Lieferung ? L::ImLKdNr : L::ImKdNr;
    const bool bauvorhaben = ziel == S::Bauvorhaben;
    const qint32 satzNr =
        KopfFensterBefehle::AdresseSuchen(taste, *Im[size_t(im)], bauvorhaben ? LBauVorh : nullptr);
    if (satzNr > 0 && !bauvorhaben) AdresseUebernehmen(satzNr, ziel == S::Lieferung);
}

void Zk4RechKopfFrm::AdresseUebernehmen(qint32 satzNr, bool lieferadresse) {
    using L = RechnungsKopfLogik;
    if (felderGesperrt()) return;
    maskeLesen();
    if (!logik_->AdresseUebernehmen(satzNr, lieferadresse, werte_)) return;
    // Only the boxes of the address taken over change; the rest stays as the user has it.
    const bool vorher = zeigt_;
    zeigt_ = true;
    const int von = lieferadresse ? L::ImLKdNr : L::ImKdNr;
    const int bis = lieferadresse ? L::ImLLndCode : L::ImUID;
    for (int i = von; i <= bis; ++i) Im[size_t(i)]->setBoxText(werte_.Im[size_t(i)]);
    LRLand->setText(werte_.RLandName);
    LLLand->setText(werte_.LLandName);
    LKategorie->setText(werte_.KdKategorie);
    LKundeSeit->setText(werte_.KdSeit);
    zeigt_ = vorher;
}

void Zk4RechKopfFrm::basisanbotSuchen() {
    zk::MaskedLineEdit& box = *Im[RechnungsKopfLogik::ImBasAnb];
    const QList<RechnungsKopfLogik::Anbot> anbote = RechnungsKopfLogik::Anbote();
    if (anbote.isEmpty()) {
        BIBModul01::SetFocusSafe(&box);
        return;
    }
    zk::grid::WerteFeld werte;
    qint32 zeile = 1;
    for (qsizetype i = 0; i < anbote.size(); ++i) {
        const RechnungsKopfLogik::Anbot& a = anbote.at(i);
        werte.zeilen.push_back({a.nr, a.kdNr, a.tit});
        if (a.nr == zk::QPRTrim(box.boxText())) zeile = qint32(i + 1);
    }
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(33, QStringLiteral("Anbote"), werte, zeile, ok);
    if (ok != 0 && zeile >= 1 && zeile <= anbote.size()) box.setBoxText(anbote.at(zeile - 1).nr);
    BIBModul01::SetFocusSafe(&box);
}

void Zk4RechKopfFrm::verweisSuchen() {
    zk::MaskedLineEdit& box = *Im[RechnungsKopfLogik::ImNrVerweis];
    QString nummer = box.boxText();
    modZk4_01::RechnungSuchen(nummer);
    if (!nummer.isEmpty()) box.setBoxText(zk::QPRTrim(nummer));
    BIBModul01::SetFocusSafe(&box);
}

void Zk4RechKopfFrm::landWaehlen(bool lieferadresse) {
    using L = RechnungsKopfLogik;
    if (felderGesperrt()) return;
    KopfFensterTeile::LaenderWaehlen(logik_->adressen(), *Im[lieferadresse ? L::ImLLndCode : L::ImRLndCode],
                                     lieferadresse ? *LLLand : *LRLand);
}

void Zk4RechKopfFrm::textbausteinEinfuegen() {
    const int k = RechnungsKopfRegeln::TextVonTab(aktuellerTab());
    if (k < 0) return;
    KopfFensterTeile::TextbausteinEinfuegen(*Txt1[size_t(k)], RechnungsKopfRegeln::kTextbausteinFilter);
}

void Zk4RechKopfFrm::Zahlungen_Click() {
    Zk4ZahlungenFrm zahlungen(werte_.zahlung, logik_->stornoFest(), logik_->nurLesen(), this);
    if (zahlungen.ausfuehren()) werte_.zahlung = zahlungen.zahlung();
    BIBModul01::SetFocusSafe(CmdZahlungen);
}

KopfSpeicherGang::Gespeichert Zk4RechKopfFrm::zwischenSpeichern(Zweck) {
    return KopfSpeichern(RechnungsKopfLogik::Anlass::Zwischendurch);
}

// ---- Keys and focus ---------------------------------------------------------------

// The boxes and the texts set the commands' states; leaving a customer
// number takes its address over, leaving the building project shows its name.
void Zk4RechKopfFrm::fokusAnlegen() {
    fokus_.anlegen({.befehle = [this](QObject*) { BefehleFreigeben(); }, .stumm = true});
    for (const int nummer : {RechnungsKopfLogik::ImKdNr, RechnungsKopfLogik::ImLKdNr})
        fokus_.verlassen(nummer, [this](int im) {
            // A changed match code of an existing address takes that address
            // over, as the quote header does; an unknown one stays as typed.
            const QString match = Im[size_t(im)]->boxText();
            if (!match.trimmed().isEmpty() && match != felder_.beimEintritt(im))
                if (const qint32 satzNr = modZk4_01::AdresseVorhanden(match); satzNr > 0)
                    AdresseUebernehmen(satzNr, im == RechnungsKopfLogik::ImLKdNr);
            felder_.eintrittSetzen(im, Im[size_t(im)]->boxText());
        });
    fokus_.verlassen(RechnungsKopfLogik::ImBauVorh, [this](int im) {
        const QString text = Im[size_t(im)]->boxText();
        if (!text.trimmed().isEmpty()) LBauVorh->setText(RechnungsKopfLogik::BauvorhabenName(text));
    });
}
