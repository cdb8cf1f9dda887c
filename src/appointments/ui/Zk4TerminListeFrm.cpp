/*
 * Shows the appointments of a project in a grid and runs the commands on them: create, copy,
 * delete, open, address editor, print and hand-over. The constructor sets the dialogs and the
 * command table, builds menus and toolbar from there and loads the rows last. The data commands go
 * through befehle_, which holds the files they work on, and NeuZeigen is the common end of the
 * commands that make an appointment. Print and hand-over both end in Drucken; UebergabeStatus and
 * DruckWahl carry the state from one call to the next.
 */
#include "appointments/ui/Zk4TerminListeFrm.h"

#include <QMenu>

#include "appointments/core/TerminDruck.h"
#include "appointments/core/Zk4TerminListeLogik.h"
#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ListenSuche.h"
#include "documents/ui/ListenFenster.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "shell/core/DialogRoutines.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"

// The name under which the address editor is looked up in the dialog registry; the command table's
// rule for the address key asks for the same name, so the two cannot drift apart.
const QString Zk4TerminListeFrm::kAdressen = QStringLiteral("ADRBearbeitenFrm");

namespace Zk4TerminListeFrmDetail {

using Logik = Zk4TerminListeLogik;

// A free function, because its result is needed for the frame's constructor, before this window
// has members that could be used. It starts from the common settings of the document kind and
// changes only the cell tips.
DokumentListeRahmen::Einrichtung Einrichtung() {
    DokumentListeRahmen::Einrichtung e =
        DokumentListeRahmen::EinrichtungVon(modZk4_01::DokumentArt::Termin, QStringLiteral("Termine"),
                                            QStringLiteral("QM_Zk_Termine"), Logik::Spalten());
    e.zellTips = false;
    return e;
}

// The template file: the chooser in the folder of the print headers, or in
// the program folder with the form it ships while the firm has none of its
// own; without any form the user is told what is needed and where it goes.
std::optional<QString> FormularWaehlen() {
    const QString ordner = zk::appointments::FormularOrdner(zk::folderSettings().glZk4DrckKopfPfad,
                                                            zk::folderSettings().glExePf);
    // An empty folder name means that neither place holds a form, so no chooser opens.
    if (ordner.isEmpty()) {
        // Without a header folder in the settings text 87603 fills the placeholder; otherwise the
        // message would name an empty path.
        const QString ziel = zk::folderSettings().glZk4DrckKopfPfad.trimmed();
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(87602), {ziel.isEmpty() ? zk::Txt(87603) : ziel}),
                   zk::MsgStyle::vbInformation, QStringLiteral("Druckformular auswählen"));
        return std::nullopt;
    }
    zk::FileRequest r;
    r.kind = zk::FileRequest::Open;
    r.title = QStringLiteral("Druckformular auswählen");
    r.folder = ordner;
    // Both spellings are listed because file name patterns can be case-sensitive, depending on the
    // platform.
    r.filter = QStringLiteral("Druckformular (*.AFT *.aft)");
    return zk::Interaction::current().chooseFile(r);
}

// The output dialog "Ausgabe auf"; false when cancelled.
bool AusgabeWaehlen(zk::appointments::DruckWahl& wahl, bool ohneDrucker) {
    // The dialog takes the preview flag as a 16-bit number, -1 for on and 0 for off; on the way
    // back every value but 0 counts as on.
    qint16 vorschau = wahl.Vorschau ? -1 : 0;
    qint16 erste = wahl.NrErste;
    QVariant option1{QString()}, option2{QString()};
    // A result of 0 is the cancel: wahl is left as it was, since its fields are written only below
    // this line.
    if (FreieFormel::DruckAuswahlZeigen(vorschau, erste, ohneDrucker ? 1 : 0, option1, option2, true) == 0)
        return false;
    wahl.Vorschau = vorschau != 0;
    wahl.NrErste = erste;
    return true;
}

}  // namespace Zk4TerminListeFrmDetail

// The order matters: the command table comes before the menus and the toolbar that show it, and
// the enable states come last, when the rows are loaded. Loading belongs here and not in the
// frame's constructor, where a virtual call would not yet reach this class's ZeileAnzeigen.
Zk4TerminListeFrm::Zk4TerminListeFrm(QWidget* parent)
    : DokumentListeRahmen(Zk4TerminListeFrmDetail::Einrichtung(), parent) {
    Dialoge.formular = Zk4TerminListeFrmDetail::FormularWaehlen;
    Dialoge.ausgabe = Zk4TerminListeFrmDetail::AusgabeWaehlen;
    BefehleSetzen(Befehle());
    MenueAufbauen();
    ToolbarAufbauen(Zk4TerminListeLogik::Symbole());
    Form_Load();
    FreigabenSetzen();
}

