// Opening a document in the position editor: the columns each kind shows,
// the price display and the saved layout, the positions and global
// variables read, and the cases that open read-only.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "positions/core/PositionenEingabe.h"

#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextUtil.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "testsupport/OtherProgram.h"

namespace Zk4AnReErfLogikOeffnenTestDetail {

namespace S = PositionenSpalten;
using PositionenTest::Position;

// Loading a document clears no cells, so the shared grid suits tests that open one document in it.
// Tests that open several in turn build a fresh GridModel for each, or texts, locks and hidden
// columns of the previous document would show through in the checks.
class Oeffnen : public PositionenTest::Projekt {
protected:
    zk::grid::GridModel grid;
    PositionenTest::Editor editor;
};

// The columns shown, by kind (the maker-internal mode off).
struct Sichtbar {
    // The kind of document as the editor takes it in pAktion: 1 quote, 2 invoice, 3 purchase
    // order, 6 order. The same number picks the header file the test document is written to.
    qint16 aktion;
    // True means the column is visible, so the checks compare these with the negated colHidden.
    bool w, ek, deckung, ust, art;
    bool ekMenue;
    const char* titel;
    const char* partner;  // the caption of the address beside the number
};
// With the maker-internal mode off the Art column is hidden for all four kinds, so that flag is
// false throughout. Titles and captions go through fromUtf8 when they are compared.
const Sichtbar kArten[] = {
    {1, true, true, true, false, false, true, "Anbot bearbeiten", "Kunde"},
    {2, false, true, true, true, false, true, "Rechnung bearbeiten", "Kunde"},
    {3, false, false, false, false, false, false, "Bestellung bearbeiten", "Lieferant"},
    {6, true, false, false, false, false, false, "Auftrag bearbeiten", "Kunde"},
};

TEST_F(Oeffnen, ShowsTheColumnsOfEachKindAndLocksTheComputedOnes) {
    for (const Sichtbar& k : kArten) {
        SCOPED_TRACE(k.aktion);
        const qint32 satz =
            dokument(k.aktion, QStringLiteral("0001"), {Position({}, QStringLiteral("100"), 2, 5)});
        // A grid of its own for each kind: a column hidden for the purchase order must not still
        // be hidden because of an earlier run.
        zk::grid::GridModel g;
        Zk4AnReErfLogik logik(g, editor);
        logik.pAktion = k.aktion;
        logik.pCurrSaNr = satz;
        ASSERT_TRUE(logik.oeffnen());
        EXPECT_EQ(logik.fensterTitel(), QString::fromUtf8(k.titel));
        EXPECT_EQ(logik.kopfLabel(2), QString::fromUtf8(k.partner));
        EXPECT_EQ(g.maxCols(), 20);
        EXPECT_EQ(g.maxRows(), 999);
        EXPECT_EQ(!g.colHidden(S::Wp), k.w);
        EXPECT_EQ(!g.colHidden(S::EKPreis), k.ek);
        EXPECT_EQ(!g.colHidden(S::Deckung), k.deckung);
        EXPECT_EQ(!g.colHidden(S::UstGr), k.ust);
        EXPECT_EQ(!g.colHidden(S::Art), k.art);
        EXPECT_EQ(logik.menues().ekSpaltenMenue, k.ekMenue);
        // Runs over the column numbers from PtrTx to KoA, so it relies on these columns lying next
        // to each other. A column inserted between them is expected to be hidden too.
        for (int c = S::PtrTx; c <= S::KoA; ++c) EXPECT_TRUE(g.colHidden(c)) << c;
        // Row 500 lies far below the single filled row, which shows that these locks hold for the
        // whole column and not just for loaded lines.
        for (int c : {S::Betrag, S::PtrTx, S::KoA, S::Deckung}) EXPECT_TRUE(g.locked(c, 500)) << c;
        // Hiding and locking are independent: for kinds 3 and 6 the column EKPreis is hidden and
        // still not locked.
        for (int c : {S::Typ, S::ArtNr, S::Menge, S::Preis, S::EKPreis}) EXPECT_FALSE(g.locked(c, 1)) << c;
        EXPECT_TRUE(g.lockColours());
        EXPECT_EQ(g.activeCol(), S::ArtNr);
        EXPECT_EQ(g.activeRow(), 1);
        EXPECT_EQ(g.text(S::ArtNr, 1).trimmed(), "100");
        logik.schliessen();
    }
}

// The list found quote "0002" at its record; before the editor's first read
// another desk inserts a quote in front of it or deletes it: the editor
// opened with the row's number shows the lines of "0002", or tells the user
// it is gone and opens nothing.
TEST_F(Oeffnen, AnEditorOpenedWhileAnotherDeskMovesQuotesShowsItsOwnOrSaysItIsGone) {
    for (const bool loeschen : {false, true}) {
        SCOPED_TRACE(loeschen ? "deleted" : "inserted in front");
        // Both runs create the same two numbers, so the header file of the first run has to go, or
        // its quotes would still be there in the second.
        QFile::remove(kopfDatei(1));
        dokument(1, QStringLiteral("0001"), {Position({}, QStringLiteral("100"), 1, 5)});
        const qint32 satz = dokument(1, QStringLiteral("0002"), {Position({}, QStringLiteral("200"), 1, 5)});
        // The other desk is a separate process. The lambda runs in the child and reports through
        // its exit code. The inner block ends before _exit because _exit runs no destructors, and
        // the channel has to be closed by then.
        zk::test::ForkedDesk platz([&](int, int) {
            bool ok = false;
            {
                const zk::test::OtherProgram andere;
                QString pfad = kopfDatei(1);
                qint16 kanal = 0;
                qint32 letzter = 0, neu = 0;
                bool offen = false, done = false;
                // "00015" sorts between "0001" and "0002": it is longer than the first and smaller
                // than the second at the fourth character. It therefore takes the record of "0002"
                // and pushes that quote up by one.
                QString key = QStringLiteral("00015");
                qint32 weg = satz;
                // The && chain stops at the first failure and leaves ok false, which becomes exit
                // code 1. An insertion counts only when the call succeeds and also sets done.
                ok = BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen) &&
                     (loeschen
                          ? BIBModul01::DB_Delete(pfad, weg)
                          : BIBModul01::DB_InsertKey(pfad, key, modZk4_01::DokumentArtVon(1)->schluesselArt,
                                                     kanal, letzter, neu, done) &&
                                done);
                BIBModul01::DB_Close(kanal, offen);
            }
            ::_exit(ok ? 0 : 1);
        });
        // The child must have finished before the editor opens, otherwise the test would race with
        // the change. A child that failed ends the test here instead of letting it pass without
        // any change made.
        const int status = platz.stop();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        zk::grid::GridModel g;
        Zk4AnReErfLogik logik(g, editor);
        logik.pAktion = 1;
        logik.pCurrSaNr = satz;
        // The number tells the editor which quote is meant. After the insertion the record satz
        // holds "00015", so the record number alone would lead to the wrong document.
        logik.pNummer = QStringLiteral("0002");
        if (loeschen) {
            // The expected message is registered before the call that shows it, and verifyAllUsed
            // then proves that it really came.
            ui().expectMessage(QStringLiteral("Der Beleg ´0002´ ist nicht mehr vorhanden"));
            EXPECT_FALSE(logik.oeffnen());
            ui().verifyAllUsed();
            continue;
        }
        ASSERT_TRUE(logik.oeffnen());
        EXPECT_EQ(logik.nummer().trimmed(), QStringLiteral("0002"));
        // Opening also corrects the caller's record number, here from satz to satz + 1, so that it
        // points at the record where "0002" now lies.
        EXPECT_EQ(logik.pCurrSaNr, satz + 1);
        EXPECT_EQ(g.text(S::ArtNr, 1).trimmed(), QStringLiteral("200"));
        logik.schliessen();
    }
}

