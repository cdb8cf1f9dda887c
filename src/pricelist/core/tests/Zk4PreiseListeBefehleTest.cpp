// The article commands of the price-list editor: proposals, creating,
// copying and deleting through the editor's own channel, storing texts.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "grid/core/AllGemCls.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/Zk4PreiseListeBefehle.h"
#include "pricelist/core/Zk4PreiseListeLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/FaultyFileIo.h"

namespace Zk4PreiseListeBefehleTest {

using L = Zk4PreiseListeLogik;

// Fixture holding the list "as the editor sees it" (grid and row logic) next to the file on disk,
// so that a test can compare the two after each command. Row r of the grid is record r + 1 of the
// .ZMP, because record 1 is no article: row 1 is read with satz(2).
class Befehle : public PlTest::ListeTest {
protected:
    // Must run before oeffnen, which reads the file written here. The wage of 10 beside two zeros
    // makes the sales price equal to the wage, which later tests rely on: a wage of 10.5 gives a
    // sales price of 10.5.
    void liste(const QStringList& nummern) {
        QList<GLTyp::PLSatz> artikel;
        for (const QString& n : nummern) artikel << PlTest::Artikel(n, QStringLiteral("Text ") + n, 10, 0, 0);
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 2));
    }
    // PreislisteOeffnen fills kanal, last and warOffen, and the row logic then works on that same
    // channel. warOffen has to be passed on, since closing depends on it: a channel that was open
    // before stays open.
    bool oeffnen() {
        QString pfad = prefix() + QStringLiteral(".ZMP");
        if (!modZk4_01::PreislisteOeffnen(pfad, 103, kanal, last, warOffen)) return false;
        return logik.oeffnen(prefix(), kanal, last, warOffen);
    }
    void aktiv(int row) {
        grid.setActiveCell(L::ArtBez, row);
        grid.setCurrentCell(L::ArtBez, row);
    }
    // Reads the file itself, not the grid. Its first four bytes hold the number of the last
    // record, so with a value of 4 the loop takes records 2 to 4, three articles. With a value of
    // 1 the list is empty.
    QStringList nummernImFile() const {
        QStringList n;
        const qint32 bis = zk::CVL(zmp().left(4));
        for (int s = 2; s <= bis; ++s) n << satz(s).ArtNr.trimmed();
        return n;
    }
    // Trimmed because the cells keep the blanks of the stored field. The empty row that remains
    // after the last deletion counts as one empty string here, whereas nummernImFile then returns
    // an empty list.
    QStringList nummernImGitter() const {
        QStringList n;
        for (int r = 1; r <= grid.maxRows(); ++r) n << grid.text(L::ArtNr, r).trimmed();
        return n;
    }

    // The order of these three members matters: logik is built on grid and befehle on logik, and
    // members are constructed in the order of their declaration.
    zk::grid::GridModel grid;
    L logik{grid};
    Zk4PreiseListeBefehle befehle{logik};
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
};

