// The exchange run over text files and workbooks: export and import byte for
// byte, the take-over decisions, the sheet change, stopping, and files from
// outside that are refused with a message.
#include <vector>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <gtest/gtest.h>

#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/tests/RecordingProgress.h"
#include "base/workbook/Workbook.h"
#include "base/workbook/tests/OpenpyxlRead.h"
#include "office/core/ExImContrLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/DamagedFiles.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/ScriptedInteraction.h"

namespace ExImLaufTestDetail {

using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

// Fixture for runs of ExImContrLogik against real files in the test's folder. A test lays down a
// price list or addresses, puts an InteractionScope in place, sets the exchange up, calls
// RunExchange() and then judges the messages shown, the file written and the records stored. The
// scope has to stand before the run, because the run raises its messages through it. The price
// list is shared through currentProject().gPreisliste, so preisliste() must come before an article
// exchange.
class ExImLaufTest : public AdrTest::AdrFixture {
protected:
    // Lays down both files of the price list anew and makes them the project's list. A second call
    // within a test replaces whatever an import left, which is how the loops below start each case
    // from the same state. gPreisliste takes the path without an extension.
    void preisliste(const QList<GLTyp::PLSatz>& artikel) {
        const QString liste = path(QStringLiteral("Liste"));
        zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel));
        // The chain file begins with no bytes at all, so whatever stands in it after a run was
        // written by that run.
        zk::test::WriteFile(liste + QStringLiteral(".ZMF"), QByteArray());
        zk::currentProject().gPreisliste = liste;
    }
    // Reads the articles from the raw bytes on disk and not through the storage layer, so a test
    // sees what was really saved, in the order of the records in the file.
    QList<GLTyp::PLSatz> artikel() const {
        const QByteArray zmp = zk::test::ReadFile(path(QStringLiteral("Liste.ZMP")));
        QList<GLTyp::PLSatz> alle;
        // Records are 220 bytes long and the first 220 bytes hold no article. A file of 660 bytes
        // gives the articles at 220 and 440, and a file of 220 bytes gives none. A rest shorter
        // than a record is left out.
        for (qsizetype at = 220; at + 220 <= zmp.size(); at += 220)
            alle << GLTyp::PLSatz::fromBytes(zmp.mid(at, 220));
        // Callers check the size before they index, because an import that stored too little
        // returns a shorter list here.
        return alle;
    }
    // An article exchange of the captions key, text and wage.
    void aufsetzen(ExImContrLogik& s, qint16 richtung, const QString& datei) {
        // Has to come first: FeldNamen is read only after this call, and a test that needs other
        // fields replaces FeldZuordnung after aufsetzen() has returned. Direction 1 is the export,
        // 0 the import.
        s.Aufsetzen(500, richtung);
        s.Titel = QStringLiteral("Artikel");
        s.DateiName = path(datei);
        // An export names the captions alone, while an import pairs a caption with a column header
        // of the file. In both cases an empty entry ends the list.
        if (richtung == 1) {
            s.FeldZuordnung = {nr(), text(), lohn(), QString()};
        } else {
            // "Nr", "Text" and "Lohn" are the header names the test files use. A file may lack the
            // wage column and is still imported, but one without "Nr" is refused.
            s.FeldZuordnung = {nr() + QStringLiteral(" <==> Nr"), text() + QStringLiteral(" <==> Text"),
                               lohn() + QStringLiteral(" <==> Lohn"), QString()};
        }
    }
    // Imports `bytes` as a text file; the messages shown, by their texts.
    QStringList textImport(const QByteArray& bytes, UebernahmeOptionen o, const QStringList& erwartet) {
        // The same file name is used for each call, so an earlier input is overwritten.
        zk::test::WriteFile(path(QStringLiteral("ein.txt")), bytes);
        zk::test::InteractionScope antworten;
        // The answers are queued before the run. A part of the message is enough here, since the
        // tests pass a catalogue text or a fragment of the summary.
        for (const QString& m : erwartet) antworten->expectMessage(m);
        ExImContrLogik s;
        aufsetzen(s, 0, QStringLiteral("ein.txt"));
        s.RunExchange(o);
        QStringList texte;
        // The texts are copied out because the scope that holds the messages ends with this
        // method.
        for (const auto& m : antworten->shownMessages()) texte << m.text;
        return texte;
    }
    // The captions come from the text catalogue, the same source the exchange uses, so a reworded
    // caption does not break the mappings built from them.
    static QString nr() { return zk::Txt(39960); }
    static QString text() { return zk::Txt(39965); }
    static QString lohn() { return zk::Txt(39970); }
    // New records are taken, and of stored articles just field 1, the text. New articles are not
    // bound by the field choice: they receive all mapped fields. Stored ones keep their wage even
    // when the file brings another.
    static UebernahmeOptionen alleNeuenUndText() {
        UebernahmeOptionen o;
        o.set(UebernahmeOptionen::kNeueImportieren, true);
        o.setFeld(1, true);
        return o;
    }
};

// Checks the export against literal bytes and then feeds the same bytes to the import, so that
// both directions agree on quoting, the decimal comma and the code page.
TEST_F(ExImLaufTest, TextExportIsByteForByteAndReadsBack) {
    // The first text holds both characters that have a meaning in the file. The tab would start a
    // new column and goes out as a blank, while the line break can stay because the value is put
    // in quotes.
    preisliste({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Zwei\r\nZeilen\tmit Tab"), 1.25),
                PlTest::Artikel(QStringLiteral("B2"), QStringLiteral("Müller"), 10)});
    {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(zk::Txt(6150));
        ExImContrLogik s;
        aufsetzen(s, 1, QStringLiteral("aus.txt"));
        UebernahmeOptionen o;
        s.RunExchange(o);
    }
    // Texts go out as they read, without the blanks that fill their fields
    // in the record; the first text keeps its line break inside quotes.
    const QByteArray erwartet = QByteArray("Artikelnummer\tArtikeltext\tLohnpreis\t\r\n") +
                                "A1\t\"Zwei\r\nZeilen mit Tab\"\t1,25\t\r\n" + "B2\tM\xFCller\t10\t\r\n";
    // The expected bytes show the rules of the format: a tab after each field, the last one
    // included, 1.25 as "1,25", 10 without decimals, and "ü" as the single byte FC.
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("aus.txt"))).toStdString(), erwartet.toStdString());

    // Read back into an empty list, the file as the export wrote it.
    preisliste({});
    // The import is mapped to "Nr", "Text" and "Lohn", so the captions in the header line are
    // exchanged for these. The data lines stay as exported, with their tab at the end.
    QByteArray ein = erwartet;
    ein.replace("Artikelnummer\tArtikeltext\tLohnpreis", "Nr\tText\tLohn");
    textImport(ein, alleNeuenUndText(), {zk::Txt(6150)});
    const QList<GLTyp::PLSatz> a = artikel();
    // Stops the test here if an article is missing, since the lines below index the list.
    ASSERT_EQ(a.size(), 2);
    // A field of one line takes a blank for the break.
    EXPECT_EQ(a[0].ArtBez.trimmed(), QStringLiteral("Zwei Zeilen mit Tab"));
    // The decimal comma of "1,25" is read back as the number it was written from.
    EXPECT_DOUBLE_EQ(a[0].Lo, 1.25);
    EXPECT_EQ(a[1].ArtBez.trimmed(), QStringLiteral("Müller"));
}

// A text export the disk cuts short says so and leaves the old file.
TEST_F(ExImLaufTest, TextExportCutShortKeepsTheOldFile) {
    // The number of articles is tied to the limit below. The header takes 38 bytes, the ten lines
    // A0 to A9 18 each and the ninety lines A10 to A99 20 each, 2018 in all. With 99 articles the
    // file would have 1998 bytes and fit into 2000.
    QList<GLTyp::PLSatz> viele;
    for (int i = 0; i < 100; ++i)
        viele << PlTest::Artikel(QStringLiteral("A%1").arg(i), QStringLiteral("Fliese %1").arg(i), 2.5);
    preisliste(viele);
    const QString datei = path(QStringLiteral("aus.txt"));
    // The earlier output whose survival is checked at the end. It has to be written before the
    // limit is set.
    zk::test::WriteFile(datei, "alte Ausgabe\r\n");
    {
        zk::test::InteractionScope antworten;
        // The message names the file, so the placeholder of the catalogue text is filled with the
        // full path.
        antworten->expectMessage(zk::Txt(6149).replace(QStringLiteral("%1"), datei));
        ExImContrLogik s;
        aufsetzen(s, 1, QStringLiteral("aus.txt"));
        UebernahmeOptionen o;
        // Set as late as possible and held just for the run: the price list itself has more than
        // 22000 bytes and could not be written under this limit.
        const zk::test::FileSizeLimit grenze(2000);
        s.RunExchange(o);
    }
    EXPECT_EQ(zk::test::ReadFile(datei), "alte Ausgabe\r\n");
    // Looks for a name that goes on after "aus.txt" with a dot. The names are joined with blanks,
    // so "aus.txt" itself does not match. Hidden files are listed too, as a temporary file could
    // be one.
    EXPECT_FALSE(
        QDir(folder()).entryList(QDir::Files | QDir::Hidden).join(u' ').contains(QStringLiteral("aus.txt.")))
        << "no temporary file is left";
}

