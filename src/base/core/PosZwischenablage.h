// The row clipboard of the position editors: the grid rows copied or cut
// in one document, and the project they came from.
//
// The rows keep the chain starts of their long texts and calculations as
// they stand in the source project's chain file; a paste copies those chains
// from `quelle`, so the clipboard stays usable after the current project
// changed. Choosing another price list empties it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zk {

struct PosZwischenablage {
    QList<QStringList> zeilen;  // the copied rows, each its cells from column 1 on
    QString quelle;             // the chain file the rows' chains live in (<project>.Z5F)

    void clear() {
        zeilen.clear();
        quelle.clear();
    }
    bool isEmpty() const { return zeilen.isEmpty(); }
};

}  // namespace zk
