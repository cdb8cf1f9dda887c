// The row clipboard of the position editors: the grid rows copied or cut
// in one document, whose columns they hold, and the project they came from.
//
// The rows keep the chain starts of their long texts and calculations as
// they stand in the source project's chain file; a paste copies those chains
// from `quelle`, so the clipboard stays usable after the current project
// changed. Choosing another price list empties it. The position editor of
// quotes, invoices, purchase orders and orders and the delivery-note line
// editor lay out their rows differently: a paste reads the rows by the
// columns of the editor that copied them (`spalten`).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zk {

struct PosZwischenablage {
    // Whose columns the rows hold.
    enum class Spalten {
        Positionen,    // the position editor's 20 columns
        Lieferschein,  // the delivery-note line editor's 12 columns
    };

    QList<QStringList> zeilen;  // the copied rows, each its cells from column 1 on
    QString quelle;             // the chain file the rows' chains live in (<project>.Z5F)
    Spalten spalten = Spalten::Positionen;

    void clear() {
        zeilen.clear();
        quelle.clear();
        spalten = Spalten::Positionen;
    }
    bool isEmpty() const { return zeilen.isEmpty(); }
};

}  // namespace zk
