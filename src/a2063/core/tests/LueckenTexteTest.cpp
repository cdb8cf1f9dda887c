// The gap texts of positions: the markers, the chain "Ü" read and written
// byte for byte, the gaps of a position's texts collected with the check of
// their numbering (texts 19020, 19025, 19030, or the error flag), and the
// gap texts put into a text with the basic position's list, the dots of an
// empty gap, the protection of the added lines and the request of a
// missing text.
#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/LueckenMarken.h"
#include "a2063/core/LueckenTexte.h"
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace LueckenTexteTestDetail {

using BIBModul01::LueckenTabelle;
using BIBModul01::LueckenZeile;

// The position number at its full width, blank-padded to 14 characters. plv() pads its numbers to
// the same width, so a chain written there and a call made with kPos carry the same number.
const QString kPos = QStringLiteral("01.01A        ");

// A marker is "&", two digits of number, one digit of kind and, optionally, two digits of width.
// "&02205x" gives number 2, kind 2 and width 5 in 6 characters, with a letter directly behind it.
// The short form "&011" takes 4 characters and gets the width 43; here a blank or the end of the
// text follows it. A single width digit, as in "&0114x", makes it no marker, and a lone "&" is
// passed over, so "A & B &03012" is found at 6.
TEST(LueckenMarkenTest, TheTwoFormsAndOrdinaryAmpersands) {
    struct Fall {
        const char* text;
        qsizetype position;  // -1: no marker
        // laenge is the width of the gap, zeichen the length of the marker itself in the text.
        int nummer, art, laenge, zeichen;
    };
    const Fall faelle[] = {
        {"Wand &01143 hoch", 5, 1, 1, 43, 6}, {"Wand &02205x", 5, 2, 2, 5, 6},
        {"&011 Meter", 0, 1, 1, 43, 4},       {"ab &011", 3, 1, 1, 43, 4},
        {"&12a b", -1, 0, 0, 0, 0},           {"&1 b", -1, 0, 0, 0, 0},
        {"&0114x", -1, 0, 0, 0, 0},           {"A & B &03012", 6, 3, 0, 12, 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto m = zk::a2063::NaechsteLuecke(QString::fromUtf8(f.text), 0);
        ASSERT_EQ(m.has_value(), f.position >= 0);
        // Without a marker the optional is empty and must not be dereferenced below.
        if (!m) continue;
        EXPECT_EQ(m->position, f.position);
        EXPECT_EQ(m->nummer, f.nummer);
        EXPECT_EQ(m->art, f.art);
        EXPECT_EQ(m->lueckenLaenge, f.laenge);
        EXPECT_EQ(m->laenge, f.zeichen);
    }
    // The key joins number and kind and leaves the width out, so "&011" and "&01143" lead to the
    // same table row.
    EXPECT_EQ(zk::a2063::NaechsteLuecke(QStringLiteral("&01143"), 0)->kennung(), QStringLiteral("011"));
}

// Holds the open ".PLT" for a test; a ".PLV" joins it where the test calls plv(). The chains "Ü"
// and "L" both live in the ".PLT", so plt_.hoechster goes along into the calls that may add
// records to it.
class LueckenTexteTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        QString p = path(QStringLiteral("BAU.PLT"));
        ASSERT_TRUE(BIBModul01::DB_Open(p, 200, plt_.kanal, plt_.hoechster, pltOffen_));
    }
    void TearDown() override {
        BIBModul01::DB_Close(plt_.kanal, pltOffen_);
        // plv_ stays 0 in tests that never call plv(), and then there is no second channel to
        // close.
        if (plv_ > 0) BIBModul01::DB_Close(plv_, plvOffen_);
    }

    // The chain "Ü" at `anfang` as its bytes.
    QByteArray roh(qint32 anfang, const QString& pos = kPos) {
        QList<qint32> b(102, 0);
        // The start record of a chain travels at index 1 of the block list, on reading as on
        // writing.
        b[1] = anfang;
        QString t;
        // Mode 1 reads a chain, while plv() writes one with mode 2. The result is a QString, so it
        // is turned back into ANSI bytes before the binary length fields in it can be compared.
        EXPECT_TRUE(
            BIBModul01::DB_TextLines(1, 103, QStringLiteral("Ü"), pos, plt_.kanal, plt_.hoechster, b, t, 32));
        return zk::ToAnsi(t);
    }
    // Four bytes with the lowest first, the form of a length field in the chain: Lang(4) is 4, 0,
    // 0, 0.
    static QByteArray Lang(qint32 l) {
        QByteArray b(4, '\0');
        qToLittleEndian<qint32>(l, b.data());
        return b;
    }

    // A ".PLV" whose positions from record 41 have a kind, number, short
    // text and a long text in the chain "L".
    struct Pos {
        const char* art;
        const char* nummer;
        const char* kurz;
        const char* lang;
    };
    // Writes one 384-byte record per entry, numbered from 41 in the order given: kind at offset 0,
    // number at 6, short text at 20 and the start of the long text's chain at 225. Tests address
    // positions by these record numbers, so inserting an entry shifts those behind it.
    void plv(const std::vector<Pos>& positionen) {
        QString p = path(QStringLiteral("BAU.PLV"));
        qint32 letzter = 0;
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_TRUE(BIBModul01::DB_Open(p, 100, plv_, letzter, plvOffen_));
        qint32 nr = 41;
        for (const Pos& s : positionen) {
            QByteArray b(384, ' ');
            // replace() keeps the record at 384 bytes only while the new part is as long as the
            // old one. The kind must therefore have exactly two characters and the short text at
            // most 43, since leftJustified() pads but does not cut; otherwise the chain start at
            // 225 would land elsewhere.
            b.replace(0, 2, s.art);
            b.replace(6, 14, QByteArray(s.nummer).leftJustified(14));
            b.replace(20, 43, zk::ToAnsi(QString::fromUtf8(s.kurz)).leftJustified(43));
            qint32 kopf = 0;
            // An empty long text writes no chain and leaves the start at 0.
            if (*s.lang) {
                QList<qint32> bl(102, 0);
                QString t = QString::fromUtf8(s.lang);
                EXPECT_TRUE(BIBModul01::DB_TextLines(2, 103, QStringLiteral("L"),
                                                     QString::fromLatin1(s.nummer).leftJustified(14),
                                                     plt_.kanal, plt_.hoechster, bl, t, 32));
                kopf = bl[1];
            }
            qToLittleEndian<qint32>(kopf, b.data() + 225);
            ASSERT_TRUE(zk::storage::PutRecord(plv_, nr++, b).ok());
        }
        // Sets the file's highest record number after the direct writes; nr already stands one
        // past the last record, so six entries give 46.
        ASSERT_TRUE(BIBModul01::DB_PutIndex(nr - 1, plv_));
        letzter_ = nr - 1;
    }

    BIBModul01::LueckenDatei plt_;
    bool pltOffen_ = false;
    qint16 plv_ = 0;
    bool plvOffen_ = false;
    qint32 letzter_ = 0;
};

