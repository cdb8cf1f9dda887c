// The search-table editor's logic: the visible kinds, the rows of a kind,
// a row written back by its key (also after another program moved it),
// kind C's A 2063 number in mode 2, kind L's period, and deletion.
#include <sys/wait.h>
#include <unistd.h>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/StorageErrorHandler.h"
#include "searchtables/core/SuchTab3Logik.h"
#include "searchtables/core/tests/SuchTabFixture.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/OtherProgram.h"
#include "testsupport/ScriptedErrorHandler.h"

namespace SuchTab3LogikTest {

class Editor : public SuchTabTest::Fixture {
protected:
    // The base opened in `l` and the rows of kind `art`.
    QList<SuchTab3Logik::Zeile> zeilen(SuchTab3Logik& l, QChar art) {
        EXPECT_TRUE(l.Oeffnen(basis()));
        l.ArtWaehlen(index(art));
        return l.Fuellen();
    }
    // One entry of kind O made and its row in `l`.
    SuchTab3Logik::Zeile eineZeile(SuchTab3Logik& l, const QString& schluessel, const QString& bez) {
        eintrag(schluessel, bez);
        const QList<SuchTab3Logik::Zeile> z = zeilen(l, u'O');
        EXPECT_EQ(z.size(), 1);
        return z.value(0);
    }
    static int index(QChar art) {
        for (int i = 0; i < SuchTabArten::kAnzahl; ++i)
            if (SuchTabArten::Tabelle()[static_cast<size_t>(i)].buchstabe == art) return i + 1;
        return 0;
    }
};

TEST_F(Editor, TheAddressEditorsKindsAndTheFirstVisible) {
    SuchTab3Logik l;
    EXPECT_EQ(l.ErsteSichtbare(), 1);  // all visible at first: C
    for (int i = 1; i <= 26; ++i) l.SuchTabVisible(i, false);
    l.SuchTabVisible(20, true);
    l.SuchTabVisible(0, false);   // ignored
    l.SuchTabVisible(30, false);  // ignored
    QString sichtbar;
    for (int i = 1; i <= SuchTab3Logik::AnzSuchTabAry(); ++i)
        if (l.Sichtbar(i)) sichtbar += SuchTabArten::Tabelle()[static_cast<size_t>(i - 1)].buchstabe;
    EXPECT_EQ(sichtbar, QStringLiteral("OIJX"));
    EXPECT_EQ(l.ErsteSichtbare(), 20);
    l.ArtWaehlen(3);  // hidden: no kind
    EXPECT_FALSE(l.HatArt());
    l.ArtWaehlen(20);
    EXPECT_EQ(l.Art(), QStringLiteral("O"));
    EXPECT_EQ(l.Laenge(), 6);
}

TEST_F(Editor, RowsOfAKindAndTheFourthColumn) {
    eintrag(QStringLiteral("L001"), QStringLiteral("Jänner  "), QStringLiteral("202401"));
    eintrag(QStringLiteral("O1"), QStringLiteral("Privat"));
    SuchTab3Logik l;
    ASSERT_TRUE(l.Oeffnen(basis()));
    l.ArtWaehlen(index(u'L'));
    EXPECT_TRUE(l.Spalte4Sichtbar());
    EXPECT_EQ(l.Spalte4Kopf(), 49300);
    const QList<SuchTab3Logik::Zeile> z = l.Fuellen();
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0].nr, QStringLiteral("001"));
    EXPECT_EQ(z[0].bez, QStringLiteral("Jänner"));
    EXPECT_EQ(z[0].satz, 2);
    EXPECT_EQ(z[0].wert4, QStringLiteral("202401"));
    l.ArtWaehlen(index(u'C'));
    EXPECT_FALSE(l.Spalte4Sichtbar());  // mode 0
    EXPECT_TRUE(l.Fuellen().isEmpty());
    zk::currentProject().gLVModus = 2;
    EXPECT_TRUE(l.Spalte4Sichtbar());
    EXPECT_EQ(l.Spalte4Laenge(), 30);
}

