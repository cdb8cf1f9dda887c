// The logic of the price-list editor: one grid row per article record.
//
// Grid row n shows article record n + 1 of the list's .ZMP (24 columns,
// three caption rows: group captions, column captions, hidden descriptors).
// Rows are read from their records when they come into view (all at once
// below 300 records), at most once each; the row being edited is written
// back when it is left, before a command and at closing. Fields the grid
// does not show keep their stored values because a write reads the record
// first. The .ZMF (long texts, notes, calculations, discount groups) is held
// open from opening to closing.
#pragma once

#include <QList>
#include <QString>

#include "pricelist/core/RabattGruppen.h"

namespace zk::grid {
class GridModel;
}

class Zk4PreiseListeLogik {
public:
    // Grid columns by content.
    enum Spalte : int {
        ArtNr = 1,
        ArtBez = 2,
        EH = 3,
        Lo = 4,
        So = 5,
        VK = 6,
        RabProz = 7,
        RGr = 8,
        WGr = 9,
        KoA = 10,
        UstGr = 11,
        Art = 12,
        Kat = 13,
        EKPreis = 14,
        LiPrLief = 15,
        Datum = 16,
        HatTx = 17,
        HatAnm = 18,
        HatHbLo = 19,
        HatHbSo = 20,
        PtrTx = 21,
        PtrAnm = 22,
        PtrHbLo = 23,
        PtrHbSo = 24,
        kSpalten = 24
    };
    // Lists below this many records are read completely at opening.
    static constexpr qint32 kVollLadenUnter = 300;

    // The input mask and length the inline editor uses in a column (1 to 15;
    // other columns give an empty mask and 0).
    struct Eingabe {
        QString maske;
        int laenge = 0;
    };
    static Eingabe SpaltenEingabe(int spalte);
    // The workbook the export writes: the export folder, the list's name and
    // ".xlsx" (the workbook format the program writes).
    static QString ExportDatei(const QString& exportOrdner, const QString& preisliste);
    // The tooltip of a column's caption, empty for columns without one.
    static QString SpaltenTip(int spalte);

    // What a key in the inline editor does (key code and shift state 1
    // Shift, 2 Ctrl, 4 Alt): nothing (the key stays with the editor), a move
    // to (col, row), create or delete an article, take the cell above (F4),
    // or only mark the row as changed (Delete, Ctrl+Y).
    struct Taste {
        enum Art { Keine, Bewegen, Anlegen, Loeschen, VonOben, Geaendert } art = Keine;
        int col = 0;
        int row = 0;
        bool operator==(const Taste&) const = default;
    };
    // `seite` is the page size, `zeilen` the grid's row count.
    static Taste TasteAuswerten(int key, int shift, int col, int row, int seite, int zeilen);

    // A double click on an indicator column (17 to 20): the column the
    // inline editor goes to in the clicked row (the text for "La" and "In",
    // the wage for "HL", the other price for "HS") and the Edit-menu command
    // that then runs (4 long text or calculation by column, 5 note). Any
    // other column: befehl -1, nothing runs.
    struct Doppelklick {
        int col = 0;
        int befehl = -1;
        bool operator==(const Doppelklick&) const = default;
    };
    static Doppelklick DoppelklickAuswerten(int spalte);

    explicit Zk4PreiseListeLogik(zk::grid::GridModel& grid);
    ~Zk4PreiseListeLogik();
    Zk4PreiseListeLogik(const Zk4PreiseListeLogik&) = delete;
    Zk4PreiseListeLogik& operator=(const Zk4PreiseListeLogik&) = delete;

    // Takes over the open .ZMP (channel, last record number, was-open flag),
    // opens the .ZMF `prefix`.ZMF by byte position, loads the discount groups,
    // sets up the grid and fills it (all rows below 300 records, the first
    // page otherwise). False when the .ZMF cannot be opened (reported by the
    // storage layer); the .ZMP stays with the caller then.
    bool oeffnen(const QString& prefix, qint16 zmpKan, qint32 zmpInd, bool zmpKanWasOpen);
    // Writes the current row when it changed and closes both files (a channel
    // that was open before stays open). Safe to call twice.
    void schliessen();
    bool offen() const { return zmpKan_ > 0; }

