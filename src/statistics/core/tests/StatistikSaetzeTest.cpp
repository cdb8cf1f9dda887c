// The records of the statistics work file, the counting rule and the kind codes.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/NumberSettings.h"
#include "base/core/Session.h"
#include "statistics/core/StatistikArten.h"
#include "statistics/core/StatistikSaetze.h"

namespace {

using namespace zk::statistics;

// Sample row for the record tests. 2.5 at 40 gives 100 gross, and 10 % discount leaves 90 net.
// Article number and text are longer than their record fields, so the cut is visible.
GLTyp::PosSatz Position(const QString& typ, const QString& wp = QStringLiteral(" ")) {
    GLTyp::PosSatz p;
    p.ZTyp = typ;
    p.Wp = wp;
    // The records hold 14 characters of this, so the final 5 is dropped.
    p.ArtNr = QStringLiteral("123456789012345");                                 // 15 characters
    p.ArtBez = QStringLiteral("Fliesen verlegen im Dünnbett, Format 30x60 ab");  // 43+ characters
    p.Mg = 2.5;
    p.EH = QStringLiteral("m²");
    p.EP = 40;
    p.Rab = 10;
    p.EKPreis = 12.5;
    p.WGr = 7;
    p.KoA = 3;
    return p;
}

// A blank type, Z and S1 count; the types *, T, U, SZ and SG do not. A W in the second field or a
// cancelled invoice excludes even a row whose type would count.
TEST(StatistikZaehlen, RowTypesAlternativesAndCancelledInvoices) {
    struct Fall {
        const char* typ;
        const char* wp;
        bool storniert;
        bool zaehlt;
    };
    const Fall faelle[] = {
        {"  ", " ", false, true},  {"Z ", " ", false, true},  {"S1", " ", false, true},
        {"* ", " ", false, false}, {"T ", " ", false, false}, {"U ", " ", false, false},
        {"SZ", " ", false, false}, {"SG", " ", false, false}, {"  ", "W", false, false},
        {"Z ", "W", false, false}, {"  ", " ", true, false},  {"Z ", " ", true, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(
            PositionZaehlt(Position(QString::fromLatin1(f.typ), QString::fromLatin1(f.wp)), f.storniert),
            f.zaehlt)
            << "'" << f.typ << "' wp '" << f.wp << "' storno " << f.storniert;
}

class StatistikSatz : public ::testing::Test {
protected:
    zk::SessionScope session;
    void SetUp() override {
        // The discount amount and net price expected in the records below are worked out under
        // these two settings, so they are fixed here for each test.
        zk::currentProject().gProjNk = 2;
        zk::currentProject().gRabBerArt = 2;
    }
    StatistikKopf kopf{QStringLiteral("R0042"), QStringLiteral("HUBER"), 44000, QStringLiteral("MAIER")};
};

// Pins the byte layout by offset: a field that moves or changes width shifts what follows it and
// breaks the comparisons.
TEST_F(StatistikSatz, GroupRecordByteForByteInBothOrders) {
    const GLTyp::PosSatz p = Position(QStringLiteral("  "));
    // The last argument puts the customer before the group; 7 is the group number.
    const QByteArray s = GruppenSatz(kopf, p, 7, true);
    ASSERT_EQ(s.size(), kGruppenSatzLaenge);
    // Four key fields: customer 10, group 10, document number 10, article 14, which makes 44
    // bytes.
    EXPECT_EQ(s.left(44), QByteArray("HUBER     0000000007R0042     12345678901234"));
    // The umlaut is one ANSI byte, so 40 characters fill exactly 40 bytes. In UTF-8 it would take
    // two and push the following fields along.
    EXPECT_EQ(s.mid(44, 40), QByteArray("Fliesen verlegen im D\xFCnnbett, Format 30x"));
    EXPECT_EQ(s.mid(84, 8), zk::MKD(2.5));
    EXPECT_EQ(s.mid(92, 4), QByteArray("m\xB2  "));
    EXPECT_EQ(s.mid(96, 8), zk::MKD(40));
    EXPECT_EQ(s.mid(104, 8), zk::MKD(12.5));
    EXPECT_EQ(s.mid(112, 8), zk::MKD(10));
    EXPECT_EQ(s.mid(120, 8), zk::MKD(10));  // 100 gross, 10 % discount
    EXPECT_EQ(s.mid(128, 8), zk::MKD(90));

    // With false the group leads and the customer follows. Zero padding makes byte order agree
    // with numeric order: 0000000002 comes before 0000000010.
    const QByteArray g = GruppenSatz(kopf, p, 7, false);
    EXPECT_EQ(g.left(30), QByteArray("0000000007HUBER     R0042     "));
    // Group 0 is written as ten zeros, not as blanks.
    EXPECT_EQ(GruppenSatz(kopf, p, 0, false).left(10), QByteArray("0000000000"));

    // Customer and group are both ten bytes wide, so the number starts at byte 20 in either order.
    // Text fields come back with their padding.
    const GruppenFelder f = GruppenSatzLesen(s);
    EXPECT_EQ(f.nr, QStringLiteral("R0042     "));
    EXPECT_DOUBLE_EQ(f.netto, 90);
    EXPECT_DOUBLE_EQ(f.ekPreis, 12.5);
}

// Here the article leads, followed by number and customer, 34 bytes together. Date and second
// customer close the record, which ends at byte 132.
TEST_F(StatistikSatz, ArticleRecordByteForByte) {
    const QByteArray s = ArtikelSatz(kopf, Position(QStringLiteral("  ")));
    ASSERT_EQ(s.size(), kArtikelSatzLaenge);
    EXPECT_EQ(s.left(34), QByteArray("12345678901234R0042     HUBER     "));
    EXPECT_EQ(s.mid(34, 40), QByteArray("Fliesen verlegen im D\xFCnnbett, Format 30x"));
    EXPECT_EQ(s.mid(74, 8), zk::MKD(2.5));
    EXPECT_EQ(s.mid(82, 4), QByteArray("m\xB2  "));
    EXPECT_EQ(s.mid(86, 8), zk::MKD(40));
    EXPECT_EQ(s.mid(94, 8), zk::MKD(10));
    EXPECT_EQ(s.mid(102, 8), zk::MKD(10));
    EXPECT_EQ(s.mid(110, 8), zk::MKD(90));
    EXPECT_EQ(s.mid(118, 4), zk::MKL(44000));
    EXPECT_EQ(s.mid(122, 10), QByteArray("MAIER     "));
    const ArtikelFelder f = ArtikelSatzLesen(s);
    EXPECT_EQ(f.dat, 44000);
    EXPECT_EQ(f.zweiter, QStringLiteral("MAIER     "));
}

// The prefix letter uses one of the 14 places, so one digit fewer survives than for a plain
// article. In byte order the small z follows all digits and capitals, the large Z only the digits
// and the capitals before it.
TEST_F(StatistikSatz, AdditionalArticleKeysAreUpperInGroupsAndLowerInArticles) {
    const GLTyp::PosSatz z = Position(QStringLiteral("Z "));
    EXPECT_EQ(GruppenSatz(kopf, z, 1, true).mid(30, 14), QByteArray("Z1234567890123"));
    EXPECT_EQ(ArtikelSatz(kopf, z).left(14), QByteArray("z1234567890123"));
}

// A trailing 1 selects the same letter, extension and key number as the plain code and differs
// only in the overview flag.
TEST(StatistikArten, KindCodes) {
    struct Fall {
        const char* code;
        const char* buchstabe;
        const char* endung;
        qint16 schluessel;
        ZweiterMatch zweiter;
    };
    const Fall faelle[] = {
        {"A", "A", ".Z5A", 100, ZweiterMatch::Keiner},
        {"R", "R", ".Z5R", 101, ZweiterMatch::Lieferkunde},
        {"B", "B", ".Z5B", 103, ZweiterMatch::Lieferadresse},
        {"G", "G", ".Z5G", 106, ZweiterMatch::Keiner},
        {"A1", "A", ".Z5A", 100, ZweiterMatch::Keiner},
        {"G1", "G", ".Z5G", 106, ZweiterMatch::Keiner},
        {"B1", "B", ".Z5B", 103, ZweiterMatch::Lieferadresse},
        {"R1", "R", ".Z5R", 101, ZweiterMatch::Lieferkunde},
    };
    for (const Fall& f : faelle) {
        const auto a = StatistikArtVonCode(QString::fromLatin1(f.code));
        // Must stop the test here, since the lines below dereference the result.
        ASSERT_TRUE(a) << f.code;
        EXPECT_EQ(a->buchstabe, QString::fromLatin1(f.buchstabe));
        EXPECT_EQ(a->endung, QString::fromLatin1(f.endung));
        EXPECT_EQ(a->schluessel, f.schluessel);
        EXPECT_EQ(a->zweiter, f.zweiter);
        EXPECT_EQ(a->uebersicht, qstrlen(f.code) == 2);
    }
    // Refused are the empty code, an unknown letter, a small letter, a suffix other than 1 and a
    // doubled letter.
    for (const char* falsch : {"", "L", "a", "R2", "AA"})
        EXPECT_FALSE(StatistikArtVonCode(QString::fromLatin1(falsch)));
}

}  // namespace
