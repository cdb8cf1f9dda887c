// The address management window without widgets: the address store it
// works on, the values of its controls, its four related-data grids, the
// change marks, the edit lock and the edit mode.
//
// RecordToScreen reads the record AktSatzNr with all its related data into
// the control values and grids and takes the user's edit lock (or turns the
// window read-only when another user holds it), showing the address as the
// lock found it in the file; ScreenToRecord writes the
// values back, the related data whose mark is set, and the record, but only
// while this user holds the address. A user without a code cannot take the
// lock: the address is then written only when no other user took it meanwhile
// (ADRV3Cls::PutADRWennFrei). In read-only mode no change mark is set, so
// leaving an address another user holds writes nothing.
//
// The edited note of a contact person or a contact stays in memory with its
// grid row (hidden columns of SSAnsp and SSKont) and is written by
// ScreenToRecord before the contact persons and contacts; cancelling drops it.
//
// The window ADRBearbeitenFrm shows these values and calls these members.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QString>

#include "addresseditor/core/AdressMaske.h"
#include "addresses/core/ADRV3Cls.h"
#include "grid/core/GridHeaderSort.h"
#include "grid/core/GridModel.h"

class ADRBearbeitenLogik {
public:
    // Grid sizes and the hidden note columns of the contact-person grid.
    static constexpr int kBraZeilen = ADRV3Cls::kBranchenSlots;
    static constexpr int kAnspSpalten = 25;
    static constexpr int kAnspNotizSpalte = 26;  // the edited note of the row, not yet written
    static constexpr int kAnspNotizMarke = 27;   // "1" when column 26 holds an edited note
    static constexpr int kwAdrSpalten = 5;
    static constexpr int kKontSpalten = 13;
    static constexpr int kKontNotizSpalte = 14;  // the edited note of the contact, not yet written
    static constexpr int kKontNotizMarke = 15;   // "1" when column 14 holds an edited note

    // How the lock was found when the address was shown.
    enum class Sperre {
        Genommen,  // the address was free: this user's mark is set now
        Eigene,    // this user's mark stood there already
        OhneCode,  // the user has no code: no mark, written only while the address stays free
        Fremd,     // another user holds it (or the lock could not be set): read-only
    };

    ADRBearbeitenLogik();
    ~ADRBearbeitenLogik();  // closes the store when still open
    ADRBearbeitenLogik(const ADRBearbeitenLogik&) = delete;
    ADRBearbeitenLogik& operator=(const ADRBearbeitenLogik&) = delete;

    ADRV3Cls& cADR() { return cADR_; }

    // Opens the store (access mode 100; 102 reads only) and loads its branch
    // directory; false when it cannot be opened.
    bool Oeffnen(qint16 zugriff = 100);
    // Closes the store; when `abgebrochen` only this user's lock is released,
    // else the address is saved first. False when that save failed: the store
    // stays open with the address and its change marks (the window stays).
    bool Schliessen(bool abgebrochen);

    // Called with the new mode whenever SetEditMode switches (the window
    // applies ADRBearbeitenTabellen::EditModeControls).
    std::function<void(bool editierbar)> editModeGeaendert;
    // Runs between reading the record and taking its lock (another user may
    // take the address in that moment; tests use it to show that).
    std::function<void()> gelesen;

    // ---- Showing and saving ---------------------------------------------
    void RecordToScreen();
    // Writes what the header comment says. False when a write failed: the
    // user has been told (message 96020), the marks of what was not written
    // stay set and this user's edit lock stays, so that saving again may
    // succeed; the caller then stays on the address.
    [[nodiscard]] bool ScreenToRecord();
    // Shows the detail fields of a row; nothing for a row of 0 or less.
    void AnspZeileAnzeigen(int row);
    void KontZeileAnzeigen(int row);
    // Saves, moves AktSatzNr by `schritt` and shows; false (nothing done) at
    // the first or last address, or when the save failed (the address stays).
    bool Blaettern(int schritt);

    // ---- Edit mode --------------------------------------------------------
    // Switches the mode unless the file was found read-only (then nothing).
    void SetEditMode(bool editierbar);
    // Turns the window read-only for its whole life (read-only address file).
    void DateiNurLesen();
    bool Editierbar() const { return editierbar_; }
    bool AdrFileReadOnly() const { return adrFileReadOnly_; }
    Sperre SperreBeimAnzeigen() const { return sperre_; }
    // True while this user may write the address shown.
    bool DarfSchreiben();

    // ---- Change marks (set only in editing mode) ---------------------------
    void AnmAendern() { markieren(AnmGeaendert); }
    void BraAendern() { markieren(BraGeaendert); }
    void AnspAendern() { markieren(AnspGeaendert); }
    void wAdrAendern() { markieren(wAdrGeaendert); }
    void KontAendern() { markieren(KontGeaendert); }

