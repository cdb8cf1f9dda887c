// The price maintenance of the price-list editor: the wage, other, purchase
// and supplier list prices of the selected rows converted by an operator and
// a factor, or one price column taken over into another.
//
// Every selected row counts, each filled from its record before it is read,
// and a row with a changed column is written back at once. Every computed
// price is rounded to the list's decimals, so what is stored is what the grid
// shows.
#pragma once

#include <QList>
#include <QString>

#include <array>

namespace zk::grid {
class GridModel;
}
class Zk4PreiseListeLogik;

// What the maintenance dialog hands back: lines 0 to 3 convert the four
// price columns, line 4 is the conversion of the transfer.
struct PreisWartung {
    int ok = 0;  // 0 nothing, 1 conversion, 2 transfer
    std::array<QString, 5> op{};
    std::array<double, 5> fak{};
    std::array<QString, 5> ken{};
    int von = 1;   // transfer source, index 0 to 3 of the price columns
    int nach = 2;  // transfer target
};

class Zk4PrLiWartenLogik {
public:
    // The grid columns of the price indexes 0 to 3: wage, other, purchase
    // price, supplier list price.
    static int PreisSpalte(int index);

    // The format of the dialog's factor fields for `nk` decimals, blank for 0.
    static QString FaktorFormat(qint16 nk);

    // `wert` changed by `op` ("+", "-" or "*") and `fak`; with `ken` "%" the
    // factor is a percentage of the value, otherwise an amount in the list's
    // currency. The result is rounded to `nk` decimals. The evaluator's code:
    // 0 when `ergebnis` holds a value.
    static qint16 PreisUmrechnen(double wert, const QString& op, double fak, const QString& ken, qint16 nk,
                                 double& ergebnis);

    // The selected rows of the grid in ascending order, every row of every
    // selected block.
    static QList<int> MarkierteZeilen(const zk::grid::GridModel& grid);

    // Runs `w` over `zeilen` of the editor. The rows whose write failed (the
    // storage layer reported it) come back; they show their records again.
    static QList<int> PreiseWarten(Zk4PreiseListeLogik& logik, const PreisWartung& w,
                                   const QList<int>& zeilen);
};
