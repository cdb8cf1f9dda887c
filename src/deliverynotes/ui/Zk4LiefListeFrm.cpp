/*
 * Fills the list of delivery notes, keeps its filter and sort, and runs the commands on its rows.
 * The constructor sets up commands, menus and toolbar, then loads the rows and applies the view.
 * Loading leaves the rows in file order, so the commands that reload call ListeLaden first and
 * AnsichtErneuern after it. FensterOeffnen remembers the note's number and NachAuffrischen finds
 * the row again by it, while letzterVorher_ tells whether the file's count has changed in between.
 * Dialogs are created by name from the registry, and a command whose dialog is not registered does
 * nothing.
 */
#include "deliverynotes/ui/Zk4LiefListeFrm.h"

#include <QMenu>
#include <QMetaMethod>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/SerienDruck.h"
#include "documents/ui/ListenFenster.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "shell/core/DialogRoutines.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"

// These names are used twice, for asking the registry whether a dialog exists and for creating it,
// so an entry's enabled state and its action depend on the same key.
const QString Zk4LiefListeFrm::kAdressen = QStringLiteral("ADRBearbeitenFrm");
const QString Zk4LiefListeFrm::kDrucken = QStringLiteral("Zk4AnReDruckenFrm");
const QString Zk4LiefListeFrm::kAustausch = QStringLiteral("Zk4LiefExpImpFrm");
const QString Zk4LiefListeFrm::kRechnungen = QStringLiteral("Zk4LiefToRechFrm");
const QString Zk4LiefListeFrm::kAnbotKopie = QStringLiteral("Zk4ReAnbotCopyFrm");

namespace Zk4LiefListeFrmDetail {

using Logik = Zk4LiefListeLogik;

DokumentListeRahmen::Einrichtung Einrichtung() {
    DokumentListeRahmen::Einrichtung e = DokumentListeRahmen::EinrichtungVon(
        modZk4_01::DokumentArt::Lieferschein, QStringLiteral("Lieferscheine"),
        QStringLiteral("QM_Zk_Lieferschein"), Logik::Spalten());
    // The title click sorts by the list's own rule (stored column and order).
    e.kopfSortierung = false;
    e.zellTips = false;
    return e;
}

// Opens the registered window `klasse` modally with `pAktion`; false when none is registered.
bool Modal(const QString& klasse, int aktion, QWidget* eltern, const QVariant& druckListe = {}) {
    // The window is owned here and destroyed on return, so its run has to be over by then; results
    // have to be in the files or be fetched before.
    std::unique_ptr<QObject> fenster = zk::DialogRegistry::current().create(klasse);
    if (!fenster) return false;
    // Only a widget without a parent is adopted. The flags are passed along because setParent
    // without them would reset them and embed the dialog in the list instead of leaving it a
    // window of its own.
    if (auto* w = qobject_cast<QWidget*>(fenster.get()); w && eltern && !w->parentWidget())
        w->setParent(eltern, w->windowFlags() | Qt::Dialog);
    // 0 means no action: the property then keeps the window's own value.
    if (aktion > 0) fenster->setProperty("pAktion", aktion);
    if (druckListe.isValid()) fenster->setProperty("pDruckListe", druckListe);
    // A window that offers Form_Open() runs itself; the direct connection makes the call return
    // only when that method has ended. Others are run by the Interaction service.
    if (fenster->metaObject()->indexOfMethod("Form_Open()") >= 0)
        QMetaObject::invokeMethod(fenster.get(), "Form_Open", Qt::DirectConnection);
    else
        zk::Interaction::current().runWindow(*fenster);
    // True says that the window was run, not that the user confirmed anything in it.
    return true;
}

}  // namespace Zk4LiefListeFrmDetail

