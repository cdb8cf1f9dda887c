// The supplier assessment window without widgets: the grid of one address's
// assessments with its three header rows, the criterion columns shown, the
// sort by a column header (the average row stays last), the details of a
// row, and the deletion of the selected rows.
//
// Each selected row is deleted by its key (match code, building site,
// trade): the record numbers of column 26 go stale with the first deletion.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QString>

#include "addresses/core/ADRLiefBeurt.h"
#include "grid/core/GridModel.h"

class ADRV3Cls;

namespace zk::print {
class PrintEngine;
}

class LiefBeurtAdrLogik {
public:
    static constexpr int kKopfZeile1 = -1000;
    static constexpr int kKopfZeile2 = -999;
    static constexpr int kKopfZeile3 = -998;
    static constexpr int kSpalten = zk::adr::LiefBeurtSpalte::Anzahl;
    static constexpr ushort kSortZeichen = 244;  // the sort mark in the Wingdings font

    // Set by the opener.
    ADRV3Cls* AdrClass = nullptr;
    QString AktMatch;
    bool AdrFileLock = false;

    qint16 AnzKriterien = 0;

    zk::grid::GridModel& grid() { return ss_; }
    const zk::grid::GridModel& grid() const { return ss_; }

    // Reads the criteria and sets the grid up: header rows, headings, shown
    // columns and cell types; then fills it.
    void Laden();
    // The assessments of AktMatch and the average row (rows 1..n+1).
    void Fuellen();

    // Whether the window sorts by a click on the header of `col`.
    static bool Sortierbar(int col);
    // Sorts rows 1 to the row before the average row by `col`, ascending
    // and descending in turn; false for a column that does not sort.
    bool Sortieren(int col);
    int SortRichtung() const { return sortRichtung_; }

    // The detail values of row `r`: the 12 values of the detail labels 2 to
    // 13 and the text; all empty for row 0 and the average row; nothing for a
    // row below 0 (the details stay).
    struct Details {
        std::array<QString, 14> werte;  // index 2 to 13
        QString text;
    };
    std::optional<Details> ZeileAnzeigen(int r) const;

    // Deletes the assessments of the given rows (the average row is left
    // out), then fills the grid again; the number deleted.
    int ZeilenLoeschen(const std::vector<int>& zeilen);

    // ---- The printout (LiefBeurtDrucken.cpp) -----------------------------
    // The print columns, the first criterion's x and the step by criteria count.
    static constexpr int kDruckSpalten[6] = {0, 800, 1350, 500, 1000, 1300};
    static constexpr double kKritSpalteX = 1350 + 280;
    static double KritSchritt(int anzahl);
    // The options of the print choice: two detail lines, the text.
    bool DruckDetails = false;
    bool DruckText = false;
    // Prints the grid as it stands: the heading with `match` and `name`, a
    // line per assessment, the averages; the legend of the criteria (their
    // names upwards) on every page. `modus` is StartDoc's; false when the
    // document did not start.
    bool LiefBeurtDrucken(zk::print::PrintEngine& pp, const QString& match, const QString& name, int modus);
    // The legend of one page.
    void PP_EndPage(zk::print::PrintEngine& pp) const;

private:
    zk::grid::GridModel ss_;
    int sortRichtung_ = 0;  // 0 none, 1 ascending, 2 descending
};
