// The line editor's commands: cut and copy of marked rows, the paste of the
// row clipboard (own rows and rows of the position editor), lines inserted
// and deleted, the field above, long texts and quantity calculations, and
// the multi-selection of articles.
#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "deliverynotes/core/LiefZeilen.h"
#include "deliverynotes/core/tests/LiefZeilenTestProjekt.h"
#include "formulas/core/Berechnungszeilen.h"
#include "positions/core/PositionenSpalten.h"

namespace LiefZeilenBefehleTestDetail {

namespace S = LiefSpalten;
using LiefZeilenTest::Zeile;
using Antwort = Zk4LiefErfLogik::Antwort;

// Fixture for the commands; it adds notes with numbered lines, ready-made chains and marked rows
// to the project fixture.
class Befehle : public LiefZeilenTest::Projekt {
protected:
    // A note of `n` article lines "A1" .. "An", opened.
    Zk4LiefErfLogik& zeilen(int n, const QString& nr = QStringLiteral("0001")) {
        // Number, text and quantity all carry the line's index, so a row can still be recognised
        // after it has been moved, copied or pasted.
        QList<GLTyp::PosSatz> liste;
        for (int i = 1; i <= n; ++i)
            liste << Zeile(QString(), QStringLiteral("A%1").arg(i), QStringLiteral("Zeile %1").arg(i), i);
        return oeffnen(notiz(nr, liste));
    }
    // A long text written as a chain "t" of the project's .Z5F; its first block.
    qint32 langtextAnlegen(const QString& text) {
        // Opens and closes the chain file by itself, so call it before the note is opened. The
        // returned block number is what a line stores in PtrTx.
        qint32 hoechster = 0;
        QString datei = kettenDatei();
        qint16 kanal = 0;
        bool offen = false;
        // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile in a
        // function that returns a number. After a failure the function therefore runs on.
        EXPECT_TRUE(BIBModul01::DB_Open(datei, 201, kanal, hoechster, offen));
        QList<qint32> bloecke(40, 0);
        QString t = text;
        EXPECT_TRUE(BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), QString(14, u' '), kanal, hoechster,
                                             bloecke, t, 32));
        BIBModul01::DB_Close(kanal, offen);
        return bloecke[1];
    }
    void markieren(std::initializer_list<int> rows) {
        // Switches the block mode on, drops the marks that are there and sets exactly the given
        // rows. An empty list thus gives block mode with nothing marked.
        logik_->blockModus(1);
        for (int r : grid.markedRows()) grid.setMarked(r, false);
        for (int r : rows) grid.setMarked(r, true);
    }
};

TEST_F(Befehle, CutOfRowsFiveSevenAndNineKeepsTheOthersInOrder) {
    Zk4LiefErfLogik& l = zeilen(10);
    // The gaps matter: once row 5 is deleted, A7 stands in row 6 and A8 in row 7, so deleting by
    // the old numbers from the top down would take the wrong lines.
    markieren({5, 7, 9});
    l.blockAusschneiden();  // Ctrl+X
    const zk::PosZwischenablage& ablage = zk::currentProject().gPosZwischenablage;
    // Ends the test on a wrong size, since at(2) below would reach past the end of a shorter list.
    ASSERT_EQ(ablage.zeilen.size(), 3);
    EXPECT_EQ(ablage.spalten, zk::PosZwischenablage::Spalten::Lieferschein);
    EXPECT_EQ(ablage.quelle, kettenDatei());
    // The stored rows are lists that count from 0, the grid's columns count from 1, hence the - 1.
    EXPECT_EQ(ablage.zeilen.at(0).at(S::ArtNr - 1), QStringLiteral("A5"));
    EXPECT_EQ(ablage.zeilen.at(2).at(S::ArtNr - 1), QStringLiteral("A9"));
    const QStringList erwartet{"A1", "A2", "A3", "A4", "A6", "A8", "A10"};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(t(S::ArtNr, r), erwartet.at(r - 1)) << r;
    // The three rows taken out are made up for at the end, so the grid keeps its fixed 999 rows.
    EXPECT_EQ(grid.maxRows(), 999);
    EXPECT_FALSE(l.imBlockModus());
}

TEST_F(Befehle, CutWithoutMarkedRowsDeletesNothing) {
    Zk4LiefErfLogik& l = zeilen(3);
    markieren({2});
    l.blockKopieren();  // Ctrl+C: the store holds row 2
    // Now the store is filled but no row is marked: a cut that took a filled store as proof of a
    // copy would delete lines here.
    markieren({});
    l.blockAusschneiden();
    EXPECT_EQ(l.letzteZeile(), 3);
    // The row copied before is still there; a cut without marks leaves the store as it was.
    ASSERT_EQ(zk::currentProject().gPosZwischenablage.zeilen.size(), 1);
}

