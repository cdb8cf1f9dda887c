// The frame every document list window shares (quotes, orders, invoices,
// purchase orders, delivery notes, appointments): the grid of one document a row, the
// toolbar, the table menu, the sort by a header click, the marked-rows sum,
// the refresh on activation, the project re-sync and the closing.
//
// A list window derives from it, describes its columns, declares its
// commands once in a command table (ui/core/BefehlsTabelle.h, with the
// lists' shared ids and keys in ListenBefehlsTabelle.h: edit item, caption,
// keys, toolbar key, enabled rule, handler), builds its other menus
// and fills a row from a record (ZeileAnzeigen); what only some lists have
// stands beside the frame as parts the list holds (ListenMenueTeil: the
// print and data-exchange menus; ListenBefehlsTeil: the shared commands
// over the list's files, on the lists' one connection of commands and
// files, ListenFenster::Befehlsanschluss). The frame keeps the files
// (DokumentListeLogik): it opens them at loading, follows a change of the
// current project at each activation and closes them when the window goes,
// whatever window is active then; the window's layout is saved only when it
// is the active window at that moment.
//
// How a key reaches a command: the grid's key event comes to eventFilter,
// which hands its Qt key combination to TasteAusfuehren; that hands it to
// the command table (BefehlsTabelle::taste), which runs the row naming it.
// A key no row takes goes on to the grid. An edit item runs its row when
// clicked, a toolbar key the row that names it (ToolbarKlick); the moving
// buttons (ID_HOME, ID_PGUP, ID_PGDN, ID_END) move the grid's active row
// directly. Outside callers run a command by its id (BefehlAusfuehren).
#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "documents/core/DokumentListeLogik.h"
#include "documents/core/DokumentListeRegeln.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/ListenBefehlsTypen.h"
#include "documents/ui/DokumentFenster.h"
#include "documents/ui/ListenBefehlsTabelle.h"
#include "documents/ui/Zk4LueckenSerachCls.h"
#include "grid/core/GridModel.h"
#include "grid/ui/ToolbarBuilder.h"
#include "ui/core/BefehlsTabelle.h"
#include "ui/widgets/BefehlsMenue.h"
#include "ui/widgets/WindowActivation.h"

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QMouseEvent;

namespace zk::grid {
class GridModel;
class GridWidget;
}  // namespace zk::grid

class DokumentListeRahmen : public QWidget, public zk::DokumentListenFenster, public Zk4LueckenListe {
    Q_OBJECT
public:
    // How a column shows its cells.
    enum class SpaltenArt { Text, Betrag, SatzNr, Datum };
    struct Spalte {
        QString titel;
        double breite = 10;  // characters of the grid font
        SpaltenArt art = SpaltenArt::Text;
        bool linie = false;      // a solid line on its right edge
        bool versteckt = false;  // always hidden
    };
    struct Einrichtung {
        qint16 art = 0;  // modZk4_01::DokumentArt
        QString titel;   // the window caption
        QString symbol;  // the window's symbol in the main window's pictures
        std::vector<Spalte> spalten;
        int betragSpalte = 0;  // the amount column the marked-rows sum adds, 0: none
        QString mehrzahl;      // the kind word of that sum ("Anbote")
        std::optional<Zk4LueckenSerachCls::Art> luecken;  // the blank walk this list takes part in
        bool kopfSortierung = true;                       // a header click sorts the rows
        bool zellTips = true;                             // a cell shows its own text as its tip
        int statistikAktion = 1;                          // the sums window's pAktion for this list
    };

    // The set-up of kind `art` from its description (DokumentArten.h): the
    // kind and the kind word of the marked-rows sum, with the list's caption,
    // its symbol and its columns.
    template <size_t N>
    static Einrichtung EinrichtungVon(qint16 art, const QString& titel, const QString& symbol,
                                      const std::array<DokumentListeRegeln::Spalte, N>& spalten) {
        Einrichtung e = EinrichtungVon(art, titel, symbol);
        SpaltenUebernehmen(spalten, e);
        return e;
    }
    static Einrichtung EinrichtungVon(qint16 art, const QString& titel, const QString& symbol);
    // The frame's columns from a list logic's column table: an amount, a
    // text, or the hidden record-number column.
    static Spalte SpalteVon(const DokumentListeRegeln::Spalte& s);
    template <size_t N>
    static void SpaltenUebernehmen(const std::array<DokumentListeRegeln::Spalte, N>& spalten,
                                   Einrichtung& e) {
        for (const DokumentListeRegeln::Spalte& s : spalten) e.spalten.push_back(SpalteVon(s));
    }

