// The control-file format: byte-exact round trips, older layouts, the
// limits, damaged files refused with their line, cells cut to their column,
// and the write through a temporary file.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include "addressprint/core/SteuerDatei.h"
#include "addressprint/core/SteuerDateiBlock.h"
#include "base/core/TextCatalogue.h"
#include "testsupport/Fixture.h"

namespace SteuerDateiTestDetail {

using zk::adressdruck::SteuerDatei;

class SteuerDateiTest : public zk::test::Fixture {};

// A row checked the plain way, byte by byte: the text of the error it is
// refused with (empty where it is sound), and whether it can be written back
// as read (its cells one per column, none longer in bytes than its column,
// no bare CR, sound UTF-8).
struct Befund {
    QString fehler;
    bool wieGelesen = false;
};

Befund Pruefen(QByteArrayView zeile, const QList<int>& laengen) {
    if (zeile.endsWith('\r')) zeile.chop(1);
    const int spalten = int(laengen.size());
    Befund b;
    b.wieGelesen = zeile.isValidUtf8();
    int c = 0, feld = 0;
    for (int i = 0; i < zeile.size(); ++i) {
        const char z = zeile[i];
        if (z == '\\') {
            if (i + 1 >= zeile.size() || !QByteArrayView("tnr\\").contains(zeile[i + 1])) {
                b.fehler = zk::Txt(94505);
                return b;
            }
            ++i;
        } else if (z == '\r') {
            b.wieGelesen = false;
        } else if (z == '\t') {
            if (i - feld > laengen[c]) b.wieGelesen = false;
            if (++c >= spalten) {
                b.fehler = zk::Txt(94506);
                return b;
            }
            feld = i + 1;
        }
    }
    if (c != spalten - 1 || zeile.size() - feld > laengen[c]) b.wieGelesen = false;
    return b;
}

SteuerDatei Beispiel(int spalten = SteuerDatei::kSpalten) {
    SteuerDatei d = SteuerDatei::Standard(spalten);
    QStringList a(spalten), b(spalten);
    a[0] = QStringLiteral("HUBER");
    if (spalten > 4) a[4] = QString::fromUtf8("Müller\tund\\Söhne\r\nZeile");
    b[0] = QStringLiteral("X");
    d.zeilen << a << b;
    return d;
}

TEST_F(SteuerDateiTest, RoundTripByteForByteInBothLayouts) {
    for (int spalten : {SteuerDatei::kSpalten, SteuerDatei::kAlteSpalten}) {
        SCOPED_TRACE(spalten);
        const SteuerDatei d = Beispiel(spalten);
        const QByteArray bytes = d.Bytes();
        SteuerDatei gelesen;
        const auto r = SteuerDatei::Lesen(bytes, gelesen);
        ASSERT_TRUE(r.ok) << r.fehler.toStdString();
        EXPECT_EQ(gelesen.spalten(), spalten);
        EXPECT_EQ(gelesen.laengen, d.laengen);
        EXPECT_EQ(gelesen.kopf, d.kopf);
        EXPECT_EQ(gelesen.zeilen, d.zeilen);
        EXPECT_EQ(gelesen.Bytes(), bytes);
    }
    const SteuerDatei d = SteuerDatei::Standard();
    EXPECT_EQ(d.laengen[2], 16);  // UID number: 12 and 4
    EXPECT_EQ(d.kopf[27], QStringLiteral("Land"));
    EXPECT_TRUE(d.Bytes().startsWith("ZK4-SBSt 1\n28\n10\t10\t16\t30\t"));
    // Plain text as it is, escapes and UTF-8 where needed.
    SteuerDatei drei = SteuerDatei::Standard(3);
    drei.zeilen << QStringList{QStringLiteral("HUBER"), QStringLiteral("a\tb\\"),
                               QString::fromUtf8("Müller")};
    EXPECT_TRUE(drei.Bytes().endsWith("\nHUBER\ta\\tb\\\\\tM\xc3\xbcller\n"));
    // An empty file: no rows, CR LF line ends read as well.
    QByteArray crlf = d.Bytes();
    crlf.replace("\n", "\r\n");
    SteuerDatei leer;
    ASSERT_TRUE(SteuerDatei::Lesen(crlf, leer).ok);
    EXPECT_TRUE(leer.zeilen.isEmpty());
    EXPECT_EQ(leer.kopf[27], QStringLiteral("Land"));
}

TEST_F(SteuerDateiTest, DamagedFilesAreRefusedWithTheirLineAndKeepWhatWasRead) {
    const QByteArray gut = Beispiel(3).Bytes();  // lines 5 and 6 are the rows
    struct Fall {
        const char* name;
        QByteArray bytes;
        int zeile;
    } faelle[] = {
        {"another format", "ZK4-SBSt 2\n3\n", 1},
        {"no first line", "", 1},
        {"column count above 28", "ZK4-SBSt 1\n29\n", 2},
        {"column count 0", "ZK4-SBSt 1\n0\n", 2},
        {"lengths missing", "ZK4-SBSt 1\n3\n10\t10\n\t\t\n", 3},
        {"a length of 0", "ZK4-SBSt 1\n3\n10\t0\t5\n\t\t\n", 3},
        {"header line missing", "ZK4-SBSt 1\n3\n10\t10\t16\n", 4},
        {"more cells than columns", gut + "A\tB\tC\tD\n", 7},
        {"an escape that ends early", gut + "A\\\n", 7},
        {"an unknown escape", gut + "A\\x\n", 7},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SteuerDatei d = Beispiel();
        const auto r = SteuerDatei::Lesen(f.bytes, d);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.zeile, f.zeile);
        EXPECT_FALSE(r.fehler.isEmpty());
        EXPECT_EQ(d.zeilen, Beispiel().zeilen);  // nothing taken
    }
}

