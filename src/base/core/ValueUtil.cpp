/*
 * Turns text into typed numbers in steps: blanks are removed, ReadNumber rewrites the text from
 * the session's separators into the plain form std::from_chars takes, and a switch on the type
 * letter checks the range before narrowing. The from/to functions first fill a missing upper value
 * and only then swap, since an unfilled upper value would otherwise end up as the lower one. The
 * QVariant forms pick their rule by the stored type, that of the lower value or of the default.
 * Separators are read from the number settings at each conversion, so a changed setting takes
 * effect at once.
 */
#include "base/core/ValueUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "base/core/AnsiCodec.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"

namespace ValueUtilDetail {

QChar SeparatorOf(const QString& setting, QChar fallback) {
    return setting.isEmpty() ? fallback : setting.at(0);
}

// The value's text as the user would see it: numbers with the session's decimal separator.
QString DisplayText(const QVariant& value) {
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        // Fifteen significant digits hide binary noise, so 0.1 + 0.2 shows as 0.3. From 1e15 on
        // this format writes an exponent such as "1e+15", which ReadNumber accepts.
        QString text = QString::number(value.toDouble(), 'g', 15);
        return text.replace(u'.', SeparatorOf(zk::numberSettings().gDezimalTrenner, u','));
    }
    return value.toString();
}

enum class Parsed { Number, NotANumber, TooLarge };

// Reads an optionally signed number with thousands separators in its whole
// part, one decimal separator and an optional exponent, by the session's separators.
Parsed ReadNumber(const QString& text, double& out) {
    const QChar decimal = SeparatorOf(zk::numberSettings().gDezimalTrenner, u',');
    const QChar thousands = SeparatorOf(zk::numberSettings().gTausenderTrenner, u'.');
    // Collects the number in the form std::from_chars needs: with "," and "." as separators,
    // "-1.234,50" becomes "-1234.50". A leading plus is left out because std::from_chars rejects
    // it.
    std::string plain;
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        if (text.at(i) == u'-') plain += '-';
        ++i;
    }
    int digits = 0;
    bool inFraction = false;
    // Group lengths are not checked, so "1.2.3" reads as 123. A second decimal separator, or a
    // thousands separator after the decimal one, ends the loop and the leftover text makes the
    // result NotANumber. If both settings name the same character, it counts as the decimal
    // separator.
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9') {
            plain += static_cast<char>(c.unicode());
            ++digits;
        } else if (c == decimal && !inFraction) {
            plain += '.';
            inFraction = true;
        } else if (c == thousands && !inFraction && c != decimal) {
            // grouping of the whole part: dropped
        } else {
            break;
        }
    }
    if (digits == 0) return Parsed::NotANumber;
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
            plain += static_cast<char>(text.at(i++).unicode());
        const qsizetype start = i;
        while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9')
            plain += static_cast<char>(text.at(i++).unicode());
        if (i == start) return Parsed::NotANumber;
    }
    if (i != text.size()) return Parsed::NotANumber;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), out);
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from 0 (a negative exponent) or too large for a double.
        if (plain.find("e-") == std::string::npos) return Parsed::TooLarge;
        // std::from_chars leaves `out` untouched when the value is out of range, so the 0 must be
        // set here: "1e-400" gives 0, while "1e400" has already returned TooLarge.
        out = 0;
        return Parsed::Number;
    }
    return error == std::errc() && end == plain.data() + plain.size() ? Parsed::Number : Parsed::NotANumber;
}

// Texts compared by their Windows-1252 codes (a character without one as "?").
int CompareAnsi(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int ca = zk::CharToAnsi(a.at(i));
        const int cb = zk::CharToAnsi(b.at(i));
        const int da = ca < 0 ? '?' : ca;
        const int db = cb < 0 ? '?' : cb;
        if (da != db) return da < db ? -1 : 1;
    }
    // When one text is the beginning of the other, the shorter sorts first: "AB" before "ABC".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool IsNumberType(int type) {
    switch (type) {
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double:
        case QMetaType::Bool: return true;
        default: return false;
    }
}

// True when `von` sorts after `bis`: texts by their codes, numbers by value, others as QVariant orders them.
bool Greater(const QVariant& von, const QVariant& bis) {
    if (von.typeId() == QMetaType::QString) return CompareAnsi(von.toString(), bis.toString()) > 0;
    if (IsNumberType(von.typeId()) && IsNumberType(bis.typeId())) return von.toDouble() > bis.toDouble();
    // Values that cannot be ordered against each other count as not greater, so the caller leaves
    // the pair unswapped.
    return QVariant::compare(von, bis) == QPartialOrdering::Greater;
}

QString HighText(const QString& bis) {
    const QString blanks(bis.size(), u' ');
    // Code 255 is the highest in Windows-1252, so the filled bound sorts at or after every text of
    // up to the same length.
    return CompareAnsi(bis, blanks) <= 0 ? QString(bis.size(), QChar(0xFF)) : bis;
}

}  // namespace ValueUtilDetail

