// What the delivery-note list shows and offers, without its widgets: the ten
// columns of a note row and their texts, the open-notes filter, the sort by
// a column title with its stored column and order, marking the row of a
// number, the menu rules and the toolbar table.
//
// A row shows one header of the project's `.Z5L`: number, building site,
// date "dd.mm.yyyy" (it sorts by the day; no date shows an empty cell),
// clerk, recipient's number, name, postcode (with the country code in front:
// "DE-80331"), place, the invoice that took the note over, and the record
// number in the hidden column 10. A note is open while its invoice number
// is blank; the filter hides the others.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentListeRegeln.h"

namespace zk::grid {
class GridModel;
}

class Zk4LiefListeLogik : public DokumentListeSpalten<10> {
public:
    static constexpr int kSpalteDatum = 3;
    static constexpr int kSpalteEmpfNr = 5;
    static constexpr int kSpaltePlz = 7;
    static constexpr int kSpalteReNr = 9;

    static const std::array<Spalte, kSpalten>& Spalten();

    // The texts of a row for header `kopf` at record `satzNr`; the stored
    // texts keep their trailing blanks.
    static Zeile ZeileVon(const GLTyp::LieferscheinKopf& kopf, qint32 satzNr);
    // Column 7: the postcode alone without a country code, else code, "-"
    // and postcode, all as stored.
    static QString PlzText(const QString& landId, const QString& plz);

    // Reads header `satzNr` of the open `.Z5L` `kanal`; false when it could
    // not be read (the record is then blank).
    static bool KopfLesen(qint16 kanal, qint32 satzNr, GLTyp::LieferscheinKopf& kopf);

    // ---- Filter --------------------------------------------------------------
    // Shows every row, then hides the invoiced ones when `an`. When the
    // active row is hidden then, the top row shown becomes active (the first
    // shown row below the top when the top row itself is hidden).
    static void FilterAnwenden(zk::grid::GridModel& grid, bool an);

    // ---- Sort by a column title ------------------------------------------------
    // The column of the last title click (0: none) and the order the next
    // click applies (1 ascending, 2 descending).
    struct Sortierung {
        int spalte = 0;
        int folge = 2;
    };
    // "SortCol" and "SortOrder" under the list's window key, current user;
    // missing or unusable values give their defaults (0 and 2).
    static Sortierung SortierungLesen();
    static void SortierungSchreiben(const Sortierung& s);
    static QString FensterSchluessel();
    // A click on the title of column `spalte`: stored as the sort column,
    // every row sorted by it in the order `s.folge`, the order switched for
    // the next click, all rows unmarked and the active row marked alone.
    // A column outside 1..10 does nothing.
    static void TitelSortieren(zk::grid::GridModel& grid, Sortierung& s, int spalte);
    // The filter applied in its state `filter`, then the last title sort
    // again with its order; the order for the next click ends where it was.
    // Nothing while the grid has no rows.
    static void AnsichtErneuern(zk::grid::GridModel& grid, bool filter, Sortierung& s);

    // The first row whose column 1 equals `nummer` (the 10 stored
    // characters) becomes the active cell in column 1 and is marked; without
    // such a row nothing changes. True when the row was found.
    static bool NummerMarkieren(zk::grid::GridModel& grid, const QString& nummer);
    // The same, the row also shown (a filter may have hidden it) and every
    // other row unmarked: the row a printout of this one note takes.
    static bool NummerAlleinMarkieren(zk::grid::GridModel& grid, const QString& nummer);

    // ---- Menus and toolbar -------------------------------------------------------
    struct Menueregeln {
        bool langtextSchrift = false;  // edit items 9 and 10
        QString langtextCaption;       // item 10's caption
        bool dokuSys = false;          // data-exchange items 2 and 3
    };
    static Menueregeln MenueregelnVon(const QString& langtextSchrift, bool dokuSys);

    // The 20 entries of the list's toolbar.
    static std::vector<Symbol> Symbole();
};
