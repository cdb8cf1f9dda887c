/*
 * Reads one INI value as text through zk::IniFile::ReadString and turns it into a QVariant whose
 * type follows the type letter. The text is cut to 254 characters before its outer blanks are
 * removed, and a fallback takes the same path, so it is converted too. The numeric letters share
 * Number(), and a failed conversion becomes a zero of the requested type, not an invalid QVariant.
 */
#include "base/core/IniLesen.h"

#include <cmath>
#include <limits>
#include <optional>

#include <QLocale>

#include "base/core/IniFile.h"

namespace BIBModul01 {

namespace IniLesenDetail {

// The number a text stands for, or nothing.
std::optional<double> Number(const QString& text) {
    bool ok = false;
    double d = QLocale().toDouble(text, &ok);
    // The order matters: under a German locale "1.234" is taken as 1234, and only a text the
    // locale rejects, such as "1234.56", is tried in the plain form.
    if (!ok) d = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

template <class Int>
QVariant WholeNumber(const std::optional<double>& d) {
    if (!d) return QVariant::fromValue(Int{0});
    const double r = std::nearbyint(*d);  // halves to the even number
    // The range is checked after rounding: for 16 bits 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and gives 0.
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return QVariant::fromValue(Int{0});
    return QVariant::fromValue(static_cast<Int>(r));
}

QString TrimBlanks(const QString& s) {
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s[from] == QLatin1Char(' ')) ++from;
    while (to > from && s[to - 1] == QLatin1Char(' ')) --to;
    return s.mid(from, to - from);
}

}  // namespace IniLesenDetail

QVariant IniLesen(const QString& section, const QString& key, const QString& fallback, const QString& file,
                  const QString& typeLetter) {
    const QString text =
        IniLesenDetail::TrimBlanks(zk::IniFile::ReadString(file, section, key, fallback, 254));
    if (typeLetter == QLatin1String("I"))
        return IniLesenDetail::WholeNumber<qint16>(IniLesenDetail::Number(text));
    if (typeLetter == QLatin1String("L"))
        return IniLesenDetail::WholeNumber<qint32>(IniLesenDetail::Number(text));
    if (typeLetter == QLatin1String("S")) {
        const std::optional<double> d = IniLesenDetail::Number(text);
        // Checked before the cast, since converting a double beyond the float range is undefined.
        const bool fits = d && std::fabs(*d) <= double(std::numeric_limits<float>::max());
        return QVariant::fromValue(fits ? float(*d) : 0.0f);
    }
    if (typeLetter == QLatin1String("D"))
        return QVariant::fromValue(IniLesenDetail::Number(text).value_or(0.0));
    return text;
}

}  // namespace BIBModul01