TEST_F(SteuerDateiTest, LimitsAndCellsCutToTheirColumn) {
    // A cell longer than its column is cut; a row with fewer cells is filled.
    SteuerDatei d;
    ASSERT_TRUE(SteuerDatei::Lesen("ZK4-SBSt 1\n2\n3\t5\nA\tB\nABCDEF\t12345678\nX\n", d).ok);
    EXPECT_EQ(d.zeilen, (QList<QStringList>{{QStringLiteral("ABC"), QStringLiteral("12345")},
                                            {QStringLiteral("X"), QString()}}));
    EXPECT_EQ(d.kopf, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Cut by characters in UTF-8 and in escaped cells as well.
    ASSERT_TRUE(SteuerDatei::Lesen("ZK4-SBSt 1\n3\n3\t3\t2\n\t\t\n"
                                   "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\ta\\tb\\\\c\t\\\\\xc3\xa4x\n",
                                   d)
                    .ok);
    EXPECT_EQ(d.zeilen[0],
              (QStringList{QString::fromUtf8("äöü"), QStringLiteral("a\tb"), QString::fromUtf8("\\ä")}));
    // 100,000 rows are read, one more is refused.
    QByteArray viele = "ZK4-SBSt 1\n1\n1\n\n";
    viele += QByteArray("a\n").repeated(SteuerDatei::kMaxZeilen);
    ASSERT_TRUE(SteuerDatei::Lesen(viele, d).ok);
    EXPECT_EQ(d.zeilen.size(), SteuerDatei::kMaxZeilen);
    EXPECT_FALSE(SteuerDatei::Lesen(viele + "a\n", d).ok);
    // Above 16 MiB, from memory and from disk.
    QByteArray gross = "ZK4-SBSt 1\n1\n40\n\n";
    gross += QByteArray(SteuerDatei::kMaxBytes, 'a');
    const auto r = SteuerDatei::Lesen(gross, d);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.fehler, zk::Txt(94500));
    zk::test::WriteFile(path(QStringLiteral("gross.SBSt")), gross);
    EXPECT_EQ(SteuerDatei::LesenDatei(path(QStringLiteral("gross.SBSt")), d).fehler, zk::Txt(94500));
    EXPECT_EQ(d.zeilen.size(), SteuerDatei::kMaxZeilen);  // still what the last good read gave
}