TEST(BefehleVorschlag, TheProposalSortsBelowTheNextArticle) {
    struct Fall {
        const char* aktuell;
        const char* naechste;
        const char* vorschlag;
    };
    // A proposal counts the current number up by one and must sort before the next article. A101
    // fits between A100 and A102 but is taken in the second case. Without a next article there is
    // no proposal. A20 is fine before B because the comparison is by text.
    const Fall faelle[] = {
        {"A100", "A102", "A101"}, {"A100", "A101", ""}, {"A100", "", ""}, {"A19", "B", "A20"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Zk4PreiseListeBefehle::AnlegenVorschlag(QString::fromLatin1(f.aktuell),
                                                          QString::fromLatin1(f.naechste)),
                  QString::fromLatin1(f.vorschlag))
            << f.aktuell << " " << f.naechste;
}

TEST_F(Befehle, CreateAtItsSortedPlaceInFileAndGrid) {
    liste({QStringLiteral("A100"), QStringLiteral("A102"), QStringLiteral("A200")});
    ASSERT_TRUE(oeffnen());
    AllGemCls undo;
    befehle.setUndo(&undo);
    aktiv(1);
    EXPECT_EQ(befehle.anlegenVorschlag(), QStringLiteral("A101"));
    aktiv(3);
    EXPECT_TRUE(befehle.anlegenVorschlag().isEmpty());  // the last row
    aktiv(1);
    QString nr = QStringLiteral("a101");
    ASSERT_TRUE(befehle.anlegen(nr));
    EXPECT_EQ(nr.trimmed(), QStringLiteral("A101"));  // upper-cased
    const QStringList erwartet{QStringLiteral("A100"), QStringLiteral("A101"), QStringLiteral("A102"),
                               QStringLiteral("A200")};
    EXPECT_EQ(nummernImFile(), erwartet);
    EXPECT_EQ(nummernImGitter(), erwartet);
    EXPECT_EQ(grid.activeRow(), 2);
    // Four articles in records 2 to 5, so the last record is 5.
    EXPECT_EQ(logik.zmpInd(), 5);
    // A number that exists: the storage layer's message, nothing changes.
    ui().expectMessage(QString());
    QString doppelt = QStringLiteral("A102");
    EXPECT_FALSE(befehle.anlegen(doppelt));
    EXPECT_EQ(nummernImGitter(), erwartet);
    EXPECT_EQ(logik.zmpInd(), 5);
    QString leer;
    EXPECT_FALSE(befehle.anlegen(leer));
    logik.schliessen();
}

TEST_F(Befehle, ACopyHasChainsOfItsOwn) {
    liste({QStringLiteral("A100"), QStringLiteral("A200")});
    qint32 tx = 0;
    {
        // The long text has to exist before the list is opened. Text returns the start of the
        // chain, and KopfZeiger then enters it in record 2, the record of A100.
        PlTest::Zmf zmf(prefix());
        tx = zmf.Text(QStringLiteral("T"), QStringLiteral("A100"), QStringLiteral("Quelltext"));
    }
    PlTest::KopfZeiger(prefix(), 2, zk::pricelist::Stelle(GLTyp::PLSatz::kFields, "PtrTx"), tx);
    ASSERT_TRUE(oeffnen());
    aktiv(1);
    EXPECT_EQ(befehle.kopierenVorschlag(), QStringLiteral("A101"));
    QString nr = QStringLiteral("A150");
    ASSERT_TRUE(befehle.kopieren(nr));
    EXPECT_EQ(nummernImFile(),
              (QStringList{QStringLiteral("A100"), QStringLiteral("A150"), QStringLiteral("A200")}));
    // A150 sorts between A100 and A200, so the copy is record 3 and A200 moves on to record 4.
    const GLTyp::PLSatz kopie = satz(3);
    EXPECT_EQ(kopie.ArtBez.trimmed(), QStringLiteral("Text A100"));
    EXPECT_GT(kopie.PtrTx, 0);
    // A shared chain would show the right text as well, but storing "Neu" for the copy would then
    // change the source too. Hence the pointer is compared first and the source's text is read
    // again afterwards.
    EXPECT_NE(kopie.PtrTx, tx);
    EXPECT_EQ(grid.activeRow(), 2);
    EXPECT_EQ(befehle.textLesen(QStringLiteral("T")), QStringLiteral("Quelltext"));
    ASSERT_TRUE(befehle.textSpeichern(QStringLiteral("T"), QStringLiteral("Neu")));
    aktiv(1);
    EXPECT_EQ(befehle.textLesen(QStringLiteral("T")),
              QStringLiteral("Quelltext"));  // the source keeps its text
    logik.schliessen();
    EXPECT_EQ(satz(2).PtrTx, tx);
}

TEST_F(Befehle, DeleteTheLastAndTheOnlyRow) {
    liste({QStringLiteral("A100"), QStringLiteral("A200"), QStringLiteral("A300")});
    ASSERT_TRUE(oeffnen());
    AllGemCls undo;
    befehle.setUndo(&undo);
    // An undo entry on row 2; the deletion of row 3 leaves it where it was.
    undo.SetSSUnReDo(QStringLiteral("E"), L::ArtBez, 2, QStringLiteral("alt"), QStringLiteral("neu"));
    aktiv(3);
    ASSERT_TRUE(befehle.loeschen());
    EXPECT_EQ(grid.activeRow(), 2);
    EXPECT_EQ(nummernImGitter(), (QStringList{QStringLiteral("A100"), QStringLiteral("A200")}));
    EXPECT_EQ(nummernImFile(), nummernImGitter());
    QString art;
    qint32 c = 0, r = 0;
    QVariant wert;
    ASSERT_TRUE(undo.SSUnDo(art, c, r, wert));
    EXPECT_EQ(r, 2);
    aktiv(1);
    ASSERT_TRUE(befehle.loeschen());
    // The first deletion moved A200 up into row 1, which is still the active row, so the same call
    // now removes the only article left.
    ASSERT_TRUE(befehle.loeschen());
    EXPECT_EQ(grid.maxRows(), 1);  // one empty row stays
    EXPECT_TRUE(grid.text(L::ArtNr, 1).isEmpty());
    EXPECT_EQ(logik.zmpInd(), 1);
    EXPECT_FALSE(befehle.loeschen());  // nothing left to delete
    logik.schliessen();
    // Just record 1 remains; the file shrinks with the deletions.
    EXPECT_EQ(zmp().size(), 220);
}

TEST_F(Befehle, WithTheChannelSharedAndAFailingWriteGridAndFileStayInStep) {
    liste({QStringLiteral("A100"), QStringLiteral("A200"), QStringLiteral("A300")});
    // Another window holds the channel already (the group tables opened first).
    QString pfad = prefix() + QStringLiteral(".ZMP");
    qint16 vorher = 0;
    qint32 l = 0;
    bool w = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 103, vorher, l, w));
    ASSERT_TRUE(oeffnen());
    // Opening the same path a second time yields the channel already in use, so the deletions
    // below run on a channel with two users.
    EXPECT_EQ(kanal, vorher);
    aktiv(2);
    ASSERT_TRUE(befehle.loeschen());
    EXPECT_EQ(nummernImGitter(), (QStringList{QStringLiteral("A100"), QStringLiteral("A300")}));
    EXPECT_EQ(nummernImFile(), nummernImGitter());
    {
        zk::test::FaultyFileIoScope io;
        // The first write inside this block fails with a full disk, and the error prompt is
        // answered with Cancel. The fault ends with the block, so the comparison after it reads
        // the file undisturbed.
        io->failAt(zk::test::FaultyFileIo::Op::Write, 1, ENOSPC);
        errors().expect(zk::ErrAnswer::Cancel);
        aktiv(1);
        EXPECT_FALSE(befehle.loeschen());
    }
    EXPECT_EQ(nummernImGitter(), (QStringList{QStringLiteral("A100"), QStringLiteral("A300")}));
    EXPECT_EQ(nummernImFile(), nummernImGitter());
    {
        zk::test::FaultyFileIoScope io;
        io->failAt(zk::test::FaultyFileIo::Op::Write, 1, ENOSPC);
        errors().expect(zk::ErrAnswer::Cancel);
        QString nr = QStringLiteral("A150");
        // Same fault while inserting: A150 may appear neither in the grid nor in the file.
        EXPECT_FALSE(befehle.anlegen(nr));
    }
    EXPECT_EQ(nummernImGitter(), (QStringList{QStringLiteral("A100"), QStringLiteral("A300")}));
    EXPECT_EQ(nummernImFile(), nummernImGitter());
    logik.schliessen();
    GLTyp::PLSatz s;
    EXPECT_TRUE(zk::pricelist::ArtikelLesen(vorher, 2, s));  // the other window's channel is still open
    BIBModul01::DB_Close(vorher, w);
}

