// Cell entry in the position grid: the commit by column, the price entry,
// the row types and their formats, the key map and the popup's items, over
// the grid and a cell editor without widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "documents/core/ZeilenFarbe.h"
#include "grid/core/GridModel.h"
#include "positions/core/EingabeTasten.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionSummen.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/Preisfindung.h"
#include "positions/core/ZeilenTypen.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "testsupport/Fixture.h"

namespace {

namespace P = zk::positions;
namespace S = zk::positions::Spalte;
using P::TastenBefehl;

class PositionenEingabeTest : public zk::test::Fixture {
protected:
    PositionenEingabeTest() {
        PositionenSpalten::Einrichten(grid_);
        PositionenSpalten::NachArtEinstellen(grid_, {1, 0, false, false});
        eingabe_.setTabelle(PositionenSpalten::EingabeTabelle());
        eingabe_.setGeladen(true);
    }
    // An article row with quantity, wage, other costs and price.
    void artikel(int row, double menge, double lohn, double sonst, double preis) {
        // These writes go straight to the grid and run no commit, so Betrag stays empty and reads
        // as 0 until an entry in the row calculates it. Wp, Rabatt and EKPreis are not written
        // either and keep what the row held.
        grid_.setText(S::ArtNr, row, QStringLiteral("1000"));
        grid_.setText(S::ArtBez, row, QStringLiteral("Fliese"));
        grid_.setText(S::Menge, row, P::ZellZahl(menge));
        grid_.setText(S::Lohn, row, P::ZellZahl(lohn));
        grid_.setText(S::Sonstiges, row, P::ZellZahl(sonst));
        grid_.setText(S::Preis, row, P::ZellZahl(preis));
    }
    // Puts the box over (col, row) as a move would.
    void betreten(int col, int row) {
        // The current cell has to be set first, because the box is laid over whatever cell is
        // current.
        grid_.setCurrentCell(col, row);
        eingabe_.boxNeuLegen();
    }
    // Types `text` into the box as the key-press filter lets it through.
    void tippen(const QString& text) {
        // The mark has to be set again for each entry, since a commit clears it and a commit
        // without it changes nothing.
        box_.setText(text);
        eingabe_.setEingabeGeaendert(true);
        eingabe_.commit();
    }
    // Reads the number back from the cell's text, so a check covers what the grid shows. An empty
    // cell gives 0.
    double zahl(int col, int row) const { return P::EingabeZahl(grid_.text(col, row)); }
    // A style that does not state bold counts as not bold.
    bool fett(int col, int row) const { return grid_.effectiveStyle(col, row).bold.value_or(false); }

