// The cooperative's price-maintenance file: the checks of the whole file,
// the fixed columns, both price sets, the skipping rules, and the import
// into a new or existing list with the description question, the long text
// as RTF, the search over an empty list, and refusals that leave the target
// as it was.
#include <gtest/gtest.h>

#include <QFile>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "pricelist/core/BGDatei.h"
#include "pricelist/core/RabattGruppen.h"
#include "pricelist/core/Zk4BGImpLogik.h"
#include "pricelist/core/tests/ImportTestSupport.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/DamagedFiles.h"

namespace {

namespace P = zk::pricelist;

const QByteArray kKopf = "0ARGE 2.00 Baugenossenschaft Muster  Zk2       01.03.2026";

struct Preise {
    double a = 0, b = 0, d = 0;
};

// A data line in its fixed columns (bytes as they stand in the file).
QByteArray Zeile(const QByteArray& nr, const QByteArray& bez, const QByteArray& eh, Preise p1, Preise p2 = {},
                 const QByteArray& datum = "15.03.2026") {
    const auto zahl = [](double v, int breite) {
        return QByteArray::number(qint64(std::llround(v * 100))).rightJustified(breite, ' ');
    };
    QByteArray z = "1" + nr.leftJustified(8, ' ', true) + bez.leftJustified(60, ' ', true) +
                   eh.leftJustified(2, ' ', true);
    z += zahl(p1.a, 10) + zahl(p1.b, 10) + zahl(p1.d, 8);
    z += zahl(p2.a, 10) + zahl(p2.b, 10) + zahl(p2.d, 8);
    z += datum.leftJustified(10, ' ');
    return z;
}

QByteArray Datei(const QList<QByteArray>& zeilen, const char* ende = "\r\n") {
    QByteArray b = kKopf + ende;
    for (const QByteArray& z : zeilen) b += z + ende;
    return b;
}

TEST(BGDatei, ColumnsPricesAndSkippedLines) {
    const QByteArray lang55 =
        "Kupferrohr halbhart in Stangen zu 5m,blank, DIN 1786x12";  // last blank within 40 at 34
    ASSERT_EQ(lang55.size(), 55);
    const QList<QByteArray> zeilen{
        Zeile(" 12 34", lang55, "M", {100, 5, 10}),  // line 2
        Zeile("0100",
              "Fitting \x81 \xED"
              "15",
              "ST", {0, 0, 0}, {20, 0, 0}),                            // second price set
        Zeile("0101", "Ohne Preis", "ST", {0, 0, 0}, {0.0001, 0, 0}),  // skipped
        Zeile("0100", "Gleiche Nummer", "ST", {1, 0, 0}),              // repeats 0100 after a skipped line
        Zeile("0102", "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuv", "ST", {1, 0, 0}, {}, "31.02.2026"),
        "2 Kommentarzeile",
        Zeile("0100", "Wieder", "ST", {2, 0, 0}),  // after another article: taken again
        Zeile("0103", "Ohne Preis", "ST", {0, 0, 0}),
    };
    // Lines ended by CR LF or LF; a DOS end-of-file mark after the last line
    // ends the file.
    for (const QByteArray& datei :
         {Datei(zeilen, "\r\n"), Datei(zeilen, "\n"), Datei(zeilen, "\r\n") + '\x1A'}) {
        const P::BGDateiInhalt in = P::BGDateiLesen(datei, false);
        ASSERT_TRUE(in.fehler.isEmpty()) << in.fehler.toStdString();
        ASSERT_FALSE(in.formatFalsch);
        EXPECT_EQ(in.zeilen, 9);
        ASSERT_EQ(in.artikel.size(), 4);
        const P::BGArtikel& r = in.artikel[0];
        EXPECT_EQ(r.zeile, 2);
        EXPECT_EQ(r.artNr, QStringLiteral("012034  "));
        EXPECT_EQ(r.text,
                  QStringLiteral("Kupferrohr halbhart in Stangen zu "));  // 34 characters, the blank last
        EXPECT_EQ(r.text.size(), 34);
        EXPECT_EQ(r.langtext, QStringLiteral("5m,blank, DIN 1786x12"));
        EXPECT_DOUBLE_EQ(r.preis, 105);
        EXPECT_EQ(r.datum, zk::EDate2Num(QStringLiteral("15.03.2026")));
        EXPECT_EQ(r.eh, QStringLiteral("M "));
        EXPECT_EQ(in.artikel[1].text.trimmed(), QStringLiteral("Fitting ü ø15"));
        EXPECT_EQ(in.artikel[1].text.size(), 40);
        EXPECT_TRUE(in.artikel[1].langtext.isEmpty());
        EXPECT_DOUBLE_EQ(in.artikel[1].preis, 20);
        EXPECT_EQ(in.artikel[2].artNr, QStringLiteral("0102    "));
        EXPECT_EQ(in.artikel[2].text,
                  QStringLiteral("Abcdefghijklmnopqrstuvwxyzabcdefghijklmn"));  // no blank
        EXPECT_EQ(in.artikel[2].langtext, QStringLiteral("opqrstuv"));
        EXPECT_EQ(in.artikel[2].datum, 0);  // no valid date
        EXPECT_EQ(in.artikel[3].text.trimmed(), QStringLiteral("Wieder"));
        // The lines left out and the date that is none are named by their line.
        QList<qint64> zeilenNr;
        for (const zk::ImportBefund& b : in.bilanz.befunde()) zeilenNr << b.zeile;
        EXPECT_EQ(zeilenNr, QList<qint64>({4, 5, 6, 9}));
        EXPECT_EQ(in.bilanz.uebersprungenAnzahl(), 3);
        EXPECT_EQ(in.bilanz.verworfenAnzahl(), 1);
        EXPECT_TRUE(in.bilanz.befunde()[2].text.contains(QStringLiteral("31.02.2026")));
    }
    const P::BGDateiInhalt netto = P::BGDateiLesen(Datei({zeilen[0]}), true);
    ASSERT_EQ(netto.artikel.size(), 1);
    EXPECT_DOUBLE_EQ(netto.artikel[0].preis, 95);
}

TEST(BGDatei, DamagedFilesNameTheirLine) {
    QList<QByteArray> sieben;
    for (int i = 0; i < 6; ++i) sieben << Zeile(QByteArray::number(i), "Artikel", "ST", {1, 0, 0});
    sieben[5].replace(20, 1, QByteArray(1, '\0'));  // line 7 of the file
    struct Fall {
        QByteArray datei;
        const char* fehler;
    } const faelle[] = {
        {Datei(sieben), "Zeile 7: die Zeile enthält ein NUL-Zeichen."},
        {Datei({Zeile("1", "A", "ST", {1, 0, 0}), QByteArray(1001, 'x')}), "Zeile 3: die Zeile ist länger"},
        {Datei({"1\x01"
                "ABC"}),
         "Zeile 2: die Zeile enthält ein Steuerzeichen."},
        {kKopf + "\r1abc\r\n", "Zeile 1: die Zeile enthält ein Steuerzeichen."},
        {QByteArray(), "Die Datei ist leer."},
        // A data line of another length in the middle would shift its unit,
        // price and date: the file is refused at that line.
        {Datei({sieben[0], sieben[1].left(70) + sieben[1].mid(71), sieben[2]}),
         "Zeile 3: die Zeile hat 136 statt 137 Zeichen."},
        {Datei({sieben[0], sieben[1] + ' ', sieben[2]}), "Zeile 3: die Zeile hat 138 statt 137 Zeichen."},
        {Datei({"1ABC", sieben[0]}), "Zeile 2: die Zeile hat 4 statt 137 Zeichen."},
        {Datei({sieben[0]}) + '\x1A' + '\x1A', "Zeile 3: die Zeile enthält ein Steuerzeichen."},
        {Datei({sieben[0]}).chopped(12), "Zeile 2: die Zeile endet nach 127 von 137 Zeichen"},
    };
    for (const Fall& f : faelle) {
        const P::BGDateiInhalt in = P::BGDateiLesen(f.datei, false);
        EXPECT_TRUE(in.fehler.startsWith(QString::fromUtf8(f.fehler))) << in.fehler.toStdString();
        EXPECT_TRUE(in.artikel.isEmpty());
    }
    const P::BGDateiInhalt produkt =
        P::BGDateiLesen("0ARGE 2.00 Baugenossenschaft Muster  Zk3       \r\n", false);
    EXPECT_TRUE(produkt.formatFalsch);
    EXPECT_EQ(produkt.formatBefund, QStringLiteral("Zeile 1, Spalte 38: erwartet „Zk2“, gefunden „Zk3“."));
    const P::BGDateiInhalt version = P::BGDateiLesen("0ARGE 2.01 ", false);
    EXPECT_TRUE(version.formatFalsch);
    EXPECT_EQ(version.formatBefund,
              QStringLiteral("Zeile 1, Spalte 1: erwartet „0ARGE 2.00“, gefunden „0ARGE 2.01“."));
    EXPECT_EQ(P::BGZahl(QStringLiteral(" -1 2.5x9")), -12.5);
    EXPECT_EQ(P::BGZahl(QStringLiteral("  ")), 0);
}

// Files of a few bytes: nothing but the end mark is as empty as no byte at
// all; a lone line end is a file of another format; a header alone is a
// sound file without articles.
TEST(BGDatei, TinyFilesAreRefusedOrReadAsNoArticle) {
    struct Fall {
        QByteArray datei;
        const char* fehler;
        bool formatFalsch;
        int zeilen;
    } const faelle[] = {
        {QByteArray("\x1A"), "Die Datei ist leer.", false, 0},
        {QByteArray(), "Die Datei ist leer.", false, 0},
        {QByteArray("\r\n"), "", true, 1},
        {QByteArray("\r\n\x1A"), "", true, 1},
        {kKopf, "", false, 1},
        {kKopf + "\r\n\x1A", "", false, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.toHex().toStdString());
        for (const bool netto : {false, true}) {
            const P::BGDateiInhalt in = P::BGDateiLesen(f.datei, netto);
            EXPECT_EQ(in.fehler, QString::fromUtf8(f.fehler));
            EXPECT_EQ(in.formatFalsch, f.formatFalsch);
            EXPECT_EQ(in.zeilen, f.zeilen);
            EXPECT_TRUE(in.artikel.isEmpty());
        }
    }
}

class BGImport : public PlTest::ListeTest {
protected:
    QString datei() const { return path(QStringLiteral("PREISE.DAT")); }
    zk::pricelist::ImportErgebnis einlesen(const QByteArray& inhalt, bool netto = false) {
        zk::test::WriteFile(datei(), inhalt);
        Zk4BGImpLogik l;
        l.bezeichnungUebernehmen = [this](const QString& alt, const QString& neu) {
            fragen << alt.trimmed() + u'|' + neu.trimmed();
            return antwort;
        };
        return l.einlesen({datei(), prefix() + QStringLiteral(".ZMP"), netto});
    }
    QStringList fragen;
    bool antwort = true;
};

TEST_F(BGImport, HeldArticlesAreUpdatedAndNewOnesInsertedInOrder) {
    PlTest::StandardListe(prefix());  // 1000, 1010, 1020, 2000, 2010, AB10; discount groups
    qint32 alt = 0;
    {
        PlTest::Zmf zmf(prefix());
        alt =
            zmf.Text(QStringLiteral("T"), QStringLiteral("1010"), QStringLiteral("Vom Benutzer geschrieben"));
    }
    PlTest::KopfZeiger(prefix(), 3, P::Stelle(GLTyp::PLSatz::kFields, "PtrTx"), alt);
    const QByteArray lang = "Neues Kupferrohr mit einer recht langen Beschreibung dazu";
    const auto e = einlesen(Datei({
        Zeile("1000", "KUPFERROHR 1/2 ZOLL", "M", {12, 0, 0}),    // unchanged text: no question
        Zeile("1010", "Rohr Kupfer geaendert", "LM", {7, 1, 0}),  // held, with a long text: kept
        Zeile("1015", lang, "ST", {3, 0, 0}),                     // new, between 1010 and 1020
        Zeile("1015", "Sofort wieder", "ST", {4, 0, 0}),          // repeats the one just before
        Zeile("0500", "Ganz vorne", "ST", {1, 0, 0}),             // new, before all
        Zeile("1020", "STAHLROHR", "ST", {2, 0, 0}),
        Zeile("0500", "Neu gefunden", "ST", {5, 0, 0}),  // finds the article added above
    }));
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    EXPECT_TRUE(
        e.meldung.startsWith(QStringLiteral("2 Datensätze neu übernommen, 4 geändert, 1 übersprungen.")))
        << e.meldung.toStdString();
    EXPECT_TRUE(e.meldung.contains(QStringLiteral("Zeile 5: Der Artikel ´1015´"))) << e.meldung.toStdString();
    EXPECT_EQ(fragen, QStringList({QStringLiteral("Rohr Kupfer 1 2|Rohr Kupfer geaendert"),
                                   QStringLiteral("Ganz vorne|Neu gefunden")}));
    ASSERT_EQ(zmp().size(), 9 * P::kZmpSatzLaenge);
    QStringList nummern;
    for (int i = 2; i <= 9; ++i) nummern << satz(i).ArtNr.trimmed();
    EXPECT_EQ(nummern, QStringList({"0500", "1000", "1010", "1015", "1020", "2000", "2010", "AB10"}));
    const GLTyp::PLSatz vorne = satz(2), k1000 = satz(3), k1010 = satz(4), neu = satz(5);
    EXPECT_EQ(vorne.ArtBez.trimmed(), QStringLiteral("Neu gefunden"));
    EXPECT_EQ(vorne.So, 5);
    EXPECT_EQ(vorne.Kenn, QStringLiteral("L"));
    EXPECT_EQ(k1000.So, 12);
    EXPECT_EQ(k1000.Lo, 10);  // the wage share stays
    EXPECT_EQ(k1000.RGr, 1);  // list price: the discount group stays
    EXPECT_EQ(k1000.EH, QStringLiteral("M   "));
    EXPECT_EQ(k1000.Datum, zk::EDate2Num(QStringLiteral("15.03.2026")));
    EXPECT_EQ(k1010.ArtBez.trimmed(), QStringLiteral("Rohr Kupfer geaendert"));
    EXPECT_EQ(k1010.PtrTx, alt);
    EXPECT_EQ(ImportTest::Kette(prefix(), QStringLiteral("T"), k1010.ArtNr, k1010.PtrTx),
              QStringLiteral("Vom Benutzer geschrieben"));
    EXPECT_EQ(neu.ArtBez, QStringLiteral("Neues Kupferrohr mit einer recht langen ").leftJustified(40));
    const QString rtf = ImportTest::Kette(prefix(), QStringLiteral("T"), neu.ArtNr, neu.PtrTx);
    EXPECT_EQ(rtf.size(), 286 + 17 + 1);
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi \\deff0{\\fonttbl{\\f0\\fswiss Arial;}}")));
    EXPECT_TRUE(rtf.endsWith(QStringLiteral("\\tx24948 Beschreibung dazu}")));
    EXPECT_EQ(Zk4BGImpLogik::Langtext(QString()).size(), 287);
    // The header tables stay.
    EXPECT_GT(kopf().PtrRGr, 1);
    EXPECT_EQ(kopf().Nachkomma, 3);
}

// The same file read a second time changes no article: nothing is counted
// as changed, the summary says that both matched already.
TEST_F(BGImport, AFileReadAgainChangesNothingAndSaysSo) {
    PlTest::StandardListe(prefix());
    const QByteArray inhalt = Datei({Zeile("1000", "KUPFERROHR 1/2 ZOLL", "M", {12, 0, 0}),
                                     Zeile("0500", "Ganz vorne", "ST", {1, 0, 0})});
    ASSERT_TRUE(einlesen(inhalt).ok);
    const QByteArray vorher = zmp();
    const auto e = einlesen(inhalt);
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    EXPECT_EQ(e.meldung, QStringLiteral("0 Datensätze neu übernommen, 0 geändert, 0 übersprungen.\n"
                                        "2 vorhandene Datensätze stimmten schon mit der Datei überein."));
    EXPECT_FALSE(e.bilanz.mitBefunden());
    EXPECT_EQ(zmp(), vorher);
}

// Every letter of the OEM code page that German and Austrian texts use,
// as the file's bytes, reaches the stored article as that letter.
TEST_F(BGImport, OemLettersReachTheStoredArticle) {
    struct Fall {
        QByteArray oem;
        const char* text;
    } const faelle[] = {
        {"Mauerm\x94rtel", "Mauermörtel"},
        {"XPS-D\x84mmplatte", "XPS-Dämmplatte"},
        {"T\x81rzarge", "Türzarge"},
        {"\x8E"
         "rmel \x99"
         "l \x9A"
         "berzug",
         "Ärmel Öl Überzug"},
        {"Stra\xE1"
         "enablauf",
         "Straßenablauf"},
        {"Caf\x82 cr\x8Ame \x85 la", "Café crème à la"},
        {"Fa\x87"
         "ade \x83\x88\x93\x96\x89\x8B",
         "Façade âêôûëï"},
        {"\x90"
         "tage \xB7\xD4\xA0\xA1\xA2\xA3\xA4",
         "Étage ÀÈáíóúñ"},
        {"Rohr \x9B 20 \xF8", "Rohr ø 20 °"},
    };
    QList<QByteArray> zeilen;
    int nr = 0;
    for (const Fall& f : faelle) zeilen << Zeile(QByteArray::number(++nr), f.oem, "ST", {1, 0, 0});
    // A description beyond 40 characters: its rest goes into the long text.
    zeilen << Zeile("A", "Mauerm\x94rtel f\x81r Au\xE1\x65nw\x84nde, frostbest\x84ndig, \x99l", "ST",
                    {1, 0, 0});
    ASSERT_TRUE(einlesen(Datei(zeilen)).ok);
    for (int i = 0; i < nr; ++i)
        EXPECT_EQ(satz(i + 2).ArtBez.trimmed(), QString::fromUtf8(faelle[i].text))
            << faelle[i].oem.toStdString();
    const GLTyp::PLSatz lang = satz(nr + 2);
    EXPECT_EQ(lang.ArtBez.trimmed(), QStringLiteral("Mauermörtel für Außenwände,"));
    EXPECT_EQ(ImportTest::Kette(prefix(), QStringLiteral("T"), lang.ArtNr, lang.PtrTx),
              Zk4BGImpLogik::Langtext(QStringLiteral("frostbeständig, Öl")));
}

// Older programs close the file with the DOS end-of-file mark: a sound file,
// taken whole.
TEST_F(BGImport, AFileEndedByTheDosMarkIsTaken) {
    const auto e = einlesen(Datei({Zeile("1", "Mauerm\x94rtel", "ST", {1250, 0, 0}),
                                   Zeile("2", "XPS-D\x84mmplatte", "M2", {2250, 0, 0})}) +
                            '\x1A');
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    EXPECT_EQ(satz(2).ArtBez.trimmed(), QStringLiteral("Mauermörtel"));
    EXPECT_EQ(satz(3).ArtBez.trimmed(), QStringLiteral("XPS-Dämmplatte"));
    EXPECT_EQ(satz(3).EH.trimmed(), QStringLiteral("M2"));
}

TEST_F(BGImport, NoAnswerKeepsTheTextNetPriceClearsTheGroupAndAShortDescriptionKeepsTheLongText) {
    PlTest::StandardListe(prefix());
    qint32 alt = 0;
    {
        PlTest::Zmf zmf(prefix());
        alt = zmf.Text(QStringLiteral("T"), QStringLiteral("1000"), QStringLiteral("Eigener Langtext"));
    }
    PlTest::KopfZeiger(prefix(), 2, P::Stelle(GLTyp::PLSatz::kFields, "PtrTx"), alt);
    antwort = false;
    ASSERT_TRUE(einlesen(Datei({Zeile("1000", "Anders", "ST", {100, 5, 10})}), true).ok);
    const GLTyp::PLSatz s = satz(2);
    EXPECT_EQ(s.ArtBez.trimmed(), QStringLiteral("KUPFERROHR 1/2 ZOLL"));
    EXPECT_EQ(s.So, 95);
    EXPECT_EQ(s.RGr, 0);
    EXPECT_EQ(s.PtrTx, alt);  // a line without a long-text part leaves it
}

TEST_F(BGImport, AnEmptyOrNewListGetsItsFirstArticleAtRecordTwo) {
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}));
    ASSERT_TRUE(
        einlesen(Datei({Zeile("7", "Erster", "ST", {1, 0, 0}), Zeile("3", "Zweiter", "ST", {1, 0, 0})})).ok);
    EXPECT_EQ(satz(2).ArtNr, QStringLiteral("3             "));
    EXPECT_EQ(satz(3).ArtNr, QStringLiteral("7             "));
    QFile::remove(prefix() + QStringLiteral(".ZMP"));
    QFile::remove(prefix() + QStringLiteral(".ZMF"));
    ASSERT_TRUE(einlesen(Datei({Zeile("7", "Erster", "ST", {1, 0, 0})})).ok);
    EXPECT_EQ(zmp().size(), 2 * P::kZmpSatzLaenge);
    EXPECT_EQ(satz(2).ArtBez.trimmed(), QStringLiteral("Erster"));
}

