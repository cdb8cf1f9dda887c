// The take-over of generation-2 price lists: the line joiner, the RTF frame,
// the chain reader on damaged files, the article records and chains written,
// the discount groups with gaps, the refusals, a short source file, the
// article dates, and old records out of key order.
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/PrintSettings.h"
#include "base/core/Session.h"
#include "base/storage/KeyedFile.h"
#include "pricelist/core/RabattGruppen.h"
#include "pricelist/core/Zk2PreislisteKonvertieren.h"
#include "pricelist/core/Zk2Texte.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/core/tests/Zk2TestSupport.h"
#include "richtext/core/RtfPlainText.h"

namespace Zk2PreislisteKonvertierenTest {

namespace P = zk::pricelist;
using Zk2Test::Oem;
using Zk2Test::Rahmen;

// Feeds hand-built generation-2 files to the converter and reads the new list back from its bytes.
// The first tests cover the joiner, the companion search and the dates on their own; the Zk2Liste
// tests convert ALT.ZS, with ALT.ZSF for texts and ALT.RAB for discount groups where a test writes
// them, into the list "Neu". Its .ZMP holds the header as record 1 and the articles from record 2
// on, and the texts hang in the .ZMF on chain heads stored in those records. A conversion needs a
// target without articles, so tests that convert repeatedly remove the target in between. A text
// line of 43 zero characters stands for an empty line.
const QString kNul43(43, QChar(0));
// At the end of a line this makes a line break in place of the blank that normally joins two
// lines.
const QChar kAbsatz(0xFF);

TEST(Zk2ZeilenVerbinden, JoinerRules) {
    zk::SessionScope session;
    // The expected RTF from Rahmen names Arial, so the setting has to agree with it.
    zk::printSettings().glPPLTxtFont = QStringLiteral("Arial");
    struct Fall {
        const char* name;
        QStringList zeilen;
        bool rtf;
        bool oemLassen;
        QString text;
    };
    // A joined line normally ends in one blank. A hyphen at a line end goes, together with that
    // blank, if the next line starts in lower case or there is none: "Kupfer-" and "rohr" give
    // "Kupferrohr ", while "Rohr" gives "Kupfer- Rohr ". Two lines in a row that start with a dash
    // are parted by a line break, or by \par in RTF. With oemLassen the leading blanks and the OEM
    // bytes stay, but the trailing blanks still shrink to one.
    const Fall faelle[] = {
        {"hyphen before lower case", {"Kupfer-", "rohr"}, false, false, "Kupferrohr "},
        {"hyphen before capital", {"Kupfer-", "Rohr"}, false, false, "Kupfer- Rohr "},
        {"hyphen before a blank", {"Kupfer-", " rohr"}, false, false, "Kupfer- rohr "},
        {"hyphen at the end", {"Ab-"}, false, false, "Ab"},
        {"dash paragraphs, plain",
         {"- eins", "- zwei", "- drei"},
         false,
         false,
         "- eins \r\n- zwei \r\n- drei "},
        {"dash paragraphs, RTF", {"- eins", "- zwei"}, true, false, Rahmen("- eins \\par - zwei ")},
        {"a dash after blanks is none", {"- eins", "  - zwei"}, false, false, "- eins - zwei "},
        {"empty record line", {"a", kNul43, "b"}, false, false, "a \nb "},
        {"paragraph mark", {QStringLiteral("Ende") + kAbsatz, "neu"}, false, false, "Ende\nneu "},
        {"OEM converted and trimmed",
         {"  Ma" + Oem("\x84") + "e  "},
         false,
         false,
         QString::fromUtf8("Maäe ")},
        {"OEM kept", {"  Ma" + Oem("\x84") + "e  "}, false, true, "  Ma" + Oem("\x84") + "e "},
        {"RTF characters escaped", {"a{b}\\c"}, true, false, Rahmen("a\\{b\\}\\\\c ")},
        {"nothing", {}, false, false, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(modZk4_01::Zk2ZeilenVerbinden(f.zeilen, f.rtf, f.oemLassen), f.text);
    }
}

// The font name is the single difference from the Arial frame.
TEST(Zk2ZeilenVerbinden, TheFrameTakesTheLongTextFont) {
    zk::SessionScope session;
    zk::printSettings().glPPLTxtFont = QStringLiteral("Courier New");
    const QString rtf = modZk4_01::Zk2ZeilenVerbinden({QStringLiteral("Text")}, true, false);
    EXPECT_EQ(
        rtf, Rahmen(QStringLiteral("Text ")).replace(QStringLiteral("Arial"), QStringLiteral("Courier New")));
}

// Round trip through the RTF reader: the escaped braces and backslash come back as themselves, and
// the OEM byte as ü. The break stands between "- a" and "- b" but not before "- a", because the
// line ahead of it starts with no dash.
TEST(Zk2ZeilenVerbinden, TheRtfReadsBackAsItsText) {
    zk::SessionScope session;
    const QString rtf = modZk4_01::Zk2ZeilenVerbinden(
        {QStringLiteral("Rohr {DN 50} f") + Oem("\x81") + "r", QStringLiteral("C:\\Daten"),
         QStringLiteral("- a"), QStringLiteral("- b")},
        true, false);
    EXPECT_EQ(zk::rtf::ToPlainText(zk::ToAnsi(rtf)),
              QString::fromUtf8("Rohr {DN 50} für C:\\Daten - a \r\n- b "));
}

TEST(Zk2Begleitdatei, TheCompanionInTheCaseOfTheChosenFile) {
    zk::SessionScope session;
    QTemporaryDir dir;
    // The mixed spellings matter on a file system that tells upper from lower case.
    for (const char* name : {"a.zs", "a.zsf", "b.ZS", "b.zsf", "c.ZS", "Zk_texte.zt"})
        zk::test::WriteFile(dir.filePath(QString::fromLatin1(name)), QByteArray("x"));
    struct Fall {
        const char *datei, *endung, *begleiter;
    };
    // A companion on disk is found in whatever case it is stored, so b.ZS leads to b.zsf. Where
    // none exists, as for c.ZS, the extension comes back as it was asked for.
    for (const Fall& f : {Fall{"a.zs", ".ZSF", "a.zsf"}, Fall{"b.ZS", ".ZSF", "b.zsf"},
                          Fall{"c.ZS", ".ZSF", "c.ZSF"}, Fall{"a.zs", ".RAB", "a.RAB"}}) {
        SCOPED_TRACE(f.datei);
        EXPECT_EQ(
            P::Zk2Begleitdatei(dir.filePath(QString::fromLatin1(f.datei)), QString::fromLatin1(f.endung)),
            dir.filePath(QString::fromLatin1(f.begleiter)));
    }
    EXPECT_EQ(P::Zk2DateiImOrdner(dir.path(), QStringLiteral("Zk_TEXTE.ZT")),
              dir.filePath(QStringLiteral("Zk_texte.zt")));
    // A file that is not there yields the requested name unchanged, not an empty path.
    EXPECT_EQ(P::Zk2DateiImOrdner(dir.path(), QStringLiteral("fehlt.ZT")),
              dir.filePath(QStringLiteral("fehlt.ZT")));
}

// Fixture for whole conversions from ALT.ZS to "Neu". Record numbers count from 1, so satz(2)
// reads the 220 bytes from offset 220, the first article behind the header. text() needs the chain
// head from the article record as well as the article number, since the number is part of the
// chain's key.
class Zk2Liste : public zk::test::Fixture {
protected:
    void SetUp() override { zk::printSettings().glPPLTxtFont = QStringLiteral("Arial"); }
    QString zs() const { return path(QStringLiteral("ALT.ZS")); }
    QString ziel() const { return path(QStringLiteral("Neu")); }
    QByteArray zmp() const { return zk::test::ReadFile(ziel() + QStringLiteral(".ZMP")); }
    GLTyp::PLSatz satz(int nr) const { return GLTyp::PLSatz::fromBytes(zmp().mid((nr - 1) * 220, 220)); }
    QString text(const QString& art, const QString& nr, qint32 kopf) const {
        return Zk2Test::KetteLesen(ziel() + QStringLiteral(".ZMF"), P::kTextZeile, art,
                                   P::KettenSchluessel(nr), kopf);
    }
    P::Zk2Ergebnis konvertieren() { return P::Zk2PreislisteUebernehmen(zs(), ziel()); }
};

TEST_F(Zk2Liste, ChainsStopAtTheirEndAtALinkOutsideTheFileAndAfterAThousandLines) {
    QList<qint32> koepfe;
    // The chain a, b, c takes records 2 to 4, so the records appended below start at 5.
    QByteArray zsf = Zk2Test::TextDatei<P::Zk2TextZeile>({{"a", "b", "c"}}, koepfe);
    // Record 5 links to itself, record 6 to a record beyond the file, the
    // file ends in a partial record 8.
    for (qint32 link : {5, 99}) {
        P::Zk2TextZeile z;
        z.Naechster = link;
        z.Zeile = QStringLiteral("x");
        zsf += z.toBytes();
    }
    P::Zk2TextZeile sieben;
    sieben.Naechster = 8;
    sieben.Zeile = QStringLiteral("y");
    // 58 bytes are one short of a 59-byte record, so the link from record 7 to 8 leads to a record
    // that is not whole.
    zsf += sieben.toBytes() + QByteArray(58, 'z');
    zk::test::WriteFile(path(QStringLiteral("T.ZSF")), zsf);
    const P::Zk2Datei datei(path(QStringLiteral("T.ZSF")), P::Zk2TextZeile::kSize);
    struct Fall {
        qint32 start;
        int zeilen;
    };
    // Start 5 would loop for ever and is cut at 1000 lines. Starts 6 and 7 give their own line and
    // stop at the bad link. The header record, zero, a negative number, the partial record 8 and a
    // number far beyond the file give no line at all.
    for (const Fall f : {Fall{2, 3}, Fall{4, 1}, Fall{5, 1000}, Fall{6, 1}, Fall{7, 1}, Fall{1, 0},
                         Fall{0, 0}, Fall{-3, 0}, Fall{8, 0}, Fall{10000000, 0}}) {
        SCOPED_TRACE(f.start);
        EXPECT_EQ(P::Zk2KetteLesen(datei, P::Zk2TextArt::Artikel, f.start).size(), f.zeilen);
    }
    // The lines come back padded to their full 43 characters; trimming is left to the joiner.
    EXPECT_EQ(P::Zk2KetteLesen(datei, P::Zk2TextArt::Artikel, 2),
              (QStringList{QStringLiteral("a").leftJustified(43), QStringLiteral("b").leftJustified(43),
                           QStringLiteral("c").leftJustified(43)}));
}

TEST_F(Zk2Liste, ArticlesTextsAndNotesAreTakenOver) {
    QList<qint32> k;
    const QByteArray zsf = Zk2Test::TextDatei<P::Zk2TextZeile>(
        {{"Kupfer-", "rohr f" + Oem("\x81") + "r Wasser", kNul43, "- hart", "- weich"},
         {"Notiz zum", "Artikel"}},
        k);
    zk::test::WriteFile(path(QStringLiteral("ALT.ZSF")), zsf);
    P::Zk2Artikel a =
        Zk2Test::Artikel(QStringLiteral("1000"), QStringLiteral("  Rohr ") + Oem("\x94") + "  ", 10.5, 2.25);
    // TextDatei returned the first record of each chain in k: the text first, then the note.
    a.PtrTx = k.at(0);
    a.PtrAnm = k.at(1);
    a.RGr = 4;
    a.EH = Oem("\x9b");  // ø in code page 850
    P::Zk2Artikel b = Zk2Test::Artikel(QStringLiteral("2000"), QStringLiteral("Zweiter"));
    b.Tag = QStringLiteral("01");
    b.Monat = QStringLiteral("02");
    b.Jahr = QStringLiteral("05");
    b.PtrTx = 900;  // beyond the text file: no text
    zk::test::WriteFile(zs(), Zk2Test::ZsDatei({a, b}));

    ASSERT_EQ(konvertieren(), P::Zk2Ergebnis::Konvertiert);
    // The header and two articles of 220 bytes.
    ASSERT_EQ(zmp().size(), 3 * 220);
    EXPECT_EQ(GLTyp::PLKopf::fromBytes(zmp()).Kopfsatz.mid(0, 4), zk::MKL(3)) << "the last record";
    const GLTyp::PLSatz erster = satz(2);
    GLTyp::PLSatz erwartet;
    // Starting from a cleared article makes the byte comparison cover the fields that the
    // conversion should leave blank, too.
    GLTyp::ArtikelLLeeren(erwartet);
    erwartet.ArtNr = QStringLiteral("1000");
    erwartet.ArtBez = QString::fromUtf8("Rohr ö");
    erwartet.EH = QString::fromUtf8("ø");
    erwartet.Lo = 10.5;
    erwartet.So = 2.25;
    erwartet.RGr = 4;
    // The test sets no date on this article, so this is the one Zk2Test::Artikel fills in.
    erwartet.Datum = static_cast<qint16>(BIBModul01::DateToNum(QStringLiteral("05.11.1997")));
    // The chain heads depend on where the .ZMF places its blocks, so they are copied from the
    // result and checked below by reading the chains.
    erwartet.PtrTx = erster.PtrTx;
    erwartet.PtrAnm = erster.PtrAnm;
    EXPECT_EQ(erster.toBytes(), erwartet.toBytes());
    EXPECT_GT(erster.PtrTx, 0);
    EXPECT_GT(erster.PtrAnm, 0);
    // All the joiner's rules in one text: the hyphen goes, the zero line becomes a line break, and
    // \par parts the two dash lines.
    EXPECT_EQ(text(QStringLiteral("T"), QStringLiteral("1000"), erster.PtrTx),
              Rahmen(QString::fromUtf8("Kupferrohr für Wasser \n- hart \\par - weich ")));
    // The note is plain text without the RTF frame.
    EXPECT_EQ(text(QStringLiteral("A"), QStringLiteral("1000"), erster.PtrAnm),
              QStringLiteral("Notiz zum Artikel"));
    const GLTyp::PLSatz zweiter = satz(3);
    EXPECT_EQ(zweiter.ArtNr, QStringLiteral("2000").leftJustified(14));
    EXPECT_EQ(BIBModul01::NumToDate(zweiter.Datum), QStringLiteral("01.02.2005"));
    // A link beyond the text file leaves the head at 0 and does not fail the conversion.
    EXPECT_EQ(zweiter.PtrTx, 0);
    EXPECT_EQ(zweiter.PtrAnm, 0);
    // Without a .RAB the list has no discount groups; decimals and currency are a new list's.
    const GLTyp::PLKopf kopf = GLTyp::PLKopf::fromBytes(zmp());
    EXPECT_EQ(kopf.PtrRGr, 0);
    EXPECT_EQ(kopf.Nachkomma, 0);
    EXPECT_EQ(kopf.Waehrung, QString(3, QChar(0)));
}

TEST_F(Zk2Liste, DiscountGroupsFollowTheirRecordsWithGaps) {
    zk::test::WriteFile(zs(), Zk2Test::ZsDatei({Zk2Test::Artikel(QStringLiteral("1"), QStringLiteral("x"))}));
    // The position gives the group number, counted from 1. An entry is dropped if its name is
    // blank and its percentage is 0, so number 2 is missing, while 3 stays for its 5 percent and 4
    // for its name.
    QList<std::pair<QString, double>> gruppen{
        {"Gruppe A", 10.0}, {"", 0.0}, {"   ", 5.0}, {"Gruppe " + Oem("\x8e"), 0.0}};
    while (gruppen.size() < 299) gruppen.append({QString(), 0.0});
    gruppen.append({QStringLiteral("jenseits"), 1.0});  // record 301: no group
    zk::test::WriteFile(path(QStringLiteral("ALT.RAB")), Zk2Test::RabDatei(gruppen));
    ASSERT_EQ(konvertieren(), P::Zk2Ergebnis::Konvertiert);

    QString zmpPfad = ziel() + QStringLiteral(".ZMP"), zmfPfad = ziel() + QStringLiteral(".ZMF");
    qint16 zmpK = 0, zmfK = 0;
    qint32 last = 0, hoechster = 0;
    bool w1 = false, w2 = false;
    BIBModul01::DB_Open(zmpPfad, 102, zmpK, last, w1);
    BIBModul01::DB_Open(zmfPfad, 202, zmfK, hoechster, w2);
    QStringList zeilen(10);
    QList<qint32> bloecke(11, 0);
    // Index 0 is unused; the read starts from the head in element 1.
    bloecke[1] = GLTyp::PLKopf::fromBytes(zmp()).PtrRGr;
    qint16 anzahl = 0;
    // The first argument 1 reads the chain, where 2 writes it; the read sets anzahl.
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), P::kGruppenZeile, QStringLiteral("r"), QString(),
                                          zmfK, hoechster, zeilen, bloecke, anzahl));
    ASSERT_EQ(anzahl, 3);
    EXPECT_EQ(zeilen.at(1), PlTest::GruppenZeile(1, QStringLiteral("Gruppe A"), 10.0));
    EXPECT_EQ(zeilen.at(2), PlTest::GruppenZeile(3, QString(), 5.0));
    EXPECT_EQ(zeilen.at(3), PlTest::GruppenZeile(4, QString::fromUtf8("Gruppe Ä"), 0.0));
    QList<BIBModul01::RabattGruppe> t;
    BIBModul01::RabattGruppenLaden(t, zmpK, zmfK, hoechster);
    // The same chain through the program's own loader: the groups keep their numbers and do not
    // close up over the gap.
    EXPECT_EQ(t, (QList<BIBModul01::RabattGruppe>{{1, 10.0}, {3, 5.0}, {4, 0.0}}));
    BIBModul01::DB_Close(zmfK, w2);
    BIBModul01::DB_Close(zmpK, w1);
}

