// The conversion of older mail books: only the entries of 2002, numbered in
// reading order and sorted by key, their kinds from the kind texts; short
// and overcounted older files; an existing book replaced only on request.
#include "base/core/FieldPacking.h"
#include "mailbook/core/POCls.h"
#include "mailbook/core/POKonvertierung.h"
#include "testsupport/Fixture.h"

namespace POKonvertierungTest {

// One entry of an older file as the tests state it. art and match may have at most ten characters:
// AlteDatei pads them but does not cut them, and a longer text would shift the fields behind it.
struct Alt {
    qint32 tag;  // days since 01.01.1980
    const char* art;
    const char* match;
};

// 8036 is 01.01.2002, 8400 31.12.2002.
QByteArray AlteDatei(const std::vector<Alt>& eintraege, qint32 kopfZahl = -1) {
    QByteArray d(200, '\0');
    // The count in the first four bytes includes the header record, so one entry gives 2. A
    // kopfZahl of 0 or more replaces it, for headers that do not match the file.
    d.replace(0, 4, zk::MKL(kopfZahl >= 0 ? kopfZahl : qint32(eintraege.size()) + 1));
    for (const Alt& e : eintraege) {
        // An older record has 200 bytes: four zero bytes, the day number at 4, the kind at 8, the
        // match code at 18 and the name at 28. The rest stays blank.
        QByteArray s(200, ' ');
        s.replace(0, 4, QByteArray(4, '\0'));
        s.replace(4, 4, zk::MKL(e.tag));
        s.replace(8, 10, QByteArray(e.art).leftJustified(10, ' '));
        s.replace(18, 10, QByteArray(e.match).leftJustified(10, ' '));
        s.replace(28, 30, QByteArray("Name ").append(e.match).leftJustified(30, ' '));
        d += s;
    }
    return d;
}

class Konvertierung : public zk::test::Fixture {
protected:
    // With the closing slash, because file names are appended to it directly.
    QString ordner() const { return folder() + QStringLiteral("/"); }
    struct Eintrag {
        QString schluessel, typ;
        qint16 art;
        QString match;
    };
    // Reads the converted book back through POCls, in record order and so sorted by key. satz2, if
    // given, receives the last number from record 2, read from the file after the book is closed.
    std::vector<Eintrag> buch(QString* satz2 = nullptr) {
        POCls po;
        po.DateiNamen(ordner() + QStringLiteral("Postbuch.PBU"));
        EXPECT_TRUE(po.OpenPO(102));
        std::vector<Eintrag> e;
        for (qint32 n = 11; n <= po.GetIndexPO(); ++n) {
            qint32 s = n;
            po.GetPO(s);
            e.push_back({po.DatumOhneP() + po.ID(), po.typ(), po.Art(), po.AdrMatch()});
        }
        po.ClosePO();
        if (satz2)
            *satz2 = QString::fromLatin1(
                zk::test::ReadFile(ordner() + QStringLiteral("Postbuch.PBU")).mid(256, 8));
        return e;
    }
};

TEST_F(Konvertierung, OnlyTwoThousandTwoNumberedInReadingOrderSortedByKey) {
    // 8035 and 8401 are the days just before and after 2002 and must be left out. 8050 is 14 days
    // after 01.01.2002, so 15.01.2002.
    zk::test::WriteFile(path(QStringLiteral("Postbuch.PBE")),
                        AlteDatei({{8035, "Brief", "ALT2001"},
                                   {8050, "Brief/E", "E1"},    // 15.01.2002
                                   {8100, "Briefpost", "E2"},  // 06.03.2002
                                   {8401, "Paket", "NEU2003"},
                                   {8400, "Fax", "E3"}}));  // 31.12.2002
    // This file is read after the other one, so its entries continue with 4 and 5. Day 0 is
    // 01.01.1980 and is left out as well.
    zk::test::WriteFile(path(QStringLiteral("Postbuch.PBA")),
                        AlteDatei({{8045, "Paket", "A1"}, {8036, "", "A2"}, {0, "Brief", "NULL"}}));
    QStringList fortschritt;
    ASSERT_EQ(POKonvertierung::Konvertieren(ordner(), [&](const QString& s) { fortschritt << s; }),
              POKonvertierung::Ergebnis::Konvertiert);
    ASSERT_FALSE(fortschritt.isEmpty());
    // The first progress text belongs to the first entry taken over. The one of 2001 before it is
    // not reported and uses up no number.
    EXPECT_EQ(fortschritt.first(), QStringLiteral("E - 2002011500000001"));
    QString satz2;
    const auto e = buch(&satz2);
    ASSERT_EQ(e.size(), 5u);
    // Sorting by key puts the dates first, so number 5, of 01.01.2002, leads although it was read
    // last. "Fax" and the empty kind both become 0.
    const std::vector<std::tuple<const char*, const char*, int, const char*>> erwartet{
        {"2002010100000005", "A", 0, "A2"},
        {"2002011000000004", "A", 4, "A1"},
        {"2002011500000001", "E", 2, "E1"},
        {"2002030600000002", "E", 1, "E2"},
        {"2002123100000003", "E", 0, "E3"}};
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].schluessel, QString::fromLatin1(std::get<0>(erwartet[i])));
        EXPECT_EQ(e[i].typ, QString::fromLatin1(std::get<1>(erwartet[i])));
        EXPECT_EQ(e[i].art, std::get<2>(erwartet[i]));
        EXPECT_EQ(e[i].match, QString::fromLatin1(std::get<3>(erwartet[i])));
    }
    // Record 2 must hold the last number given by the conversion, or the next NewPO would start
    // again at 1.
    EXPECT_EQ(satz2, QStringLiteral("00000005"));
    // The next entry continues the numbering.
    POCls po;
    po.DateiNamen(ordner() + QStringLiteral("Postbuch.PBU"));
    ASSERT_TRUE(po.OpenPO(100));
    QString d = QStringLiteral("01.02.2024"), nr;
    ASSERT_EQ(po.NewPO(d, QStringLiteral("E"), nr, QString()), POCls::Neuanlage::Angelegt);
    EXPECT_EQ(nr, QStringLiteral("00000006"));
    po.ClosePO();
}

