// The entries of one search-table group and the pick list over them.
//
// All search tables of a base live in `<base>.PST`, sorted by the group
// letter followed by the entry number (key kind 90), so one group is one run
// of records. SuchTabBereich finds that run; SuchTabListeFuellen lets the
// user choose an entry of a group through the array viewer, which the caller
// hands in (the viewer is a window; this library has none).
#pragma once

#include <functional>

#include <QChar>
#include <QList>
#include <QString>

#include "grid/core/Tq4ArrayViewerLogik.h"

namespace BIBModul01 {

// First and last record of group `art` on the open channel `kanal` whose last
// record is `letzterSatz`; both 0 when the group has no entry. A read failure
// of the storage layer ends the search with both 0.
void SuchTabBereich(const QString& art, qint16 kanal, qint32 letzterSatz, qint32& von, qint32& bis);

// Shows the array viewer (action, caption, rows, chosen row from 1, -1 / 0).
using SuchTabBetrachter = std::function<void(qint16 aktion, const QString& caption,
                                             const zk::grid::WerteFeld& werte, qint32& nr, qint16& ok)>;

// Lets the user choose one entry of group `art` of `<basis>.PST` (empty:
// gProjekt). On a choice `ok` is -1 and `nr`, `bez` the entry's number and
// text as stored (10 and 40 characters); with an empty group nothing is
// shown and nothing touched.
void SuchTabListeFuellen(const QString& art, qint16& ok, QString& nr, QString& bez, const QString& basis,
                         const SuchTabBetrachter& zeigen);

}  // namespace BIBModul01

namespace SuchTabListe {

// One row of the pick list.
struct Eintrag {
    QString nr;      // 10 characters as stored
    QString bez;     // 40 characters as stored
    QString dritte;  // mode 2: the A 2063 number (group C) or the period (group L)
};

// What the pick list shows: its rows, the viewer's action and caption.
struct Liste {
    QList<Eintrag> zeilen;
    qint16 aktion = 2;
    QString caption;
};

// The pick list of group `art` in `<basis>.PST` (empty: gProjekt) as it is
// shown under the bill-of-quantities mode `lvModus`. The file is opened
// shared for reading and closed again; a missing file has no entries.
Liste Lesen(const QString& basis, QChar art, int lvModus);

// The viewer's rows of `liste`: column 0 empty, then number, text and, with a
// third value, that.
zk::grid::WerteFeld Werte(const Liste& liste);

}  // namespace SuchTabListe
