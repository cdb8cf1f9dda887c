// The delivery-note header window's course: loading, the activation that
// reads the header, saving, closing, the commands (address searches, the
// pick lists, F9 to the line editor, the address editor) and the keys its
// event filter sees first.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "addresses/ui/AdressFenster.h"
#include "addresses/ui/TextControlHelpers.h"
#include "base/core/QuickPak.h"
#include "deliverynotes/ui/Zk4LiefKopfFrm.h"
#include "documents/ui/DokumentFenster.h"
#include "documents/ui/KopfFensterBefehle.h"
#include "documents/ui/KopfFensterOeffnen.h"
#include "documents/ui/KopfFensterTeile.h"
#include "documents/ui/ListenFenster.h"
#include "grid/core/Tq4ArrayViewerLogik.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4LiefKopfFrmAblaufDetail {

using K = Zk4LiefKopfLogik;
// The line editor.
zk::DokumentFenster& Zeilen() { return zk::DokumentFensterVon<zk::fenster::LieferZeilen>::current(); }
// The name entladen looks up to learn whether the customer overview is loaded.
const QString kCRM = QStringLiteral("Zk4CRMFrm");

}  // namespace Zk4LiefKopfFrmAblaufDetail

// ---- Loading, activation, saving ----------------------------------------------------

bool Zk4LiefKopfFrm::Form_Load() {
    namespace D = Zk4LiefKopfFrmAblaufDetail;
    // FormGeladen_ turns true only in the last step, so a load that stops at a failed open leaves
    // it false.
    FormGeladen_ = false;
    DokumentGeben(*logik_);
    // Saving is the default: only Cmd_Click with an index other than 0 switches it off, so a
    // window closed without a button still writes its header in entladen.
    logik_->SpeichernJN = true;
    if (!geoeffnet(logik_->oeffnen(), false)) return false;
    // No header value is shown yet: reading and showing wait for Form_Activate, and until then the
    // panel takes no input.
    SSPan1->setEnabled(false);
    KopfFensterTeile::KundenuebersichtBeachten(*ToBa1);
    FormGeladen_ = true;
    return true;
}

void Zk4LiefKopfFrm::Form_Activate() {
    if (!aktivierungBeginnen()) return;
    // The logic reads into a copy. werte_ is replaced only in the callback that also fills the
    // boxes, so values and boxes change together or not at all.
    LiefKopfWerte werte = werte_;
    const bool bleibt = gelesen(
        logik_->aktivieren(werte), *TabStrip1, *SSPan1,
        [&] {
            werte_ = werte;
            maskeZeigen();
        },
        [this] {
            // The order counts: the second request wins, so the focus ends on ImBaust if that box
            // accepts it and otherwise stays on the date.
            BIBModul01::SetFocusSafe(Im[Zk4LiefKopfLogik::ImDat]);
            BIBModul01::SetFocusSafe(Im[Zk4LiefKopfLogik::ImBaust]);
        });
    if (!bleibt) return;
    // The window's record number follows the logic's after reading here and after writing in
    // KopfSpeichern; zeilen() hands it to the line editor.
    pCurrSaNr = logik_->pCurrSaNr;
    BefehleFreigeben();
}

// Counterpart of maskeLesen, with one difference: L1 is only shown and is not read back, so a
// change to L[1] on screen would not reach werte_.
void Zk4LiefKopfFrm::maskeZeigen() {
    felder_.laden(werte_.Im);
    L[1]->setText(werte_.L1);
    L[16]->setText(werte_.L16);
    L[18]->setText(werte_.L18);
}

void Zk4LiefKopfFrm::maskeLesen() {
    felder_.speichern(werte_.Im);
    werte_.L16 = L[16]->text();
    werte_.L18 = L[18]->text();
}