TEST_F(Befehle, ATextTooLongKeepsTheArticlesText) {
    liste({QStringLiteral("A100")});
    ASSERT_TRUE(oeffnen());
    aktiv(1);
    ASSERT_TRUE(befehle.textSpeichern(QStringLiteral("A"), QStringLiteral("kurz")));
    // The start of the stored chain, kept to show that the refused text below does not replace it.
    // The column holds it as text, hence the toInt in the comparison with the record.
    const QString start = grid.text(L::PtrAnm, 1);
    EXPECT_EQ(grid.text(L::HatAnm, 1), QStringLiteral("1"));
    ui().expectMessage(QString());
    // 1001 * 102 = 102102 characters are refused with a message. Pointer, marker and the old text
    // "kurz" must all survive.
    EXPECT_FALSE(befehle.textSpeichern(QStringLiteral("A"), QString(1001 * 102, QLatin1Char('x'))));
    EXPECT_EQ(grid.text(L::PtrAnm, 1), start);
    EXPECT_EQ(grid.text(L::HatAnm, 1), QStringLiteral("1"));
    EXPECT_EQ(befehle.textLesen(QStringLiteral("A")), QStringLiteral("kurz"));
    EXPECT_EQ(satz(2).PtrAnm, start.toInt());
    // An emptied text leaves no chain.
    ASSERT_TRUE(befehle.textSpeichern(QStringLiteral("A"), QString()));
    EXPECT_EQ(grid.text(L::HatAnm, 1), QStringLiteral("0"));
    EXPECT_EQ(satz(2).PtrAnm, 0);
    logik.schliessen();
}

}  // namespace Zk4PreiseListeBefehleTest

