// The direct way of the evaluator for the most common formulas: numbers,
// "+", "-", "*", "/", "^", brackets and functions, evaluated by precedence without
// rewriting the text, every intermediate value passed through its number
// text as the rewriting does. It gives exactly what the general way gives
// and declines every formula it is not sure of, every error included.
#pragma once

#include <QStringView>

namespace FreieFormel {

// ZahlLesen(ZahlAlsText(wert)): the value of the number text of `wert`;
// false when it has none (1E15 or more, infinity, not a number).
bool ZahlTextWert(double wert, double& gelesen);

// FormelAuswerten's result for `text` when it consists of numbers (digits
// with at most one point, at least one digit after it), "+", "-", "*", "/",
// "^", brackets and functions of a bracket (FormelFunktionen.h) in the plain
// form of an expression and evaluates without an error; false for every
// other text, leaving `ergebnis` as it was.
bool DirektAuswerten(QStringView text, double& ergebnis);

}  // namespace FreieFormel
