// The address search dialog run through the window runner: start page and
// position, type-ahead and sorting by keys and header clicks, the text search
// with its refinement, the address sheet, and the ways of picking and closing.
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "addresses/core/tests/AdrTestSupport.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "addresses/ui/AdressFenster.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/GridWidget.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/tests/TestShell.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ADRSuchen3FrmTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;

// Shared set-up of the dialog tests: three known addresses, a way to run the dialog as its callers
// do, and synthetic key presses and header clicks.
class Suche : public AdrTest::AdrFixture {
protected:
    // Stores three addresses whose match codes are in alphabetical order, so AICHER, BERGER and
    // HUBER stand in rows 1 to 3 of the match-code list. Only HUBER gets a contact person and a
    // note, which the address sheet test looks for. The local store goes out of scope before a
    // test opens the dialog.
    void fill() {
        ADRV3Cls s;
        Opened o(s);
        Add(s, QStringLiteral("AICHER"), QStringLiteral("Aicher Bau"), QStringLiteral("Graz"));
        Add(s, QStringLiteral("BERGER"), QStringLiteral("Berger Holz"), QStringLiteral("Linz"));
        Add(s, QStringLiteral("HUBER"), QStringLiteral("Huber Dach"), QStringLiteral("Wien"));
        // HUBER has to be the loaded record before the contact person and the note are set, as
        // both are written to the record the store currently holds.
        ASSERT_TRUE(Load(s, QStringLiteral("HUBER")));
        s.DimAnspPers();
        s.apAnr(1, QStringLiteral("Frau"));
        s.apNam1(1, QStringLiteral("Eva"));
        s.apNam2(1, QStringLiteral("Huber"));
        ASSERT_TRUE(s.PutAnspPers());
        s.DimAnmTxtPtr();
        ASSERT_TRUE(s.AnmTxt(QStringLiteral("Stammkunde")));
        ASSERT_TRUE(s.PutADR());
    }
    // Opens the dialog through the callers' function; `work` works it.
    AdressFenster::AdressWahl Run(int key, const QString& start, std::function<void(ADRSuchen3Frm&)> work,
                                  bool topMost = false) {
        // The expectation is registered before the dialog is opened, because AdresseSuchen returns
        // only when the dialog is finished. The handler takes the place of the user: it shows the
        // form, lets the test work it and hands back the form's result.
        ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [work](QObject& w) {
            auto& f = static_cast<ADRSuchen3Frm&>(w);
            f.show();
            work(f);
            // Each test's steps must end by closing the dialog, through a pick, Escape or a
            // button; otherwise this check fails.
            EXPECT_FALSE(f.isVisible()) << "the dialog is still shown";
            return f.result();
        });
        return AdressFenster::AdresseSuchen(key, start, topMost);
    }
    // n is the page of the list: 0 for the match-code list, 1 for the hits of the text search.
    static zk::grid::GridModel& Grid(ADRSuchen3Frm& f, int n) { return f.SS[n]->grid(); }
    // sendEvent delivers the press before it returns, so a test can check the effect on the very
    // next line. No release follows, and the text is passed separately because type-ahead needs
    // the character as well as the key code.
    static void Key(QWidget* w, int key, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }
    // Grid columns count from 1 and header sections from 0, hence col - 1. The click lands in the
    // middle of the section, away from its edges, where a drag would resize the column.
    static void HeaderClick(zk::grid::GridWidget* g, int col) {
        QHeaderView* h = g->horizontalHeader();
        const QPoint p(h->sectionViewportPosition(col - 1) + h->sectionSize(col - 1) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    }
};

// Opens the list on BERGER in row 2 and picks it with Enter. The four members of the result must
// all describe that row.
TEST_F(Suche, StartsOnTheMatchCodeAndEnterPicksIt) {
    fill();
    const auto wahl = Run(113, QStringLiteral("BERGER"), [](ADRSuchen3Frm& f) {
        EXPECT_EQ(f.windowTitle(), zk::Txt(6020));
        EXPECT_EQ(f.SSTab->currentIndex(), 0);
        EXPECT_EQ(f.SSTab->tabText(1), QStringLiteral("&2 - ") + zk::Txt(2870));
        EXPECT_FALSE(f.CmdSuchen->isEnabled());
        EXPECT_TRUE(f.Pic[0]->isEnabled());
        EXPECT_FALSE(f.Pic[1]->isEnabled());
        EXPECT_TRUE(f.StatPanel[1]->text().endsWith(QStringLiteral("/STAMM___")));
        zk::grid::GridModel& g = Grid(f, 0);
        EXPECT_EQ(g.maxRows(), 3);
        // Column 5 is hidden but filled: it carries the record number of its row. HUBER in row 3
        // has 5 there, and BERGER's pick below returns 4.
        EXPECT_TRUE(g.colHidden(5));
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(g.text(1, 2), QStringLiteral("BERGER"));
        EXPECT_EQ(g.text(2, 2), QStringLiteral("Berger Holz"));
        EXPECT_EQ(g.text(5, 3), QStringLiteral("5"));
        EXPECT_EQ(f.focusWidget(), f.SS[0]);
        Key(f.SS[0], Qt::Key_Return);
    });
    EXPECT_TRUE(wahl.pOk);
    EXPECT_EQ(wahl.pAdrSaNr, 4);
    EXPECT_EQ(wahl.pAdrMatch, QStringLiteral("BERGER"));
    EXPECT_EQ(wahl.pAdrName, QStringLiteral("Berger Holz"));
}