Zk4LiefListeFrm::Zk4LiefListeFrm(QWidget* parent)
    : DokumentListeRahmen(Zk4LiefListeFrmDetail::Einrichtung(), parent) {
    BefehleSetzen(Befehle());
    MenueAufbauen();
    ToolbarAufbauen(Zk4LiefListeLogik::Symbole());
    connect(SSFeld, &zk::grid::GridWidget::headerClicked, this, [this](int col) { TitelKlick(col); });
    // The stored sort has to be read before AnsichtErneuern applies it, and letzterVorher_ is
    // taken after the load, so that the first refresh compares with the count actually shown.
    sortierung_ = Zk4LiefListeLogik::SortierungLesen();
    Form_Load();
    letzterVorher_ = KopfLetzter();
    AnsichtErneuern();
    FreigabenSetzen();
}

Zk4LiefListeFrm::~Zk4LiefListeFrm() = default;

// ---- Menus and toolbar --------------------------------------------------------------

void Zk4LiefListeFrm::MenueAufbauen() {
    BearbeitenMenueAufbauen(menBA);
    menBearbeiten = menBAMenue;
    const Zk4LiefListeLogik::Menueregeln regeln = Zk4LiefListeLogik::MenueregelnVon(
        zk::printSettings().glPPLTxtFont, zk::currentProject().gDokuSysAktiv);
    // The states are worked out anew at each opening, so a dialog registered after the list was
    // built is still offered.
    connect(menBearbeiten, &QMenu::aboutToShow, this, [this] { FreigabenSetzen(); });

    menDatenaustausch = MenueHinzufuegen(QStringLiteral("D&atenaustausch"));
    menDatenaustausch->setObjectName(QStringLiteral("menDatenaustausch"));
    const char* da[4] = {"Lieferscheine &exportieren...", "Lieferscheine &importieren...", "",
                         "Übergabe an Kundendokumente"};
    // The position in this menu is also the index menDaImpExp_Click switches on, so 3 leads to the
    // filing in the customer documents. Reordering the texts means reordering the cases.
    for (int i = 0; i < 4; ++i) {
        menDaImpExp[i] = Punkt(*menDatenaustausch, QString::fromUtf8(da[i]));
        if (*da[i])
            zk::ConnectCommand(menDaImpExp[i], &QAction::triggered, this,
                               [this, i] { menDaImpExp_Click(i); });
    }
    // Entries 2 and 3 belong together and are shown only with the document system active.
    menDaImpExp[2]->setVisible(regeln.dokuSys);
    menDaImpExp[3]->setVisible(regeln.dokuSys);
    connect(menDatenaustausch, &QMenu::aboutToShow, this, [this] { FreigabenSetzen(); });

    // Has to run before the lines below, which hide one entry of the table menu and add another to
    // it.
    TabellenMenueAufbauen();
    // The sums window is not offered here: item 5 is the open-notes filter.
    menTabellePunkte[5]->setVisible(false);
    menFilter = menTabelle->addAction(QStringLiteral("&nur offene Lieferscheine anzeigen"));
    menFilter->setObjectName(QStringLiteral("menTabelle_5"));
    menFilter->setCheckable(true);
    // Matches the initial value of filter_; from then on menTabelleKlick keeps the two equal.
    menFilter->setChecked(true);
    zk::ConnectCommand(menFilter, &QAction::triggered, this, [this] { menTabelleKlick(5); });

    menDruck = MenueHinzufuegen(QStringLiteral("&Drucken"));
    menDruck->setObjectName(QStringLiteral("menDr"));
    menDr[0] = Punkt(*menDruck, QStringLiteral("&Lieferschein(e)"), QKeySequence(Qt::Key_F8));
    zk::ConnectCommand(menDr[0], &QAction::triggered, this, [this] { menDr_Click(0); });
    FensterMenueAufbauen();
    HilfeMenueAufbauen();
}

void Zk4LiefListeFrm::FreigabenSetzen() {
    const zk::DialogRegistry& dialoge = zk::DialogRegistry::current();
    // Export and import share one dialog, which differs only in the action it is given, so one
    // test serves both entries.
    const bool austausch = dialoge.has(kAustausch);
    BefehleFreigeben();
    menDaImpExp[0]->setEnabled(austausch);
    menDaImpExp[1]->setEnabled(austausch);
    menDr[0]->setEnabled(dialoge.has(kDrucken));
}

