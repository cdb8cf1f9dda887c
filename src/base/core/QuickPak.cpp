#include "base/core/QuickPak.h"

#include <algorithm>

#include <QDate>
#include <QFileInfo>
#include <QString>

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"

namespace QuickPakDetail {

const QDate& DayZero() {
    static const QDate zero(1980, 1, 1);
    return zero;
}

// Whole number of at most `maxDigits` digits filling `text` completely; -1 otherwise.
int SmallNumber(QStringView text, int maxDigits) {
    if (text.isEmpty() || text.size() > maxDigits) return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Splits "a?b?c" at the separators of `separators` (one kind used throughout)
// into exactly `count` parts; false when the text has another shape.
bool SplitParts(const QString& text, const QString& separators, int count, QStringView* parts) {
    qsizetype sepAt = -1;
    for (qsizetype i = 0; i < text.size() && sepAt < 0; ++i)
        if (separators.contains(text.at(i))) sepAt = i;
    if (sepAt < 0) return false;
    const QChar sep = text.at(sepAt);
    const QStringView view(text);
    qsizetype from = 0;
    for (int k = 0; k < count; ++k) {
        const qsizetype to = k + 1 < count ? view.indexOf(sep, from) : view.size();
        if (to < 0) return false;
        parts[k] = view.mid(from, to - from);
        from = to + 1;
    }
    return !parts[count - 1].contains(sep);
}

int DateText2Num(const QString& text, int dayIndex, int monthIndex) {
    const QString trimmed = text.trimmed();  // the parts below view into it
    QStringView parts[3];
    if (!SplitParts(trimmed, QStringLiteral(".-/"), 3, parts)) return zk::kNotADate;
    const int day = SmallNumber(parts[dayIndex], 2);
    const int month = SmallNumber(parts[monthIndex], 2);
    const int year = parts[2].size() == 4 ? SmallNumber(parts[2], 4) : -1;
    if (day < 0 || month < 0 || year < 1) return zk::kNotADate;
    return zk::Date2Num(QDate(year, month, day));
}

// The capital of `c` through the one-byte Windows-1252 table; ÿ stays.
QChar UpperChar(QChar c) {
    const int code = zk::CharToAnsi(c);
    if (code < 0 || code == 0xFF) return c;
    return zk::AnsiToChar(zk::AnsiUpper(static_cast<unsigned char>(code)));
}

// The byte that carries bit n, or -1 beyond the text.
qsizetype BitByte(qsizetype size, int n) { return n < 0 || n / 8 >= size ? -1 : n / 8; }
int BitMask(int n) { return 0x80 >> (n % 8); }

// The Windows-1252 code of a bit-string character; one without a code
// stands for "?", as it would be stored.
int BitCode(QChar c) {
    const int code = zk::CharToAnsi(c);
    return code < 0 ? '?' : code;
}

bool IsTrimmed(QChar c) { return c == u' ' || c == QChar(0); }

// A valid date of the years 1..9999 as "dd<sep>MM<sep>yyyy" (day first) or
// "MM<sep>dd<sep>yyyy", the text QDate::toString gives for these formats, put
// together digit by digit: lists and editors show many dates at once.
QString DateDigits(const QDate& date, bool dayFirst, char16_t sep) {
    const int first = dayFirst ? date.day() : date.month(), second = dayFirst ? date.month() : date.day();
    const int year = date.year();
    const char16_t text[10] = {
        char16_t(u'0' + first / 10),  char16_t(u'0' + first % 10),      sep,
        char16_t(u'0' + second / 10), char16_t(u'0' + second % 10),     sep,
        char16_t(u'0' + year / 1000), char16_t(u'0' + year / 100 % 10), char16_t(u'0' + year / 10 % 10),
        char16_t(u'0' + year % 10)};
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

}  // namespace QuickPakDetail

namespace zk {

// ---- Day numbers --------------------------------------------------------

int Date2Num(const QDate& date) {
    if (!date.isValid()) return kNotADate;
    return static_cast<int>(QuickPakDetail::DayZero().daysTo(date));
}

int Date2Num() { return Date2Num(Clock::current().now().date()); }

int Date2Num(const QString& mdy) { return QuickPakDetail::DateText2Num(mdy, 1, 0); }

int EDate2Num(const QString& dmy) { return QuickPakDetail::DateText2Num(dmy, 0, 1); }

QDate DayToDate(int day) {
    const QDate date = QuickPakDetail::DayZero().addDays(day);
    return date.isValid() && date.year() >= 1 && date.year() <= 9999 ? date : QDate();
}

QString Num2Date(int day) {
    const QDate date = DayToDate(day);
    return date.isValid() ? QuickPakDetail::DateDigits(date, false, u'-') : QString();
}

QString ENum2Date(int day) {
    const QDate date = DayToDate(day);
    return date.isValid() ? QuickPakDetail::DateDigits(date, true, u'.') : QString();
}

// ---- Time numbers -------------------------------------------------------

int Time2Num(const QString& time) {
    const QString text = time.trimmed();
    if (text.isEmpty()) return 0;
    QStringView parts[3];
    int seconds = 0;
    if (QuickPakDetail::SplitParts(text, QStringLiteral(":."), 3, parts)) {
        if (parts[2].size() != 2) return -1;
        seconds = QuickPakDetail::SmallNumber(parts[2], 2);
    } else if (!QuickPakDetail::SplitParts(text, QStringLiteral(":."), 2, parts)) {
        return -1;
    }
    const int hours = QuickPakDetail::SmallNumber(parts[0], 2);
    const int minutes = parts[1].size() == 2 ? QuickPakDetail::SmallNumber(parts[1], 2) : -1;
    if (hours < 0 || minutes < 0 || seconds < 0 || minutes > 59 || seconds > 59) return -1;
    const int total = hours * 3600 + minutes * 60 + seconds;
    return total <= 86400 ? total : -1;
}

int Time2Num() {
    const QTime now = Clock::current().now().time();
    return now.hour() * 3600 + now.minute() * 60 + now.second();
}

QString Num2Time(int seconds) {
    if (seconds < 0 || seconds > 86400) return {};
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QChar(u'0'))
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

// ---- Texts --------------------------------------------------------------

QStringView QPTrimView(QStringView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && QuickPakDetail::IsTrimmed(text.at(from))) ++from;
    while (to > from && QuickPakDetail::IsTrimmed(text.at(to - 1))) --to;
    return text.sliced(from, to - from);
}

QString QPTrim(const QString& text) {
    const QStringView teil = QPTrimView(text);
    if (teil.size() == text.size()) return text;
    return teil.toString();
}

bool QPBlank(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), QuickPakDetail::IsTrimmed);
}

