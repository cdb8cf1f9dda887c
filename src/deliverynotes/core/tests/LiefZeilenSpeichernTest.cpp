// Loading and saving the lines of a delivery note: the lines chain "L" byte
// for byte, the extent of the stored rows, the header's chain start written
// into the record as the file holds it, a note that moved or was deleted.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>

#include "base/core/FieldPacking.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "deliverynotes/core/LiefZeilen.h"
#include "deliverynotes/core/tests/LiefZeilenTestProjekt.h"
#include "testsupport/OtherProgram.h"

namespace LiefZeilenSpeichernTestDetail {

namespace S = LiefSpalten;
using LiefZeilenTest::Zeile;
using Gespeichert = Zk4LiefErfLogik::Gespeichert;

// Checks what the line editor leaves on disk rather than only what it reports. The usual path
// through a Speichern test is notiz() to write a note, oeffnen() to load it into the fixture's
// grid, direct changes to grid cells, speichern() or schliessen(), and then kette() and ptrPos()
// to read chain and header back from the files. ptrPos() is asked again after a save because the
// header names the chain start that counts from then on. The LiefZeilenFuellen tests need no files
// and look only at the step from a read line to the grid's cells.
class Speichern : public LiefZeilenTest::Projekt {};

// The line a position becomes in the chain: the 133 bytes, 6 bytes of code 0.
QByteArray Zeilenbytes(const GLTyp::PosSatz& p) { return p.toBytes() + QByteArray(6, '\0'); }

// Rows 1 to 3 come from the file, row 4 stays empty, and rows 5 and 6 are added in the grid. The
// extent of the save follows the grid's content and not the three lines loaded, so six lines are
// expected.
TEST_F(Speichern, LoadsEachLineIntoItsRowAndSavesItByteForByte) {
    GLTyp::PosSatz a = Zeile(QString(), QStringLiteral("1000"), QStringLiteral("Kupferrohr"), 2.5);
    a.EH = QStringLiteral("M");
    a.VerArt = QStringLiteral("M");
    a.Wp = QStringLiteral("G");
    a.Rab = 1.25;
    a.PtrTx = 44;
    a.PtrMg = 45;
    a.WGr = 7;
    a.KoA = 3;
    a.EP = 99;  // a price from elsewhere: a delivery note does not keep it
    // Art gets a visible value so that there is something to replace: the stored byte is 0
    // although "U" was read.
    a.Art = QStringLiteral("U");
    const GLTyp::PosSatz leer = Zeile(QString(), QString());
    const GLTyp::PosSatz text =
        Zeile(QStringLiteral("T"), QStringLiteral("DANK"), QStringLiteral("Geliefert"));
    const qint32 satz = notiz(QStringLiteral("0001"), {a, leer, text});
    Zk4LiefErfLogik& l = oeffnen(satz);

    EXPECT_EQ(t(S::ArtNr, 1), QStringLiteral("1000"));
    EXPECT_EQ(t(S::Menge, 1), QStringLiteral("2,5"));
    EXPECT_EQ(t(S::VerArt, 1), QStringLiteral("M"));
    EXPECT_EQ(t(S::Wp, 1), QStringLiteral("G"));
    EXPECT_EQ(t(S::PtrTx, 1), QStringLiteral("44"));
    EXPECT_EQ(t(S::KoA, 1), QStringLiteral("3"));
    EXPECT_EQ(t(S::Menge, 2), QString()) << "a quantity of 0 shows empty";
    EXPECT_EQ(t(S::ArtBez, 3), QStringLiteral("Geliefert")) << "loading clears no cells";
    EXPECT_EQ(l.letzteZeile(), 3);
    // The number comes back with the blanks of its field, four digits filled up to 10 characters,
    // so the expected text is padded as well.
    EXPECT_EQ(l.kopfWert(6), BIBModul01::PadRight(QStringLiteral("0001"), 10));
    EXPECT_EQ(l.kopfWert(7), QString()) << "date 0 shows empty";

    // Row 4 stays empty below the loaded lines and must be written as a blank line; leaving it out
    // would move rows 5 and 6 up by one in the chain.
    grid.setText(S::ArtBez, 5, QStringLiteral("after the last line: stored"));
    grid.setText(S::Menge, 6, QStringLiteral("4"));  // a value alone: a line too
    ASSERT_EQ(l.speichern(), Gespeichert::Ja);

    // EP and Art are the two fields in which the saved line differs from the one notiz() wrote.
    // The others must survive the way through the grid's texts, such as the quantity 2.5, shown as
    // "2,5" and read back.
    GLTyp::PosSatz erwartet = a;
    erwartet.EP = 0;
    erwartet.Art = QString(QChar(0));
    GLTyp::PosSatz erwartetText = text;
    erwartetText.Art = QString(QChar(0));
    GLTyp::PosSatz erwartetLeer = leer;
    erwartetLeer.Art = QString(QChar(0));
    GLTyp::PosSatz nurText = Zeile(QString(), QString(), QStringLiteral("after the last line: stored"));
    nurText.Art = QString(QChar(0));
    GLTyp::PosSatz nurMenge = Zeile(QString(), QString(), QString(), 4);
    nurMenge.Art = QString(QChar(0));
    // The width 139 is the 133 bytes of a packed position plus the 6 zero bytes that Zeilenbytes()
    // appends. The start comes from the header on disk, so the check follows the chain the note
    // really points to.
    const QList<QByteArray> zeilen = kette(QStringLiteral("L"), QStringLiteral("0001"), ptrPos(satz), 139);
    ASSERT_EQ(zeilen.size(), 6);
    EXPECT_EQ(zeilen.at(0), Zeilenbytes(erwartet));
    EXPECT_EQ(zeilen.at(1), Zeilenbytes(erwartetLeer)) << "an empty row between lines is kept";
    EXPECT_EQ(zeilen.at(2), Zeilenbytes(erwartetText));
    EXPECT_EQ(zeilen.at(3), Zeilenbytes(erwartetLeer));
    EXPECT_EQ(zeilen.at(4), Zeilenbytes(nurText));
    EXPECT_EQ(zeilen.at(5), Zeilenbytes(nurMenge));
    EXPECT_EQ(zeilen.at(0).at(130), '\0') << "Art is one zero byte";
    // Three 8-byte numbers lie side by side at offsets 71, 79 and 87, so one comparison of 24
    // bytes covers them.
    EXPECT_EQ(zeilen.at(0).mid(71, 24), QByteArray(24, '\0')) << "Lo, So and EP are 0";
}

// The article number makes row 1 a line, while the other two cells hold text that gives no number.
// The raw bytes are decoded at their offsets, 4 bytes at 105 for the chain start and 8 bytes at 59
// for the quantity.
TEST_F(Speichern, ANumberCellWithoutANumberIsStoredAsZero) {
    const qint32 satz = notiz(QStringLiteral("0001"));
    Zk4LiefErfLogik& l = oeffnen(satz);
    EXPECT_EQ(l.letzteZeile(), 0) << "a note without lines opens empty";
    grid.setText(S::ArtNr, 1, QStringLiteral("X"));
    grid.setText(S::PtrTx, 1, QStringLiteral("kein"));
    grid.setText(S::Menge, 1, QStringLiteral("abc"));
    ASSERT_EQ(l.speichern(), Gespeichert::Ja);
    const QList<QByteArray> zeilen = kette(QStringLiteral("L"), QStringLiteral("0001"), ptrPos(satz), 139);
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zk::CVL(zeilen.at(0).mid(105, 4)), 0);
    EXPECT_EQ(zk::CVD(zeilen.at(0).mid(59, 8)), 0.0);
}

