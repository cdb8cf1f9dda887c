// The multiple article insertion of the position editor ("Listenaus&wahl"):
// the articles marked in the price list's multiple selection, each with its
// quantity, go into consecutive grid rows and are taken over there as if
// their numbers had been typed.
//
// The rows are the free rows at the active row when there are enough of
// them, else the rows after the last position. Filling stops before the
// grid's last row; the articles that find no row, and those the price list
// no longer holds, are named to the user. The selection window is the
// window's: it installs it as a function.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "grid/core/GridModel.h"

class Zk4AnReErfLogik;

namespace zk::positions {

// One marked article as the selection hands it over.
struct ListenWahl {
    qint32 satzNr = 0;  // the article's record in the .ZMP; 0 when the list no longer holds it
    double menge = 0;
    QString artNr;  // the number the selection showed
};

// What an insertion came to.
struct ListenEinfuegung {
    bool bestaetigt = false;  // the selection was confirmed
    int ersteZeile = 0;       // the rows filled, 0 when none
    int letzteZeile = 0;
    QStringList ohnePlatz;  // articles after the last row that may be filled
    QStringList fehlend;    // articles the price list no longer holds
};

class ListenAuswahl {
public:
    // The selection window: the marked articles in its order, or nothing when it was not confirmed.
    using AuswahlFn = std::function<std::optional<QList<ListenWahl>>()>;
    // Rows filled stop before this row.
    static constexpr int kGrenzZeile = 999;

    ListenAuswahl(grid::GridModel& grid, Zk4AnReErfLogik& logik) : grid_(grid), logik_(logik) {}

    // Runs the selection and fills the rows (cell editing ended by the
    // caller); the sums are computed once at the end and the left-out
    // articles are named in a message. The active cell is column 2 of the
    // row after the last one filled. Nothing in read-only mode.
    ListenEinfuegung einfuegen(const AuswahlFn& auswahl);

    // The row filling starts at, for `anzahl` articles and active row `aktiv`.
    int startZeile(int aktiv, int anzahl) const;

private:
    // Column 2 of `row` becomes the active cell.
    void zelleSetzen(int row);
    bool artikelSetzen(int row, const ListenWahl& wahl);
    void melden(const ListenEinfuegung& e) const;

    grid::GridModel& grid_;
    Zk4AnReErfLogik& logik_;
};

}  // namespace zk::positions