// The file brings one stored article, A1, and one new one, N1. The four cases combine the two
// switches for new and for stored records.
TEST_F(ExImLaufTest, DecisionRulesOfTheTakeOverOptions) {
    // One combination of the switches with the state it must lead to. An empty textNeu means that
    // N1 must not have been created.
    struct Fall {
        bool neue, unveraendert;
        QString textAlt,
            textNeu;     // the stored article's text after the import; the new one's, "" when absent
        QString bilanz;  // the summary's counts
    };
    // Follows the counts when a stored record was left alone because of the options. Such a record
    // counts neither as changed nor as skipped.
    const QString belassen = QStringLiteral("\n1 vorhandener Datensatz blieb nach den Optionen unverändert.");
    // In the first case N1 is left out and the summary still says "0 übersprungen": leaving out
    // new records by choice is not a skip. In the third, N1 is added and A1 keeps "Alt", which
    // gives 1 new and 0 changed.
    const Fall faelle[] = {
        {false, false, QStringLiteral("Geändert"), QString(),
         QStringLiteral("0 Datensätze neu übernommen, 1 geändert, 0 übersprungen.")},
        {true, false, QStringLiteral("Geändert"), QStringLiteral("Neu"),
         QStringLiteral("1 Datensatz neu übernommen, 1 geändert, 0 übersprungen.")},
        {true, true, QStringLiteral("Alt"), QStringLiteral("Neu"),
         QStringLiteral("1 Datensatz neu übernommen, 0 geändert, 0 übersprungen.") + belassen},
        {false, true, QStringLiteral("Alt"), QString(),
         QStringLiteral("0 Datensätze neu übernommen, 0 geändert, 0 übersprungen.") + belassen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(f.neue).arg(f.unveraendert).toStdString());
        // A1 must hold "Alt" again for each case, since the case before may have changed it or
        // added N1.
        preisliste({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Alt"))});
        UebernahmeOptionen o;
        o.set(UebernahmeOptionen::kNeueImportieren, f.neue);
        o.set(UebernahmeOptionen::kVorhandeneUnveraendert, f.unveraendert);
        // The text is chosen in all four cases, so in the last two it is the switch for stored
        // records alone that keeps "Alt" in place.
        o.setFeld(1, true);
        const QStringList texte =
            textImport("Nr\tText\r\nA1\tGe\xE4ndert\r\nN1\tNeu\r\n", o, {zk::Txt(6150)});
        ASSERT_EQ(texte.size(), 1);
        // Compares the end of the message, so a further line after the counts, or a missing one,
        // is noticed as well.
        EXPECT_TRUE(texte[0].endsWith(f.bilanz)) << texte[0].toStdString();
        const QList<GLTyp::PLSatz> a = artikel();
        ASSERT_GE(a.size(), 1);
        EXPECT_EQ(a[0].ArtBez.trimmed(), f.textAlt);
        // Fixes the size exactly before the second article is read: two when N1 is expected,
        // otherwise one.
        ASSERT_EQ(a.size(), f.textNeu.isEmpty() ? 1 : 2);
        if (a.size() == 2) {
            EXPECT_EQ(a[1].ArtBez.trimmed(), f.textNeu);
        }
    }
}

// While new articles are imported, a line is first taken as new and its
// insertion finds a key that stands; the line is then one of a stored
// article, under the options for those: a field not chosen for them is not
// taken, so a value it could not hold refuses nothing and a long text it
// brings is not written, and nothing of the first attempt is noted.
TEST_F(ExImLaufTest, AStoredArticleIsTakenUnderTheOptionsForStoredOnes) {
    GLTyp::PLSatz a1 = PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Alt"), 7);
    // A value different from the file's 99999, so that the check below shows the group was not
    // touched.
    a1.WGr = 4;
    preisliste({a1, PlTest::Artikel(QStringLiteral("B2"), QStringLiteral("Alt"), 7),
                PlTest::Artikel(QStringLiteral("C3"), QStringLiteral("Alt"), 7)});
    // The first key is written "a1" and must still find A1. Its wage is no number and its group is
    // out of range, which would be noted or refuse the line if these fields were taken.
    zk::test::WriteFile(path(QStringLiteral("ein.txt")),
                        "Nr\tText\tLohn\tWGr\tLang\r\n"
                        "a1\tNeu A\tfuenf\t99999\t\r\n"  // a group out of range, not chosen
                        "B2\tNeu B\t1\t1\tLangtext\r\n"  // a long text, not chosen
                        "C3\tNeu C\t1\t1\t\r\n"
                        "N1\tNeu N\t2\t3\t\r\n");
    zk::test::InteractionScope antworten;
    antworten->expectMessage(zk::Txt(6150));
    ExImContrLogik s;
    aufsetzen(s, 0, QStringLiteral("ein.txt"));
    // Replaces the mapping of aufsetzen() to add the group and the long text. The captions are
    // read from FeldNamen, which Aufsetzen() has filled for articles by now.
    s.FeldZuordnung = {nr() + QStringLiteral(" <==> Nr"),
                       text() + QStringLiteral(" <==> Text"),
                       lohn() + QStringLiteral(" <==> Lohn"),
                       s.FeldNamen.at(8) + QStringLiteral(" <==> WGr"),
                       s.FeldNamen.at(14) + QStringLiteral(" <==> Lang"),
                       QString()};
    // Field 1 alone is chosen for stored articles. Wage, group and long text are mapped but not
    // chosen, and this difference is what the test is about.
    UebernahmeOptionen o = alleNeuenUndText();
    s.RunExchange(o);
    EXPECT_TRUE(s.Protokoll.isEmpty()) << s.Protokoll.join(u'|').toStdString();
    ASSERT_EQ(antworten->shownMessages().size(), 1u);
    const QString t = antworten->shownMessages().front().text;
    EXPECT_TRUE(t.contains(QStringLiteral("1 Datensatz neu übernommen, 3 geändert, 0 übersprungen.")))
        << t.toStdString();
    // Findings in the summary begin with "Zeile", so its absence means that no line was named.
    EXPECT_FALSE(t.contains(QStringLiteral("Zeile"))) << t.toStdString();
    const QList<GLTyp::PLSatz> a = artikel();
    ASSERT_EQ(a.size(), 4);
    // The three stored articles have the new text, for instance "Neu B" for i = 1, but keep the
    // wage 7 where the file brings "fuenf" or 1.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].ArtBez.trimmed(), QStringLiteral("Neu ") + QChar(u'A' + i));
        EXPECT_DOUBLE_EQ(a[i].Lo, 7.0);
        EXPECT_EQ(a[i].PtrTx, 0);
    }
    EXPECT_EQ(a[0].WGr, 4);
    // The counterpart: N1 is new and takes wage 2 and group 3, although neither field was chosen
    // for stored articles.
    EXPECT_EQ(a[3].ArtNr.trimmed(), QStringLiteral("N1"));
    EXPECT_DOUBLE_EQ(a[3].Lo, 2.0);
    EXPECT_EQ(a[3].WGr, 3);
    // preisliste() left this file with no bytes, so the 128 were written during the run. A chain
    // for the long text of B2 would make the file longer.
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Liste.ZMF"))).size(), 128)
        << "the chain file holds its header alone: no chain written";
}

// A stored article or address the file brings with the values it already
// holds is not counted as changed; the summary says so, and a run that
// skipped and shortened nothing ends with the information icon.
TEST_F(ExImLaufTest, ARecordBroughtUnchangedIsNotCountedAsChanged) {
    // The line the summary adds for one record that already agreed with the file. It stands after
    // the counts and so ends the message.
    const QString eins = QStringLiteral("\n1 vorhandener Datensatz stimmte schon mit der Datei überein.");
    preisliste({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Gleich")),
                PlTest::Artikel(QStringLiteral("B2"), QStringLiteral("Alt"))});
    {
        // A1 comes with the text it holds, B2 with another. That makes 1 changed and 1 in
        // agreement, not 2 changed.
        zk::test::WriteFile(path(QStringLiteral("ein.txt")), "Nr\tText\r\nA1\tGleich\r\nB2\tNeu\r\n");
        zk::test::InteractionScope antworten;
        antworten->expectMessage(QStringLiteral("0 Datensätze neu übernommen, 1 geändert, 0 übersprungen.") +
                                 eins);
        ExImContrLogik s;
        aufsetzen(s, 0, QStringLiteral("ein.txt"));
        UebernahmeOptionen o = alleNeuenUndText();
        s.RunExchange(o);
        ASSERT_EQ(antworten->shownMessages().size(), 1u);
        EXPECT_TRUE(antworten->shownMessages().back().text.endsWith(eins));
        // The bits 0x70 of a message style hold its icon: 48 is the exclamation mark, 64 the
        // information sign and 0 no icon.
        EXPECT_EQ(antworten->shownMessages().back().style & 0x70, zk::MsgStyle::vbInformation);
    }
    EXPECT_EQ(artikel().at(1).ArtBez.trimmed(), QStringLiteral("Neu"));

    // Addresses with their notes: taken new, then the same file again with
    // one note changed.
    const auto adressen = [this](const QByteArray& datei, const QString& summe) {
        // Runs one address import of match code, name and note, and checks its summary. It is
        // called twice on the same store, so the second call meets the records the first one
        // created.
        ExImContrLogik e;
        e.Aufsetzen(51, 0);
        e.Titel = QStringLiteral("Adressen");
        e.DateiName = path(QStringLiteral("adr.txt"));
        // FeldNamen can be read here because Aufsetzen() was called for addresses just above. The
        // positions 0, 4 and 30 are also the numbers setFeld() takes below.
        e.FeldZuordnung = {e.FeldNamen.at(0) + QStringLiteral(" <==> Kurz"),
                           e.FeldNamen.at(4) + QStringLiteral(" <==> Name"),
                           e.FeldNamen.at(30) + QStringLiteral(" <==> Notiz"), QString()};
        zk::test::WriteFile(e.DateiName, "Kurz;Name;Notiz\r\n" + datei);
        zk::test::InteractionScope antworten;
        antworten->expectMessage(summe);
        UebernahmeOptionen o;
        o.set(UebernahmeOptionen::kNeueImportieren, true);
        // Name and note are chosen for stored addresses. The first call would do without this, as
        // new records take all mapped fields, but the second has to change the note of C3.
        o.setFeld(4, true);
        o.setFeld(30, true);
        e.RunExchange(o);
        ASSERT_EQ(antworten->shownMessages().size(), 1u);
        EXPECT_EQ(antworten->shownMessages().back().style & 0x70, zk::MsgStyle::vbInformation);
    };
    // The note of A1 spans two lines on purpose. In the second call it has to compare equal with
    // what was stored, line break included, or A1 would be counted as changed.
    adressen("A1;Erste;\"Zeile eins\r\nZeile zwei\"\r\nC3;Dritte;kurz\r\n",
             QStringLiteral("2 Datensätze neu übernommen, 0 geändert, 0 übersprungen."));
    // A1 is the same as before and C3 has a new note, hence 0 new, 1 changed and the line for one
    // record in agreement.
    adressen("A1;Erste;\"Zeile eins\r\nZeile zwei\"\r\nC3;Dritte;anders\r\n",
             QStringLiteral("0 Datensätze neu übernommen, 1 geändert, 0 übersprungen.") + eins);
    ADRV3Cls store;
    AdrTest::Opened o(store);
    ASSERT_TRUE(o.ok);
    // Load() brings the record into the store, and the field is read from there.
    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("C3")));
    EXPECT_EQ(store.AnmTxt().trimmed(), QStringLiteral("anders"));
}

