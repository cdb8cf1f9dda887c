// The width of a window title: the title bar's font and its fixed parts.
#include "ui/widgets/TitleWidth.h"

#include <QApplication>
#include <QFontMetrics>

namespace zk {

int TitleWidth(const QString& title) {
    constexpr int kRahmen = 160;  // icon, close button and margins of a title bar
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + kRahmen;
}

}  // namespace zk
