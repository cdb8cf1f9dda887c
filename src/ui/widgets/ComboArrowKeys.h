// The arrow keys of combo boxes in dialog windows.
#pragma once

#include <Qt>
#include <QtGlobal>

class QComboBox;

namespace zk {

// While the combo box's list is closed, Down moves the focus to the next
// control and Up to the previous one (as Tab and Shift+Tab): true then;
// false for other keys and an open list.
bool ComboPfeilTaste(QComboBox& combo, Qt::Key taste);

}  // namespace zk

namespace BIBModul01 {

// While the combo box's list is closed, Down moves the focus to the next
// control and Up to the previous one (as Tab and Shift+Tab) and the key code
// becomes 0; other keys and an open list are left alone.
void ComboPfeilTaste(QComboBox& combo, qint16& keyCode);

}  // namespace BIBModul01