Zk4LiefKopfLogik::Gespeichert Zk4LiefKopfFrm::KopfSpeichern() {
    // Without a loaded header, or once verloren_ is set, the boxes hold nothing that may be
    // written: the logic is not called and the record stays as it is.
    if (!geladen_ || verloren_) return Zk4LiefKopfLogik::Gespeichert::Nicht;
    // The focused box tidies its text first.
    if (QWidget* fokus = QApplication::focusWidget(); fokus && feldIndex(fokus) >= 0) fokus->clearFocus();
    // Read only after the focus was cleared: leaving a number box can run nummerVerlassen, which
    // changes a whole address block, and that result has to be in the boxes before they are
    // collected.
    maskeLesen();
    const Zk4LiefKopfLogik::Gespeichert g = logik_->KopfSchreiben(werte_);
    pCurrSaNr = logik_->pCurrSaNr;
    return g;
}

void Zk4LiefKopfFrm::entladen() {
    namespace D = Zk4LiefKopfFrmAblaufDetail;
    // The save says itself when the note is gone; the window goes in either case.
    if (logik_->SpeichernJN) (void)KopfSpeichern();
    // Comes after the save, which still writes through the logic.
    logik_->schliessen();
    // The customer overview keeps the address editor it opened.
    adressverwaltungSchliessen(!BIBModul01::IsFormLoaded(D::kCRM));
    abmelden();
}

// ---- Commands -----------------------------------------------------------------------

void Zk4LiefKopfFrm::BefehleFreigeben() {
    namespace D = Zk4LiefKopfFrmAblaufDetail;
    // A focus in another window counts as no box (-1), which disables the address commands here.
    QWidget* fokus = QApplication::focusWidget();
    const int im = fokus && fokus->window() == window() ? feldIndex(fokus) : -1;
    // Relies on the index order: the two address blocks lie side by side, from A's number to E's
    // Ort2. A new index placed between them would count as an address box as well.
    const bool block = im >= Zk4LiefKopfLogik::ImAKdNr && im <= Zk4LiefKopfLogik::ImEOrt2;
    menBA[0]->setEnabled(block || im == Zk4LiefKopfLogik::ImDat);
    menBA[1]->setEnabled(block);
    const bool zeilen = D::Zeilen().da();
    menBA[3]->setEnabled(zeilen);
    const auto schalten = [this](const char* key, bool an) {
        if (auto* item = ToBa1->itemByKey(QString::fromLatin1(key))) ToBa1->setEnabled(*item, an);
    };
    // A toolbar key that does not exist is passed over by the null test in the lambda.
    schalten("ID_F2", block);
    schalten("ID_F3", block);
    schalten("ID_F9", zeilen);
    schalten("ID_ADR", KopfFensterBefehle::AdressenDa());
}

// F2 in the date opens the calendar, F2 and F3 in an address block the address search.
void Zk4LiefKopfFrm::suchenAnlegen() {
    // The classifier turns box and key into one of these values, and a search is registered for
    // Datum and Adresse. Keine has none, so F3 in the date or F2 outside date and blocks starts
    // nothing.
    enum class Suche { Keine, Datum, Adresse };
    using L = Zk4LiefKopfLogik;
    suchen_.anlegen([](int im, int, bool f3) {
        if (im == L::ImDat) return int(f3 ? Suche::Keine : Suche::Datum);
        return int(im >= L::ImAKdNr && im <= L::ImEOrt2 ? Suche::Adresse : Suche::Keine);
    });
    suchen_.suche(Suche::Datum,
                  [this](KopfSuchen::Taste, int, int) { KopfFensterTeile::DatumSuchen(*Im[L::ImDat]); });
    suchen_.suche(Suche::Adresse, [this](KopfSuchen::Taste taste, int im, int) {
        // adresseSuchen takes its block from LetzterFokus_ and not from the current focus, so the
        // box has to be noted before the call.
        LetzterFokus_ = Im[size_t(im)];
        adresseSuchen(taste);
    });
}

void Zk4LiefKopfFrm::Cmd_Click(int index) {
    // Set before closing, because entladen reads the flag to decide on the save.
    logik_->SpeichernJN = index == 0;
    schliessen();
}

