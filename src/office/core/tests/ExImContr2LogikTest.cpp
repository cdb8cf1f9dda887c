// The take-over options of an import: the list, the option rules, OK and
// cancel, and the options built from the choice.
#include <gtest/gtest.h>

#include "office/core/ExImContr2Logik.h"
#include "testsupport/Fixture.h"

namespace ExImContr2LogikTestDetail {

using zk::office::ExImContr2Logik;
using zk::office::UebernahmeOptionen;

class ExImContr2LogikTest : public zk::test::Fixture {
protected:
    static ExImContr2Logik Dialog() {
        ExImContr2Logik d;
        d.ListArray = {QStringLiteral("K <==> Nummer"), QStringLiteral("A <==> Name"), QStringLiteral("   "),
                       QStringLiteral(" B <==> Ort"), QString()};
        d.Laden();
        return d;
    }
};

TEST_F(ExImContr2LogikTest, TheListShowsThePairLinesAfterTheKeyUnticked) {
    const ExImContr2Logik d = Dialog();
    ASSERT_EQ(d.List1.size(), 2u);
    EXPECT_EQ(d.List1[0].text, QStringLiteral("A <==> Name"));
    EXPECT_EQ(d.List1[1].text, QStringLiteral(" B <==> Ort"));
    EXPECT_FALSE(d.List1[0].gewaehlt || d.List1[1].gewaehlt);
    EXPECT_TRUE(d.NeueImportieren);
    EXPECT_FALSE(d.VorhandeneUnveraendert);
}

TEST_F(ExImContr2LogikTest, TheOptionsEnableTheListAndOk) {
    struct Fall {
        int gruppe, option;
        bool liste, ok;
    } schritte[] = {
        {1, 0, false, true},   // existing unchanged: the list is off
        {0, 1, false, false},  // and new ones ignored: nothing is taken over
        {0, 0, false, true},  {0, 1, false, false}, {1, 1, true, true},
    };
    ExImContr2Logik d = Dialog();
    d.AlleSetzen(true);
    for (const Fall& s : schritte) {
        d.OptionGeklickt(s.gruppe, s.option);
        EXPECT_EQ(d.ListeAktiv, s.liste);
        EXPECT_EQ(d.OkAktiv, s.ok);
    }
    // The ticks stay while the list is off.
    EXPECT_TRUE(d.List1[0].gewaehlt && d.List1[1].gewaehlt);
}

TEST_F(ExImContr2LogikTest, OkNeedsATickedFieldWhileFieldsAreUpdated) {
    ExImContr2Logik d = Dialog();
    d.Cancel = true;
    EXPECT_FALSE(d.Ok());
    EXPECT_TRUE(d.Cancel);
    d.AlleSetzen(true);
    d.AlleSetzen(false);
    EXPECT_FALSE(d.Ok());
    d.OptionGeklickt(1, 0);  // "keine Änderungen": no field needed
    EXPECT_TRUE(d.Ok());
    EXPECT_FALSE(d.Cancel);
    d.Abbrechen();
    EXPECT_TRUE(d.Cancel);
    // An empty list: OK only with existing records left unchanged.
    ExImContr2Logik leer;
    leer.ListArray = {QStringLiteral("K <==> Nr"), QString()};
    leer.Laden();
    EXPECT_TRUE(leer.List1.empty());
    EXPECT_FALSE(leer.Ok());
}

TEST_F(ExImContr2LogikTest, TheOptionsNameTheTickedFieldsByPosition) {
    const QStringList felder = {QStringLiteral("K"), QStringLiteral("A"), QStringLiteral("X"),
                                QStringLiteral("Y"), QStringLiteral("B")};
    ExImContr2Logik d;
    d.ListArray = {QStringLiteral("K <==> Nr"),
                   QStringLiteral("A <==> a"),
                   QStringLiteral("B      <==> b"),
                   QStringLiteral("K <==> key"),
                   QStringLiteral("Z <==> z"),
                   QStringLiteral("ohne Pfeil"),
                   QString()};
    d.Laden();
    for (auto& z : d.List1) z.gewaehlt = true;
    d.List1[0].gewaehlt = false;  // A not ticked
    UebernahmeOptionen o = d.Optionen(felder);
    EXPECT_TRUE(o[UebernahmeOptionen::kNeueImportieren]);
    EXPECT_FALSE(o[UebernahmeOptionen::kVorhandeneUnveraendert]);
    for (int i = 10; i <= 100; ++i) EXPECT_EQ(o[i], i == 14) << i;  // only B, the key never

    d.OptionGeklickt(0, 1);
    d.OptionGeklickt(1, 0);
    o = d.Optionen(felder);
    EXPECT_FALSE(o[UebernahmeOptionen::kNeueImportieren]);
    EXPECT_TRUE(o[UebernahmeOptionen::kVorhandeneUnveraendert]);
}

}  // namespace ExImContr2LogikTestDetail
