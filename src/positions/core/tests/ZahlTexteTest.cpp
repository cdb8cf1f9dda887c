// The fast fixed-point texts against the general conversions they stand in
// for: the same text for every value they take, nothing for the values they
// leave to the general conversion.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "positions/core/ZahlTexte.h"

namespace ZahlTexteTestDetail {

namespace Z = zk::positions::ZahlTexte;

// Qt's fixed notation with ten decimals, trailing zeros removed.
QString QtGerundet(double v) {
    QString t = QString::number(v, 'f', 10);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t.replace(u'.', u',');
}

// The standard library's shortest fixed text.
QString StdKuerzest(double v) {
    char puffer[400];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed);
    EXPECT_EQ(fehler, std::errc());
    return QString::fromLatin1(puffer, ende - puffer).replace(u'.', u',');
}

// Every value a text is given for: the general conversion's text.
void Vergleichen(double v, int& gegeben) {
    if (const auto t = Z::Gerundet(v, u',')) {
        ASSERT_EQ(*t, QtGerundet(v)) << v;
        ++gegeben;
    }
    if (const auto t = Z::Kuerzest(v, u',')) {
        ASSERT_EQ(*t, StdKuerzest(v)) << v;
        ++gegeben;
    }
}

TEST(ZahlTexte, GiveTheTextsOfTheGeneralConversions) {
    const struct {
        double wert;
        const char* gerundet;
        const char* kuerzest;
    } faelle[] = {
        {12.5, "12,5", "12,5"},
        {-3.0, "-3", "-3"},
        {0.1 + 0.2, "0,3", nullptr},  // shortest: 0.30000000000000004
        {1.0 / 3.0, "0,3333333333", nullptr},
        {1498.5 * 12.345, "18498,9825", nullptr},  // shortest: 18498.982500000002
        {1e-9, "0,000000001", "0,000000001"},
        {262143.75, "262143,75", "262143,75"},
        {0.00048828125, nullptr, nullptr},  // halfway at the tenth decimal
        {262144.0, nullptr, nullptr},       // beyond the range
        {5e-10, nullptr, nullptr},
        {0.0, nullptr, nullptr},
        {1.0000000001, "1,0000000001", nullptr},  // ten decimals: left to the general conversion
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        const auto g = Z::Gerundet(f.wert, u',');
        const auto k = Z::Kuerzest(f.wert, u',');
        EXPECT_EQ(g.has_value(), f.gerundet != nullptr);
        if (g && f.gerundet) {
            EXPECT_EQ(*g, QString::fromLatin1(f.gerundet));
        }
        EXPECT_EQ(k.has_value(), f.kuerzest != nullptr);
        if (k && f.kuerzest) {
            EXPECT_EQ(*k, QString::fromLatin1(f.kuerzest));
        }
        int gegeben = 0;
        Vergleichen(f.wert, gegeben);
    }
    EXPECT_EQ(Z::Gerundet(-7.25, u'.'), QStringLiteral("-7.25"));
}

TEST(ZahlTexte, AgreeWithTheGeneralConversionsOverManyValues) {
    std::mt19937_64 zufall(20261217);
    std::uniform_real_distribution<double> menge(0, 2000), preis(-300, 3000);
    int gegeben = 0;
    for (int i = 0; i < 50000; ++i) {
        // Quantities and prices as typed, their products, and any double.
        const double m = std::round(menge(zufall) * 1000) / 1000;
        const double p = std::round(preis(zufall) * 100) / 100;
        Vergleichen(m, gegeben);
        Vergleichen(p, gegeben);
        Vergleichen(m * p, gegeben);
        Vergleichen(m * p * 0.97, gegeben);
        Vergleichen(std::ldexp(double(zufall() % (1ULL << 40)) + 1, -int(zufall() % 60)), gegeben);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(gegeben, 0);
}

}  // namespace ZahlTexteTestDetail
