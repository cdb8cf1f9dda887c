// The print options of a document in their chain of two lines.
#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/storage/tests/ChainTestSupport.h"
#include "documents/core/DruckOptionen.h"

namespace DruckOptionenTestDetail {

// Checks how 30 print options are packed into two lines of 149 bytes and unpacked again by
// DruckOptionenLesenSchreiben, where mode 1 reads, mode 2 writes and start carries the chain's
// first block in and out. The options sit in elements 1 to 30 of a list of 31. The reading tests
// plant raw bytes in a chain and look at the option that comes out; the writing test compares the
// stored bytes with lines built by hand. The line spacing, option 6, is also tied to a registry
// value that writing sets and reading falls back on.
QVariant I(int v) { return QVariant::fromValue<qint16>(qint16(v)); }

// The helpers go round the routine under test: kette stores raw lines through DB_Folgedaten and
// zeilen walks the bytes of the file itself. An error made alike in writing and reading therefore
// cannot cancel itself out.
class DruckOptionen : public ChainTest::ChainFixture {
protected:
    void setting(const QVariant& v) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("ZkDrZeiAbst"), v);
    }
    // The default is an empty text, so a missing value differs from a stored "0".
    QString settingText() {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                        QStringLiteral("ZkDrZeiAbst"), QString())
            .toString();
    }
    // A chain of the two lines as given (filled up with 0 bytes); its start.
    qint32 kette(QByteArray z1, QByteArray z2) {
        // The last argument also cuts longer input, so both lines are exactly 149 bytes. An empty
        // array becomes a line of zeros.
        z1 = z1.leftJustified(149, '\0', true);
        z2 = z2.leftJustified(149, '\0', true);
        QStringList zeilen{QString(), zk::FromAnsi(z1), zk::FromAnsi(z2)};
        QList<qint32> bloecke{0, 0, 0, 0};
        qint16 n = 2;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), 149, QStringLiteral(" "), QString(), kanal,
                                              hoechster, zeilen, bloecke, n));
        return bloecke.at(1);
    }
    QList<QVariant> lesen(qint32 start) {
        QList<QVariant> o(31);
        // Option 13 is not part of the stored data. The marker text shows on each read that the
        // routine leaves the caller's value there alone.
        o[13] = QStringLiteral("bleibt");
        EXPECT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(1, start, kanal, hoechster, o));
        EXPECT_EQ(o[13], QVariant(QStringLiteral("bleibt")));
        return o;
    }
    // The two stored lines of the chain at `start`.
    QList<QByteArray> zeilen(qint32 start) {
        const ChainTest::Walk w = ChainTest::WalkChain(zk::test::ReadFile(file_), kSize, 0, ' ', start, true);
        EXPECT_TRUE(w.error.isEmpty()) << w.error.toStdString();
        QList<QByteArray> out;
        for (const QString& z : w.lines) out << zk::ToAnsi(z);
        return out;
    }
};

TEST_F(DruckOptionen, ANewDocumentReadsAsZerosAndEmptyTexts) {
    const QList<QVariant> o = lesen(0);
    for (int i = 1; i <= 30; ++i) {
        if (i == 13) continue;
        SCOPED_TRACE(i);
        // These five are the text options; all others are numbers and read as 0 when there is no
        // chain.
        if (i == 9 || i == 11 || i == 14 || i == 25 || i == 29)
            EXPECT_EQ(o[i].toString(), QString());
        else
            EXPECT_EQ(o[i].toDouble(), 0.0);
    }
}