    // ---- Grid rules --------------------------------------------------------
    // The branch name of column 1 of `row` into column 2 (empty when unknown).
    void BraNameAuffrischen(int row);
    // Names, postcode and town of the match code in column 1 of `row`.
    void wAdrAuffrischen(int row);
    // Inserts an empty row before `row` of a grid of a fixed number of rows;
    // false (message 36675) when its last row is in use, as the last entry
    // would be lost. Sets the grid's mark.
    bool ZeileEinfuegen(zk::grid::GridModel& grid, int row);
    // Deletes `row`, the rows below move up; sets the grid's mark.
    bool ZeileLoeschen(zk::grid::GridModel& grid, int row);
    // Swaps contact-person rows `row` and `row + richtung` (ID_UP -1, ID_DOWN 1).
    bool AnspVerschieben(int row, int richtung);
    // True when AnspVerschieben would move the person in `row` that way.
    bool AnspVerschiebbar(int row, int richtung) const;
    // The detail field `index` (0..12) of the active contact person back into its
    // row; the first three also make the name column (joined by one blank each).
    void AnspFeldUebernehmen(int index, const QString& text);
    // The note of the contact person in `row`: the edited one when there is one.
    QString AnspNotiz(int row);
    // Keeps an edited note for the person in `row`; written on save.
    void AnspNotizSetzen(int row, const QString& text);
    // The assignment flags of the contact person in `row` (1..10).
    std::array<qint16, 11> AnspZuo(int row) const;
    // The note of the contact in `row` (its chain's head block in column 13).
    QString KontNotiz(int row);
    // Keeps an edited note for the contact in `row` with its row (hidden
    // columns 14 and 15): ScreenToRecord writes it before the contacts,
    // cancelling drops it. Column 12 marks a contact with a note ("X"). False
    // (nothing kept) in read-only mode or for a row outside the list.
    bool KontNotizSetzen(int row, const QString& text);

    // ---- The contacts tab (ADRBearbeitenKontakte.cpp) -----------------------
    // The field Im5(`index`) as the user changed it into the active contact:
    // Im5(0) column 1, (1) 2, (2) 4, (3) 5, (4) 6, (5) 7, (6) 8, (7) 10; a time
    // "00:00" goes in as an empty text.
    void KontFeldUebernehmen(int index, const QString& text);
    // The entry `eintrag` the user chose in Cmb5(`liste`): (0) column 3, (1) 9, (2) 11.
    void KontListeUebernehmen(int liste, int eintrag);
    // Sorts the contacts by a click on the caption of `col`: only the filled
    // rows take part (empty rows stay below), fewer than two filled rows are
    // not sorted (false); dates sort by day, times by time. Marks the list
    // changed in editing mode only: in read-only mode the order is shown,
    // not stored.
    bool KontSortieren(int col);
    // The full names of the contact persons for F2 in Im5(3): rows 1 to the
    // last with a name, or to the store's count when none has one; empty
    // when there is none.
    QStringList KontAnspNamen();
    // The caption-click sort of the contacts list.
    zk::grid::GridHeaderSort KontSortierung;
    void AnspZuoSetzen(int row, const std::array<qint16, 11>& zuo);

    // ---- Country code -------------------------------------------------------
    // The country name of Im(15) into L(11). For a code not in the table:
    // message 31320, the code and the name emptied; false then.
    bool LaenderNameAnzeigen();

    // ---- Debtor account number ----------------------------------------------
    // True when Im2(8) may be left: empty, or held by no other address;
    // otherwise message 36670.
    bool DebitorNrPruefen();

    // ---- Payment terms ------------------------------------------------------
    // True when the skonto percentages Im1(6..8) the user changed lie within
    // 0 and 100 %; otherwise the user is told and the first wrong one's
    // index is in `falsch`.
    bool SkontoPruefen(int* falsch = nullptr) const;
    // True when the address may be saved as the mask holds it: once the user
    // changed its fields it has a name (Im(3)), and a customer number (Im(0))
    // the user changed is blank or held by no other address; otherwise the
    // user is told why.
    bool StammdatenPruefen();

    // ---- Windows the editor follows ------------------------------------------
    // The contact query made the row of `match` current: that address is
    // shown (not saved before: that happened when the query was activated).
    // False (nothing changed) when the address is gone.
    bool KontaktAbfrageZeile(const QString& match);
    // The XML import with the options of its dialog (nothing to import for an
    // empty file name); afterwards the index is reloaded and the first address
    // shown. The import's log, or nothing.
    std::optional<ADRXml::ImportProtokoll> XmlImport(const QString& pXMLImportQuellDatei,
                                                     bool pXMLImportFlag1, bool pXMLImportFlag2,
                                                     bool pXMLImportFlag3);

    // ---- State --------------------------------------------------------------
    qint32 AktSatzNr = ADRV3Cls::FirstSatz();
    QString FensterTitel;  // the caption without partner or CRM id
    QString Titel;         // the caption as RecordToScreen set it
    AdressMaske maske;
    std::array<qint16, 11> AdrZuo{};  // 1..10
    bool AnmGeaendert = false;
    bool BraGeaendert = false;
    bool AnspGeaendert = false;
    bool wAdrGeaendert = false;
    bool KontGeaendert = false;
    bool CRMKontoAnlegen = false;
    // Called by ScreenToRecord when a CRM account is to be created; the
    // window passes it to its CRM session. True when created.
    std::function<bool(const QString& match)> crmKontoAnlegen;

    zk::grid::GridModel SSBra;
    zk::grid::GridModel SSAnsp;
    zk::grid::GridModel SSwAdr;
    zk::grid::GridModel SSKont;

private:
    void markieren(bool& marke) {
        if (editierbar_) marke = true;
    }
    void sperreNehmen();
    void gridsFuellen();
    bool schreibeAnspPers();
    bool schreibeKont();
    bool notizenSchreiben();
    bool kontNotizenSchreiben();
    static void leeren(zk::grid::GridModel& grid);
    static int letzteBelegteZeile(const zk::grid::GridModel& grid);

    ADRV3Cls cADR_;
    bool offen_ = false;
    std::array<QString, 3> skontoGezeigt_;  // Im1(6..8) as shown: a changed one is checked
    std::array<QString, 16> imGezeigt_;     // Im(0..15) as shown: a changed mask is checked
    bool editierbar_ = true;
    bool adrFileReadOnly_ = false;
    Sperre sperre_ = Sperre::Fremd;
};