TEST_F(Speichern, AnEmptyGridWritesNoChainAndSetsTheStartToZero) {
    const qint32 satz = notiz(QStringLiteral("0001"), {Zeile(QString(), QStringLiteral("1000"))});
    // Without a chain to begin with, the start would be 0 already and the last check would pass
    // even if the save did nothing.
    ASSERT_GT(ptrPos(satz), 0);
    Zk4LiefErfLogik& l = oeffnen(satz);
    grid.setText(S::ArtNr, 1, QString());
    EXPECT_EQ(l.speichern(), Gespeichert::Ja);
    EXPECT_EQ(ptrPos(satz), 0);
}

// A line without type and article number that holds a value is a line:
// the save keeps it, alone as well, and the next opening shows it.
TEST_F(Speichern, ALineWithoutTypeAndArticleIsSavedAndShownAgain) {
    const qint32 satz = notiz(QStringLiteral("0001"));
    {
        // The reference lives only in this block: the second oeffnen() below replaces the editor
        // it refers to.
        Zk4LiefErfLogik& l = oeffnen(satz);
        grid.setText(S::ArtBez, 1, QStringLiteral("Fugenmasse"));
        grid.setText(S::Menge, 1, QStringLiteral("3"));
        grid.setText(S::EH, 1, QStringLiteral("kg"));
        ASSERT_EQ(l.speichern(), Gespeichert::Ja);
    }
    GLTyp::PosSatz erwartet = Zeile(QString(), QString(), QStringLiteral("Fugenmasse"), 3);
    erwartet.EH = QStringLiteral("kg");
    erwartet.Art = QString(QChar(0));
    const QList<QByteArray> zeilen = kette(QStringLiteral("L"), QStringLiteral("0001"), ptrPos(satz), 139);
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen.at(0), Zeilenbytes(erwartet));
    // The grid belongs to the fixture and outlives the editor, and loading clears no cells.
    // Without emptying these three, the checks below would find the typed texts even if the second
    // opening read nothing.
    for (const int c : {S::ArtBez, S::Menge, S::EH}) grid.setText(c, 1, QString());
    Zk4LiefErfLogik& l = oeffnen(satz);
    EXPECT_EQ(t(S::ArtBez, 1), QStringLiteral("Fugenmasse"));
    EXPECT_EQ(t(S::Menge, 1), QStringLiteral("3"));
    EXPECT_EQ(l.letzteZeile(), 1);
}

