#include "ui/widgets/ComboArrowKeys.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "ui/widgets/KeyCodes.h"

namespace BIBModul01 {

void ComboPfeilTaste(QComboBox& combo, qint16& keyCode) {
    if (keyCode != 38 && keyCode != 40) return;
    if (combo.view() && combo.view()->isVisible()) return;
    qint16 tab = 9;
    SendeTaste(tab, keyCode == 38 ? 1 : 0);
    keyCode = 0;
}

}  // namespace BIBModul01
