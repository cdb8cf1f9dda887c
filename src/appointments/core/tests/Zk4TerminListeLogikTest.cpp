// The rows of the appointment list and the key table of its grid.
#include <gtest/gtest.h>

#include "appointments/core/Zk4TerminListeLogik.h"
#include "base/core/DateUtil.h"

namespace Zk4TerminListeLogikTestDetail {

using L = Zk4TerminListeLogik;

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
    const L::Zeile z = L::ZeileVon(GLTyp::TerminKopf::fromBytes(t.toBytes()));
    EXPECT_EQ(z[0], QStringLiteral("T0001     ")) << "texts keep their trailing blanks";
    EXPECT_EQ(z[1], QStringLiteral("in Bearbeitung"));
    EXPECT_EQ(z[2], QStringLiteral("Haftung"));
    EXPECT_EQ(z[3], QStringLiteral("2026.03.05"));
    EXPECT_EQ(z[4], QStringLiteral("HUBER     "));
    EXPECT_EQ(z[5].size(), 40);
    EXPECT_EQ(z[6], QStringLiteral("AT-1010   ")) << "the code before all 7 characters of the postcode";
    EXPECT_EQ(z[7].trimmed(), QStringLiteral("Wien"));
    EXPECT_EQ(z[8], QStringLiteral("..")) << "no date shows the two points";
    EXPECT_EQ(z[9].trimmed(), QStringLiteral("Maier"));
    EXPECT_TRUE(z[10].isEmpty()) << "the hidden column stays empty";
    EXPECT_TRUE(L::Spalten()[10].satzNr) << "column 11 is the hidden one";
    EXPECT_EQ(L::PlzText(QStringLiteral("  "), QStringLiteral("1010   ")), QStringLiteral("1010   "));
}

TEST(Zk4TerminListeLogikTest, StateWordsAndValuesOutsideTheList) {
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

TEST(Zk4TerminListeLogikTest, KeyTable) {
    using B = L::Befehl;
    const struct {
        qint16 key, shift;
        B befehl;
    } faelle[] = {
        {13, 0, B::Kopfdaten},  {13, 3, B::Kopfdaten}, {45, 4, B::Anlegen}, {45, 6, B::Keiner},
        {45, 1, B::Schlucken},  {115, 0, B::Kopieren}, {115, 1, B::Keiner}, {46, 4, B::Loeschen},
        {46, 1, B::Schlucken},  {27, 0, B::Entladen},  {112, 0, B::Hilfe},  {118, 2, B::Schlucken},
        {120, 2, B::Schlucken}, {120, 0, B::Keiner},   {35, 4, B::Ende},    {35, 2, B::Keiner},
        {36, 4, B::Anfang},     {65, 0, B::Keiner},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.key << "/" << f.shift);
        EXPECT_EQ(L::BefehlVon(f.key, f.shift), f.befehl);
    }
}

TEST(Zk4TerminListeLogikTest, ToolbarTableHasSixteenEntriesWithTheMendedTooltip) {
    const std::vector<L::Symbol> s = L::Symbole();
    ASSERT_EQ(s.size(), 16u);
    EXPECT_STREQ(s[2].key, "ID_DEL");
    EXPECT_STREQ(s[2].tip, "Termin löschen");
    EXPECT_STREQ(s[13].key, "ID_ADR");
    EXPECT_STREQ(s[3].key, "") << "a separator";
}

}  // namespace Zk4TerminListeLogikTestDetail
