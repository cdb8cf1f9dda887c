// The module filter dialog and the export options: the list in record order,
// marking, the option groups, the values read by the caller, and the file
// names of the export.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "internal/core/LiModFilterLogik.h"
#include "internal/core/Liz2004ExpLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/Fixture.h"

namespace LiModFilterTestDetail {

// Works the module filter and the export options through their logic classes, without a window.
// Filter writes a price list of four articles whose record order is not alphabetical, and Laden()
// has to read it before a test marks entries or picks options. The results are then read through
// the same methods a caller uses, such as ModulAuswahl() and AuswahlWart(). The export tests need
// no price list; they check how a file name is cut and when it is refused.
class Filter : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::currentProject().gPreisliste = path(QStringLiteral("PL"));
        zk::test::WriteFile(
            path(QStringLiteral("PL.ZMP")),
            PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("ZZZ"), QStringLiteral("Letztes")),
                              PlTest::Artikel(QStringLiteral("ABC1"), QStringLiteral("Erstes")),
                              PlTest::Artikel(QStringLiteral("aB2"), QStringLiteral("Zweites")),
                              PlTest::Artikel(QStringLiteral("XAB"), QStringLiteral("Drittes"))}));
    }
};

TEST_F(Filter, TheListStandsInRecordOrderAndTheFirstEntryIsChosen) {
    LiModFilterLogik l;
    l.Laden();
    ASSERT_EQ(l.liste.size(), 4);
    // 55 characters: the number padded to 14, a tab and the name padded to 40.
    EXPECT_EQ(l.liste.at(0).text.size(), 14 + 1 + 40);
    EXPECT_EQ(l.liste.at(0).text.mid(14, 1), QStringLiteral("\t"));
    const QString erste = l.liste.at(0).text.left(14);
    // The closing "|" is there even for a single module.
    EXPECT_EQ(l.ModulAuswahl(), erste + QStringLiteral("|"));
    EXPECT_EQ(l.WelcherButton(), 0);
    EXPECT_EQ(l.AuswahlWart(), 0);
    EXPECT_EQ(l.AuswahlMod(), 0);
    EXPECT_EQ(l.erklaerung, QStringLiteral("Auswertung über alle Produkte unabhängig von der Wartung."));
    // Record 3 is the second entry, index 1, so record numbers and list positions differ by two.
    EXPECT_EQ(l.EintragVonSatz(3), 1);
}

TEST_F(Filter, MarkingByTheBeginningOfTheNumber) {
    LiModFilterLogik l;
    l.Laden();
    // Laden() leaves the first entry marked, which would otherwise be counted below.
    for (auto& e : l.liste) e.markiert = false;
    // Case does not matter, but the position does: XAB contains the letters and stays unmarked.
    l.Markieren(QStringLiteral("ab"), true);
    QStringList markiert;
    for (const auto& e : l.liste)
        if (e.markiert) markiert << e.text.left(14).trimmed();
    EXPECT_EQ(markiert, (QStringList{QStringLiteral("ABC1"), QStringLiteral("aB2")}));
    EXPECT_EQ(l.ModulAuswahl().count(u'|'), 2);
    EXPECT_EQ(l.ModulAuswahl().indexOf(u'|'), 14) << "each piece a whole 14-character key";
    const auto markiertVon = [&](const char* nr) {
        for (const auto& e : l.liste)
            if (e.text.left(14).trimmed() == QLatin1String(nr)) return e.markiert;
        return false;
    };
    // "?" stands for any one character. A?C fits the beginning of ABC1; aB2 has a 2 in third place
    // and keeps its mark.
    l.Markieren(QStringLiteral("A?C"), false);
    EXPECT_FALSE(markiertVon("ABC1"));
    EXPECT_TRUE(markiertVon("aB2"));
    // A text longer than the number is not cut to fit, so nothing is marked.
    l.Markieren(QStringLiteral("ABC1xxxxxxx"), true);  // 11 characters
    EXPECT_FALSE(markiertVon("ABC1"));
}

TEST_F(Filter, SpecialCasesGreyTheModuleCriteriaButKeepTheirValue) {
    LiModFilterLogik l;
    l.Laden();
    // Sets AuswahlMod() to 1; no option in the loop may change that, even while the module
    // criteria are greyed.
    l.OptionKlick(4);
    EXPECT_TRUE(l.erklaerung.isEmpty());
    // The order matters: option 0 comes last and must free the module criteria again after 5 and
    // 6.
    const struct {
        int option;
        int wart;
        bool frei;
    } faelle[] = {{1, 1, true}, {2, 2, true}, {5, 3, false}, {6, 4, false}, {0, 0, true}};
    for (const auto& f : faelle) {
        l.OptionKlick(f.option);
        EXPECT_EQ(l.AuswahlWart(), f.wart) << f.option;
        EXPECT_EQ(l.modulFrei, f.frei) << f.option;
        EXPECT_EQ(l.AuswahlMod(), 1) << f.option;
    }
}

TEST(ExportOptionen, FileNamesAndTheBlankNameCheck) {
    struct Fall {
        const char* ein;
        const char* aus;
    } const faelle[] = {{"liste.XLS", "liste"}, {"liste.txt", "liste"}, {"liste.csv", "liste.csv"},
                        {"liste", "liste"},     {".xls", ""},           {"a.Xls", "a"}};
    // Only .xls and .txt are cut off, in any case; .csv stays part of the name.
    for (const Fall& f : faelle) {
        Liz2004ExpLogik l;
        l.dateiname = QString::fromLatin1(f.ein);
        EXPECT_EQ(l.FileName(), QString::fromLatin1(f.aus)) << f.ein;
    }
}

TEST_F(Filter, ABlankExportNameIsRefusedAndEscapeExportsNothing) {
    Liz2004ExpLogik l;
    // Not blank as typed, but nothing is left once the extension is cut off.
    l.dateiname = QStringLiteral(".xls");
    ui().expectMessage(QStringLiteral("Bitte einen Dateinamen angeben!"));
    EXPECT_FALSE(l.Exportieren());
    EXPECT_FALSE(l.ExitOk);
    l.dateiname = QStringLiteral("x");
    EXPECT_TRUE(l.Exportieren());
    // Leaves ExitOk false even after a name was accepted.
    l.Abbrechen();
    EXPECT_FALSE(l.ExitOk);
}

}  // namespace LiModFilterTestDetail