Zk4TerminListeFrm::~Zk4TerminListeFrm() = default;

// ---- Menus and toolbar ----------------------------------------------------------------

void Zk4TerminListeFrm::MenueAufbauen() {
    BearbeitenMenueAufbauen(menBA);
    menBearbeiten = menBAMenue;
    // Rows and marks change between two openings of the menu, so the states are worked out each
    // time just before it shows.
    connect(menBearbeiten, &QMenu::aboutToShow, this, [this] { FreigabenSetzen(); });

    menDatenaustausch = MenueHinzufuegen(QStringLiteral("&Datenaustausch"));
    menDatenaustausch->setObjectName(QStringLiteral("menDatAust"));
    menDatAust[0] = menDatenaustausch->addAction(QStringLiteral("Übergabe an Kundendokumente"));
    menDatAust[0]->setObjectName(QStringLiteral("menDatAust_0"));
    zk::ConnectCommand(menDatAust[0], &QAction::triggered, this, [this] { menDatAust_Click(0); });

    TabellenMenueAufbauen();
    // The sums window is not offered here.
    menTabellePunkte[4]->setVisible(false);
    menTabellePunkte[5]->setVisible(false);

    menDruck = MenueHinzufuegen(QStringLiteral("&Drucken"));
    menDruck->setObjectName(QStringLiteral("menDruck"));
    // This action is the menu's title in the menu bar. While it carries a menu, a click opens that
    // menu, so the link is cut before the command is connected.
    menDr = menDruck->menuAction();
    // A menu title of its own: a click on it prints.
    menDr->setMenu(nullptr);
    zk::ConnectCommand(menDr, &QAction::triggered, this, [this] { menDruck_Click(); });
    FensterMenueAufbauen();
    HilfeMenueAufbauen();
}

void Zk4TerminListeFrm::FreigabenSetzen() { BefehleFreigeben(); }

// ---- Rows ---------------------------------------------------------------------------

void Zk4TerminListeFrm::ZeileAnzeigen(qint32 satzNr, int row) {
    GLTyp::TerminKopf t;
    Zk4TerminListeLogik::TerminLesen(KopfKanal(), satzNr, t);
    Zk4TerminListeLogik::Zeile z = Zk4TerminListeLogik::ZeileVon(t);
    // Columns 1 to kSpalten - 1 in one write: one announcement for the row, not one a cell.
    SS().setRowTexts(1, row, std::span<QString>(z.data(), Zk4TerminListeLogik::kSpalten - 1));
}

void Zk4TerminListeFrm::NachAktivierung() { FreigabenSetzen(); }

void Zk4TerminListeFrm::Entladen() {
    // The files go in every case (the frame), the address editor too.
    if (adressen_) {
        // Cut first: the editor's unload could otherwise still call the slot that puts the focus
        // into this list while it is closing.
        disconnect(adressen_.get(), nullptr, this, nullptr);
        // The editor is held as a plain QObject, so its unload is found by name; an object without
        // that method is just released. The direct call finishes before reset() destroys the
        // object.
        if (adressen_->metaObject()->indexOfMethod("Form_Unload()") >= 0)
            QMetaObject::invokeMethod(adressen_.get(), "Form_Unload", Qt::DirectConnection);
    }
    adressen_.reset();
}

// ---- Commands ---------------------------------------------------------------------------

void Zk4TerminListeFrm::NeuZeigen(const zk::appointments::AnlegenErgebnis& e) {
    if (e.angelegt()) {
        ListeLaden();
        // The search gets the number filled with blanks to 10 characters: "T0004" goes in with
        // five blanks behind it.
        modZk4_01::ZeileSuchen(SS(), BIBModul01::PadRight(e.nummer, 10));
    }
    SSFeld->setFocus();
    // An empty list has no row to activate.
    if (SS().maxRows() >= 1) ZeileAktivieren(SS().activeRow());
}

bool Zk4TerminListeFrm::NeuesDokument(const zk::KopfFuellen& fuellen) {
    const zk::appointments::AnlegenErgebnis e = befehle().TerminAnlegen(fuellen);
    // The files go back before the result is looked at, so a failed or cancelled creation returns
    // them as well.
    DateienZurueck();
    if (!e.angelegt()) return false;
    NeuZeigen(e);
    return true;
}

