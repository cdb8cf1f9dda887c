// Finding and saving imported addresses and articles by their keys, through
// the record dispatch, as the run drives them line by line.
#include <QDateTime>
#include <QList>

#include <gtest/gtest.h>

#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/CurrentProject.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/KeyedFile.h"
#include "office/core/ExImContrLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/FaultyFileIo.h"

namespace ExImSpeichernTestDetail {

using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

// One imported line: its key and the values of the mapped columns by position.
struct Zeile {
    // Goes in as column 0 and stays exactly as the source line has it, small letters and excess
    // length included. The tests rely on the exchange itself to bring it into stored form, as in
    // "neu-1" becoming "NEU-1".
    QString key;
    std::vector<std::pair<int, QString>> werte;
};

// Gives each test its own price list or address register and one shared set of options. The helper
// zeile feeds whole lines through the exchange. Tests that need a failure or a foreign change
// between two of its steps make the same calls by hand instead.
class ExImSpeichernTest : public AdrTest::AdrFixture {
protected:
    // Takes one line as the run does: find, start blank or from the stored
    // record, transfer every column, save.
    void zeile(ExImContrLogik& s, const Zeile& z) {
        // A working copy, because z is const and the transfer further down starts again from the
        // line's own key, whatever the lookup did with this one.
        QString key = z.key;
        // Copied for each line, so that kVorhanden, set from this line's lookup, does not leak
        // into the fixture's options and from there into the next line.
        UebernahmeOptionen o = optionen;
        const bool vorhanden = s.FindExistingRecord(key);
        o.set(UebernahmeOptionen::kVorhanden, vorhanden);
        // One ExImContrLogik serves many lines, so the record is emptied before any column is
        // taken. Otherwise a new article or address would inherit values from the line before it
        // in columns its own line does not map. This has to come before the load below, which
        // fills the record again.
        if (s.ExImArt == 500) {
            GLTyp::ArtikelLLeeren(s.ArtikelSatz);
        } else {
            s.AdrStamm->InitialisiereADRType();
            s.AdrStamm->DimAnspPers();
            s.AdrStamm->DimAdrBraPtr();
            s.AdrBranchenLeeren();
        }
        // An existing record is loaded in full, so that columns neither mapped nor chosen are
        // saved back with their stored values. The lookup has left the record number in AktSatzNr.
        if (vorhanden) {
            qint32 n = s.AktSatzNr;
            ASSERT_TRUE(s.LoadCurrentRecord(n));
            // Contact persons and branches are read on top of the address record. A line that maps
            // branch 2 alone can then be saved with the other branch slots as they were.
            if (s.ExImArt == 51) {
                qint16 anzahl = 0;
                s.AdrStamm->GetAnspPers(anzahl);
                s.AdrBranchenLesen();
            }
        }
        QVariant leer;
        QString k = z.key;
        ASSERT_TRUE(s.TransferRecord(0, s.FeldNamen.at(0), o, k, leer));
        // The positions index FeldNamen, and the values are transferred in the order the test
        // lists them, not sorted by column. A column not chosen for an existing record must still
        // return true here; it is passed over, not refused.
        for (const auto& [pos, text] : z.werte) {
            QString wert = text;
            ASSERT_TRUE(s.TransferRecord(0, s.FeldNamen.at(pos), o, wert, leer));
        }
        ASSERT_TRUE(s.SaveRecord());
    }

    // Writes the articles as Liste.ZMP beside an empty Liste.ZMF for the long texts and points the
    // current project at the path without its extension. Call it before PrepareExchange, which
    // opens the list from there. A second call replaces both files.
    void preisliste(const QList<GLTyp::PLSatz>& artikel) {
        const QString liste = path(QStringLiteral("Liste"));
        zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel));
        zk::test::WriteFile(liste + QStringLiteral(".ZMF"), QByteArray());
        zk::currentProject().gPreisliste = liste;
    }
    // Reads the file directly, not through the exchange, so that the tests see what really reached
    // the disk. Records are 220 bytes long and the first is no article, so reading starts at 220:
    // a file of 1100 bytes gives the four articles at 220, 440, 660 and 880. A shorter rest at the
    // end is ignored.
    QList<GLTyp::PLSatz> artikel() const {
        const QByteArray zmp = zk::test::ReadFile(path(QStringLiteral("Liste.ZMP")));
        QList<GLTyp::PLSatz> alle;
        // Because the first record is skipped, index 0 of the result is record 2 of the file, and
        // index i is record i + 2.
        for (qsizetype at = 220; at + 220 <= zmp.size(); at += 220)
            alle << GLTyp::PLSatz::fromBytes(zmp.mid(at, 220));
        return alle;
    }

    UebernahmeOptionen optionen;
};

