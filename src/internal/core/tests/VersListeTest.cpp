// The dispatch list: the module filter, the selection string, the groups a
// customer's codes set, the output with its legend, and the written file.
#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "internal/core/VersListeLogik.h"
#include "testsupport/Fixture.h"

namespace VersListeTestDetail {

TEST(VersListe, TheModuleFilterListsTheCodesRangesAndPrefixes) {
    int codes = 0;
    for (int b : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 23, 47, 48})
        for (const char* s : {"", "F", "FI"})
            codes +=
                VersListe::ImFilter(QStringLiteral("%1").arg(b, 2, 10, QChar(u'0')) + QString::fromLatin1(s));
    EXPECT_EQ(codes, 57);
    const struct {
        const char* nr;
        bool drin;
    } faelle[] = {{"WS01", true}, {"WS14FI", true}, {"WS14FJ", false}, {"WS22", false}, {"WS24F", true},
                  {"WD-X", true}, {"17ABC", true},  {"18", false},     {"01X", false},  {"ws01", false}};
    for (const auto& f : faelle) EXPECT_EQ(VersListe::ImFilter(QString::fromLatin1(f.nr)), f.drin) << f.nr;
}

TEST(VersListe, FlagsCountersAndTheLineFormat) {
    VersListe::Daten d = VersListe::Neutral();
    EXPECT_EQ(d.legende.size(), 53u);
    d.codes17 = {QStringLiteral("17A"), QStringLiteral("17B")};
    EXPECT_EQ(VersListe::Flags(QStringLiteral("17B"), d), (std::vector<int>{101}));
    EXPECT_TRUE(VersListe::Flags(QStringLiteral("17C"), d).empty());
    EXPECT_TRUE(VersListe::Flags(QStringLiteral("WD1"), d).empty());
    EXPECT_EQ(VersListe::Flags(QStringLiteral("WS15F"), d), (std::vector<int>{21}));
    const QString auswahl =
        VersListe::Auswahl({QStringLiteral("01F            Modul"), QStringLiteral("02")});
    EXPECT_EQ(auswahl, QStringLiteral("|01F            |02|"));
    const QStringList zeilen{QStringLiteral("K1|Name|Str|1010|Wien|AT|x|01|02|"),  // flags 1 to 5
                             QStringLiteral(" |N|S|P|O|L|y|02|"),                  // counted, not listed
                             QStringLiteral("K3|N|S|P|O|L|z|99|")};                // nothing picked
    const QByteArray out = VersListe::Ausgabe(auswahl, zeilen, d);
    const QList<QByteArray> z = out.split('\n');
    EXPECT_EQ(z.at(0), QByteArray("K1\tName\tStr\t1010\tWien\tAT\tx\t1 / 2 / 3 / 4 / 5 / \r"));
    EXPECT_EQ(z.at(1), QByteArray("Legende:\r"));
    EXPECT_EQ(z.at(2), QByteArray("Modulgruppe 1\t2\r"));
    EXPECT_EQ(z.at(3), QByteArray("Modulgruppe 2\t2\r"));
    EXPECT_EQ(z.at(7), QByteArray("Modulgruppe 6\t\r"));
    EXPECT_EQ(z.at(5), QByteArray("Modulgruppe 4\t2\r"));
    EXPECT_EQ(z.at(18), QByteArray("101 - Kalkulationsdatensatz 2\t\r"));
}

TEST(VersListe, NothingSelectedGivesTheLegendAlone) {
    const QByteArray out = VersListe::Ausgabe(VersListe::Auswahl({}), {QStringLiteral("K1|a|b|c|d|e|f|01|")},
                                              VersListe::Neutral());
    EXPECT_TRUE(out.startsWith("Legende:\r\n"));
    EXPECT_EQ(out.count('\n'), 54);
}

class VersListeDatei : public zk::test::Fixture {};

TEST_F(VersListeDatei, TheDataFileReadsBackAndAnExistingOutputIsReplaced) {
    VersListe::Daten d = VersListe::Neutral();
    d.codes17 = {QStringLiteral("17XY")};
    d.legende[1] = QStringLiteral("Gruppe Ä");
    zk::test::WriteFile(path(QStringLiteral("d.txt")), VersListe::DatenBytes(d));
    const VersListe::Daten zurueck = VersListe::Lesen(path(QStringLiteral("d.txt")));
    EXPECT_EQ(zurueck.codes17, d.codes17);
    EXPECT_EQ(zurueck.legende, d.legende);
    EXPECT_EQ(VersListe::Lesen(path(QStringLiteral("fehlt.txt"))).legende, VersListe::Neutral().legende);
    const QString aus = path(QStringLiteral("AUSGABE.TXT"));
    zk::test::WriteFile(aus, QByteArray(5000, 'x'));
    EXPECT_TRUE(VersListe::Schreiben(aus, "neu\r\n").isEmpty());
    EXPECT_EQ(zk::test::ReadFile(aus), QByteArray("neu\r\n"));
    EXPECT_FALSE(VersListe::Schreiben(path(QStringLiteral("fehlt/AUSGABE.TXT")), "x").isEmpty());
}

}  // namespace VersListeTestDetail