// ---- Rows and view -------------------------------------------------------------------------

void Zk4LiefListeFrm::ZeileAnzeigen(qint32 satzNr, int row) {
    GLTyp::LieferscheinKopf kopf;
    Zk4LiefListeLogik::KopfLesen(KopfKanal(), satzNr, kopf);
    Zk4LiefListeLogik::Zeile z = Zk4LiefListeLogik::ZeileVon(kopf, satzNr);
    // The row's texts in one write: one announcement for the row, not one a cell.
    SS().setRowTexts(1, row, z);
}

void Zk4LiefListeFrm::SpaltenEinrichten() {
    // The sort column's rows stand in number order until the view is renewed.
    letzterVorher_ = KopfLetzter();
}

// Filter and sort are applied together, since freshly loaded rows have neither.
void Zk4LiefListeFrm::AnsichtErneuern() { Zk4LiefListeLogik::AnsichtErneuern(SS(), filter_, sortierung_); }

bool Zk4LiefListeFrm::NummerMarkieren(const QString& nummer) {
    const bool gefunden = Zk4LiefListeLogik::NummerMarkieren(SS(), nummer);
    // The grid scrolls only if the row is not fully in view; a visible row stays where it is.
    if (gefunden && !SS().rowFullyVisible(SS().activeRow())) SS().showRowInMiddle(SS().activeRow());
    return gefunden;
}

// The rule is held in sortierung_, so that AnsichtErneuern can apply it again after a reload and
// Entladen can store it.
void Zk4LiefListeFrm::TitelKlick(int spalte) { Zk4LiefListeLogik::TitelSortieren(SS(), sortierung_, spalte); }

void Zk4LiefListeFrm::menTabelleKlick(int index) {
    if (index == 5) {
        filter_ = !filter_;
        // filter_ decides and the check mark follows. A click has already toggled the action, a
        // direct call has not; setChecked is right for both and does not emit triggered, so the
        // handler is not entered again.
        menFilter->setChecked(filter_);
        Zk4LiefListeLogik::FilterAnwenden(SS(), filter_);
        // The filter can change which rows are shown, so the active row is activated anew; an
        // empty grid has none.
        if (SS().maxRows() >= 1) ZeileAktivieren(SS().activeRow());
        return;
    }
    menTabelle_Click(index);
}

void Zk4LiefListeFrm::NachAuffrischen(qint32 satzNr) {
    // Every row was loaded again (the count changed, or the row's note is
    // gone): the filter and the sort as before, the note's row active again.
    // The number is the one of the row the window was opened from: the rows
    // stand in file order now, the row index names another note.
    const QString nummer = nummerVorher_;
    // Cleared before the early return, so a later refresh cannot jump to a note from an earlier
    // opening.
    nummerVorher_.clear();
    // With a valid record and an unchanged count the rows kept their places and nothing is left to
    // do. With 12 before and 13 now, or with satzNr 0, the view is rebuilt and the note looked up
    // by number.
    if (satzNr > 0 && KopfLetzter() == letzterVorher_) return;
    AnsichtErneuern();
    if (!nummer.isEmpty()) NummerMarkieren(nummer);
}

void Zk4LiefListeFrm::NachAktivierung() {
    // The current count becomes the one the next NachAuffrischen compares with.
    letzterVorher_ = KopfLetzter();
    FreigabenSetzen();
}

void Zk4LiefListeFrm::Entladen() {
    // Sort and layout are kept as the frame keeps the layout: when the list
    // is the active window as it goes. Its files go in every case (the frame).
    if (geladen() && istAktiv()) Zk4LiefListeLogik::SortierungSchreiben(sortierung_);
    // Disconnected before it is destroyed, so that the editor's end does not call a slot of the
    // list that is closing.
    if (adressen_) disconnect(adressen_.get(), nullptr, this, nullptr);
    adressen_.reset();
}