void Zk4LiefKopfFrm::adresseSuchen(KopfSuchen::Taste taste) {
    const int im = feldIndex(LetzterFokus_);
    // Empty for a box outside both address blocks: then no search opens.
    const std::optional<Zk4LiefKopfLogik::Block> b = Zk4LiefKopfLogik::BlockVon(im);
    if (!b) return;
    // The search starts from the number box of the block, whichever of its boxes had the focus:
    // from E's Ort2 it is still the text of ImEKdNr that is passed.
    const int nummer =
        *b == Zk4LiefKopfLogik::Block::E ? Zk4LiefKopfLogik::ImEKdNr : Zk4LiefKopfLogik::ImAKdNr;
    const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(
        KopfFensterBefehle::AdressSucheVon(taste), zk::QPRTrim(Im[size_t(nummer)]->boxText()));
    // Both are needed, a confirmed dialog and a positive record number; otherwise the block stays
    // as typed.
    if (wahl.pOk && wahl.pAdrSaNr > 0) AdresseUebernehmen(wahl.pAdrSaNr, *b);
}

void Zk4LiefKopfFrm::AdressblockZeigen(int basis, Zk4LiefKopfLogik::Block b) {
    // The block is a run of eight boxes that begins with its number, basis to basis + 7. The
    // country box lies outside this run and is set separately below.
    for (int i = basis; i < basis + 8; ++i) Im[size_t(i)]->setBoxText(werte_.Im[size_t(i)]);
    const int land =
        b == Zk4LiefKopfLogik::Block::E ? Zk4LiefKopfLogik::ImELandID : Zk4LiefKopfLogik::ImALandID;
    Im[size_t(land)]->setBoxText(werte_.Im[size_t(land)]);
    L[16]->setText(werte_.L16);
    L[18]->setText(werte_.L18);
}

void Zk4LiefKopfFrm::AdresseUebernehmen(qint32 satzNr, Zk4LiefKopfLogik::Block b) {
    // Typed text is collected first, since the logic changes werte_ in place and the block is then
    // shown from it.
    maskeLesen();
    if (!logik_->AdresseUebernehmen(satzNr, b, werte_)) return;
    const int basis = b == Zk4LiefKopfLogik::Block::E ? Zk4LiefKopfLogik::ImEKdNr : Zk4LiefKopfLogik::ImAKdNr;
    AdressblockZeigen(basis, b);
    // The number box now holds the address's own number: leaving it takes nothing over again.
    felder_.eintrittSetzen(basis, werte_.Im[size_t(basis)]);
}

void Zk4LiefKopfFrm::CSCmd_Click(int index) {
    // 1 picks the country of block E, 2 that of block A; any other index shows the contact persons
    // for E's number.
    if (index == 1 || index == 2) {
        const bool e = index == 1;
        KopfFensterTeile::LaenderWaehlen(logik_->adressen(),
                                         *Im[e ? Zk4LiefKopfLogik::ImELandID : Zk4LiefKopfLogik::ImALandID],
                                         *L[e ? 16 : 18]);
        return;
    }
    AdTx01::AnspPersListe(logik_->adressen(), Im[Zk4LiefKopfLogik::ImEKdNr]->boxText(), *List,
                          Im[Zk4LiefKopfLogik::ImEAdr3]);
    // The list has to lie above the boxes it overlaps to be seen.
    List->raise();
}

void Zk4LiefKopfFrm::RechnungWaehlen() {
    const QList<QStringList> rechnungen = Zk4LiefKopfLogik::RechnungsTabelle();
    if (rechnungen.isEmpty()) return;  // no invoice: the box keeps its number
    zk::grid::WerteFeld werte;
    for (const QStringList& r : rechnungen) werte.zeilen.push_back({r.value(0), r.value(1)});
    // The viewer answers with a row number counted from 1, so 0 means no row; a pick of 3 reads
    // rechnungen.at(2). The range test below keeps at() within the list.
    qint32 nr = 0;
    qint16 ok = 0;
    FreieFormel::ArrayViewerZeigen(2, QStringLiteral("Rechnung suchen"), werte, nr, ok);
    if (ok != 0 && nr >= 1 && nr <= rechnungen.size())
        Im[Zk4LiefKopfLogik::ImReNr]->setBoxText(zk::QPRTrim(rechnungen.at(nr - 1).value(0)));
    BIBModul01::SetFocusSafe(Im[Zk4LiefKopfLogik::ImReNr]);
}