// A file in Windows-1252, with the UTF-8 mark, and in UTF-8 without it: the
// same letters reach the articles.
TEST_F(ExImLaufTest, UmlautsArriveInEveryEncodingTheExchangeTakes) {
    // Has 30 letters and so fits the article text of 40. A longer one would be cut and the
    // comparison below would fail for another reason than the encoding.
    const QString text = QStringLiteral("Mauermörtel für Außenwände, Öl");
    const QByteArray zeilen = "Nr\tText\r\nA1\t";
    // The third case has no mark, so the encoding must be found from the bytes themselves. A lone
    // FC, the "ü" of Windows-1252, cannot occur in valid UTF-8.
    const QByteArray faelle[] = {zeilen + zk::ToAnsi(text), "\xEF\xBB\xBF" + zeilen + text.toUtf8(),
                                 zeilen + text.toUtf8()};
    for (const QByteArray& inhalt : faelle) {
        // The trace shows efbbbf for the file with the mark and 4e7209, the bytes of "Nr" and a
        // tab, for the two others.
        SCOPED_TRACE(inhalt.left(3).toHex().toStdString());
        preisliste({});
        textImport(inhalt + "\r\n", alleNeuenUndText(), {zk::Txt(6150)});
        const QList<GLTyp::PLSatz> a = artikel();
        ASSERT_EQ(a.size(), 1);
        EXPECT_EQ(a[0].ArtBez.trimmed(), text);
    }
}

// The separator here is the semicolon, though the mapping is the same as for tab files: the
// exchange has to find it from the file.
TEST_F(ExImLaufTest, SemicolonFileWithQuotesAndPaddedHeader) {
    preisliste({});
    // The header names carry blanks and the values quotes as office suites write them.
    textImport(
        " Nr ;\"Text\";Lohn\r\n"
        "A1;\"Rohr; 1\"\"\";5\r\n"
        "A2;5\";2,5\n",
        alleNeuenUndText(), {zk::Txt(6150)});
    const QList<GLTyp::PLSatz> a = artikel();
    ASSERT_EQ(a.size(), 2);
    // The quotes around the value are taken off, the semicolon inside them does not separate, and
    // the doubled quote stands for one.
    EXPECT_EQ(a[0].ArtBez.trimmed(), QStringLiteral("Rohr; 1\""));
    EXPECT_DOUBLE_EQ(a[0].Lo, 5);
    // A quote that does not open the value is an ordinary character, here the sign for inches.
    // This line also ends in a bare line feed and is still read.
    EXPECT_EQ(a[1].ArtBez.trimmed(), QStringLiteral("5\""));
    EXPECT_DOUBLE_EQ(a[1].Lo, 2.5);
}

// Lines that hold no record or cannot be taken are skipped and named in the
// summary; a file with a line that cannot be read is refused before anything
// is written. The end message of an import says what it took.
TEST_F(ExImLaufTest, BadLinesAreSkippedOrRefuseTheFileBeforeAnythingIsWritten) {
    // A file with the outcome it must have. The first entry of meldung is what the script waits
    // for, and all entries must occur in that one message.
    struct Fall {
        const char* name;
        QByteArray datei;
        QStringList meldung;  // parts of the one message shown
        int behalten;
        // The icon bits of the message style. Refusals come with no icon, so for them this is
        // vbOKOnly, which is 0.
        int symbol;
    };
    // A line with too many separators costs just itself: A2 has two tabs where the header has one.
    // Empty lines, and those with separators alone, are passed over without being counted. In the
    // last three cases nothing is stored, not even the sound A1 that stands before the bad line.
    // The NUL case passes a length because a plain character pointer would end at the zero byte.
    const Fall faelle[] = {
        {"separator count",
         "Nr\tText\r\nA1\tEins\r\nA2\tZwei\tDrei\r\nA3\tVier\r\n",
         {QStringLiteral("2 Datensätze neu übernommen, 0 geändert, 1 übersprungen."),
          QStringLiteral("Zeile 3, A2: Die Anzahl der Trennzeichen")},
         2,
         zk::MsgStyle::vbExclamation},
        {"empty lines",
         "Nr\tText\r\nA1\tEins\r\n\r\n\t\r\nA3\tVier\r\n\r\n",
         {zk::Txt(6150), QStringLiteral("2 Datensätze neu übernommen, 0 geändert, 0 übersprungen.")},
         2,
         zk::MsgStyle::vbInformation},
        {"NUL",
         QByteArray("Nr\tText\r\nA1\tEins\r\nA2\tZ\0ei\r\n", 28),
         {QStringLiteral("ein.txt"), QStringLiteral("Zeile 3"), QStringLiteral("NUL")},
         0,
         zk::MsgStyle::vbOKOnly},
        {"no key column", "Name\tText\r\nA1\tEins\r\n", {zk::Txt(39960)}, 0, zk::MsgStyle::vbOKOnly},
        {"overlong line",
         "Nr\tText\r\nA1\tEins\r\nA2\t" + QByteArray(1024 * 1024 + 10, 'x') + "\r\nA3\tDrei\r\n",
         {QStringLiteral("ein.txt"), QStringLiteral("1 MB")},
         0,
         zk::MsgStyle::vbOKOnly},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        preisliste({});
        zk::test::WriteFile(path(QStringLiteral("ein.txt")), f.datei);
        zk::test::InteractionScope antworten;
        antworten->expectMessage(f.meldung.first());
        ExImContrLogik s;
        aufsetzen(s, 0, QStringLiteral("ein.txt"));
        UebernahmeOptionen o = alleNeuenUndText();
        s.RunExchange(o);
        ASSERT_EQ(antworten->shownMessages().size(), 1u);
        const zk::MessageRequest& m = antworten->shownMessages().front();
        for (const QString& teil : f.meldung) EXPECT_TRUE(m.text.contains(teil)) << m.text.toStdString();
        EXPECT_EQ(m.style & 0x70, f.symbol) << m.text.toStdString();
        // For the refused files this must be 0, which shows that the whole file was checked before
        // the first article was written.
        EXPECT_EQ(artikel().size(), f.behalten);
    }
}