// ---- Commands ------------------------------------------------------------------------------

void Zk4LiefListeFrm::RechnungenGenerieren() {
    // The list is reloaded even after a cancelled dialog, as Modal reports only that it ran.
    if (!Zk4LiefListeFrmDetail::Modal(kRechnungen, 0, this)) return;
    ListeLaden();
    AnsichtErneuern();
}

void Zk4LiefListeFrm::menDaImpExp_Click(int index) {
    switch (index) {
        case 0: (void)Zk4LiefListeFrmDetail::Modal(kAustausch, 1, this); break;
        case 1:
            if (Zk4LiefListeFrmDetail::Modal(kAustausch, 2, this)) {
                qint32 letzter = 0;
                // An import can add headers, so the count is read from the index before the rows
                // are loaded; if that read fails, the old count stays.
                if (BIBModul01::DB_GetIndex(letzter, KopfKanal())) KopfLetzter() = letzter;
                ListeLaden();
                AnsichtErneuern();
            }
            break;
        case 3: (void)modZk4_01::SaveAlltoDokuSys(SS(), modZk4_01::DokumentArt::Lieferschein); break;
        default: break;
    }
    // Reached from each case, so the keyboard is back in the grid whatever the command did.
    BIBModul01::SetFocusSafe(SSFeld);
}

void Zk4LiefListeFrm::menDr_Click(int index) {
    if (index == 0)
        (void)Zk4LiefListeFrmDetail::Modal(kDrucken, 4, this,
                                           QVariant::fromValue(modZk4_01::DruckListeVon(SS())));
}

void Zk4LiefListeFrm::NeuZeigen(const zk::deliverynotes::AnlegenErgebnis& e) {
    // Without a new note the rows stay as loaded, and only the focus and the active row are set
    // again.
    if (e.angelegt()) {
        ListeLaden();
        AnsichtErneuern();
        // Numbers are compared in their stored width of 10 characters: "1234" is filled up by six
        // before the search.
        NummerMarkieren(BIBModul01::PadRight(e.nummer, 10));
    }
    SSFeld->setFocus();
    if (SS().maxRows() >= 1) ZeileAktivieren(SS().activeRow());
}

bool Zk4LiefListeFrm::NeuesDokument(const zk::KopfFuellen& fuellen) {
    const zk::deliverynotes::AnlegenErgebnis e = befehle().LieferscheinAnlegen(fuellen);
    // The files are handed back before the result is looked at, so a failed creation releases them
    // too.
    DateienZurueck();
    if (!e.angelegt()) return false;
    NeuZeigen(e);
    return true;
}

void Zk4LiefListeFrm::Anlegen() {
    const zk::deliverynotes::AnlegenErgebnis e = befehle().LieferscheinAnlegen();
    DateienZurueck();
    if (e.nummer.isEmpty()) return;  // nothing entered: the grid keeps its row
    NeuZeigen(e);
    // NeuZeigen has made the new note's row active, and FensterOeffnen works on the active row, so
    // the header window opens on the new note. With UebernahmeMarke() set it stays closed.
    if (e.angelegt() && !UebernahmeMarke()) FensterOeffnen(Kopf());
}

void Zk4LiefListeFrm::Kopieren() {
    // The first function makes the copy from the source row, the second shows it just like a newly
    // created note.
    ListenFenster::AktiveKopieren(
        *this, befehle_,
        [](auto& b, const zk::ListenZeile& quelle) { return b.LieferscheinKopieren(quelle); },
        [this](const zk::deliverynotes::AnlegenErgebnis& neu) { NeuZeigen(neu); });
}

