// The functions of the formulas (SIN, W, ARCTAN, ...): their names in the
// order in which the evaluator applies them and their values with the
// codes of their domain errors.
#pragma once

#include <cmath>

#include <QStringView>

#include "formulas/core/FormelCodes.h"
#include "formulas/core/FormelTextSuche.h"

namespace FreieFormel {

enum class Fn { ArcSin, ArcCos, ArcCot, ArcTan, Cot, Sin, Cos, Tan, Exp, Abs, Ln, Lg, W };
struct Funktion {
    constexpr Funktion(QStringView n, Fn f) : name(n), fn(f), maske(FormelTextSuche::Maske(n)) {}
    QStringView name;
    Fn fn;
    FormelTextSuche::Buchstaben maske;  // Maske(name)
};
// In the order in which they are applied: the ARC names before the names they hold.
inline constexpr Funktion kFunktionen[] = {
    {u"ARCSIN", Fn::ArcSin}, {u"ARCCOS", Fn::ArcCos}, {u"ARCCOT", Fn::ArcCot}, {u"ARCTAN", Fn::ArcTan},
    {u"COT", Fn::Cot},       {u"SIN", Fn::Sin},       {u"COS", Fn::Cos},       {u"TAN", Fn::Tan},
    {u"EXP", Fn::Exp},       {u"ABS", Fn::Abs},       {u"LN", Fn::Ln},         {u"LG", Fn::Lg},
    {u"W", Fn::W},
};

// The value of a function, or the code of a domain error.
inline qint16 FunktionsWert(Fn fn, double x, double& wert) {
    const double pi = 4 * std::atan(1.0);
    switch (fn) {
        case Fn::ArcSin: {
            const double t = 1 - x * x;
            if (t < 0) return FormelCode::WinkelBereich;
            wert = t == 0 ? std::copysign(pi / 2, x) : std::atan(x / std::sqrt(t));
            return 0;
        }
        case Fn::ArcCos: {
            const double t = 1 - x * x;
            if (t < 0) return FormelCode::WinkelBereich;
            if (t == 0)
                wert = x > 0 ? 0 : pi;
            else
                wert = 1.57079637050629 - std::atan(x / std::sqrt(t));
            return 0;
        }
        case Fn::ArcCot: wert = 2 * std::atan(1.0) - std::atan(x); return 0;
        case Fn::ArcTan: wert = std::atan(x); return 0;
        case Fn::Cot:
            if (std::tan(x) == 0) return FormelCode::WinkelBereich;
            wert = 1 / std::tan(x);
            return 0;
        case Fn::Sin: wert = std::sin(x); return 0;
        case Fn::Cos: wert = std::cos(x); return 0;
        case Fn::Tan: wert = std::tan(x); return 0;
        case Fn::Exp: wert = std::exp(x); return 0;
        case Fn::Abs: wert = std::fabs(x); return 0;
        case Fn::Ln:
            if (x <= 0) return FormelCode::LogarithmusBereich;
            wert = std::log(x);
            return 0;
        case Fn::Lg:
            if (x <= 0) return FormelCode::LogarithmusBereich;
            wert = std::log(x) / std::log(10.0);
            return 0;
        case Fn::W:
            if (x < 0) return FormelCode::WurzelBereich;
            wert = std::sqrt(x);
            return 0;
    }
    return 0;
}

}  // namespace FreieFormel
