/*
 * Keeps the list free of duplicates and, at each enrolment, drops the entries whose window was
 * destroyed.
 */
#include "ui/widgets/OffeneFenster.h"

#include <algorithm>

namespace zk {

void OffeneFenster::eintragen(QWidget& fenster) {
    std::erase_if(fenster_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    if (std::find(fenster_.begin(), fenster_.end(), &fenster) == fenster_.end())
        fenster_.emplace_back(&fenster);
}

}  // namespace zk