    DokumentListeRahmen(Einrichtung einrichtung, QWidget* parent = nullptr);
    ~DokumentListeRahmen() override;

    // ---- Loading ------------------------------------------------------------
    // The loading steps after the derived window built its menus and
    // toolbar: opens the files, sets up the grid by the column table,
    // restores the saved layout, calls SpaltenEinrichten, loads the list and
    // makes the last row active and marked. False when the files did not open.
    bool Form_Load();
    bool geladen() const { return geladen_; }
    // Fills every row from its record (row n from record n + 5); a list that
    // fills its rows as they come into view may name the only rows to fill
    // now (ZeilenJetzt).
    void ListeLaden();
    // Rows first..last of the grid.
    struct ZeilenBereich {
        int erste = 1;
        int letzte = 0;
    };
    // Fills `row` from the header at record `satzNr`.
    virtual void ZeileAnzeigen(qint32 satzNr, int row) = 0;

    // ---- The parts ------------------------------------------------------------
    QMenuBar* Menue = nullptr;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    zk::grid::GridWidget* SSFeld = nullptr;  // the grid widget, object name "SS"
    QMenu* menTabelle = nullptr;
    QAction* menTabellePunkte[6] = {};
    // The context menu shown on a right click over more than one marked
    // block; the derived window fills it (empty: none is shown).
    QMenu* menPopup = nullptr;

    // Adds a menu to the menu bar.
    QMenu* MenueHinzufuegen(const QString& titel);
    // The table menu ("S&ortieren", "&Spalten ein/aus", "&Zeilen ein/aus",
    // "Optimale &Breite", "-", "S&tatistik") at this place of the menu bar.
    void TabellenMenueAufbauen();
    // The window menu "&Fenster" at this place of the menu bar: the open
    // child windows of the main window, the chosen one brought forward.
    void FensterMenueAufbauen();
    QMenu* menWin = nullptr;
    // The help item "&?" at this place of the menu bar.
    void HilfeMenueAufbauen();
    // 0..2 the grid tools (sort, columns, rows), 3 the best widths, 5 the
    // sums window; afterwards the active row is active again in column 1 and marked.
    void menTabelle_Click(int index);
    // The window's help page.
    void HilfeZeigen();

    // Builds the toolbar from `tabelle` (L_ToolbarAufbauen); its clicks go to
    // the grid moves or ToolbarKlick.
    void ToolbarAufbauen(std::vector<zk::grid::ToolbarZeile>& tabelle);
    // The same from a list logic's symbol table.
    void ToolbarAufbauen(const std::vector<DokumentListeRegeln::Symbol>& symbole);
    // Enables or disables toolbar key `key` (nothing when it has none).
    void KnopfFreigeben(const char* key, bool an);
    // Adds item `text` to `menue` (a separator for an empty text); a `taste`
    // works while the list has the focus.
    QAction* Punkt(QMenu& menue, const QString& text, const QKeySequence& taste = {});

