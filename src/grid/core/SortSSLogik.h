// The logic of frmSortSS, the sort tool of any list grid: sorting by up to
// three columns, showing and hiding columns, and showing or hiding the
// marked rows. Columns are named by the texts of one header row; of two
// columns with the same title the first one is offered, later ones are left
// out of the key lists.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "grid/core/GridModel.h"

class SortSSLogik {
public:
    // Keeps the grid's current cell; header row 0 means the column header (-1000).
    SortSSLogik(zk::grid::GridModel& grid, int aktion, int scanHeaderRow);

    int aktion() const { return aktion_; }
    int headerRow() const { return headerRow_; }

    // Sort action: the key lists' entries (first: no key) and the orders.
    QStringList schluessel() const { return schluessel_; }
    static QStringList reihenfolgen();
    // Sorts by the chosen entries of the three key and order lists.
    void sortieren(const int (&schluesselIndex)[3], const int (&reihenfolgeIndex)[3]);
    int spalteVonTitel(const QString& titel) const;

    // Column action: the list entries (header texts) and whether each is selected.
    struct Eintrag {
        QString text;
        bool ausgewaehlt = false;
    };
    const std::vector<Eintrag>& spaltenListe() const { return spalten_; }
    void auswahlAnzeigen(const std::vector<bool>& ausgewaehlt);
    void alleAnzeigen();

    // Marked-rows action: 0 only marked rows, 1 hide marked rows, 2 all rows; -1 none chosen.
    void markierteZeilen(int option);

    // The window closes: the grid's current cell as it was when it opened.
    void schliessen();

private:
    zk::grid::GridModel& grid_;
    int aktion_;
    int headerRow_;
    int keptCol_, keptRow_;
    QStringList schluessel_;
    std::map<QString, int> titel_;
    std::vector<Eintrag> spalten_;
};
