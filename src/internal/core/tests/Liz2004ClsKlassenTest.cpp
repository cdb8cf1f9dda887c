// The classification of module numbers and the maintenance tests over a
// customer's lines.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "testsupport/Fixture.h"

namespace Liz2004ClsKlassenTestDetail {

using LizenzTest::Mit;
using LizenzTest::Modul;

TEST(LizKlassen, ModuleNumbersByTheirClass) {
    struct Fall {
        const char* nr;
        bool daten, software, firma, ts;
    };
    // The four answers are independent of each other. XFIXTS is neither data nor software and
    // still counts as FI and TS, as these are found inside the number. Leading blanks are ignored
    // for WD01, case is not for ws01, and 48 is software while 49 is not.
    for (const Fall& f :
         {Fall{"17A", true, false, false, false}, Fall{"   WD01", true, false, false, false},
          Fall{"WS01", false, true, false, false}, Fall{"ws01", false, false, false, false},
          Fall{"WS04PFI", false, true, true, false}, Fall{"01TS", false, true, false, true},
          Fall{"48", false, true, false, false}, Fall{"49", false, false, false, false},
          Fall{"PA-WS01", false, false, false, false}, Fall{"XFIXTS", false, false, true, true},
          Fall{"1", false, false, false, false}, Fall{"", false, false, false, false}}) {
        // Numbers are padded to the 14 characters of a module field, so the empty case is tested
        // as 14 blanks.
        const QString nr = QString::fromLatin1(f.nr).leftJustified(14);
        EXPECT_EQ(Liz2004Cls::CheckIsDaten(nr), f.daten) << f.nr;
        EXPECT_EQ(Liz2004Cls::CheckIsSoftware(nr), f.software) << f.nr;
        Liz2004Cls liz;
        liz.ModulNr(1, nr);
        EXPECT_EQ(liz.IsFirmenLizenz(1), f.firma) << f.nr;
        EXPECT_EQ(liz.IsTerminalServerLizenz(1), f.ts) << f.nr;
        EXPECT_EQ(liz.IsDaten(1), f.daten) << f.nr;
    }
    Liz2004Cls liz;
    liz.ModulNr(1, QStringLiteral("17"));
    // Lines run from 1 to 250. The numbers just outside give false instead of touching a
    // neighbour.
    EXPECT_FALSE(liz.IsDaten(0));
    EXPECT_FALSE(liz.IsSoftware(251));
}

// Gives each test one customer in real files, already read into the object under test. The test
// closes that object itself.
class LizTests : public zk::test::Fixture {
protected:
    void SetUp() override { zk::folderSettings().glAdrPf = folder() + QStringLiteral("/"); }
    // Customer "K" with the lines given, read into `liz`.
    void kunde(Liz2004Cls& liz, const QList<GLTyp::LizZeileSatz>& zeilen) {
        LizenzTest::Anlegen(folder() + QStringLiteral("/"), path(QStringLiteral("PL")),
                            {{QStringLiteral("K"), zeilen}});
        ASSERT_TRUE(liz.OpenLizenz());
        // The only customer sits in record 2, because the first customer record is not number 1.
        qint32 n = 2;
        ASSERT_TRUE(liz.GetLizenz(n));
    }
};

TEST_F(LizTests, HoldsDataOrSoftwareOverAllLines) {
    Liz2004Cls liz;
    // The one software line is unmaintained and the data line is maintained, so the argument, true
    // for maintained lines only, changes the answer for software.
    kunde(liz, {Modul("WS01", 1, 0, "", " "), Modul("", 0, 0), Modul("17", 1, 0)});
    EXPECT_FALSE(liz.hatSoftware(true)) << "the software line is not maintained";
    EXPECT_TRUE(liz.hatSoftware(false));
    EXPECT_TRUE(liz.hatDaten(true)) << "behind a blank line";
    liz.ModulNr(3, QString());
    EXPECT_FALSE(liz.hatDaten(false));
    liz.CloseLizenz();
}

TEST_F(LizTests, DueForMaintenanceInAPeriod) {
    const qint32 silvester = BIBModul01::DateToNum(QStringLiteral("31.12.2026"));
    const qint32 juni = BIBModul01::DateToNum(QStringLiteral("30.06.2026"));
    const qint32 vorjahr = BIBModul01::DateToNum(QStringLiteral("31.12.2025"));
    const qint32 folgejahr = BIBModul01::DateToNum(QStringLiteral("01.01.2027"));
    struct Fall {
        const char* was;
        GLTyp::LizZeileSatz zeile;
        bool faellig;
    };
    // The end date is captured by value, as the returned function is used after `bis` has ended.
    const auto bis = [](qint32 tag) { return [tag](GLTyp::LizZeileSatz& z) { z.WBis = tag; }; };
    // The period is the year 2026. A line is due if it is maintained, billed to a day before the
    // end of the period, and open-ended or ending within it. So an end on 30.06.2026 is due, while
    // 31.12.2025 and 01.01.2027 are not. A line inside a package is left to the package line.
    for (const Fall& f : {
             Fall{"open-ended, billed before the end", Modul("WS01", 1, juni), true},
             Fall{"billed to the end", Modul("WS01", 1, silvester), false},
             Fall{"ends within", Mit(Modul("WS01", 1, vorjahr), bis(juni)), true},
             Fall{"ended before", Mit(Modul("WS01", 1, vorjahr - 10), bis(vorjahr)), false},
             Fall{"ends after", Mit(Modul("WS01", 1, vorjahr), bis(folgejahr)), false},
             Fall{"not maintained", Modul("WS01", 1, 0, "", " "), false},
             Fall{"in a package", Modul("WS01", 1, 0, "P1"), false},
             Fall{"the package line", Modul("PA-BAU", 1, 0, "P1"), true},
         }) {
        Liz2004Cls liz;
        // Behind an empty line 3: looked at all the same.
        kunde(liz, {Modul("WS09", 1, silvester), Modul("WS09", 1, silvester), Modul("", 0, 0), f.zeile});
        EXPECT_EQ(liz.BekommtWartung(QStringLiteral("01.01.2026"), QStringLiteral("31.12.2026")), f.faellig)
            << f.was;
        liz.CloseLizenz();
    }
}

TEST_F(LizTests, FindsAModuleByItsSelectionAndAnInvoiceNumber) {
    Liz2004Cls liz;
    GLTyp::LizZeileSatz mitRechnung = Modul("17", 1, 0);
    mitRechnung.ReNr = QStringLiteral("R1        ");
    kunde(liz, {Modul("17", 1, 0), Modul("WS01", 1, 0, "", " "), Modul("", 0, 0), mitRechnung,
                Modul("WS01", 1, 0)});
    const QString ws = QStringLiteral("WS01").leftJustified(14);
    // The result is the line number, 0 for none. Selection 0 takes the first WS01 at all, 1 the
    // first maintained one, 2 the first unmaintained one, and 3 fits neither of the two.
    EXPECT_EQ(liz.Contains(ws, 0), 2);
    EXPECT_EQ(liz.Contains(ws, 1), 5);
    EXPECT_EQ(liz.Contains(ws, 2), 2);
    EXPECT_EQ(liz.Contains(ws, 3), 0);
    EXPECT_EQ(liz.Contains(QStringLiteral("WS01"), 0), 0) << "not padded: not found";
    EXPECT_TRUE(liz.ContainsReNr(QStringLiteral("R1        ")));
    EXPECT_FALSE(liz.ContainsReNr(QStringLiteral("R1")));
    liz.CloseLizenz();
}

}  // namespace Liz2004ClsKlassenTestDetail