TEST_F(LueckenTexteTest, TheChainWrittenAndReadByteForByte) {
    // Blanks on both sides of one text and no text in the other row: the cases where the stored
    // length differs from the text passed in or is 0.
    LueckenTabelle t{{QStringLiteral("011"), QStringLiteral("  abcd ")}, {QStringLiteral("021"), QString()}};
    QList<qint32> bloecke(2, 0);
    // The last argument is the number of rows to write. With bloecke[1] at 0 there is no chain
    // yet, and the call returns the new start there.
    ASSERT_TRUE(BIBModul01::LueckenSchreiben(kPos, plt_, t, bloecke, 2));
    const qint32 anfang = bloecke[1];
    ASSERT_GT(anfang, 1);
    EXPECT_EQ(t[0].text, QStringLiteral("abcd")) << "trimmed in the table too";
    // A row is the 4-byte length of the trimmed text, the key padded to five characters, then the
    // text. "011" therefore has two blanks before "abcd", while the two behind "021" stand at the
    // end of the chain and are gone.
    EXPECT_EQ(roh(anfang), Lang(4) + "011  abcd" + Lang(0) + "021");  // the chain's trailing blanks dropped

    // Table size and count start at values that differ from the two stored rows, so the count of 2
    // must come from the chain.
    LueckenTabelle gelesen(5);
    qint16 anzahl = 9;
    QList<qint32> b2(2, 0);
    b2[1] = anfang;
    ASSERT_TRUE(BIBModul01::LueckenLesen(kPos, plt_, gelesen, b2, anzahl));
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(gelesen[0].kennung, QStringLiteral("011"));
    EXPECT_EQ(gelesen[0].text, QStringLiteral("abcd"));
    EXPECT_EQ(gelesen[1].kennung, QStringLiteral("021"));
    EXPECT_EQ(gelesen[1].text, QString());

    // Rewritten longer, in the same first block; no rows: no chain.
    t.append({QStringLiteral("031GP"), QString(250, u'x')});
    // The three rows now need 13 + 9 + 259 = 281 bytes, and the chain grows by two records behind
    // its old start.
    const qint32 vorher = plt_.hoechster;
    ASSERT_TRUE(BIBModul01::LueckenSchreiben(kPos, plt_, t, bloecke, 3));
    EXPECT_EQ(bloecke[1], anfang);
    EXPECT_EQ(plt_.hoechster, vorher + 2);
    b2[1] = anfang;
    ASSERT_TRUE(BIBModul01::LueckenLesen(kPos, plt_, gelesen, b2, anzahl));
    EXPECT_EQ(anzahl, 3);
    EXPECT_EQ(gelesen[2].kennung, QStringLiteral("031GP"));
    EXPECT_EQ(gelesen[2].text.size(), 250);
    // Zero rows clear the start in the block list, though the table still has three; the file's
    // highest record number does not go down.
    ASSERT_TRUE(BIBModul01::LueckenSchreiben(kPos, plt_, t, bloecke, 0));
    EXPECT_EQ(bloecke[1], 0);
    EXPECT_EQ(plt_.hoechster, vorher + 2);

    // An empty chain leaves the row count.
    b2[1] = 0;
    anzahl = 7;
    // Start 0 is a success that touches nothing, so a caller must not take the count for the
    // number of rows read.
    ASSERT_TRUE(BIBModul01::LueckenLesen(kPos, plt_, gelesen, b2, anzahl));
    EXPECT_EQ(anzahl, 7);
}

