// The row clipboard of the position editor: marking and copying rows, the
// order of a cut, pasting by inserting and by overwriting, pasted rows with
// chains of their own, alternative positions pasted into an order, the last
// rows of the grid, the clipboard emptied, and rows pasted into another
// project's document.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/PosZwischenablage.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridTypes.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/PositionenZeilen.h"
#include "positions/core/PositionenZwischenablage.h"
#include "positions/core/Preisfindung.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/ScriptedInteraction.h"

namespace PositionenZwischenablageTestDetail {

namespace S = PositionenSpalten;
using PositionenTest::Position;
using Ablage = zk::positions::PositionenZwischenablage;
using Antwort = Ablage::Antwort;
using Eingefuegt = Ablage::Eingefuegt;

// Writes `text` as a long-text chain into the chain file `datei`; its first block.
qint32 LangtextSchreiben(QString datei, QString text) {
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
    EXPECT_TRUE(BIBModul01::DB_Open(datei, 201, kanal, hoechster, offen));
    // All blocks are zero, which asks for a new chain. A block number in element 1 would make the
    // same call rewrite the chain starting there, as a test further down does.
    QList<qint32> bloecke(40, 0);
    EXPECT_TRUE(BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), QString(14, QLatin1Char(' ')), kanal,
                                         hoechster, bloecke, text, 32));
    BIBModul01::DB_Close(kanal, offen);
    // Blocks count from 1; element 0 is unused.
    return bloecke.at(1);
}

// One grid and one cell editor serve the whole test, while the logic and the clipboard commands
// are built anew for each opened document. The copied rows live in currentProject(), outside both,
// which is what lets a test copy in one document and paste in the next.
class Zwischenablage : public PositionenTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        // The clipboard outlives the fixture's objects, so it is emptied before and after each
        // test.
        zk::currentProject().gPosZwischenablage.clear();
    }
    void TearDown() override {
        // The commands are released before the logic closes, because they were built on it.
        ablage_.reset();
        if (logik_) logik_->schliessen();
        zk::currentProject().gPosZwischenablage.clear();
        Projekt::TearDown();
    }
    // Opens kind `aktion` at record `satz` with the clipboard's commands over it.
    Ablage& oeffnen(qint16 aktion, qint32 satz) {
        // The previous document is closed and saved first. Its Ablage is destroyed here, so a
        // reference returned by an earlier call must not be used after this one.
        ablage_.reset();
        if (logik_) logik_->schliessen();
        grid.setMaxRows(0);  // a new window's grid
        logik_ = std::make_unique<Zk4AnReErfLogik>(grid, editor);
        // Kind and record number must be set before oeffnen(), as they say which document to load.
        logik_->pAktion = aktion;
        logik_->pCurrSaNr = satz;
        EXPECT_TRUE(logik_->oeffnen());
        logik_->zellEingabe().bearbeitenBeginnen();
        // The chain file is taken from the project current at this moment, so a test that changes
        // the project must do so before calling this. The same path becomes the source noted with
        // copied rows.
        ablage_ = std::make_unique<Ablage>(grid, editor, *logik_, zk::currentProject().gProjekt + ".Z5F");
        return *ablage_;
    }
    // A quote whose rows 1 .. n are articles "A1" .. "An".
    qint32 anbot(int n, const QString& nr = QStringLiteral("AN1")) {
        QList<GLTyp::PosSatz> p;
        // Article Ai has quantity i and price 10, so each row has an amount of its own: A2 comes
        // to 20, A3 to 30. Quotes created in the same test need different numbers.
        for (int i = 1; i <= n; ++i) p << Position(QString(), QStringLiteral("A%1").arg(i), i, 10);
        return dokument(1, nr, p);
    }
    // The input box moves to column 2 of `row`, as a click would move it.
    void gehe(int row) { logik_->zellEingabe().gehe(S::ArtNr, row); }
    QStringList artikel(int von, int bis) const {
        QStringList out;
        // Both bounds are included, and a row without an article gives an empty string, so gaps
        // and the end of the rows show in the comparison.
        for (int r = von; r <= bis; ++r) out << grid.text(S::ArtNr, r).trimmed();
        return out;
    }
    void markieren(std::initializer_list<int> zeilen) {
        ablage_->zeilenModus();
        // Entering row mode marks the active row by itself. That mark is taken off first, so
        // exactly the requested rows are marked; if the active row is among them, the loop marks
        // it again.
        grid.setMarked(grid.activeRow(), false);
        for (int r : zeilen) grid.setMarked(r, true);
    }
    zk::grid::GridModel grid;
    PositionenTest::Editor editor;
    std::unique_ptr<Zk4AnReErfLogik> logik_;
    std::unique_ptr<Ablage> ablage_;
};

