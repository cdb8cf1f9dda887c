/*
 * Puts a group's items into the order the user stored as free text. SortQMItemIndex compares rows
 * only through QMPositionWert and then overwrites the texts with 1..n, so gaps, duplicates and
 * words in stored positions are gone after one sort.
 */
#include "quickmenu/core/QuickMenuTables.h"

#include <utility>

namespace zk {

long long QMPositionWert(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    bool negativ = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negativ = t[i] == u'-';
        ++i;
    }
    long long wert = 0;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
        // Stops growing once ten significant digits are in, so a long text cannot overflow:
        // "12345678901" counts 1234567890.
        if (wert < 1000000000LL) wert = wert * 10 + (t[i].unicode() - '0');
    }
    return negativ ? -wert : wert;
}

void SortQMItemIndex(QMEintraege& tabelle) {
    const int n = static_cast<int>(tabelle.size());
    // Rows 1..n of the table are indexes 0..n-1 here.
    int gap = n / 2;
    while (gap > 0) {
        int limit = n - gap;
        int wechsel = 0;
        do {
            wechsel = 0;
            for (int i = 1; i <= limit; ++i) {
                // Equal positions are not swapped here, yet a wider gap can carry one row past its
                // equal: for 2, 2, 1, 3 the first 2 ends up behind the second.
                if (QMPositionWert(tabelle[i + gap - 1].pos) < QMPositionWert(tabelle[i - 1].pos)) {
                    std::swap(tabelle[i - 1], tabelle[i + gap - 1]);
                    wechsel = i;
                }
            }
            // Pairs above the last swap are in order for this gap, so the next pass can end one
            // gap below it.
            limit = wechsel - gap;
        } while (wechsel != 0);
        gap /= 2;
    }
    for (int i = 0; i < n; ++i) tabelle[i].pos = QString::number(i + 1);
}

}  // namespace zk
