// The byte layout of the calculation lines and their chains in a project's
// continuation file.
#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "formulas/core/Berechnungszeilen.h"
#include "testsupport/Fixture.h"

namespace {

namespace BZ = Berechnungszeilen;

class BerechnungszeilenTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        QStringList zeilen;
        QList<qint32> bloecke;
        qint16 anzahl = 0;
        qint32 hoechster = 0;
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(
            BIBModul01::FolgedatenModus::Oeffnen, path(QStringLiteral("P.Z5F")), BZ::kBreite, QString(),
            QString(), kanal, hoechster, zeilen, bloecke, anzahl, &warOffen));
    }
    void TearDown() override {
        // TearDown runs even after a fatal failure in SetUp, so kanal may still hold its starting
        // 0, and then there is nothing to close.
        if (kanal > 0) BIBModul01::DB_Close(kanal, warOffen);
    }
    qint16 kanal = 0;
    bool warOffen = false;
};

TEST_F(BerechnungszeilenTest, LineLayoutsOfTheThreeKinds) {
    const QByteArray m = BZ::Packen(BZ::kMenge, {QStringLiteral("2*3"), 6}, BZ::Kopf{10, 3});
    // The 149 bytes are the text at 0, the value at 52, 78 zero bytes, the reserve as a double at
    // 138, the rounding as a 16-bit integer at 146 and one last zero byte.
    ASSERT_EQ(m.size(), 149);
    EXPECT_EQ(m.left(52), QByteArray("2*3").leftJustified(52, ' '));
    EXPECT_EQ(m.mid(52, 8), zk::MKD(6));
    EXPECT_EQ(m.mid(60, 78), QByteArray(78, '\0'));
    EXPECT_EQ(m.mid(138, 8), zk::MKD(10));
    EXPECT_EQ(m.mid(146, 2), zk::MKI(3));
    EXPECT_EQ(m.at(148), '\0');

    // The text has 59 characters; the last seven are cut so that the value keeps its place at 52.
    // Without a header argument the ten header bytes stay zero.
    const QByteArray p = BZ::Packen(BZ::kPreis, {QString(52, u'x') + QStringLiteral("zu lang"), 1.5});
    EXPECT_EQ(p.left(52), QByteArray(52, 'x'));
    EXPECT_EQ(p.mid(138, 10), QByteArray(10, '\0'));

    // A global definition has only 40 bytes for its text, which puts the value at 40 instead of
    // 52. The umlaut takes the single byte E4; two UTF-8 bytes would upset the field's width.
    const QByteArray g = BZ::Packen(BZ::kGlobal, {QStringLiteral("Länge=4,25"), 4.25});
    EXPECT_EQ(g.left(40), QByteArray("L\xe4nge=4,25").leftJustified(40, ' '));
    EXPECT_EQ(g.mid(40, 8), zk::MKD(4.25));
    EXPECT_EQ(g.mid(48), QByteArray(101, '\0'));
    const BZ::Zeile zurueck = BZ::Lesen(BZ::kGlobal, g);
    // Reading keeps the padding, so a caller that compares texts has to trim first.
    EXPECT_EQ(zurueck.formel, QStringLiteral("Länge=4,25").leftJustified(40, u' '));
    EXPECT_EQ(zurueck.wert, 4.25);

    // The reader's choice for a rounding outside 0 to 3: "2 - Nachkomma".
    QByteArray fremd = m;
    // Only the two rounding bytes are exchanged. 7 lies outside the range and reads as 0, while 3,
    // the upper bound, is kept.
    fremd.replace(146, 2, zk::MKI(7));
    EXPECT_EQ(BZ::KopfLesen(fremd).rundung, 0);
    EXPECT_EQ(BZ::KopfLesen(m).rundung, 3);
    EXPECT_EQ(BZ::KopfLesen(m).reserve, 10);
    // Only the value changes.
    const QByteArray neu = BZ::WertErsetzen(BZ::kMenge, m, 7);
    EXPECT_EQ(neu.left(52), m.left(52));
    EXPECT_EQ(neu.mid(52, 8), zk::MKD(7));
    EXPECT_EQ(neu.mid(60), m.mid(60));
}

