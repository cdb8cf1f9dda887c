// The rules by which every legend reads its parameters (ten QVariants;
// Empty an invalid QVariant, Null one holding std::nullptr_t): the
// comparisons with True, False and a number, "greater than Empty", the text
// form a caption prints and the numeric value of a text.
//
// A comparison with Null, and one of a text that is not a number with a
// number, has no truth value (Truth::None): the row it guards is not
// printed, whichever way the condition is written.
#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace zk::legends {

enum class Truth { False, True, None };

inline Truth TruthOf(bool b) { return b ? Truth::True : Truth::False; }
// Three-valued logic in which no truth value poisons the whole condition.
Truth operator&&(Truth a, Truth b);
Truth operator||(Truth a, Truth b);
Truth operator!(Truth a);

bool IsEmpty(const QVariant& v);
bool IsNull(const QVariant& v);
// Whether `v` holds a text that is not a number in "C" notation.
bool IsNonNumericText(const QVariant& v);

// A Boolean true or a number equal to -1; never a text, Empty or Null.
Truth EqualsTrue(const QVariant& v);
// A Boolean false, a number 0 or Empty.
Truth EqualsFalse(const QVariant& v);
// A number, a Boolean (-1/0), Empty (0) or a text that is a number, equal to k.
Truth EqualsNumber(const QVariant& v, double k);
// A non-empty text (blanks count) or a number above 0.
bool GreaterThanEmpty(const QVariant& v);

// The text a caption prints: a text as it is, a whole number in digits, a
// fraction in its shortest form with the decimal separator, a Boolean
// "Wahr"/"Falsch", a date "dd.MM.yyyy"; Empty and Null "".
QString TextForm(const QVariant& v, const QString& decimalSeparator);
// Whether `v` has a text form of its own (Empty counts; Null and objects not).
bool HasTextForm(const QVariant& v);
// The number a text begins with (0 when none); a number as it is.
double NumericValue(const QVariant& v);
// The number `v` holds, when it holds one (texts in "C" notation included).
std::optional<double> NumberOf(const QVariant& v);

// Rounds to the nearest whole number, halves to the even one; 64 bits.
qint64 RoundEven(double v);

}  // namespace zk::legends
