// The logic of the delivery-note line editor Zk4LiefErfFrm: the note it
// edits, its lines in the grid, the input box over the active cell, the
// take-over of articles and text modules, the row clipboard, the line
// commands and the long texts and quantity calculations of the lines.
//
// Opening reads the header by record number (no lock is taken) and the
// lines of its chain "L" into the grid. Saving writes rows 1 to the last
// used row back as that chain and replaces only the header's chain start in
// the record as it stands in the file, found again by its number when other
// copies moved it. Closing always saves.
//
// Works on the grid and the input box's port; the window forwards keys and
// text changes and opens the dialogs (the ports in `Fenster`).
#pragma once

#include <QByteArrayList>
#include <QKeyCombination>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/records/DocumentRecords.h"
#include "base/storage/OffenerKanal.h"
#include "documents/core/DokumentKopf.h"
#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"

namespace zk::texts {
class TextbausteinDateien;
}

class Zk4LiefErfLogik {
public:
    // What a save came to.
    enum class Gespeichert {
        Ja,
        KopfFehlt,  // the note is gone: the chain written, the header file unchanged, message shown
        Fehler,     // the chain or the header could not be written (the storage layer said why)
    };
    // The paste question's answer ("&Einfügen", "&Überschreiben", "&Abbrechen" or Esc).
    enum class Antwort { Einfuegen, Ueberschreiben, Abbrechen };
    // What a key of the input box came to. The moves are done here; the
    // window carries out the others (the ones that open windows or menus,
    // and the rows of its command table the keys name).
    enum class Befehl {
        Keiner,          // left to the input box
        Erledigt,        // done here
        Schliessen,      // Esc
        Hilfe,           // F1
        TextSuche,       // F2: the text-module search on a "T" line
        BlockModus,      // F6, Shift+Down
        BlockEinfuegen,  // F7
        ZeileEinfuegen,  // Alt+Insert
        ZeileLoeschen,   // Alt+Delete
        Popup,           // F10 in column 1
    };
    using BefehlFn = std::function<void(Befehl)>;
    // The windows the commands open; a missing one counts as cancelled.
    struct Fenster {
        // The long-text editor: `rtf` in and out; true after OK.
        std::function<bool(QString& rtf)> langtext;
        // The calculation sheet: lines 1..anzahl (60 bytes, index 0 unused)
        // in and out whether or not the result was taken; true when it was.
        std::function<bool(QByteArrayList& zeilen, qint16& anzahl, double& ergebnis)> berechnung;
        // The paste question.
        std::function<Antwort()> frage;
    };

    Zk4LiefErfLogik(zk::grid::GridModel& grid, zk::grid::CellEditorPort& editor);
    ~Zk4LiefErfLogik();
    Zk4LiefErfLogik(const Zk4LiefErfLogik&) = delete;
    Zk4LiefErfLogik& operator=(const Zk4LiefErfLogik&) = delete;

    // Window parameters, set before opening.
    qint32 pCurrSaNr = 0;  // the header's record; follows the header when it moves
    // The header's number as the opener found it at pCurrSaNr: the header is
    // read where it stands now, should other desks have moved it meanwhile,
    // and a header that is gone is told. Without one the record is taken as
    // it stands.
    QString pNummer;
    bool internModus = false;
    Fenster fenster;

    // Opens the six files, reads the header and its lines; `layoutLaden`
    // runs between the designed columns and the maker-internal mode (the
    // window's saved layout). False when a file or the header could not be
    // read: nothing stays open.
    bool oeffnen(const std::function<void()>& layoutLaden = {});
    // ZeilenSpeichern: rows 1 .. LetzteZeile() as the chain "L", the header's chain start.
    Gespeichert speichern();
    // The save at closing (once), then the files are closed.
    Gespeichert schliessen();

    bool geladen() const { return geladen_; }
    QString nummer() const;  // 10 characters as stored
    const modZk4_01::DokumentKopf& kopf() const { return *kopf_; }
    // The header panel's values Lk(6) .. Lk(11): number, date, sender, recipient, shipping, clerk.
    QString kopfWert(int index) const;
    const zk::grid::EditColumnTable& tabelle() const { return tabelle_; }
    int letzteZeile() const;