TEST_F(Befehle, PasteAsksWithinTheLinesAndFollowsTheAnswer) {
    struct Fall {
        Antwort antwort;
        QStringList erwartet;  // column 2 of rows 1 to 4
    };
    // A1 and A2 are pasted at row 2 of A1, A2, A3. Inserting moves A2 and A3 down to rows 4 and 5,
    // overwriting replaces rows 2 and 3 so that A3 is lost, and cancelling changes nothing.
    const Fall faelle[] = {
        {Antwort::Einfuegen, {"A1", "A1", "A2", "A2"}},
        {Antwort::Ueberschreiben, {"A1", "A1", "A2", ""}},
        {Antwort::Abbrechen, {"A1", "A2", "A3", ""}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.antwort));
        // There is no editor in the first pass, hence the test for null; later the previous note
        // is closed before the grid is emptied.
        if (logik_) logik_->schliessen();
        grid.setMaxRows(0);  // a fresh grid for each note
        // The number is derived from the answer, so each pass opens a note of its own and not the
        // one changed before.
        Zk4LiefErfLogik& l = zeilen(3, QStringLiteral("000%1").arg(int(f.antwort) + 1));
        markieren({1, 2});
        l.blockKopieren();  // Enter copies
        int gefragt = 0;
        l.fenster.frage = [&] {
            ++gefragt;
            return f.antwort;
        };
        l.gehe(S::ArtNr, 2);
        l.einfuegen();
        // One question for the whole paste, not one for each row.
        EXPECT_EQ(gefragt, 1);
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(t(S::ArtNr, r), f.erwartet.at(r - 1)) << r;
    }
}

TEST_F(Befehle, PasteBelowTheLinesAsksNothingAndAnEmptyStoreDoesNothing) {
    Zk4LiefErfLogik& l = zeilen(2);
    // Makes the test fail if the question comes up at all; the return value just satisfies the
    // signature.
    l.fenster.frage = [] {
        ADD_FAILURE() << "asked";
        return Antwort::Abbrechen;
    };
    l.gehe(S::ArtNr, 5);
    EXPECT_FALSE(l.einfuegen()) << "an empty store";
    markieren({1});
    l.blockKopieren();
    // Sets the target again, so that it does not depend on where marking and copying left the box.
    l.gehe(S::ArtNr, 5);
    EXPECT_TRUE(l.einfuegen());
    // The line lands in the chosen row 5 even though rows 3 and 4 are empty; a paste does not move
    // up to the first free row.
    EXPECT_EQ(t(S::ArtNr, 5), QStringLiteral("A1"));
}

TEST_F(Befehle, PastedLinesGetTheirOwnChains) {
    // The chain has to exist before the note is opened, because the line already refers to it.
    const qint32 kopf = langtextAnlegen(QStringLiteral("{\\rtf1 eigener Langtext}"));
    GLTyp::PosSatz a = Zeile(QString(), QStringLiteral("A1"), QStringLiteral("mit Text"), 1);
    a.PtrTx = kopf;
    Zk4LiefErfLogik& l = oeffnen(notiz(QStringLiteral("0001"), {a}));
    markieren({1});
    l.blockKopieren();
    l.gehe(S::ArtNr, 3);
    ASSERT_TRUE(l.einfuegen());
    const qint32 kopie = t(S::PtrTx, 3).toInt();
    EXPECT_GT(kopie, 0);
    // The copy needs a head of its own with the same text; with the same number both lines would
    // point at one chain.
    EXPECT_NE(kopie, kopf);
    EXPECT_EQ(langtext(kopie), langtext(kopf));
}