TEST_F(Zwischenablage, MarksTheActiveRowAndCopiesItWithItsSourceFile) {
    Ablage& a = oeffnen(1, anbot(6));
    gehe(5);
    a.zeilenModus();
    EXPECT_TRUE(a.imZeilenModus());
    EXPECT_EQ(grid.operationMode(), zk::grid::OperationMode::Extended);
    EXPECT_EQ(grid.markedRows(), std::vector<int>{5});
    a.blockKopieren();
    EXPECT_FALSE(a.imZeilenModus());
    const zk::PosZwischenablage& z = zk::currentProject().gPosZwischenablage;
    ASSERT_EQ(z.zeilen.size(), 1);
    EXPECT_EQ(z.zeilen.at(0).size(), S::kSpalten);
    // Copied cells count from 0 but grid columns from 1, hence the - 1.
    EXPECT_EQ(z.zeilen.at(0).value(S::ArtNr - 1).trimmed(), QStringLiteral("A5"));
    // The source chain file is kept with the rows, as their chain starts mean something only in
    // that file.
    EXPECT_EQ(z.quelle, prefix() + ".Z5F");
    EXPECT_EQ(grid.activeRow(), 5);
}

TEST_F(Zwischenablage, CutDeletesTheLastMarkedRowFirstAndKeepsTheGridsRows) {
    Ablage& a = oeffnen(1, anbot(8));
    // Rows 3 and 7 show the order: deleting row 3 first would move A7 up to row 6, and deleting
    // row 7 would then take A8. From the bottom up, A3 and A7 go and A8 ends in row 6.
    markieren({3, 7});
    a.blockAusschneiden();
    EXPECT_EQ(artikel(1, 7), (QStringList{"A1", "A2", "A4", "A5", "A6", "A8", ""}));
    // Deleted rows are made up for at the end, so the grid keeps its fixed row count.
    EXPECT_EQ(grid.maxRows(), S::kZeilen);
    const zk::PosZwischenablage& z = zk::currentProject().gPosZwischenablage;
    ASSERT_EQ(z.zeilen.size(), 2);
    // Although deleted from the bottom up, the rows lie in the clipboard in grid order.
    EXPECT_EQ(z.zeilen.at(0).value(S::ArtNr - 1).trimmed(), QStringLiteral("A3"));
    EXPECT_EQ(z.zeilen.at(1).value(S::ArtNr - 1).trimmed(), QStringLiteral("A7"));
    EXPECT_FALSE(a.imZeilenModus());
}

TEST_F(Zwischenablage, CutAndDeleteNeedAnEditableDocumentAndRowSelection) {
    const qint32 satz = anbot(4);
    {
        Ablage& a = oeffnen(1, satz);
        // Ctrl+X while the box edits a cell: nothing.
        a.blockAusschneiden();
        EXPECT_EQ(artikel(1, 4), (QStringList{"A1", "A2", "A3", "A4"}));
        EXPECT_TRUE(zk::currentProject().gPosZwischenablage.isEmpty());
        // Alt+Delete in normal operation deletes the active row.
        grid.setOperationMode(zk::grid::OperationMode::Normal);
        gehe(2);
        a.loeschen();
        EXPECT_EQ(artikel(1, 4), (QStringList{"A1", "A3", "A4", ""}));
    }
    // From here the document is locked: cut and delete must leave A1, A3 and A4 standing even with
    // a row marked.
    logik_->nurLesenSetzen(Zk4AnReErfLogik::NurLesen::Gesperrt);
    markieren({1});
    ablage_->blockAusschneiden();
    // Marked anew, so that delete starts from row mode as the cut did, whatever the refused cut
    // left behind.
    markieren({1});
    ablage_->loeschen();
    EXPECT_EQ(artikel(1, 3), (QStringList{"A1", "A3", "A4"}));
    ablage_->blockKopieren();  // copying still works
    EXPECT_EQ(zk::currentProject().gPosZwischenablage.zeilen.size(), 1);
}