// Four lines meet a list of two articles. "ab-100" finds AB-100 and "NEU-1" finds the article that
// the line before it has just added, so two updates and two insertions leave four articles, in key
// order: AB-100, LANGE-NUMMER-1, NEU-1, ZZ.
TEST_F(ExImSpeichernTest, ArticlesNewExistingAndInSmallLetters) {
    preisliste({PlTest::Artikel(QStringLiteral("AB-100"), QStringLiteral("Alt"), 1, 2),
                PlTest::Artikel(QStringLiteral("ZZ"), QStringLiteral("Letztes"), 9, 9)});
    optionen.set(UebernahmeOptionen::kNeueImportieren, true);
    optionen.setFeld(1, true);  // existing articles: the text only
    ExImContrLogik s;
    s.Aufsetzen(500, 0);
    ASSERT_TRUE(s.PrepareExchange());
    // Column 3 would put 50 into Lo, but for existing articles column 1 alone is chosen, so Lo
    // keeps its stored 1.0 while the text changes to "Neu".
    zeile(s, {QStringLiteral("ab-100"), {{1, QStringLiteral("Neu")}, {3, QStringLiteral("50")}}});
    zeile(s, {QStringLiteral("neu-1"), {{1, QStringLiteral("Erstes")}, {14, QStringLiteral("Langtext")}}});
    zeile(s, {QStringLiteral("NEU-1"), {{1, QStringLiteral("Zweites")}, {3, QStringLiteral("7")}}});
    // The key has 18 characters and ArtNr holds 14, so it is stored as "LANGE-NUMMER-1".
    zeile(s, {QStringLiteral("LANGE-NUMMER-12345"), {{1, QStringLiteral("Lang")}}});
    s.FinishExchange();

    const QList<GLTyp::PLSatz> a = artikel();
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a[0].ArtNr, QStringLiteral("AB-100        "));
    EXPECT_EQ(a[0].ArtBez.trimmed(), QStringLiteral("Neu"));
    EXPECT_DOUBLE_EQ(a[0].Lo, 1.0) << "not chosen for existing articles";
    EXPECT_EQ(a[1].ArtNr, QStringLiteral("LANGE-NUMMER-1"));
    // A new article without a text to chain: written whole in its insertion.
    EXPECT_EQ(a[1].ArtBez.trimmed(), QStringLiteral("Lang"));
    EXPECT_EQ(a[1].Kenn, QStringLiteral("L"));
    EXPECT_EQ(a[1].PtrTx, 0);
    EXPECT_EQ(a[2].ArtNr, QStringLiteral("NEU-1         "));
    EXPECT_EQ(a[2].ArtBez.trimmed(), QStringLiteral("Zweites"))
        << "the second line updates the first's record";
    // The first line added the article without a value for Lo, and the 7 of the second line came
    // when the article already existed, where column 3 is not chosen. So the blank record's 0.0
    // remains.
    EXPECT_DOUBLE_EQ(a[2].Lo, 0.0);
    EXPECT_EQ(a[2].Kenn, QStringLiteral("L"));
    // The long text came with the first line; the second maps none. A pointer still above zero
    // shows that the update kept the chain.
    ASSERT_GT(a[2].PtrTx, 0);
    EXPECT_EQ(a[3].ArtNr.trimmed(), QStringLiteral("ZZ"));

    // The long text lies under the article's final key.
    QString pfad = path(QStringLiteral("Liste.ZMF"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 201, kanal, letzter, offen));
    QList<qint32> bloecke(1002, 0);
    // The block list counts from 1, and reading the chain starts at the block the article points
    // to. The key is padded to 15 characters here, one more than the 14 of ArtNr.
    bloecke[1] = a[2].PtrTx;
    QString text;
    EXPECT_TRUE(BIBModul01::DB_TextLines(1, 102, QStringLiteral("T"),
                                         QStringLiteral("NEU-1").leftJustified(15), kanal, letzter, bloecke,
                                         text, 32));
    EXPECT_EQ(text, QStringLiteral("Langtext"));
    BIBModul01::DB_Close(kanal, offen);
    EXPECT_TRUE(s.Protokoll.isEmpty());
}