TEST_F(SteuerDateiTest, WrittenWholeOrNotAtAll) {
    const QString p = path(QStringLiteral("Kunden.SBSt"));
    const SteuerDatei d = Beispiel();
    ASSERT_TRUE(d.Schreiben(p).isEmpty());
    EXPECT_EQ(zk::test::ReadFile(p), d.Bytes());
    SteuerDatei gelesen;
    ASSERT_TRUE(SteuerDatei::LesenDatei(p, gelesen).ok);
    EXPECT_EQ(gelesen.zeilen, d.zeilen);
    // A folder that does not exist: the reason, no file.
    EXPECT_FALSE(d.Schreiben(path(QStringLiteral("fehlt/K.SBSt"))).isEmpty());
    // A name taken by a folder: the reason, the folder untouched.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Ordner.SBSt"))));
    EXPECT_FALSE(d.Schreiben(path(QStringLiteral("Ordner.SBSt"))).isEmpty());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Ordner.SBSt"))).isDir());
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 1);  // no temporary file left
    EXPECT_FALSE(SteuerDatei::LesenDatei(path(QStringLiteral("nicht.SBSt")), gelesen).ok);
}

// Lines kept as read are written back only where that gives the bytes the
// decoded cells would: for sound files damaged at random (cells too long,
// too few or too many, escapes, CRs, bytes that are no UTF-8, a missing last
// line end), whatever is accepted saves from its lines as the codec writes
// its rows.
TEST_F(SteuerDateiTest, LinesKeptAsReadSaveAsTheirDecodedRows) {
    QRandomGenerator zufall(4711);
    const QByteArray zeichen("ab\t\t\t\\\\tnr\r\n\xc3\xbc\xff AT");
    int angenommen = 0;
    for (const int spalten : {1, 3, SteuerDatei::kAlteSpalten, SteuerDatei::kSpalten}) {
        SCOPED_TRACE(spalten);
        SteuerDatei d = SteuerDatei::Standard(spalten);
        if (spalten == 3) d.laengen = {1, 5, 2};
        // Mostly short cells, and some as long as their column or longer,
        // so that rows end and cells cross at every byte of a block.
        const QString lang = QString::fromUtf8("Baumeister Müller\t& Söhne\\Hauptstraße 12, 1010 Wien");
        const QString ascii =
            QStringLiteral("Baumeister Huber GmbH, Hauptstrasse 12, 1010 Wien, Oesterreich");
        for (int r = 0; r < 12; ++r) {
            QStringList z(spalten);
            for (int c = 0; c < spalten; ++c)
                if (const int art = zufall.bounded(8); art == 0)
                    z[c] = QString::fromUtf8("x\tü\\y").left(zufall.bounded(6));
                else if (art < 3)
                    z[c] = ascii.mid(zufall.bounded(10), zufall.bounded(d.laengen[c] + 1));
                else if (art == 3)
                    z[c] = lang.mid(zufall.bounded(10), zufall.bounded(d.laengen[c] + 1));
            d.zeilen << z;
        }
        const QByteArray gut = d.Bytes();
        const qsizetype kopfEnde =
            gut.indexOf('\n', gut.indexOf('\n', gut.indexOf('\n', gut.indexOf('\n') + 1) + 1) + 1) + 1;
        QByteArray gutCrLf = gut;
        gutCrLf.replace("\n", "\r\n");
        for (int fall = 0; fall < 3000; ++fall) {
            const bool crLf = fall % 4 == 0;  // line ends as written elsewhere
            QByteArray b = crLf ? gutCrLf : gut;
            const QByteArray kopf = crLf ? gutCrLf.left(kopfEnde + 4) : gut.left(kopfEnde);
            for (int m = 1 + zufall.bounded(5); m > 0; --m) {
                const int an = 30 + zufall.bounded(std::max<int>(1, int(b.size()) - 30));
                const char c = zeichen[zufall.bounded(int(zeichen.size()))];
                if (const int art = zufall.bounded(3); art == 0 && an < b.size())
                    b[an] = c;
                else if (art == 1)
                    b.insert(std::min<qsizetype>(an, b.size()), c);
                else if (an < b.size())
                    b.remove(an, 1);
            }
            if (zufall.bounded(8) == 0) b.chop(1);
            SteuerDatei roh, zeilen;
            SteuerDatei::Roh r;
            const auto g = roh.LesenRoh(b, r);
            ASSERT_EQ(g.ok, SteuerDatei::Lesen(b, zeilen).ok);
            // Where the lines before the rows are whole, each row as the
            // plain check finds it: the first refused one refuses the file,
            // and of a sound file every row is kept as read or not alike.
            if (b.startsWith(kopf)) {
                QByteArray zeilenTeil = b.mid(kopf.size());
                if (!zeilenTeil.isEmpty() && !zeilenTeil.endsWith('\n')) zeilenTeil += '\n';
                QList<Befund> befunde;
                for (qsizetype an = 0; an < zeilenTeil.size();) {
                    const qsizetype lf = zeilenTeil.indexOf('\n', an);
                    befunde << Pruefen(QByteArrayView(zeilenTeil).sliced(an, lf - an), d.laengen);
                    an = lf + 1;
                }
                int falsch = 0;
                while (falsch < befunde.size() && befunde[falsch].fehler.isEmpty()) ++falsch;
                if (falsch < befunde.size()) {
                    ASSERT_FALSE(g.ok) << b.toStdString();
                    EXPECT_EQ(g.zeile, 5 + falsch);
                    EXPECT_EQ(g.fehler, befunde[falsch].fehler);
                } else {
                    ASSERT_TRUE(g.ok) << b.toStdString();
                    ASSERT_EQ(qsizetype(r.zeilen.size()), befunde.size());
                    for (int z = 0; z < befunde.size(); ++z)
                        ASSERT_EQ(r.zeilen[size_t(z)].wieGelesen, befunde[z].wieGelesen)
                            << "row " << z << " of " << b.toStdString();
                }
            }
            if (!g.ok) continue;
            ++angenommen;
            ASSERT_EQ(qsizetype(r.zeilen.size()), zeilen.zeilen.size());
            const QByteArray alsGelesen = roh.Bytes(
                int(r.zeilen.size()), [&](int z) { return r.WieGelesen(z); },
                [&](int z, int c) -> const QString& { return zeilen.zeilen[z][c]; });
            ASSERT_EQ(alsGelesen, zeilen.Bytes()) << b.toStdString();
        }
    }
    EXPECT_GT(angenommen, 1000);
}