TEST_F(LueckenTexteTest, GapsCollectedWithTheBasicPositionsFirst) {
    // The entries become records 41 to 46. Record 42 is the basic position of group 01, with one
    // gap in its short text and one in its stored long text; group 02 has none.
    plv({{"HG", "01", "Erdarbeiten", ""},
         {"GP", "01.01A", "Höhe &01143 m", "Breite &021 cm"},
         {"  ", "01.01A1", "Folge", ""},
         {"--", "01.01A2", "Folge", ""},
         {"LG", "02", "Mauern", ""},
         {"  ", "02.01B", "ohne GP", ""}});
    LueckenTabelle t;
    qint16 anzahl = 0;
    qint32 satz = 43;
    // Record 43 takes over the gaps of record 42, short text before long text, with "GP" added to
    // their keys. Its own text then numbers on with 03 and 04, and "&04205" is entered as "042".
    BIBModul01::LueckenSammeln(kPos, plt_, t, anzahl, QStringLiteral("Tiefe &031 und &04205"), plv_, letzter_,
                               satz);
    ASSERT_EQ(anzahl, 4);
    const QStringList kennungen{t[0].kennung, t[1].kennung, t[2].kennung, t[3].kennung};
    EXPECT_EQ(kennungen, QStringList({"011GP", "021GP", "031", "042"}));

    // The basic position's own gaps: its short text first, checked.
    satz = 42;
    // For the basic position itself the long text comes from the argument: gap 01 from the stored
    // short text and 02 from "&021 x" make two.
    BIBModul01::LueckenSammeln(kPos, plt_, t, anzahl, QStringLiteral("&021 x"), plv_, letzter_, satz);
    EXPECT_EQ(anzahl, 2);

    // A follow-up position must number on from its basic position's gaps.
    satz = 44;
    // The basic position uses 01 and 02, so 03 is the number the message names as expected. It has
    // to be announced before the call that raises it.
    ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(19020), {kPos, QStringLiteral("03")}));
    BIBModul01::LueckenSammeln(kPos, plt_, t, anzahl, QStringLiteral("&011"), plv_, letzter_, satz);
    EXPECT_EQ(anzahl, 0);

    // Without a basic position in its group: from 01.
    satz = 46;
    // Record 46 lies behind the heading of group 02, so the basic position of group 01 does not
    // count for it and 01 is the right start.
    BIBModul01::LueckenSammeln(kPos, plt_, t, anzahl, QStringLiteral("&011 &021"), plv_, letzter_, satz);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(t[0].kennung, QStringLiteral("011"));
}

