// The small routines the document windows share: row colours by row type,
// the sum of the marked rows, the invoice's customer data in its chain, and
// the VAT numbers split over two header fields.
#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/NumberSettings.h"
#include "base/platform/Progress.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/RechnungKundenDaten.h"
#include "documents/core/SummeMarkierte.h"
#include "documents/core/UidNummer.h"
#include "documents/core/ZeilenFarbe.h"
#include "grid/core/GridModel.h"
#include "grid/core/GridTypes.h"
#include "testsupport/Fixture.h"

namespace DokumentRoutinenTest {

// Each test walks a table of cases and names the running case through SCOPED_TRACE, so a failure
// shows which row of the table broke. The colour and sum cases build a fresh GridModel per pass,
// while the VAT cases work on header records and their byte images. The customer data tests run in
// the derived fixture KundenDaten, which opens a record file and passes one channel and one
// highest block number through all calls. What one case writes there is still in the file for the
// next.
class DokumentRoutinen : public zk::test::Fixture {};

// ZeilenFarbe gets columns 1 to 3 and row 2 of a grid of 5 by 3, so a colour that spills into a
// neighbouring row or column is noticed. The type has to match as a whole apart from trailing
// blanks: "T " colours like "T", but "S" does not count as the start of "SZ" or "SG".
TEST_F(DokumentRoutinen, RowsAreColouredByTheirTypeAndOtherTypesKeepTheirColours) {
    struct Fall {
        const char* typ;
        // An empty value means that no cell may get a background. The numbers are OLE colours with
        // red in the lowest byte, so 255 is pure red and 16776960 (hex FFFF00) is blue plus green,
        // not yellow.
        std::optional<quint32> farbe;
    };
    const Fall faelle[] = {{"*", 255},      {"SZ", 65535}, {"SG", 65535}, {"T", 65280},  {"Z", 16711935},
                           {"U", 16776960}, {"W", {}},     {"", {}},      {"T ", 65280}, {"S", {}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        zk::grid::GridModel grid;
        grid.setMaxCols(5);
        grid.setMaxRows(3);
        modZk4_01::ZeilenFarbe(grid, QString::fromLatin1(f.typ), 1, 3, 2);
        for (int col = 1; col <= 5; ++col) {
            for (int row = 1; row <= 3; ++row) {
                const std::optional<QColor> hg = grid.effectiveStyle(col, row).background;
                if (f.farbe && row == 2 && col <= 3) {
                    // Has to be an ASSERT, because the next line dereferences the optional.
                    ASSERT_TRUE(hg.has_value()) << col;
                    EXPECT_EQ(*hg, zk::grid::FromOleColour(*f.farbe)) << col;
                } else {
                    EXPECT_FALSE(hg.has_value()) << col << "/" << row;
                }
            }
        }
    }
}

// Takes the comments of the status bar.
class Kommentare : public zk::Progress {
public:
    // Other actions and both numbers are dropped, so texte holds just the comment texts in the
    // order they came.
    void StatusBar_Handler(int aktion, int, int, const QString& kommentar) override {
        if (aktion == zk::StatusAction::Comment) texte << kommentar;
    }
    QStringList texte;
};

TEST_F(DokumentRoutinen, TheSumOfMarkedRowsLeavesOutHiddenRowsAndNeedsTwoMarks) {
    // The amounts are stored in the grid as text such as "1.001,25", and the expected comment is
    // formatted the same way. Both depend on these process-wide separators, so they are set before
    // any case runs.
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    zk::numberSettings().gTausenderTrenner = QStringLiteral(".");
    struct Fall {
        const char* name;
        QList<int> markiert;
        QList<int> versteckt;
        std::optional<double> summe;
        // A null pointer stands for no comment at all, which goes together with an empty summe.
        const char* kommentar;
    };
    // Three marks give 1001.25 + 20.5 + 0.25 = 1022, shown with two decimals as "1.022,00". With
    // row 2 hidden its 20.5 drops out and 1001.25 + 7 = 1008.25 remains. A single mark yields
    // neither a sum nor a comment.
    const Fall faelle[] = {
        {"three rows", {1, 2, 4}, {}, 1001.25 + 20.5 + 0.25, "Summe aller markierten Anbote: 1.022,00"},
        {"a hidden row left out", {1, 2, 3}, {2}, 1001.25 + 7, "Summe aller markierten Anbote: 1.008,25"},
        {"one row", {2}, {}, {}, nullptr},
        {"none", {}, {}, {}, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Created anew for each case, so texte starts empty and a comment from the case before
        // cannot satisfy this one.
        zk::ProcessWide<zk::Progress>::Scope<Kommentare> kommentare;
        zk::grid::GridModel grid;
        grid.setMaxCols(9);
        grid.setMaxRows(4);
        // The leading blank of the last amount is deliberate input: it must still count as 0.25 in
        // the first case.
        const char* betraege[] = {"1.001,25", "20,50", "7", " 0,25"};
        for (int r = 1; r <= 4; ++r) grid.setText(8, r, QString::fromLatin1(betraege[r - 1]));
        for (const int r : f.markiert) grid.setMarked(r, true);
        for (const int r : f.versteckt) grid.setRowHidden(r, true);
        // A cell outside the summed column 8. The checks at the end of the pass expect it to be
        // active still, so summing must not move the user's cursor.
        grid.setActiveCell(3, 2);
        const std::optional<double> summe = modZk4_01::SummeMarkierte(grid, 8, QStringLiteral("Anbote"));
        EXPECT_EQ(summe.has_value(), f.summe.has_value());
        if (summe && f.summe) {
            EXPECT_DOUBLE_EQ(*summe, *f.summe);
        }
        // Comparing the whole list also catches a comment that is sent twice.
        EXPECT_EQ(kommentare->texte,
                  f.kommentar ? QStringList{QString::fromUtf8(f.kommentar)} : QStringList{});
        EXPECT_EQ(grid.activeCol(), 3);
        EXPECT_EQ(grid.activeRow(), 2);
    }
}

class KundenDaten : public DokumentRoutinen {
protected:
    // DB_Open hands back the channel, the highest block and the open flag that the tests and
    // TearDown go on using. If the ASSERT fails, gtest skips the test body but still runs
    // TearDown, which then closes with the flag as DB_Open left it.
    void SetUp() override {
        datei = path(QStringLiteral("P.Z5F"));
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 200, kanal, hoechster, offen));
    }
    void TearDown() override { BIBModul01::DB_Close(kanal, offen); }
    // The stored line of the chain at `start`, as bytes.
    QByteArray zeile(qint32 start) {
        // Lines and blocks are counted from 1, so element 0 is a filler and the start block goes
        // into element 1. The count n goes in as 0 and comes back as the number of lines read,
        // here 1.
        QStringList z(3);
        QList<qint32> b{0, start, 0};
        qint16 n = 0;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), 149, QStringLiteral(" "), QString(), kanal,
                                              hoechster, z, b, n));
        EXPECT_EQ(n, 1);
        return zk::ToAnsi(z.value(1));
    }
    QString datei;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
};