TEST_F(Zk2Liste, ATargetWithArticlesIsRefusedAndLeftAsItIs) {
    zk::test::WriteFile(zs(), Zk2Test::ZsDatei({Zk2Test::Artikel(QStringLiteral("1"), QStringLiteral("x"))}));
    // A target in lower case has to be recognised as well, even where the file system tells the
    // two names apart.
    for (const QString& endung : {QStringLiteral(".ZMP"), QStringLiteral(".zmp")}) {
        SCOPED_TRACE(endung.toStdString());
        const QByteArray alt =
            PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("A"), QStringLiteral("alt"))});
        zk::test::WriteFile(ziel() + endung, alt);
        ui().expectMessage(QStringLiteral("Preisliste ´") + ziel() +
                           QStringLiteral("´ existiert bereits,\nder Konvertiervorgang wird abgebrochen !"));
        EXPECT_EQ(konvertieren(), P::Zk2Ergebnis::Abgelehnt);
        EXPECT_EQ(ui().shownMessages().back().title, QStringLiteral("Achtung"));
        EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbCritical);
        EXPECT_EQ(zk::test::ReadFile(ziel() + endung), alt);
        EXPECT_FALSE(QFile::exists(ziel() + QStringLiteral(".ZMF")));
        // Removed so that the next round meets one spelling alone.
        QFile::remove(ziel() + endung);
    }
    // The header alone counts as empty.
    zk::test::WriteFile(ziel() + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}));
    EXPECT_EQ(konvertieren(), P::Zk2Ergebnis::Konvertiert);
    EXPECT_EQ(satz(2).ArtNr, QStringLiteral("1").leftJustified(14));
}