// The save has to read the header again and change only its chain start. Writing back the header
// as it was at opening would put "Spedition", which notiz() stored, over the newer "Abholung".
TEST_F(Speichern, ClosingSavesEvenWithoutChangesAndKeepsTheOtherHeaderFields) {
    const qint32 satz = notiz(QStringLiteral("0001"), {Zeile(QString(), QStringLiteral("1000"))});
    oeffnen(satz);
    // The text goes straight into the grid and not through the input box as in tippen(), so
    // textGeaendert() is not called for this change.
    grid.setText(S::ArtNr, 2, QStringLiteral("2000"));
    // Meanwhile the header window of another copy changed the shipping method.
    QByteArray datei = zk::test::ReadFile(kopfDatei());
    modZk4_01::DokumentKopf k(art(), kopfBytes(satz));
    k.setText(k.feld("Vers"), QStringLiteral("Abholung"));
    // Records are 1024 bytes long and counted from 1, so record 6, for example, starts at byte
    // 5120. The replacement has the same length and leaves the other records where they are.
    datei.replace(qsizetype(satz - 1) * 1024, 1024, k.bytes());
    zk::test::WriteFile(kopfDatei(), datei);

    EXPECT_EQ(logik_->schliessen(), Gespeichert::Ja);
    // With the editor gone, TearDown() does not close it a second time.
    logik_.reset();
    const modZk4_01::DokumentKopf nachher(art(), kopfBytes(satz));
    EXPECT_EQ(nachher.text(nachher.feld("Vers")).trimmed(), QStringLiteral("Abholung"));
    EXPECT_EQ(kette(QStringLiteral("L"), QStringLiteral("0001"), ptrPos(satz), 139).size(), 2);
}

