// The option rules of the statistics print dialog.
#include <gtest/gtest.h>

#include "statistics/core/StatistikDrLogik.h"

namespace {

using namespace zk::statistics;

// Which boxes are ticked and enabled, as one text: per box "x" ticked and
// "-" disabled, e.g. "x -" for ticked and disabled.
std::string Zustand(const StatistikDrLogik& l) {
    std::string s;
    for (int k = 0; k < kOptionen; ++k) {
        s += l.option(k).an ? 'x' : '.';
        s += l.option(k).frei ? ' ' : '-';
    }
    return s;
}

TEST(StatistikDrLogik, OpeningAndModeSwitches) {
    StatistikDrLogik l;
    EXPECT_EQ(l.modus(), StatistikModus::Warengruppen);
    EXPECT_FALSE(l.kundenZuerst());
    EXPECT_EQ(l.gruppeText(), QStringLiteral("War&engruppe"));
    EXPECT_EQ(Zustand(l), ". .-. . .-");
    EXPECT_FALSE(l.bereichFrei());

    l.modusWaehlen(StatistikModus::Kostenarten);
    EXPECT_EQ(l.gruppeText(), QStringLiteral("Kost&enart"));
    EXPECT_FALSE(l.kundenZuerst());

    l.optionKlick(kAktualisieren, true);
    l.modusWaehlen(StatistikModus::Artikel);
    EXPECT_TRUE(l.kundenZuerst());
    EXPECT_EQ(l.gruppeText(), QStringLiteral("Kost&enart"));  // stays as it was
    EXPECT_FALSE(l.auswertungFrei());
    EXPECT_FALSE(l.optionenFrei());
    // Sums ticked and greyed, detail enabled, the update keeps its tick, Excel enabled.
    EXPECT_EQ(Zustand(l), "x-. x-. .-");
    EXPECT_TRUE(l.bereichFrei());
    l.von = QStringLiteral("100");
    l.bis = QStringLiteral("200");

    l.modusWaehlen(StatistikModus::Warengruppen);
    EXPECT_TRUE(l.kundenZuerst());
    EXPECT_TRUE(l.option(kGruppensummen).an);
    EXPECT_TRUE(l.von.isEmpty());
    EXPECT_TRUE(l.bis.isEmpty());
}

TEST(StatistikDrLogik, CheckBoxChains) {
    struct Schritt {
        int k;
        bool an;
        const char* danach;
    };
    const Schritt schritte[] = {
        {kGruppensummen, true, "x . . . .-"},  // detail becomes enabled
        {kDetail, true, "x x . . . "},         // purchase price too
        {kEkPreis, true, "x x . . x "},
        {kDetail, false, "x . . . .-"},  // purchase price unticked and greyed
        {kDetail, true, "x x . . . "},
        {kEkPreis, true, "x x . . x "},
        {kGruppensummen, false, ". .-. . .-"},  // both unticked and greyed
        {kExcel, true, ". .-. x .-"},
    };
    StatistikDrLogik l;
    for (const Schritt& s : schritte) {
        l.optionKlick(s.k, s.an);
        EXPECT_EQ(Zustand(l), s.danach) << "box " << s.k << " " << s.an;
    }
    EXPECT_TRUE(l.excel());
}

TEST(StatistikDrLogik, ExcelOnlyWhenEnabledAndTickedAndRangeDefault) {
    StatistikDrLogik l;
    EXPECT_FALSE(l.excel());
    l.optionKlick(kExcel, true);
    l.modusWaehlen(StatistikModus::Artikel);
    EXPECT_TRUE(l.excel());
    l.von = QStringLiteral("FL-30");
    l.bisVorbelegen();
    EXPECT_EQ(l.bis, QStringLiteral("FL-30"));
    l.von = QStringLiteral("A");
    l.bisVorbelegen();
    EXPECT_EQ(l.bis, QStringLiteral("FL-30"));
}

}  // namespace
