/*
 * Classifies a QVariant by its metatype and reads it as a truth value, a number or a printable
 * text. The type tests and TextNumber feed NumberOf, which EqualsNumber and NumericValue build on.
 * Comparisons yield a Truth, which the three operators combine into a condition. Nothing is kept
 * between calls except one compiled pattern.
 */
#include "legends/core/LegendValue.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace zk::legends {

// None is tested first, so False && None is None, not False: one side cannot settle the result
// alone.
Truth operator&&(Truth a, Truth b) {
    if (a == Truth::None || b == Truth::None) return Truth::None;
    return TruthOf(a == Truth::True && b == Truth::True);
}

Truth operator||(Truth a, Truth b) {
    if (a == Truth::None || b == Truth::None) return Truth::None;
    return TruthOf(a == Truth::True || b == Truth::True);
}

// None stays None; otherwise negating a condition would print a row whose comparison has no
// answer.
Truth operator!(Truth a) { return a == Truth::None ? a : TruthOf(a == Truth::False); }

bool IsEmpty(const QVariant& v) { return !v.isValid(); }

bool IsNull(const QVariant& v) { return v.metaType().id() == QMetaType::Nullptr; }

namespace {

bool IsText(const QVariant& v) { return v.metaType().id() == QMetaType::QString; }

bool IsBool(const QVariant& v) { return v.metaType().id() == QMetaType::Bool; }

bool IsNumber(const QVariant& v) {
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float: return true;
        default: return false;
    }
}

std::optional<double> TextNumber(const QString& text) {
    bool ok = false;
    // The C locale keeps the decimal point whatever the user's settings. "inf" and "nan" can
    // parse, so the finite test turns them away; an empty text fails the parse.
    const double d = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace

bool IsNonNumericText(const QVariant& v) { return IsText(v) && !TextNumber(v.toString()); }

std::optional<double> NumberOf(const QVariant& v) {
    if (IsEmpty(v)) return 0.0;
    if (IsBool(v)) return v.toBool() ? -1.0 : 0.0;
    if (IsNumber(v)) return v.toDouble();
    if (IsText(v)) return TextNumber(v.toString());
    return std::nullopt;
}

Truth EqualsTrue(const QVariant& v) {
    if (IsNull(v)) return Truth::None;
    if (IsBool(v)) return TruthOf(v.toBool());
    // A number 1 does not count as True: -1.0 matches what NumberOf gives for a Boolean true.
    if (IsNumber(v)) return TruthOf(v.toDouble() == -1.0);
    return Truth::False;
}

Truth EqualsFalse(const QVariant& v) {
    if (IsNull(v)) return Truth::None;
    if (IsEmpty(v)) return Truth::True;
    if (IsBool(v)) return TruthOf(!v.toBool());
    if (IsNumber(v)) return TruthOf(v.toDouble() == 0.0);
    return Truth::False;
}

Truth EqualsNumber(const QVariant& v, double k) {
    if (IsNull(v)) return Truth::None;
    if (IsText(v) || IsEmpty(v) || IsBool(v) || IsNumber(v)) {
        const std::optional<double> n = NumberOf(v);
        // A Boolean true equals -1 and " 3 " equals 3, while "abc" gives None. A date never gets
        // here and compares as False.
        return n ? TruthOf(*n == k) : Truth::None;
    }
    return Truth::False;
}

bool GreaterThanEmpty(const QVariant& v) {
    if (IsText(v)) return !v.toString().isEmpty();
    if (IsNumber(v)) return v.toDouble() > 0;
    return false;
}

QString TextForm(const QVariant& v, const QString& decimalSeparator) {
    if (IsEmpty(v) || IsNull(v)) return QString();
    if (IsText(v)) return v.toString();
    if (IsBool(v)) return v.toBool() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    if (IsNumber(v)) {
        const double d = v.toDouble();
        // Below 9.0e15 a double holds whole numbers exactly, so the cast loses nothing: 3.0 prints
        // "3". Other values take the shortest form, where 2.5 with a comma as separator becomes
        // "2,5".
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(static_cast<qint64>(d));
        QString s = QString::number(d, 'g', QLocale::FloatingPointShortest);
        return s.replace(QLatin1Char('.'), decimalSeparator);
    }
    switch (v.metaType().id()) {
        case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        case QMetaType::QDateTime: return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
        default: return QString();
    }
}

bool HasTextForm(const QVariant& v) {
    if (IsEmpty(v) || IsText(v) || IsBool(v) || IsNumber(v)) return true;
    const int id = v.metaType().id();
    return id == QMetaType::QDate || id == QMetaType::QDateTime;
}

double NumericValue(const QVariant& v) {
    if (!IsText(v)) return NumberOf(v).value_or(0.0);
    // Takes just the leading number: "12.5 m" gives 12.5 and "abc" gives 0.0, where NumberOf finds
    // no number in either.
    static const QRegularExpression lead(
        QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][-+]?\\d+)?"));
    const QRegularExpressionMatch m = lead.match(v.toString());
    if (!m.hasMatch()) return 0.0;
    return QLocale::c().toDouble(m.captured(0).trimmed());
}

qint64 RoundEven(double v) {
    if (!std::isfinite(v)) return 0;
    // nearbyint follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<qint64>(std::nearbyint(v));
}

}  // namespace zk::legends
