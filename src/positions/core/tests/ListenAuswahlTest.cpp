// The multiple article insertion over a project's quote and a price list in
// the test folder: where the rows start, the limit before the last row with
// the articles left out named, articles the list lost, the sums, and the
// rows as the save writes them.
#include <gtest/gtest.h>

#include "positions/core/ListenAuswahl.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionenZeilen.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace ListenAuswahlTestDetail {

namespace P = zk::positions;
namespace S = zk::positions::Spalte;
using PositionenTest::Position;

// The list's articles in record order (records 2, 3, 4, ...).
const QStringList kNummern = {QStringLiteral("A100"), QStringLiteral("A200"), QStringLiteral("A300"),
                              QStringLiteral("A400"), QStringLiteral("A500")};

// Runs the insertion on a real editor that is opened from a saved document, over a price list of
// five articles written for the test. The grid, the box and the editor are members, so a test can
// look at the rows after the insertion and can also close the editor and read what was saved.
class ListenAuswahlTest : public PositionenTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        // The path carries no extension: the list file is this path plus ".ZMP", while the
        // discount groups and gPreisliste take the bare path. All three must name the same list.
        const QString liste = path(QStringLiteral("Liste"));
        QList<GLTyp::PLSatz> artikel;
        // Article i passes 10.0 * (i + 1) and 1.0, which together make its price: for i = 2, 30.0
        // and 1.0 give the 31 that the sum test reads back from the saved row.
        for (int i = 0; i < kNummern.size(); ++i)
            artikel << PlTest::Artikel(kNummern.at(i), QStringLiteral("ARTIKEL %1").arg(i + 1),
                                       10.0 * (i + 1), 1.0);
        zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel));
        PlTest::RabattGruppen(liste, {});
        zk::currentProject().gPreisliste = liste;
    }
    void TearDown() override {
        // Null when the test never opened an editor or, like the sum test, closed and released it
        // itself.
        if (logik_) logik_->schliessen();
    }
    // Can be called again within a test. The old editor is closed and destroyed before grid_ is
    // replaced, because it was built on the old grid and may still save from it.
    Zk4AnReErfLogik& oeffnen(qint32 satz) {
        if (logik_) logik_->schliessen();
        logik_.reset();
        grid_ = std::make_unique<zk::grid::GridModel>();
        logik_ = std::make_unique<Zk4AnReErfLogik>(*grid_, editor);
        // Kind and record have to be set before oeffnen(), which loads the document they name.
        // Kind 1 matches the documents these tests create with dokument(1, ...).
        logik_->pAktion = 1;
        logik_->pCurrSaNr = satz;
        EXPECT_TRUE(logik_->oeffnen());
        return *logik_;
    }
    // The articles of list positions `welche` (0-based), each with quantity 2.
    static P::ListenAuswahl::AuswahlFn Auswahl(const QList<int>& welche) {
        // Captured by value, since the function is called after Auswahl() has returned.
        return [welche]() -> std::optional<QList<P::ListenWahl>> {
            QList<P::ListenWahl> out;
            // Record = list position + 2: position 2 becomes record 4 with number A300. Number and
            // record must belong together, as in kNummern.
            for (int i : welche) out << P::ListenWahl{qint32(i + 2), 2.0, kNummern.at(i)};
            return out;
        };
    }
    // The insertion takes its starting row from the grid's current cell, so the cell is set first.
    // The selection function stands in for the user's choice in the list.
    P::ListenEinfuegung einfuegen(int aktiveZeile, const P::ListenAuswahl::AuswahlFn& auswahl) {
        grid().setCurrentCell(S::ArtNr, aktiveZeile);
        P::ListenAuswahl einfuegung(grid(), *logik_);
        return einfuegung.einfuegen(auswahl);
    }
    QString nr(int row) const { return grid_->text(S::ArtNr, row).trimmed(); }
    zk::grid::GridModel& grid() { return *grid_; }

    // Declared before logik_, as is editor: members are destroyed in reverse order, so the editor
    // logic goes before the grid and the box it refers to.
    std::unique_ptr<zk::grid::GridModel> grid_;
    PositionenTest::Editor editor;
    std::unique_ptr<Zk4AnReErfLogik> logik_;
};

// Rows 1 and 4 hold articles, rows 2 and 3 are free.
QList<GLTyp::PosSatz> ZweiFreie() {
    // The arguments are row type, article number, quantity and price; a row with neither type nor
    // number counts as free.
    return {Position({}, QStringLiteral("X1"), 1, 1), Position({}, {}), Position({}, {}),
            Position({}, QStringLiteral("X4"), 1, 1)};
}

