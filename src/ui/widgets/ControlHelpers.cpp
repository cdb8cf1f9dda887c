/*
 * Helpers for option groups, focus, combo lists and coordinates, each working on the widgets
 * handed in; where screen measures matter, pixels and twips are converted with the current
 * Desktop's factors.
 */
#include "ui/widgets/ControlHelpers.h"

#include <QAbstractButton>
#include <QComboBox>

#include <algorithm>
#include <cmath>

#include "ui/core/Desktop.h"

namespace ControlHelpersDetail {

qint32 VisibleDropDownEntries(qint32 entryHeight, qint32 entries, qint32 screenHeightTwips,
                              double twipsPerPixelY) {
    if (entryHeight <= 0 || twipsPerPixelY <= 0) return 0;
    // In pixels, with two entries to spare. At height 20, 15 twips per pixel and a screen of 16200
    // twips, 50 entries give 1040 pixels (15600 twips) and stay 50; 60 give 18600 twips, are cut
    // to 864 pixels, and 864 / 20 - 2 leaves 41.
    double height = double(entries + 2) * entryHeight;
    if (height * twipsPerPixelY >= screenHeightTwips)
        height = std::nearbyint(screenHeightTwips * 4.0 / 5.0 / twipsPerPixelY);
    return std::max<qint32>(1, qint32(height) / entryHeight - 2);
}

}  // namespace ControlHelpersDetail

namespace BIBModul01 {

qint32 GetOptionIndex(const QWidget& window, const QString& controlName) {
    qint32 place = 0;
    for (const QWidget* child : window.findChildren<QWidget*>(controlName)) {
        if (child->objectName() != controlName) continue;
        const QVariant index = child->property("Index");
        // Without an "Index" property, the number of same-named children found before this one
        // stands in.
        const qint32 own = index.isValid() ? index.toInt() : place;
        ++place;
        const auto* button = qobject_cast<const QAbstractButton*>(child);
        if (button && button->isChecked()) return own;
    }
    return -1;
}

void SetFocusSafe(QWidget* control) {
    // isVisibleTo the window, not isVisible, so a control can take the focus before its window is
    // shown.
    if (!control || !control->isEnabled() || !control->isVisibleTo(control->window())) return;
    control->setFocus();
}

void SetComboDropDownHeight(QComboBox& combo, qint32 entries) {
    const zk::Desktop& desktop = zk::Desktop::current();
    const qint32 entryHeight = combo.height() - 2;
    if (entryHeight <= 0) return;
    const qint32 count = entries == -1 ? qint32(combo.count()) : entries;
    const double tppY = desktop.twipsPerPixelY();
    const auto screenTwips = qint32(desktop.screenPixels().height() * tppY);
    combo.setMaxVisibleItems(
        ControlHelpersDetail::VisibleDropDownEntries(entryHeight, count, screenTwips, tppY));
}

qint32 MapWindowPointsTwips(const QWidget* source, const QWidget* target, qint32& x, qint32& y) {
    if (!source || !target) return 0;
    const zk::Desktop& desktop = zk::Desktop::current();
    const double tppX = desktop.twipsPerPixelX();
    const double tppY = desktop.twipsPerPixelY();
    if (tppX <= 0 || tppY <= 0) return 0;
    // Rounded to whole pixels, so twips may shift: at 15 per pixel, 100 becomes 7 pixels and would
    // return as 105 for an unmoved point.
    const QPoint pixels(int(std::nearbyint(x / tppX)), int(std::nearbyint(y / tppY)));
    const QPoint mapped = target->mapFromGlobal(source->mapToGlobal(pixels));
    x = qint32(std::nearbyint(mapped.x() * tppX));
    y = qint32(std::nearbyint(mapped.y() * tppY));
    return 1;
}

}  // namespace BIBModul01