// The masks of a block are the same from the vector instructions as byte by
// byte, at every length up to the end of the bytes and for every byte value.
TEST_F(SteuerDateiTest, BlockMasksAgreeWithTheBytes) {
    namespace B = zk::adressdruck::SteuerDateiBlock;
    QRandomGenerator zufall(815);
    const QByteArray haeufig("\t\t\\\r\naZ\x80\xc3\xff");
    for (int fall = 0; fall < 4000; ++fall) {
        char bytes[16];
        for (char& c : bytes)
            c = zufall.bounded(2) ? haeufig[zufall.bounded(int(haeufig.size()))] : char(zufall.bounded(256));
        const int n = fall % 17;
        const B::Masken skalar = B::BlockSkalar(bytes, bytes + n), block = B::Block(bytes, bytes + n);
        ASSERT_EQ(block.tabs, skalar.tabs) << n;
        ASSERT_EQ(block.backslashes, skalar.backslashes) << n;
        ASSERT_EQ(block.crs, skalar.crs) << n;
        ASSERT_EQ(block.lfs, skalar.lfs) << n;
        ASSERT_EQ(block.hoch, skalar.hoch) << n;
        for (int i = 0; i < 16; ++i) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            const bool da = i < n;
            ASSERT_EQ(bool(skalar.tabs >> i & 1), da && c == '\t');
            ASSERT_EQ(bool(skalar.hoch >> i & 1), da && c >= 0x80);
        }
    }
}

}  // namespace SteuerDateiTestDetail