TEST_F(Befehle, PasteNeverFillsRow999NorPushesALineOff) {
    Zk4LiefErfLogik& l = zeilen(3);
    markieren({1, 2, 3});
    l.blockKopieren();
    // Three rows from 997 on would reach 999. The paste takes A1 and A2, leaves A3 out and still
    // returns true.
    l.gehe(S::ArtNr, 997);
    ASSERT_TRUE(l.einfuegen());
    EXPECT_EQ(t(S::ArtNr, 997), QStringLiteral("A1"));
    EXPECT_EQ(t(S::ArtNr, 998), QStringLiteral("A2"));
    EXPECT_TRUE(t(S::ArtNr, 999).isEmpty());
    // Inserting three rows now would push row 998 off: refused with a message.
    l.fenster.frage = [] { return Antwort::Einfuegen; };
    l.gehe(S::ArtNr, 2);
    // The last line is now in row 998, which leaves 999 - 998 = 1 row for the three to be
    // inserted.
    ui().expectMessage(QStringLiteral("nur noch 1 Zeilen frei"));
    EXPECT_FALSE(l.einfuegen());
    EXPECT_EQ(t(S::ArtNr, 998), QStringLiteral("A2"));
    // The refusal comes before any row is moved: row 2 still holds its own A2 and not a pasted A1.
    EXPECT_EQ(t(S::ArtNr, 2), QStringLiteral("A2"));
}

TEST_F(Befehle, RowsOfThePositionEditorArePastedByField) {
    namespace P = PositionenSpalten;
    // Another project's chain file, where the position editor's rows came from.
    const QString fremd = path(QStringLiteral("Anderes.Z5F"));
    qint32 kopf = 0;
    {
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool offen = false;
        QString datei = fremd;
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 201, kanal, hoechster, offen));
        QList<qint32> bloecke(40, 0);
        QString t = QStringLiteral("{\\rtf1 aus dem Anbot}");
        ASSERT_TRUE(BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), QString(14, u' '), kanal, hoechster,
                                             bloecke, t, 32));
        BIBModul01::DB_Close(kanal, offen);
        kopf = bloecke[1];
    }
    Zk4LiefErfLogik& l = zeilen(1);
    zk::PosZwischenablage ablage;
    ablage.quelle = fremd;
    // Tells the paste which column layout the rows have; the same list read as Lieferschein would
    // be taken by the wrong column numbers.
    ablage.spalten = zk::PosZwischenablage::Spalten::Positionen;
    QStringList artikel(P::kSpalten);
    artikel[P::ArtNr - 1] = QStringLiteral("1000");
    artikel[P::ArtBez - 1] = QStringLiteral("Kupferrohr");
    artikel[P::Wp - 1] = QStringLiteral("W");
    artikel[P::Menge - 1] = QStringLiteral("2,5");
    artikel[P::EH - 1] = QStringLiteral("M");
    artikel[P::Preis - 1] = QString::number(kopf + 1000);  // a price, never a block number
    artikel[P::PtrTx - 1] = QString::number(kopf);
    artikel[P::WGr - 1] = QStringLiteral("7");
    artikel[P::KoA - 1] = QStringLiteral("3");
    QStringList summe(P::kSpalten);
    // A row type of the position editor that the paste does not take over; it is named in a
    // message, and the rows beside it are still pasted.
    summe[P::Typ - 1] = QStringLiteral("SZ");
    summe[P::ArtBez - 1] = QStringLiteral("ZWISCHENSUMME");
    ablage.zeilen << artikel << summe;
    zk::currentProject().gPosZwischenablage = ablage;

    l.gehe(S::ArtNr, 3);
    ui().expectMessage(QStringLiteral("ZWISCHENSUMME"));
    ASSERT_TRUE(l.einfuegen());
    EXPECT_EQ(t(S::ArtNr, 3), QStringLiteral("1000"));
    EXPECT_EQ(t(S::ArtBez, 3), QStringLiteral("Kupferrohr"));
    EXPECT_EQ(t(S::Menge, 3), QStringLiteral("2,5"));
    EXPECT_EQ(t(S::EH, 3), QStringLiteral("M"));
    EXPECT_TRUE(t(S::Wp, 3).isEmpty()) << "the alternative mark stays behind";
    EXPECT_TRUE(t(S::Rab, 3).isEmpty()) << "no prices";
    EXPECT_EQ(t(S::WGr, 3), QStringLiteral("7"));
    EXPECT_EQ(t(S::KoA, 3), QStringLiteral("3"));
    EXPECT_TRUE(t(S::ArtNr, 4).isEmpty()) << "the sum row is left out";
    // The link must be a block of this note's file. langtext finds the text there although it was
    // written to the other file, so the chain was really copied.
    const qint32 kopie = t(S::PtrTx, 3).toInt();
    ASSERT_GT(kopie, 0);
    EXPECT_EQ(langtext(kopie), QStringLiteral("{\\rtf1 aus dem Anbot}"))
        << "copied from the file the clipboard names";
}