// Alt+Delete and F7 in the input box leave the take-over bracket open; the
// row that moved under the box keeps the prices it has, not the price list's.
TEST_F(Zwischenablage, RowsMovedUnderTheBoxByKeysAreNotTakenOverAgain) {
    // The list knows A2 and A3 under a name and with figures unlike the rows' empty name and price
    // of 10, so a take-over by mistake would show in the cells.
    const QString liste = path(QStringLiteral("Liste"));
    zk::test::WriteFile(
        liste + QStringLiteral(".ZMP"),
        PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("A2"), QStringLiteral("AUS DER LISTE"), 0, 99),
                          PlTest::Artikel(QStringLiteral("A3"), QStringLiteral("AUS DER LISTE"), 0, 99)}));
    zk::currentProject().gPreisliste = liste;
    Ablage& a = oeffnen(1, anbot(3));
    zk::positions::PositionenEingabe& e = logik_->zellEingabe();
    // Stands in for the window: the input box turns a key into a command and calls back, and this
    // carries out the two commands the test needs. F7 answers the paste question with overwriting.
    const auto befehl = [&](zk::positions::TastenBefehl b) {
        if (b == zk::positions::TastenBefehl::ZeileLoeschen) a.loeschen();
        if (b == zk::positions::TastenBefehl::BlockEinfuegen)
            a.einfuegen([] { return Antwort::Ueberschreiben; });
    };
    gehe(1);
    e.taste(Qt::ALT | Qt::Key_Delete, false, befehl);  // row 1 goes, A2 moves under the box
    ASSERT_EQ(artikel(1, 2), (QStringList{"A2", "A3"}));
    // The window closes the bracket once the box entered its next cell.
    ASSERT_TRUE(e.klammerOffen());
    // The box still stands in row 1, but the row there is now A2. Closing the bracket must not
    // mistake the changed article for one that was typed in.
    EXPECT_EQ(e.klammerSchliessen(), zk::positions::Uebernahme::Keine);
    EXPECT_EQ(grid.text(S::ArtBez, 1).trimmed(), QString()) << "not taken over from the list";
    EXPECT_DOUBLE_EQ(zk::positions::ZellWert(grid, S::Preis, 1), 10);
    // The amount of A2 as it was built: 2 times 10.
    EXPECT_DOUBLE_EQ(zk::positions::ZellWert(grid, S::Betrag, 1), 20);

    // F7 over row 2: the pasted A2 stays as copied.
    markieren({1});
    a.kopieren();
    // Back to editing before F7, since the key is to reach the input box and not the row
    // selection.
    a.bearbeitenModus();
    gehe(2);
    e.taste(Qt::Key_F7, false, befehl);
    // Row 2 held A3 and is overwritten by the copied A2, again a new article under the box without
    // any typing.
    ASSERT_EQ(artikel(1, 2), (QStringList{"A2", "A2"}));
    EXPECT_EQ(e.klammerSchliessen(), zk::positions::Uebernahme::Keine);
    EXPECT_EQ(grid.text(S::ArtBez, 2).trimmed(), QString());
    EXPECT_DOUBLE_EQ(zk::positions::ZellWert(grid, S::Preis, 2), 10);
}

