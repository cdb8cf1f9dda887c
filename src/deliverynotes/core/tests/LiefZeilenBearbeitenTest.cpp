// Cell editing in the line editor: the line types and the attributes they
// give their rows, the menu and toolbar states, the pop-up menu, the
// indicators, the keys of the input box, the take-over of articles and text
// modules, and the jump back from the empty part of the grid.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "deliverynotes/core/LiefZeilen.h"
#include "deliverynotes/core/LiefZeilenTypen.h"
#include "deliverynotes/core/tests/LiefZeilenTestProjekt.h"
#include "documents/core/ZeilenFarbe.h"

namespace LiefZeilenBearbeitenTestDetail {

namespace S = LiefSpalten;
namespace T = LiefZeilenTypen;
using LiefZeilenTest::Zeile;
using Befehl = Zk4LiefErfLogik::Befehl;

// Fixture for the cell tests; the calls go to the logic object, and the results are read back from
// the shared grid with grid or t().
class Bearbeiten : public LiefZeilenTest::Projekt {
protected:
    // A note of two lines, opened.
    Zk4LiefErfLogik& zweiZeilen() {
        // The first line gets the long-text link 9 and the second sets none, so the two rows
        // differ in what hatLangtext reports.
        GLTyp::PosSatz a = Zeile(QString(), QStringLiteral("2000"), QStringLiteral("Stahlrohr"), 3);
        a.PtrTx = 9;
        return oeffnen(notiz(QStringLiteral("0001"),
                             {a, Zeile(QString(), QStringLiteral("1000"), QStringLiteral("K"), 1)}));
    }
    void fuellen(int row) {
        for (int c = 2; c <= S::KoA; ++c) grid.setText(c, row, QStringLiteral("%1").arg(c));
    }
};

// Runs each type twice on a row full of "x": the locks and the bold must come out the same both
// times, while clearing happens only when the third argument of ZeilenTypSetzen is true.
TEST(LiefZeilenTypen, EachTypeClearsLocksAndBoldsItsCells) {
    struct Fall {
        QString typ;
        // Both ends of a range count, and 0 to -1 matches no column. For "*" columns 4 to 8 are
        // cleared but 4 to 10 are locked, so 9 and 10 keep their text behind a lock.
        int leerVon, leerBis;  // 0: none
        int sperrVon, sperrBis;
        int fettVon, fettBis;
    };
    const Fall faelle[] = {
        {QString(), 0, -1, 0, -1, 0, -1},           {QStringLiteral("*"), 4, 8, 4, 10, 2, 10},
        {QStringLiteral("T"), 4, 8, 4, 10, 0, -1},  {QStringLiteral("Z"), 0, -1, 0, -1, 0, -1},
        {QStringLiteral("U"), 2, 10, 2, 10, 0, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ.toStdString());
        for (const bool geladen : {true, false}) {
            // A new grid for each pass, so that locks or styles of the previous type cannot carry
            // over into this result.
            zk::grid::GridModel grid;
            S::Einrichten(grid);
            for (int c = 2; c <= S::KoA; ++c) grid.setText(c, 1, QStringLiteral("x"));
            grid.setText(S::Typ, 1, f.typ);
            T::ZeilenTypSetzen(grid, 1, geladen);
            for (int c = 2; c <= S::KoA; ++c) {
                // With geladen false this is false for all columns: a row being loaded gets its
                // format but must not lose the values it was loaded with.
                const bool leer = geladen && c >= f.leerVon && c <= f.leerBis;
                EXPECT_EQ(grid.text(c, 1).isEmpty(), leer) << c << (geladen ? " loaded" : " loading");
                EXPECT_EQ(grid.locked(c, 1), c >= f.sperrVon && c <= f.sperrBis) << c;
                EXPECT_EQ(grid.effectiveStyle(c, 1).bold.value_or(false), c >= f.fettVon && c <= f.fettBis)
                    << c;
            }
            // Compares just whether a background is present, in step with ZeilenFarbeVon; a
            // different colour would not fail here.
            const auto farbe = modZk4_01::ZeilenFarbeVon(f.typ);
            EXPECT_EQ(grid.effectiveStyle(S::Typ, 1).background.has_value(), farbe.has_value());
        }
    }
}

// One row goes from heading to page break to no type, to show that each typed type first undoes
// what the former one left.
TEST(LiefZeilenTypen, TypingATypeResetsTheRowAndAPageBreakShowsItsLine) {
    zk::grid::GridModel grid;
    S::Einrichten(grid);
    grid.setText(S::Typ, 1, QStringLiteral("*"));
    T::ZeilenTypSetzen(grid, 1, true);
    // Proves that the heading's format took hold; without it the later checks for its removal
    // could pass on a row that never had it.
    ASSERT_TRUE(grid.locked(S::Menge, 1));
    // Refills columns 2 to KoA, so that cells found empty afterwards were emptied by TypGetippt
    // and not by the heading.
    for (int c = 2; c <= S::KoA; ++c) grid.setText(c, 1, QStringLiteral("x"));
    T::TypGetippt(grid, 1, QStringLiteral("U"));
    // "U" clears columns 2 to 10 and the line stands in column 3, so it has to be written after
    // the clearing. It is 15 dots, 12 characters of text with its blanks and 15 dots, 42 in all.
    EXPECT_EQ(grid.text(S::ArtBez, 1),
              QString(15, QChar(0xB7)) + QStringLiteral(" neue Seite ") + QString(15, QChar(0xB7)));
    EXPECT_TRUE(grid.text(S::ArtNr, 1).isEmpty());
    EXPECT_FALSE(grid.effectiveStyle(S::ArtNr, 1).bold.value_or(false)) << "the heading's bold is gone";
    T::TypGetippt(grid, 1, QString());
    // Starts at column 1, so the type cell is covered too. This goes beyond ZeilenTypSetzen, which
    // clears nothing for an empty type.
    for (int c = 1; c <= S::KoA; ++c)
        EXPECT_TRUE(grid.text(c, 1).isEmpty()) << "an empty type clears the row";
    // The page break had locked columns 2 to 10; the lock on column 2 must go with the type, or
    // the row could not take an article number again.
    EXPECT_FALSE(grid.locked(S::ArtNr, 1));
}

// StatusVon and PopupSichtbar get just a column and a type, so the whole table can be checked
// without a grid or an open note.
TEST(LiefZeilenTypen, StateStringsAndMenuEntriesFollowTheColumnAndType) {
    struct Fall {
        int col;
        QString typ;
        QString symbole;
        std::array<bool, 6> bearbeiten;  // entries 0, 1, 2, 4, 5, 9
        std::array<bool, 3> suchen;
    };
    // The column decides first, then the type: in column 2 a "Z" turns the second group of the
    // string from 11 to 00, and "T" swaps the search entries from {1, 1, 0} to {0, 0, 1}. Column 9
    // yields an empty string and no entries.
    const Fall faelle[] = {
        {1, QString(), QStringLiteral("000|11|1111|11|0_|0_|1"), {0, 0, 0, 0, 0, 0}, {1, 0, 0}},
        {2, QString(), QStringLiteral("111|11|1111|11|0_|0_|1"), {1, 1, 1, 1, 1, 0}, {1, 1, 0}},
        {2, QStringLiteral("T"), QStringLiteral("111|11|1111|11|0_|0_|1"), {1, 1, 1, 1, 1, 0}, {0, 0, 1}},
        {2, QStringLiteral("Z"), QStringLiteral("111|00|1111|11|0_|0_|1"), {1, 1, 1, 1, 1, 0}, {0, 0, 0}},
        {2, QStringLiteral("*"), QStringLiteral("111|11|1111|11|0_|0_|1"), {1, 1, 1, 1, 1, 0}, {0, 0, 0}},
        {3, QString(), QStringLiteral("000|00|1111|00|1_|0_|1"), {0, 0, 0, 0, 0, 1}, {0, 0, 0}},
        {4, QString(), QStringLiteral("000|00|1111|00|0_|1_|1"), {0, 0, 0, 0, 0, 1}, {0, 0, 0}},
        {7, QString(), QStringLiteral("000|00|1111|00|0_|0_|1"), {0, 0, 0, 0, 0, 0}, {0, 0, 0}},
        {9, QString(), QString(), {0, 0, 0, 0, 0, 0}, {0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(f.col).arg(f.typ).toStdString());
        const T::MenueStatus m = T::StatusVon(f.col, f.typ);
        EXPECT_EQ(m.symbole, f.symbole);
        // The table lists six switched entries without gaps, while the status is indexed by entry
        // number, hence the detour: i = 3 looks at entry 4, i = 5 at entry 9.
        for (size_t i = 0; i < T::kGeschalteteEintraege.size(); ++i)
            EXPECT_EQ(m.bearbeiten[size_t(T::kGeschalteteEintraege[i])], f.bearbeiten[i]) << i;
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(m.suchen[i], f.suchen[i]) << i;
    }
    // No value means that no menu opens at all, which differs from a menu with all its entries
    // hidden.
    EXPECT_FALSE(T::PopupSichtbar(2, QStringLiteral("Z")).has_value());
    EXPECT_FALSE(T::PopupSichtbar(3, QString()).has_value());
    EXPECT_EQ(*T::PopupSichtbar(1, QString()), (std::array<bool, 8>{0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(*T::PopupSichtbar(2, QStringLiteral("T")), (std::array<bool, 8>{0, 0, 1, 0, 0, 0, 0, 0}));
}

// The indicators are asked again after each move, since they answer for the row the box stands in
// and not for the note.
TEST_F(Bearbeiten, TheIndicatorsFollowTheActiveRow) {
    Zk4LiefErfLogik& l = zweiZeilen();
    EXPECT_TRUE(l.hatLangtext());
    EXPECT_FALSE(l.hatBerechnung());
    l.gehe(S::ArtNr, 2);
    EXPECT_FALSE(l.hatLangtext());
    l.gehe(S::ArtNr, 1);
    // Removing sets the link to 0, and the same link decides whether there is a text, so the
    // second call finds nothing and returns false.
    EXPECT_TRUE(l.langtextEntfernen());
    EXPECT_EQ(t(S::PtrTx, 1), QStringLiteral("0"));
    EXPECT_FALSE(l.langtextEntfernen()) << "a line without long text: nothing";
}

TEST_F(Bearbeiten, KeysMoveTheInputBox) {
    Zk4LiefErfLogik& l = zweiZeilen();
    // The page keys need the number of visible rows; with 10 a PageUp from row 3 would end above
    // the grid and has to stop at row 1.
    l.setSichtbareZeilen(10);
    struct Fall {
        int vonCol, vonRow;
        QKeyCombination taste;
        int zuCol, zuRow;
    };
    const Fall faelle[] = {
        {S::ArtNr, 1, Qt::Key_Return, S::ArtBez, 1},
        {S::ArtNr, 1, Qt::KeypadModifier | Qt::Key_Enter, S::ArtBez, 1},
        {S::EH, 1, Qt::Key_Return, S::ArtNr, 2},  // Enter in the last shown column: column 2 of the next row
        {S::ArtNr, 1, Qt::Key_Tab, S::ArtBez, 1},
        {S::ArtBez, 1, Qt::SHIFT | Qt::Key_Tab, S::ArtNr, 1},
        {S::ArtNr, 1, Qt::ALT | Qt::Key_Right, S::ArtBez, 1},
        {S::ArtBez, 1, Qt::ALT | Qt::Key_Left, S::ArtNr, 1},
        {S::ArtNr, 1, Qt::Key_Down, S::ArtNr, 2},
        {S::ArtNr, 2, Qt::Key_Up, S::ArtNr, 1},
        {S::ArtNr, 3, Qt::Key_PageUp, S::ArtNr, 1},  // near the top stops at row 1
        {S::ArtNr, 2, Qt::ALT | Qt::Key_Home, S::Typ, 1},
        {S::ArtNr, 2, Qt::ALT | Qt::Key_End, S::Typ, 1},  // no row has a type
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << f.taste.toCombined());
        // Each case sets its own starting cell, so the cases do not depend on their order or on
        // where the last key left the box.
        l.gehe(f.vonCol, f.vonRow);
        EXPECT_EQ(l.taste(f.taste), Befehl::Erledigt);
        EXPECT_EQ(grid.col(), f.zuCol);
        EXPECT_EQ(grid.row(), f.zuRow);
    }
    // The note has two lines, so the jump ends in row 3 and not near the bottom of the grid.
    l.gehe(S::ArtNr, 995);
    l.taste(Qt::Key_PageDown);
    EXPECT_EQ(grid.row(), 3) << "PageDown into the empty part: back after the last line";
    // Keiner marks a key that the logic leaves alone. Ctrl+Down gets it although plain Down moves
    // the box, so the modifiers belong to the match.
    EXPECT_EQ(l.taste(Qt::Key_A), Befehl::Keiner);
    EXPECT_EQ(l.taste(Qt::CTRL | Qt::Key_Down), Befehl::Keiner);
    EXPECT_EQ(l.taste(Qt::Key_Escape), Befehl::Schliessen);
    // Erledigt without a command: the key counts as handled, but no search opens because the row
    // has no type "T".
    EXPECT_EQ(l.taste(Qt::Key_F2), Befehl::Erledigt) << "F2 on an article line does nothing";
    // Written straight into the grid, not through TypGetippt; the key handling reads the type from
    // the cell at the moment of the key.
    grid.setText(S::Typ, 1, QStringLiteral("T"));
    l.gehe(S::ArtBez, 1);
    EXPECT_EQ(l.taste(Qt::Key_F2), Befehl::TextSuche);
    EXPECT_EQ(l.taste(Qt::SHIFT | Qt::Key_Down), Befehl::BlockModus) << "Shift+Down is F6";
    l.gehe(S::Typ, 1);
    EXPECT_EQ(l.taste(Qt::Key_F10), Befehl::Popup);
}

// The keys of the window's commands reach it: Alt+Insert, Alt+Delete and F7
// inside one change (the cell remembered), the others outside it; the
// moves and the keys the box keeps do not.
TEST_F(Bearbeiten, KeysOfTheWindowsCommandsReachIt) {
    Zk4LiefErfLogik& l = zweiZeilen();
    // Row 2 becomes a text line for the F2 case; the other cases start in row 1, which stays an
    // article line.
    grid.setText(S::Typ, 2, QStringLiteral("T"));
    struct Fall {
        int vonCol, vonRow;
        QKeyCombination taste;
        // An empty list means that the callback must not be called at all, as for Shift+F7 or a
        // plain Insert.
        std::vector<std::pair<Befehl, bool>> gesehen;  // the command and whether a change was open
    };
    const Fall faelle[] = {
        {S::ArtNr, 1, Qt::ALT | Qt::Key_Insert, {{Befehl::ZeileEinfuegen, true}}},
        {S::ArtNr, 1, Qt::ALT | Qt::Key_Delete, {{Befehl::ZeileLoeschen, true}}},
        {S::ArtNr, 1, Qt::Key_F7, {{Befehl::BlockEinfuegen, true}}},
        {S::ArtNr, 1, Qt::SHIFT | Qt::Key_F7, {}},
        {S::ArtNr, 1, Qt::Key_Insert, {}},
        {S::ArtNr, 1, Qt::Key_Delete, {}},
        {S::ArtNr, 2, Qt::Key_F2, {{Befehl::TextSuche, false}}},
        {S::Typ, 1, Qt::Key_F10, {{Befehl::Popup, false}}},
        {S::ArtNr, 1, Qt::Key_F6, {{Befehl::BlockModus, false}}},
        {S::ArtNr, 1, Qt::Key_Escape, {{Befehl::Schliessen, false}}},
        {S::ArtNr, 1, Qt::Key_F1, {{Befehl::Hilfe, false}}},
        {S::ArtNr, 1, Qt::Key_Down, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << f.taste.toCombined());
        l.gehe(f.vonCol, f.vonRow);
        std::vector<std::pair<Befehl, bool>> gesehen;
        // The status is read inside the callback, because the change is closed again once taste
        // returns; read afterwards it would be false for all keys.
        l.taste(f.taste, [&](Befehl b) { gesehen.emplace_back(b, l.zelleMerkenStatus()); });
        EXPECT_EQ(gesehen, f.gesehen);
        EXPECT_FALSE(l.zelleMerkenStatus()) << "the change is closed";
    }
}

// With two lines the first free row is 3, so row 5 leads back to row 3, and the column is kept.
TEST_F(Bearbeiten, DownIntoTheEmptyPartReturnsAfterTheLastLine) {
    Zk4LiefErfLogik& l = zweiZeilen();
    l.gehe(S::ArtBez, 5);
    l.zelleMerken(-1);
    l.zelleMerken(0);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), S::ArtBez);
    l.gehe(S::ArtNr, 1);
    l.zelleMerken(0);
    EXPECT_EQ(grid.row(), 1) << "nothing happens in row 1";
}

TEST_F(Bearbeiten, AnArticleNumberTakesTheArticleOver) {
    Zk4LiefErfLogik& l = zweiZeilen();
    // Quantity and Rab are filled in beforehand, so that the take-over has something it could
    // wrongly overwrite.
    grid.setText(S::Menge, 3, QStringLiteral("4"));
    grid.setText(S::Rab, 3, QStringLiteral("2"));
    // A different number stands in the cell first, so typing 1000 is a change; typing the number
    // already there starts no take-over.
    grid.setText(S::ArtNr, 3, QStringLiteral("X"));
    tippen(S::ArtNr, 3, QStringLiteral("1000"));
    EXPECT_EQ(t(S::ArtBez, 3).trimmed(), QStringLiteral("KUPFERROHR"));
    EXPECT_EQ(t(S::EH, 3).trimmed(), QStringLiteral("M"));
    EXPECT_EQ(t(S::WGr, 3), QStringLiteral("7"));
    EXPECT_EQ(t(S::KoA, 3), QStringLiteral("3"));
    EXPECT_EQ(t(S::Menge, 3), QStringLiteral("4")) << "quantity and valuation stay";
    EXPECT_EQ(t(S::Rab, 3), QStringLiteral("2"));
    const qint32 kopf = t(S::PtrTx, 3).toInt();
    // Stops the test before the chain is read if no usable block number was stored.
    ASSERT_GT(kopf, 1);
    EXPECT_EQ(langtext(kopf), LiefZeilenTest::kArtikelText) << "the long text copied into a new chain";
    (void)l;
}

// Each case uses a row of its own from 3 to 7, apart from the last, which returns to row 4 and
// needs the article 2000 taken over there.
TEST_F(Bearbeiten, TakeOverCases) {
    Zk4LiefErfLogik& l = zweiZeilen();
    // An unknown article number is removed from its cell, without a message.
    tippen(S::ArtNr, 3, QStringLiteral("9999"));
    EXPECT_TRUE(t(S::ArtNr, 3).isEmpty());
    // An article without long text keeps the line's link.
    grid.setText(S::PtrTx, 4, QStringLiteral("17"));
    // The link 17 is just a marker here, its chain is never read; it shows that an article without
    // a text does not reset the cell to 0.
    grid.setText(S::ArtNr, 4, QStringLiteral("X"));
    tippen(S::ArtNr, 4, QStringLiteral("2000"));
    EXPECT_EQ(t(S::PtrTx, 4), QStringLiteral("17"));
    EXPECT_EQ(t(S::ArtBez, 4).trimmed(), QStringLiteral("STAHLROHR"));
    // A "Z" line keeps what was typed; nothing is looked up.
    grid.setText(S::Typ, 5, QStringLiteral("Z"));
    tippen(S::ArtNr, 5, QStringLiteral("1000"));
    EXPECT_EQ(t(S::ArtNr, 5), QStringLiteral("1000"));
    EXPECT_TRUE(t(S::ArtBez, 5).isEmpty());
    // A text module: its title and a copy of its text.
    grid.setText(S::Typ, 6, QStringLiteral("T"));
    tippen(S::ArtNr, 6, QStringLiteral("DANK"));
    EXPECT_EQ(t(S::ArtBez, 6).trimmed(), QStringLiteral("Geliefert"));
    ASSERT_GT(t(S::PtrTx, 6).toInt(), 1);
    EXPECT_EQ(langtext(t(S::PtrTx, 6).toInt()), LiefZeilenTest::kBausteinText);
    // An unknown module: the line keeps its number, nothing else changes.
    grid.setText(S::Typ, 7, QStringLiteral("T"));
    // Unlike an unknown article number, which is emptied from its cell, an unknown module number
    // stays in the line.
    tippen(S::ArtNr, 7, QStringLiteral("NIX"));
    EXPECT_EQ(t(S::ArtNr, 7), QStringLiteral("NIX"));
    EXPECT_TRUE(t(S::ArtBez, 7).isEmpty());
    // The same number again: no take-over.
    grid.setText(S::ArtBez, 4, QStringLiteral("eigener Text"));
    tippen(S::ArtNr, 4, QStringLiteral("2000"));
    EXPECT_EQ(t(S::ArtBez, 4), QStringLiteral("eigener Text"));
    (void)l;
}

TEST_F(Bearbeiten, ATypeTypedIntoColumnOneFormatsTheRow) {
    Zk4LiefErfLogik& l = zweiZeilen();
    tippen(S::Typ, 1, QStringLiteral("T"));
    EXPECT_TRUE(t(S::Menge, 1).isEmpty()) << "setting T clears columns 4 to 8";
    EXPECT_TRUE(grid.locked(S::Menge, 1));
    l.gehe(S::Typ, 2);
    // typWaehlen takes no row and works on the active one, so gehe has to come first. The result
    // matches a typed "U".
    l.typWaehlen(QStringLiteral("U"));
    EXPECT_TRUE(t(S::ArtNr, 2).isEmpty());
    EXPECT_TRUE(t(S::ArtBez, 2).contains(QStringLiteral(" neue Seite ")));
}

}  // namespace LiefZeilenBearbeitenTestDetail