// Values the record cannot hold as they stand are named: a text cut to its
// field, a price or date that is none, a whole number beyond its field
// (that line skipped, the run goes on).
TEST_F(ExImLaufTest, ShortenedDroppedAndRefusedValuesAreNamedInTheSummary) {
    preisliste({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Alt"))});
    zk::test::WriteFile(path(QStringLiteral("ein.txt")),
                        "Nr\tText\tLohn\tWGr\tDatum\r\n"
                        "A1\t" +
                            QByteArray(308, 'n') +
                            "\t5\t1\t01.03.2027\r\n"
                            "A2\tZwei\tfuenf\t2\t31.02.2027\r\n"
                            "A3\tDrei\t1\t99999\t01.03.2027\r\n"
                            "A4\tVier\t1\t4\t\r\n");
    zk::test::InteractionScope antworten;
    antworten->expectMessage(zk::Txt(6150));
    ExImContrLogik s;
    aufsetzen(s, 0, QStringLiteral("ein.txt"));
    s.FeldZuordnung = {nr() + QStringLiteral(" <==> Nr"),
                       text() + QStringLiteral(" <==> Text"),
                       lohn() + QStringLiteral(" <==> Lohn"),
                       s.FeldNamen.at(8) + QStringLiteral(" <==> WGr"),
                       s.FeldNamen.at(13) + QStringLiteral(" <==> Datum"),
                       QString()};
    UebernahmeOptionen o = alleNeuenUndText();
    o.set(UebernahmeOptionen::kVorhandeneUnveraendert, false);
    // A1 is a stored article, so its fields beyond the text are taken only when chosen. The
    // numbers 8 and 13 are the positions used in FeldNamen above.
    for (int feld : {3, 8, 13}) o.setFeld(feld, true);
    s.RunExchange(o);
    ASSERT_EQ(antworten->shownMessages().size(), 1u);
    const zk::MessageRequest& m = antworten->shownMessages().front();
    const QString t = m.text;
    // A2 and A4 are new, A1 is changed and A3 is skipped. A2 counts as taken despite its unusable
    // wage and date, because these drop the value and not the line.
    EXPECT_TRUE(t.contains(QStringLiteral("2 Datensätze neu übernommen, 1 geändert, 1 übersprungen.")))
        << t.toStdString();
    EXPECT_TRUE(
        t.contains(QStringLiteral("Zeile 2: Der Wert des Feldes \"%1\" wurde von 308 auf 40 Zeichen gekürzt.")
                       .arg(text())))
        << t.toStdString();
    // Both findings belong to the same line and are listed separately.
    EXPECT_TRUE(t.contains(QStringLiteral("Zeile 3: Der Wert \"fuenf\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("Zeile 3: Der Wert \"31.02.2027\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("Zeile 4: ")));
    EXPECT_FALSE(t.contains(QStringLiteral("Zeile 5")));
    EXPECT_EQ(m.style & 0x70, zk::MsgStyle::vbExclamation);
    const QList<GLTyp::PLSatz> a = artikel();
    ASSERT_EQ(a.size(), 3);
    // Compared without trimming, since the 40 letters fill the field to its end.
    EXPECT_EQ(a[0].ArtBez, QString(40, u'n'));
    EXPECT_EQ(a[1].ArtNr.trimmed(), QStringLiteral("A2"));
    EXPECT_EQ(a[2].ArtNr.trimmed(), QStringLiteral("A4"));
}

// The case of the office: 21 addresses with an empty line 7 are all stored,
// and the end message says so with the information icon.
TEST_F(ExImLaufTest, AddressFileWithAnEmptyLineIsTakenWhole) {
    QByteArray datei = "Kurz\tName\r\n";
    for (int i = 1; i <= 21; ++i) {
        if (i == 6) datei += "\r\n";  // line 7 of the file
        datei += "K" + QByteArray::number(i) + "\tFirma " + QByteArray::number(i) + "\r\n";
    }
    zk::test::WriteFile(path(QStringLiteral("ein.txt")), datei);
    ExImContrLogik e;
    e.Aufsetzen(51, 0);
    e.Titel = QStringLiteral("Adressen");
    e.DateiName = path(QStringLiteral("ein.txt"));
    e.FeldZuordnung = {e.FeldNamen.at(0) + QStringLiteral(" <==> Kurz"),
                       e.FeldNamen.at(4) + QStringLiteral(" <==> Name"), QString()};
    {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(QStringLiteral("21 Datensätze neu übernommen, 0 geändert, 0 übersprungen."));
        UebernahmeOptionen o;
        o.set(UebernahmeOptionen::kNeueImportieren, true);
        o.setFeld(4, true);
        e.RunExchange(o);
        ASSERT_EQ(antworten->shownMessages().size(), 1u);
        // An empty line is not worth a warning, so the icon is the one of a run without findings.
        EXPECT_EQ(antworten->shownMessages().front().style & 0x70, zk::MsgStyle::vbInformation);
    }
    // A name and a match code longer than their fields are taken shortened,
    // and the summary says so.
    zk::test::WriteFile(path(QStringLiteral("ein.txt")),
                        "Kurz\tName\r\nK1\t" + QByteArray(308, 'n') + "\r\nLANGERKURZNAME\tLang\r\n");
    // The same object runs a second import, and its mapping is set again before it.
    e.FeldZuordnung = {e.FeldNamen.at(0) + QStringLiteral(" <==> Kurz"),
                       e.FeldNamen.at(4) + QStringLiteral(" <==> Name"), QString()};
    {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(
            QStringLiteral("Zeile 2: Der Wert des Feldes \"%1\" wurde von 308 auf 40 Zeichen gekürzt.")
                .arg(e.FeldNamen.at(4)));
        UebernahmeOptionen o;
        // K1 exists from the first import. The name can be cut and stored only if stored addresses
        // may change and field 4 is chosen.
        o.set(UebernahmeOptionen::kVorhandeneUnveraendert, false);
        o.set(UebernahmeOptionen::kNeueImportieren, true);
        o.setFeld(4, true);
        e.RunExchange(o);
        ASSERT_EQ(antworten->shownMessages().size(), 1u);
        // LANGERKURZNAME has 14 letters and the match code holds 10. A key that is too long is
        // thus shortened and not refused.
        EXPECT_TRUE(antworten->shownMessages().front().text.contains(
            QStringLiteral("Zeile 3: Der Wert des Feldes \"%1\" wurde von 14 auf 10 Zeichen gekürzt.")
                .arg(e.FeldNamen.at(0))))
            << antworten->shownMessages().front().text.toStdString();
    }
    ADRV3Cls store;
    AdrTest::Opened o(store);
    ASSERT_TRUE(o.ok);
    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("K1")));
    EXPECT_EQ(store.Nam1(), QString(40, u'n'));
    // K6 is the first record after the empty line, K7 the next and K21 the last of the file, so a
    // run that ended or slipped at the gap would be seen here.
    for (const char* k : {"K6", "K7", "K21"}) {
        ASSERT_TRUE(AdrTest::Load(store, QString::fromLatin1(k))) << k;
        // The name is derived from the key, "K21" giving "Firma 21", which shows that keys and
        // names were not shifted against each other.
        EXPECT_EQ(store.Nam1().trimmed(), QStringLiteral("Firma ") + QString::fromLatin1(k).mid(1));
    }
}

// A note exported from a spreadsheet holds a line break inside its quotes:
// the record goes on in the next line, the note keeps the break, a name
// takes a blank for it, and the lines after it are counted as they stand.
TEST_F(ExImLaufTest, AQuotedLineBreakStaysInsideItsRecord) {
    // The values with breaks use both kinds, CR LF and a bare line feed. K4 opens a quote that is
    // never closed, which must not swallow the line of K5.
    zk::test::WriteFile(path(QStringLiteral("ein.txt")),
                        "Kurz;Name;Notiz\r\n"
                        "K1;Erste;\"Lieferung nur vormittags\r\nbitte klingeln\"\r\n"
                        "K2;\"Bau\nGmbH\";\"\"\"Zitat\"\";\r\nzwei\r\ndrei\"\r\n"
                        "K3;Dritte;ohne\r\n"
                        "K4;\"nie zu;offen\r\n"
                        "K5;Fuenfte;x\r\n");
    ExImContrLogik e;
    e.Aufsetzen(51, 0);
    e.Titel = QStringLiteral("Adressen");
    e.DateiName = path(QStringLiteral("ein.txt"));
    e.FeldZuordnung = {e.FeldNamen.at(0) + QStringLiteral(" <==> Kurz"),
                       e.FeldNamen.at(4) + QStringLiteral(" <==> Name"),
                       e.FeldNamen.at(30) + QStringLiteral(" <==> Notiz"), QString()};
    zk::test::InteractionScope antworten;
    // K1, K2, K3 and K5 are stored and K4 is the one skipped.
    antworten->expectMessage(QStringLiteral("4 Datensätze neu übernommen, 0 geändert, 1 übersprungen."));
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, true);
    o.setFeld(4, true);
    o.setFeld(30, true);
    e.RunExchange(o);
    ASSERT_EQ(antworten->shownMessages().size(), 1u);
    EXPECT_TRUE(antworten->shownMessages().front().text.contains(
        QStringLiteral("Zeile 9, K4: Anführungszeichen nicht geschlossen")))
        << antworten->shownMessages().front().text.toStdString();
    ADRV3Cls store;
    AdrTest::Opened offen(store);
    ASSERT_TRUE(offen.ok);
    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("K1")));
    EXPECT_EQ(store.Nam1().trimmed(), QStringLiteral("Erste"));
    // A note has several lines and keeps the break as it came.
    EXPECT_EQ(store.AnmTxt().trimmed(), QStringLiteral("Lieferung nur vormittags\r\nbitte klingeln"));
    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("K2")));
    // The name is a field of one line, so the line feed between its words becomes a blank.
    EXPECT_EQ(store.Nam1().trimmed(), QStringLiteral("Bau GmbH"));
    // Inside the quotes the semicolon and the breaks belong to the value, and the doubled quotes
    // shrink to single ones.
    EXPECT_EQ(store.AnmTxt().trimmed(), QStringLiteral("\"Zitat\";\r\nzwei\r\ndrei"));
    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("K3")));
    EXPECT_EQ(store.Nam1().trimmed(), QStringLiteral("Dritte"));
    // A quote that never closes refuses its record; the next line is read as it stands.
    EXPECT_FALSE(AdrTest::Load(store, QStringLiteral("K4")));
    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("K5")));
    EXPECT_EQ(store.Nam1().trimmed(), QStringLiteral("Fuenfte"));
}