TEST_F(Zwischenablage, PasteInsertsOverwritesOrLeavesTheRowsByTheAnswer) {
    struct Fall {
        Antwort antwort;
        int aktiv;
        Eingefuegt ergebnis;
        QStringList danach;  // rows 1 .. 8
        bool gefragt;
    };
    // Each case copies A4 to A6 and then loses A6 from the grid, leaving A1 to A5. Inserting at
    // row 2 pushes A2 to A5 down by three; overwriting there replaces A2 to A4 and leaves A5 in
    // row 5. At row 7 the answer would be to cancel, so a completed paste proves that it was never
    // asked for.
    const std::vector<Fall> faelle{
        {Antwort::Einfuegen,
         2,
         Eingefuegt::Eingefuegt,
         {"A1", "A4", "A5", "A6", "A2", "A3", "A4", "A5"},
         true},
        {Antwort::Ueberschreiben,
         2,
         Eingefuegt::Ueberschrieben,
         {"A1", "A4", "A5", "A6", "A5", "", "", ""},
         true},
        {Antwort::Abbrechen, 2, Eingefuegt::Abgebrochen, {"A1", "A2", "A3", "A4", "A5", "", "", ""}, true},
        // Below the last used row: written over without a question.
        {Antwort::Abbrechen,
         7,
         Eingefuegt::Ueberschrieben,
         {"A1", "A2", "A3", "A4", "A5", "", "A4", "A5"},
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aktiv * 10 + int(f.antwort));
        // Row and answer together give each case its own quote number, as all the quotes land in
        // the same header file.
        Ablage& a = oeffnen(1, anbot(6, QStringLiteral("AN%1").arg(f.aktiv * 10 + int(f.antwort))));
        markieren({4, 5, 6});
        a.kopieren();
        // A6 now exists only in the clipboard, so its return shows that the paste uses the copied
        // cells and not the rows they came from.
        grid.deleteRows(6);  // row 6 was cut meanwhile
        // Appends a row for the deleted one, so the paste starts from a full grid.
        grid.insertRows(grid.maxRows() + 1);
        grid.setActiveCell(S::ArtNr, f.aktiv);
        bool gefragt = false;
        EXPECT_EQ(a.einfuegen([&] {
            gefragt = true;
            return f.antwort;
        }),
                  f.ergebnis);
        EXPECT_EQ(gefragt, f.gefragt);
        EXPECT_EQ(artikel(1, 8), f.danach);
        EXPECT_EQ(grid.maxRows(), S::kZeilen);
    }
}

TEST_F(Zwischenablage, PastedRowsGetLongTextsOfTheirOwn) {
    const QString z5f = prefix() + ".Z5F";
    GLTyp::PosSatz p = Position(QString(), QStringLiteral("L1"), 2, 5);
    // The chain has to exist before the document is written, as the row stores its first block.
    p.PtrTx = LangtextSchreiben(z5f, QStringLiteral("Kupferrohr verlegen"));
    Ablage& a = oeffnen(1, dokument(1, QStringLiteral("AN2"), {p}));
    markieren({1});
    a.kopieren();
    gehe(2);
    // No answer is supplied: row 2 lies below the last used row, where a paste does not ask.
    EXPECT_EQ(a.einfuegen({}), Eingefuegt::Ueberschrieben);
    const qint32 original = grid.text(S::PtrTx, 1).toInt(), kopie = grid.text(S::PtrTx, 2).toInt();
    ASSERT_GT(kopie, 0);
    // With the same block in both rows, editing one long text would change the other.
    EXPECT_NE(kopie, original);
    logik_->schliessen();  // the copies are saved with the rows
    EXPECT_EQ(PositionenTest::LangtextLesen(z5f, kopie), QStringLiteral("Kupferrohr verlegen"));
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
    QString pfad = z5f;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 201, kanal, hoechster, offen));
    QList<qint32> bloecke(40, 0);
    // Naming the copy's first block makes the write below replace that chain instead of starting a
    // new one. If the two chains shared a block, the original would not read back unchanged
    // afterwards.
    bloecke[1] = kopie;
    QString neu = QStringLiteral("Stahlrohr verlegen");
    ASSERT_TRUE(BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), QString(14, QLatin1Char(' ')), kanal,
                                         hoechster, bloecke, neu, 32));
    BIBModul01::DB_Close(kanal, offen);
    EXPECT_EQ(PositionenTest::LangtextLesen(z5f, original), QStringLiteral("Kupferrohr verlegen"));
}