TEST_F(Oeffnen, PriceDisplayAndMakerModeDecideOverTheSavedLayout) {
    const qint32 satz = dokument(1, QStringLiteral("0001"));
    struct Fall {
        qint16 pa;
        bool layoutVerbirgt;  // the saved layout hides the wage and other columns, else shows them narrow
        bool intern;
        bool lohnGezeigt;
        // Checked only when the column is expected to be visible; the 0 in the other cases is a
        // filler.
        double breite;
    };
    // With pa 1 the wage shows in either mode, with pa 2 only in the internal mode, and with pa 0
    // it stays hidden. In the first case the layout hides the column and it returns with width 12;
    // in the second the layout's width 4 survives.
    const Fall faelle[] = {
        // A width the window memory kept stays; a column it kept hidden comes back whole.
        {1, true, false, true, 12}, {1, false, false, true, 4}, {0, false, false, false, 0},
        {2, false, true, true, 4},  {2, true, false, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "pa " << f.pa << " hidden " << f.layoutVerbirgt);
        kopfFeldSetzen(1, satz, "pa", f.pa);
        // The mode is program-wide, so each case sets it explicitly. The last case leaves it
        // switched off.
        zk::programModes().gInternModus = f.intern;
        zk::grid::GridModel g;
        Zk4AnReErfLogik logik(g, editor);
        logik.pAktion = 1;
        logik.pCurrSaNr = satz;
        // The callback stands for the window memory restoring its layout and runs inside oeffnen.
        // The expected results fix the order: the layout's widths remain, but price display and
        // mode have the last word on which columns are visible.
        ASSERT_TRUE(logik.oeffnen([&] {
            for (int c : {S::Lohn, S::Sonstiges}) {
                g.setColHidden(c, f.layoutVerbirgt);
                if (!f.layoutVerbirgt) g.setColWidth(c, 4);
            }
            // The layout hides this column in every case, so where the internal mode shows it, the
            // mode has overruled the layout.
            g.setColHidden(S::PtrTx, true);
        }));
        EXPECT_EQ(!g.colHidden(S::Lohn), f.lohnGezeigt);
        EXPECT_EQ(!g.colHidden(S::Sonstiges), f.lohnGezeigt);
        if (f.lohnGezeigt) {
            EXPECT_EQ(g.colWidth(S::Lohn), f.breite);
        }
        EXPECT_EQ(!g.colHidden(S::PtrTx), f.intern);
        EXPECT_EQ(logik.menues().preiseSuchen, f.pa == 0);
        logik.schliessen();
    }
}