// The count in the header is not relied on: of three articles the last lacks a byte, so two are
// taken over in spite of the 30000.
TEST_F(Zk2Liste, AShortSourceIsReadAsFarAsWholeRecordsGo) {
    QByteArray bytes = Zk2Test::ZsDatei({Zk2Test::Artikel(QStringLiteral("1"), QStringLiteral("eins")),
                                         Zk2Test::Artikel(QStringLiteral("2"), QStringLiteral("zwei")),
                                         Zk2Test::Artikel(QStringLiteral("3"), QStringLiteral("drei"))});
    bytes.replace(0, 2, zk::MKI(30000));  // a count far beyond the file
    bytes.chop(1);                        // and the last record cut short
    zk::test::WriteFile(zs(), bytes);
    ASSERT_EQ(konvertieren(), P::Zk2Ergebnis::Konvertiert);
    ASSERT_EQ(zmp().size(), 3 * 220);
    EXPECT_EQ(satz(3).ArtBez.trimmed(), QStringLiteral("zwei"));
    qint32 last = 0;
    QString p = ziel() + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    bool w = false;
    BIBModul01::DB_Open(p, 102, kanal, last, w);
    // The list's own count agrees with its size: the header and two articles.
    EXPECT_EQ(last, 3);
    BIBModul01::DB_Close(kanal, w);

    // A file shorter than its header record, and one that is missing.
    zk::test::WriteFile(zs(), QByteArray("\x05", 1));
    // The target now holds articles and would be refused, so it goes before the next conversion.
    QFile::remove(ziel() + QStringLiteral(".ZMP"));
    EXPECT_EQ(konvertieren(), P::Zk2Ergebnis::Konvertiert);
    // A source without a whole record still converts, into a list that is just its header.
    EXPECT_EQ(zmp().size(), 220);
    QFile::remove(zs());
    // A missing source is a failure with a message, unlike the short one above.
    ui().expectMessage(QStringLiteral("kann nicht gelesen werden"));
    EXPECT_EQ(konvertieren(), P::Zk2Ergebnis::Fehlgeschlagen);
}

