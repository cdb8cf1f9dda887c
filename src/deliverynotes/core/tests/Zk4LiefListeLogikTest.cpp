// The rows, filter, sort and toolbar of the delivery-note list without its window.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "deliverynotes/core/Zk4LiefListeLogik.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"

namespace Zk4LiefListeLogikTestDetail {

using Logik = Zk4LiefListeLogik;

// A grid of the list's columns with one row per (number, invoice number).
void Fuellen(zk::grid::GridModel& g, const std::vector<std::pair<QString, QString>>& zeilen) {
    // Only the number and the invoice number are filled, padded to ten characters as the file
    // stores them. Grid rows count from 1, the vector from 0.
    g.setMaxCols(Logik::kSpalten);
    g.setMaxRows(int(zeilen.size()));
    for (int r = 1; r <= int(zeilen.size()); ++r) {
        g.setText(1, r, zeilen[size_t(r - 1)].first.leftJustified(10));
        g.setText(Logik::kSpalteReNr, r, zeilen[size_t(r - 1)].second.leftJustified(10));
    }
}

// The numbers the user sees, from top to bottom; Reihenfolge lists hidden rows as well, so sorting
// can be checked apart from the filter.
QStringList Sichtbar(const zk::grid::GridModel& g) {
    QStringList out;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (!g.rowHidden(r)) out << g.text(1, r).trimmed();
    return out;
}

QStringList Reihenfolge(const zk::grid::GridModel& g) {
    QStringList out;
    for (int r = 1; r <= g.maxRows(); ++r) out << g.text(1, r).trimmed();
    return out;
}

class Zk4LiefListeLogikTest : public zk::test::Fixture {};

TEST_F(Zk4LiefListeLogikTest, RowTextsKeepTheStoredTextsAndShowDateAndPostcodeAsTheListSortsThem) {
    GLTyp::LieferscheinKopf k;
    k.Nr = QStringLiteral("L-7");
    k.Baust = QStringLiteral("BV");
    k.Dat = BIBModul01::DateToNum(QStringLiteral("05.03.2026"));
    k.EKdNr = QStringLiteral("HUBER");
    k.EAdr1 = QStringLiteral("Huber Bau");
    k.EPlz = QStringLiteral("1010");
    k.EOrt1 = QStringLiteral("Wien");
    k.ReNr = QStringLiteral("R-1");
    // The record pads the texts as the file holds them.
    const GLTyp::LieferscheinKopf gelesen = GLTyp::LieferscheinKopf::fromBytes(k.toBytes());
    // Index i holds column i + 1; the last one, index 9, carries the record number as text.
    Logik::Zeile z = Logik::ZeileVon(gelesen, 9);
    EXPECT_EQ(z[0], QStringLiteral("L-7       "));
    EXPECT_EQ(z[1], QStringLiteral("BV        "));
    EXPECT_EQ(z[2], QStringLiteral("05.03.2026"));
    EXPECT_EQ(z[4], QStringLiteral("HUBER     "));
    EXPECT_EQ(z[5].size(), 40);
    EXPECT_EQ(z[6], QStringLiteral("1010   ")) << "no country code: the postcode alone";
    EXPECT_EQ(z[8], QStringLiteral("R-1       "));
    EXPECT_EQ(z[9], QStringLiteral("9"));

    struct Fall {
        const char* land;
        const char* plz;
        const char* text;
    };
    // The postcode is padded to 7 characters and the country code to 2. "DE" and "80331" give
    // "DE-80331" and two blanks, ten characters in all; "A" becomes "A " before the hyphen; a
    // blank code drops the hyphen too and leaves 7 characters.
    for (const Fall& f :
         {Fall{"DE", "80331", "DE-80331  "}, Fall{"  ", "4020", "4020   "}, Fall{"A", "1", "A -1      "}}) {
        GLTyp::LieferscheinKopf l;
        l.ELandID = QString::fromLatin1(f.land);
        l.EPlz = QString::fromLatin1(f.plz);
        const GLTyp::LieferscheinKopf g = GLTyp::LieferscheinKopf::fromBytes(l.toBytes());
        EXPECT_EQ(Logik::ZeileVon(g, 6)[6], QString::fromLatin1(f.text)) << f.land;
    }
    GLTyp::LieferscheinKopf ohne;
    EXPECT_EQ(Logik::ZeileVon(ohne, 6)[2], QString()) << "a date of 0 shows an empty cell";
}

TEST_F(Zk4LiefListeLogikTest, TheFilterHidesInvoicedNotesAndMovesTheActiveRowOffAHiddenOne) {
    zk::grid::GridModel g;
    // "0004" has an invoice number of blanks only, which counts as none, so the filter leaves it
    // visible.
    Fuellen(g, {{"0001", "R-1"}, {"0002", ""}, {"0003", "R-2"}, {"0004", " "}});
    g.setActiveCell(1, 3);
    Logik::FilterAnwenden(g, true);
    EXPECT_EQ(Sichtbar(g), (QStringList{"0002", "0004"}));
    EXPECT_EQ(g.activeRow(), 2) << "the hidden active row gives way to the top row shown";
    Logik::FilterAnwenden(g, false);
    EXPECT_EQ(Sichtbar(g), (QStringList{"0001", "0002", "0003", "0004"}));
    // Showing all rows again does not bring the active row back to 3.
    EXPECT_EQ(g.activeRow(), 2);
    // A visible active row stays.
    g.setActiveCell(1, 4);
    Logik::FilterAnwenden(g, true);
    EXPECT_EQ(g.activeRow(), 4);
}

TEST_F(Zk4LiefListeLogikTest, TitleClicksAlternateFromDescendingAndTheViewRenewalKeepsTheOrder) {
    zk::grid::GridModel g;
    Fuellen(g, {{"0001", ""}, {"0003", "R-1"}, {"0002", ""}});
    // folge tells the direction last used: 1 is descending, 2 ascending. Starting from 2, the
    // first click on a title therefore sorts descending.
    Logik::Sortierung s;  // as stored at first: no column, order 2
    g.setActiveCell(1, 1);
    // Row 2 is marked but not active, so the sort has a mark to remove.
    g.setMarked(2, true);
    Logik::TitelSortieren(g, s, 1);
    EXPECT_EQ(Reihenfolge(g), (QStringList{"0003", "0002", "0001"}));
    EXPECT_EQ(s.spalte, 1);
    EXPECT_EQ(s.folge, 1);
    EXPECT_EQ(g.markedRows(), std::vector<int>{g.activeRow()}) << "only the active row stays marked";
    Logik::TitelSortieren(g, s, 1);
    EXPECT_EQ(Reihenfolge(g), (QStringList{"0001", "0002", "0003"}));
    EXPECT_EQ(s.folge, 2);
    // The renewal sorts again in the order of the last click and ends where the order was.
    Fuellen(g, {{"0002", ""}, {"0003", "R-1"}, {"0001", ""}});
    // folge is 2 before and after, although each title click switches it: the renewal must not
    // turn the order round. The filter is on, so "0003" is sorted in but hidden.
    Logik::AnsichtErneuern(g, true, s);
    EXPECT_EQ(Reihenfolge(g), (QStringList{"0001", "0002", "0003"}));
    EXPECT_EQ(Sichtbar(g), (QStringList{"0001", "0002"}));
    EXPECT_EQ(s.folge, 2);
    // Outside the columns, or with no rows, nothing happens.
    Logik::TitelSortieren(g, s, 0);
    Logik::TitelSortieren(g, s, 11);
    EXPECT_EQ(s.spalte, 1);
    zk::grid::GridModel leer;
    Logik::Sortierung t{3, 1};
    // Without rows the stored order must not be switched, or the next filled list would come up
    // reversed.
    Logik::AnsichtErneuern(leer, true, t);
    EXPECT_EQ(t.folge, 1);
}

TEST_F(Zk4LiefListeLogikTest, TheSortColumnAndOrderOutliveTheWindow) {
    // Nothing has been stored yet, so this reads the defaults: no column and order 2.
    const Logik::Sortierung d = Logik::SortierungLesen();
    EXPECT_EQ(d.spalte, 0);
    EXPECT_EQ(d.folge, 2);
    Logik::SortierungSchreiben({3, 1});
    const Logik::Sortierung s = Logik::SortierungLesen();
    EXPECT_EQ(s.spalte, 3);
    EXPECT_EQ(s.folge, 1);
    // Values no list could have written give the defaults.
    Logik::SortierungSchreiben({42, 7});
    EXPECT_EQ(Logik::SortierungLesen().spalte, 0);
    EXPECT_EQ(Logik::SortierungLesen().folge, 2);
}

TEST_F(Zk4LiefListeLogikTest, MarkingANumberTakesTheExactStoredNumber) {
    zk::grid::GridModel g;
    // "00021" begins with "0002", so a search by the beginning of the number would be caught here.
    Fuellen(g, {{"0001", ""}, {"0002", "R-1"}, {"00021", ""}});
    g.setActiveCell(1, 1);
    g.setMarked(1, true);
    EXPECT_FALSE(Logik::NummerMarkieren(g, QStringLiteral("0002")));  // not the stored 10 characters
    EXPECT_FALSE(Logik::NummerMarkieren(g, QStringLiteral("0009      ")));
    // A number that is not found leaves the active row where it was.
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_TRUE(Logik::NummerMarkieren(g, QStringLiteral("00021     ")));
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.activeCol(), 1);
    EXPECT_TRUE(g.marked(3));
    EXPECT_TRUE(g.marked(1)) << "the plain marking adds the row";
    // The printout's marking: the row shown although the filter hid it, and alone.
    Logik::FilterAnwenden(g, true);
    EXPECT_TRUE(g.rowHidden(2));
    EXPECT_TRUE(Logik::NummerAlleinMarkieren(g, QStringLiteral("0002      ")));
    EXPECT_FALSE(g.rowHidden(2));
    EXPECT_EQ(g.markedRows(), std::vector<int>{2});
    EXPECT_EQ(g.activeRow(), 2);
}

TEST_F(Zk4LiefListeLogikTest, ToolbarAndMenuRules) {
    EXPECT_EQ(Logik::Symbole().size(), 20u);
    const Logik::Menueregeln m = Logik::MenueregelnVon(QStringLiteral("Arial"), false);
    EXPECT_TRUE(m.langtextSchrift);
    // The caption carries the font's name; the & marks the shortcut letter and is not shown as
    // text.
    EXPECT_EQ(m.langtextCaption, QStringLiteral("Schriftart der Langtexte auf ´Arial´ &ändern"));
    EXPECT_FALSE(Logik::MenueregelnVon(QString(), true).langtextSchrift);
}

}  // namespace Zk4LiefListeLogikTestDetail
