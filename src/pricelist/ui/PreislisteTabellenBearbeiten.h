// The command that opens a group table of the current price list.
#pragma once

#include <QtGlobal>

class Zk4RabBearbFrm;

namespace modZk4_01 {

// Opens table `tabelle` (1 discount groups, 2 goods groups, 3 cost types,
// 4 VAT groups) of the current price list in the group-table editor, a
// child window of the main window. The editor holds one table: while it is
// open, any table request brings it forward unchanged, so a table is never
// written under another table's letter. Stops quietly when no list is
// chosen, the list cannot be opened or holds no article yet. The editor
// shown, or nullptr.
Zk4RabBearbFrm* PreislisteTabellenBearbeiten(qint16 tabelle);

}  // namespace modZk4_01
