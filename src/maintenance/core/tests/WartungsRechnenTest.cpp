// The billing arithmetic: months of a period, the period and amount of a
// line, the users note and the VAT id and cooperative tests.
#include <gtest/gtest.h>

#include "base/records/CustomerModuleRecords.h"
#include "internal/core/Liz2004Cls.h"
#include "maintenance/core/WartungsRechnen.h"
#include "testsupport/Fixture.h"

namespace WartungsRechnenTestDetail {

// Checks the calculations behind an invoice line with small tables of cases. The Rechnen tests
// build a line with zeile, put it into slot 1 of a Liz2004Cls that opens no files, and call the
// function under test on that slot. Because LineBillingPeriod also writes to the slot and to its
// arguments, each case sets them anew. Dates pass through as day numbers counted from 01.01.1980.
QDate D(const char* t) { return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd.MM.yyyy")); }
qint32 T(const char* t) { return Wartung::DatumTag(D(t)); }

class Rechnen : public zk::test::Fixture {
protected:
    GLTyp::LizZeileSatz zeile(const char* nr) {
        GLTyp::LizZeileSatz z;
        z.ModulNr = QString::fromLatin1(nr).leftJustified(14);
        return z;
    }
    Liz2004Cls liz;
};

// A month begun late counts its remaining days, both ends included, over its length: 15.03. to
// 30.06. is 17/31 for March plus 3 full months. An end before the start gives 0, not a negative
// number.
TEST(WartungsMonate, PeriodsCountedByDaysAtBothEnds) {
    struct Fall {
        const char *von, *bis;
        double monate;
    } const faelle[] = {
        {"01.01.2023", "31.12.2023", 12},        {"15.03.2023", "30.06.2023", 17.0 / 31 + 3},
        {"10.03.2023", "20.03.2023", 11.0 / 31}, {"01.12.2023", "15.12.2023", 15.0 / 31},
        {"01.01.2024", "31.12.2023", 0},         {"05.01.2024", "31.12.2023", 0},
        {"16.02.2024", "15.02.2024", 0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(Wartung::MonthsInPeriod(D(f.von), D(f.bis)), f.monate, 1e-12) << f.von;
    EXPECT_EQ(Wartung::TagDatum(0), QDate(1980, 1, 1));
    EXPECT_EQ(Wartung::DatumTag(QDate(1980, 1, 2)), 1);
}

// The start is the day after the mark, or WAb for a line with mark 0, whose mark then becomes the
// day before: 01.07. gives 30.06. WBis pulls the end forward. Billed up to 31.03., the next start
// 01.04. lies after that end, which leaves 0 months and no note.
TEST_F(Rechnen, TheBillingPeriodOfALine) {
    struct Fall {
        const char* name;
        qint32 wAb, wBis, wVerBis;
        double monate;
        const char *start, *ende;
        qint32 verBisDanach;
        bool hinweis;
    } const faelle[] = {
        {"billed to the period's start", 0, 0, T("31.12.2023"), 12, "01.01.2024", "31.12.2024",
         T("31.12.2023"), false},
        {"never billed, from its start", T("01.07.2024"), 0, 0, 6, "01.07.2024", "31.12.2024",
         T("30.06.2024"), true},
        {"contract ends inside", 0, T("31.03.2024"), T("31.12.2023"), 3, "01.01.2024", "31.03.2024",
         T("31.12.2023"), true},
        {"billed to its contract end", 0, T("31.03.2024"), T("31.03.2024"), 0, "01.04.2024", "31.03.2024",
         T("31.03.2024"), false},
    };
    for (const Fall& f : faelle) {
        GLTyp::LizZeileSatz z = zeile("ZK4");
        z.WAb = f.wAb;
        z.WBis = f.wBis;
        z.WVerBis = f.wVerBis;
        liz.setZeile(1, z);
        // ende goes in as the period's end and may come back earlier, so it has to be set again
        // for each case.
        QDate start, ende = D("31.12.2024");
        QString text;
        EXPECT_NEAR(Wartung::LineBillingPeriod(liz, 1, 12, start, ende, text), f.monate, 1e-12) << f.name;
        EXPECT_EQ(start, D(f.start)) << f.name;
        EXPECT_EQ(ende, D(f.ende)) << f.name;
        EXPECT_EQ(liz.WVerBis(1), f.verBisDanach) << f.name;
        EXPECT_EQ(text.isEmpty(), !f.hinweis) << f.name;
        if (f.hinweis) {
            EXPECT_EQ(text, QStringLiteral("Verrechnungszeitraum: ") + QString::fromLatin1(f.start) +
                                QStringLiteral(" bis ") + QString::fromLatin1(f.ende));
        }
    }
}

// With mengeMal the quantity multiplies, and ffliz too unless it is 0: 10 x 12 x 3 x 2 = 720.
// Without it both are ignored and 120 remains, except for FI and TS modules, where ffliz counts
// even when it is 0: 120 x 1.5 = 180, and 120 x 0 = 0. The amount 0.0000001 counts as none,
// otherwise the result would be 0.0000012.
TEST_F(Rechnen, TheAmountOfALineInBothModes) {
    struct Fall {
        const char* nr;
        double wBetrag, mg, ffliz;
        bool mengeMal;
        double erwartet;
    } const faelle[] = {
        {"ZK4", 10, 3, 0, true, 10 * 12 * 3}, {"ZK4", 10, 3, 2, true, 10 * 12 * 3 * 2},
        {"ZK4", 10, 3, 2, false, 120},        {"ZK4FI", 10, 3, 1.5, false, 180},
        {"ZK4TS", 10, 3, 0, false, 0},        {"ZK4", 0.0000001, 1, 0, false, 0},  // no price list article
    };
    for (const Fall& f : faelle) {
        GLTyp::LizZeileSatz z = zeile(f.nr);
        z.WBetrag = f.wBetrag;
        z.Mg = f.mg;
        z.ffliz = f.ffliz;
        liz.setZeile(1, z);
        EXPECT_DOUBLE_EQ(Wartung::LineAmount(liz, 1, 12, f.mengeMal), f.erwartet)
            << f.nr << ' ' << f.mengeMal;
    }
}

// Both counts give 5/2, a zero count is dropped, and two zeros still give 0.
TEST_F(Rechnen, TheUsersNote) {
    struct Fall {
        qint16 maxU, conc;
        const char* text;
    } const faelle[] = {{5, 2, "Modul 5/2"}, {0, 7, "Modul 7"}, {3, 0, "Modul 3"}, {0, 0, "Modul 0"}};
    for (const Fall& f : faelle) {
        GLTyp::LizZeileSatz z = zeile("ZK4");
        z.MaxUser = f.maxU;
        z.ConcUser = f.conc;
        liz.setZeile(1, z);
        // UsersNote appends the count to this string and returns it with User added, so a string
        // kept between cases would collect the counts.
        QString text = QStringLiteral("Modul");
        EXPECT_EQ(Wartung::UsersNote(text, liz, 1), QString::fromLatin1(f.text) + QStringLiteral(" User"));
        EXPECT_EQ(text, QString::fromLatin1(f.text));
    }
}

// Foreign and class are separate answers: CH123 is foreign yet has class 0. The AT prefix is
// matched in either case, but leading blanks are not removed, so the DE in the last case is not
// recognised and the class stays 0.
TEST(WartungsKunden, VatIdsAndCooperatives) {
    struct Fall {
        const char* uid;
        bool fremd;
        int klasse;
    } const faelle[] = {
        {"", false, 0},           {"   ", false, 0}, {"ATU12345678", false, 0}, {"atu1", false, 0},
        {"DE123456789", true, 1}, {"gb1", true, 1},  {"CH123", true, 0},        {"n/a", true, 2},
        {"N/A", true, 2},         {" DE1", true, 0},  // the prefix as stored
    };
    for (const Fall& f : faelle) {
        const QString uid = QString::fromLatin1(f.uid);
        EXPECT_EQ(Wartung::IsForeignVatId(uid), f.fremd) << f.uid;
        EXPECT_EQ(Wartung::VatIdClass(uid), f.klasse) << f.uid;
    }
    const QStringList gen = {QStringLiteral("WOHNBAU"), QStringLiteral("HEIMAT")};
    // Trailing blanks of the stored matchcode do not count, but the rest must match a whole entry,
    // so WOHN does not find WOHNBAU.
    EXPECT_TRUE(Wartung::IsCooperativeCustomer(QStringLiteral("WOHNBAU   "), gen));
    EXPECT_FALSE(Wartung::IsCooperativeCustomer(QStringLiteral("WOHN"), gen));
    EXPECT_FALSE(Wartung::IsCooperativeCustomer(QStringLiteral(" "), {QString()}));
    EXPECT_TRUE(Wartung::IsFiTsModule(QStringLiteral("ZK4TS  ")));
    EXPECT_FALSE(Wartung::IsFiTsModule(QStringLiteral("ZK4T")));
}

}  // namespace WartungsRechnenTestDetail