TEST_F(Speichern, RepeatedSavesReuseTheChainsBlocks) {
    const qint32 satz = notiz(QStringLiteral("0001"), {Zeile(QString(), QStringLiteral("1000"))});
    Zk4LiefErfLogik& l = oeffnen(satz);
    // The first save replaces the chain notiz() wrote, the second one the chain of the first save.
    // An unchanged start after both shows that no new chain was begun.
    const qint32 vorher = ptrPos(satz);
    ASSERT_EQ(l.speichern(), Gespeichert::Ja);
    ASSERT_EQ(l.speichern(), Gespeichert::Ja);
    EXPECT_EQ(ptrPos(satz), vorher);
}

// The grid takes the read line's texts over; the line the caller keeps stays as it was.
TEST(LiefZeilenFuellen, AKeptLineStaysPaddedAndAHandedOverLineFillsTheSameCells) {
    GLTyp::PosSatz p = Zeile(QStringLiteral("T"), QStringLiteral("1000"), QStringLiteral("Rohr"), 2.5);
    p.ArtNr = BIBModul01::PadRight(p.ArtNr, 15);
    p.ArtBez = BIBModul01::PadRight(p.ArtBez, 43);
    // EH is filled up with zero characters, unlike the two fields above with their blanks; both
    // kinds of filling must be gone from the cells.
    p.EH = QStringLiteral("M") + QString(3, QChar(0));
    const GLTyp::PosSatz vorher = p;
    zk::grid::GridModel kopie, uebergeben;
    for (zk::grid::GridModel* g : {&kopie, &uebergeben}) S::Einrichten(*g);
    LiefZeilen::ZeileFuellen(kopie, 1, p);
    EXPECT_EQ(p, vorher) << "a line passed as it is keeps its filled fields";
    // The hand-over comes last because p may be emptied by it; the comparison with vorher needs
    // the line intact.
    LiefZeilen::ZeileFuellen(uebergeben, 1, std::move(p));
    for (int c = 1; c <= S::kSpalten; ++c)
        EXPECT_EQ(uebergeben.text(c, 1), kopie.text(c, 1)) << "column " << c;
    EXPECT_EQ(kopie.text(S::ArtNr, 1), QStringLiteral("1000"));
    EXPECT_EQ(kopie.text(S::ArtBez, 1), QStringLiteral("Rohr"));
    EXPECT_EQ(kopie.text(S::EH, 1), QStringLiteral("M"));
}

// Chain starts, goods group and cost type show as their decimal numbers, 0 as "0".
TEST(LiefZeilenFuellen, WholeNumbersShowAsTheirDecimalText) {
    zk::grid::GridModel grid;
    S::Einrichten(grid);
    const qint32 werte[] = {0,
                            1,
                            7,
                            10,
                            99,
                            -1,
                            -5,
                            123456789,
                            std::numeric_limits<qint32>::max(),
                            std::numeric_limits<qint32>::min()};
    for (const qint32 w : werte) {
        GLTyp::PosSatz p = Zeile(QString(), QStringLiteral("1"));
        // The smallest qint32 has no positive counterpart, and negating it would overflow, so it
        // is used unchanged for both chain starts.
        const qint32 gegen = w == std::numeric_limits<qint32>::min() ? w : -w;
        p.PtrTx = w;
        p.PtrMg = gegen;
        // The cast keeps the low 16 bits: 123456789 becomes -13035 and the largest qint32 becomes
        // -1. The expectations below therefore use the field's value and not w.
        p.WGr = qint16(w);
        p.KoA = qint16(gegen);
        LiefZeilen::ZeileFuellen(grid, 1, p);
        EXPECT_EQ(grid.text(S::PtrTx, 1), QString::number(w));
        EXPECT_EQ(grid.text(S::PtrMg, 1), QString::number(p.PtrMg));
        EXPECT_EQ(grid.text(S::WGr, 1), QString::number(p.WGr));
        EXPECT_EQ(grid.text(S::KoA, 1), QString::number(p.KoA));
        EXPECT_EQ(LiefZeilen::Kette(grid, S::PtrTx, 1), w) << "reads back as the same number";
    }
}