    // ---- Commands (ListenBefehlsTabelle.h) ---------------------------------------
    // The list's command table, set once before its menus are built: the edit
    // menu, the toolbar keys and the grid's keys run its rows.
    void BefehleSetzen(std::vector<zk::BefehlsZeile> zeilen) { befehle_.setzen(std::move(zeilen)); }
    zk::BefehlsTabelle& befehlsTabelle() { return befehle_; }
    const zk::BefehlsTabelle& befehlsTabelle() const { return befehle_; }
    // "&Bearbeiten" (object name "menBA") from the table's rows of that menu
    // (zk::liste::kBearbeiten), its items and separators named "menBA_<place>"
    // and put into `punkte` by place. A click runs its row.
    QMenu* menBAMenue = nullptr;
    void BearbeitenMenueAufbauen(std::span<QAction*> punkte);
    // The rows' rules applied to their edit items and toolbar keys.
    void BefehleFreigeben();
    // The edit item of command `id`; nullptr for none.
    QAction* BefehlsPunkt(zk::BefehlsId id) const;
    // Runs command `id`; false when the list has no handler for it.
    bool BefehlAusfuehren(zk::BefehlsId id);
    // A key of the grid: the row that names it runs (in a list of the blank
    // walk every key but L ends the walk first); false when no row took it.
    bool TasteAusfuehren(QKeyCombination taste);
    // The row of the edit item at place `index` runs (nothing for a separator).
    void menBA_Click(int index);
    // The keys the list grids share: Esc unloads the list, F1 its help,
    // Alt+End and Alt+Home the last and first row; Shift+Insert,
    // Shift+Delete, Ctrl+F7 and Ctrl+F9 are swallowed.
    std::vector<zk::BefehlsZeile> GitterTastenZeilen();
    // Alt+End and Alt+Home alone.
    std::vector<zk::BefehlsZeile> BewegenZeilen();
    // Ctrl+L: the blank walk started at this list.
    zk::BefehlsZeile LueckenZeile();
    // The long-text font item in its own group of the edit menu: shown while
    // a long-text font is set, the caption naming it.
    zk::BefehlsZeile LangtextZeile();

    // ---- Rows as the commands take them, the position editor --------------------
    // The active row (an empty one while the grid has no rows); the delete
    // takes the marked rows that are shown (ListenFenster::LoeschAuswahlVon).
    zk::ListenZeile AktiveZeile();
    // The positions rule of the lists that open the position editor
    // (DokumentListeRegeln::PositionenFrei, PositionenErlaubt): enabled while
    // the position editor is installed and the project names a price list; runs on
    // `zeile` while it is a document whose project and price list share their
    // currency (the check tells the user otherwise).
    static bool PositionenFrei();
    static bool PositionenErlaubt(const zk::ListenZeile& zeile);
    // The address editor the list opened closed: the list takes input again.
    Q_SLOT void AdressenGeschlossen();

    // The moving keys of the toolbar; false for another key.
    bool GitterBewegen(const QString& key);

    // ---- Grid ------------------------------------------------------------------
    zk::grid::GridModel& SS() override;
    // Makes `row` the active row with column 1 active, marks it alone and
    // scrolls it into view.
    void ZeileAktivieren(int row);
    // The sort by a header click on `col` (descending first, then alternating).
    void SpaltenkopfSortieren(int col);
    int SortFolge() const { return logik_.sortFolge(); }
    // The marked-rows sum in the status bar (with more than one marked row).
    void MarkierteSumme();

    // ---- Refresh and project -------------------------------------------------
    zk::DokumentListeLogik& logik() { return logik_; }
    const zk::DokumentListeLogik& logik() const { return logik_; }
    void setListeAktualisieren(bool an) { logik_.setListeAktualisieren(an); }
    // The refresh of an activation: the project re-sync, then with the
    // refresh mark the active row refilled, or the list loaded again when the
    // file grew or shrank or the row's document is no longer found.
    void Aktiviert();
    // Reopens the files of the current project and loads the list again,
    // row 1 active and marked (after a project change).
    bool ProjektNeuLaden();
    // True when this is the active window (the active child window, or the
    // active top-level window without a window area).
    bool istAktiv() const;

    // ---- The document-list interface ------------------------------------------
    qint16 DokumentArt() const override { return logik_.art(); }
    qint16& KopfKanal() override { return logik_.kanaele().kopfKanal; }
    qint32& KopfLetzter() override { return logik_.kanaele().kopfLetzter; }
    qint16& FolgeKanal() override { return logik_.kanaele().folgeKanal; }
    qint32& FolgeIndex() override { return logik_.kanaele().folgeIndex; }
    bool UebernahmeMarke() const override { return uebernahme_; }
    void UebernahmeMarkeSetzen(bool gesetzt) override { uebernahme_ = gesetzt; }

