/*
 * Shows a project's invoice headers as grid rows and runs the user's commands on them. Row n
 * stands for record n + kErsterDokumentSatz - 1, and ZeileFuellen reads that record when the row
 * comes into view, becomes active or is read by a command. VorListeLaden, ZeilenJetzt,
 * ZeileAnzeigen and NachListeLaden steer a load through shared flags, and komplett_ switches late
 * filling off once ListeLaden(bool) has filled the rest. Commands that create an invoice end in
 * NeuZeigen, which reloads the list and activates the new row. FreigabenSetzen brings items and
 * menus in line with the marked rows.
 */
#include "invoices/ui/Zk4RechListeFrm.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/ProgramModes.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/RecordFileStore.h"
#include "crm/ui/CrmVeroeffentlichen.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ListenProjektWechsel.h"
#include "documents/core/Sperren.h"
#include "documents/ui/ListenDienste.h"
#include "documents/ui/ListenFenster.h"
#include "documents/ui/ListenMenueHaken.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "invoices/core/RechnungAusDokument.h"
#include "invoices/core/Zk4RechListeLogik.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/DialogRoutines.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"

const QString Zk4RechListeFrm::kAdressen = QStringLiteral("ADRBearbeitenFrm");
const QString Zk4RechListeFrm::kAnbotKopie = QStringLiteral("Zk4ReAnbotCopyFrm");

// What the data-exchange, print and context menus reach of the list.
class RechListeMenueHaken : public ListenMenueHaken<RechnungenMenues::Fenster> {
public:
    // Keeps a plain reference to the list. The list owns this object through haken_, so the
    // reference stays valid as long as the object lives.
    explicit RechListeMenueHaken(Zk4RechListeFrm& liste) : ListenMenueHaken(liste), l_(liste) {}
    void PositionenOeffnen() override { (void)l_.BefehlAusfuehren(zk::liste::kPositionen); }
    void CRMMassExport() override {}
    void ListeVollstaendigLaden() override {
        // The argument false keeps the rows already filled and reads just the open ones; a
        // complete list is not read again.
        if (!l_.ListeKomplett()) l_.ListeLaden(false);
    }
    QObject* ListenObjekt() override { return &l_; }

private:
    Zk4RechListeFrm& l_;
};

namespace Zk4RechListeFrmDetail {

using Logik = Zk4RechListeLogik;

// A free function, because its result goes to the base class constructor, before the window's own
// members exist.
DokumentListeRahmen::Einrichtung Einrichtung() {
    DokumentListeRahmen::Einrichtung e = DokumentListeRahmen::EinrichtungVon(
        modZk4_01::DokumentArt::Rechnung, QStringLiteral("Rechnungsliste"), QStringLiteral("QM_Zk_Rechnung"),
        Logik::Spalten());
    e.betragSpalte = Logik::kSpalteBetrag;
    e.statistikAktion = modZk4_01::DokumentArt::Rechnung;
    return e;
}

// Gives the prefix of the action names built in MenueFuellen: entry 3 of the print menu becomes
// "menDr_3". The empty result after the switch is reached only by a value outside the enum.
QString MenueName(RechnungenMenues::Menue m) {
    switch (m) {
        case RechnungenMenues::Menue::Datenaustausch: return QStringLiteral("menDatAust");
        case RechnungenMenues::Menue::Drucken: return QStringLiteral("menDr");
        case RechnungenMenues::Menue::Popup: return QStringLiteral("menPop");
    }
    return {};
}

}  // namespace Zk4RechListeFrmDetail

namespace RechListeD = Zk4RechListeFrmDetail;

