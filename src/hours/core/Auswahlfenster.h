// The choosing of one row of a table in the array viewer, as the selection
// windows of persons and BAS entries ask for it.
//
// The registration installs the one that shows the viewer; until then (and
// in a run without windows) nothing is chosen.
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"
#include "grid/core/Tq4ArrayViewerLogik.h"

namespace zk::hours {

class Auswahlfenster {
public:
    virtual ~Auswahlfenster() = default;
    // Shows `werte` modally in the layout of `aktion` under `caption`, with
    // no row preset; true and `zeile` the chosen row (from 1) when confirmed.
    virtual bool Zeigen(qint16 aktion, const QString& caption, const grid::WerteFeld& werte, qint32& zeile) {
        (void)aktion;
        (void)caption;
        (void)werte;
        (void)zeile;
        return false;
    }
};

using AuswahlfensterSlot = ProcessWide<Auswahlfenster>;

}  // namespace zk::hours