// A new article whose insertion cannot be written is said as not saved, not
// as a key taken meanwhile, and the run stops as for any failed write.
TEST_F(ExImSpeichernTest, ANewArticleWhoseInsertionFailsStopsTheRunAndIsSaidAsNotSaved) {
    // ZZ sorts after NEU-2, so the insertion has to make room in front of a stored article. That
    // lets the final comparison of the whole file also catch a record that was moved although the
    // insertion failed.
    preisliste({PlTest::Artikel(QStringLiteral("ZZ"), QStringLiteral("Letztes"), 9, 9)});
    const QByteArray vorher = zk::test::ReadFile(path(QStringLiteral("Liste.ZMP")));
    optionen.set(UebernahmeOptionen::kNeueImportieren, true);
    ExImContrLogik s;
    s.Aufsetzen(500, 0);
    ASSERT_TRUE(s.PrepareExchange());
    QString key = QStringLiteral("NEU-2");
    ASSERT_FALSE(s.FindExistingRecord(key));
    GLTyp::ArtikelLLeeren(s.ArtikelSatz);
    QVariant leer;
    ASSERT_TRUE(s.TransferRecord(0, s.FeldNamen.at(0), optionen, key, leer));
    bool gespeichert = true;
    {
        // Writes fail from the first one on, but only while this scope lives. FinishExchange runs
        // after it and closes the files under normal conditions. The expected error answer must be
        // registered before the save that raises the error.
        zk::test::FaultyFileIoScope io;
        io->failFrom(zk::test::FaultyFileIo::Op::Write, 1, EIO);
        errors().expect(zk::ErrAnswer::Cancel);
        gespeichert = s.SaveRecord();
    }
    s.FinishExchange();
    EXPECT_FALSE(gespeichert);
    ASSERT_EQ(s.Protokoll.size(), 1);
    EXPECT_TRUE(s.Protokoll.at(0).contains(QStringLiteral("konnte nicht gespeichert werden")))
        << s.Protokoll.at(0).toStdString();
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Liste.ZMP"))), vorher);
}

TEST_F(ExImSpeichernTest, AnArticleWhoseLongTextIsRefusedIsNotWrittenAndStopsTheRun) {
    // Both ways into the save are taken: NEU-3 would have to be inserted, ZZ is updated in place.
    // The list is written afresh in each round, so neither depends on what the other left behind.
    for (const char* nr : {"NEU-3", "ZZ"}) {
        SCOPED_TRACE(nr);
        GLTyp::PLSatz zz = PlTest::Artikel(QStringLiteral("ZZ"), QStringLiteral("Letztes"), 9, 9);
        zz.PtrTx = 7;  // the stored article's long text, kept
        preisliste({zz});
        const QByteArray vorher = zk::test::ReadFile(path(QStringLiteral("Liste.ZMP")));
        optionen.set(UebernahmeOptionen::kNeueImportieren, true);
        optionen.setFeld(1, true);
        optionen.setFeld(14, true);
        ExImContrLogik s;
        s.Aufsetzen(500, 0);
        ASSERT_TRUE(s.PrepareExchange());
        QString key = QString::fromLatin1(nr);
        const bool vorhanden = s.FindExistingRecord(key);
        // Set anew in each round, as the options are shared: false for NEU-3, then true for ZZ.
        optionen.set(UebernahmeOptionen::kVorhanden, vorhanden);
        GLTyp::ArtikelLLeeren(s.ArtikelSatz);
        qint32 n = s.AktSatzNr;
        if (vorhanden) {
            ASSERT_TRUE(s.LoadCurrentRecord(n));
        }
        QVariant leer;
        ASSERT_TRUE(s.TransferRecord(0, s.FeldNamen.at(0), optionen, key, leer));
        QString text = QStringLiteral("Kurz");
        ASSERT_TRUE(s.TransferRecord(0, s.FeldNamen.at(1), optionen, text, leer));
        // More lines than an article's chain holds, handed to the save as it
        // stands (the import names such a cell and does not take it; the save
        // must hold on its own).
        s.NeuerLangtext = QString(1001 * 102, QLatin1Char('x'));
        ui().expectMessage(QStringLiteral("ist zu lang"));
        EXPECT_FALSE(s.SaveRecord());
        s.FinishExchange();
        ASSERT_EQ(s.Protokoll.size(), 1);
        EXPECT_TRUE(s.Protokoll.at(0).contains(QStringLiteral("konnte nicht gespeichert werden")))
            << s.Protokoll.at(0).toStdString();
        EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Liste.ZMP"))), vorher)
            << "no article without its text, no stored one that lost its own";
    }
}

