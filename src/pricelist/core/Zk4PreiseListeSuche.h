// The Search menu of the price-list editor: in a group column the entries of
// that column's group table as a pick list, in the category column the
// categories, in every other column the article search.
//
// The tables are chains of the list's .ZMF whose heads stand in header
// record 1 of the .ZMP. A chosen number goes into the cell as a typed one
// would: the row counts as changed and the dependent values follow.
#pragma once

#include <QString>
#include <QStringList>

#include "grid/core/Tq4ArrayViewerLogik.h"

class Zk4PreiseListeLogik;

class Zk4PreiseListeSuche {
public:
    enum class Art { Artikel, Gruppe, Kategorie };
    // What the Search menu does in grid column `spalte`.
    static Art SuchArt(int spalte);

    // A pick list: the array viewer's layout, its caption, its rows, and the
    // number text each row puts into the cell (by row of `werte`).
    struct Auswahl {
        qint16 aktion = 0;
        QString caption;
        zk::grid::WerteFeld werte;
        QStringList nummern;  // index 0 for the row untergrenze
        QString leerMeldung;  // a column with a table: why there is nothing to pick while it is empty
        bool leer() const { return nummern.isEmpty(); }
        // The cell text of row `elemNr` of the viewer; empty outside the list.
        QString nummer(qint32 elemNr) const;
    };
    // The pick list of the group or category column `spalte` of the editor's
    // list; empty when the table holds no line or the column has none.
    static Auswahl AuswahlLesen(const Zk4PreiseListeLogik& logik, int spalte);

    // Puts a chosen number into (col, row) as the user would type it.
    static void NummerEintragen(Zk4PreiseListeLogik& logik, int col, int row, const QString& nummer);
};