QString QPRTrim(const QString& text) {
    qsizetype to = text.size();
    while (to > 0 && QuickPakDetail::IsTrimmed(text.at(to - 1))) --to;
    return text.left(to);
}

QString Compact(const QString& text) {
    QString out = text;
    out.remove(QChar(u' '));
    return out;
}

int InstrTbl(int start, const QString& source, const QString& table) {
    for (qsizetype i = std::max(start, 1) - 1; i < source.size(); ++i)
        if (table.contains(source.at(i))) return static_cast<int>(i + 1);
    return 0;
}

int InstrTblB(int start, const QString& source, const QString& table) {
    for (qsizetype i = std::min<qsizetype>(start, source.size()) - 1; i >= 0; --i)
        if (table.contains(source.at(i))) return static_cast<int>(i + 1);
    return 0;
}

int QInstr2(int start, const QString& source, const QString& search) {
    if (search.isEmpty()) return 0;
    const QString text = UpperTbl(source, {});
    const QString pattern = UpperTbl(search, {});
    for (qsizetype at = std::max(start, 1) - 1; at + pattern.size() <= text.size(); ++at) {
        qsizetype k = 0;
        while (k < pattern.size() && (pattern.at(k) == u'?' || pattern.at(k) == text.at(at + k))) ++k;
        if (k == pattern.size()) return static_cast<int>(at + 1);
    }
    return 0;
}

int QInstrB(int start, const QString& source, const QString& search) {
    if (search.isEmpty() || start < 1) return 0;
    const QString text = UpperTbl(source, {});
    const QString pattern = UpperTbl(search, {});
    qsizetype at = std::min<qsizetype>(start, text.size() - pattern.size() + 1) - 1;
    for (; at >= 0; --at) {
        qsizetype k = 0;
        while (k < pattern.size() && (pattern.at(k) == u'?' || pattern.at(k) == text.at(at + k))) ++k;
        if (k == pattern.size()) return static_cast<int>(at + 1);
    }
    return 0;
}