// Typed letters build up a search text in the status panel, and the list jumps to the first row
// that fits. The test follows this through a refused character, Backspace and an arrow key, and
// then through sorting by header clicks.
TEST_F(Suche, TypeAheadFollowsTheKeysUntilTheListIsSortedOtherwise) {
    fill();
    const auto wahl = Run(113, QString(), [](ADRSuchen3Frm& f) {
        zk::grid::GridModel& g = Grid(f, 0);
        EXPECT_EQ(g.activeRow(), 1);
        // The small h shows up as a capital H in the panel and moves the list from row 1 to HUBER
        // in row 3.
        Key(f.SS[0], Qt::Key_H, QStringLiteral("h"));
        EXPECT_EQ(g.activeRow(), 3);
        EXPECT_EQ(f.StatPanel[0]->text(), QStringLiteral("H"));
        Key(f.SS[0], 0, QStringLiteral("\u00e4"));  // an umlaut does nothing
        EXPECT_EQ(f.StatPanel[0]->text(), QStringLiteral("H"));
        Key(f.SS[0], Qt::Key_Backspace);
        EXPECT_EQ(f.StatPanel[0]->text(), QString());
        Key(f.SS[0], Qt::Key_B, QStringLiteral("b"));
        EXPECT_EQ(g.activeRow(), 2);
        // Moving by arrow key drops the typed text, so the next letter starts a new search instead
        // of extending "B".
        Key(f.SS[0], Qt::Key_Up);
        EXPECT_EQ(f.StatPanel[0]->text(), QString());

        HeaderClick(f.SS[0], 1);  // the first click sorts descending
        EXPECT_EQ(g.text(1, 1), QStringLiteral("HUBER"));
        // The hidden record number has to move with its row when the list is sorted, or a pick
        // would return the number of another address.
        EXPECT_EQ(g.text(5, 1), QStringLiteral("5"));
        // With the list in descending order a typed letter must leave the active row alone. The
        // row is noted first because sorting itself may have moved it.
        const int vorher = g.activeRow();
        Key(f.SS[0], Qt::Key_A, QStringLiteral("a"));
        EXPECT_EQ(g.activeRow(), vorher);
        HeaderClick(f.SS[0], 1);
        EXPECT_EQ(g.text(1, 1), QStringLiteral("AICHER"));
        Key(f.SS[0], Qt::Key_Escape);
    });
    EXPECT_FALSE(wahl.pOk);
}

// Runs three searches one after the other: one that finds everything, one within those hits that
// finds nothing, and a fresh one that finds a single address to pick.
TEST_F(Suche, TextSearchRefinesItsHitsAndPicksFromThem) {
    fill();
    const auto wahl = Run(114, QString(), [](ADRSuchen3Frm& f) {
        EXPECT_EQ(f.SSTab->currentIndex(), 1);
        EXPECT_TRUE(f.CmdSuchen->isEnabled());
        EXPECT_TRUE(f.ChkIn[1]->isChecked());
        EXPECT_TRUE(f.ChkSucheNeu->isChecked());
        EXPECT_EQ(f.focusWidget(), f.Im);
        f.ChkIn[5]->setChecked(true);
        QTest::keyClicks(f.Im, QStringLiteral("er"));
        EXPECT_EQ(f.Im->text(), QStringLiteral("ER"));  // mask "A": capitals
        Key(f.Im, Qt::Key_Return);
        zk::grid::GridModel& g = Grid(f, 1);
        // AICHER, BERGER and HUBER all contain ER, so each of the three addresses is a hit.
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_TRUE(f.SS[1]->isVisible());
        // A search with hits switches the new-search box off, so the next one looks only within
        // these hits. The box for related data is cleared and locked along with it.
        EXPECT_FALSE(f.ChkSucheNeu->isChecked());
        EXPECT_FALSE(f.ChkIn[5]->isChecked());
        EXPECT_FALSE(f.ChkIn[5]->isEnabled());
        EXPECT_EQ(f.focusWidget(), f.SS[1]);

        // The mask field still holds the last search text, so it is emptied before new text is
        // typed.
        f.Im->clear();
        QTest::keyClicks(f.Im, QStringLiteral("nirgends"));
        QTest::mouseClick(f.CmdSuchen, Qt::LeftButton);
        EXPECT_FALSE(f.SS[1]->isVisible());
        EXPECT_EQ(f.L1[2]->text(), zk::Txt(37806));  // said as a search within the hits before
        EXPECT_TRUE(f.ChkSucheNeu->isChecked());     // nothing passed: a new search next
        EXPECT_TRUE(f.ChkIn[5]->isEnabled());

        f.Im->clear();
        QTest::keyClicks(f.Im, QStringLiteral("holz"));
        Key(f.Im, Qt::Key_Return);
        // "holz" is typed in capitals by the mask and still finds "Berger Holz". The hit also
        // shows that this search covered the register again and not the empty result before it.
        ASSERT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.text(1, 1).trimmed(), QStringLiteral("BERGER"));
        Key(f.SS[1], Qt::Key_Return);
    });
    EXPECT_TRUE(wahl.pOk);
    EXPECT_EQ(wahl.pAdrSaNr, 4);
    EXPECT_EQ(wahl.pAdrMatch.trimmed(), QStringLiteral("BERGER"));
}