TEST_F(Editor, AnEditedTextIsWrittenOnceToItsEntry) {
    eintrag(QStringLiteral("O1"), QStringLiteral("Privat"));
    eintrag(QStringLiteral("O2"), QStringLiteral("Gewerbe"));
    SuchTab3Logik l;
    QList<SuchTab3Logik::Zeile> z;
    ASSERT_NO_FATAL_FAILURE(z = zeilen(l, u'O'));
    ASSERT_EQ(z.size(), 2);
    z[1].bez = QStringLiteral("Firma");
    EXPECT_EQ(l.ZeileSpeichern(z[1]), SuchTab3Logik::Gespeichert::Geschrieben);
    EXPECT_EQ(satz(3).mid(11, 40), QByteArray("Firma").leftJustified(40, ' '));
    EXPECT_EQ(satz(2).mid(11, 40), QByteArray("Privat").leftJustified(40, ' '));
}

// A row save whose write fails is reported and leaves the entry as it was.
TEST_F(Editor, AFailedRowSaveIsReported) {
    SuchTab3Logik l;
    SuchTab3Logik::Zeile z = eineZeile(l, QStringLiteral("O1"), QStringLiteral("Privat"));
    z.bez = QStringLiteral("Firma");
    errors().expect(zk::ErrAnswer::Cancel);
    {
        zk::test::FaultyFileIoScope io;
        io->failAt(zk::test::FaultyFileIo::Op::Write, 1, EIO);
        EXPECT_EQ(l.ZeileSpeichern(z), SuchTab3Logik::Gespeichert::Fehler);
    }
    errors().verifyAllUsed();
    EXPECT_EQ(satz(2).mid(11, 40), QByteArray("Privat").leftJustified(40, ' '));
}

// Another program inserts an entry before the edited one: the save follows
// the key to its new record and leaves the new entry alone.
TEST_F(Editor, ARowSaveFollowsItsKeyAfterAnotherProgramInserted) {
    SuchTab3Logik l;
    SuchTab3Logik::Zeile z = eineZeile(l, QStringLiteral("O5"), QStringLiteral("Fünf"));
    ASSERT_EQ(z.satz, 2);
    const QString pfad = pst();
    const pid_t kind = fork();
    if (kind == 0) {
        int rc = 1;
        {
            zk::test::OtherProgram anderes;
            QString p = pfad;
            qint16 kanal = 0;
            qint32 letzter = 0;
            bool offen = false;
            if (BIBModul01::DB_Open(p, 100, kanal, letzter, offen)) {
                QString key = QStringLiteral("O1");
                qint32 nr = 0;
                bool neu = false;
                if (BIBModul01::DB_InsertKey(p, key, 90, kanal, letzter, nr, neu) && neu) rc = 0;
                BIBModul01::DB_Close(kanal, offen);
            }
        }
        _exit(rc);
    }
    int status = -1;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    z.bez = QStringLiteral("Geändert");
    EXPECT_EQ(l.ZeileSpeichern(z), SuchTab3Logik::Gespeichert::Geschrieben);
    EXPECT_EQ(z.satz, 3);
    EXPECT_EQ(satz(2).mid(0, 51), QByteArray("O1         ") + QByteArray(40, ' '));
    EXPECT_EQ(satz(3).mid(11, 8), QByteArray("Ge\xe4ndert"));
}

TEST_F(Editor, AnEntryDeletedMeanwhileIsNotWritten) {
    eintrag(QStringLiteral("O1"), QStringLiteral("Eins"));
    eintrag(QStringLiteral("O2"), QStringLiteral("Zwei"));
    SuchTab3Logik l;
    QList<SuchTab3Logik::Zeile> z;
    ASSERT_NO_FATAL_FAILURE(z = zeilen(l, u'O'));
    QString pfad = pst();
    qint32 eins = 2;
    ASSERT_TRUE(BIBModul01::DB_Delete(pfad, eins));  // as another user would
    z[0].bez = QStringLiteral("weg");
    ui().expectMessage(QStringLiteral("„1“"));
    EXPECT_EQ(l.ZeileSpeichern(z[0]), SuchTab3Logik::Gespeichert::Weg);
    EXPECT_EQ(satz(2).mid(0, 15), QByteArray("O2         Zwei"));
}

