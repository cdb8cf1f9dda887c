#include "grid/core/GridSort.h"

#include <cstring>

#include "base/core/AnsiCodec.h"
#include "base/core/NumberSettings.h"

namespace zk::grid::GridSort {

bool ReadNumber(const QString& text, double& value) {
    const QChar dec = zk::numberSettings().gDezimalTrenner.isEmpty()
                          ? QChar(u',')
                          : zk::numberSettings().gDezimalTrenner.at(0);
    const QChar tsd = zk::numberSettings().gTausenderTrenner.isEmpty()
                          ? QChar(u'.')
                          : zk::numberSettings().gTausenderTrenner.at(0);
    QString t;
    t.reserve(text.size());
    bool digit = false;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u' ') continue;
        if (c.isDigit() && c.unicode() < 128) {
            digit = true;
            t += c;
        } else if (c == dec) {
            if (point) return false;
            point = true;
            t += u'.';
        } else if (c == tsd && !point) {
            continue;
        } else if ((c == u'-' || c == u'+') && t.isEmpty() && !digit) {
            t += c;
        } else {
            return false;
        }
    }
    if (!digit) return false;
    bool ok = false;
    value = t.toDouble(&ok);
    return ok;
}

Key MakeKey(const QString& text, bool numericColumn) {
    Key k;
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    if (end == 0) return k;
    k.empty = false;
    double v = 0.0;
    if (ReadNumber(text, v)) {
        k.isNumber = true;
        k.number = v;
        return k;
    }
    if (numericColumn) {  // a number column's unreadable text counts as 0
        k.isNumber = true;
        return k;
    }
    k.codes = ToAnsi(text.left(end));
    return k;
}

int Compare(const Key& a, const Key& b) {
    if (a.isNumber != b.isNumber) return a.isNumber ? -1 : 1;
    if (a.isNumber) return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    const qsizetype n = std::min(a.codes.size(), b.codes.size());
    const int c = n > 0 ? std::memcmp(a.codes.constData(), b.codes.constData(), static_cast<size_t>(n)) : 0;
    if (c != 0) return c;
    return a.codes.size() < b.codes.size() ? -1 : (a.codes.size() > b.codes.size() ? 1 : 0);
}

}  // namespace zk::grid::GridSort
