// The payment terms on the display list: the tiers printed, their due dates
// and amounts, where the list ends, and the overdue day returned.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "docprint/core/Zahlungsvereinbarungen.h"
#include "printengine/core/PrintEngine.h"
#include "testsupport/Fixture.h"

namespace ZahlungsvereinbarungenTestDetail {

using namespace zk::docprint;

class Zahlungsvereinbarungen : public zk::test::Fixture {};

TEST_F(Zahlungsvereinbarungen, TiersPrintWithDueDatesAndTheOverdueDayFollowsTheLastOne) {
    const qint32 tag = BIBModul01::DateToNum(QStringLiteral("01.03.2024"));
    struct Fall {
        const char* name;
        std::array<double, 6> stufen;  // days and percent of the three tiers
        qint32 datum;
        QStringList zeilen;
        qint32 verzug;
    };
    const Fall faelle[] = {
        {"two tiers",
         {14, 2, 30, 0, 60, 0},
         tag,
         {"Zahlungsvereinbarungen", "14 Tage bis 15.03.2024 2,00 % Skonto 98,00",
          "30 Tage bis 31.03.2024 ohne Abzug 100,00"},
         tag + 33},
        {"three tiers",
         {8, 3, 14, 2, 30, 0},
         tag,
         {"Zahlungsvereinbarungen", "8 Tage bis 09.03.2024 3,00 % Skonto 97,00",
          "14 Tage bis 15.03.2024 2,00 % Skonto 98,00", "30 Tage bis 31.03.2024 ohne Abzug 100,00"},
         tag + 33},
        {"no days: payable without deduction by the overdue day",
         {0, 2, 0, 0, 0, 0},
         tag,
         {"Zahlungsvereinbarungen", "Zahlbar ohne Abzug bis 18.03.2024 100,00"},
         tag + 17},
        {"a tier without days is left out",
         {0, 3, 10, 0, 0, 0},
         tag,
         {"Zahlungsvereinbarungen", "10 Tage bis 11.03.2024 ohne Abzug 100,00"},
         tag + 13},
        {"no invoice date",
         {14, 2, 30, 0, 0, 0},
         0,
         {"Zahlungsvereinbarungen", "14 Tage 2,00 % Skonto 98,00", "30 Tage ohne Abzug 100,00"},
         0},
        {"no date, no days",
         {0, 0, 0, 0, 0, 0},
         -5,
         {"Zahlungsvereinbarungen", "Zahlbar ohne Abzug 100,00"},
         0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QList<QVariant> opt(31);
        opt[3] = 1;
        for (int i = 0; i < 6; ++i) opt[18 + i] = f.stufen[std::size_t(i)];
        zk::print::PrintEngine pp;
        ASSERT_TRUE(pp.StartDoc(3, 1, "R", "H"));
        EXPECT_EQ(PrintZahlungsvereinbarungen(pp, opt, {}, 0, 1700, {100, 0, 0, {}}, f.datum), f.verzug);
        pp.EndDoc();
        EXPECT_EQ(pp.Document().pages.at(0).textLines(), f.zeilen);
    }
}

// The second currency's amount is the recap's amount to pay in it, less the
// tier's discount: never the printed amount converted a second time; where
// its bracket would run into the tier's text it takes a line of its own.
TEST_F(Zahlungsvereinbarungen, WithBothCurrenciesTheRecapsSecondAmountStandsInBrackets) {
    const struct {
        const char* name;
        std::array<double, 4> stufen;
        QStringList zeilen;
        double rechts = 1700;
    } faelle[] = {
        {"tiers",
         {10, 2, 30, 0},
         {"10 Tage 2,00 % Skonto (CHF 46,17) 98,00", "30 Tage ohne Abzug (CHF 47,11) 100,00"}},
        {"no tiers", {0, 0, 0, 0}, {"Zahlbar ohne Abzug (CHF 47,11) 100,00"}},
        // A narrow block: the bracket would run into the discount's text.
        {"tiers in a narrow block",
         {10, 2, 30, 0},
         {"10 Tage 2,00 % Skonto 98,00", "(CHF 46,17)", "30 Tage ohne Abzug 100,00", "(CHF 47,11)"},
         1300},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QList<QVariant> opt(31);
        opt[3] = 1;
        for (int i = 0; i < 4; ++i) opt[18 + i] = f.stufen[std::size_t(i)];
        DokumentWaehrung w;
        w.WaehrungsModus = 2;
        w.Waehrung2 = QStringLiteral("CHF");
        w.Kurs = 0.5;
        zk::print::PrintEngine pp;
        ASSERT_TRUE(pp.StartDoc(3, 1, "R", "H"));
        PrintZahlungsvereinbarungen(pp, opt, w, 0, f.rechts, {100, 47.11, 0, {}}, 0);
        pp.EndDoc();
        EXPECT_EQ(pp.Document().pages.at(0).textLines().mid(1), f.zeilen);
    }
}

// Without tiers the due day is the overdue day the header holds already;
// an amount of 0 states no terms; a retention's text follows the terms.
TEST_F(Zahlungsvereinbarungen, WithoutTiersTheDueDayIsTheOneSetAndARetentionFollows) {
    const qint32 tag = BIBModul01::DateToNum(QStringLiteral("01.03.2024"));
    const struct {
        const char* name;
        ZahlungsAngaben angaben;
        QStringList zeilen;
    } faelle[] = {
        {"an overdue day set",
         {100, 0, tag + 40, {}},
         {"Zahlungsvereinbarungen", "Zahlbar ohne Abzug bis 10.04.2024 100,00"}},
        {"nothing to pay", {0, 0, 0, {}}, {}},
        {"a retention",
         {95,
          0,
          0,
          {QStringLiteral("Gesamtforderung 100,00 EUR"),
           QStringLiteral("davon Haftrücklass 5,00 % einbehalten 5,00 EUR"),
           QStringLiteral("jetzt zu zahlen 95,00 EUR")}},
         {"Zahlungsvereinbarungen", "Zahlbar ohne Abzug bis 18.03.2024 95,00", "Gesamtforderung 100,00 EUR",
          "davon Haftrücklass 5,00 % einbehalten 5,00 EUR", "jetzt zu zahlen 95,00 EUR"}},
        {"what the firm pays back: no demand to pay",
         {100, 0, 0, {}, QStringLiteral("Wir überweisen Ihnen 100,00 EUR")},
         {"Zahlungsvereinbarungen", "Wir überweisen Ihnen 100,00 EUR bis 18.03.2024"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QList<QVariant> opt(31);
        opt[3] = 1;
        zk::print::PrintEngine pp;
        ASSERT_TRUE(pp.StartDoc(3, 1, "R", "H"));
        EXPECT_EQ(PrintZahlungsvereinbarungen(pp, opt, {}, 0, 1700, f.angaben, tag), tag + 17);
        pp.EndDoc();
        EXPECT_EQ(pp.Document().pages.at(0).textLines(), f.zeilen);
    }
}

}  // namespace ZahlungsvereinbarungenTestDetail