// Every field of an older entry, each filled to its width with a mark at
// both ends, lands in its field of the new entry.
TEST_F(Konvertierung, EveryFieldOfAnOlderEntryIsTaken) {
    // The different marks at both ends reveal a field that is read one byte off, cut short or
    // exchanged with its neighbour. The width must be at least 2.
    const auto voll = [](char rand, int breite) {
        return QByteArray(1, rand) + QByteArray(breite - 2, 'x') + QByteArray(1, rand);
    };
    QByteArray e(200, ' ');
    e.replace(0, 4, QByteArray(4, '\0'));
    e.replace(4, 4, zk::MKL(8050));
    // A kind text filled up to its tenth byte; it must still give kind 2 like a plain "Brief/E".
    e.replace(8, 10, "Brief/E  E");
    e.replace(18, 10, voll('M', 10));
    // The fields from here on follow each other without a gap: 28 + 30 = 58, 58 + 30 = 88, 88 + 7
    // = 95, 95 + 30 = 125. A wrong offset would therefore pick up a neighbour's mark.
    e.replace(28, 30, voll('N', 30));
    e.replace(58, 30, voll('P', 30));
    e.replace(88, 7, voll('L', 7));
    e.replace(95, 30, voll('I', 30));
    e.replace(125, 10, voll('Z', 10));
    QByteArray d(200, '\0');
    d.replace(0, 4, zk::MKL(2));
    zk::test::WriteFile(path(QStringLiteral("Postbuch.PBE")), d + e);
    ASSERT_EQ(POKonvertierung::Konvertieren(ordner()), POKonvertierung::Ergebnis::Konvertiert);
    POCls po;
    po.DateiNamen(ordner() + QStringLiteral("Postbuch.PBU"));
    ASSERT_TRUE(po.OpenPO(102));
    ASSERT_EQ(po.GetIndexPO(), 11);
    qint32 n = 11;
    po.GetPO(n);
    EXPECT_EQ(po.DatumOhneP() + po.ID(), QStringLiteral("2002011500000001"));
    EXPECT_EQ(po.Art(), 2);
    EXPECT_EQ(po.AdrMatch(), QString::fromLatin1(voll('M', 10)));
    EXPECT_EQ(po.Adr().trimmed(), QString::fromLatin1(voll('N', 30)));
    EXPECT_EQ(po.Pers().trimmed(), QString::fromLatin1(voll('P', 30)));
    EXPECT_EQ(po.PLZ(), QString::fromLatin1(voll('L', 7)));
    EXPECT_EQ(po.Inh(), QString::fromLatin1(voll('I', 30)));
    EXPECT_EQ(po.Zei(), QString::fromLatin1(voll('Z', 10)));
    po.ClosePO();
}