TEST_F(ExImSpeichernTest, ArticleFoundBeforeAnInsertElsewhereIsWrittenWhereItsKeyIs) {
    preisliste({PlTest::Artikel(QStringLiteral("B"), QStringLiteral("Bee"), 1),
                PlTest::Artikel(QStringLiteral("D"), QStringLiteral("Dee"), 2)});
    optionen.setFeld(1, true);
    ExImContrLogik s;
    s.Aufsetzen(500, 0);
    ASSERT_TRUE(s.PrepareExchange());
    QString key = QStringLiteral("d");
    ASSERT_TRUE(s.FindExistingRecord(key));
    // D is the second article, and articles begin at record 2, so it is found at record 3.
    ASSERT_EQ(s.AktSatzNr, 3);
    qint32 n = s.AktSatzNr;
    ASSERT_TRUE(s.LoadCurrentRecord(n));
    // Another desk inserts "C" before "D" while the line is being taken.
    {
        QString pfad = path(QStringLiteral("Liste.ZMP")), c = QStringLiteral("C");
        qint32 letzter = 0, recNo = 0;
        bool done = false;
        // The insertion goes straight to the file, past the exchange. C takes record 3 and D moves
        // on to record 4, while the exchange found its article at 3. A save that trusted the
        // earlier number would overwrite C, so it has to go by the key.
        ASSERT_TRUE(BIBModul01::DB_InsertKey(pfad, c, 102, 0, letzter, recNo, done));
        ASSERT_EQ(recNo, 3);
    }
    UebernahmeOptionen o = optionen;
    o.set(UebernahmeOptionen::kVorhanden, true);
    QString text = QStringLiteral("Geändert"), k = key;
    QVariant leer;
    ASSERT_TRUE(s.TransferRecord(0, s.FeldNamen.at(0), o, k, leer));
    ASSERT_TRUE(s.TransferRecord(0, s.FeldNamen.at(1), o, text, leer));
    ASSERT_TRUE(s.SaveRecord());
    s.FinishExchange();
    const QList<GLTyp::PLSatz> a = artikel();
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a[1].ArtNr.trimmed(), QStringLiteral("C"));
    EXPECT_EQ(a[1].ArtBez.trimmed(), QString()) << "the inserted article is untouched";
    EXPECT_EQ(a[2].ArtNr.trimmed(), QStringLiteral("D"));
    EXPECT_EQ(a[2].ArtBez.trimmed(), QStringLiteral("Geändert"));
    EXPECT_DOUBLE_EQ(a[2].Lo, 2.0);
}

