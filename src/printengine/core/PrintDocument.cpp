/*
 * Turns a page's display list into plain lines of text by sorting its text runs by position and
 * joining those that share a top.
 */
#include "printengine/core/PrintDocument.h"

#include <algorithm>

namespace zk::print {

QStringList PrintPage::textLines() const {
    std::vector<const PrintItem*> runs;
    for (const PrintItem& item : items)
        if (item.kind == ItemKind::Text && !item.text.isEmpty()) runs.push_back(&item);
    std::stable_sort(runs.begin(), runs.end(), [](const PrintItem* a, const PrintItem* b) {
        if (a->box.top() != b->box.top()) return a->box.top() < b->box.top();
        return a->box.left() < b->box.left();
    });
    QStringList lines;
    double top = -1e9;
    for (const PrintItem* run : runs) {
        // Tops are compared exactly: runs at 100.0 and 100.5 give two lines, not one.
        if (lines.isEmpty() || run->box.top() != top) {
            lines.append(run->text);
            top = run->box.top();
        } else {
            lines.last() += QLatin1Char(' ') + run->text;
        }
    }
    return lines;
}

}  // namespace zk::print