    // --- cell editing (Zk4LiefErfEingabe.cpp) ---
    // EditorSchalten: 1 the box over the active cell, the grid editable;
    // 2 the box's text into its cell, the box hidden, the grid read-only.
    void editorSchalten(int modus);
    // ZelleMerken: -1 remembers the active cell; 0 takes an article or a
    // text module over when column 2 changed, jumps back from the empty
    // part of the grid. True while a change is open.
    void zelleMerken(int flag);
    bool zelleMerkenStatus() const { return gemerktOffen_; }
    // Moves the box from the active cell to (col, row) inside one change.
    void gehe(int col, int row);
    // The box's text changed by a key or a command: a new line type in column 1.
    void textGeaendert();
    void setGetippt(bool an) { getippt_ = an; }
    bool getippt() const { return getippt_; }
    // A key of the box (of its modifiers Shift, Ctrl and Alt count; the
    // keypad's Enter is Enter). The moves are done here; the other commands
    // go to `befehl`: Alt+Insert, Alt+Delete and F7 inside one change (as
    // the moves), F2 and F10 after it, Esc, F1 and F6 at once. The command
    // the key came to.
    Befehl taste(QKeyCombination taste, const BefehlFn& befehl = {});
    // The box's commands that the toolbar and the menu run too, as their
    // keys do them inside one change: Alt+Home, Page Up, Page Down, Alt+End, F7.
    enum class Zug { Anfang, SeiteHoch, SeiteRunter, Ende, Einfuegen };
    void zug(Zug z);
    void setSichtbareZeilen(int n) { sichtbar_ = std::max(1, n); }
    // The take-over of the cell remembered by zelleMerken(-1) (ArtikelUebernehmen 2).
    void uebernehmen();
    // FreieZeileAnsteuern.
    void freieZeileAnsteuern();
    // The chain indicators of the active line (long text, calculation).
    bool hatLangtext() const;
    bool hatBerechnung() const;
    // The right click on the long-text button: the active line no longer
    // points to its long text (the chain stays); false when it had none.
    bool langtextEntfernen();

    // --- commands (Zk4LiefErfBefehle.cpp) ---
    // Row-block marking: 1 the box hidden and the active row marked, 2 back to the box.
    void blockModus(int modus);
    bool imBlockModus() const { return blockModus_; }
    // The grid's commands while rows are marked: the marked rows copied
    // (Enter, Ctrl+C, Ctrl+Insert) or cut (Ctrl+X, Delete), then back to the box.
    void blockKopieren();
    void blockAusschneiden();
    // Copies the marked rows into the row clipboard (unchanged without marked rows).
    void kopieren();
    // Copies and deletes the marked rows, the last first; false without marked rows.
    bool ausschneiden();
    // F7: the clipboard's rows at the active row; false when nothing was pasted.
    bool einfuegen();
    // Alt+Insert: an empty row before the active one; refused with a message
    // while row 999 holds a line.
    bool zeileEinfuegen();
    // Alt+Delete: the active row removed, the rows below move up.
    void zeileLoeschen();
    // F4: the text of the cell above into the box; false when it may not be taken.
    bool feldDarueber();
    // F9 in column 3 (long text) or 4 (quantity calculation); false in other columns.
    bool f9();
    // The article search's choice (record of the price list) into column 2.
    bool artikelGewaehlt(qint32 satzNr);
    // The text-module search's choice (record of the directory) into column 2 of a "T" line.
    bool textbausteinGewaehlt(qint32 satzNr);
    // Listenauswahl: the chosen articles (records of the price list with
    // their quantities) into free rows or after the last line.
    void listenauswahl(const std::vector<std::pair<qint32, double>>& gewaehlt);
    // A line type chosen in the pop-up or the type list goes into the box as if typed.
    void typWaehlen(const QString& typ);
    QString letzteArtikelNr() const { return letzteArtikelNr_; }

    // The channels.
    zk::OffenerKanal& kettenKanal() { return z5f_; }
    const zk::OffenerKanal& kopfKanal() const { return z5l_; }
    const zk::OffenerKanal& artikelKanal() const { return zmp_; }
    const zk::OffenerKanal& textIndex() const { return tbv_; }

private:
    std::function<void()> zugAktion(Zug z);
    bool kanaeleOeffnen();
    bool kopfLesen();
    void zeilenLesen();
    void kopfFehltMelden() const;
    bool artikelUebernehmen(int row, const QString& nr);
    // The quantity of `row` left changed while the row has a quantity
    // calculation: the typed quantity replaces the calculation once the
    // user said so; otherwise the quantity the calculation gave comes back.
    void mengeUeberBerechnung(int row);
    bool textbausteinUebernehmen(int row, const QString& nr);
    // Writes `text` as a new chain "t"; its first block, or nothing when refused or failed.
    std::optional<qint32> langtextNeu(QString text, int zeilen);
    std::vector<int> markierteKopieren();
    void zeileFuellenAusAblage(const QStringList& zeile, int ziel, bool lieferschein);
    void kettenKopieren(std::vector<qint32>& koepfe, const QString& quelle);
    void langtextBearbeiten();
    void berechnungBearbeiten();
    void boxNeuLegen();
    zk::texts::TextbausteinDateien* textbausteine();

    zk::grid::GridModel& grid_;
    zk::grid::CellEditorPort& editor_;
    zk::grid::EditColumnTable tabelle_;
    std::optional<modZk4_01::DokumentKopf> kopf_;
    bool geladen_ = false;
    bool getippt_ = false;
    bool blockModus_ = false;
    bool gemerktOffen_ = false;
    int gemerktCol_ = 0, gemerktRow_ = 0;
    QString gemerktText_;
    QString letzteArtikelNr_;
    int sichtbar_ = 20;
    QList<qint32> bloecke_;  // 0 .. 1001, element 1 the chain start
    QList<GLTyp::PosSatz>
        positionen_;  // 0 .. 999: the lines as written (as read, their texts go to the grid)
    zk::OffenerKanal zmp_, zmf_, z5l_, z5f_, tbv_, tbf_;
    std::unique_ptr<zk::texts::TextbausteinDateien> textbausteine_;
};