TEST_F(LueckenTexteTest, NumberingAndKindChecks) {
    plv({{"GP", "01.01A", "kurz", ""}});
    struct Fall {
        const char* lang;
        int text;
        QVariantList werte;
    };
    // A wrong first number gives 19020 with the number expected. A jump further on gives 19025
    // with the last good number and the one expected: after 02 comes 04, so 02 and 03. Kind 3
    // gives 19030, although its number 02 is in order.
    const Fall faelle[] = {
        {"&011 &021 &041", 19025, {kPos, QStringLiteral("02"), QStringLiteral("03")}},
        {"&021", 19020, {kPos, QStringLiteral("01")}},
        {"&011 &023", 19030, {kPos}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.lang);
        LueckenTabelle t;
        // Starts at 5 so that the 0 afterwards shows that a failed check resets the count.
        qint16 anzahl = 5;
        qint32 satz = 41;
        ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(f.text), f.werte));
        BIBModul01::LueckenSammeln(kPos, plt_, t, anzahl, QString::fromUtf8(f.lang), plv_, letzter_, satz);
        EXPECT_EQ(anzahl, 0);
        // With the error flag: no message.
        bool fehler = false;
        anzahl = 5;
        BIBModul01::LueckenSammeln(kPos, plt_, t, anzahl, QString::fromUtf8(f.lang), plv_, letzter_, satz,
                                   &fehler);
        EXPECT_TRUE(fehler);
        EXPECT_EQ(anzahl, 0);
    }
    // A record number outside the positions is corrected, nothing else done.
    for (auto [rein, raus] : {std::pair{12, 41}, {90, 41}}) {
        LueckenTabelle t;
        qint16 anzahl = 5;
        qint32 satz = rein;
        BIBModul01::LueckenSammeln(kPos, plt_, t, anzahl, QStringLiteral("&011"), plv_, letzter_, satz);
        EXPECT_EQ(satz, raus);
        EXPECT_EQ(anzahl, 5);
        EXPECT_TRUE(t.isEmpty());
    }
}