// The order of the steps matters. The menus exist before FreigabenSetzen writes to menBA, and the
// row filler is set before Form_Load. The two grid signals are connected last, so the first load
// does not run their handlers.
Zk4RechListeFrm::Zk4RechListeFrm(QWidget* parent)
    : DokumentListeRahmen(RechListeD::Einrichtung(), parent),
      ssExport_(std::make_unique<zk::grid::GridModel>()),
      haken_(std::make_unique<RechListeMenueHaken>(*this)) {
    befehle_.dateien.art = modZk4_01::DokumentArt::Rechnung;
    // A plain pointer for the users of the work grid; ssExport_ keeps the ownership.
    SSExport = ssExport_.get();
    SSExport->setObjectName(QStringLiteral("SSExport"));
    TXT = new zk::richtext::RichTextControl(this);
    TXT->setObjectName(QStringLiteral("TXT"));
    TXT->setVisible(false);
    BefehleSetzen(Befehle());
    MenueAufbauen();
    ToolbarAufbauen(
        Zk4RechListeLogik::Symbole(ADRV3Cls().IntLizVW(), zk::programModes().glCRMSupportEnabled));
    // A row not filled yet is filled when a command reads it.
    SS().setRowFiller([this](int row) {
        // Row 1 gives record kErsterDokumentSatz, row 5 the record four further on. Once komplett_
        // is set, the filler does nothing.
        if (!komplett_ && Zk4RechListeLogik::Offen(SS(), row))
            ZeileFuellen(row + modZk4_01::kErsterDokumentSatz - 1, row);
    });
    Form_Load();
    // Set only after Form_Load, so that VorListeLaden treats the rows of this first load as new
    // ones.
    gemacht_ = true;
    FreigabenSetzen();
    connect(&SS(), &zk::grid::GridModel::topRowChanged, this, [this] { SichtbareZeilenFuellen(); });
    // Marking rows asks the headers once, after the marking: the calls of one
    // turn of the event loop are merged into one.
    connect(&SS(), &zk::grid::GridModel::markedChanged, this, [this] {
        // Marking 50 rows one by one gives one timer: the first signal sets the flag and the other
        // 49 return here.
        if (freigabenAusstehend_) return;
        freigabenAusstehend_ = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the call, so that a mark changed during FreigabenSetzen queues
            // another run instead of being lost.
            freigabenAusstehend_ = false;
            FreigabenSetzen();
        });
    });
}

// Defined here and not in the header, because the unique_ptr to RechListeMenueHaken needs the
// complete class to delete it.
Zk4RechListeFrm::~Zk4RechListeFrm() = default;

// ---- Files and commands ------------------------------------------------------------------

// ---- Menus and toolbar --------------------------------------------------------------

void Zk4RechListeFrm::MenueAufbauen() {
    BearbeitenMenueAufbauen(menBA);
    // The edit items are set again on opening, so they also follow changes that did not come with
    // a change of marks.
    connect(menBAMenue, &QMenu::aboutToShow, this, [this] { FreigabenSetzen(); });

    menDatAust = MenueHinzufuegen(QStringLiteral("D&atenaustausch"));
    menDatAust->setObjectName(QStringLiteral("menDatAust"));
    menDatAustPunkte = MenueFuellen(*menDatAust, RechnungenMenues::Menue::Datenaustausch);
    TabellenMenueAufbauen();
    menDr = MenueHinzufuegen(QStringLiteral("&Drucken"));
    menDr->setObjectName(QStringLiteral("menDr"));
    menDrPunkte = MenueFuellen(*menDr, RechnungenMenues::Menue::Drucken);
    FensterMenueAufbauen();
    HilfeMenueAufbauen();
    // The context menu is made directly, without MenueHinzufuegen, and gets its entries the same
    // way as the other two.
    menPopup = new QMenu(this);
    menPopup->setObjectName(QStringLiteral("menPop"));
    menPopPunkte = MenueFuellen(*menPopup, RechnungenMenues::Menue::Popup);
}