void Zk4LiefListeFrm::Loeschen() {
    // The marked notes the user sees; a note the filter hides stays.
    ListenFenster::ZeilenLoeschen(
        *this, befehle_,
        [](auto& b, const zk::ListenZeile& aktiv, const std::vector<zk::ListenZeile>& markiert) {
            return b.LieferscheineLoeschen(aktiv, markiert);
        },
        [this] {
            // Deleting changes the rows' positions, so they are loaded again rather than removed
            // one by one.
            ListeLaden();
            AnsichtErneuern();
        });
}

zk::DokumentFenster& Zk4LiefListeFrm::Kopf() {
    return zk::DokumentFensterVon<zk::fenster::LieferKopf>::current();
}

zk::DokumentFenster& Zk4LiefListeFrm::Zeilen() {
    return zk::DokumentFensterVon<zk::fenster::LieferZeilen>::current();
}

void Zk4LiefListeFrm::FensterOeffnen(zk::DokumentFenster& fenster) {
    // Taken before the window opens, since a reload can put another note at this row index. It is
    // kept only if the window did open; on an empty grid it is empty and NachAuffrischen marks
    // nothing.
    const QString nummer =
        SS().maxRows() >= 1 ? SS().text(Zk4LiefListeLogik::kSpalteNr, SS().activeRow()) : QString();
    // Shown again when that window closes, the list refreshes.
    if (ListenFenster::AktiveOeffnen(*this, fenster)) nummerVorher_ = nummer;
}

void Zk4LiefListeFrm::ZeileDoppelklick(int) { FensterOeffnen(Zeilen()); }

void Zk4LiefListeFrm::AusAnbot() {
    std::unique_ptr<QObject> dialog = zk::DialogRegistry::current().create(kAnbotKopie);
    if (!dialog) return;
    QString pfad = zk::currentProject().gProjekt + QStringLiteral(".Z5A");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    // If the offers' file cannot be opened, the command ends before the dialog is shown and before
    // any command files are used.
    if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen)) return;
    zk::deliverynotes::LieferscheinBefehle& b = befehle();
    // pZFRNr works in both directions: it goes in as the suggested number and is read back below
    // as the number to use.
    dialog->setProperty("pZFRNr", b.NummerVorschlag());
    dialog->setProperty("pZFAInd", letzter);
    dialog->setProperty("pZFAKan", kanal);
    dialog->setProperty("CopyTo", QStringLiteral("L"));
    zk::Interaction::current().runWindow(*dialog);
    // The answers are copied out while the dialog still exists; AusAnbot then works from wahl
    // alone.
    zk::deliverynotes::AnbotWahl wahl;
    const bool ok = dialog->property("Ok").toBool();
    wahl.satzNr = dialog->property("SatzNr").toInt();
    wahl.anbotNr = dialog->property("AuswahlNummer").toString();
    wahl.nummer = dialog->property("pZFRNr").toString();
    wahl.mengen = dialog->property("CopyAnbotsMengen").toBool();
    wahl.mengenBer = dialog->property("CopyAnbotsMengenBer").toBool();
    dialog.reset();
    zk::deliverynotes::AusAnbotErgebnis e;
    if (ok) e = b.AusAnbot(wahl, kanal);
    // The channel is needed until AusAnbot has read the offer. It is closed after a cancel too,
    // and warOffen tells DB_Close whether the file was already open before this command.
    BIBModul01::DB_Close(kanal, warOffen);
    DateienZurueck();
    if (e.stand == zk::deliverynotes::AusAnbotStand::Angelegt) NeuZeigen(e.neu);
}

void Zk4LiefListeFrm::Adressen() {
    ListenFenster::AdressenOeffnen(*this, kAdressen, Zk4LiefListeLogik::kSpalteEmpfNr,
                                   SLOT(eAdrBearbeitenFrm_OnFormUnload()), true, adressen_);
}

// Adressen names this slot as text in SLOT(), so a rename has to be made there too: the compiler
// does not notice a mismatch, and the list would stay disabled.
void Zk4LiefListeFrm::eAdrBearbeitenFrm_OnFormUnload() { setEnabled(true); }