// Follows the search text in the hit list: H goes to row 3, Backspace empties the text, B goes to
// row 2, and BA fits no address, so the active row stays at 2 while the panel still shows BA.
TEST_F(Suche, TypeAheadInTheHitListGoesOnFromTheRowFoundLast) {
    fill();
    Run(114, QString(), [](ADRSuchen3Frm& f) {
        QTest::keyClicks(f.Im, QStringLiteral("er"));
        Key(f.Im, Qt::Key_Return);
        zk::grid::GridModel& g = Grid(f, 1);
        ASSERT_EQ(g.maxRows(), 3);
        Key(f.SS[1], Qt::Key_H, QStringLiteral("h"));
        EXPECT_EQ(g.activeRow(), 3);
        Key(f.SS[1], Qt::Key_Backspace);
        Key(f.SS[1], Qt::Key_B, QStringLiteral("b"));  // one character: from the top again
        EXPECT_EQ(g.activeRow(), 2);
        Key(f.SS[1], Qt::Key_A, QStringLiteral("a"));  // "BA": searched on from row 2
        EXPECT_EQ(g.activeRow(), 2);
        EXPECT_EQ(f.StatPanel[0]->text(), QStringLiteral("BA"));
        Key(f.SS[1], Qt::Key_PageDown);
        HeaderClick(f.SS[1], 2);  // by name, descending: no type-ahead
        EXPECT_EQ(g.text(2, 1).trimmed(), QStringLiteral("Huber Dach"));
        const int vorher = g.activeRow();
        Key(f.SS[1], Qt::Key_A, QStringLiteral("a"));
        EXPECT_EQ(g.activeRow(), vorher);
        // F2 leads from the hits back to the match-code page, so the closing Escape is sent to
        // that page's list.
        Key(f.SS[1], Qt::Key_F2);
        EXPECT_EQ(f.SSTab->currentIndex(), 0);
        Key(f.SS[0], Qt::Key_Escape);
    });
}

// The new-search box starts checked, so the first click switches it off and the second switches it
// on again.
TEST_F(Suche, NewSearchBoxGovernsTheRelatedDataBoxes) {
    fill();
    Run(114, QString(), [](ADRSuchen3Frm& f) {
        f.ChkIn[4]->setChecked(true);
        QTest::mouseClick(f.ChkSucheNeu, Qt::LeftButton);
        EXPECT_FALSE(f.ChkIn[4]->isEnabled());
        EXPECT_FALSE(f.ChkIn[4]->isChecked());
        EXPECT_FALSE(f.ChkIn[5]->isEnabled());
        QTest::mouseClick(f.ChkSucheNeu, Qt::LeftButton);
        EXPECT_TRUE(f.ChkIn[4]->isEnabled());
        // Switching back only unlocks the box; the tick it had before the first click is not
        // restored.
        EXPECT_FALSE(f.ChkIn[4]->isChecked());
        EXPECT_EQ(f.focusWidget(), f.Im);
        QTest::mouseClick(f.Cmd[1], Qt::LeftButton);
    });
}