    // Members are built in the order declared: summen_ holds on to grid_, and eingabe_ is handed
    // grid_, box_ and summen_, so it has to stay last.
    zk::grid::GridModel grid_;
    PositionenTest::Editor box_;
    P::PositionSummen summen_{grid_};
    P::PositionenEingabe eingabe_{grid_, box_, summen_};
};

TEST_F(PositionenEingabeTest, AmountFollowsEachKeyInMengeAndTheSumsFollow) {
    artikel(1, 0, 0, 10, 10);
    // The SG row below the article takes the sum of what stands above it, so its Betrag has to
    // follow the article's at every commit.
    grid_.setText(S::Typ, 2, QStringLiteral("SG"));
    betreten(S::Menge, 1);
    tippen(QStringLiteral("1"));
    EXPECT_EQ(zahl(S::Betrag, 1), 10);
    EXPECT_EQ(zahl(S::Betrag, 2), 10);
    tippen(QStringLiteral("12"));
    EXPECT_EQ(zahl(S::Betrag, 1), 120);
    // The document sum is 120 and not 240: the SG row's own Betrag is not added a second time.
    EXPECT_EQ(summen_.dokumentSumme(), 120);
    EXPECT_FALSE(eingabe_.eingabeGeaendert());
    // Without the mark the commit leaves everything alone.
    box_.setText(QStringLiteral("3"));
    // A commit that took the 3 would give 3 * 10 = 30.
    eingabe_.commit();
    EXPECT_EQ(zahl(S::Betrag, 1), 120);
}

TEST_F(PositionenEingabeTest, CommitByColumn) {
    // The four numbers are the row after the commit. A typed wage of 50 gives the price 50 + 10 =
    // 60 and the amount 2 * 60 = 120; a discount of 10 percent gives 2 * 40 = 80 less 8, so 72,
    // and leaves the price at 40. A W in Wp takes the amount to 0 while the price parts stay.
    struct Fall {
        const char* name;
        int col;
        const char* text;
        double betrag, lohn, sonst, preis;
    };
    // Row: quantity 2, wage 30, other costs 10, price 40.
    const Fall faelle[] = {
        {"alternative", S::Wp, "W", 0, 30, 10, 40},
        {"quantity", S::Menge, "3", 120, 30, 10, 40},
        {"wage sets the price", S::Lohn, "50", 120, 30, 10, 60},
        {"other costs set the price", S::Sonstiges, "20", 100, 30, 10, 50},
        {"discount", S::Rabatt, "10", 72, 30, 10, 40},
        {"text column: nothing yet", S::ArtBez, "Neu", 0, 30, 10, 40},
        {"not a number counts as 0", S::Menge, "x", 0, 30, 10, 40},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // artikel() does not overwrite Wp, Rabatt or ArtBez, so without clearing, the W of the
        // first case would still be in the row for the next one.
        grid_.clearBlock({});
        artikel(1, 2, 30, 10, 40);
        betreten(f.col, 1);
        tippen(QString::fromLatin1(f.text));
        EXPECT_NEAR(zahl(S::Betrag, 1), f.betrag, 1e-9);
        EXPECT_NEAR(zahl(S::Lohn, 1), f.lohn, 1e-9);
        EXPECT_NEAR(zahl(S::Sonstiges, 1), f.sonst, 1e-9);
        EXPECT_NEAR(zahl(S::Preis, 1), f.preis, 1e-9);
    }
    // The purchase price gives the margin.
    grid_.clearBlock({});
    artikel(1, 2, 30, 10, 40);
    betreten(S::EKPreis, 1);
    tippen(QStringLiteral("15"));
    // The margin covers the whole quantity: 2 * (40 - 15) = 50.
    EXPECT_EQ(zahl(S::Deckung, 1), 50);
}

TEST_F(PositionenEingabeTest, PriceEntryRule) {
    // pa is the price kind handed to setPreisArt(), neu the price typed, and the last two fields
    // are the wage and the other costs expected afterwards.
    struct Fall {
        const char* name;
        qint16 pa;
        double lohn, sonst, preis, neu;
        double lohnDanach, sonstDanach;
    };
    // With kind 0 the parts keep their ratio: going from 40 to 80 doubles 30 and 10 to 60 and 20.
    // When one part is 0 the other takes the full price, and when both are 0 it goes to the other
    // costs. Kind 1 differs in that last case, where the wage takes it.
    const Fall faelle[] = {
        {"both parts scaled", 0, 30, 10, 40, 80, 60, 20},
        {"no wage: the other costs take it", 0, 0, 10, 10, 15, 0, 15},
        {"no other costs: the wage takes it", 0, 5, 0, 5, 8, 8, 0},
        {"no price yet: the other costs take it", 0, 0, 0, 0, 12, 0, 12},
        {"split kind: no wage, the other costs' share", 1, 0, 10, 10, 15, 0, 15},
        {"split kind: no parts, all to the wage", 1, 0, 0, 0, 12, 12, 0},
        {"another kind: neither part changes", 2, 0, 10, 10, 15, 0, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        grid_.clearBlock({});
        // The kind stays set in eingabe_ from one case to the next, so it is set before the commit
        // that depends on it.
        eingabe_.setPreisArt(f.pa);
        artikel(1, 2, f.lohn, f.sonst, f.preis);
        betreten(S::Preis, 1);
        tippen(P::ZellZahl(f.neu));
        EXPECT_NEAR(zahl(S::Lohn, 1), f.lohnDanach, 1e-9);
        EXPECT_NEAR(zahl(S::Sonstiges, 1), f.sonstDanach, 1e-9);
        // In the last case the parts still add up to 10 while the amount is 2 * 15 = 30, so the
        // amount comes from the typed price and not from the parts.
        EXPECT_NEAR(zahl(S::Betrag, 1), 2 * f.neu, 1e-9);  // the new price counts
    }
    // The split called directly: 30 and 10 are three quarters and one quarter of 40, so 100
    // divides into 75 and 25.
    const P::PreisTeile t = P::PreisAufteilen(30, 10, 100);
    EXPECT_NEAR(t.lohn, 75, 1e-9);
    EXPECT_NEAR(t.sonst, 25, 1e-9);
}

TEST_F(PositionenEingabeTest, RowTypesEmptyLockAndBold) {
    struct Fall {
        const char* typ;
        std::vector<int> geleert;   // of the columns 2 .. 20 filled
        std::vector<int> gesperrt;  // beyond the columns locked as opened
        std::vector<int> fettSp;
    };
    // Appends the columns a to b, both included, to v. Nesting two calls leaves a gap: von(5, 11,
    // von(13, 20)) names 5 to 11 and 13 to 20 but not 12. The order of the entries does not
    // matter, as they are only searched.
    const auto von = [](int a, int b, std::vector<int> v = {}) {
        for (int c = a; c <= b; ++c) v.push_back(c);
        return v;
    };
    // An empty list is a claim too: Z and TZ rows must lose no contents and gain no bold, and T
    // and U rows are emptied and locked without turning bold.
    const Fall faelle[] = {
        {"*", von(5, 11, von(13, 20)), von(5, 20), von(2, 20)},
        {"T", von(4, 11, von(13, 20)), von(4, 20), {}},
        {"U", von(2, 11, von(13, 20)), von(2, 20), {}},
        {"SZ", von(2, 11, von(13, 20)), von(2, 20), von(2, 20)},
        {"SG", von(2, 11, von(13, 20)), von(2, 20), von(2, 20)},
        {"Z", {}, {}, {}},
        {"TZ", {}, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        grid_.clearBlock({});
        // Row 1 gets its type through the box, row 2 through ZeileFormatieren() alone. Both start
        // from the reset format, so that locks and bold of the previous type do not count in this
        // case.
        for (int r = 1; r <= 2; ++r) {
            P::ZeilenFormatZuruecksetzen(grid_, r);
            // Every column gets contents, so an empty cell later on shows that the type change
            // removed them.
            for (int c = 2; c <= 20; ++c) grid_.setText(c, r, QStringLiteral("7"));
        }
        const QString typ = QString::fromLatin1(f.typ);
        betreten(S::Typ, 1);
        tippen(typ);
        // While the document is read the contents stay; locks and bold are set.
        grid_.setText(S::Typ, 2, typ);
        // With false as the last argument the row is formatted without being emptied.
        P::ZeileFormatieren(grid_, 2, false);
        for (int c = 2; c <= 20; ++c) {
            SCOPED_TRACE(c);
            const bool leer = std::find(f.geleert.begin(), f.geleert.end(), c) != f.geleert.end();
            const bool zu = std::find(f.gesperrt.begin(), f.gesperrt.end(), c) != f.gesperrt.end();
            const bool dick = std::find(f.fettSp.begin(), f.fettSp.end(), c) != f.fettSp.end();
            // Column 3 takes the sum rows' and the page break's texts (below).
            if (c != S::Betrag && c != S::Deckung && c != S::ArtBez) {
                // Checked in both directions: a listed column must be empty and any other must
                // have kept its 7.
                EXPECT_EQ(grid_.text(c, 1).isEmpty(), leer);
            }
            if (c != S::Betrag && c != S::Deckung && c != S::ArtBez) {
                EXPECT_FALSE(grid_.text(c, 2).isEmpty());
            }
            if (zu) {
                // Locks are checked in one direction only, because some columns are locked from
                // the start and would show up as locked without being listed.
                EXPECT_TRUE(grid_.locked(c, 1));
            }
            if (zu) {
                EXPECT_TRUE(grid_.locked(c, 2));
            }
            EXPECT_EQ(fett(c, 1), dick);
        }
        // Only whether a background is set is compared, not which colour, so a change of colour in
        // ZeilenFarbeVon() does not touch this test.
        EXPECT_EQ(grid_.effectiveStyle(S::Typ, 1).background.has_value(),
                  modZk4_01::ZeilenFarbeVon(typ).has_value());
    }
}

TEST_F(PositionenEingabeTest, TypeChangesAndTheirTexts) {
    // A heading whose type is taken away: the whole row goes, long text included.
    grid_.setText(S::Typ, 1, QStringLiteral("*"));
    grid_.setText(S::ArtNr, 1, QStringLiteral("01"));
    grid_.setText(S::ArtBez, 1, QStringLiteral("Bad"));
    grid_.setText(S::PtrTx, 1, QStringLiteral("55"));
    // Gives the row the bold and the locks of a heading but leaves its texts, so that the next
    // commit has something to remove.
    P::ZeileFormatieren(grid_, 1, false);
    betreten(S::Typ, 1);
    tippen(QString());
    for (int c = 1; c <= 20; ++c) EXPECT_TRUE(grid_.text(c, 1).isEmpty()) << c;
    // Emptying the texts is not enough: the heading's bold and its lock on Menge have to go as
    // well, or the row could not be used for an article.
    EXPECT_FALSE(fett(S::ArtNr, 1));
    EXPECT_FALSE(grid_.locked(S::Menge, 1));

    // A sum row writes its text and its type; a page break its line, which a text row takes away.
    betreten(S::Typ, 2);
    tippen(QStringLiteral("SZ"));
    EXPECT_EQ(grid_.text(S::ArtBez, 2), QStringLiteral("ZWISCHENSUMME"));
    EXPECT_EQ(grid_.text(S::Typ, 2), QStringLiteral("SZ"));
    betreten(S::Typ, 3);
    tippen(QStringLiteral("U"));
    EXPECT_EQ(grid_.text(S::ArtBez, 3), P::UmbruchText());
    // The box still lies over Typ in row 3, so the new type replaces the U directly, without
    // another betreten().
    tippen(QStringLiteral("T"));
    EXPECT_TRUE(grid_.text(S::ArtBez, 3).isEmpty());
    // Back to an article row: 19 and 20 keep the text row's lock, 4 to 10 are open again.
    tippen(QStringLiteral("Z"));
    EXPECT_FALSE(grid_.locked(S::Wp, 3));
    EXPECT_FALSE(grid_.locked(S::EKPreis, 3));
    EXPECT_TRUE(grid_.locked(S::UstGr, 3));
    EXPECT_TRUE(grid_.locked(S::Betrag, 3));
}

TEST_F(PositionenEingabeTest, KeyMap) {
    struct Fall {
        QKeyCombination taste;
        // True stands for a read-only document.
        bool gesperrt;
        TastenBefehl befehl;
    };
    using enum TastenBefehl;
    // Keiner means the grid has no command for the key, as with Left, Backspace or a plain letter.
    // Modifiers count: Alt+Insert inserts a row, while Ctrl+Insert and Ctrl+Alt+Insert do nothing
    // here. The keypad modifier is the exception and leaves Enter as it is.
    const Fall faelle[] = {
        {Qt::Key_Return, false, Weiter},
        {Qt::Key_Enter, false, Weiter},
        {Qt::KeypadModifier | Qt::Key_Enter, false, Weiter},
        {Qt::Key_Tab, false, WeiterTab},
        {Qt::ALT | Qt::Key_Right, false, WeiterTab},
        {Qt::ALT | Qt::Key_Left, false, Links},
        {Qt::Key_Down, false, Runter},
        {Qt::Key_Up, false, Hoch},
        {Qt::Key_PageDown, false, SeiteRunter},
        {Qt::Key_PageUp, false, SeiteHoch},
        {Qt::ALT | Qt::Key_Home, false, Anfang},
        {Qt::ALT | Qt::Key_End, false, Ende},
        {Qt::ALT | Qt::Key_Insert, false, ZeileEinfuegen},
        {Qt::ALT | Qt::Key_Delete, false, ZeileLoeschen},
        {Qt::Key_F2, false, TextSuche},
        {Qt::SHIFT | Qt::Key_F2, false, TextSuche},
        {Qt::Key_F6, false, Markieren},
        {Qt::SHIFT | Qt::Key_Down, false, Markieren},
        {Qt::Key_F7, false, BlockEinfuegen},
        {Qt::Key_F10, false, Popup},
        {Qt::CTRL | Qt::Key_Y, false, Leeren},
        {Qt::CTRL | Qt::Key_Z, false, Zurueck},
        {Qt::CTRL | Qt::Key_L, false, Leerlauf},
        {Qt::Key_Escape, false, Schliessen},
        {Qt::SHIFT | Qt::Key_Escape, false, Schliessen},
        {Qt::Key_F1, false, Hilfe},
        {Qt::Key_A, false, Keiner},
        {Qt::Key_Backspace, false, Keiner},
        {Qt::Key_Left, false, Keiner},
        {Qt::Key_Delete, false, Keiner},
        {Qt::CTRL | Qt::Key_Insert, false, Keiner},
        {Qt::CTRL | Qt::ALT | Qt::Key_Insert, false, Keiner},
        // Read-only: only Up, Down and Enter move; Esc and F1 still act; Shift+Down is F6.
        {Qt::Key_Return, true, Weiter},
        {Qt::Key_Down, true, Runter},
        {Qt::Key_Up, true, Hoch},
        {Qt::Key_Tab, true, Gesperrt},
        {Qt::Key_A, true, Gesperrt},
        {Qt::ALT | Qt::Key_Delete, true, Gesperrt},
        {Qt::Key_F7, true, Gesperrt},
        {Qt::SHIFT | Qt::Key_Down, true, Gesperrt},
        {Qt::Key_Escape, true, Schliessen},
        {Qt::Key_F1, true, Hilfe},
    };
    for (const Fall& f : faelle) {
        // Prints key and modifiers as one hexadecimal number, since the cases have no names.
        SCOPED_TRACE(testing::Message()
                     << "key 0x" << std::hex << f.taste.toCombined() << (f.gesperrt ? " locked" : ""));
        EXPECT_EQ(P::TasteAbbilden(f.taste, f.gesperrt), f.befehl);
    }
    // These keys alter the text in the box and so have to set the change mark, although the map
    // has no command for a plain Delete. Alt+Delete deletes the row instead and must not set it.
    EXPECT_TRUE(P::TasteSetztMarke(Qt::Key_Delete));
    EXPECT_TRUE(P::TasteSetztMarke(Qt::SHIFT | Qt::Key_Insert));
    EXPECT_TRUE(P::TasteSetztMarke(Qt::CTRL | Qt::Key_V));
    EXPECT_FALSE(P::TasteSetztMarke(Qt::Key_Insert));
    EXPECT_FALSE(P::TasteSetztMarke(Qt::ALT | Qt::Key_Delete));
}

TEST_F(PositionenEingabeTest, KeysMoveTheBox) {
    // Rows 2 to 6 stay empty, so Alt+End has to look past the gap: the last article number is in
    // row 7 and the box goes to row 8.
    artikel(1, 1, 0, 10, 10);
    artikel(7, 1, 0, 10, 10);
    // Enter in the row's last editable column lands in column 2 of the next row.
    betreten(S::EKPreis, 1);
    EXPECT_EQ(eingabe_.taste(Qt::Key_Return, false), TastenBefehl::Weiter);
    EXPECT_EQ(grid_.col(), S::ArtNr);
    EXPECT_EQ(grid_.row(), 2);
    // Alt+End: after the last article number; Alt+Home: row 1, column 1.
    eingabe_.taste(Qt::ALT | Qt::Key_End, false);
    EXPECT_EQ(grid_.col(), S::Typ);
    EXPECT_EQ(grid_.row(), 8);
    eingabe_.taste(Qt::ALT | Qt::Key_Home, false);
    EXPECT_EQ(grid_.col(), S::Typ);
    EXPECT_EQ(grid_.row(), 1);
    // Paging by the rows in view, held within the grid.
    eingabe_.setSichtbareZeilen(15);
    eingabe_.taste(Qt::Key_PageDown, false);
    EXPECT_EQ(grid_.row(), 16);
    // The first key goes back from 16 to 1; the second would reach -14 and is held at row 1.
    eingabe_.taste(Qt::Key_PageUp, false);
    eingabe_.taste(Qt::Key_PageUp, false);
    EXPECT_EQ(grid_.row(), 1);
    // Read-only: Down moves, a character is swallowed.
    EXPECT_EQ(eingabe_.taste(Qt::Key_Down, true), TastenBefehl::Runter);
    EXPECT_EQ(grid_.row(), 2);
    EXPECT_EQ(eingabe_.taste(Qt::Key_A, true), TastenBefehl::Gesperrt);
    EXPECT_EQ(grid_.row(), 2);

    // Enter clears the mark; Tab keeps it; the commands of later steps reach the window in the bracket.
    betreten(S::ArtBez, 1);
    eingabe_.setEingabeGeaendert(true);
    eingabe_.taste(Qt::Key_Tab, false);
    EXPECT_TRUE(eingabe_.eingabeGeaendert());
    eingabe_.taste(Qt::Key_Return, false);
    EXPECT_FALSE(eingabe_.eingabeGeaendert());
    std::vector<std::pair<TastenBefehl, bool>> gesehen;
    // The state of the bracket is read while the command runs, because afterwards it may already
    // be closed.
    const auto befehl = [&](TastenBefehl b) { gesehen.push_back({b, eingabe_.klammerOffen()}); };
    eingabe_.taste(Qt::ALT | Qt::Key_Insert, false, befehl);
    eingabe_.taste(Qt::Key_F7, false, befehl);
    // Stops the test here if a command is missing, as the next lines index into the vector.
    ASSERT_EQ(gesehen.size(), 2u);
    EXPECT_EQ(gesehen[0], std::make_pair(TastenBefehl::ZeileEinfuegen, true));
    EXPECT_EQ(gesehen[1], std::make_pair(TastenBefehl::BlockEinfuegen, true));
    EXPECT_TRUE(eingabe_.klammerOffen());  // F7 leaves the bracket to the paste
    // No paste follows in this test, so it closes the bracket itself.
    eingabe_.klammerSchliessen();
}

TEST_F(PositionenEingabeTest, EmptyDocumentEndsInRowOne) {
    EXPECT_EQ(eingabe_.endeZeile(), 1);
    // An article number in the last row leaves no row after it, so the result stays at kZeilen
    // instead of going one further.
    grid_.setText(S::ArtNr, P::kZeilen, QStringLiteral("1"));
    EXPECT_EQ(eingabe_.endeZeile(), P::kZeilen);
}

TEST_F(PositionenEingabeTest, CtrlYAndCtrlZRunTheCommit) {
    artikel(1, 2, 0, 10, 10);
    betreten(S::Menge, 1);
    box_.setText(QString());  // Ctrl+Y emptied the box
    // The change mark is not set by the test, so handling the key has to bring about the commit by
    // itself. An empty quantity counts as 0.
    eingabe_.taste(Qt::CTRL | Qt::Key_Y, false);
    EXPECT_EQ(zahl(S::Betrag, 1), 0);
    box_.setText(QStringLiteral("2"));  // Ctrl+Z put the text of the last placement back
    eingabe_.taste(Qt::CTRL | Qt::Key_Z, false);
    // The quantity is back at 2, and 2 * 10 gives 20 again.
    EXPECT_EQ(zahl(S::Betrag, 1), 20);
}

TEST_F(PositionenEingabeTest, BracketRunsTheTakeOverForTheRememberedCell) {
    std::vector<P::GemerkteZelle> laeufe;
    // Records each call and answers Keine, so nothing is taken over and only the typed text
    // reaches the grid.
    eingabe_.setUebernahme([&](const P::GemerkteZelle& z) {
        laeufe.push_back(z);
        return P::Uebernahme::Keine;
    });
    // Has to be in the cell before betreten(), since the text remembered for the cell is the one
    // found when the box is placed.
    grid_.setText(S::ArtNr, 1, QStringLiteral("1000"));
    betreten(S::ArtNr, 1);
    box_.setText(QStringLiteral("2000"));
    eingabe_.taste(Qt::Key_Return, false);
    ASSERT_EQ(laeufe.size(), 1u);
    EXPECT_EQ(laeufe[0].col, S::ArtNr);
    EXPECT_EQ(laeufe[0].row, 1);
    // The take-over sees the text from before the entry, while the grid ends up with the typed
    // 2000.
    EXPECT_EQ(laeufe[0].text, QStringLiteral("1000"));
    EXPECT_EQ(grid_.text(S::ArtNr, 1), QStringLiteral("2000"));
}

TEST_F(PositionenEingabeTest, PopupItems) {
    // Builds the expected flags from the indexes of the visible items; p{} starts with every item
    // off.
    const auto punkte = [](std::initializer_list<int> an) {
        P::PopupPunkte p{};
        for (int i : an) p[size_t(i)] = true;
        return p;
    };
    // In the type column the items do not depend on the row's type: an empty type and T give the
    // same set.
    EXPECT_EQ(P::PopupSichtbar(S::Typ, QString()), punkte({4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(P::PopupSichtbar(S::Typ, QStringLiteral("T")), punkte({4, 5, 6, 7, 8, 9, 10}));
    // In the article number column the row's type decides: a blank gives items 0 and 1, a T only
    // item 2.
    EXPECT_EQ(P::PopupSichtbar(S::ArtNr, QStringLiteral(" ")), punkte({0, 1}));
    EXPECT_EQ(P::PopupSichtbar(S::ArtNr, QStringLiteral("T")), punkte({2}));
    // No value means there is no popup for the cell, which differs from a set in which every item
    // is off.
    EXPECT_FALSE(P::PopupSichtbar(S::ArtNr, QStringLiteral("Z")).has_value());
    EXPECT_FALSE(P::PopupSichtbar(S::ArtBez, QString()).has_value());
}

}  // namespace