TEST_F(Zwischenablage, AnAlternativePositionPastedIntoAnOrderIsPricedAsAnArticle) {
    GLTyp::PosSatz w = Position(QString(), QStringLiteral("W1"), 3, 10);
    // Marked as an alternative with a discount of 10 percent. In a quote such a row has no amount;
    // the order has to drop the mark and work one out.
    w.Wp = QStringLiteral("W");
    w.Rab = 10;
    Ablage& a = oeffnen(1, dokument(1, QStringLiteral("AN3"), {w}));
    markieren({1});
    a.kopieren();
    EXPECT_EQ(zk::currentProject().gPosZwischenablage.zeilen.at(0).value(S::Wp - 1).trimmed(), "W");
    Ablage& b = oeffnen(6, dokument(6, QStringLiteral("AU1")));
    gehe(1);
    EXPECT_EQ(b.einfuegen({}), Eingefuegt::Ueberschrieben);
    EXPECT_EQ(grid.text(S::Wp, 1).trimmed(), QString());
    // 3 times 10 is 30, less 10 percent gives 27.
    EXPECT_DOUBLE_EQ(zk::positions::ZellWert(grid, S::Betrag, 1), 27.0);
    // Into a quote the mark stays.
    oeffnen(1, dokument(1, QStringLiteral("AN4")));
    // The second paste from one copy: pasting does not use up the clipboard, and the mark dropped
    // in the order is still in the copied row.
    gehe(1);
    ablage_->einfuegen({});
    EXPECT_EQ(grid.text(S::Wp, 1).trimmed(), QStringLiteral("W"));
}

TEST_F(Zwischenablage, PastedRowsTakeTheirRowTypesAndTheSumsFollow) {
    Ablage& a = oeffnen(1, dokument(1, QStringLiteral("AN7"),
                                    {Position(QString(), QStringLiteral("A1"), 2, 10),
                                     Position(QStringLiteral("SZ"), QString())}));
    // Position() sets no amount, so the amounts are worked out before copying; otherwise the
    // article row would carry none into the invoice.
    logik_->alleBetraegeRechnen();
    markieren({1, 2});
    a.kopieren();
    Ablage& b = oeffnen(2, dokument(2, QStringLiteral("R1")));
    gehe(1);
    EXPECT_EQ(b.einfuegen({}), Eingefuegt::Ueberschrieben);
    EXPECT_DOUBLE_EQ(zk::positions::ZellWert(grid, S::Betrag, 1), 20.0);  // the copied amount
    EXPECT_DOUBLE_EQ(zk::positions::ZellWert(grid, S::Betrag, 2), 20.0);  // the subtotal over it
    // The lock follows the pasted row type: the quantity of a subtotal row cannot be edited, that
    // of an article row can.
    EXPECT_TRUE(grid.locked(S::Menge, 2));
    EXPECT_FALSE(grid.locked(S::Menge, 1));
}

TEST_F(Zwischenablage, TheLastRowsOfTheGridTakeWhatFitsAndNameTheRest) {
    Ablage& a = oeffnen(1, anbot(3));
    markieren({1, 2, 3});
    a.kopieren();
    {
        zk::test::InteractionScope ui;
        // The message is announced before the paste that brings it up. Three rows pasted at 997
        // fill 997 and 998; row 999 stays free, so the third copied row is the one named as left
        // out.
        ui->expectMessage(QStringLiteral("Die Zeilen 3 bis 3 der Zwischenablage"));
        gehe(997);
        EXPECT_EQ(a.einfuegen({}), Eingefuegt::Ueberschrieben);
    }
    EXPECT_EQ(artikel(997, 999), (QStringList{"A1", "A2", ""}));
    // Inserting would push a position off the grid: refused, nothing moved.
    grid.setText(S::ArtNr, 998, QString());
    {
        zk::test::InteractionScope ui;
        ui->expectMessage(QStringLiteral("keine Position darf aus dem Eingabefenster"));
        // Row 997 still holds A1. Three rows inserted at row 2 would move it to 1000, beyond the
        // grid, so the whole paste is refused before any row moves.
        gehe(2);
        EXPECT_EQ(a.einfuegen([] { return Antwort::Einfuegen; }), Eingefuegt::Abgelehnt);
    }
    EXPECT_EQ(artikel(1, 3), (QStringList{"A1", "A2", "A3"}));
    EXPECT_EQ(grid.text(S::ArtNr, 997).trimmed(), QStringLiteral("A1"));
}

TEST_F(Zwischenablage, AnEmptiedClipboardPastesNothingAndAsksNothing) {
    Ablage& a = oeffnen(1, anbot(2));
    markieren({1});
    a.kopieren();
    zk::currentProject().gPosZwischenablage.clear();  // another price list was chosen
    gehe(1);
    bool gefragt = false;
    EXPECT_EQ(a.einfuegen([&] {
        // Would insert if asked, so both the flag and the unchanged rows show that the paste ended
        // before the question.
        gefragt = true;
        return Antwort::Einfuegen;
    }),
              Eingefuegt::Nichts);
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(artikel(1, 3), (QStringList{"A1", "A2", ""}));
}