// Letters the address record's code page cannot hold are stored as "?":
// the summary names the line, the field and the letters.
TEST_F(ExImLaufTest, LettersOutsideTheCodePageAreNamedInTheSummary) {
    // The file has to be UTF-8, since Windows-1252 could not carry these letters in the first
    // place. The mark at its start settles the encoding.
    zk::test::WriteFile(
        path(QStringLiteral("ein.txt")),
        QByteArray("\xEF\xBB\xBF") +
            QStringLiteral("Kurz\tName\r\nK1\tDvořák\r\nK2\tMüller\r\nK3\tŠimić Ćirić\r\n").toUtf8());
    ExImContrLogik e;
    e.Aufsetzen(51, 0);
    e.Titel = QStringLiteral("Adressen");
    e.DateiName = path(QStringLiteral("ein.txt"));
    e.FeldZuordnung = {e.FeldNamen.at(0) + QStringLiteral(" <==> Kurz"),
                       e.FeldNamen.at(4) + QStringLiteral(" <==> Name"), QString()};
    zk::test::InteractionScope antworten;
    antworten->expectMessage(QStringLiteral("3 Datensätze neu übernommen"));
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, true);
    o.setFeld(4, true);
    e.RunExchange(o);
    ASSERT_EQ(antworten->shownMessages().size(), 1u);
    const zk::MessageRequest& m = antworten->shownMessages().front();
    const QString feld = e.FeldNamen.at(4).trimmed();
    // Counts values, not letters: the names of K1 and K3. "Müller" fits the code page and is not
    // among them.
    EXPECT_TRUE(m.text.contains(QStringLiteral("2 Werte mit ersetzten Zeichen."))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(
        QStringLiteral(
            "Zeile 2: Im Wert \"Dvořák\" des Feldes \"%1\" wurden die Zeichen \"ř\" durch \"?\" ersetzt")
            .arg(feld)))
        << m.text.toStdString();
    // Letters that are replaced are listed once each, in the order they first occur: "ć" appears
    // twice in the name but once in the list. "Š" is part of Windows-1252 and is not named.
    EXPECT_TRUE(
        m.text.contains(QStringLiteral("Zeile 4: Im Wert \"Šimić Ćirić\" des Feldes \"%1\" wurden die "
                                       "Zeichen \"ćĆ\"")
                            .arg(feld)))
        << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QStringLiteral("Zeile 3"))) << m.text.toStdString();
    // All three records were stored, yet the replaced letters alone are enough for the exclamation
    // mark.
    EXPECT_EQ(m.style & 0x70, zk::MsgStyle::vbExclamation);
    ADRV3Cls store;
    AdrTest::Opened offen(store);
    ASSERT_TRUE(offen.ok);
    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("K1")));
    // One "?" for the one letter lost. The "á" exists in the code page and stays.
    EXPECT_EQ(store.Nam1().trimmed(), QStringLiteral("Dvo?ák"));
}

TEST_F(ExImLaufTest, WorkbookExportChangesSheetAfter15998RecordsAndReadsBack) {
    QList<GLTyp::PLSatz> viele;
    // 20000 records are more than one sheet takes and fewer than two, so the change of sheet
    // happens exactly once.
    for (int i = 0; i < 20000; ++i)
        viele << PlTest::Artikel(QStringLiteral("N%1").arg(i, 6, 10, QLatin1Char('0')),
                                 QStringLiteral("Text %1").arg(i), i % 7);
    preisliste(viele);
    ExImContrLogik s;
    {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(zk::Txt(45400));
        // The name has a dot of its own and the old extension. The run must replace just the last
        // part and keep "2024".
        aufsetzen(s, 1, QStringLiteral("Artikel.2024.xls"));
        UebernahmeOptionen o;
        s.RunExchange(o);
    }
    // The exchange changes DateiName itself, so the workbook is read under the name it holds after
    // the run.
    EXPECT_EQ(s.DateiName, path(QStringLiteral("Artikel.2024.xlsx")));
    zk::workbook::Workbook buch;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(s.DateiName, buch));
    ASSERT_EQ(buch.sheets.size(), 2u);
    // The header and 15998 records. The remaining 20000 - 15998 = 4002 records and a header of
    // their own give the 4003 rows of the second sheet.
    EXPECT_EQ(buch.sheets[0].rows.size(), 15999u);
    EXPECT_EQ(buch.sheets[1].rows.size(), 4003u);
    for (const auto& blatt : buch.sheets) EXPECT_EQ(blatt.cell(0, 0).toString(), nr());
    // Records count from 0, so the first sheet ends with N015997 and the second goes on with
    // N015998 without a gap or a repeat.
    EXPECT_EQ(buch.sheets[1].cell(1, 0).toString().trimmed(), QStringLiteral("N015998"));
    EXPECT_EQ(buch.sheets[1].cell(4002, 1).toString().trimmed(), QStringLiteral("Text 19999"));

    // Back in through the first sheet, whose data end at an empty key cell.
    buch.sheets.resize(1);
    // Keeps the header and the records N000000 to N000004.
    buch.sheets[0].rows.resize(6);
    buch.sheets[0].rows[0] = {QStringLiteral("Nr"), QStringLiteral("Text"), QStringLiteral("Lohn")};
    // Takes the key from N000002. The two rows before it are imported, while N000003 and N000004
    // behind it are not read, which gives the 2 articles below.
    buch.sheets[0].rows[3][0] = QVariant();
    ASSERT_TRUE(zk::workbook::WriteWorkbook(path(QStringLiteral("ein.xlsx")), buch));
    preisliste({});
    zk::test::InteractionScope antworten;
    antworten->expectMessage(zk::Txt(6150));
    ExImContrLogik e;
    aufsetzen(e, 0, QStringLiteral("ein.xlsx"));
    UebernahmeOptionen o = alleNeuenUndText();
    e.RunExchange(o);
    const QList<GLTyp::PLSatz> a = artikel();
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[1].ArtNr.trimmed(), QStringLiteral("N000001"));
    EXPECT_EQ(a[1].ArtBez.trimmed(), QStringLiteral("Text 1"));
    // The wage was written as i % 7, which is 1 for record 1.
    EXPECT_DOUBLE_EQ(a[1].Lo, 1);
}