TEST_F(BGImport, RefusalsLeaveTheTargetAsItWas) {
    PlTest::StandardListe(prefix());
    const QByteArray vorher = ImportTest::Paar(prefix());
    QByteArray nul = Datei({Zeile("1", "A", "ST", {1, 0, 0})});
    nul[nul.size() - 5] = '\0';
    EXPECT_NE(einlesen(nul).meldung.indexOf(QStringLiteral("Zeile 2")), -1);
    EXPECT_FALSE(einlesen(QByteArray()).ok);
    ui().expectMessage(QStringLiteral("muss mit „0ARGE 2.00“ beginnen und ab Spalte 38 das Produkt „Zk2“"));
    EXPECT_FALSE(einlesen("0ARGE 2.00 falsch\r\n" + Zeile("1", "A", "ST", {1, 0, 0})).ok);
    EXPECT_TRUE(ui().shownMessages().back().text.endsWith(
        QStringLiteral("Zeile 1, Spalte 38: erwartet „Zk2“, gefunden „“.")));
    EXPECT_EQ(ImportTest::Paar(prefix()), vorher);
    EXPECT_FALSE(oeffnetNebenEinemEditor([this] {
        return einlesen(Datei({Zeile("1", "A", "ST", {1, 0, 0})})).ok;
    }));
    EXPECT_EQ(zk::test::ReadFile(prefix() + QStringLiteral(".ZMP")).size(), vorher.indexOf('|'));
}