TEST_F(Zk2Liste, ASecondCopyCannotConvertIntoTheListTheFirstHolds) {
    zk::test::WriteFile(zs(), Zk2Test::ZsDatei({Zk2Test::Artikel(QStringLiteral("1"), QStringLiteral("x"))}));
    zk::test::WriteFile(ziel() + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}));
    const QByteArray vorher = zmp();
    // The first copy holds the list as its conversion does, or as any writer does.
    for (qint16 modus : {qint16(103), qint16(101)}) {
        SCOPED_TRACE(modus);
        QString p = ziel() + QStringLiteral(".ZMP");
        qint16 kanal = 0;
        qint32 last = 0;
        bool w = false;
        ASSERT_TRUE(BIBModul01::DB_Open(p, modus, kanal, last, w));
        // The second conversion runs in a child process, as another copy of the program would. It
        // needs its own interaction scope for the message, and it hands back the result and the
        // number of messages in one integer: result times ten plus count, so one message adds 1.
        const int zweite = StoreTest::InChild([this] {
            zk::test::InteractionScope antworten;
            antworten->expectMessage(QStringLiteral("nicht vollständig konvertiert"));
            const P::Zk2Ergebnis e = P::Zk2PreislisteUebernehmen(zs(), ziel());
            return static_cast<int>(e) * 10 + static_cast<int>(antworten->shownMessages().size());
        });
        BIBModul01::DB_Close(kanal, w);
        EXPECT_EQ(zweite, static_cast<int>(P::Zk2Ergebnis::Fehlgeschlagen) * 10 + 1);
        // The failed attempt changes no byte of the list and leaves no .ZMF behind.
        EXPECT_EQ(zmp(), vorher);
        EXPECT_FALSE(QFile::exists(ziel() + QStringLiteral(".ZMF")));
    }
    // With the channel closed the same conversion succeeds, so it was the open list that stopped
    // it.
    EXPECT_EQ(konvertieren(), P::Zk2Ergebnis::Konvertiert);
}