// A long text and a note longer than their chains hold are not taken: the
// summary names them, no refusal box stops the run, and the article is taken.
TEST_F(ExImLaufTest, ALongTextLongerThanItsChainIsNamedInTheSummary) {
    preisliste({});
    // Each long value has 102001 letters, one more than the 102000 a chain holds. A1 has its long
    // text too long and A2 its note, so each line also carries one value that fits.
    zk::test::WriteFile(path(QStringLiteral("ein.txt")), "Nr\tLangtext\tNotiz\r\nA1\t" +
                                                             QByteArray(102001, 'l') + "\tkurz\r\nA2\tgut\t" +
                                                             QByteArray(102001, 'n') + "\r\n");
    zk::test::InteractionScope antworten;
    antworten->expectMessage(QStringLiteral("2 Datensätze neu übernommen, 0 geändert, 0 übersprungen."));
    ExImContrLogik e;
    aufsetzen(e, 0, QStringLiteral("ein.txt"));
    e.FeldZuordnung = {nr() + QStringLiteral(" <==> Nr"), zk::Txt(6115) + QStringLiteral(" <==> Langtext"),
                       zk::Txt(3805) + QStringLiteral(" <==> Notiz"), QString()};
    // No field is chosen, and none is needed: both articles are new.
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, true);
    e.RunExchange(o);
    ASSERT_EQ(antworten->shownMessages().size(), 1u);
    const QString& text = antworten->shownMessages().front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("2 Werte nicht übernommen."))) << text.left(400).toStdString();
    // The summary quotes the beginning of the value, so four letters are enough to tell which one
    // is meant.
    for (const QString& teil :
         {QStringLiteral("Zeile 2: Der Wert \"llll"), QStringLiteral("Zeile 3: Der Wert \"nnnn")})
        EXPECT_TRUE(text.contains(teil)) << teil.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("das Feld hält höchstens 102000 Zeichen und bleibt, wie es war")));
    ASSERT_EQ(artikel().size(), 2);
    // No long text was attached to A1. The value is dropped whole and not cut, unlike a text that
    // belongs in the record itself.
    EXPECT_LE(artikel()[0].PtrTx, 0);
    EXPECT_GT(artikel()[0].PtrAnm, 0) << "the note of the same line is taken";
}

// A workbook of 34 article texts longer than their field: the summary names
// the first twenty, and the user saves the list of all 34 in a file.
TEST_F(ExImLaufTest, EveryFindingOfAWorkbookCanBeSavedAsAList) {
    zk::workbook::Workbook buch;
    buch.sheets.resize(1);
    auto& zeilen = buch.sheets[0].rows;
    zeilen.push_back({QStringLiteral("Nr"), QStringLiteral("Text"), QStringLiteral("Lohn")});
    // The number in the key equals the row in the sheet, as the header is row 1 and N2 stands in
    // row 2. The findings name rows 2 to 35.
    for (int i = 2; i <= 35; ++i)
        zeilen.push_back({QStringLiteral("N%1").arg(i), QString(50, u'x'), double(i)});
    ASSERT_TRUE(zk::workbook::WriteWorkbook(path(QStringLiteral("ein.xlsx")), buch));
    const QString gekuerzt =
        QStringLiteral("Zeile %1: Der Wert des Feldes \"%2\" wurde von 50 auf 40 Zeichen gekürzt.");
    // The question is answered with No and with Yes, and the import has to be the same in both
    // runs. The run with Yes comes last, so the file is there for the checks after the loop.
    for (const int antwort : {zk::MsgAnswer::vbNo, zk::MsgAnswer::vbYes}) {
        SCOPED_TRACE(antwort);
        preisliste({});
        zk::test::InteractionScope antworten;
        // There are 34 findings and the message lists 20 of them, which leaves 14.
        antworten->expectMessage(QStringLiteral("... und 14 weitere."), antwort);
        // A file name is asked for after Yes alone, so with No none is scripted.
        if (antwort == zk::MsgAnswer::vbYes) antworten->expectFile(path(QStringLiteral("befunde.txt")));
        ExImContrLogik e;
        aufsetzen(e, 0, QStringLiteral("ein.xlsx"));
        UebernahmeOptionen o = alleNeuenUndText();
        e.RunExchange(o);
        ASSERT_EQ(antworten->shownMessages().size(), 1u);
        const zk::MessageRequest& m = antworten->shownMessages().front();
        EXPECT_TRUE(m.text.contains(QStringLiteral("Liste aller Befunde"))) << m.text.toStdString();
        EXPECT_EQ(zk::MsgStyle::ButtonsOf(m.style), zk::MsgStyle::vbYesNo);
        // Buttons count from 0, so 1 is the second of the two.
        EXPECT_EQ(zk::MsgStyle::DefaultButtonOf(m.style), 1) << "Nein is the default";
        EXPECT_EQ(m.style & 0x70, zk::MsgStyle::vbExclamation);
        // The question concerns the list of findings. The articles are stored whichever answer is
        // given.
        EXPECT_EQ(artikel().size(), 34);
    }
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("befunde.txt"))));
    const QByteArray bytes = zk::test::ReadFile(path(QStringLiteral("befunde.txt")));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its mark";
    const QString liste = QString::fromUtf8(bytes.mid(3));
    QStringList erwartet;
    // The first arg() fills %1 with the row and the second fills %2 with the caption. All 34 lines
    // are expected, those that the message left out included.
    for (int i = 2; i <= 35; ++i) erwartet << gekuerzt.arg(i).arg(text());
    // The last line has its line end too.
    EXPECT_EQ(liste, erwartet.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The data of a workbook end at the first row without a key; rows after it
// are not read, and the summary says so instead of "0 übersprungen".
TEST_F(ExImLaufTest, AWorkbookWithAnEmptyRowNamesItAndTheRowsNotRead) {
    zk::workbook::Workbook buch;
    buch.sheets.resize(1);
    auto& zeilen = buch.sheets[0].rows;
    zeilen.push_back({QStringLiteral("Nr"), QStringLiteral("Text"), QStringLiteral("Lohn")});
    for (int i = 2; i <= 45; ++i)
        zeilen.push_back({QStringLiteral("N%1").arg(i), QStringLiteral("Text %1").arg(i), double(i)});
    // Index 41 is row 42 of the sheet, because the list starts at 0 and the sheet at 1.
    zeilen[41] = {};             // row 42
    // A second gap after the first. It must not be named, as reading has already ended at row 42.
    zeilen[43][0] = QVariant();  // row 44: a key missing too, its other cells hold values
    ASSERT_TRUE(zk::workbook::WriteWorkbook(path(QStringLiteral("ein.xlsx")), buch));
    preisliste({});
    zk::test::InteractionScope antworten;
    antworten->expectMessage(zk::Txt(6150));
    ExImContrLogik e;
    aufsetzen(e, 0, QStringLiteral("ein.xlsx"));
    UebernahmeOptionen o = alleNeuenUndText();
    e.RunExchange(o);
    ASSERT_EQ(antworten->shownMessages().size(), 1u);
    const zk::MessageRequest& m = antworten->shownMessages().front();
    // Rows 2 to 41 give 40 articles. Rows 43, 44 and 45 are the 3 skipped, though two of them have
    // a key. The empty row 42 itself is not counted.
    EXPECT_TRUE(m.text.contains(QStringLiteral("40 Datensätze neu übernommen, 0 geändert, 3 übersprungen.")))
        << m.text.toStdString();
    EXPECT_TRUE(
        m.text.contains(QStringLiteral("Zeile 42 ist leer; die 3 Zeilen danach wurden nicht gelesen.")))
        << m.text.toStdString();
    // Rows left unread are a loss the user should notice, so the icon is the exclamation mark and
    // not the information sign.
    EXPECT_EQ(m.style & 0x70, zk::MsgStyle::vbExclamation);
    EXPECT_EQ(artikel().size(), 40);
}

// Articles with and without a price date, exported to a text file and to a
// workbook: no date where there is none, a date cell where there is one.
TEST_F(ExImLaufTest, ArticlesWithoutPriceDateExportNoDate) {
    GLTyp::PLSatz mit = PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Rohr"), 1.5);
    // The record holds a date as a number of 16 bits, so the result of the conversion is narrowed.
    mit.Datum = static_cast<qint16>(zk::EDate2Num(QStringLiteral("15.03.2026")));
    preisliste({mit, PlTest::Artikel(QStringLiteral("B2"), QStringLiteral("Muffe"), 2)});
    for (const char* datei : {"aus.txt", "aus.xlsx"}) {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(QStringLiteral(" geschrieben"));
        ExImContrLogik s;
        aufsetzen(s, 1, QString::fromLatin1(datei));
        // Replaces the three usual captions by the key and the date. The same mapping serves the
        // text file and the workbook.
        s.FeldZuordnung = {nr(), zk::Txt(1245), QString()};
        UebernahmeOptionen o;
        s.RunExchange(o);
    }
    // The line of B2 has an empty field between its tabs. A date number of 0 must not appear as a
    // day of the calendar.
    EXPECT_EQ(
        zk::test::ReadFile(path(QStringLiteral("aus.txt"))),
        zk::ToAnsi(nr() + QStringLiteral("\t") + zk::Txt(1245)) + "\t\r\nA1\t15.03.2026\t\r\nB2\t\t\r\n");
    QJsonArray sheets;
    QString problem;
    // The workbook is read by a foreign library, so a mistake shared by the program's own writer
    // and reader would still show. Without the library the test is skipped here, after the text
    // file has been checked.
    if (!zk::test::ReadWithOpenpyxl(path(QStringLiteral("aus.xlsx")), sheets, problem))
        GTEST_SKIP() << "python3-openpyxl is not installed: " << problem.toStdString();
    const QJsonArray rows = sheets[0].toObject()[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 3);
    const QJsonObject datum = rows[1].toArray()[1].toObject();
    EXPECT_EQ(datum[QStringLiteral("v")].toString(), QStringLiteral("2026-03-15"));
    // Compared in lower case, so the spelling "DD.MM.YYYY" would pass too.
    EXPECT_EQ(datum[QStringLiteral("n")].toString().toLower(), QStringLiteral("dd.mm.yyyy"));
    EXPECT_TRUE(rows[2].toArray()[1].toObject()[QStringLiteral("v")].isNull());
}

TEST_F(ExImLaufTest, WorkbookExportSetsUpTheSheet) {
    // B2 has no text, which the check for an empty cell relies on.
    preisliste({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Rohr"), 1.5),
                PlTest::Artikel(QStringLiteral("B2"), QString(), 2)});
    {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(QStringLiteral("/aus.xlsx geschrieben"));
        ExImContrLogik s;
        aufsetzen(s, 1, QStringLiteral("aus.xlsx"));
        UebernahmeOptionen o;
        s.RunExchange(o);
    }
    QJsonArray sheets;
    QString problem;
    // All checks of this test need the foreign reader, so without it nothing beyond the closing
    // message is tested.
    if (!zk::test::ReadWithOpenpyxl(path(QStringLiteral("aus.xlsx")), sheets, problem))
        GTEST_SKIP() << "python3-openpyxl is not installed: " << problem.toStdString();
    ASSERT_EQ(sheets.size(), 1);
    const QJsonArray rows = sheets[0].toObject()[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 3);
    // Row and column count from 0: row 0 is the header, row 1 is A1 and row 2 is B2.
    auto cell = [&](int r, int c) { return rows[r].toArray()[c].toObject(); };
    EXPECT_EQ(cell(0, 0)[QStringLiteral("v")].toString(), nr());
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(cell(0, c)[QStringLiteral("b")].toBool());
        EXPECT_FALSE(cell(1, c)[QStringLiteral("b")].toBool());
        EXPECT_EQ(cell(1, c)[QStringLiteral("f")].toString(), QStringLiteral("Arial"));
        EXPECT_EQ(cell(1, c)[QStringLiteral("z")].toDouble(), 10.0);
    }
    // "@" is the spreadsheet format for text. It keeps a key made of digits from being shown as a
    // number and losing its leading zeros.
    EXPECT_EQ(cell(1, 0)[QStringLiteral("n")].toString(), QStringLiteral("@"));
    EXPECT_EQ(cell(1, 2)[QStringLiteral("v")].toDouble(), 1.5);
    EXPECT_NE(cell(1, 2)[QStringLiteral("n")].toString(), QStringLiteral("General"));
    EXPECT_TRUE(cell(2, 1)[QStringLiteral("v")].isNull()) << "a blank value leaves its cell empty";
    EXPECT_TRUE(sheets[0].toObject()[QStringLiteral("widths")].toObject().contains(QStringLiteral("B")));
}