TEST_F(Oeffnen, FillsTheRowsAndKeepsAllDecimalsOfTheNumbers) {
    // A row type of two blanks is an ordinary position. The price has six decimals so that any
    // rounding on the way into the cell would be noticed.
    GLTyp::PosSatz p = Position(QStringLiteral("  "), QStringLiteral("4711"), 3.5, 12.345678);
    p.ArtBez = QStringLiteral("Kupferrohr");
    p.Lo = 7.123456;
    p.PtrTx = 17;
    p.UstGr = 2;
    p.EKPreis = 0;
    const qint32 satz = dokument(2, QStringLiteral("R1"), {p, Position(QStringLiteral("T"), {})});
    Zk4AnReErfLogik logik(grid, editor);
    logik.pAktion = 2;
    logik.pCurrSaNr = satz;
    ASSERT_TRUE(logik.oeffnen());
    EXPECT_EQ(grid.text(S::ArtBez, 1).trimmed(), "Kupferrohr");
    EXPECT_DOUBLE_EQ(grid.value(S::Preis, 1), 12.345678);
    EXPECT_DOUBLE_EQ(grid.value(S::Lohn, 1), 7.123456);
    EXPECT_DOUBLE_EQ(grid.value(S::Menge, 1), 3.5);
    EXPECT_EQ(grid.text(S::EKPreis, 1), "") << "a zero amount shows empty";
    EXPECT_EQ(grid.text(S::PtrTx, 1), "17") << "chain starts show as stored";
    EXPECT_EQ(grid.value(S::UstGr, 1), 2);
    EXPECT_EQ(grid.text(S::Typ, 2).trimmed(), "T");
    EXPECT_EQ(logik.kopfLabel(4).trimmed(), "R1");
    EXPECT_EQ(logik.kopfLabel(0), "Rechn.Nr.");
    // The expected date is worked out from the number stored in the header, so the check does not
    // depend on the day the test runs.
    EXPECT_EQ(logik.kopfLabel(7), BIBModul01::NumToDate(kopfZahl(2, satz, "Dat")));
    EXPECT_FALSE(logik.nurLesen());
    logik.schliessen();
}

