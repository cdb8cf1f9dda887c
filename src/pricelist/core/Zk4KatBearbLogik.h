// The category table of a price list: 410 rows of number, name and
// assignment, kept as chain "o" of the .ZMF (lines of 117 characters, the
// fields in the first 70), its first block in the .ZMP's header. The table
// has no key rules: rows keep their places, blanks and repeated numbers
// included. Besides editing in the grid, the maker's product categories of
// five product lines are imported from the first sheet of a workbook.
//
// Both files stay open from `oeffnen` to `schliessen`, which writes all 410
// rows back (reusing the chain's blocks).
#pragma once

#include <array>

#include <QList>
#include <QString>
#include <QStringList>

#include "pricelist/core/PreislisteImport.h"

namespace zk::grid {
class GridModel;
}

class Zk4KatBearbLogik {
public:
    static constexpr int kZeilen = 410;
    static constexpr int kGruppen = 5;
    // Per column the input-mask code and the maximum length.
    struct Spalte {
        const char* maske;
        int laenge;
    };
    static constexpr std::array<Spalte, 3> kSpalten{{{"A", 6}, {"a", 40}, {"A", 10}}};

    explicit Zk4KatBearbLogik(zk::grid::GridModel& grid);
    ~Zk4KatBearbLogik();  // closes as schliessen does
    Zk4KatBearbLogik(const Zk4KatBearbLogik&) = delete;
    Zk4KatBearbLogik& operator=(const Zk4KatBearbLogik&) = delete;

    // Opens the list `prefix` (.ZMP for writing, .ZMF), shapes the grid and
    // fills it from the chain; false when the list cannot be opened.
    bool oeffnen(const QString& prefix);
    bool offen() const { return zmpKan_ > 0; }
    // Writes the 410 rows and the chain start, then closes both files; the
    // result of the write (true when nothing was open).
    bool schliessen();

    // The 410 lines of 70 characters the grid's rows give: the columns cut
    // or padded to 10, 40 and 20 characters.
    static QStringList Zeilen(const zk::grid::GridModel& grid);

    // The captions of the five import groups: machine-wide values
    // "KategorieGruppe01" .. "05" under the program key; none is built in.
    static std::array<QString, kGruppen> GruppenTitel();

    // Reads the first sheet of `datei` into rows 1 to 5 x (d + 1): per group
    // its code and caption, then its d categories from the group's two sheet
    // columns (d: the rows from 5 down to the first empty cell of column 1).
    // Column 3 and the rows after the last one written stay. A file that is
    // no readable workbook, or an import needing more than 410 rows, is
    // refused and changes nothing.
    zk::pricelist::ImportErgebnis importieren(const QString& datei);

private:
    void leeren();

    zk::grid::GridModel& grid_;
    qint16 zmpKan_ = 0, zmfKan_ = 0;
    qint32 zmpLetzter_ = 0, zmfLetzter_ = 0;
    bool zmpWarOffen_ = false, zmfWarOffen_ = false;
    QList<qint32> bloecke_;
};