TEST_F(DruckOptionen, ReadingCorrectsTheStoredValues) {
    struct Case {
        int index;
        // The line is 1 or 2 and pos counts bytes from 1, so option 30 at pos 102 begins at offset
        // 101.
        int zeile, pos;
        QByteArray gespeichert;
        QVariant gelesen;
    };
    // The rules differ by option. For 1, 2, 3 and 16 a negative value reads as 1, and option 1
    // keeps a 5. Options 4 and 24 count only -1 as on, so a stored 1 reads as 0. Option 5 keeps 2
    // but turns 3 and -1 into 0, and option 28 keeps -1. Among the amounts, 1e9 is still accepted
    // while 2e9 and -1e9 - 1 read as 0. Option 30 drops -1500, which option 26 keeps.
    const Case cases[] = {
        {1, 1, 1, zk::MKI(-1), I(1)},         {2, 1, 3, zk::MKI(-2), I(1)},
        {3, 1, 5, zk::MKI(-1), I(1)},         {16, 1, 136, zk::MKI(-1), I(1)},
        {1, 1, 1, zk::MKI(5), I(5)},          {4, 1, 7, zk::MKI(-1), I(1)},
        {4, 1, 7, zk::MKI(1), I(0)},          {4, 1, 7, zk::MKI(2), I(0)},
        {24, 1, 140, zk::MKI(-1), I(1)},      {24, 1, 140, zk::MKI(1), I(0)},
        {5, 1, 9, zk::MKI(3), I(0)},          {5, 1, 9, zk::MKI(2), I(2)},
        {5, 1, 9, zk::MKI(-1), I(0)},         {17, 1, 138, zk::MKI(-1), I(0)},
        {28, 1, 142, zk::MKI(-1), I(-1)},     {28, 1, 142, zk::MKI(2), I(0)},
        {7, 1, 13, zk::MKD(2e9), 0.0},        {7, 1, 13, zk::MKD(1e9), 1e9},
        {8, 1, 21, zk::MKD(-1e9 - 1), 0.0},   {10, 1, 54, zk::MKD(-12.5), -12.5},
        {12, 1, 87, zk::MKD(3e9), 0.0},       {15, 1, 128, zk::MKD(4e9), 0.0},
        {18, 2, 1, zk::MKI(-14), I(0)},       {19, 2, 3, zk::MKD(-3), 0.0},
        {22, 2, 21, zk::MKI(30), I(30)},      {23, 2, 23, zk::MKD(2.5), 2.5},
        {30, 2, 102, zk::MKD(-1500), 0.0},    {30, 2, 102, zk::MKD(999), 999.0},
        {26, 2, 61, zk::MKD(-1500), -1500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << c.index << " " << c.gelesen.toString().toStdString());
        // All other bytes stay 0, so just the one planted value can affect the result.
        QByteArray z1(149, '\0'), z2(149, '\0');
        (c.zeile == 1 ? z1 : z2).replace(c.pos - 1, c.gespeichert.size(), c.gespeichert);
        const QList<QVariant> o = lesen(kette(z1, z2));
        EXPECT_EQ(o[c.index].toDouble(), c.gelesen.toDouble());
    }
}

TEST_F(DruckOptionen, ANegativeLineSpacingReadsAsTheSetting) {
    QByteArray z1(149, '\0');
    // Offset 10 is position 11, the place of option 6.
    z1.replace(10, 2, zk::MKI(-1));
    const qint32 start = kette(z1, {});
    EXPECT_EQ(lesen(start)[6].toInt(), 0) << "no setting";
    // The chain is not written again between the reads, so the fallback is looked up on each read.
    // A negative setting is no use as a fallback either and gives 0.
    setting(4);
    EXPECT_EQ(lesen(start)[6].toInt(), 4);
    setting(-2);
    EXPECT_EQ(lesen(start)[6].toInt(), 0);
}