TEST_F(Oeffnen, AnEmptyChainOpensAnEmptyGrid) {
    const qint32 satz = dokument(6, QStringLiteral("G1"));
    Zk4AnReErfLogik logik(grid, editor);
    logik.pAktion = 6;
    logik.pCurrSaNr = satz;
    ASSERT_TRUE(logik.oeffnen());
    // Covers all 20 columns of the first row: an empty chain must not leave zeros or blanks there,
    // and the cursor still starts at the article number.
    for (int c = 1; c <= 20; ++c) EXPECT_EQ(grid.text(c, 1), "") << c;
    EXPECT_EQ(grid.activeCol(), S::ArtNr);
    EXPECT_EQ(grid.activeRow(), 1);
    EXPECT_FALSE(logik.nurLesen());
    logik.schliessen();
}

TEST_F(Oeffnen, RowTypesFormatTheRowsAndKeepTheirContentsAndTheSumsAreComputed) {
    // The heading is saved with 3 times 4, but that 12 must not count. The lines give 2 * 10 = 20
    // and 1 * 5 = 5, so the heading shows 25. The document's sum is 25 as well, because the
    // heading's total is not added a second time.
    const qint32 satz = dokument(1, QStringLiteral("A7"),
                                 {Position(QStringLiteral("*"), QStringLiteral("01"), 3, 4),
                                  Position(QString(), QStringLiteral("1000"), 2, 10),
                                  Position(QStringLiteral("Z"), QStringLiteral("Z1"), 1, 5),
                                  Position(QStringLiteral("SG"), QString())});
    Zk4AnReErfLogik logik(grid, editor);
    logik.pAktion = 1;
    logik.pCurrSaNr = satz;
    ASSERT_TRUE(logik.oeffnen());
    // The heading keeps what was saved in it, and is locked and bold as a heading.
    EXPECT_EQ(zk::positions::EingabeZahl(grid.text(S::Menge, 1)), 3);
    EXPECT_EQ(zk::positions::EingabeZahl(grid.text(S::Preis, 1)), 4);
    EXPECT_TRUE(grid.locked(S::Menge, 1));
    EXPECT_TRUE(grid.effectiveStyle(S::ArtNr, 1).bold.value_or(false));
    EXPECT_FALSE(grid.locked(S::Menge, 2));
    // Amounts and sums follow at opening.
    EXPECT_EQ(zk::positions::EingabeZahl(grid.text(S::Betrag, 2)), 20);
    EXPECT_EQ(zk::positions::EingabeZahl(grid.text(S::Betrag, 3)), 5);
    EXPECT_EQ(zk::positions::EingabeZahl(grid.text(S::Betrag, 1)), 25);  // the group's total
    EXPECT_EQ(logik.summen().dokumentSumme(), 25);
    logik.schliessen();
}

// A line of the chain "g": the definition, its value, the rest code 0.
QString GlobaleZeile(const QString& definition, double wert) {
    // The line is 40 characters of definition, 8 bytes of the double and 101 zero characters, 149
    // in all. FromAnsi carries the raw bytes of the number inside a QString, as the chain's lines
    // are passed as text.
    return BIBModul01::PadRight(definition, 40) + zk::FromAnsi(zk::MKD(wert)) + QString(101, QChar(0));
}