// The editor hands each line it reads to the grid: opened again and saved,
// the chain holds the same bytes as after the first save.
TEST_F(Speichern, OpenedAgainAndSavedTheChainIsTheSame) {
    GLTyp::PosSatz a = Zeile(QString(), QStringLiteral("1000"), QStringLiteral("Kupferrohr"), 2.5);
    a.EH = QStringLiteral("M");
    a.PtrTx = 44;
    const qint32 satz =
        notiz(QStringLiteral("0001"),
              {a, Zeile(QStringLiteral("T"), QStringLiteral("DANK"), QStringLiteral("Danke"))});
    Zk4LiefErfLogik& l = oeffnen(satz);
    ASSERT_EQ(l.schliessen(), Gespeichert::Ja);
    // The reference is the chain after the first save, not the one notiz() wrote: a save stores
    // Art as a zero byte, so those two may differ.
    const QList<QByteArray> erste = kette(QStringLiteral("L"), QStringLiteral("0001"), ptrPos(satz), 139);
    ASSERT_EQ(erste.size(), 2);
    // The same editor object is opened a second time after schliessen(), which must leave it
    // usable.
    ASSERT_TRUE(l.oeffnen());
    EXPECT_EQ(t(S::ArtBez, 1), QStringLiteral("Kupferrohr"));
    ASSERT_EQ(l.speichern(), Gespeichert::Ja);
    // A first save that emptied or altered the grid's texts would show in the chain this second
    // one writes.
    ASSERT_EQ(l.speichern(), Gespeichert::Ja) << "saved twice from one reading";
    EXPECT_EQ(kette(QStringLiteral("L"), QStringLiteral("0001"), ptrPos(satz), 139), erste);
}

// Inserting two notes with smaller numbers moves "0005" back by two records, from 6 to 8 for
// example. The save must look the note up by number, write there and correct pCurrSaNr.
TEST_F(Speichern, ANoteMovedByAnotherCopyIsFoundByItsNumber) {
    const qint32 satz = notiz(QStringLiteral("0005"), {Zeile(QString(), QStringLiteral("1000"))});
    Zk4LiefErfLogik& l = oeffnen(satz);
    // Another copy inserts notes before this one, after the editor opened.
    notiz(QStringLiteral("0001"));
    notiz(QStringLiteral("0002"));
    grid.setText(S::ArtNr, 2, QStringLiteral("2000"));
    ASSERT_EQ(l.speichern(), Gespeichert::Ja);
    EXPECT_EQ(l.pCurrSaNr, satz + 2);
    EXPECT_EQ(kette(QStringLiteral("L"), QStringLiteral("0005"), ptrPos(satz + 2), 139).size(), 2);
    // The note now at the old record was written without lines, so its start is 0; a save to the
    // remembered record would leave another value here.
    EXPECT_EQ(ptrPos(satz), 0) << "the note now at the old record is untouched";
}