TEST_F(ExImLaufTest, StopDuringExportAndImport) {
    preisliste({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Eins")),
                PlTest::Artikel(QStringLiteral("A2"), QStringLiteral("Zwei")),
                PlTest::Artikel(QStringLiteral("A3"), QStringLiteral("Drei"))});
    for (const QString& datei : {QStringLiteral("aus.txt"), QStringLiteral("aus.xlsx")}) {
        zk::test::InteractionScope antworten;
        ExImContrLogik s;
        aufsetzen(s, 1, datei);
        int runden = 0;
        // Called once for each record during the run. The first call leaves Abbruch false and the
        // second sets it, so the stop comes with the third record still outstanding.
        s.NachrichtenLaufen = [&] { s.Abbruch = ++runden == 2; };
        UebernahmeOptionen o;
        s.RunExchange(o);
        // A stopped export ends without a closing message, and none is scripted.
        EXPECT_TRUE(antworten->shownMessages().empty());
        // A text file keeps the lines written up to the stop, the second record among them. A
        // workbook is saved as a whole at the end, so a stopped run leaves none.
        if (datei.endsWith(QStringLiteral(".txt")))
            EXPECT_EQ(zk::test::ReadFile(path(datei)).count("\r\n"), 3) << "header and two records";
        else
            EXPECT_FALSE(QFile::exists(path(datei))) << "stopped before the save";
    }
    zk::test::WriteFile(path(QStringLiteral("ein.txt")), "Nr\tText\r\nN1\tEins\r\nN2\tZwei\r\nN3\tDrei\r\n");
    zk::test::InteractionScope antworten;
    ExImContrLogik s;
    aufsetzen(s, 0, QStringLiteral("ein.txt"));
    // Sets the stop at the first line. That line is still finished, and N2 and N3 are not read.
    s.NachrichtenLaufen = [&] { s.Abbruch = true; };
    UebernahmeOptionen o = alleNeuenUndText();
    antworten->expectMessage(QStringLiteral("1 Datensatz neu übernommen"));
    s.RunExchange(o);
    EXPECT_EQ(antworten->shownMessages().size(), 1u) << "what was stored before the stop is said";
    // The three articles from the start and N1.
    EXPECT_EQ(artikel().size(), 4) << "the line before the stop is saved";
}