TEST_F(Oeffnen, ReadsTheGlobalVariablesOfAQuote) {
    // The empty line in the middle keeps its place: the index in globVars is the line's position
    // in the chain, counted from 1, so "B=L*2" has to arrive at index 3 and not 2.
    const qint32 mit = dokument(1, QStringLiteral("A1"), {},
                                {GlobaleZeile(QStringLiteral("L=12.5"), 12.5), GlobaleZeile({}, 0),
                                 GlobaleZeile(QStringLiteral("B=L*2"), 25)});
    const qint32 ohne = dokument(1, QStringLiteral("A2"));
    {
        Zk4AnReErfLogik logik(grid, editor);
        logik.pAktion = 1;
        logik.pCurrSaNr = mit;
        ASSERT_TRUE(logik.oeffnen());
        EXPECT_EQ(logik.globVars[1].definition.trimmed(), "L=12.5");
        EXPECT_EQ(logik.globVars[1].wert, 12.5);
        EXPECT_EQ(logik.globVars[2].definition.trimmed(), "");
        EXPECT_EQ(logik.globVars[3].wert, 25);
        // An entry beyond the chain's end is truly empty, whereas entry 2 was read from a line
        // padded with blanks and is trimmed before comparing.
        EXPECT_EQ(logik.globVars[30].definition, "");
        EXPECT_TRUE(logik.menues().globVarsDefinieren);
        logik.schliessen();
    }
    zk::grid::GridModel g;
    Zk4AnReErfLogik logik(g, editor);
    logik.pAktion = 1;
    logik.pCurrSaNr = ohne;
    ASSERT_TRUE(logik.oeffnen());
    // A quote without the chain leaves all 30 entries at their defaults.
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(logik.globVars[i].definition, "");
        EXPECT_EQ(logik.globVars[i].wert, 0);
    }
    logik.schliessen();
}

// Who holds the header decides whether the editor may write.
TEST_F(Oeffnen, OpensReadOnlyWhenAnotherUserHoldsTheHeaderOrItIsProtected) {
    struct Fall {
        const char* sperre;
        bool nurLesen;
        const char* danach;  // the lock field after opening
    };
    const Fall faelle[] = {
        {"", false, "TST"},
        {"TST", false, "TST"},  // left by an abnormal end: still the user's own
        {"XY", true, "XY"},
        {"******", true, "******"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sperre);
        // The length of the lock text makes the numbers distinct: S0, S3, S2 and S6. Each case
        // thus gets a document of its own.
        const qint32 satz = dokument(1, QStringLiteral("S%1").arg(QString::fromLatin1(f.sperre).size()));
        kopfFeldSetzen(1, satz, "Lock", QString::fromLatin1(f.sperre));
        zk::grid::GridModel g;
        Zk4AnReErfLogik logik(g, editor);
        logik.pAktion = 1;
        logik.pCurrSaNr = satz;
        ASSERT_TRUE(logik.oeffnen());
        EXPECT_EQ(logik.nurLesen(), f.nurLesen);
        // A lock held by someone else must be left exactly as it was; only a free header or one
        // already carrying the user's own code ends up with "TST".
        EXPECT_EQ(kopfText(1, satz, "Lock").trimmed(), f.danach);
        logik.schliessen();
    }
}

TEST_F(Oeffnen, WithoutAUserCodeNoLockIsTakenAndTheDocumentIsEditable) {
    // The lock consists of the user code, so with an empty code there is nothing to write into the
    // field, and the document opens for editing all the same.
    zk::programIdentity().glUsr.clear();
    const qint32 satz = dokument(3, QStringLiteral("B1"));
    Zk4AnReErfLogik logik(grid, editor);
    logik.pAktion = 3;
    logik.pCurrSaNr = satz;
    ASSERT_TRUE(logik.oeffnen());
    EXPECT_FALSE(logik.nurLesen());
    EXPECT_EQ(kopfText(3, satz, "Lock").trimmed(), "");
    logik.schliessen();
}

