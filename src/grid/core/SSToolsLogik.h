// The logic of SSToolsFrm, the sort and column tool of the price-list grid,
// whose header texts carry markers: "|s|a|Title", "s" sortable, "a"
// choosable. Of two columns with the same title the first one is offered,
// later ones are left out of the key list.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "grid/core/GridModel.h"

class SSToolsLogik {
public:
    SSToolsLogik(zk::grid::GridModel& grid, int aktion, int headerRowToScan);

    QStringList schluessel() const { return schluessel_; }
    void sortieren(const int (&schluesselIndex)[3], const int (&reihenfolgeIndex)[3]);

    // Column action: one row per choosable column.
    struct Zeile {
        QString titel;
        QString haken;  // "1" ticked, "0" not
        int spalte = 0;
    };
    std::vector<Zeile>& liste() { return liste_; }
    void auswahlAnzeigen();
    void alleAnzeigen();

private:
    zk::grid::GridModel& grid_;
    int headerRow_;
    QStringList schluessel_;
    std::map<QString, int> titel_;
    std::vector<Zeile> liste_;
};