TEST_F(DruckOptionen, WritingFillsTheTemplatesAndReadsBackUnchanged) {
    QList<QVariant> o(31);
    for (int i = 1; i <= 30; ++i) o[i] = I(0);
    o[1] = I(1), o[2] = I(-1), o[4] = I(1), o[24] = I(-1), o[5] = I(2), o[6] = I(3);
    o[7] = 5.5, o[8] = -100.0, o[10] = 3.0, o[12] = 7.25, o[15] = 1.0, o[19] = 2.0, o[21] = 3.0;
    o[23] = 4.0, o[26] = 10.0, o[27] = 20.0, o[30] = 12.5;
    o[9] = QStringLiteral("Aufschlag");
    o[11] = QStringLiteral("Fracht");
    o[14] = QString(30, QLatin1Char('x'));  // longer than its 25
    o[25] = QStringLiteral("geleistete Zahlungen");
    o[29] = QStringLiteral("Skonto 3 %");  // 10 characters
    o[13] = 99.0;
    // Option 22 is stored as a 2-byte integer, so the fraction cannot survive.
    o[17] = I(1), o[28] = I(-1), o[18] = I(14), o[20] = I(30), o[22] = 2.6;  // 2.6 rounds to 3
    qint32 start = 0;
    ASSERT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(2, start, kanal, hoechster, o));
    ASSERT_GT(start, 1);
    EXPECT_EQ(settingText(), QStringLiteral("3")) << "the line spacing becomes the fallback";

    const QList<QByteArray> z = zeilen(start);
    ASSERT_EQ(z.size(), 2);
    QByteArray e1(149, '\0');
    // Takes positions counted from 1 and overwrites in place, so the line keeps its length as long
    // as the value fits.
    const auto put = [](QByteArray& z, int pos, const QByteArray& v) { z.replace(pos - 1, v.size(), v); };
    // The blanks have to go in before the texts, which then cover only their first characters. In
    // the other order they would wipe the texts out.
    put(e1, 29, QByteArray(25, ' '));
    put(e1, 62, QByteArray(25, ' '));
    put(e1, 103, QByteArray(25, ' '));
    put(e1, 1, zk::MKI(1));
    put(e1, 3, zk::MKI(-1));
    // Option 4 went in as 1. The reader takes only -1 as on, so a stored 1 would come back as 0.
    put(e1, 7, zk::MKI(-1));
    put(e1, 9, zk::MKI(2));
    put(e1, 11, zk::MKI(3));
    put(e1, 13, zk::MKD(5.5));
    put(e1, 21, zk::MKD(-100));
    put(e1, 29, "Aufschlag");
    put(e1, 54, zk::MKD(3));
    put(e1, 62, "Fracht");
    put(e1, 87, zk::MKD(7.25));
    // Cut to 25 characters, which fill positions 103 to 127. One more would run into option 15 at
    // 128.
    put(e1, 103, QByteArray(25, 'x'));
    put(e1, 128, zk::MKD(1));
    put(e1, 136, zk::MKI(0));
    put(e1, 138, zk::MKI(1));
    put(e1, 140, zk::MKI(-1));
    put(e1, 142, zk::MKI(-1));
    EXPECT_EQ(z[0].toHex(), e1.toHex()) << "option 4 stored as -1; positions 95-102 and 144-149 zero";
    QByteArray e2(149, '\0');
    // Only option 25 has a blank field in the second line. Option 29 at 77 is not prefilled, so
    // its 10 characters are followed by 15 zero bytes up to position 101.
    put(e2, 31, QByteArray(30, ' '));
    put(e2, 1, zk::MKI(14));
    put(e2, 3, zk::MKD(2));
    put(e2, 11, zk::MKI(30));
    put(e2, 13, zk::MKD(3));
    put(e2, 21, zk::MKI(3));
    put(e2, 23, zk::MKD(4));
    put(e2, 31, "geleistete Zahlungen");
    put(e2, 61, zk::MKD(10));
    put(e2, 69, zk::MKD(20));
    put(e2, 77, "Skonto 3 %");
    put(e2, 102, zk::MKD(12.5));
    EXPECT_EQ(z[1].toHex(), e2.toHex());

    // Read, write back what was read, read again: unchanged.
    const QList<QVariant> eins = lesen(start);
    EXPECT_EQ(eins[4].toInt(), 1);
    EXPECT_EQ(eins[24].toInt(), 1);
    EXPECT_EQ(eins[9].toString(), QStringLiteral("Aufschlag") + QString(16, QLatin1Char(' ')));
    // The zero bytes behind the text come back as characters, so this option has 25 characters
    // after reading and is not padded with blanks like option 9.
    EXPECT_EQ(eins[29].toString(), QStringLiteral("Skonto 3 %") + QString(15, QChar(0)));
    QList<QVariant> zurueck = eins;
    const qint32 vorher = start;
    ASSERT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(2, start, kanal, hoechster, zurueck));
    EXPECT_EQ(start, vorher) << "the chain's blocks are reused";
    // Option 24 was handed in as 1 this time, not as -1. It can only read as 1 again if writing
    // turned it into -1, as it does for option 4.
    EXPECT_EQ(lesen(start), eins);
    EXPECT_EQ(zeilen(start)[0].mid(6, 2), zk::MKI(-1)) << "option 4 stays on for the next reader";
}

// "ja" is not a number, so the call fails before a chain is begun: start stays 0 and the file does
// not grow.
TEST_F(DruckOptionen, AnOptionThatDoesNotConvertWritesNothing) {
    QList<QVariant> o(31);
    o[3] = QStringLiteral("ja");
    qint32 start = 0;
    const qint64 size = fileSize();
    EXPECT_FALSE(modZk4_01::DruckOptionenLesenSchreiben(2, start, kanal, hoechster, o));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(fileSize(), size);
    // A list of 30 ends at element 29 and has no place for option 30, so even reading is refused.
    QList<QVariant> kurz(30);
    EXPECT_FALSE(modZk4_01::DruckOptionenLesenSchreiben(1, start, kanal, hoechster, kurz));
    EXPECT_FALSE(modZk4_01::DruckOptionenLesenSchreiben(3, start, kanal, hoechster, o));
}

}  // namespace DruckOptionenTestDetail
