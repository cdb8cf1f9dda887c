// Commercial rounding of amounts and the split of a total into price components.
//
// Every amount of the program is rounded by one rule: the whole part of
// value x factor + 0.500001, divided by the factor (the small bias makes values
// stored just below a half, such as 2.345, round up). The process-wide switch
// gLVRundungNegativ decides whether negative halves round towards zero (off)
// or away from zero (on). Beside the rounding stand a division that never
// fails and the routines that split a position's total into up to four
// price components whose rounded totals add up exactly.
#pragma once

#include <QString>
#include <QVariant>

namespace BIBModul01 {

// Rounds `wert` with the factor (10 to the power of the decimals).
double RundenFaktor(double wert, double faktor);

// Rounds `wert` to `nk` decimals (any whole number, also negative).
double RundenKaufm(double wert, qint16 nk);

// Rounds `wert` to the decimals named by `nk`: empty text the default
// decimals (gRundungNk), "D" rounding by size, otherwise the leading number.
double RundenNachText(double wert, const QString& nk);

// The number of decimals RundenNachText uses for `wert` and the text `nk`.
qint16 NachkommastellenAusText(double wert, const QString& nk);

// dividend / divisor when the divisor's magnitude is above 0.00001, else the
// 16-bit integer 0.
QVariant SichereDivision(const QVariant& dividend, const QVariant& divisor);

double Summe4(double w1, double w2, double w3, double w4);

// Splits a position of `menge` units with the unit components `anteil1`..`anteil4`
// into the unit price (rounded to the project's decimals gProjNk), the four
// component totals and the total; the component totals add up to the total.
void PreisAnteileRechnen(double menge, double anteil1, double anteil2, double anteil3, double anteil4,
                         double& einheitsPreis, double& summe1, double& summe2, double& summe3,
                         double& summe4, double& gesamt);

// Converts the four parts of an amount by `faktor` ("/" divides, "*"
// multiplies, any other operator leaves them as they are), rounds them to
// `nk` and keeps their sum equal to the converted total. `summe` receives the
// total, `ergebnis` the total times `multiplikator`, rounded the same way.
void AnteileVerrechnen(const QString& operation, double faktor, const QString& nk, double multiplikator,
                       double& anteil1, double& anteil2, double& anteil3, double& anteil4, double& summe,
                       double& ergebnis);

}  // namespace BIBModul01