TEST_F(Befehle, ChainsOfAFileThatIsGoneAreNotCopied) {
    Zk4LiefErfLogik& l = zeilen(1);
    zk::PosZwischenablage ablage;
    // The path is named but no file is created there, as when the source project has been removed
    // after copying.
    ablage.quelle = path(QStringLiteral("Weg.Z5F"));
    ablage.spalten = zk::PosZwischenablage::Spalten::Lieferschein;
    QStringList z(S::kSpalten);
    z[S::ArtNr - 1] = QStringLiteral("B1");
    // Taken over unchanged, this number would point at some block of the note's own file, so the
    // pasted line has to get 0.
    z[S::PtrTx - 1] = QStringLiteral("2");
    ablage.zeilen << z;
    zk::currentProject().gPosZwischenablage = ablage;
    l.gehe(S::ArtNr, 3);
    ui().expectMessage(QStringLiteral("nicht mehr vorhanden"));
    // The missing file costs the line its text but does not stop the paste, so the result is still
    // true.
    ASSERT_TRUE(l.einfuegen());
    EXPECT_EQ(t(S::PtrTx, 3), QStringLiteral("0"));
    // Looking for the chains must not create an empty file under the old name.
    EXPECT_FALSE(QFileInfo::exists(ablage.quelle));
}

TEST_F(Befehle, InsertIsRefusedWhileRow999HoldsALine) {
    Zk4LiefErfLogik& l = zeilen(2);
    l.gehe(S::ArtNr, 1);
    ASSERT_TRUE(l.zeileEinfuegen());
    EXPECT_TRUE(t(S::ArtNr, 1).isEmpty());
    EXPECT_EQ(t(S::ArtNr, 2), QStringLiteral("A1"));
    // Inserting moves the rows from the active one on down by one, so whatever stands in row 999
    // would drop out of the grid.
    grid.setText(S::ArtNr, 999, QStringLiteral("LETZTE"));
    grid.setText(S::Rab, 998, QString());  // no valuation in row 998: the old guard would let it through
    ui().expectMessage(QStringLiteral("Die Zeile 999 ist belegt"));
    EXPECT_FALSE(l.zeileEinfuegen());
    EXPECT_EQ(t(S::ArtNr, 999), QStringLiteral("LETZTE"));
}

TEST_F(Befehle, DeleteAndTheFieldAbove) {
    Zk4LiefErfLogik& l = zeilen(3);
    l.gehe(S::ArtNr, 2);
    l.zeileLoeschen();
    EXPECT_EQ(t(S::ArtNr, 2), QStringLiteral("A3"));
    EXPECT_EQ(l.letzteZeile(), 2);
    l.gehe(S::ArtBez, 3);
    // Makes sure the box stayed in the first free row; from another row the field above would be a
    // different one.
    ASSERT_EQ(grid.row(), 3);
    ASSERT_EQ(grid.col(), S::ArtBez);
    EXPECT_TRUE(l.feldDarueber());
    EXPECT_EQ(editor.text(), QStringLiteral("Zeile 3"));
    l.gehe(S::ArtBez, 1);
    EXPECT_FALSE(l.feldDarueber()) << "row 1 has none above";
    // Deleting the lines leaves the text taken from above, a value of its
    // own; deleting it too leaves an empty grid.
    l.gehe(S::ArtNr, 1);
    // Two deletions remove A1 and A3 and bring the text from row 3 up to row 1. It has no article
    // number, yet the row counts as a line, so letzteZeile gives 1.
    l.zeileLoeschen();
    l.gehe(S::ArtNr, 1);
    l.zeileLoeschen();
    EXPECT_EQ(t(S::ArtBez, 1), QStringLiteral("Zeile 3"));
    EXPECT_EQ(l.letzteZeile(), 1);
    l.gehe(S::ArtNr, 1);
    l.zeileLoeschen();
    EXPECT_EQ(l.letzteZeile(), 0);
    EXPECT_EQ(grid.maxRows(), 999);
}