TEST_F(BerechnungszeilenTest, WriterStoresUpToTheLastLineWithAFormula) {
    const std::vector<BZ::Zeile> zeilen{{QStringLiteral("1"), 1},
                                        {QStringLiteral("  "), 9},
                                        {QStringLiteral("3"), 3},
                                        {QStringLiteral("   "), 0}};
    // The blank last line is dropped, which leaves three records. The blank second line stays with
    // its value 9, because leaving it out would move the line behind it up.
    const auto geschrieben = BZ::Schreibzeilen(BZ::kMenge, zeilen, BZ::Kopf{5, 1});
    ASSERT_EQ(geschrieben.size(), 3u);
    EXPECT_EQ(geschrieben[1].left(52), QByteArray(52, ' '));
    EXPECT_EQ(BZ::Lesen(BZ::kMenge, geschrieben[1]).wert, 9);
    // The header is looked for in the first record; the last one has zeros in its place.
    EXPECT_EQ(BZ::KopfLesen(geschrieben[0]).reserve, 5);
    EXPECT_EQ(geschrieben[2].mid(138, 10), QByteArray(10, '\0'));
    // The auxiliary sheet counts a line of blanks as used.
    EXPECT_EQ(BZ::ZeilenZuSchreiben(zeilen, true), 4);
    EXPECT_EQ(BZ::ZeilenZuSchreiben({{QString(), 0}}), 0);
}

TEST_F(BerechnungszeilenTest, ChainsRoundTripAndAnEmptiedChainHasNoFirstBlock) {
    // The empty line in the middle has to survive the round trip, so that the lines behind it keep
    // their numbers.
    BZ::Kette kette;
    kette.zeilen = BZ::Schreibzeilen(
        BZ::kMenge, {{QStringLiteral("L*B"), 12}, {QString(), 0}, {QStringLiteral("2"), 2}}, BZ::Kopf{10, 2});
    // Goes in as 0 for a chain that does not exist yet and comes back as its first block. The same
    // variable is passed again below to empty that chain and then to start a new one.
    qint32 erster = 0;
    ASSERT_TRUE(BZ::KetteSchreiben(kanal, BZ::kMenge, kette, erster));
    EXPECT_GT(erster, 0);
    BZ::Kette gelesen;
    ASSERT_TRUE(BZ::KetteLesen(kanal, BZ::kMenge, erster, gelesen));
    ASSERT_EQ(gelesen.zeilen.size(), 3u);
    EXPECT_EQ(gelesen.zeilen, kette.zeilen);

    // A sheet-written chain (60 bytes a line) reads in a quote with reserve 0 and rounding 0.
    BZ::Kette blatt;
    // 52 bytes of text and 8 of value make 60. The record read back is filled up to 149 bytes, and
    // the header that was not stored reads as zeros.
    blatt.zeilen = {QByteArray("5").leftJustified(52, ' ') + zk::MKD(5)};
    qint32 blattErster = 0;
    ASSERT_TRUE(BZ::KetteSchreiben(kanal, BZ::kMenge, blatt, blattErster));
    BZ::Kette blattGelesen;
    ASSERT_TRUE(BZ::KetteLesen(kanal, BZ::kMenge, blattErster, blattGelesen));
    ASSERT_EQ(blattGelesen.zeilen.size(), 1u);
    EXPECT_EQ(blattGelesen.zeilen[0].size(), 149);
    EXPECT_EQ(BZ::KopfLesen(blattGelesen.zeilen[0]).reserve, 0);
    EXPECT_EQ(BZ::KopfLesen(blattGelesen.zeilen[0]).rundung, 0);

    // Emptying the chain hands back first block 0, and reading that gives no line.
    gelesen.zeilen.clear();
    ASSERT_TRUE(BZ::KetteSchreiben(kanal, BZ::kMenge, gelesen, erster));
    EXPECT_EQ(erster, 0);
    BZ::Kette leer;
    ASSERT_TRUE(BZ::KetteLesen(kanal, BZ::kMenge, erster, leer));
    EXPECT_TRUE(leer.zeilen.empty());

    // The re-evaluating writer changes position 53 only.
    BZ::Kette g;
    g.zeilen = BZ::Schreibzeilen(BZ::kGlobal, {{QStringLiteral("A=2"), 2}});
    ASSERT_TRUE(BZ::KetteSchreiben(kanal, BZ::kGlobal, g, erster));
    BZ::Kette gLesen;
    ASSERT_TRUE(BZ::KetteLesen(kanal, BZ::kGlobal, erster, gLesen));
    // Trimmed because the text comes back padded to its 40 characters.
    EXPECT_EQ(BZ::Lesen(BZ::kGlobal, gLesen.zeilen[0]).formel.trimmed(), QStringLiteral("A=2"));
}

}  // namespace