// Builds one action for each entry, in the order of RechnungenMenues::Eintraege. MenueSchalten
// later finds an action by using the entry's index as its place in the returned list, so the two
// must stay in step.
QList<QAction*> Zk4RechListeFrm::MenueFuellen(QMenu& menu, RechnungenMenues::Menue menue) {
    QList<QAction*> punkte;
    for (const RechnungenMenues::Eintrag& e : RechnungenMenues::Eintraege(
             menue, RechnungenMenues::SchalterLesen(), zk::DialogRegistry::current())) {
        if (e.text.isEmpty()) {
            // A separator takes a place in the list too. With a separator at index 2, leaving it
            // out would put the action of index 3 at place 2 and shift all that follow.
            punkte.append(menu.addSeparator());
            continue;
        }
        QAction* a = menu.addAction(e.text);
        a->setObjectName(RechListeD::MenueName(menue) + QStringLiteral("_%1").arg(e.index));
        if (!e.taste.isEmpty()) {
            a->setShortcut(QKeySequence(e.taste));
            // The key works while the focus is in this window or one of its children. For that the
            // action must also belong to the window, which addAction does; otherwise it would be
            // tied to the menu alone.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        // Copied for the handler, because the entry belongs to a list that is gone after the loop.
        const qint16 index = e.index;
        zk::ConnectCommand(a, &QAction::triggered, this, [this, menue, index] {
            RechnungenMenues::Ausfuehren(menue, index, *haken_, ProgrammDienste());
            // After the command the focus goes back to the grid, so that its keys work again.
            BIBModul01::SetFocusSafe(SSFeld);
        });
        punkte.append(a);
    }
    connect(&menu, &QMenu::aboutToShow, this, [this, menue, &menu] {
        // The member list is read when the menu opens, since it is assigned only after this method
        // has returned.
        MenueSchalten(menue == RechnungenMenues::Menue::Datenaustausch ? menDatAustPunkte
                      : menue == RechnungenMenues::Menue::Drucken      ? menDrPunkte
                                                                       : menPopPunkte,
                      menue);
        (void)menu;
    });
    // The first state comes from the local list, because the member is still empty here.
    MenueSchalten(punkte, menue);
    return punkte;
}

// Asks for the entries afresh with the current switches and registry, and carries their visibility
// and release over to the existing actions. Nothing is added or removed, so the places in the list
// stay valid.
void Zk4RechListeFrm::MenueSchalten(const QList<QAction*>& punkte, RechnungenMenues::Menue menue) {
    for (const RechnungenMenues::Eintrag& e : RechnungenMenues::Eintraege(
             menue, RechnungenMenues::SchalterLesen(), zk::DialogRegistry::current())) {
        // An index without an action is skipped; an empty list is therefore left alone.
        if (e.index < 0 || e.index >= punkte.size()) continue;
        punkte[e.index]->setVisible(e.sichtbar);
        punkte[e.index]->setEnabled(e.freigegeben);
    }
}

QString Zk4RechListeFrm::GesetzCaption() {
    return befehle().GesetzEin() ? QStringLiteral("Rechnungslegungsgesetz aus")
                                 : QStringLiteral("Rechnungslegungsgesetz ein");
}

void Zk4RechListeFrm::FreigabenSetzen() {
    // The shared rules come first, so that the values set below for the two protection items are
    // the ones that stay.
    BefehleFreigeben();
    // Without an open file there are no headers to ask; the three menus further down are switched
    // all the same.
    if (logik().offen()) {
        menBA[kGesetz]->setText(GesetzCaption());
        // The protection items read the marked rows' headers once each; a
        // marked row out of view is filled when it comes into view or a
        // command reads it (the grid's row filler), the active one now.
        SS().fillRow(SS().activeRow());
        const DokumentListeRegeln::Schutz s =
            Zk4RechListeLogik::SchutzDerZeilen(SS(), KopfKanal(), KopfLetzter());
        befehlsTabelle().freiSetzen(zk::liste::kSchutzEin, s.ein);
        befehlsTabelle().freiSetzen(zk::liste::kSchutzAus, s.aus);
    }
    MenueSchalten(menDatAustPunkte, RechnungenMenues::Menue::Datenaustausch);
    MenueSchalten(menDrPunkte, RechnungenMenues::Menue::Drucken);
    MenueSchalten(menPopPunkte, RechnungenMenues::Menue::Popup);
}

void Zk4RechListeFrm::SpaltenEinrichten() {
    zk::grid::ColumnFormat f;
    f.cellType = zk::grid::CellType::CheckBox;
    // The sent mark is shown as a check box instead of text.
    SS().setColFormat(Zk4RechListeLogik::kSpalteVersandt, f);
}

// Runs the entry of that index as the menu action does, but leaves the focus where it is.
void Zk4RechListeFrm::menDatAust_Click(int index) {
    RechnungenMenues::Ausfuehren(RechnungenMenues::Menue::Datenaustausch, qint16(index), *haken_,
                                 ProgrammDienste());
}
void Zk4RechListeFrm::menDr_Click(int index) {
    RechnungenMenues::Ausfuehren(RechnungenMenues::Menue::Drucken, qint16(index), *haken_, ProgrammDienste());
}
void Zk4RechListeFrm::menPop_Click(int index) {
    RechnungenMenues::Ausfuehren(RechnungenMenues::Menue::Popup, qint16(index), *haken_, ProgrammDienste());
}

// ---- Rows ----------------------------------------------------------------------------------

void Zk4RechListeFrm::ZeileFuellen(qint32 satzNr, int row) {
    // The header must be read first, since its PtrKd leads to the customer data in the follow
    // file. Both together give the texts of the row.
    GLTyp::RechnungKopf kopf;
    Zk4RechListeLogik::KopfLesen(KopfKanal(), satzNr, kopf);
    const Zk4RechListeLogik::KundenDaten kunde =
        Zk4RechListeLogik::KundenDatenLesen(kopf.PtrKd, FolgeKanal(), FolgeIndex());
    Zk4RechListeLogik::Zeile z = Zk4RechListeLogik::ZeileVon(kopf, kunde, satzNr);
    // The row's texts in one write: one announcement for the row, not one a cell.
    SS().setRowTexts(1, row, z);
}

void Zk4RechListeFrm::ZeileAnzeigen(qint32 satzNr, int row) {
    // Measured at the first row of a load and kept until NachListeLaden drops it. Outside a load
    // the view may have moved, so the next line measures it on each call.
    if (zeigtZeilen_ && !blickBeimLaden_) blickBeimLaden_ = Zk4RechListeLogik::ImBlick(SS());
    const Zk4RechListeLogik::Bereich b = zeigtZeilen_ ? *blickBeimLaden_ : Zk4RechListeLogik::ImBlick(SS());
    // With rows 10 to 30 in view, row 12 is filled at once and row 40 is left for later, unless
    // the list is complete or being filled as a whole.
    if (komplett_ || laedt_ || (row >= b.erste && row <= b.letzte)) {
        ZeileFuellen(satzNr, row);
        return;
    }
    // Filled when it comes into view.
    if (neueZeilen_) return;
    zk::grid::GridModel& g = SS();
    // From here on the row is out of view and may hold texts of an earlier load. An open row needs
    // no write; another is blanked, so that it does not show an old invoice.
    if (Zk4RechListeLogik::Offen(g, row)) return;
    Zk4RechListeLogik::Zeile leer{};
    g.setRowTexts(1, row, leer);
}

void Zk4RechListeFrm::SichtbareZeilenFuellen() {
    // A complete list has nothing left to fill, and without open files no record can be read. Rows
    // already filled are skipped below, so calling this often costs little.
    if (komplett_ || !logik().offen()) return;
    const Zk4RechListeLogik::Bereich b = Zk4RechListeLogik::ImBlick(SS());
    for (int row = b.erste; row <= b.letzte; ++row)
        if (Zk4RechListeLogik::Offen(SS(), row)) ZeileFuellen(row + modZk4_01::kErsterDokumentSatz - 1, row);
}

void Zk4RechListeFrm::resizeEvent(QResizeEvent* e) {
    DokumentListeRahmen::resizeEvent(e);
    // Put off to the next turn of the event loop, so that the view is measured after the resize
    // has been worked through. The timer is bound to the window and lapses with it.
    QTimer::singleShot(0, this, [this] { SichtbareZeilenFuellen(); });
}

void Zk4RechListeFrm::VorListeLaden() {
    // A new load makes the list incomplete again, which switches the row filler and the filling on
    // scrolling back on.
    komplett_ = false;
    zeigtZeilen_ = true;
    blickBeimLaden_.reset();
    // Opening makes the grid's rows anew, and so does a load into an empty grid.
    neueZeilen_ = !gemacht_ || SS().maxRows() == 0;
}

std::optional<DokumentListeRahmen::ZeilenBereich> Zk4RechListeFrm::ZeilenJetzt() {
    // Into rows just made only the rows in view are filled: the others wait
    // for the view, and nothing stands in them to clear.
    if (!neueZeilen_ || komplett_ || laedt_) return std::nullopt;
    const Zk4RechListeLogik::Bereich b = Zk4RechListeLogik::ImBlick(SS());
    return ZeilenBereich{b.erste, b.letzte};
}

void Zk4RechListeFrm::NachListeLaden() {
    zeigtZeilen_ = false;
    // If this stayed set, a later ZeileAnzeigen for a row out of view would leave its old texts
    // standing.
    neueZeilen_ = false;
    blickBeimLaden_.reset();
}

void Zk4RechListeFrm::ListeVervollstaendigen() {
    if (!komplett_) ListeLaden(false);
}

void Zk4RechListeFrm::ListeLaden(bool refill) {
    zk::grid::GridModel& g = SS();
    const qint32 letzter = KopfLetzter();
    // The row count no longer fits the last record in the file, so invoices were added or removed
    // and a row may now stand for another record.
    if (g.maxRows() != zk::DokumentListeLogik::ZeilenFuer(letzter)) {
        // Another count: the rows again from the file's order.
        DokumentListeRahmen::ListeLaden();
        // Every row is then read again, whatever stands in it.
        refill = true;
    }
    // Set after the frame's load above, which may still leave rows open. From here ZeileAnzeigen
    // fills a row even when it is out of view.
    laedt_ = true;
    // The earlier state is restored at the end, so a window that was already disabled stays
    // disabled.
    const bool warAn = isEnabled();
    setEnabled(false);
    g.setRedraw(false);
    zk::Progress& fortschritt = zk::Progress::current();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, modZk4_01::kErsterDokumentSatz, letzter,
                                  QStringLiteral("Rechnungen werden geladen ..."));
    for (qint32 r = modZk4_01::kErsterDokumentSatz; r <= letzter; ++r) {
        // The progress moves at records 10, 20, 30 and so on, not at each one.
        if (r % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, r, 0, QString());
        const int row = int(r - (modZk4_01::kErsterDokumentSatz - 1));
        // A row counts as filled when its number column has text. With no invoices the loop does
        // not run, and the list is still complete.
        if (refill || g.text(Zk4RechListeLogik::kSpalteNr, row).isEmpty()) ZeileFuellen(r, row);
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    g.setRedraw(true);
    setEnabled(warAn);
    laedt_ = false;
    komplett_ = true;
}

zk::ListenZeile Zk4RechListeFrm::ZeileVon(int row) {
    zk::grid::GridModel& g = SS();
    // An open row has no texts yet, so it is filled before ListenFenster reads it; otherwise a
    // command would get an empty number.
    if (!komplett_ && Zk4RechListeLogik::Offen(g, row))
        ZeileFuellen(row + modZk4_01::kErsterDokumentSatz - 1, row);
    return ListenFenster::ZeileVon(*this, row);
}

zk::ListenZeile Zk4RechListeFrm::AktiveZeile() {
    // An empty grid has no active row, so the caller gets a default row and has to check it, as
    // KopfdatenOeffnen does with satzNr.
    if (SS().maxRows() < 1) return {};
    return ZeileVon(SS().activeRow());
}

// ---- Commands ------------------------------------------------------------------------------

void Zk4RechListeFrm::NeuZeigen(const zk::AnlegenErgebnis& e) {
    if (e.angelegt()) {
        // Named with its class because ListeLaden(bool) hides the frame's load without arguments.
        // This one can leave rows out of view open.
        DokumentListeRahmen::ListeLaden();
        ZeileAktivieren(int(e.satzNr - (modZk4_01::kErsterDokumentSatz - 1)));
        // Activating the new row can scroll the grid to rows that were out of view during the
        // load.
        SichtbareZeilenFuellen();
    }
    SSFeld->setFocus();
    // Also runs when nothing was created, so that the user is back on the active row.
    if (SS().maxRows() >= 1) ZeileAktivieren(SS().activeRow());
}

bool Zk4RechListeFrm::NeuesDokument(const zk::KopfFuellen& fuellen) {
    const zk::AnlegenErgebnis e = befehle().RechnungAnlegen(QStringLiteral("Rechnung anlegen"), fuellen);
    // The files are handed back before the result is checked, so this happens on failure too.
    DateienZurueck();
    if (!e.angelegt()) return false;
    NeuZeigen(e);
    return true;
}

void Zk4RechListeFrm::Anlegen() {
    const zk::AnlegenErgebnis e = befehle().RechnungAnlegen();
    DateienZurueck();
    // Without a number the command ended early, and the list keeps its state. A number without a
    // created invoice only brings the focus back in NeuZeigen.
    if (e.nummer.isEmpty()) return;
    NeuZeigen(e);
    if (e.angelegt() && !UebernahmeMarke()) KopfdatenOeffnen();
}

void Zk4RechListeFrm::Kopieren() {
    // The helper takes the active row and the copying. The first function names the operation for
    // invoices, the second shows the result as after creating one.
    ListenFenster::AktiveKopieren(
        *this, befehle_, [](auto& b, const zk::ListenZeile& quelle) { return b.RechnungKopieren(quelle); },
        [this](const zk::AnlegenErgebnis& neu) { NeuZeigen(neu); });
}

void Zk4RechListeFrm::Loeschen() {
    ListenFenster::ZeilenLoeschen(
        *this, befehle_,
        [](auto& b, const zk::ListenZeile& aktiv, const std::vector<zk::ListenZeile>& markiert) {
            return b.RechnungenLoeschen(aktiv, markiert);
        },
        [this] { DokumentListeRahmen::ListeLaden(); });
    // After a deletion other rows move into view. If nothing was deleted, the filled rows are
    // simply skipped.
    SichtbareZeilenFuellen();
}

void Zk4RechListeFrm::KopfdatenOeffnen() {
    if (UebernahmeMarke()) return;
    const zk::ListenZeile z = AktiveZeile();
    // Catches the default row that AktiveZeile returns for an empty grid.
    if (z.satzNr < modZk4_01::kErsterDokumentSatz) return;
    (void)KopfFensterOeffnen(zk::DokumentFensterVon<zk::fenster::RechnungsKopf>::current(),
                             {z.satzNr, z.nummer}, false, SLOT(eZk4RechKopfFrm_OnFormUnload()));
}

void Zk4RechListeFrm::eZk4RechKopfFrm_OnFormUnload() {
    // An invoice the header window newly marked as sent: its opportunity
    // gets the stage of a won deal, or the invoice is published when it has
    // none. Then the invoice file read afresh: the active row again while
    // its count is the one of the opening, else (or when the invoice is
    // gone) the list.
    const QObject* fenster = sender();
    // sender() is null when the slot is called directly; then only the refresh below takes place.
    if (fenster && fenster->property("NeuVersandt").toBool())
        (void)zk::crm::ListeStufeNachKopf(zk::crm::BelegListe::Rechnungen, *this, 1, 1);
    NachKopfFenster();
    SichtbareZeilenFuellen();
}

void Zk4RechListeFrm::PositionenOeffnen() {
    const zk::ListenZeile z = AktiveZeile();
    // Checks the row before the editor opens, which covers an empty grid as well.
    if (!PositionenErlaubt(z)) return;
    if (!ListenFenster::PositionenOeffnen(*this, modZk4_01::DokumentArt::Rechnung, z.satzNr, z.nummer))
        return;
    // Reached only when the editor did open, so a failed opening does not ask for a refresh.
    setListeAktualisieren(true);
}

void Zk4RechListeFrm::AusDokument(qint16 quellArt) {
    // Any kind other than Anbot is handled as an order: the path ends in .Z5G instead of .Z5A and
    // CopyQuelle is "G" instead of "A".
    const bool anbot = quellArt == modZk4_01::DokumentArt::Anbot;
    zk::invoices::RechnungenBefehle& b = befehle();
    QString pfad = befehle_.dateien.projekt + (anbot ? QStringLiteral(".Z5A") : QStringLiteral(".Z5G"));
    // The copy-source dialog of the quotes, from the dialog registry.
    std::unique_ptr<QObject> dialog = zk::DialogRegistry::current().create(kAnbotKopie);
    if (!dialog) return;
    // A dialog without a parent gets this window. The flags are passed along because setParent
    // would otherwise turn it into an embedded child instead of a window of its own.
    if (auto* w = qobject_cast<QWidget*>(dialog.get()); w && !w->parentWidget())
        w->setParent(this, w->windowFlags() | Qt::Dialog);
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    // warOffen keeps whether the file was open before, and DB_Close gets it back. On failure the
    // dialog is deleted with its pointer.
    if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen)) return;
    dialog->setProperty("pZFRNr", b.NummerVorschlag());
    dialog->setProperty("pZFAInd", letzter);
    dialog->setProperty("pZFAKan", kanal);
    dialog->setProperty("CopyQuelle", anbot ? QStringLiteral("A") : QStringLiteral("G"));
    dialog->setProperty("CopyTo", QStringLiteral("R"));
    zk::Interaction::current().runWindow(*dialog);
    const bool ok = dialog->property("Ok").toBool();
    // The answers are copied out now, because the dialog is deleted before they are used.
    const zk::invoices::QuellAuswahl wahl{quellArt,
                                          dialog->property("SatzNr").toInt(),
                                          dialog->property("AuswahlNummer").toString(),
                                          dialog->property("pZFRNr").toString(),
                                          dialog->property("CopyAnbotsMengen").toBool(),
                                          dialog->property("CopyAnbotsMengenBer").toBool(),
                                          dialog->property("TextInReFeld").toInt()};
    // The dialog holds the channel number, so it goes before the channel is closed. Closing comes
    // before the check of ok and therefore also happens on cancel.
    dialog.reset();
    BIBModul01::DB_Close(kanal, warOffen);
    if (!ok) return;
    const zk::invoices::RechnungAusDokumentErgebnis e = zk::invoices::RechnungAusDokument(b, wahl);
    DateienZurueck();
    if (e.neu.angelegt()) NeuZeigen(e.neu);
}