TEST_F(Konvertierung, KindTexts) {
    // Upper and lower case matter: "brief" is not recognized. Texts without a kind of their own
    // fall back to 0, "Sonstiges" in the book.
    for (const auto& [text, art] : std::vector<std::pair<const char*, int>>{
             {"Brief/E", 2}, {"Briefpost", 1}, {"Paket", 4}, {"Fax", 0}, {"brief", 0}, {"", 0}})
        EXPECT_EQ(POKonvertierung::ArtAusText(QString::fromLatin1(text)), art) << text;
}

// A count in the header beyond the file and a short last record: only whole records are read.
TEST_F(Konvertierung, ShortAndOvercountedOlderFiles) {
    // The header claims 1000 records. After the cut the file has 550 bytes: the header, one whole
    // record and 150 bytes of the second, so only "GANZ" may arrive.
    QByteArray e = AlteDatei({{8050, "Brief", "GANZ"}, {8051, "Brief", "KURZ"}}, 1000);
    e.chop(50);
    zk::test::WriteFile(path(QStringLiteral("Postbuch.PBE")), e);
    // Its bytes would give a huge count if the header were read regardless of the length; this
    // file must add no entries and must not stop the conversion.
    zk::test::WriteFile(path(QStringLiteral("Postbuch.PBA")), QByteArray(120, '\x7f'));  // not even a header
    ASSERT_EQ(POKonvertierung::Konvertieren(ordner()), POKonvertierung::Ergebnis::Konvertiert);
    const auto b = buch();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].match, QStringLiteral("GANZ"));
}

TEST_F(Konvertierung, AnExistingBookIsReplacedOnlyOnRequest) {
    zk::test::WriteFile(path(QStringLiteral("Postbuch.PBE")), AlteDatei({{8050, "Brief", "NEU"}}));
    {
        POCls po;
        po.DateiNamen(ordner() + QStringLiteral("Postbuch.PBU"));
        ASSERT_TRUE(po.OpenPO(100));
        QString d = QStringLiteral("01.02.2024"), nr;
        ASSERT_EQ(po.NewPO(d, QStringLiteral("E"), nr, QString()), POCls::Neuanlage::Angelegt);
        qint32 kopf = 0;
        QString memo = QStringLiteral("Vermerk");
        // NewPO has turned d into "2024.02.01", and the memo is filed under that form. It makes
        // sure the memo file exists too, since the conversion has to deal with both files.
        ASSERT_TRUE(po.GetPutMemo(2, d, nr, memo, kopf));
        po.ClosePO();
    }
    const QByteArray vorher = zk::test::ReadFile(path(QStringLiteral("Postbuch.PBU")));
    const QByteArray memoVorher = zk::test::ReadFile(path(QStringLiteral("Postbuch.PBO")));
    // Answering no must leave the book and its memos unchanged to the byte.
    ui().expectMessage(QStringLiteral("enthält bereits Einträge"), zk::MsgAnswer::vbNo);
    EXPECT_EQ(POKonvertierung::Konvertieren(ordner()), POKonvertierung::Ergebnis::Abgelehnt);
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Postbuch.PBU"))), vorher);
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Postbuch.PBO"))), memoVorher);
    ui().expectMessage(QStringLiteral("enthält bereits Einträge"), zk::MsgAnswer::vbYes);
    EXPECT_EQ(POKonvertierung::Konvertieren(ordner()), POKonvertierung::Ergebnis::Konvertiert);
    const auto b = buch();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].match, QStringLiteral("NEU"));
    // After a yes the memo file may be gone or new, but the old memos must not survive, as their
    // entries no longer exist.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Postbuch.PBO"))) &&
                 zk::test::ReadFile(path(QStringLiteral("Postbuch.PBO"))) == memoVorher);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Postbuch.PBE"))));  // the older files stay
}

}  // namespace POKonvertierungTest