TEST_F(Zk2Liste, FilesOfAnyBytesGiveNoMoreRecordsThanTheyHold) {
    // The fixed seed gives the same bytes in every run, so a failing round can be repeated.
    QRandomGenerator zufall(4711);
    auto bytes = [&zufall](int hoechstens) {
        QByteArray b(zufall.bounded(hoechstens), '\0');
        for (char& c : b) c = static_cast<char>(zufall.bounded(256));
        return b;
    };
    for (int runde = 0; runde < 20; ++runde) {
        SCOPED_TRACE(runde);
        QByteArray alt = bytes(40 * 192);
        // Even rounds get a count from 0 to 59, which can exceed the at most 39 whole records; odd
        // rounds keep whatever the random bytes say.
        if (alt.size() >= 2 && runde % 2 == 0) alt.replace(0, 2, zk::MKI(qint16(zufall.bounded(60))));
        zk::test::WriteFile(zs(), alt);
        // Text records whose links point mostly into the file.
        QByteArray zsf = bytes(200 * 59);
        // The link takes bytes 4 to 7 of a 59-byte record. Values from -5 to 259 cover negative
        // links, loops and links beyond the file, which holds at most 199 whole records. The loop
        // condition keeps the write inside a cut-off last record.
        for (qsizetype at = 4; at + 4 <= zsf.size(); at += 59)
            zsf.replace(at, 4, zk::MKL(zufall.bounded(-5, 260)));
        zk::test::WriteFile(path(QStringLiteral("ALT.ZSF")), zsf);
        zk::test::WriteFile(path(QStringLiteral("ALT.RAB")), bytes(320 * 38));
        // A round may leave articles in the target, and the next conversion would then be refused.
        QFile::remove(ziel() + QStringLiteral(".ZMP"));
        QFile::remove(ziel() + QStringLiteral(".ZMF"));
        ASSERT_EQ(konvertieren(), P::Zk2Ergebnis::Konvertiert);
        // The header counts as a record on both sides. A source of 1000 bytes has 5 whole records
        // of 192, so the list may have at most 5 records or 1100 bytes; a source shorter than one
        // record still gives the header.
        const qint64 ganze = alt.size() / 192;
        EXPECT_LE(zmp().size(), std::max<qint64>(1, ganze) * 220);
        EXPECT_EQ(zmp().size() % 220, 0);
    }
}