TEST_F(ExImSpeichernTest, AddressesNewExistingBranchesAndNote) {
    {
        // The register is filled in a block of its own, so that this store and its opener are gone
        // before the import opens the same files.
        ADRV3Cls store;
        AdrTest::Opened o(store);
        const qint32 n =
            AdrTest::Add(store, QStringLiteral("MÜLLER"), QStringLiteral("Müller"), QStringLiteral("Graz"));
        qint32 satz = n;
        store.GetADR(satz);
        // Slots run from 1 to 60 and index 0 stays unused, hence 61 entries. Fifteen are filled,
        // so that some lie beyond the tenth and can show whether an update loses them.
        QStringList plaetze(61);
        for (int j = 1; j <= 15; ++j) plaetze[j] = QStringLiteral("B%1").arg(j);
        store.DimAdrBraPtr();
        ASSERT_TRUE(store.PutAdrBra(plaetze));
        ASSERT_TRUE(store.PutADR());
    }
    optionen.set(UebernahmeOptionen::kNeueImportieren, true);
    // The choice uses the same positions as the columns: 10 is the town and 21 the second branch.
    // Column 4 is left out, so "Nicht" must not replace the stored name of MÜLLER, while the new
    // address takes its name from that same column.
    optionen.setFeld(10, true);  // town
    optionen.setFeld(21, true);  // branch 2
    ExImContrLogik s;
    s.Aufsetzen(51, 0);
    ASSERT_TRUE(s.PrepareExchange());
    // The note comes before the key column: it is written under the final key.
    zeile(s, {QStringLiteral("neu"),
              {{30, QStringLiteral("Notiz")},
               {4, QStringLiteral("Neue Firma")},
               {17, QStringLiteral("Huber")},
               {20, QStringLiteral("EL")}}});
    // The small ü has to match the stored capital Ü. If only ASCII letters were folded, this line
    // would add a second address instead of changing the first.
    zeile(s, {QStringLiteral("müller"),
              {{10, QStringLiteral("Wien")}, {4, QStringLiteral("Nicht")}, {21, QStringLiteral("NEU2")}}});
    s.FinishExchange();
    EXPECT_TRUE(s.Protokoll.isEmpty());

    ADRV3Cls store;
    AdrTest::Opened o(store, 102);
    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("NEU")));
    EXPECT_EQ(store.Nam1().trimmed(), QStringLiteral("Neue Firma"));
    EXPECT_EQ(store.AnmTxt(), QStringLiteral("Notiz"));
    qint16 anzahl = 0;
    store.GetAnspPers(anzahl);
    EXPECT_EQ(store.apNam2(1).trimmed(), QStringLiteral("Huber"));
    QList<zk::adr::AdrBranche> bra(61);
    store.GetAdrBra(bra, anzahl);
    EXPECT_EQ(bra[1].nr.trimmed(), QStringLiteral("EL"));

    ASSERT_TRUE(AdrTest::Load(store, QStringLiteral("MÜLLER")));
    EXPECT_EQ(store.Ort().trimmed(), QStringLiteral("Wien"));
    EXPECT_EQ(store.Nam1().trimmed(), QStringLiteral("Müller"));
    store.GetAdrBra(bra, anzahl);
    EXPECT_EQ(bra[1].nr.trimmed(), QStringLiteral("B1"));
    EXPECT_EQ(bra[2].nr.trimmed(), QStringLiteral("NEU2"));
    EXPECT_EQ(bra[3].nr.trimmed(), QStringLiteral("B3")) << "unmapped slots stay";
    EXPECT_EQ(bra[15].nr.trimmed(), QStringLiteral("B15")) << "slots 11 to 60 stay";
}

// No PrepareExchange here: the dispatch is tried without opened stores, on the article record in
// memory alone.
TEST_F(ExImSpeichernTest, DispatchByDirectionAndKind) {
    ExImContrLogik s;
    s.Aufsetzen(200, 1);
    QString wert = QStringLiteral("x");
    // Starts with a valid value, so that an invalid result afterwards proves the call cleared it
    // and did not merely leave it alone. It is set to 5 again before the next such check.
    QVariant ergebnis = 5;
    UebernahmeOptionen o;
    ASSERT_TRUE(s.TransferRecord(1, QStringLiteral("egal"), o, wert, ergebnis));
    EXPECT_FALSE(ergebnis.isValid());
    s.Aufsetzen(500, 1);
    GLTyp::ArtikelLLeeren(s.ArtikelSatz);
    s.ArtikelSatz.ArtNr = QStringLiteral("A1");
    ergebnis = 5;
    // Direction -1 succeeds but yields no value, even for a column that exists. The same column
    // with direction 1 gives the key "A1".
    ASSERT_TRUE(s.TransferRecord(-1, s.FeldNamen.at(0), o, wert, ergebnis));
    EXPECT_FALSE(ergebnis.isValid());
    ASSERT_TRUE(s.TransferRecord(1, s.FeldNamen.at(0), o, wert, ergebnis));
    EXPECT_EQ(ergebnis.toString(), QStringLiteral("A1"));
    wert = QStringLiteral("40000");
    o.set(UebernahmeOptionen::kNeueImportieren, true);
    // Direction 0 takes the text into the record. A value the column cannot accept makes the call
    // return false and leaves the reason in FeldFehler.
    EXPECT_FALSE(s.TransferRecord(0, s.FeldNamen.at(8), o, wert, ergebnis));
    EXPECT_FALSE(s.FeldFehler.isEmpty());
}

}  // namespace ExImSpeichernTestDetail