    // After the saved column layout was restored: a date column the layout
    // left at width 0 (or hidden) shows again at its width of 8.5, the
    // chain-start columns stay hidden, and the kind and category columns
    // show only in the maker-internal mode (`intern`), whatever the layout says.
    void SpaltenAngleichen(bool intern);

    // Fills rows from their records: 0 the page below the top row; -1 all rows
    // with progress display; other values all rows without it.
    void ZeilenNachladen(int flag = 0);
    // Fills `row` from its record unless its column 1 is filled already.
    void ArtikelZeileLesen(int row);
    // Writes `row` into its record when the row-changed flag is set; false
    // when the write failed (reported by the storage layer; the flag stays).
    bool ArtikelZeileSchreiben(int row);
    // Locks and blanks the cells of a text row ("--"), or unlocks them.
    void TextZeileSperren(const QString& einheit, int row);
    // Computes the row's sales price; stamps today into the date column when
    // it changed and `laden` is false.
    void VKPreisAnzeigen(double lohn, double sonst, int row, bool laden = false);
    // -1 before the current cell moves, 0 after it moved.
    void ZeilenWechsel(int flag);
    bool ZeilenWechselAktiv() const { return wechselAktiv_; }
    // The change of one cell typed by the user: the dependent values follow
    // (sales price, discount percentage, text-row locks) and the row counts
    // as changed.
    void ZelleGeaendert(int col, int row);
    // The inline editor's text changed while it lies over (col, row), before
    // the cell takes it: the values depending on that cell follow at once
    // (the text-row locks, the sales price, the discount percentage, the date
    // of a purchase price). Nothing while the row-changed flag is clear.
    void EditorGeaendert(int col, int row, const QString& text);
    // The inline editor entered (col, row): a changed text of the cell it
    // left counts as a change of that cell (ZelleGeaendert), and a left row
    // is written (ZeilenWechsel). (0, 0) only takes the left cell's change.
    void ZelleBetreten(int col, int row);

    // The row counter of the toolbar, "12/340".
    QString zeilenZaehler() const;
    // The long text (chain "T") and the note (chain "A") of the current row.
    QString langtext() const { return langtext_; }
    QString anmerkung() const { return anmerkung_; }

    bool zeileGeaendert() const { return geaendert_; }
    void setZeileGeaendert(bool geaendert) { geaendert_ = geaendert; }
    int seitenGroesse() const { return seite_; }
    void setSeitenGroesse(int zeilen) { seite_ = zeilen; }
    qint32 zmpInd() const { return zmpInd_; }
    // After an insertion or a deletion: the .ZMP's new last record number.
    void setZmpInd(qint32 last) { zmpInd_ = last; }
    // The height (twips) a row inserted later gets; 0 the grid's default.
    double zeilenHoehe() const { return zeilenHoehe_; }
    void setZeilenHoehe(double twips) { zeilenHoehe_ = twips; }
    qint16 zmpKanal() const { return zmpKan_; }
    qint16 zmfKanal() const { return zmfKan_; }
    qint32& zmfLetzter() { return zmfLetzter_; }
    const QList<BIBModul01::RabattGruppe>& rabattGruppen() const { return gruppen_; }
    zk::grid::GridModel& grid() { return grid_; }

private:
    void gitterEinrichten();
    void texteLesen();
    QString zahl(double wert, bool preis) const;
    QString kettenText(int spalte, const QString& art) const;

    zk::grid::GridModel& grid_;
    QList<BIBModul01::RabattGruppe> gruppen_;
    QString langtext_;
    QString anmerkung_;
    qint16 zmpKan_ = 0;
    qint32 zmpInd_ = 0;
    bool zmpKanWasOpen_ = false;
    qint16 zmfKan_ = 0;
    qint32 zmfLetzter_ = 0;
    bool zmfWasOpen_ = false;
    int seite_ = 50;
    int gemerkteZeile_ = 0;
    bool wechselAktiv_ = false;
    bool geaendert_ = false;
    bool geladen_ = false;
    double zeilenHoehe_ = 0;
    int zelleCol_ = 0;
    int zelleRow_ = 0;
    QString zelleText_;
};
