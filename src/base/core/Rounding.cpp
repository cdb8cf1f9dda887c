#include "base/core/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"

namespace BIBModul01 {

namespace RoundingDetail {

constexpr double kBias = 0.500001;

// The leading number of a decimals text: blanks before it are skipped, then an
// optional sign, digits and a decimal point ("."). A text without one gives 0.
double LeadingNumber(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
    const int start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    bool digits = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, digits = true;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, digits = true;
    }
    if (!digits) return 0.0;
    return text.mid(start, i - start).toDouble();
}

// Rounds to a whole number, halves to the even number.
double RoundHalfEven(double x) {
    const double lower = std::floor(x);
    const double rest = x - lower;
    if (rest > 0.5) return lower + 1.0;
    if (rest < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// Rounding by size: the larger the amount, the fewer decimals.
qint16 DecimalsBySize(double wert) {
    const double x = std::fabs(wert);
    if (x < 2) return 2;
    if (x <= 150) return 1;
    if (x <= 1000) return 0;
    if (x <= 10000) return -1;
    if (x <= 100000) return -2;
    return -3;
}

// The factor of n decimals: 10 to the power n. Callers pass -3..8 and 16; a
// number outside -3..16 is taken as the nearest end of that range, so that
// the factor stays finite and the product with an amount stays exact enough.
double FactorOfDecimals(int n) {
    static const std::array<double, 20> factors = {0.001, 0.01, 0.1,  1.0,  1e1,  1e2, 1e3,
                                                   1e4,   1e5,  1e6,  1e7,  1e8,  1e9, 1e10,
                                                   1e11,  1e12, 1e13, 1e14, 1e15, 1e16};
    return factors[static_cast<size_t>(std::clamp(n, -3, 16) + 3)];
}

// Adds `difference` to the largest of the first `count` totals (the first of
// equal largest ones; the first total when count is below 1).
void GiveDifferenceToLargest(std::array<double*, 4> totals, int count, double difference) {
    int best = 0;
    for (int i = 1; i < std::min(count, 4); ++i)
        if (*totals[i] > *totals[best]) best = i;
    *totals[best] += difference;
}

}  // namespace RoundingDetail

double RundenFaktor(double wert, double faktor) {
    using RoundingDetail::kBias;
    if (zk::numberSettings().gLVRundungNegativ == 0 || wert > 0)
        return std::floor(wert * faktor + kBias) / faktor;
    if (wert == 0) return 0.0;
    return -(std::floor(std::fabs(wert) * faktor + kBias) / faktor);
}

double RundenKaufm(double wert, qint16 nk) { return RundenFaktor(wert, std::pow(10.0, nk)); }

qint16 NachkommastellenAusText(double wert, const QString& nk) {
    if (nk.isEmpty()) return zk::numberSettings().gRundungNk;
    if (nk == QLatin1String("D")) return RoundingDetail::DecimalsBySize(wert);
    const double n = RoundingDetail::RoundHalfEven(RoundingDetail::LeadingNumber(nk));
    return static_cast<qint16>(std::clamp(n, -32768.0, 32767.0));
}

double RundenNachText(double wert, const QString& nk) {
    return RundenFaktor(wert, RoundingDetail::FactorOfDecimals(NachkommastellenAusText(wert, nk)));
}

QVariant SichereDivision(const QVariant& dividend, const QVariant& divisor) {
    const double d = divisor.toDouble();
    if (std::fabs(d) > 0.00001) return QVariant(dividend.toDouble() / d);
    return QVariant::fromValue<qint16>(0);
}

double Summe4(double w1, double w2, double w3, double w4) { return w1 + w2 + w3 + w4; }

void PreisAnteileRechnen(double menge, double anteil1, double anteil2, double anteil3, double anteil4,
                         double& einheitsPreis, double& summe1, double& summe2, double& summe3,
                         double& summe4, double& gesamt) {
    const QString standard;
    const double einheitsSumme = Summe4(anteil1, anteil2, anteil3, anteil4);
    gesamt = RundenNachText(einheitsSumme * menge, standard);
    summe1 = RundenNachText(anteil1 * menge, standard);
    summe2 = RundenNachText(anteil2 * menge, standard);
    summe3 = RundenNachText(anteil3 * menge, standard);
    summe4 = RundenNachText(anteil4 * menge, standard);

    // The largest component total takes the rounding difference.
    const double differenz = gesamt - Summe4(summe1, summe2, summe3, summe4);
    if (differenz != 0)
        RoundingDetail::GiveDifferenceToLargest({&summe1, &summe2, &summe3, &summe4},
                                                zk::currentProject().gLVPreisAnteile, differenz);

    einheitsPreis = RundenNachText(einheitsSumme, QString::number(zk::currentProject().gProjNk));
    summe1 = RundenNachText(summe1, standard);
    summe2 = RundenNachText(summe2, standard);
    summe3 = RundenNachText(summe3, standard);
    summe4 = RundenNachText(summe4, standard);
    gesamt = RundenNachText(gesamt, standard);
}

void AnteileVerrechnen(const QString& operation, double faktor, const QString& nk, double multiplikator,
                       double& anteil1, double& anteil2, double& anteil3, double& anteil4, double& summe,
                       double& ergebnis) {
    std::array<double, 5> werte = {Summe4(anteil1, anteil2, anteil3, anteil4), anteil1, anteil2, anteil3,
                                   anteil4};
    // "/" divides as SichereDivision does: a factor of magnitude up to 0.00001 gives 0.
    if (operation == QLatin1String("/")) {
        for (double& w : werte) w = RundenNachText(SichereDivision(w, faktor).toDouble(), nk);
    } else if (operation == QLatin1String("*")) {
        for (double& w : werte) w = RundenNachText(w * faktor, nk);
    }

    const double differenz = werte[0] - Summe4(werte[1], werte[2], werte[3], werte[4]);
    if (differenz != 0)
        RoundingDetail::GiveDifferenceToLargest({&werte[1], &werte[2], &werte[3], &werte[4]}, 4, differenz);

    anteil1 = werte[1];
    anteil2 = werte[2];
    anteil3 = werte[3];
    anteil4 = werte[4];
    summe = werte[0];
    ergebnis = RundenNachText(werte[0] * multiplikator, nk);
}

}  // namespace BIBModul01