TEST_F(Befehle, ALongTextTheWriterRefusesKeepsThePreviousLink) {
    const qint32 kopf = langtextAnlegen(QStringLiteral("{\\rtf1 alt}"));
    GLTyp::PosSatz a = Zeile(QString(), QStringLiteral("A1"), QStringLiteral("mit Text"), 1);
    a.PtrTx = kopf;
    Zk4LiefErfLogik& l = oeffnen(notiz(QStringLiteral("0001"), {a}));
    l.gehe(S::ArtBez, 1);
    // The window gets the stored text by reference and changes it in place; returning true hands
    // the changed text back for storing.
    l.fenster.langtext = [](QString& rtf) {
        EXPECT_EQ(rtf, QStringLiteral("{\\rtf1 alt}"));
        // 135 characters fill one line of the chain, the width also used in langtextAnlegen, so
        // this makes 10001 lines.
        rtf = QString(135 * 10001, u'x');  // more lines than the chain may hold
        return true;
    };
    ui().expectMessage(QString());
    // True says that F9 acted on the cell, not that the text was stored; the refusal shows in the
    // unchanged link below.
    ASSERT_TRUE(l.f9());
    EXPECT_EQ(t(S::PtrTx, 1), QString::number(kopf));
    // The old chain must still be readable as well, so a refused text may not have overwritten any
    // of its blocks.
    EXPECT_EQ(langtext(kopf), QStringLiteral("{\\rtf1 alt}"));
    // A text the writer takes is stored and linked.
    l.fenster.langtext = [](QString& rtf) {
        rtf = QStringLiteral("{\\rtf1 neu}");
        return true;
    };
    ASSERT_TRUE(l.f9());
    EXPECT_EQ(langtext(t(S::PtrTx, 1).toInt()), QStringLiteral("{\\rtf1 neu}"));
    // An emptied text: no chain, the link 0.
    l.fenster.langtext = [](QString& rtf) {
        rtf.clear();
        return true;
    };
    ASSERT_TRUE(l.f9());
    EXPECT_EQ(t(S::PtrTx, 1), QStringLiteral("0"));
}

TEST_F(Befehle, TheCalculationIsWrittenBackAlsoWhenItsResultIsNotTaken) {
    namespace B = Berechnungszeilen;
    Zk4LiefErfLogik& l = zeilen(1);
    l.gehe(S::Menge, 1);
    // The order matters: the refused result comes first, while the quantity is still 1. After the
    // accepted 6 a refusal could no longer be told apart.
    for (const bool nehmen : {false, true}) {
        SCOPED_TRACE(nehmen);
        l.fenster.berechnung = [nehmen](QByteArrayList& zeilen, qint16& anzahl, double& ergebnis) {
            // The calculation lines count from 1, so the first element is an empty filler and
            // anzahl is 1 for a list of two.
            zeilen = {QByteArray(), B::Packen(B::kMenge, {QStringLiteral("2*3"), 6}).left(60)};
            anzahl = 1;
            ergebnis = 6;
            return nehmen;
        };
        ASSERT_TRUE(l.f9());
        // Checked in both passes: the chain is written and linked even when the window returns
        // false, and just the quantity depends on the answer.
        const qint32 kopf = t(S::PtrMg, 1).toInt();
        ASSERT_GT(kopf, 0);
        const QList<QByteArray> ketten = kette(QStringLiteral("m"), QString(), kopf, 149);
        ASSERT_EQ(ketten.size(), 1);
        EXPECT_TRUE(ketten.at(0).startsWith("2*3"));
        EXPECT_EQ(LiefZeilen::Zahl(grid, S::Menge, 1), nehmen ? 6.0 : 1.0);
    }
    l.gehe(S::EH, 1);
    EXPECT_FALSE(l.f9()) << "F9 acts in columns 3 and 4 only";
}

TEST_F(Befehle, TheMultiSelectionFillsFreeRowsOrAppends) {
    Zk4LiefErfLogik& l = zeilen(2);
    // Two free rows below the lines are enough for two articles.
    l.gehe(S::ArtNr, 4);
    // Each pair is an article's record and a quantity: record 2 is the article 1000 and record 3
    // the article 2000, as the rows below show.
    l.listenauswahl({{2, 3.0}, {3, 0.0}});
    EXPECT_EQ(t(S::ArtNr, 4).trimmed(), QStringLiteral("1000"));
    EXPECT_EQ(LiefZeilen::Zahl(grid, S::Menge, 4), 3.0);
    EXPECT_EQ(t(S::ArtBez, 4).trimmed(), QStringLiteral("KUPFERROHR"));
    EXPECT_EQ(t(S::ArtNr, 5).trimmed(), QStringLiteral("2000"));
    // Within the lines: after the last line.
    l.gehe(S::ArtNr, 1);
    // The last line is now row 5, so the article goes to row 6, and the active row 1 keeps its A1
    // without a question.
    l.listenauswahl({{3, 1.0}});
    EXPECT_EQ(t(S::ArtNr, 6).trimmed(), QStringLiteral("2000"));
    EXPECT_EQ(t(S::ArtNr, 1), QStringLiteral("A1"));
}

}  // namespace LiefZeilenBefehleTestDetail