    // ---- Blank walk --------------------------------------------------------------
    bool LueckenListeSichtbar() const override { return isVisible(); }
    void LueckenKopfdaten() override;
    void LueckenPositionen() override;
    // The process-wide walk, with this list taking part in it (a newer list
    // may have replaced the one this list made); null when none is loaded.
    Zk4LueckenSerachCls* Luecken();
    void LueckenBeenden();
    // The blank walk started at this list, in this list's documents (a list
    // that takes part in it).
    void LueckenStarten();
    // The walk's next step in this list's documents.
    void LueckenSchritt(Zk4LueckenSerachCls& walk);

protected:
    // A toolbar key other than the moving ones: the row that names it;
    // "ID_Help" shows the window's help unless a row names it.
    virtual void ToolbarKlick(const QString& key);
    // Opens header window `kopf` on the document of `zeile` as
    // ListenFenster::Oeffnen does (`sanduhr`: the busy pointer meanwhile),
    // the list refreshed when it is shown again; the window's OnFormUnload
    // (or its end) calls slot `geschlossen` (SLOT(...)) of the list. False
    // when there is no such window.
    bool KopfFensterOeffnen(zk::DokumentFenster& kopf, const zk::ListenZeile& zeile, bool sanduhr,
                            const char* geschlossen);
    // After the header window: the list refreshed now (the active row, or
    // every row when the count changed or the document is gone).
    void NachKopfFenster();
    // Row `row` filled with the texts `Logik` gives the header of type
    // `Kopf` at record `satzNr`.
    template <class Logik, class Kopf>
    void ZeileAusKopf(qint32 satzNr, int row) {
        Kopf kopf;
        Logik::KopfLesen(KopfKanal(), satzNr, kopf);
        typename Logik::Zeile z = Logik::ZeileVon(kopf, satzNr);
        // The row's texts in one write: one announcement for the row, not one a cell.
        SS().setRowTexts(1, row, z);
    }
    // After the grid is set up and the layout restored, before the list loads.
    virtual void SpaltenEinrichten() {}
    // A double click on data row `row`.
    virtual void ZeileDoppelklick(int row) { (void)row; }
    // After an activation's refresh of the active row's record `satzNr` (0:
    // the list was loaded again for a document no longer found).
    virtual void NachAuffrischen(qint32 satzNr) { (void)satzNr; }
    // At the end of every activation's refresh (also when nothing was refreshed).
    virtual void NachAktivierung() {}
    // Before what needs every row filled: a header-click sort, the marked-rows
    // sum of more than one row and the table menu's items. A list that fills
    // its rows as they come into view fills the others here.
    virtual void ListeVervollstaendigen() {}
    // At the start of every ListeLaden, before the rows are counted again.
    virtual void VorListeLaden() {}
    // Asked by ListeLaden once the rows are counted: the rows to show now,
    // when the others are to be left as they stand (a list filling its rows
    // as they come into view, into rows just made); none, the default: every
    // row is shown.
    virtual std::optional<ZeilenBereich> ZeilenJetzt() { return std::nullopt; }
    // At the end of every ListeLaden, once each row was shown.
    virtual void NachListeLaden() {}
    // The derived window's closing steps, before the files are closed.
    virtual void Entladen() {}

    void closeEvent(QCloseEvent* e) override;
    // Shown again after a window it opened (the header window, the position
    // editor: they save as they close), the list shows what they saved,
    // whether or not it is activated again.
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void GitterEinrichten();
    void ZelleVerlassen(int col, int row, int newCol, int newRow);
    void MausGedrueckt(QMouseEvent* e);
    void SchliessenAusfuehren();
    // The refresh of the window's turn; false while it is not loaded.
    bool AktivierungAusfuehren();

    Einrichtung einrichtung_;
    zk::BefehlsTabelle befehle_;
    zk::BefehlsMenue bearbeiten_;
    zk::DokumentListeLogik logik_;
    std::shared_ptr<Zk4LueckenSerachCls> luecken_;
    bool geladen_ = false;
    bool entladen_ = false;
    // The header window whose unload the list hears (KopfFensterOeffnen),
    // until the list closes.
    QPointer<QWidget> kopfFenster_;
    bool uebernahme_ = false;
    // Last: it may call back into the list as soon as it is made.
    zk::FensterAktivierung aktivierung_{*this, [this] { return AktivierungAusfuehren(); }};
};