TEST_F(Zwischenablage, RowsPastedIntoAnotherProjectTakeTheirChainsFromTheirOwnFile) {
    // Two projects whose chain files hold a long text at the same block.
    const QString quelle = prefix() + ".Z5F";
    // The document is created before the files are copied, so the same record number opens it in
    // both projects.
    const qint32 satz = dokument(1, QStringLiteral("AN5"), {Position(QString(), QStringLiteral("X1"), 1, 1)});
    ASSERT_TRUE(QDir().mkpath(path("B")));
    const QString endung = QString::fromLatin1(modZk4_01::DokumentArtVon(1)->endung);
    ASSERT_TRUE(QFile::copy(prefix() + ".Z5F", path("B/Bau.Z5F")));
    ASSERT_TRUE(QFile::copy(kopfDatei(1), path("B/Bau") + endung));
    const qint32 richtig = LangtextSchreiben(quelle, QStringLiteral("aus dem ersten Projekt"));
    const qint32 falsch = LangtextSchreiben(path("B/Bau.Z5F"), QStringLiteral("aus dem falschen Projekt"));
    // Both chain files were identical, so the next text gets the same block in each. The test
    // depends on this: a paste reading the wrong file would find a valid but different text
    // instead of failing.
    ASSERT_EQ(richtig, falsch);

    Ablage& a = oeffnen(1, satz);
    // The document was saved before the chain was written, so the start of the chain is put into
    // the cell by hand.
    grid.setText(S::PtrTx, 1, QString::number(richtig));
    markieren({1});
    a.kopieren();
    logik_->schliessen();
    // Reset after closing, so that the next oeffnen() does not close this document a second time.
    logik_.reset();
    // Taken once the first document is saved, so any later difference would come from the paste.
    // Copying chains may only read the source file.
    const QByteArray vorher = zk::test::ReadFile(quelle);

    // Changed before opening, because the commands take their chain file from the current project.
    zk::currentProject().gProjekt = path("B/Bau");  // the clipboard survives the change
    Ablage& b = oeffnen(1, satz);
    gehe(2);
    EXPECT_EQ(b.einfuegen({}), Eingefuegt::Ueberschrieben);
    const qint32 kopie = grid.text(S::PtrTx, 2).toInt();
    // A block above the existing one shows that a new chain was written. The copied number itself
    // would lead to the wrong text in this project.
    ASSERT_GT(kopie, falsch);
    logik_->schliessen();
    EXPECT_EQ(PositionenTest::LangtextLesen(path("B/Bau.Z5F"), kopie),
              QStringLiteral("aus dem ersten Projekt"));
    EXPECT_EQ(zk::test::ReadFile(quelle), vorher);
}

TEST_F(Zwischenablage, RowsWhoseChainFileIsGoneArePastedWithoutChains) {
    GLTyp::PosSatz p = Position(QString(), QStringLiteral("L1"), 1, 1);
    p.PtrTx = LangtextSchreiben(prefix() + ".Z5F", QStringLiteral("Langtext"));
    Ablage& a = oeffnen(1, dokument(1, QStringLiteral("AN6"), {p}));
    markieren({1});
    a.kopieren();
    const QString weg = path("Alt/Bau.Z5F");
    // Set after copying, since the copy notes the real source. The path is never created in this
    // test.
    zk::currentProject().gPosZwischenablage.quelle = weg;  // copied in a project since removed
    gehe(2);
    {
        zk::test::InteractionScope ui;
        ui->expectMessage(QStringLiteral("ist nicht mehr vorhanden"));
        EXPECT_EQ(a.einfuegen({}), Eingefuegt::Ueberschrieben);
    }
    // The row itself is pasted; only its link to the long text is lost.
    EXPECT_EQ(grid.text(S::ArtNr, 2).trimmed(), QStringLiteral("L1"));
    EXPECT_EQ(grid.text(S::PtrTx, 2), QString());  // never a block of the wrong file
    // Looking for the missing source must not create an empty chain file in its place.
    EXPECT_FALSE(QFileInfo::exists(weg));
}

}  // namespace PositionenZwischenablageTestDetail
