// The tables of the quick menu: groups and their items, as the model fills
// them and the HTML menu, the panel and the customising dialog read them.
#pragma once

#include <vector>

#include <QString>

namespace zk {

// One row of the group table.
struct QMGruppe {
    QString key;      // "Zk4_BEA", "Zk4_VW", "Zk4_VERK"
    QString caption;  // "Bearbeiten", ...
    bool available = true;
    QString spare;  // copied into the group's menu entry
};

// One row of an item table.
struct QMEintrag {
    QString key;      // "Zk4_BEA_01"
    QString caption;  // "Anbote"
    QString imageId;  // picture key in the main window's image list
    bool available = true;
    bool visible = true;  // the user's switch
    QString spare;        // copied into the item's menu entry
    QString pos;          // position in the group as text (stored values may be any text)
};

using QMEintraege = std::vector<QMEintrag>;

// Sorts the table by the leading number of `pos` (a text without one counts
// 0) with the shell sort of the menu's positions, then numbers `pos` 1..n in
// the new order.
void SortQMItemIndex(QMEintraege& tabelle);

// The leading whole number of a position text ("12abc" 12, "abc" 0).
long long QMPositionWert(const QString& text);

}  // namespace zk