TEST_F(LueckenTexteTest, GapTextsPutIntoTheText) {
    struct Fall {
        const char* text;
        const char* lueckenText;
        const char* satzArt;
        const char* erwartet;
    };
    // The whole marker gives way to the trimmed text, without padding to the width. An empty text
    // becomes as many dots as the gap is wide, 5 for "&01105" and 43 for the short form, but in a
    // basic position ("GP") the marker stays.
    const Fall faelle[] = {
        {"Wand &01143 hoch", "12,5", "  ", "Wand 12,5 hoch"},
        {"Wand &011 hoch", " 3 ", "  ", "Wand 3 hoch"},
        {"Wand &01105 hoch", "", "  ", "Wand ..... hoch"},
        {"Wand &011 hoch", "", "  ", "Wand ........................................... hoch"},
        {"Wand &01143 hoch", "", "GP", "Wand &01143 hoch"},
        {"Wand &01343 hoch", "12,5", "  ", "Wand &01343 hoch"},  // kind 3 stays
        {"A & B &12a", "x", "  ", "A & B &12a"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        LueckenTabelle t{{QStringLiteral("011"), QString::fromUtf8(f.lueckenText)}};
        // No chain exists here; the one row comes from the table passed in with a count of 1.
        QList<qint32> bloecke(2, 0);
        qint16 anzahl = 1;
        QString text = QString::fromUtf8(f.text);
        BIBModul01::LueckenFuellung fu;
        fu.satzArt = QString::fromLatin1(f.satzArt);
        ASSERT_TRUE(BIBModul01::LueckenFuellen(kPos, plt_, t, bloecke, anzahl, text, fu));
        EXPECT_EQ(text, QString::fromUtf8(f.erwartet));
        EXPECT_EQ(fu.fehltText, 0) << "nobody to ask: the flag stays";
    }
}

TEST_F(LueckenTexteTest, BasicPositionListShortTextRowAndMissingTexts) {
    // The table from the chain: the short text's row, two of the basic
    // position and one of the position.
    LueckenTabelle t{{QStringLiteral("KTL01"), QStringLiteral("kurz")},
                     {QStringLiteral("011GP"), QString()},
                     {QStringLiteral("021GP"), QStringLiteral("3 m")},
                     {QStringLiteral("031"), QString()}};
    QList<qint32> bloecke(2, 0);
    // Stores all four rows, so that the call below, given an empty table and the count 0, has to
    // fetch them through bloecke[1].
    ASSERT_TRUE(BIBModul01::LueckenSchreiben(kPos, plt_, t, bloecke, 4));
    LueckenTabelle leer;
    qint16 anzahl = 0;
    QString text = QStringLiteral("Tiefe &03105 &04105");
    struct Anfrage {
        QString pos, art, satzArt;
    };
    // Declared before fu, whose callback holds a reference to it.
    std::vector<Anfrage> anfragen;
    BIBModul01::LueckenFuellung fu;
    fu.satzArt = QStringLiteral("  ");
    fu.textAnfordern = [&](const QString& p, const QString& a, const QString& s) {
        anfragen.push_back({p, a, s});
    };
    ASSERT_TRUE(BIBModul01::LueckenFuellen(kPos, plt_, leer, bloecke, anzahl, text, fu));
    EXPECT_EQ(anzahl, 3) << "the short text's row dropped";
    // The basic position's rows become a list in front of the text: an empty one as a line with 40
    // dots, a filled one as number and text, then a blank line. Both markers of the text itself
    // become dots of their width 5.
    EXPECT_EQ(text, QStringLiteral("Lücke &011 aus GP ") + QString(40, u'.') +
                        QStringLiteral("\r\n&021: 3 m\r\n\r\nTiefe ..... ....."));
    // The marker &041 has no row of its own: it keeps the row &031 chose.
    EXPECT_EQ(leer[2].kennung, QStringLiteral("041"));
    // Three gaps end up as dots, but two requests arrive.
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[0].art, QStringLiteral("1"));
    EXPECT_EQ(anfragen[0].pos, kPos);
    EXPECT_EQ(fu.fehltText, -1);

    // Kinds 0 and 2 ask by the side switch.
    for (bool seite : {false, true}) {
        // Both gaps are empty and both become dots, yet one request comes per call: for kind 2
        // with the switch off, for kind 0 with it on.
        LueckenTabelle z{{QStringLiteral("010"), QString()}, {QStringLiteral("022"), QString()}};
        QList<qint32> ohne(2, 0);
        qint16 n = 2;
        QString s = QStringLiteral("&01002 &02202");
        // Drops the requests of the previous round, since the callback appends.
        anfragen.clear();
        fu.seite = seite;
        ASSERT_TRUE(BIBModul01::LueckenFuellen(kPos, plt_, z, ohne, n, s, fu));
        ASSERT_EQ(anfragen.size(), 1u);
        EXPECT_EQ(anfragen[0].art, seite ? QStringLiteral("0") : QStringLiteral("2"));
        EXPECT_EQ(s, QStringLiteral(".. .."));
    }
}

TEST_F(LueckenTexteTest, TheModesAsOneCall) {
    BIBModul01::LueckenAufruf a;
    a.posNr = kPos;
    a.plt = plt_;
    a.tabelle = {{QStringLiteral("011"), QStringLiteral("12,5")}};
    a.anzahl = 1;
    // Mode 2 writes the chain and leaves its start in a.bloecke, which mode 4 below needs.
    ASSERT_TRUE(BIBModul01::LueckenTexte(2, a));
    ASSERT_GT(a.bloecke[1], 1);
    // With the table emptied, "12,5" can reach the text only through the chain.
    a.tabelle.clear();
    a.text = QStringLiteral("Wand &01143 hoch");
    ASSERT_TRUE(BIBModul01::LueckenTexte(4, a));
    EXPECT_EQ(a.text, QStringLiteral("Wand 12,5 hoch"));
    // A mode outside the known ones is refused with false.
    EXPECT_FALSE(BIBModul01::LueckenTexte(5, a));
}

}  // namespace LueckenTexteTestDetail