TEST_F(ExImLaufTest, DamagedWorkbookIsRefused) {
    preisliste({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Eins"))});
    // Begins with the signature of a ZIP archive, as a real workbook does, so the first bytes look
    // right and the damage shows only when the archive is read.
    zk::test::WriteFile(path(QStringLiteral("kaputt.xlsx")), QByteArray("PK\x03\x04 nicht mehr", 16));
    zk::test::InteractionScope antworten;
    antworten->expectMessage(zk::Txt(42520));
    ExImContrLogik s;
    aufsetzen(s, 0, QStringLiteral("kaputt.xlsx"));
    UebernahmeOptionen o = alleNeuenUndText();
    s.RunExchange(o);
    EXPECT_EQ(antworten->shownMessages().size(), 1u);
    ASSERT_EQ(artikel().size(), 1);
    // The file is refused before the list is touched, so the article stands as it was.
    EXPECT_EQ(artikel()[0].ArtBez.trimmed(), QStringLiteral("Eins"));
}

// Damaged text files and workbooks from outside: one message that names the
// file, the price list as it was.
TEST_F(ExImLaufTest, DamagedFilesAreRefusedWithOneMessageNamingThem) {
    namespace X = zk::test::Damaged;
    // The text has 64 bytes and its last line starts after 36, so a cut at 0.8 falls into the text
    // of A3. The lines of A1 and A2 before it are whole and would be imported if the file were
    // taken.
    const QByteArray text =
        "Nr\tText\tLohn\r\nA1\tEins\t1\r\nA2\tZwei\t2\r\nA3\tDrei und noch mehr\t12,5\r\n";
    zk::workbook::Workbook buch;
    buch.sheets.push_back({});
    buch.sheets[0].name = QStringLiteral("Tabelle1");
    buch.sheets[0].rows = {{QStringLiteral("Nr"), QStringLiteral("Text")},
                           {QStringLiteral("A1"), QStringLiteral("Eins")},
                           {QStringLiteral("A2"), QString(2000, u'z')}};
    // A sound workbook is written first and read back as bytes, so that the cut one differs from
    // it by the cut alone.
    ASSERT_TRUE(zk::workbook::WriteWorkbook(path(QStringLiteral("heil.xlsx")), buch));
    const QByteArray mappe = zk::test::ReadFile(path(QStringLiteral("heil.xlsx")));
    // inhalt need not fit the extension in datei: in the last case plain text stands under the
    // name of a workbook.
    struct Fall {
        const char* name;
        const char* datei;
        QByteArray inhalt;
    } const faelle[] = {
        {"text cut inside its last line", "ein.txt", X::Abgeschnitten(text, 0.8)},
        {"text in UTF-16", "ein.txt", X::Utf16(QString::fromLatin1(text))},
        {"text with a huge line", "ein.txt", text + "A4\t" + QByteArray(2 * 1024 * 1024, 'x') + "\r\n"},
        {"workbook cut", "ein.xlsx", X::Abgeschnitten(mappe)},
        {"workbook that is none", "ein.xlsx", text},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        preisliste({PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("Alt"))});
        zk::test::WriteFile(path(QString::fromLatin1(f.datei)), f.inhalt);
        zk::test::InteractionScope antworten;
        // The message must contain the name of the file, whatever else it says about the damage.
        antworten->expectMessage(QString::fromLatin1(f.datei));
        ExImContrLogik s;
        aufsetzen(s, 0, QString::fromLatin1(f.datei));
        UebernahmeOptionen o = alleNeuenUndText();
        // Changes to stored articles are allowed and the text is chosen. If any of these files
        // were accepted, A1 would turn from "Alt" to "Eins", so the check below depends on the
        // refusal and not on the options.
        o.set(UebernahmeOptionen::kVorhandeneUnveraendert, false);
        s.RunExchange(o);
        EXPECT_EQ(antworten->shownMessages().size(), 1u);
        ASSERT_EQ(artikel().size(), 1);
        EXPECT_EQ(artikel()[0].ArtBez.trimmed(), QStringLiteral("Alt"));
    }
}

TEST_F(ExImLaufTest, AddressExportOfTheChosenAddressesAndAnUpdateBack) {
    zk::folderSettings().glTmpPf = folder() + QStringLiteral("/tmp/");
    QDir().mkpath(zk::folderSettings().glTmpPf);
    {
        // The store lives in a block of its own, so it is gone before the exchange starts.
        ADRV3Cls store;
        AdrTest::Opened o(store);
        ASSERT_TRUE(o.ok);
        AdrTest::Add(store, QStringLiteral("A1"), QStringLiteral("Erste"));
        AdrTest::Add(store, QStringLiteral("B2"), QStringLiteral("Zweite"));
        AdrTest::Add(store, QStringLiteral("C3"), QStringLiteral("Dritte"));
    }
    ExImContrLogik s;
    s.Aufsetzen(51, 1);
    s.Titel = QStringLiteral("Adressen");
    s.DateiName = path(QStringLiteral("adr.txt"));
    // The captions are kept in variables because the import further down, with an object of its
    // own, needs the same ones.
    const QString match = s.FeldNamen.at(0), name = s.FeldNamen.at(4);
    s.FeldZuordnung = {match, name, QString()};
    // Stands in for the user's choice of addresses. The exchange passes a file name and expects
    // the chosen match codes in it, one to a line. B2 is left out.
    s.AdressenWaehlen = [](ADRV3Cls&, const QString& datei) { zk::test::WriteFile(datei, "A1\r\nC3\r\n"); };
    {
        zk::test::RecordingProgressScope fortschritt;
        zk::test::InteractionScope antworten;
        antworten->expectMessage(QStringLiteral("/adr.txt geschrieben"));
        UebernahmeOptionen o;
        s.RunExchange(o);
        ASSERT_FALSE(fortschritt->calls.empty());
        // The first report opens the progress display with the range of records and the title of
        // the run. The last one carries aktion 3, so the display is not left open.
        EXPECT_EQ(fortschritt->calls.front(), (zk::test::ProgressCall{1, s.VonSatz, s.BisSatz, s.Titel}));
        EXPECT_EQ(fortschritt->calls.back().aktion, 3);
    }
    const QStringList zeilen = zk::FromAnsi(zk::test::ReadFile(s.DateiName)).split(QStringLiteral("\r\n"));
    // The header, A1, C3 and the empty rest after the last line end. A fourth record line would
    // mean that B2 had slipped in.
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], match + QLatin1Char('\t') + name + QLatin1Char('\t'));
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("A1")));
    EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("C3")));
    EXPECT_TRUE(zeilen[2].contains(QStringLiteral("Dritte")));

    // The name changed back in; existing addresses only, so X9 is not created.
    zk::test::WriteFile(path(QStringLiteral("ein.txt")), "Kurz\tName\r\nc3\tNeu\r\nX9\tNie\r\n");
    ExImContrLogik e;
    e.Aufsetzen(51, 0);
    e.Titel = QStringLiteral("Adressen");
    e.DateiName = path(QStringLiteral("ein.txt"));
    e.FeldZuordnung = {match + QStringLiteral(" <==> Kurz"), name + QStringLiteral(" <==> Name"), QString()};
    {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(zk::Txt(6150));
        // kNeueImportieren is not set, which is what keeps X9 out. Field 4 is chosen so that the
        // name of C3 may change.
        UebernahmeOptionen o;
        o.setFeld(4, true);
        e.RunExchange(o);
    }
    ADRV3Cls store;
    AdrTest::Opened o(store);
    ASSERT_TRUE(o.ok);
    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("C3")));
    EXPECT_EQ(store.Nam1().trimmed(), QStringLiteral("Neu"));
    EXPECT_FALSE(AdrTest::Load(store, QStringLiteral("X9")));
}

TEST_F(ExImLaufTest, WorkbookWithoutKeyColumnOrWithTheLongestCell) {
    zk::workbook::Workbook buch;
    zk::workbook::Sheet blatt;
    // Has the text and the wage but no column "Nr", to which the key is mapped.
    blatt.rows = {{QStringLiteral("Text"), QStringLiteral("Lohn")}, {QStringLiteral("Eins"), 1.0}};
    buch.sheets = {blatt};
    ASSERT_TRUE(zk::workbook::WriteWorkbook(path(QStringLiteral("ohne.xlsx")), buch));
    // The same workbook gets a cell of the greatest length the writer allows. The import has to
    // read it whole and then cut it to the 40 letters of the article text.
    buch.sheets[0].rows = {{QStringLiteral("Nr"), QStringLiteral("Text")},
                           {QStringLiteral("L1"), QString(zk::workbook::kMaxTextLength, QLatin1Char('x'))}};
    ASSERT_TRUE(zk::workbook::WriteWorkbook(path(QStringLiteral("lang.xlsx")), buch));
    preisliste({});
    {
        zk::test::InteractionScope antworten;
        // The refusal names the caption of the missing key, so the user sees which assignment
        // failed.
        antworten->expectMessage(nr());
        ExImContrLogik s;
        aufsetzen(s, 0, QStringLiteral("ohne.xlsx"));
        UebernahmeOptionen o = alleNeuenUndText();
        s.RunExchange(o);
        EXPECT_EQ(antworten->shownMessages().size(), 1u) << "refused before any line, no closing message";
    }
    EXPECT_TRUE(artikel().isEmpty());
    zk::test::InteractionScope antworten;
    antworten->expectMessage(zk::Txt(6150));
    ExImContrLogik s;
    aufsetzen(s, 0, QStringLiteral("lang.xlsx"));
    UebernahmeOptionen o = alleNeuenUndText();
    s.RunExchange(o);
    ASSERT_EQ(artikel().size(), 1);
    EXPECT_EQ(artikel()[0].ArtBez, QString(40, QLatin1Char('x')));
}

TEST_F(ExImLaufTest, KeyTableTakesEveryLineWithoutClosingMessage) {
    // K1 stands in the file twice. The key table does not merge the two lines: each one becomes an
    // entry.
    zk::test::WriteFile(path(QStringLiteral("tab.txt")), "Nr\tText\r\nK1\tEins\r\nK1\tZwei\r\nK3\tDrei\r\n");
    zk::test::InteractionScope antworten;
    ExImContrLogik s;
    s.Aufsetzen(400, 0);
    s.DateiName = path(QStringLiteral("tab.txt"));
    s.FeldZuordnung = {s.FeldNamen.at(0) + QStringLiteral(" <==> Nr"),
                       s.FeldNamen.at(1) + QStringLiteral(" <==> Text"), QString()};
    std::vector<int> eintraege;  // the table's count after each line
    // Called after each line, when Anzahl400 already includes it, which gives 1, 2, 3.
    s.NachrichtenLaufen = [&] { eintraege.push_back(s.Anzahl400); };
    UebernahmeOptionen o;  // no option: the key table takes every line all the same
    s.RunExchange(o);
    EXPECT_EQ(eintraege, (std::vector<int>{1, 2, 3}));
    // No message is scripted either: this kind of exchange ends silently, where articles and
    // addresses end with a summary.
    EXPECT_TRUE(antworten->shownMessages().empty());
}

TEST_F(ExImLaufTest, PositionsThroughTheExchangeLibraryReportItsAbsence) {
    // Positions belong to a project, so the project path and gLVModus have to be set before the
    // run.
    zk::currentProject().gProjekt = path(QStringLiteral("BAU1"));
    zk::currentProject().gLVModus = 2;
    zk::test::WriteFile(path(QStringLiteral("lv.txt")), "Nr\r\n01.0010\r\n");
    zk::test::InteractionScope antworten;
    // Two messages are scripted in their order: the first names a file of the project, the second
    // is the usual end of an import.
    antworten->expectMessage(QStringLiteral("BAU1.XPLV"));
    antworten->expectMessage(zk::Txt(6150));
    ExImContrLogik s;
    s.Aufsetzen(100, 0);
    s.DateiName = path(QStringLiteral("lv.txt"));
    s.FeldZuordnung = {s.FeldNamen.at(0) + QStringLiteral(" <==> Nr"), QString()};
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, true);
    s.RunExchange(o);
    // The run reaches its normal end after the first message and does not count as stopped.
    EXPECT_FALSE(s.Abbruch);
    ASSERT_EQ(antworten->shownMessages().size(), 2u);
    EXPECT_EQ(antworten->shownMessages()[0].title, zk::Txt(1110));
    // currentProject() is shared state and not an object of this test, so the mode is set back.
    zk::currentProject().gLVModus = 0;
}

}  // namespace ExImLaufTestDetail