void Zk4RechListeFrm::SchutzSchalten(bool ein) {
    // Fetched first, because the channel and last record passed below belong to these files.
    DateienHolen();
    modZk4_01::SchreibschutzSetzen(QStringLiteral("R"), SS(),
                                   ein ? QString::fromLatin1(modZk4_01::kSchreibschutz) : QString(),
                                   KopfLetzter(), KopfKanal());
    // No mark has changed, so no signal would update the two protection items; they are set here.
    FreigabenSetzen();
}

void Zk4RechListeFrm::GesetzSchalten() {
    zk::invoices::RechnungenBefehle& b = befehle();
    (void)b.GesetzSchalten(!b.GesetzEin());
    // The caption is read from the state again and not assumed, so it stays right even if the
    // switch did not take effect.
    menBA[kGesetz]->setText(GesetzCaption());
}

void Zk4RechListeFrm::ProjektWechseln() {
    DateienHolen();
    const std::optional<QString> projekt = zk::ListenProjektAuswaehlen(zk::Interaction::current());
    // On cancel the old project stays open and the list is not touched.
    if (!projekt) return;
    (void)zk::ListenProjektWechseln(befehle_.dateien, *projekt);
    // The channels and counts of the new project go to the list logic before the load, because the
    // rows are read through them.
    zk::DokumentListeKanaele k;
    k.kopfKanal = befehle_.dateien.kopfKanal;
    k.kopfLetzter = befehle_.dateien.letzter;
    k.kopfWarOffen = befehle_.dateien.kopfWarOffen;
    k.folgeKanal = befehle_.dateien.folgeKanal;
    k.folgeIndex = befehle_.dateien.hoechster;
    k.folgeWarOffen = befehle_.dateien.folgeWarOffen;
    logik().uebernehmen(k, befehle_.dateien.projekt);
    // With no rows left, VorListeLaden treats the next ones as new, and no text of the old project
    // can remain.
    SS().setMaxRows(0);
    DokumentListeRahmen::ListeLaden();
    ZeileAktivieren(1);
    SichtbareZeilenFuellen();
}

