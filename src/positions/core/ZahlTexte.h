// Fixed-point texts of the numbers in position rows, made without a general
// conversion where that can be done exactly: a value of up to 2^18 in
// amount and down to 1E-9 is scaled to ten decimals in integer arithmetic.
//
// Each function gives the text a correct conversion gives, or nothing when
// the value is outside that range or its text would need the general
// conversion to be decided (a value halfway between two texts, a shortest
// text of ten decimals); the caller then converts as before.
#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace zk::positions::ZahlTexte {

// `wert` rounded to ten decimals, trailing zeros and a bare point removed,
// `trenner` as the decimal point.
std::optional<QString> Gerundet(double wert, QChar trenner);
// The shortest text without an exponent that reads back as `wert`, with
// `trenner` as the decimal point.
std::optional<QString> Kuerzest(double wert, QChar trenner);

}  // namespace zk::positions::ZahlTexte
