// Lookups in small bills of quantities built here: a position by its number
// (halving in a sorted file, a scan otherwise), the numbering mode and the
// header values of record 4.
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/storage/BoqLookup.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace BoqLookupTestDetail {

using BIBModul01::PLV_KopfWerteLesen;
using BIBModul01::PLV_LiesModus;
using BIBModul01::PLV_PositionSuchen;
using zk::test::WriteFile;

// The record length in bytes; record n starts at offset (n - 1) * L.
constexpr int L = 384;

// A bill of quantities: 40 header records, then one position per number
// (stored at offset 6, blank-padded to 14). `flag` is the 16-bit value at
// positions 288-289 of record 2.
QByteArray Boq(const QList<QByteArray>& numbers, qint16 flag) {
    QByteArray bytes(40 * L, '\0');
    // Positions start at record 41, so three numbers give a last record of 43.
    const qint32 last = 40 + qint32(numbers.size());
    bytes.replace(0, 64, StoreTest::HeaderBytes(last, 41, 710, L, 0, "", ""));
    // Positions count from 1, offsets from 0: position 288 of record 2 is offset 287 behind the
    // record's start at L.
    bytes.replace(L + 287, 2, zk::MKI(flag));
    for (const QByteArray& n : numbers) {
        QByteArray record(L, ' ');
        // The last argument of leftJustified cuts a longer number to 14 bytes, so the replacement
        // keeps the record at L bytes.
        record.replace(6, 14, n.leftJustified(14, ' ', true));
        bytes += record;
    }
    return bytes;
}

// Record 4 with the mode values and the conversion values.
QByteArray WithRecord4(QByteArray boq, qint16 modeFirst, qint16 modeSecond, const QByteArray& text20,
                       double factor, const QByteArray& text6) {
    // Record 4 starts at 3 * 384 = 1152. The three conversion values lie there without a gap: 20
    // bytes from 215, the 8-byte number from 235, 6 bytes from 243.
    const int at = 3 * L;
    boq.replace(at + 332, 2, zk::MKI(modeFirst));
    boq.replace(at + 354, 2, zk::MKI(modeSecond));
    boq.replace(at + 215, 20, text20.leftJustified(20, ' ', true));
    boq.replace(at + 235, 8, zk::MKD(factor));
    boq.replace(at + 243, 6, text6.leftJustified(6, ' ', true));
    return boq;
}

class BoqLookup : public zk::test::Fixture {
protected:
    QString project() const { return path(QStringLiteral("P")); }
    QString plv() const { return project() + QStringLiteral(".PLV"); }
    qint32 find(const QString& number, qint16 mode = -1) {
        QString n = number;
        // A value the search would not give as a last record, so a search that leaves it unset
        // shows up in `lastSeen`.
        qint32 last = -7;
        const qint32 found = PLV_PositionSuchen(n, project(), mode, last);
        // The search pads the caller's number with blanks to 14 characters in place, found or not.
        EXPECT_EQ(n, number.leftJustified(14, u' ', true));
        lastSeen = last;
        return found;
    }
    qint32 lastSeen = 0;
};

TEST_F(BoqLookup, PositionByNumber) {
    // Stored in the order of their compared forms (leading blanks dropped, upper-cased).
    const QList<QByteArray> sortedNumbers = {"01", " 01.01", "01.02", "02", "  03.A", "03.b", "10"};
    // The same numbers out of order.
    const QList<QByteArray> shuffled = {"10", "03.b", "01", "02", " 01.01", "  03.A", "01.02"};
    const struct {
        const char* name;
        QList<QByteArray> numbers;
        qint16 flag;
    } files[] = {
        {"sorted, halving", sortedNumbers, -1},
        {"unsorted, scan", shuffled, 0},
        {"flag other than -1, scan", shuffled, 1},
    };
    for (const auto& f : files) {
        WriteFile(plv(), Boq(f.numbers, f.flag));
        for (int i = 0; i < f.numbers.size(); ++i) {
            // The stored number is compared without its leading blanks and in upper case, so it is
            // looked up in that form: "  03.A" as "03.A" and "03.b" as "03.B".
            const QString stored = QString::fromLatin1(f.numbers[i]).trimmed().toUpper();
            EXPECT_EQ(find(stored), 41 + i) << f.name << " " << stored.toStdString();
        }
        // Seven numbers fill the records 41 to 47.
        EXPECT_EQ(lastSeen, 47) << f.name;
        // These miss in different ways: before the first number, between 01.01 and 01.02, after
        // the last, an empty number, and one that only begins like a stored number.
        for (const char* absent : {"00", "01.015", "99", "", "01.01  x"})
            EXPECT_EQ(find(QString::fromLatin1(absent)), 0) << f.name << " " << absent;
        // The given number is not upper-cased: lower case never matches.
        EXPECT_EQ(find(QStringLiteral("03.b")), 0) << f.name;
        // Leading blanks of the given number count.
        EXPECT_EQ(find(QStringLiteral(" 01.01")), 0) << f.name;
        EXPECT_TRUE(channels().openChannels().isEmpty()) << f.name;
    }
}

TEST_F(BoqLookup, AScanFindsEachPositionAcrossItsReadBlocks) {
    QList<QByteArray> numbers;
    // The numbers fall from 0150 to 0001, so index i holds 150 - i in record 41 + i, and a halving
    // search would go astray. Indexes 64 and 65 are then replaced by numbers that need trimming or
    // upper-casing.
    for (int i = 150; i > 0; --i) numbers << QByteArray::number(i).rightJustified(4, '0');
    numbers[64] = " x.1";
    numbers[65] = "\xe4nd\xfc";  // Windows-1252
    WriteFile(plv(), Boq(numbers, 0));
    // The first and last index, and indexes next to multiples of 64.
    for (int i : {0, 1, 63, 127, 128, 149}) EXPECT_EQ(find(QString::fromLatin1(numbers[i])), 41 + i) << i;
    EXPECT_EQ(find(QStringLiteral("X.1")), 41 + 64);
    EXPECT_EQ(find(QStringLiteral("x.1")), 0);
    EXPECT_EQ(find(QStringLiteral("ÄNDÜ")), 41 + 65);
    EXPECT_EQ(find(QStringLiteral("0151")), 0);
    // With mode 0 an absent number gives the record after the last one, 190 + 1, where mode -1
    // gives 0.
    EXPECT_EQ(find(QStringLiteral("0151"), 0), 191);
    EXPECT_EQ(lastSeen, 190);
}

// The cut shows in the caller's variable too: 17 characters go in and the first 14 come back.
TEST_F(BoqLookup, LongNumberIsCutToFourteenCharacters) {
    WriteFile(plv(), Boq({"12345678901234"}, -1));
    QString n = QStringLiteral("12345678901234XYZ");
    qint32 last = 0;
    EXPECT_EQ(PLV_PositionSuchen(n, project(), -1, last), 41);
    EXPECT_EQ(n, QStringLiteral("12345678901234"));
}

TEST_F(BoqLookup, OtherModesGiveTheInsertionPlace) {
    WriteFile(plv(), Boq({"01", "03", "05"}, -1));
    EXPECT_EQ(find(QStringLiteral("03"), 0), 42);
    // In a sorted file the place is the first record with a greater number: 04 belongs before 05
    // in record 43, and 06 after the last record, 44.
    EXPECT_EQ(find(QStringLiteral("00"), 0), 41);
    EXPECT_EQ(find(QStringLiteral("04"), 0), 43);
    EXPECT_EQ(find(QStringLiteral("06"), 0), 44);
    WriteFile(plv(), Boq({"05", "01", "03"}, 0));
    EXPECT_EQ(find(QStringLiteral("03"), 0), 43);
    // An unsorted file has no place in order, so an absent number goes behind the last record even
    // though 05 stands in record 41.
    EXPECT_EQ(find(QStringLiteral("04"), 0), 44);
}

TEST_F(BoqLookup, NoPositionsOrNoFile) {
    WriteFile(plv(), Boq({}, -1));
    EXPECT_EQ(find(QStringLiteral("01")), 0);
    // The header counts its 40 header records only, and that count comes back as the last record.
    EXPECT_EQ(lastSeen, 40);

    QFile::remove(plv());
    errors().expect(zk::ErrAnswer::Cancel);
    QString n = QStringLiteral("01");
    qint32 last = -7;
    EXPECT_EQ(PLV_PositionSuchen(n, project(), -1, last), 0);
    // The failed search overwrites the -7 with 0, and looking for a missing file must not create
    // it.
    EXPECT_EQ(last, 0);
    EXPECT_FALSE(QFileInfo::exists(plv()));
}

TEST_F(BoqLookup, HeaderClaimingMoreRecordsThanTheFileHolds) {
    for (const qint16 flag : {-1, 0}) {
        QByteArray boq = Boq({"01", "02", "03"}, flag);
        // The first four bytes of the header hold the record count. The search must stay within
        // the three positions really there, by halving (-1) and by scan (0), yet it returns the
        // header's count as the last record.
        boq.replace(0, 4, zk::MKL(2000000000));
        WriteFile(plv(), boq);
        EXPECT_EQ(find(QStringLiteral("03")), 43) << flag;
        EXPECT_EQ(find(QStringLiteral("04")), 0) << flag;
        EXPECT_EQ(lastSeen, 2000000000) << flag;
    }
}

TEST_F(BoqLookup, SearchSharesTheCallersChannel) {
    WriteFile(plv(), Boq({"01", "02"}, -1));
    StoreTest::Opened own = StoreTest::Open(plv(), 100);
    ASSERT_GT(own.channel, 0);
    EXPECT_EQ(find(QStringLiteral("02")), 42);
    // The search must not close a channel the caller has open on the same file.
    EXPECT_TRUE(channels().isOpen(own.channel));
    StoreTest::Close(own);
}

TEST_F(BoqLookup, NumberingMode) {
    const struct {
        qint16 first, second, mode;
    } cases[] = {
        {0, 1, 1}, {0, 2, 2}, {5, 3, 3}, {0, 0, 1}, {1, 0, 3}, {2, 0, 1}, {1, 4, 1}, {1, -1, 1},
    };
    for (const auto& c : cases) {
        WriteFile(plv(), WithRecord4(Boq({}, -1), c.first, c.second, "", 0, ""));
        for (const qint16 accessMode : {100, 200}) {
            StoreTest::Opened o = StoreTest::Open(plv(), accessMode);
            ASSERT_GT(o.channel, 0);
            EXPECT_EQ(PLV_LiesModus(o.channel, accessMode == 100), c.mode) << c.first << "/" << c.second;
            StoreTest::Close(o);
        }
    }
}

TEST_F(BoqLookup, HeaderValues) {
    // PLV_KopfWerteLesen takes no path; it reads the file of the current project.
    zk::currentProject().gProjekt = project();
    const struct {
        QByteArray text20;
        double factor;
        QByteArray text6;
        const char* expected20;
        double expectedFactor;
        const char* expected6;
    } cases[] = {
        {"Umrechnung ATS", 13.7603, "ATS", "Umrechnung ATS", 13.7603, "ATS"},
        {"  vorne", -2.5, " EUR", "  vorne", -2.5, " EUR"},
        {"", 0.0, "", "", 1.0, ""},
        {"x", 0.00000009, "CHF", "x", 1.0, "CHF"},
        {"x", -0.00000009, "CHF", "x", 1.0, "CHF"},
        {"x", 0.0000002, "CHF", "x", 0.0000002, "CHF"},
    };
    for (const auto& c : cases) {
        WriteFile(plv(), WithRecord4(Boq({"01"}, -1), 0, 0, c.text20, c.factor, c.text6));
        QString text20 = QStringLiteral("alt");
        double factor = 99;
        QString text6 = QStringLiteral("alt");
        PLV_KopfWerteLesen(text20, factor, text6);
        EXPECT_EQ(text20, QString::fromLatin1(c.expected20));
        EXPECT_DOUBLE_EQ(factor, c.expectedFactor);
        EXPECT_EQ(text6, QString::fromLatin1(c.expected6));
    }
    EXPECT_TRUE(channels().openChannels().isEmpty());
}

TEST_F(BoqLookup, HeaderValuesOfAMissingFile) {
    zk::currentProject().gProjekt = project();
    errors().expect(zk::ErrAnswer::Cancel);
    QString text20 = QStringLiteral("alt");
    double factor = 99;
    QString text6 = QStringLiteral("alt");
    PLV_KopfWerteLesen(text20, factor, text6);
    // A failed read still resets all three values, so nothing of "alt" or 99 is left for the
    // caller.
    EXPECT_EQ(text20, QString());
    EXPECT_EQ(factor, 1.0);
    EXPECT_EQ(text6, QString());
    EXPECT_FALSE(QFileInfo::exists(plv()));
}

}  // namespace BoqLookupTestDetail