namespace Zk4PreiseListeBefehleTest {

TEST_F(Befehle, TheAuxiliaryCalculationKeepsItsLinesWhetherTakenOverOrNot) {
    liste({QStringLiteral("A100")});
    ASSERT_TRUE(oeffnen());
    aktiv(1);
    // Calculation lines begin at index 1. Element 0 is present even when nothing is stored, so an
    // empty calculation has size 1 and the two lines below come back as size 3.
    EXPECT_EQ(befehle.berechnungLesen(QStringLiteral("L")).size(), 1);  // none yet
    const QByteArrayList zeilen{QByteArray(), QByteArray("2*3"), QByteArray("4")};
    ASSERT_TRUE(befehle.berechnungSpeichern(QStringLiteral("L"), zeilen, 2, false, 10.0));
    EXPECT_DOUBLE_EQ(grid.value(L::Lo, 1), 10.0);  // not taken over: the wage stays
    EXPECT_EQ(grid.text(L::HatHbLo, 1), QStringLiteral("1"));
    EXPECT_GT(satz(2).PtrHbLo, 0);
    const QByteArrayList gelesen = befehle.berechnungLesen(QStringLiteral("L"));
    ASSERT_EQ(gelesen.size(), 3);
    // Compares the beginning, so a line that comes back with padding passes too.
    EXPECT_TRUE(gelesen[1].startsWith("2*3"));
    // Taking the result over writes the wage to the record at once, without leaving the row, and
    // recomputes the sales price: 10.5 + 0 = 10.5.
    ASSERT_TRUE(befehle.berechnungSpeichern(QStringLiteral("L"), gelesen, 2, true, 10.5));
    EXPECT_DOUBLE_EQ(satz(2).Lo, 10.5);
    EXPECT_DOUBLE_EQ(grid.value(L::VK, 1), 10.5);
    EXPECT_EQ(satz(2).PtrHbSo, 0);  // the other price's calculation is untouched
    logik.schliessen();
}

}  // namespace Zk4PreiseListeBefehleTest

namespace Zk4PreiseListeBefehleTest {

TEST_F(Befehle, UndoAndRedoTakeCommittedChangesAlsoAfterTheLastRowWasDeleted) {
    liste({QStringLiteral("A100"), QStringLiteral("A200"), QStringLiteral("A300")});
    ASSERT_TRUE(oeffnen());
    AllGemCls undo;
    befehle.setUndo(&undo);
    // Committed changes as the grid routine records them: a wage in row 1,
    // a text in row 3 (the last row).
    grid.setText(L::Lo, 1, QStringLiteral("12,00"));
    undo.SetSSUnReDo(QStringLiteral("E"), L::Lo, 1, QStringLiteral("10,00"), QStringLiteral("12,00"));
    logik.ZelleGeaendert(L::Lo, 1);
    // The 12 must be in the file before the undo; otherwise finding 10 there later would not show
    // that the undo wrote the record.
    ASSERT_TRUE(logik.ArtikelZeileSchreiben(1));
    grid.setText(L::ArtBez, 3, QStringLiteral("Neu"));
    undo.SetSSUnReDo(QStringLiteral("E"), L::ArtBez, 3, QStringLiteral("Text A300"), QStringLiteral("Neu"));
    aktiv(3);
    ASSERT_TRUE(befehle.loeschen());
    ASSERT_EQ(grid.maxRows(), 2);

    // The entry of the deleted row is gone; the next one is the wage of row 1.
    QString wert;
    // false undoes and true redoes. The call hands back the value it put into the cell, moves the
    // cursor there and writes the row, so record 2 has the wage 10 again.
    ASSERT_TRUE(befehle.zellAenderung(false, wert));
    EXPECT_EQ(wert, QStringLiteral("10,00"));
    EXPECT_EQ(grid.activeCol(), L::Lo);
    EXPECT_EQ(grid.activeRow(), 1);
    EXPECT_DOUBLE_EQ(satz(2).Lo, 10);
    EXPECT_DOUBLE_EQ(grid.value(L::VK, 1), 10);  // the sales price follows
    // The wage was the last entry, so a further undo reports false and leaves the file as it is.
    EXPECT_FALSE(befehle.zellAenderung(false, wert));
    EXPECT_EQ(nummernImFile(), (QStringList{QStringLiteral("A100"), QStringLiteral("A200")}));

    // The undone entry is still available for redo: 12,00 returns to the cell and 12 to the
    // record, after which there is nothing more to redo.
    ASSERT_TRUE(befehle.zellAenderung(true, wert));
    EXPECT_EQ(wert, QStringLiteral("12,00"));
    EXPECT_DOUBLE_EQ(satz(2).Lo, 12);
    EXPECT_FALSE(befehle.zellAenderung(true, wert));
    logik.schliessen();
}

}  // namespace Zk4PreiseListeBefehleTest
