// The rows of the appointment list and its toolbar table.
#include <gtest/gtest.h>

#include "appointments/core/Zk4TerminListeLogik.h"
#include "base/core/DateUtil.h"

namespace Zk4TerminListeLogikTestDetail {

using L = Zk4TerminListeLogik;

// Builds one appointment, reads it back as the list would and checks each cell by its index, so a
// moved column shows up as a wrong text at a fixed place.
TEST(Zk4TerminListeLogikTest, ARowShowsTheElevenColumns) {
    GLTyp::TerminKopf t;
    t.Nr = QStringLiteral("T0001");
    t.BStatus = 1;
    t.VStatus = 2;
    t.ADat = BIBModul01::DateToNum(QStringLiteral("05.03.2026"));
    t.KdNr = QStringLiteral("HUBER");
    t.Name1 = QStringLiteral("Huber Bau");
    t.LandID = QStringLiteral("AT");
    t.Plz = QStringLiteral("1010");
    t.Ort1 = QStringLiteral("Wien");
    t.TDat = 0;
    t.TErl = QStringLiteral("Maier");
    // The trip through the record's bytes gives the texts their fixed widths: "T0001" goes in with
    // five characters and comes back with ten, which is what the expected cells below count on.
    const L::Zeile z = L::ZeileVon(GLTyp::TerminKopf::fromBytes(t.toBytes()));
    EXPECT_EQ(z[0], QStringLiteral("T0001     ")) << "texts keep their trailing blanks";
    EXPECT_EQ(z[1], QStringLiteral("in Bearbeitung"));
    EXPECT_EQ(z[2], QStringLiteral("Haftung"));
    EXPECT_EQ(z[3], QStringLiteral("05.03.2026"));
    EXPECT_EQ(z[4], QStringLiteral("HUBER     "));
    EXPECT_EQ(z[5].size(), 40);
    EXPECT_EQ(z[6], QStringLiteral("AT-1010   ")) << "the code before all 7 characters of the postcode";
    EXPECT_EQ(z[7].trimmed(), QStringLiteral("Wien"));
    EXPECT_EQ(z[8], QString()) << "no date shows an empty cell";
    EXPECT_EQ(z[9].trimmed(), QStringLiteral("Maier"));
    EXPECT_TRUE(z[10].isEmpty()) << "the hidden column stays empty";
    EXPECT_TRUE(L::Spalten()[10].satzNr) << "column 11 is the hidden one";
    // A country of blanks counts as none, so the dash goes as well: "AT" gives "AT-1010   ", two
    // blanks give "1010   ".
    EXPECT_EQ(L::PlzText(QStringLiteral("  "), QStringLiteral("1010   ")), QStringLiteral("1010   "));
}

TEST(Zk4TerminListeLogikTest, StateWordsAndValuesOutsideTheList) {
    // Both state lists start at 0 but differ in length: 3 is already outside the first and still
    // "Kulanz" in the second. The rows 4 and -1 lie outside both and must give an empty text.
    const struct {
        int wert;
        const char* bearb;
        const char* verr;
    } faelle[] = {{0, "Offen", "Offen"},
                  {1, "in Bearbeitung", "Verrechnet"},
                  {2, "Fertig", "Haftung"},
                  {3, "", "Kulanz"},
                  {4, "", ""},
                  {-1, "", ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(L::BearbStatusText(f.wert), QString::fromUtf8(f.bearb));
        EXPECT_EQ(L::VerrStatusText(f.wert), QString::fromUtf8(f.verr));
    }
}

TEST(Zk4TerminListeLogikTest, ToolbarTableHasSixteenEntriesWithTheMendedTooltip) {
    const std::vector<L::Symbol> s = L::Symbole();
    // ASSERT ends the test here when the table has another length, so the fixed indexes below, up
    // to 13, never reach past its end.
    ASSERT_EQ(s.size(), 16u);
    EXPECT_STREQ(s[2].key, "ID_DEL");
    EXPECT_STREQ(s[2].tip, "Termin löschen");
    EXPECT_STREQ(s[13].key, "ID_ADR");
    EXPECT_STREQ(s[3].key, "") << "a separator";
}

}  // namespace Zk4TerminListeLogikTestDetail