// F9 opens the sheet for the highlighted row, here HUBER, the one address with a contact person
// and a note. The checks cover the text, its formatting and the scroll-independent start of the
// selection.
TEST_F(Suche, AddressSheetShowsTheHighlightedAddress) {
    fill();
    const auto wahl = Run(113, QStringLiteral("HUBER"), [](ADRSuchen3Frm& f) {
        Key(f.SS[0], Qt::Key_F9);
        EXPECT_EQ(f.SSTab->currentIndex(), 2);
        // OK is locked while the sheet is shown.
        EXPECT_FALSE(f.Cmd[0]->isEnabled());
        EXPECT_TRUE(f.Tx->isVisible());
        const QString text = f.Tx->text();
        // Each entry of the sheet is a label, a tab, the value and a line end. The note is the
        // exception: its label has an empty value and the text follows on the next line.
        EXPECT_TRUE(text.startsWith(zk::Txt(5115) + QStringLiteral("\tHUBER\r\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(zk::Txt(3895) + QStringLiteral("\tFrau Eva Huber\r\n")));
        EXPECT_TRUE(text.contains(zk::Txt(5120) + QStringLiteral("\t\r\nStammkunde")));
        const QTextBlock erste = f.Tx->document()->firstBlock();
        EXPECT_TRUE(erste.begin().fragment().charFormat().fontWeight() >= QFont::Bold);
        // The rules between the groups are no characters and do not appear in text(), so they are
        // counted through the block format.
        int linien = 0;
        for (QTextBlock b = erste; b.isValid(); b = b.next())
            if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) ++linien;
        EXPECT_EQ(linien, 4);  // three groups of the address, then the contact persons
        EXPECT_EQ(f.Tx->selStart(), 0);
        QTest::mouseClick(f.Cmd[1], Qt::LeftButton);
    });
    EXPECT_FALSE(wahl.pOk);
    // HUBER was highlighted to the end, yet cancelling must not let its record number through.
    EXPECT_EQ(wahl.pAdrSaNr, 0);
}

TEST_F(Suche, DoubleClickOnARowPicksIt) {
    fill();
    const auto wahl = Run(113, QString(), [](ADRSuchen3Frm& f) {
        // cellRect takes the column first and then the row, as text() does, so this is column 1 of
        // row 3, HUBER.
        const QRect zelle = f.SS[0]->cellRect(1, 3);
        QTest::mouseDClick(f.SS[0]->viewport(), Qt::LeftButton, {}, zelle.center());
    });
    EXPECT_TRUE(wahl.pOk);
    EXPECT_EQ(wahl.pAdrMatch, QStringLiteral("HUBER"));
}

// A fresh address folder: the dialog opens on an empty register, and neither
// OK nor Enter in the empty list reports a pick.
TEST_F(Suche, EmptyRegisterOffersNothingToPick) {
    // The loop runs the dialog once per way of confirming: Return is sent as a key, and 0 stands
    // for a click on OK.
    for (int taste : std::initializer_list<int>{Qt::Key_Return, 0}) {
        const auto wahl = Run(113, QStringLiteral("HUBER"), [taste](ADRSuchen3Frm& f) {
            EXPECT_EQ(Grid(f, 0).maxRows(), 0);
            if (taste)
                Key(f.SS[0], taste);
            else
                QTest::mouseClick(f.Cmd[0], Qt::LeftButton);
        });
        EXPECT_FALSE(wahl.pOk);
        EXPECT_EQ(wahl.pAdrSaNr, 0);
        EXPECT_TRUE(wahl.pAdrMatch.isEmpty());
    }
    // The register file is there after the dialog has run, although this test never called fill().
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("STAMM___.ADR"))));
}

// No window is announced to ui() here, since the call has to return before a dialog appears.
TEST_F(Suche, MissingAddressFolderShowsNoDialog) {
    zk::folderSettings().glAdrPf = path(QStringLiteral("fehlt/"));
    const auto wahl = AdressFenster::AdresseSuchen(113);
    EXPECT_FALSE(wahl.pOk);
    EXPECT_EQ(wahl.pAdrSaNr, 0);
}

TEST_F(Suche, F1AsksForTheHelpOfTheWindow) {
    fill();
    // The recording service is the current main window only while this object lives, so it has to
    // be set up before the dialog runs.
    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> haupt;
    Run(113, QString(), [](ADRSuchen3Frm& f) {
        Key(f.SS[0], Qt::Key_F1);
        Key(f.SS[0], Qt::Key_Escape);
    });
    // Comparing the whole list also proves that F1 asked just once and that nothing else reached
    // the main window.
    EXPECT_EQ(haupt->log, QStringList{"Hilfe:ADRSuchen3Frm"});
}

TEST_F(Suche, TopMostStaysInFrontAndFocusesTheListOnActivation) {
    fill();
    Run(
        113, QString(),
        [](ADRSuchen3Frm& f) {
            EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // The focus is first moved to a button; otherwise the list might hold it already and
            // the check after activation would prove nothing.
            f.Cmd[1]->setFocus();
            QEvent aktiv(QEvent::WindowActivate);
            QApplication::sendEvent(&f, &aktiv);
            EXPECT_EQ(f.focusWidget(), f.SS[0]);
            Key(f.SS[0], Qt::Key_Escape);
        },
        true);
}

}  // namespace ADRSuchen3FrmTest