// Three outcomes: without a number nothing more happens; with a number but nothing created only
// focus and row are restored; after a creation the new row is shown and its window opens.
// KopfOeffnen works on the active row, so NeuZeigen has to run first.
void Zk4TerminListeFrm::Anlegen() {
    const zk::appointments::AnlegenErgebnis e = befehle().TerminAnlegen();
    DateienZurueck();
    if (e.nummer.isEmpty()) return;
    NeuZeigen(e);
    if (e.angelegt()) KopfOeffnen();
}

// Takes the active row as the source and ends in NeuZeigen; unlike Anlegen it does not open the
// appointment window for the copy.
void Zk4TerminListeFrm::Kopieren() {
    ListenFenster::AktiveKopieren(
        *this, befehle_, [](auto& b, const zk::ListenZeile& quelle) { return b.TerminKopieren(quelle); },
        [this](const zk::appointments::AnlegenErgebnis& neu) { NeuZeigen(neu); });
}

void Zk4TerminListeFrm::Loeschen() {
    // Hidden rows take no part, marked or not: as in printing and the hand-over.
    ListenFenster::ZeilenLoeschen(
        *this, befehle_,
        [](auto& b, const zk::ListenZeile& aktiv, const std::vector<zk::ListenZeile>& markiert) {
            return b.TermineLoeschen(aktiv, markiert);
        },
        [this] {
            // The first appointment is record 6, so the last record number less 5 is the row
            // count: 8 gives three rows, 6 gives one. The lower bound keeps an empty file from
            // giving a negative count. Surplus rows go before the list is loaded again.
            SS().setMaxRows(std::max(0, KopfLetzter() - 5));
            ListeLaden();
        });
}

void Zk4TerminListeFrm::KopfOeffnen() {
    (void)ListenFenster::AktiveOeffnen(*this, zk::DokumentFensterVon<zk::fenster::TerminKopf>::current());
}

// The row passed in is not used; the window opens for the active row.
void Zk4TerminListeFrm::ZeileDoppelklick(int) { KopfOeffnen(); }

void Zk4TerminListeFrm::Adressen() {
    // The list stays open for input while the address editor is open.
    ListenFenster::AdressenOeffnen(*this, kAdressen, Zk4TerminListeLogik::kSpalteKdNr,
                                   SLOT(eAdrBearbeitenFrm_OnFormUnload()), false, adressen_);
}

void Zk4TerminListeFrm::eAdrBearbeitenFrm_OnFormUnload() { BIBModul01::SetFocusSafe(SSFeld); }

// ---- Printing and the hand-over --------------------------------------------------------------

zk::appointments::DruckStand Zk4TerminListeFrm::Drucken(bool drucken) {
    befehle_.DateienHolen(*this);
    zk::appointments::TerminDruck druck(befehle_.dateien, SS(), Dialoge);
    zk::docprint::Zk4DruckenCls dc;
    return druck.TerminFormularDrucken(drucken, UebergabeStatus, DruckWahl, dc);
}

void Zk4TerminListeFrm::menDruck_Click() {
    // Stage 0 marks a plain print, which is no part of a hand-over run.
    UebergabeStatus = 0;
    (void)Drucken(true);
    BIBModul01::SetFocusSafe(SSFeld);
}

void Zk4TerminListeFrm::menDatAust_Click(int index) {
    if (index != 0) return;
    zk::grid::GridModel& g = SS();
    std::vector<int> zeilen;
    // The rows are collected before the run because ZeileAktivieren leaves only its own row
    // marked: with rows 1 to 3 marked, activating row 1 would already lose the marks of 2 and 3.
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.marked(r) && !g.rowHidden(r)) zeilen.push_back(r);
    if (zeilen.empty()) return;
    UebergabeStatus = 1;
    for (int r : zeilen) {
        ZeileAktivieren(r);  // the only marked row
        const zk::appointments::DruckStand stand = Drucken(false);
        // A cancelled choice or print ends the whole run.
        if (stand == zk::appointments::DruckStand::Abgebrochen ||
            stand == zk::appointments::DruckStand::FormularFehler ||
            stand == zk::appointments::DruckStand::NichtGestartet)
            break;
        // Reached only when the row did not end the run; from the second appointment on the print
        // runs with stage 2.
        UebergabeStatus = 2;
    }
    // Done after a full run and after a break alike, so the next print does not start in the
    // middle of a hand-over.
    UebergabeStatus = 0;
    // The template applies to one run only; the other output choices in DruckWahl stay.
    DruckWahl.Formular.reset();
    BIBModul01::SetFocusSafe(SSFeld);
}