TEST(Zk2Datum, TwoDigitYearsBelowEightyAreThisCentury) {
    zk::SessionScope session;
    struct Fall {
        const char *tag, *monat, *jahr, *datum;
    };
    // Year 80 is 1980 and 79 is 2079. The dates 02.01.1980 and 17.09.2069 lie 32766 days apart and
    // both fit, while 31.12.2079 is too late for 16 bits and gives no date. A blank in front of a
    // digit reads as zero; blank fields, letters and a 31 February give no date.
    const Fall faelle[] = {
        {"05", "11", "97", "05.11.1997"}, {"01", "02", "05", "01.02.2005"},
        {"31", "12", "79", ""},  // beyond a 16-bit day
        {"17", "09", "69", "17.09.2069"}, {"02", "01", "80", "02.01.1980"},
        {" 3", " 4", "99", "03.04.1999"}, {"  ", "  ", "  ", ""},
        {"31", "02", "99", ""},           {"ab", "01", "01", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.tag << "." << f.monat << "." << f.jahr);
        const qint16 tag = P::Zk2Datum(QString::fromLatin1(f.tag), QString::fromLatin1(f.monat),
                                       QString::fromLatin1(f.jahr));
        // Compared as date text, where no date reads as an empty string.
        EXPECT_EQ(BIBModul01::NumToDate(tag), QString::fromLatin1(f.datum));
    }
}