namespace BIBModul01 {

QVariant FeldKompakt(QChar typ, QVariant& wert, bool* ok) {
    QString text = ValueUtilDetail::DisplayText(wert);
    const QVariant result = FeldKompakt(typ, text, ok);
    // The caller's variant holds a text from here on, whatever type it had before: a double 2.5
    // becomes "2,5" with a decimal comma.
    wert = text;
    return result;
}

QVariant FeldKompakt(QChar typ, QString& wert, bool* ok) {
    if (ok) *ok = true;
    wert = zk::Compact(wert);
    double zahl = 0;
    const ValueUtilDetail::Parsed parsed = ValueUtilDetail::ReadNumber(wert, zahl);
    // ReadNumber may have stored a partly read value before it gave up, so the number is reset.
    if (parsed == ValueUtilDetail::Parsed::NotANumber) zahl = 0;
    bool passt = parsed != ValueUtilDetail::Parsed::TooLarge;
    QVariant result;
    switch (typ.unicode()) {
        case u'I': {
            // Rounding comes before the range check: 32767.4 still fits as 32767, but 32767.5
            // rounds to 32768 and fails. Halves go to the even neighbour in the default rounding
            // mode, 2.5 to 2 and 3.5 to 4.
            const double r = std::nearbyint(zahl);
            passt = passt && r >= -32768 && r <= 32767;
            if (passt) result = QVariant::fromValue(static_cast<qint16>(r));
            break;
        }
        case u'L': {
            const double r = std::nearbyint(zahl);
            passt = passt && r >= -2147483648.0 && r <= 2147483647.0;
            if (passt) result = QVariant::fromValue(static_cast<qint32>(r));
            break;
        }
        case u'S':
            // The limit is tested before the cast, because converting a double beyond the float
            // range is undefined behaviour.
            passt = passt && std::abs(zahl) <= std::numeric_limits<float>::max();
            if (passt) result = QVariant::fromValue(static_cast<float>(zahl));
            break;
        case u'D':
            if (passt) result = QVariant::fromValue(zahl);
            break;
        default: return {};
    }
    if (!passt && ok) *ok = false;
    return result;
}

void BisWertVorbelegen(QVariant& von, QVariant& bis) {
    // An upper value that is a text without a number reads as 0 and is therefore filled like a
    // missing one. The filled value takes the lower value's type.
    switch (von.typeId()) {
        case QMetaType::Short:
            if (bis.toDouble() < 1) bis = QVariant::fromValue<qint16>(9999);
            break;
        case QMetaType::Int:
            if (bis.toDouble() < 1) bis = QVariant::fromValue<qint32>(999999999);
            break;
        case QMetaType::Double:
            if (bis.toDouble() < 1) bis = QVariant::fromValue(1e16);
            break;
        case QMetaType::QString: bis = ValueUtilDetail::HighText(bis.toString()); break;
        default: break;
    }
    if (ValueUtilDetail::Greater(von, bis)) std::swap(von, bis);
}

void BisWertVorbelegen(qint16& von, qint16& bis) {
    // The pair 5 and 0 becomes 5 to 9999; 500 and 20 becomes 20 to 500.
    if (bis < 1) bis = 9999;
    if (von > bis) std::swap(von, bis);
}

void BisWertVorbelegen(qint32& von, qint32& bis) {
    if (bis < 1) bis = 999999999;
    if (von > bis) std::swap(von, bis);
}

void BisWertVorbelegen(double& von, double& bis) {
    if (bis < 1) bis = 1e16;
    if (von > bis) std::swap(von, bis);
}

void BisWertVorbelegen(QString& von, QString& bis) {
    bis = ValueUtilDetail::HighText(bis);
    if (ValueUtilDetail::CompareAnsi(von, bis) > 0) std::swap(von, bis);
}

QVariant WertOderVorgabe(const QVariant& vorgabe, QVariant& wert) {
    // The default's type alone selects the test, and a replaced value takes over that type. For an
    // integer default, a text that is no number reads as 0 and is replaced.
    switch (vorgabe.typeId()) {
        case QMetaType::Short:
        case QMetaType::Int:
            if (wert.toDouble() <= 0) wert = vorgabe;
            break;
        case QMetaType::QString:
            if (zk::QPRTrim(wert.toString()).isEmpty()) wert = vorgabe;
            break;
        default: break;
    }
    return wert;
}

qint16 WertOderVorgabe(qint16 vorgabe, qint16& wert) {
    if (wert <= 0) wert = vorgabe;
    return wert;
}

qint32 WertOderVorgabe(qint32 vorgabe, qint32& wert) {
    if (wert <= 0) wert = vorgabe;
    return wert;
}

QString WertOderVorgabe(const QString& vorgabe, QString& wert) {
    if (zk::QPRTrim(wert).isEmpty()) wert = vorgabe;
    return wert;
}

}  // namespace BIBModul01
