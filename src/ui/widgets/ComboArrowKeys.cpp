/*
 * Turns Up and Down on a closed combo box into Tab keys; the qint16 overload maps codes 38 and 40
 * onto the Qt::Key one.
 */
#include "ui/widgets/ComboArrowKeys.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "ui/widgets/KeyCodes.h"

namespace zk {

bool ComboPfeilTaste(QComboBox& combo, Qt::Key taste) {
    if (taste != Qt::Key_Up && taste != Qt::Key_Down) return false;
    // An open list needs the arrows to move its selection.
    if (combo.view() && combo.view()->isVisible()) return false;
    // Qt reports Shift+Tab as Key_Backtab.
    TasteSenden(taste == Qt::Key_Up ? QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab)
                                    : QKeyCombination(Qt::Key_Tab));
    return true;
}

}  // namespace zk

namespace BIBModul01 {

void ComboPfeilTaste(QComboBox& combo, qint16& keyCode) {
    if (keyCode != 38 && keyCode != 40) return;
    if (zk::ComboPfeilTaste(combo, keyCode == 38 ? Qt::Key_Up : Qt::Key_Down)) keyCode = 0;
}

}  // namespace BIBModul01
