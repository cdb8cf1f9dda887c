/*
 * Starts from the first monitor's work area, or from the whole screen when no monitor is listed,
 * prefers the monitor under the main window's centre, then takes off frame and caption.
 */
#include "ui/widgets/ScreenRoom.h"

#include <QWidget>

#include "ui/core/Desktop.h"
#include "ui/widgets/MainWindowAccess.h"

namespace ScreenRoomDetail {

// Window managers draw title bars taller than the style's own caption.
constexpr int kLeastCaption = 30;

}  // namespace ScreenRoomDetail

namespace zk {

QSize ScreenRoom() {
    const Desktop& d = Desktop::current();
    const QList<Monitor> monitors = d.monitors();
    QRect work = monitors.isEmpty() ? QRect(QPoint(0, 0), d.screenPixels()) : monitors.first().work;
    if (const QWidget* haupt = HauptfensterWidget()) {
        const QPoint centre = haupt->frameGeometry().center();
        for (const Monitor& m : monitors)
            if (m.bounds.contains(centre)) work = m.work;
    }
    const int frameX = 2 * d.systemMetric(32), frameY = 2 * d.systemMetric(33);
    const int caption = std::max(d.systemMetric(4), ScreenRoomDetail::kLeastCaption);
    // With metrics 32 and 33 at 8 and a caption of 23, 1920 x 1040 gives 1904 x 994 (1040 - 16 -
    // 30).
    return QSize(std::max(1, work.width() - frameX), std::max(1, work.height() - frameY - caption));
}

}  // namespace zk