TEST_F(Zk2Liste, RecordsOutOfKeyOrderAreSortedWithTheirChains) {
    QList<qint32> k;
    zk::test::WriteFile(path(QStringLiteral("ALT.ZSF")),
                        Zk2Test::TextDatei<P::Zk2TextZeile>({{"Text von B"}, {"Text von A"}}, k));
    P::Zk2Artikel b = Zk2Test::Artikel(QStringLiteral("B"), QStringLiteral("bee"));
    b.PtrTx = k.at(0);
    P::Zk2Artikel a = Zk2Test::Artikel(QStringLiteral("A"), QStringLiteral("ah"));
    a.PtrTx = k.at(1);
    zk::test::WriteFile(
        zs(), Zk2Test::ZsDatei({b, a, Zk2Test::Artikel(QStringLiteral("C"), QStringLiteral("ce"))}));
    ASSERT_EQ(konvertieren(), P::Zk2Ergebnis::Konvertiert);
    EXPECT_EQ(satz(2).ArtNr.trimmed(), QStringLiteral("A"));
    EXPECT_EQ(satz(3).ArtNr.trimmed(), QStringLiteral("B"));
    EXPECT_EQ(satz(4).ArtNr.trimmed(), QStringLiteral("C"));
    // A's head must have moved along with its record; had it stayed in place, A would lead to the
    // text of B.
    EXPECT_EQ(text(QStringLiteral("T"), QStringLiteral("A"), satz(2).PtrTx),
              Rahmen(QStringLiteral("Text von A ")));
    // The search finds each article where it stands.
    QString p = ziel() + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    qint32 last = 0;
    bool w = false;
    BIBModul01::DB_Open(p, 102, kanal, last, w);
    // Behind the header, A, B and C stand in records 2, 3 and 4, and a search by key must arrive
    // at the same numbers.
    for (const auto& [nr, satzNr] : {std::pair{"A", 2}, std::pair{"B", 3}, std::pair{"C", 4}}) {
        QString key = QString::fromLatin1(nr);
        qint32 gefunden = 0;
        bool da = false;
        ASSERT_TRUE(BIBModul01::DB_Seek(key, last, P::kZmpKeyKind, kanal, gefunden, da));
        EXPECT_TRUE(da) << nr;
        EXPECT_EQ(gefunden, satzNr) << nr;
    }
    BIBModul01::DB_Close(kanal, w);
}

}  // namespace Zk2PreislisteKonvertierenTest