// Mode 2 writes and mode 1 reads. The line holds a 2-byte integer, 6 bytes of text and a 4-byte
// day number, which makes the 12 bytes.
TEST_F(KundenDaten, WritesTheTwelveBytesAndReadsThemBack) {
    struct Fall {
        const char* name;
        modZk4_01::KundenDatenWerte werte;
        QByteArray bytes;  // the first 12 bytes of the line
        // Kept apart from werte because the round trip changes values: the text comes back at its
        // full 6 characters and an empty number as a qint16 0.
        modZk4_01::KundenDatenWerte gelesen;
    };
    // "GROSS" is filled up with a blank and "KATEGORIE" is cut to "KATEGO". A missing date is
    // stored as four 0 bytes and reads back as an empty text, not as some first day.
    const Fall faelle[] = {
        {"all three",
         {QVariant(17), QStringLiteral("GROSS"), QStringLiteral("05.03.2023")},
         zk::MKI(17) + "GROSS " + zk::MKL(BIBModul01::DateToNum(QStringLiteral("05.03.2023"))),
         {QVariant::fromValue(qint16(17)), QStringLiteral("GROSS "), QStringLiteral("05.03.2023")}},
        {"number empty",
         {QVariant(QString()), QStringLiteral("KATEGORIE"), QStringLiteral("31.12.1999")},
         QByteArray(2, '\0') + "KATEGO" + zk::MKL(BIBModul01::DateToNum(QStringLiteral("31.12.1999"))),
         {QVariant::fromValue(qint16(0)), QStringLiteral("KATEGO"), QStringLiteral("31.12.1999")}},
        {"nothing",
         {QVariant(), QString(), QString()},
         QByteArray(2, '\0') + "      " + QByteArray(4, '\0'),
         {QVariant::fromValue(qint16(0)), QStringLiteral("      "), QString()}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The routine takes the values by non-const reference, since reading fills the same
        // parameter, so it works on a copy and the table stays intact.
        modZk4_01::KundenDatenWerte w = f.werte;
        // A start of 0 means there is no chain yet. Writing creates one and returns its first
        // block through this variable, which is why the check below expects at least 2.
        qint32 start = 0;
        QList<qint32> bloecke{0, 0, 0};
        ASSERT_TRUE(modZk4_01::RechnungKundenDaten(2, start, kanal, hoechster, bloecke, w));
        ASSERT_GE(start, 2);
        const QByteArray z = zeile(start);
        EXPECT_EQ(z.left(12), f.bytes);
        // The other 137 bytes of the 149-byte line have to be 0, not blanks.
        EXPECT_EQ(z.mid(12), QByteArray(149 - 12, '\0'));

        modZk4_01::KundenDatenWerte gelesen;
        QList<qint32> b2{0, 0, 0};
        ASSERT_TRUE(modZk4_01::RechnungKundenDaten(1, start, kanal, hoechster, b2, gelesen));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(gelesen[i], f.gelesen[i]) << i;

        // Written again over its own block.
        const qint32 vorher = hoechster;
        // This time start and bloecke still carry the chain from the first write. The highest
        // block must therefore stay the same; a rise would mean that every save of an invoice
        // takes up new space.
        w = f.werte;
        ASSERT_TRUE(modZk4_01::RechnungKundenDaten(2, start, kanal, hoechster, bloecke, w));
        EXPECT_EQ(hoechster, vorher);
    }
}

// Reading with start 0 succeeds and does not touch the caller's values, so defaults set beforehand
// survive.
TEST_F(KundenDaten, AnEmptyChainLeavesTheValuesAndABadValueWritesNothing) {
    modZk4_01::KundenDatenWerte w{QVariant(3), QStringLiteral("X"), QStringLiteral("01.02.2020")};
    qint32 start = 0;
    QList<qint32> bloecke{0, 0, 0};
    ASSERT_TRUE(modZk4_01::RechnungKundenDaten(1, start, kanal, hoechster, bloecke, w));
    EXPECT_EQ(w[0], QVariant(3));
    EXPECT_EQ(w[2], QStringLiteral("01.02.2020"));

    const QByteArray vorher = zk::test::ReadFile(datei);
    // One failure per conversion: a word instead of a number, 40000 above the 32767 that 2 bytes
    // can hold, and a day and month that do not exist. Each call must return false and leave start
    // at 0, so no chain is begun before all values have converted.
    for (const modZk4_01::KundenDatenWerte& schlecht :
         {modZk4_01::KundenDatenWerte{QStringLiteral("zwölf"), QString(), QString()},
          modZk4_01::KundenDatenWerte{QVariant(40000), QString(), QString()},
          modZk4_01::KundenDatenWerte{QVariant(), QString(), QStringLiteral("32.13.2020")}}) {
        modZk4_01::KundenDatenWerte s = schlecht;
        EXPECT_FALSE(modZk4_01::RechnungKundenDaten(2, start, kanal, hoechster, bloecke, s));
        EXPECT_EQ(start, 0);
    }
    EXPECT_EQ(zk::test::ReadFile(datei), vorher);
}

TEST_F(DokumentRoutinen, VatNumbersAreSplitTwelvePlusFourAndReadBackJoined) {
    struct Fall {
        const char* uid;
        const char* teil1;
        const char* teil2;
        const char* gelesen;
    };
    // The 11 characters of the first number are padded to 12 and the second field becomes four
    // blanks. Reading joins both fields and drops the trailing blanks, so the padding never
    // reaches the caller.
    const Fall faelle[] = {
        {"ATU12345678", "ATU12345678 ", "    ", "ATU12345678"},             // 11 characters
        {"DE1234567890ABCD", "DE1234567890", "ABCD", "DE1234567890ABCD"},   // 16 characters
        {"DE1234567890ABCDE", "DE1234567890", "ABCD", "DE1234567890ABCD"},  // the 17th is lost
        {"", "            ", "    ", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.uid);
        const QString uid = QString::fromLatin1(f.uid);
        GLTyp::RechnungKopf r;
        modZk4_01::SetReUID(r, uid);
        EXPECT_EQ(r.UIDNr, QLatin1String(f.teil1));
        EXPECT_EQ(r.UIDNr2, QLatin1String(f.teil2));
        EXPECT_EQ(modZk4_01::GetReUID(r), QLatin1String(f.gelesen));
        // The two parts do not lie side by side in the record: 12 bytes at offset 60 and 4 at
        // offset 765. Checking the raw bytes pins these places, which a round trip alone would
        // not.
        const QByteArray bytes = r.toBytes();
        EXPECT_EQ(bytes.mid(60, 12), QByteArray(f.teil1));
        EXPECT_EQ(bytes.mid(765, 4), QByteArray(f.teil2));
        EXPECT_EQ(modZk4_01::GetReUID(GLTyp::RechnungKopf::fromBytes(bytes)), QLatin1String(f.gelesen));

        GLTyp::BestellungKopf b;
        modZk4_01::SetBestUID(b, uid);
        // The order header holds two VAT numbers. The added "?" makes the second differ from the
        // first, so setters that write into each other's fields are caught for the shorter
        // numbers.
        modZk4_01::SetBestUID2(b, uid + QStringLiteral("?"));
        const QByteArray bb = b.toBytes();
        EXPECT_EQ(bb.mid(317, 12), QByteArray(f.teil1));
        EXPECT_EQ(bb.mid(973, 4), QByteArray(f.teil2));
        EXPECT_EQ(modZk4_01::GetBestUID(b), QLatin1String(f.gelesen));
        EXPECT_EQ(bb.mid(586, 12),
                  (QString::fromLatin1(f.uid) + "?").leftJustified(16, u' ').left(12).toLatin1());
        // An empty number gives "?" here, while after 16 characters the "?" is the 17th and is
        // lost.
        EXPECT_EQ(modZk4_01::GetBestUID2(b), (uid + QStringLiteral("?")).left(16));
    }
}

}  // namespace DokumentRoutinenTest