TEST_F(Editor, KindCInModeTwoStartsTheEntrysChain) {
    eintrag(QStringLiteral("C0001"), QStringLiteral("Wand"));
    zk::currentProject().gLVModus = 2;
    SuchTab3Logik l;
    QList<SuchTab3Logik::Zeile> z;
    ASSERT_NO_FATAL_FAILURE(z = zeilen(l, u'C'));
    ASSERT_EQ(z.size(), 1);
    EXPECT_EQ(z[0].wert4, QString());
    z[0].wert4 = QStringLiteral("A-12");
    ASSERT_EQ(l.ZeileSpeichern(z[0]), SuchTab3Logik::Gespeichert::Geschrieben);
    GLTyp::PSTSatz e = GLTyp::PSTSatz::fromBytes(satz(2));
    EXPECT_EQ(e.ZusFelderBlock, 2);
    EXPECT_EQ(l.Fuellen().value(0).wert4, QStringLiteral("A-12"));
}

TEST_F(Editor, DeletingAnEntryLeavesTheOthersInOrder) {
    for (const char* k : {"B1", "O1", "O2", "X1"}) eintrag(QString::fromLatin1(k), QStringLiteral("t"));
    SuchTab3Logik l;
    ASSERT_TRUE(l.Oeffnen(basis()));
    l.ArtWaehlen(index(u'O'));
    EXPECT_TRUE(l.Loeschen(QStringLiteral("1")));
    EXPECT_FALSE(l.Loeschen(QStringLiteral("7")));  // not there: nothing happens
    EXPECT_EQ(l.PstInd(), 4);
    EXPECT_EQ(satz(2).left(2), QByteArray("B1"));
    EXPECT_EQ(satz(3).left(2), QByteArray("O2"));
    EXPECT_EQ(satz(4).left(2), QByteArray("X1"));
    EXPECT_TRUE(l.Loeschen(QStringLiteral("2")));
    EXPECT_TRUE(l.Fuellen().isEmpty());
}

TEST_F(Editor, AnUnopenableFileOpensNothing) {
    SuchTab3Logik l;
    errors().expect(zk::ErrAnswer::Cancel);  // the storage layer reports the missing folder
    EXPECT_FALSE(l.Oeffnen(path(QStringLiteral("fehlt/STAMM___"))));
    EXPECT_EQ(l.PstKanal(), 0);
}

}  // namespace SuchTab3LogikTest

namespace SuchTab3LogikTest {

// A `.PST` cut inside a record: rows are read as far as they are whole and
// nothing is written; a text file under the name is not opened at all.
TEST_F(Editor, ADamagedFileShowsOnlyWholeEntries) {
    eintrag(QStringLiteral("W01"), QStringLiteral("Maurer"));
    eintrag(QStringLiteral("W02"), QStringLiteral("Zimmerer"));
    QByteArray datei = zk::test::ReadFile(pst());
    datei.chop(60);  // the second entry cut in half
    zk::test::WriteFile(pst(), datei);
    const QByteArray vorher = zk::test::ReadFile(pst());
    SuchTab3Logik l;
    ASSERT_TRUE(l.Oeffnen(basis()));
    l.ArtWaehlen(index(u'W'));
    const QList<SuchTab3Logik::Zeile> z = l.Fuellen();
    ASSERT_GE(z.size(), 1);
    EXPECT_EQ(z[0].bez, QStringLiteral("Maurer"));
    for (const auto& zeile : z)
        EXPECT_TRUE(zeile.nr.startsWith(QStringLiteral("0"))) << zeile.nr.toStdString();
    l.Schliessen();
    EXPECT_EQ(zk::test::ReadFile(pst()), vorher);

    // A text file under the name: the storage layer reports it, the editor
    // opens nothing and nothing is written.
    const QByteArray text = "Das ist eine Notiz und keine Suchtabelle.\r\n";
    zk::test::WriteFile(pst(), text);
    SuchTab3Logik t;
    errors().expect(zk::ErrAnswer::Cancel);
    EXPECT_FALSE(t.Oeffnen(basis()));
    EXPECT_EQ(zk::test::ReadFile(pst()), text);
}

}  // namespace SuchTab3LogikTest
