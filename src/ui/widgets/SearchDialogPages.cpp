/*
 * Builds the tabs in one loop; each picture box is a child of its page, so Qt's parent ownership
 * deletes both along with the tab widget.
 */
#include "ui/widgets/SearchDialogPages.h"

#include <QTabWidget>

#include "base/core/TextCatalogue.h"
#include "ui/widgets/NamedControls.h"

namespace zk {

std::array<QWidget*, 3> AddSearchDialogPages(QTabWidget& tabs, std::array<QWidget*, 3>& pic) {
    std::array<QWidget*, 3> seiten{};
    const std::array<QString, 3> reiter{Txt(6870), Txt(2870), Txt(6875)};
    for (int i = 0; i < 3; ++i) {
        seiten[i] = new QWidget(&tabs);
        // The ampersand makes the digit the tab's shortcut key.
        tabs.addTab(seiten[i], QStringLiteral("&%1 - %2").arg(i + 1).arg(reiter[i]));
        pic[i] = NamedControls::Named(new QWidget(seiten[i]), QStringLiteral("Pic"), i);
    }
    return seiten;
}

}  // namespace zk
