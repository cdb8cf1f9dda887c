#include "grid/core/GridSort.h"

#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "base/core/AnsiCodec.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"

namespace zk::grid::GridSort {

namespace GridSortDetail {

// Reads [sign] digits [. digits] with at most 15 digits in all: such a
// number converts exactly as QString::toDouble converts it (both round
// correctly, and none of them can overflow), without its allocations.
// False, with `value` untouched, for any other form.
bool ReadShortDecimal(const char16_t* text, qsizetype size, double& value) {
    char buffer[20];
    qsizetype n = 0, digits = 0, i = 0;
    if (i < size && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-') buffer[n++] = '-';
        ++i;
    }
    bool point = false, digitBeforePoint = false, digitAfterPoint = false;
    for (; i < size; ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            if (++digits > 15) return false;
            (point ? digitAfterPoint : digitBeforePoint) = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
        buffer[n++] = static_cast<char>(c);
    }
    if (!digitBeforePoint || (point && !digitAfterPoint)) return false;
    // The digits as one integer below 10^15 and the decimals as a power of
    // ten up to 10^15: both exact doubles, so their quotient is the correctly
    // rounded value, as a general conversion gives it.
    static constexpr double kZehner[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::int64_t digitsValue = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (qsizetype k = buffer[0] == '-' ? 1 : 0; k < n; ++k) {
        if (buffer[k] == '.') {
            afterPoint = true;
            continue;
        }
        digitsValue = digitsValue * 10 + (buffer[k] - '0');
        if (afterPoint) ++decimals;
    }
    const double v = static_cast<double>(digitsValue) / kZehner[decimals];
    value = buffer[0] == '-' ? -v : v;
    return true;
}

// The common cell text in one pass: blanks, a sign first, digits with
// thousands separators, and a decimal separator followed by digits, with
// digits before it and at most 15 digits in all. Its value is the digits as
// one integer divided by a power of ten: both exact doubles, so the quotient
// is the correctly rounded value the general reading gives. False, with
// `value` untouched, for any other text, which the general reading decides.
bool ReadCommonNumber(const QString& text, QChar dec, QChar tsd, double& value) {
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto* p = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    std::int64_t digitsValue = 0;
    int digits = 0, decimals = 0;
    bool negative = false, sign = false, point = false;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = p[i];
        if (c >= u'0' && c <= u'9') {
            if (++digits > 15) return false;
            digitsValue = digitsValue * 10 + (c - u'0');
            if (point) ++decimals;
        } else if (c == u' ') {
            continue;
        } else if (c == dec.unicode()) {
            if (point || digits == 0) return false;
            point = true;
        } else if (c == tsd.unicode() && !point) {
            continue;
        } else if ((c == u'-' || c == u'+') && digits == 0 && !sign && !point) {
            sign = true;
            negative = c == u'-';
        } else {
            return false;
        }
    }
    if (digits == 0 || (point && decimals == 0)) return false;
    const double v = static_cast<double>(digitsValue) / kTens[decimals];
    value = negative ? -v : v;
    return true;
}

}  // namespace GridSortDetail

bool ReadNumber(const QString& text, double& value) {
    const zk::NumberSettings& settings = zk::numberSettings();
    const QChar dec = settings.gDezimalTrenner.isEmpty() ? QChar(u',') : settings.gDezimalTrenner.at(0);
    const QChar tsd = settings.gTausenderTrenner.isEmpty() ? QChar(u'.') : settings.gTausenderTrenner.at(0);
    if (GridSortDetail::ReadCommonNumber(text, dec, tsd, value)) return true;
    // The number in C notation; a cell's text is short, so it stays on the stack.
    QVarLengthArray<char16_t, 64> t;
    bool digit = false;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u' ') continue;
        if (c.isDigit() && c.unicode() < 128) {
            digit = true;
            t.append(c.unicode());
        } else if (c == dec) {
            if (point) return false;
            point = true;
            t.append(u'.');
        } else if (c == tsd && !point) {
            continue;
        } else if ((c == u'-' || c == u'+') && t.isEmpty() && !digit) {
            t.append(c.unicode());
        } else {
            return false;
        }
    }
    if (!digit) return false;
    if (GridSortDetail::ReadShortDecimal(t.constData(), t.size(), value)) return true;
    bool ok = false;
    value = QStringView(t.constData(), t.size()).toDouble(&ok);
    return ok;
}

void KeyTable::reserve(size_t keys, size_t codeBytes) {
    keys_.reserve(keys);
    codes_.reserve(codeBytes);
}

void KeyTable::addDate(const QString& text) {
    const int day = zk::EDate2Num(text);
    if (day == zk::kNotADate) return add(text, false);
    Key& k = keys_.emplace_back();
    k.kind = Kind::Number;
    k.number = day;
}

void KeyTable::addTime(const QString& text) {
    const int seconds = text.trimmed().isEmpty() ? -1 : zk::Time2Num(text);
    if (seconds < 0) return add(text, false);
    Key& k = keys_.emplace_back();
    k.kind = Kind::Number;
    k.number = seconds;
}

void KeyTable::add(const QString& text, bool numericColumn) {
    Key& k = keys_.emplace_back();
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    if (end == 0) return;
    double v = 0.0;
    if (ReadNumber(text, v)) {
        k.kind = Kind::Number;
        k.number = v;
        return;
    }
    if (numericColumn) {  // a number column's unreadable text counts as 0
        k.kind = Kind::Number;
        return;
    }
    // The Windows-1252 codes of the text without its trailing blanks; a
    // character without one is "?" (a surrogate pair one "?"), as ToAnsi writes it.
    k.kind = Kind::Text;
    k.offset = codes_.size();
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = src[i];
        if (c < 0x80) {
            codes_.push_back(static_cast<char>(c));
            continue;
        }
        const int b = CharToAnsi(QChar(c));
        if (b >= 0) {
            codes_.push_back(static_cast<char>(b));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < end && QChar::isLowSurrogate(src[i + 1])) ++i;
        codes_.push_back('?');
    }
    k.length = static_cast<std::uint32_t>(codes_.size() - k.offset);
}

int KeyTable::compare(size_t ia, size_t ib) const {
    const Key& a = keys_[ia];
    const Key& b = keys_[ib];
    if (a.kind != b.kind) return a.kind == Kind::Number ? -1 : 1;
    if (a.kind == Kind::Number) return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    const size_t n = std::min(a.length, b.length);
    const int c = n > 0 ? std::memcmp(codes_.data() + a.offset, codes_.data() + b.offset, n) : 0;
    if (c != 0) return c;
    return a.length < b.length ? -1 : (a.length > b.length ? 1 : 0);
}

}  // namespace zk::grid::GridSort