void Zk4LiefKopfFrm::zeilen() {
    namespace D = Zk4LiefKopfFrmAblaufDetail;
    // Tested before the save, so without a line editor nothing is written. The save then precedes
    // the opening, which passes on the record number that KopfSpeichern has just updated.
    if (!D::Zeilen().da()) return;
    SSPan1->setEnabled(false);  // the focused box runs its leave handling first
    (void)KopfSpeichern();
    SSPan1->setEnabled(true);
    TabStrip1->setCurrentIndex(0);
    // The activation after the line editor reads the header it changed.
    logik_->ZeilenGeoeffnet();
    (void)ListenFenster::Oeffnen(*this, D::Zeilen(), pCurrSaNr, logik_->nummer());
}

void Zk4LiefKopfFrm::adressverwaltung() {
    // Without an address editor the command ends here and the header is not saved.
    if (!KopfFensterBefehle::AdressenDa()) return;
    (void)KopfSpeichern();
    KopfFensterBefehle::AdressenOeffnen(adressverwaltung_, Im[Zk4LiefKopfLogik::ImEKdNr]->boxText());
}

// ---- Keys and focus --------------------------------------------------------------------

bool Zk4LiefKopfFrm::feldWahlFrei() const {
    // The same three boxes that feldWahl serves: a box added to one method has to be added to the
    // other.
    const int im = feldIndex(QApplication::focusWidget());
    return im == Zk4LiefKopfLogik::ImReNr || im == Zk4LiefKopfLogik::ImELandID ||
           im == Zk4LiefKopfLogik::ImALandID;
}

void Zk4LiefKopfFrm::feldWahl() {
    const int im = feldIndex(QApplication::focusWidget());
    if (im == Zk4LiefKopfLogik::ImReNr)
        RechnungWaehlen();
    else if (im == Zk4LiefKopfLogik::ImELandID || im == Zk4LiefKopfLogik::ImALandID)
        CSCmd_Click(im == Zk4LiefKopfLogik::ImELandID ? 1 : 2);
}

bool Zk4LiefKopfFrm::feldTaste(int im, QKeyCombination taste) {
    // Ctrl+Y empties the picked boxes (they take no typing).
    return KopfFensterTeile::LeerenOderWeiter(taste, [this, im] {
        // FeldLeeren works on werte_, so the boxes are read first. False reports a box that is not
        // emptied by this key, and nothing on screen changes.
        maskeLesen();
        if (!Zk4LiefKopfLogik::FeldLeeren(im, werte_)) return false;
        Im[size_t(im)]->setBoxText(werte_.Im[size_t(im)]);
        L[16]->setText(werte_.L16);
        L[18]->setText(werte_.L18);
        return true;
    });
}

// The boxes set the commands' states; leaving a block's number, once the
// header was read, takes a typed address over.
void Zk4LiefKopfFrm::fokusAnlegen() {
    fokus_.anlegen({.befehle = [this](QObject*) { BefehleFreigeben(); },
                    .texte = false,
                    .verlassen = false,
                    .nurGeladen = true});
    // Only the two number boxes take an address over when left; the index passed on tells
    // nummerVerlassen which block is meant.
    for (const int nummer : {Zk4LiefKopfLogik::ImEKdNr, Zk4LiefKopfLogik::ImAKdNr})
        fokus_.verlassen(nummer, [this](int im) { nummerVerlassen(im); });
}

void Zk4LiefKopfFrm::nummerVerlassen(int im) {
    const Zk4LiefKopfLogik::Block b =
        im == Zk4LiefKopfLogik::ImEKdNr ? Zk4LiefKopfLogik::Block::E : Zk4LiefKopfLogik::Block::A;
    maskeLesen();
    // The text the box held when it was entered lets the logic tell a typed number from an
    // unchanged one. AdresseUebernehmen resets it after a search for the same reason.
    const QString alt = felder_.beimEintritt(im);
    // Worked on as a copy, so a refused number leaves werte_ with what the boxes show.
    LiefKopfWerte neu = werte_;
    if (logik_->NummerGetippt(b, alt, neu)) {
        werte_ = neu;
        // im serves as basis here because the number box is the first of its block.
        AdressblockZeigen(im, b);
    }
}