int InCount(const QString& source, const QString& search) {
    if (search.isEmpty()) return 0;
    int anzahl = 0;
    for (int at = QInstr2(1, source, search); at > 0;
         at = QInstr2(at + static_cast<int>(search.size()), source, search))
        ++anzahl;
    return anzahl;
}

QString UpperTbl(const QString& text, const QString& pairs) {
    QString out = text;
    for (QChar& c : out) {
        c = QuickPakDetail::UpperChar(c);
        for (qsizetype p = 0; p + 1 < pairs.size(); p += 2)
            if (c == pairs.at(p)) {
                c = pairs.at(p + 1);
                break;
            }
    }
    return out;
}

QString ParseString(int& pos, const QString& text, const QString& delimiters) {
    if (pos < 1 || pos > text.size() + 1) {
        pos = 0;
        return {};
    }
    const qsizetype from = pos - 1;
    for (qsizetype i = from; i < text.size(); ++i)
        if (delimiters.contains(text.at(i))) {
            pos = static_cast<int>(i + 2);
            return text.mid(from, i - from);
        }
    pos = 0;
    return text.mid(from);
}

void ReplaceChar(QString& text, QChar from, QChar to) { text.replace(from, to); }

QString Sequence(const QString& number) {
    qsizetype end = number.size();
    while (end > 0 && number.at(end - 1) == u' ') --end;
    const qsizetype blanks = number.size() - end;
    QString core = number.left(end);

    bool counted = false;
    qsizetype front = core.size();  // first character of the counting part reached
    for (qsizetype i = core.size() - 1; i >= 0 && !counted; --i) {
        const char16_t u = core.at(i).unicode();
        if ((u >= u'0' && u < u'9') || (u >= u'A' && u < u'Z') || (u >= u'a' && u < u'z')) {
            core[i] = QChar(static_cast<char16_t>(u + 1));
            counted = true;
        } else if (u == u'9' || u == u'Z' || u == u'z') {
            core[i] = u == u'9' ? u'0' : (u == u'Z' ? u'A' : u'a');
            front = i;
        } else {
            break;
        }
    }
    if (!counted) {
        if (front >= core.size()) {
            core += u'1';
        } else {
            const QChar first = core.at(front);
            core.insert(front, first == u'0' ? QChar(u'1') : first);
        }
    }
    const qsizetype grown = core.size() - end;
    return core + QString(std::max<qsizetype>(0, blanks - grown), u' ');
}

// ---- Bits ---------------------------------------------------------------

bool GetBit(const QByteArray& bits, int n) {
    const qsizetype at = QuickPakDetail::BitByte(bits.size(), n);
    return at >= 0 && (static_cast<unsigned char>(bits.at(at)) & QuickPakDetail::BitMask(n)) != 0;
}

bool GetBit(const QString& bits, int n) {
    const qsizetype at = QuickPakDetail::BitByte(bits.size(), n);
    return at >= 0 && (QuickPakDetail::BitCode(bits.at(at)) & QuickPakDetail::BitMask(n)) != 0;
}

void SetBit(QByteArray& bits, int n, bool on) {
    const qsizetype at = QuickPakDetail::BitByte(bits.size(), n);
    if (at < 0) return;
    const int mask = QuickPakDetail::BitMask(n);
    const int code = static_cast<unsigned char>(bits.at(at));
    bits[at] = static_cast<char>(on ? code | mask : code & ~mask);
}

void SetBit(QString& bits, int n, bool on) {
    const qsizetype at = QuickPakDetail::BitByte(bits.size(), n);
    if (at < 0) return;
    const int mask = QuickPakDetail::BitMask(n);
    const int code = QuickPakDetail::BitCode(bits.at(at));
    bits[at] = AnsiToChar(static_cast<unsigned char>(on ? code | mask : code & ~mask));
}

// ---- Files --------------------------------------------------------------

bool Exist(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

qint64 FileSize(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

}  // namespace zk