// A sent invoice under the invoicing law opens read-only and is not locked,
// so its header carries no lock once the editor is closed.
TEST_F(Oeffnen, ASentInvoiceUnderTheInvoicingLawIsReadOnlyAndNotLocked) {
    struct Fall {
        qint16 gesetz;
        qint16 versendet;
        bool nurLesen;
    };
    // Both conditions are needed, and for the law 1 counts as switched on just like -1. A sent
    // invoice without the law and an unsent one under it both stay editable.
    const Fall faelle[] = {{-1, -1, true}, {1, -1, true}, {-1, 0, false}, {0, -1, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.gesetz << " " << f.versendet);
        const qint32 satz = dokument(2, QStringLiteral("R%1%2").arg(f.gesetz).arg(f.versendet));
        rechnungslegungsgesetz(f.gesetz);
        kopfFeldSetzen(2, satz, "VersFlag", f.versendet);
        // Taken after the sent flag is set, so the comparison below catches only what opening
        // itself writes.
        const QByteArray vorher = kopf(2, satz);
        zk::grid::GridModel g;
        Zk4AnReErfLogik logik(g, editor);
        logik.pAktion = 2;
        logik.pCurrSaNr = satz;
        ASSERT_TRUE(logik.oeffnen());
        EXPECT_EQ(logik.nurLesen(), f.nurLesen);
        if (f.nurLesen) {
            EXPECT_EQ(logik.nurLesenGrund(), Zk4AnReErfLogik::NurLesen::Gesendet);
            EXPECT_EQ(kopf(2, satz), vorher) << "no lock in a sent invoice";
        } else {
            EXPECT_EQ(kopfText(2, satz, "Lock").trimmed(), "TST");
        }
        logik.schliessen();
        // Holds on both paths: the sent invoice never received a lock, and the editable one gave
        // its lock back at closing.
        EXPECT_EQ(kopfText(2, satz, "Lock").trimmed(), "");
    }
}

// A chain longer than the grid would be cut by the next save: read-only, with a message.
TEST_F(Oeffnen, AChainOfMoreThan999LinesOpensReadOnlyWithAMessage) {
    QList<GLTyp::PosSatz> viele;
    // The article numbers count up with the lines, so the text in row 999 proves that the rows
    // were filled in order and without a gap.
    for (int i = 1; i <= 1001; ++i) viele << Position({}, QString::number(i));
    const qint32 satz = dokument(1, QStringLiteral("LANG"), viele);
    const QByteArray ketten = zk::test::ReadFile(prefix() + QStringLiteral(".Z5F"));
    ui().expectMessage(QStringLiteral("1001"));
    Zk4AnReErfLogik logik(grid, editor);
    logik.pAktion = 1;
    logik.pCurrSaNr = satz;
    ASSERT_TRUE(logik.oeffnen());
    EXPECT_TRUE(logik.nurLesen());
    EXPECT_EQ(logik.nurLesenGrund(), Zk4AnReErfLogik::NurLesen::Unvollstaendig);
    EXPECT_EQ(grid.text(S::ArtNr, 999).trimmed(), "999") << "the first 999 lines are shown";
    // The refusal comes back as its own result and not as an error, so a caller can tell it from a
    // failed write.
    EXPECT_EQ(logik.speichern(Zk4AnReErfLogik::Anlass::Zwischendurch),
              Zk4AnReErfLogik::Gespeichert::NurLesen);
    logik.schliessen();
    // Comparing the whole chain file also covers the save attempted at closing. Reading the chain
    // again from the header's start then shows that the header still leads to all 1001 lines.
    EXPECT_EQ(zk::test::ReadFile(prefix() + QStringLiteral(".Z5F")), ketten) << "nothing cut";
    EXPECT_EQ(kette(QStringLiteral("A"), QStringLiteral("LANG"), kopfZahl(1, satz, "PtrPos"), 139).size(),
              1001);
    EXPECT_EQ(kopfText(1, satz, "Lock").trimmed(), "") << "the lock it took is given back";
}

TEST_F(Oeffnen, AHeaderOutsideTheFileIsNotOpened) {
    dokument(1, QStringLiteral("A1"));
    Zk4AnReErfLogik logik(grid, editor);
    logik.pAktion = 1;
    // The file holds a single quote, so record 40 lies beyond its end. Opening must fail and leave
    // the editor marked as not loaded.
    logik.pCurrSaNr = 40;
    EXPECT_FALSE(logik.oeffnen());
    EXPECT_FALSE(logik.geladen());
    Zk4AnReErfLogik falsch(grid, editor);
    falsch.pAktion = 4;  // no kind of the editor
    falsch.pCurrSaNr = 6;
    EXPECT_FALSE(falsch.oeffnen());
}

}  // namespace Zk4AnReErfLogikOeffnenTestDetail