// The free rows from the active row on are used only if the whole selection fits. Two articles at
// row 2 fill rows 2 and 3; three do not fit before X4 in row 4, so they go to rows 5 to 7 and the
// gap stays open.
TEST_F(ListenAuswahlTest, FillsTheFreeRowsAtTheActiveRowOrGoesAfterTheLastPosition) {
    struct Fall {
        const char* name;
        int aktiv;
        QList<int> welche;
        int erste;
    };
    const Fall faelle[] = {
        {"two free rows take two articles", 2, {0, 1}, 2},
        {"two free rows are too few for three", 2, {0, 1, 2}, 5},
        {"an active row that holds an article has no free rows", 1, {0}, 5},
        {"an active row after the last position starts right after it", 9, {0, 1}, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Active row and selection size make the document number, F22, F23, F11 and F92, so the
        // cases do not share a document.
        const qint32 satz =
            dokument(1, QStringLiteral("F%1").arg(f.aktiv * 10 + int(f.welche.size())), ZweiFreie());
        oeffnen(satz);
        const P::ListenEinfuegung e = einfuegen(f.aktiv, Auswahl(f.welche));
        EXPECT_TRUE(e.bestaetigt);
        EXPECT_EQ(e.ersteZeile, f.erste);
        // The last row is included: three articles from row 5 end at 5 + 3 - 1 = 7.
        EXPECT_EQ(e.letzteZeile, f.erste + int(f.welche.size()) - 1);
        for (int i = 0; i < f.welche.size(); ++i) {
            EXPECT_EQ(nr(f.erste + i), kNummern.at(f.welche.at(i)));
            EXPECT_EQ(grid().text(S::ArtBez, f.erste + i).trimmed(),
                      QStringLiteral("ARTIKEL %1").arg(f.welche.at(i) + 1));
            EXPECT_DOUBLE_EQ(P::ZellWert(grid(), S::Menge, f.erste + i), 2.0);
        }
        // What stood there before is kept.
        EXPECT_EQ(nr(1), "X1");
        EXPECT_EQ(nr(4), "X4");
        // The cursor waits in the article number column of the row below the insertion, ready for
        // the next entry.
        EXPECT_EQ(grid().row(), e.letzteZeile + 1);
        EXPECT_EQ(grid().col(), int(S::ArtNr));
        EXPECT_TRUE(e.ohnePlatz.isEmpty());
    }
}

// With 996 positions, rows 997 and 998 can still be filled and row 999 must stay free. Of five
// articles two are inserted, and the other three are reported in the order of the selection.
TEST_F(ListenAuswahlTest, StopsBeforeTheLastRowAndNamesTheArticlesLeftOut) {
    QList<GLTyp::PosSatz> positionen;
    for (int i = 1; i <= 996; ++i) positionen << Position({}, QStringLiteral("P%1").arg(i), 1, 1);
    const qint32 satz = dokument(1, QStringLiteral("VOLL"), positionen);
    oeffnen(satz);
    // Announced before the call, because the message appears while einfuegen() runs.
    ui().expectMessage(QStringLiteral("A300, A400, A500"));
    const P::ListenEinfuegung e = einfuegen(5, Auswahl({0, 1, 2, 3, 4}));
    EXPECT_EQ(e.ersteZeile, 997);
    EXPECT_EQ(e.letzteZeile, 998);
    EXPECT_EQ(nr(997), "A100");
    EXPECT_EQ(nr(998), "A200");
    EXPECT_TRUE(nr(999).isEmpty()) << "the last row stays free";
    EXPECT_EQ(e.ohnePlatz,
              QStringList({QStringLiteral("A300"), QStringLiteral("A400"), QStringLiteral("A500")}));
    // ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_TRUE(ui().shownMessages().front().text.contains(QStringLiteral("Zeile 998")));

    // A grid whose rows up to the last are used takes nothing and says so.
    ui().expectMessage(QStringLiteral("A100"));
    // Rows up to 998 are now used, so not even one article fits. A first row of 0 is the sign that
    // nothing was inserted.
    const P::ListenEinfuegung voll = einfuegen(5, Auswahl({0}));
    EXPECT_EQ(voll.ersteZeile, 0);
    EXPECT_TRUE(nr(999).isEmpty());
}

// The lost article carries record 0. It is skipped without leaving a gap: A200, record 3, lands in
// the active row 2 and row 3 stays free.
TEST_F(ListenAuswahlTest, AnArticleTheListNoLongerHoldsIsNamedAndTakesNoRow) {
    const qint32 satz = dokument(1, QStringLiteral("WEG"), ZweiFreie());
    oeffnen(satz);
    ui().expectMessage(QStringLiteral("nicht mehr in der Preisliste"));
    const P::ListenEinfuegung e = einfuegen(2, [] {
        return std::optional<QList<P::ListenWahl>>(
            {P::ListenWahl{0, 1.0, QStringLiteral("GONE")}, P::ListenWahl{3, 1.0, kNummern.at(1)}});
    });
    EXPECT_EQ(e.fehlend, QStringList{QStringLiteral("GONE")});
    EXPECT_EQ(nr(2), "A200");
    EXPECT_TRUE(nr(3).isEmpty());
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_TRUE(ui().shownMessages().front().text.contains(QStringLiteral("GONE")));
}

// Three articles go exactly into the free rows 2 to 4 between X1 and the "SG" row, which therefore
// keeps row 5. The total is checked in memory and in the cell, the rows then in the saved file.
TEST_F(ListenAuswahlTest, TheTotalIncludesTheRowsAndTheSaveWritesThem) {
    const qint32 satz = dokument(1, QStringLiteral("SUM"),
                                 {Position({}, QStringLiteral("X1"), 1, 5), Position({}, {}),
                                  Position({}, {}), Position({}, {}), Position(QStringLiteral("SG"), {})});
    Zk4AnReErfLogik& l = oeffnen(satz);
    // Comparing with the total before the insertion leaves out the amount of X1, 1 * 5.
    const double vorher = l.summen().dokumentSumme();
    const P::ListenEinfuegung e = einfuegen(2, Auswahl({0, 2, 4}));
    ASSERT_EQ(e.ersteZeile, 2);
    ASSERT_EQ(e.letzteZeile, 4);
    // Sums must not stay suspended after the insertion, or later changes would no longer reach the
    // total.
    EXPECT_FALSE(l.summen().ausgesetzt());
    // Quantity 2 of 11, 31 and 51.
    EXPECT_NEAR(l.summen().dokumentSumme() - vorher, 2 * (11.0 + 31.0 + 51.0), 1e-9);
    EXPECT_NEAR(P::ZellWert(grid(), S::Betrag, 5), l.summen().dokumentSumme(), 1e-9);

    // Closing saves the document; without a successful save the chain read below would still hold
    // the old rows.
    ASSERT_EQ(l.schliessen(), Zk4AnReErfLogik::Gespeichert::Ja);
    // Released here so that TearDown finds null and does not close the editor a second time.
    logik_.reset();
    const QList<QByteArray> zeilen =
        kette(QStringLiteral("A"), QStringLiteral("SUM"), kopfZahl(1, satz, "PtrPos"), 139);
    // X1, the three inserted articles and the "SG" row.
    ASSERT_EQ(zeilen.size(), 5);
    // Index 2 is grid row 3, the second inserted article. The chain line is cut to the size of the
    // record before it is unpacked.
    const GLTyp::PosSatz p3 = GLTyp::PosSatz::fromBytes(zeilen.at(2).left(GLTyp::PosSatz::kSize));
    EXPECT_EQ(p3.ArtNr.trimmed(), "A300");
    EXPECT_DOUBLE_EQ(p3.Mg, 2.0);
    EXPECT_DOUBLE_EQ(p3.EP, 31.0);
}

// An empty optional means that the selection was cancelled. In a read-only editor the selection
// function must not even be called, although it would return a valid article here.
TEST_F(ListenAuswahlTest, NothingChangesWhenNotConfirmedOrReadOnly) {
    const qint32 satz = dokument(1, QStringLiteral("NEIN"), ZweiFreie());
    oeffnen(satz);
    const P::ListenEinfuegung abgebrochen =
        einfuegen(2, [] { return std::optional<QList<P::ListenWahl>>(); });
    EXPECT_FALSE(abgebrochen.bestaetigt);
    EXPECT_TRUE(nr(2).isEmpty());

    logik_->nurLesenSetzen(Zk4AnReErfLogik::NurLesen::Gesperrt);
    bool gefragt = false;
    const P::ListenEinfuegung gesperrt = einfuegen(2, [&gefragt] {
        gefragt = true;
        return std::optional<QList<P::ListenWahl>>({P::ListenWahl{2, 1.0, kNummern.at(0)}});
    });
    EXPECT_FALSE(gefragt) << "a read-only editor does not open the selection";
    EXPECT_FALSE(gesperrt.bestaetigt);
    EXPECT_TRUE(nr(2).isEmpty());
}

}  // namespace ListenAuswahlTestDetail
