// Checking and evaluating formula text: the syntax check that normalises a
// line, the evaluator that rewrites a formula step by step until one number
// is left, and the number text that every intermediate value passes through.
//
// The evaluator works on the text itself: brackets first (each by a call on
// its contents), then the functions, "^", "*" and "/", "+" and "-", each
// operation replaced by the text of its value, so every intermediate value
// holds 15 significant digits. Codes: FormelCodes.h.
#pragma once

#include <QString>

#include "formulas/core/FormelTextSuche.h"

namespace FreieFormel {

// Cuts the comment, blanks comments in apostrophes, makes "," a point and
// every bracket a parenthesis, upper-cases, and sets `code` for each fault
// found (a later one wins); `code` is left as it is when there is none. A
// text over kMaxTextLaenge characters is left as it is with code 24.
void FormelPruefen(QString& text, qint16& code);

// Evaluates a checked formula whose variables are already numbers. `code` is
// not reset (a caller's -1 passes through); an error sets it. Codes 2 and 3
// leave `ergebnis` as it was; 11 to 18, 23 and 25 set it to 0; 22 and errors
// inside a bracket are recorded and the evaluation goes on.
void FormelAuswerten(const QString& text, double& ergebnis, qint16& code);
// FormelAuswerten by the rewriting alone, without its direct way for plain
// formulas (FormelDirekt.h), which must give the same.
void FormelAuswertenAllgemein(const QString& text, double& ergebnis, qint16& code);

// The value as plain decimal text, 15 significant digits: ".5", "-.25",
// "0.00001", "100". Empty for a magnitude of 1E15 or more, infinity and not
// a number (the evaluator reports those as code 23).
QString ZahlAlsText(double wert);

// The leading number of `text` (blanks, sign, digits with one point, an
// exponent after "E" or "D"); 0 when it starts with none.
double ZahlLesen(QStringView text);

// Upper case for the letters a to z, "ä", "ö" and "ü"; other characters stay.
QString Gross(const QString& text);

// A to Z, "Ä", "Ö", "Ü" and "ß".
inline bool IstBuchstabe(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || u == u'Ä' || u == u'Ö' || u == u'Ü' || u == u'ß';
}

// The constants in table order: name and value text ("**" is the power operator).
struct FormelKonstante {
    constexpr FormelKonstante(QStringView n, QStringView w)
        : name(n), wert(w), maske(FormelTextSuche::Maske(n)) {}
    QStringView name;
    QStringView wert;
    FormelTextSuche::Buchstaben maske;  // FormelTextSuche::Maske(name)
};
inline constexpr FormelKonstante kKonstanten[] = {
    {u"PI", u"3.141592654"}, {u"AG", u"0.017453293"}, {u"AR", u"57.29577951"},
    {u"NG", u"0.015707963"}, {u"NR", u"63.66197723"}, {u"**", u"^"},
};

// Whether the occurrence of a constant at `pos` is the "AR" of ARCSIN,
// ARCCOS, ARCTAN or ARCCOT (the four characters two places on).
bool IstArcFunktion(QStringView text, qsizetype pos);

}  // namespace FreieFormel