TEST_F(Speichern, ADeletedNoteIsReportedAndTheHeaderFileStaysAsItWas) {
    const qint32 satz = notiz(QStringLiteral("0001"), {Zeile(QString(), QStringLiteral("1000"))});
    notiz(QStringLiteral("0002"));
    Zk4LiefErfLogik& l = oeffnen(satz);
    qint32 weg = satz;
    ASSERT_TRUE(BIBModul01::DB_Delete(kopfDatei(), weg));
    // The reference is taken after the deletion, so the comparison covers only what the save does
    // to the header file, the remaining note "0002" included.
    const QByteArray vorher = zk::test::ReadFile(kopfDatei());
    ui().expectMessage(QStringLiteral("Der Lieferschein mit der Nummer ´0001´ ist nicht mehr vorhanden !"));
    EXPECT_EQ(l.speichern(), Gespeichert::KopfFehlt);
    EXPECT_EQ(zk::test::ReadFile(kopfDatei()), vorher);
    EXPECT_EQ(t(S::ArtNr, 1), QStringLiteral("1000")) << "the grid keeps its content";
    // TearDown() closes the editor, which saves again and finds the note still missing, so the
    // message has to be announced a second time.
    ui().expectMessage(QStringLiteral("nicht mehr vorhanden"));  // the save at closing says it again
}

// The list found note "0002" at its record; before the editor's first read
// another desk inserts a note in front of it or deletes it: the editor
// opened with the row's number shows the lines of "0002", or tells the user
// it is gone and opens nothing.
TEST_F(Speichern, AnEditorOpenedWhileAnotherDeskMovesNotesShowsItsOwnNoteOrSaysItIsGone) {
    for (const bool loeschen : {false, true}) {
        SCOPED_TRACE(loeschen ? "deleted" : "inserted in front");
        // The second round needs empty files again: its notes have the same numbers as those of
        // the first round.
        for (const QString& d : {kopfDatei(), kettenDatei()}) QFile::remove(d);
        notiz(QStringLiteral("0001"), {Zeile(QString(), QStringLiteral("EINS"), QStringLiteral("Nachbar"))});
        const qint32 satz = notiz(QStringLiteral("0002"),
                                  {Zeile(QString(), QStringLiteral("ZWEI"), QStringLiteral("Eigene"))});
        zk::test::ForkedDesk platz([&](int, int) {
            bool ok = false;
            {
                // The inner block ends the life of andere before _exit(), which runs no
                // destructors. _exit() also keeps the child from returning into the test run it
                // was forked from.
                const zk::test::OtherProgram andere;
                QString pfad = kopfDatei();
                qint16 kanal = 0;
                qint32 letzter = 0, neu = 0;
                bool offen = false, done = false;
                // "00015" sorts between "0001" and "0002", so the insertion moves "0002" from satz
                // to satz + 1.
                QString key = QStringLiteral("00015");
                qint32 weg = satz;
                ok = BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen) &&
                     (loeschen ? BIBModul01::DB_Delete(pfad, weg)
                               : BIBModul01::DB_InsertKey(pfad, key, 104, kanal, letzter, neu, done) && done);
                BIBModul01::DB_Close(kanal, offen);
            }
            ::_exit(ok ? 0 : 1);
        });
        // The child's exit code tells whether its change was made; without it the editor would be
        // tested against files nobody had touched.
        const int status = platz.stop();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // The helper oeffnen() does not fit here: it expects the opening to succeed and does not
        // set pNummer, by which the editor can tell its own note from the one now at that record.
        logik_ = std::make_unique<Zk4LiefErfLogik>(grid, editor);
        logik_->pCurrSaNr = satz;
        logik_->pNummer = QStringLiteral("0002");
        if (loeschen) {
            ui().expectMessage(QStringLiteral("Der Beleg ´0002´ ist nicht mehr vorhanden"));
            EXPECT_FALSE(logik_->oeffnen());
            ui().verifyAllUsed();
            continue;
        }
        ASSERT_TRUE(logik_->oeffnen());
        EXPECT_EQ(logik_->nummer().trimmed(), QStringLiteral("0002"));
        EXPECT_EQ(logik_->pCurrSaNr, satz + 1);
        EXPECT_EQ(t(S::ArtBez, 1), QStringLiteral("Eigene"));
        // The editor is dropped without schliessen(), so this round ends without a save at
        // closing.
        logik_.reset();
    }
}

}  // namespace LiefZeilenSpeichernTestDetail