// Damaged files from outside: one message that names the file, the list as
// it was. A file cut inside its last line would give that article a price of
// the digits left; a file in UTF-8 would give every umlaut as two other signs.
TEST_F(BGImport, DamagedFilesAreRefusedWholeNamingTheFile) {
    namespace X = zk::test::Damaged;
    PlTest::StandardListe(prefix());
    const QByteArray vorher = ImportTest::Paar(prefix());
    const QByteArray heil = Datei({Zeile("1", "Mauerm\x94rtel", "ST", {1250, 0, 0}),
                                   Zeile("2", "XPS-D\x84mmplatte", "M2", {2250, 0, 0})});
    QByteArray utf8 = heil;
    utf8.replace("\x94", "\xC3\xB6").replace("\x84", "\xC3\xA4");
    struct Fall {
        const char* name;
        QByteArray datei;
        const char* grund;
    } const faelle[] = {
        {"cut inside the last price", heil.left(heil.size() - 2 - 10 - 28 - 28 - 4), "Zeile 3"},
        {"a middle line one byte short",
         Datei({Zeile("1", "Mauerm\x94rtel", "ST", {1250, 0, 0}).left(136),
                Zeile("2", "XPS-D\x84mmplatte", "M2", {2250, 0, 0})}),
         "Zeile 2: die Zeile hat 136 statt 137 Zeichen"},
        {"UTF-8", utf8, "UTF-8"},
        {"UTF-16", X::Utf16(zk::FromOem(heil)), "Zeile 1"},
        {"huge line", Datei({Zeile("1", "A", "ST", {1, 0, 0}) + QByteArray(5000, 'x')}), "Zeile 2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto e = einlesen(f.datei);
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.meldung.contains(QStringLiteral("PREISE.DAT"))) << e.meldung.toStdString();
        EXPECT_TRUE(e.meldung.contains(QString::fromUtf8(f.grund))) << e.meldung.toStdString();
        EXPECT_EQ(ImportTest::Paar(prefix()), vorher);
    }
}

}  // namespace