void Zk4RechListeFrm::AdressenOeffnen() {
    std::unique_ptr<QObject> aufruf = zk::DialogRegistry::current().create(kAdressen);
    if (!aufruf) return;
    const zk::ListenZeile z = AktiveZeile();  // fills the active row first
    // The editor starts at the customer number of the active row, or with an empty one if there is
    // no invoice.
    aufruf->setProperty("StartMatch", z.nummer.isEmpty()
                                          ? QString()
                                          : SS().text(Zk4RechListeLogik::kSpalteKdNr, SS().activeRow()));
    // The address editor lives as long as the list at most.
    QObject* a = aufruf.release();
    a->setParent(this);
    // Called by name, because the registry gives a plain QObject. The direct connection runs it
    // before this method returns.
    QMetaObject::invokeMethod(a, "Form_Open", Qt::DirectConnection);
}

void Zk4RechListeFrm::EMailSenden() {
    std::unique_ptr<QObject> w = zk::DialogRegistry::current().create(RechnungenMenues::kEMail);
    if (!w) return;
    // The window reaches the list through this pointer while it runs; it is deleted when this
    // method ends.
    w->setProperty("pListe", QVariant::fromValue<QObject*>(this));
    (void)zk::Interaction::current().runWindow(*w);
}

// The row passed in is not used: the editor opens for the active row.
void Zk4RechListeFrm::ZeileDoppelklick(int) { PositionenOeffnen(); }

void Zk4RechListeFrm::NachAktivierung() {
    // Marks, protection or registered windows may have changed while another window was in front.
    FreigabenSetzen();
    SichtbareZeilenFuellen();
}
