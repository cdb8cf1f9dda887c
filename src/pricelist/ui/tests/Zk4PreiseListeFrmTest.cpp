// The price-list editor window: the workbook export of the whole list, with
// the file it names, and a failed export that says why and leaves no file.
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/storage/RecordFileStore.h"
#include "base/workbook/Workbook.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/Zk4PreiseListeFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4PreiseListeFrmTest {

using L = Zk4PreiseListeLogik;

// Drives the price-list window through its menu, toolbar, keyboard and mouse, then checks the grid
// model on one side and the stored records on the other. A test first gets a loaded window from
// oeffnen, which writes a fresh list file, and then acts on it. Grid row r is stored as record r +
// 1, so satz(2) is row 1. Messages and windows are announced through ui() before the action that
// raises them. What was typed reaches the record when its row is left or the window is closed, so
// the checks on satz() come after one of these or after an undo or redo.
class Fenster : public PlTest::ListeTest {
protected:
    // A list of `n` articles, opened in the window as the opener does.
    std::unique_ptr<Zk4PreiseListeFrm> oeffnen(int n) {
        // Article i gets the number i padded to four digits, a wage of i and an other price of
        // 0.5. Row 3 is therefore A0003 with a sales price of 3 + 0.5 = 3.5, and the sums expected
        // in the tests follow from this.
        QList<GLTyp::PLSatz> artikel;
        for (int i = 1; i <= n; ++i)
            artikel << PlTest::Artikel(QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')),
                                       QStringLiteral("Artikel %1").arg(i), i, 0.5);
        // A second call rewrites the .ZMP, so whatever has to outlive one window must be kept
        // outside that file.
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 2));
        zk::currentProject().gPreisliste = prefix();
        auto frm = std::make_unique<Zk4PreiseListeFrm>();
        QString pfad = prefix() + QStringLiteral(".ZMP");
        bool warOffen = false;
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns one. A failed open is reported but does not end the
        // test.
        EXPECT_TRUE(modZk4_01::PreislisteOeffnen(pfad, 103, frm->pZMPKan, frm->pZMPInd, warOffen));
        // The channel, the index and this flag have to be in the form before Form_Load.
        frm->pZMPKanWasOpen = warOffen;
        EXPECT_TRUE(frm->Form_Load(prefix()));
        return frm;
    }
};

TEST_F(Fenster, TheExportHoldsTheWholeListAndNamesTheFileWritten) {
    auto frm = oeffnen(400);  // filled lazily: most rows are not read yet
    // Guards the premise of the test: if row 400 had already been read, finding it in the workbook
    // would not show that the export fetches unread rows.
    EXPECT_TRUE(frm->logik().grid().text(L::ArtNr, 400).isEmpty());
    // The folder has to exist beforehand; the next test shows that an export into an absent folder
    // fails.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("export"))));
    zk::folderSettings().glExpPf = path(QStringLiteral("export/"));
    const QString datei = path(QStringLiteral("export/Liste.xlsx"));
    // The message must name the complete path with its extension, so that the user can find the
    // file.
    ui().expectMessage(QStringLiteral("Die Datei wurde nach ") + datei + QStringLiteral(" exportiert!"));
    frm->menBA_Click(14);
    zk::workbook::Workbook book;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(datei, book).ok());
    // Has to be an ASSERT, since sheets[0] is accessed right below.
    ASSERT_EQ(book.sheets.size(), 1u);
    EXPECT_EQ(book.sheets[0].name, QStringLiteral("Ferroxpreisliste"));
    // Looks for the last article number in whichever cell it stands, so the test does not depend
    // on the column order of the export. Finding A0400 means that the export went through to the
    // end of the list.
    bool letzter = false;
    for (const zk::workbook::Row& r : book.sheets[0].rows)
        for (const QVariant& v : r) letzter = letzter || v.toString().trimmed() == u"A0400";
    EXPECT_TRUE(letzter);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("export/Liste"))));  // no file without extension
    frm->close();
}

TEST_F(Fenster, AFailedExportSaysWhyAndLeavesNoFile) {
    auto frm = oeffnen(3);
    zk::folderSettings().glExpPf = path(QStringLiteral("fehlt/"));  // no such folder
    ui().expectMessage(QStringLiteral("konnte nicht geschrieben werden"));
    frm->menBA_Click(14);
    // A failure must not leave an empty or half-written workbook behind.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("fehlt/Liste.xlsx"))));
    frm->close();
}

TEST_F(Fenster, TheFontCommandAsksFirstAndOnYesFormatsTheLongTexts) {
    // Set before the window is loaded, because the caption of the menu entry is built from this
    // font name.
    zk::printSettings().glPPLTxtFont = QStringLiteral("Times New Roman");
    auto frm = oeffnen(2);
    // The window is closed while the text chain and its pointer are written straight into the
    // files. A new window is loaded afterwards and so starts from the changed record.
    frm->close();
    qint32 start = 0;
    {
        // The block ends the life of zmf before the window opens the list again.
        PlTest::Zmf zmf(prefix());
        start = zmf.Text(QStringLiteral("T"), QStringLiteral("A0002"), QStringLiteral("Rohr"));
    }
    // Record 3 is article A0002 in row 2. Its PtrTx field gets the first block of the chain
    // written above, which ties the text to the article.
    PlTest::KopfZeiger(prefix(), 3, zk::pricelist::Stelle(GLTyp::PLSatz::kFields, "PtrTx"), start);
    frm = std::make_unique<Zk4PreiseListeFrm>();
    QString pfad = prefix() + QStringLiteral(".ZMP");
    bool warOffen = false;
    // Opened by hand and not through oeffnen, which would write the .ZMP anew and lose the pointer
    // just set.
    ASSERT_TRUE(modZk4_01::PreislisteOeffnen(pfad, 103, frm->pZMPKan, frm->pZMPInd, warOffen));
    ASSERT_TRUE(frm->Form_Load(prefix()));
    EXPECT_TRUE(frm->menBA[13]->isVisible());
    EXPECT_EQ(frm->menBA[13]->text(),
              QStringLiteral("Schriftart der Langtexte auf ´Times New Roman´ &ändern"));
    // A byte copy of the text file: after the answer No it must be identical, after Yes it must
    // differ.
    const QByteArray zmf = zk::test::ReadFile(prefix() + QStringLiteral(".ZMF"));
    ui().expectMessage(QStringLiteral("´Times New Roman´ ändern"), zk::MsgAnswer::vbNo);
    frm->menBA_Click(13);
    EXPECT_EQ(zk::test::ReadFile(prefix() + QStringLiteral(".ZMF")), zmf);
    ui().expectMessage(QStringLiteral("Preisliste sichern"), zk::MsgAnswer::vbYes);
    frm->menBA_Click(13);
    frm->close();
    // Compared only after close, when the window has finished its work on the file.
    EXPECT_NE(zk::test::ReadFile(prefix() + QStringLiteral(".ZMF")), zmf);
    PlTest::Zmf kette(prefix());
    QList<qint32> bloecke(1001, 0);
    // The start is read from the record again and not taken from the variable start, because
    // rewriting a text may put its chain at another block.
    bloecke[1] = satz(3).PtrTx;
    QString text;
    ASSERT_TRUE(BIBModul01::DB_TextLines(1, zk::pricelist::kTextZeile, QStringLiteral("T"),
                                         zk::pricelist::KettenSchluessel(QStringLiteral("A0002")),
                                         kette.kanal, kette.hoechster, bloecke, text, 32));
    // The text was stored as the plain word "Rohr". It must now be RTF that names the font and
    // still contains the word.
    EXPECT_TRUE(text.startsWith(QLatin1String("{\\rtf")));
    EXPECT_TRUE(text.contains(QLatin1String("Times New Roman")));
    EXPECT_TRUE(text.contains(QLatin1String("Rohr")));
}

TEST_F(Fenster, TheSavedColumnLayoutComesBackWithTheDateColumnShownAgain) {
    auto frm = oeffnen(3);
    zk::grid::GridModel& g = frm->logik().grid();
    g.setColWidth(L::ArtBez, 41);
    g.setColWidth(L::Lo, 14.5);
    // A width of 0 makes the column invisible without the hidden flag. After loading it must be
    // shown again with a width of 8.5.
    g.setColWidth(L::Datum, 0);
    g.setColHidden(L::Art, false);  // as a layout saved in the maker-internal mode has it
    // Closing stores the layout, and the next window reads it back.
    frm->close();
    frm = oeffnen(3);
    // A new reference is needed: g points into the first window, which the assignment above has
    // destroyed.
    const zk::grid::GridModel& h = frm->logik().grid();
    EXPECT_DOUBLE_EQ(h.colWidth(L::ArtBez), 41);
    EXPECT_DOUBLE_EQ(h.colWidth(L::Lo), 14.5);
    EXPECT_FALSE(h.colHidden(L::Datum));
    EXPECT_DOUBLE_EQ(h.colWidth(L::Datum), 8.5);
    EXPECT_TRUE(h.colHidden(L::Art));  // outside the maker-internal mode
    EXPECT_TRUE(h.colHidden(L::Kat));
    // Relies on the pointer columns standing next to each other in the enum, from PtrTx to
    // PtrHbSo.
    for (int c = L::PtrTx; c <= L::PtrHbSo; ++c) EXPECT_TRUE(h.colHidden(c)) << c;
    frm->close();
}

TEST_F(Fenster, TheMakerInternalModeShowsTheKindAndCategoryColumns) {
    // Must be in the registry before oeffnen, because loading the form decides which columns are
    // hidden.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
    auto frm = oeffnen(3);
    const zk::grid::GridModel& g = frm->logik().grid();
    EXPECT_FALSE(g.colHidden(L::Art));
    EXPECT_FALSE(g.colHidden(L::Kat));
    // The pointer columns stay hidden in this mode too.
    EXPECT_TRUE(g.colHidden(L::PtrTx));
    frm->close();
}

TEST_F(Fenster, TheTextViewsAreA4PagesInTheListPrintFont) {
    // This is the setting for the list print font; the font command for the long texts uses
    // glPPLTxtFont instead.
    zk::printSettings().glPPFont = QStringLiteral("Times New Roman");
    auto frm = oeffnen(2);
    for (zk::richtext::RichTextControl* v : frm->TxtView) {
        // The sizes count 1440 to the inch: 210 mm are about 11906. On the same scale the left
        // margin of 1133.86 is 20 mm and the right one of 566.93 is 10 mm.
        EXPECT_EQ(v->pageWidth(), 11906);
        EXPECT_EQ(v->pageHeight(), 16837);
        EXPECT_DOUBLE_EQ(v->pageMargins().left, 1133.86);
        EXPECT_DOUBLE_EQ(v->pageMargins().right, 566.93);
        EXPECT_EQ(v->document()->defaultFont().family(), QStringLiteral("Times New Roman"));
        EXPECT_DOUBLE_EQ(v->document()->defaultFont().pointSizeF(), 10);
    }
    frm->close();
}

// A toolbar item clicked as the user would.
void Klick(Zk4PreiseListeFrm& frm, const char* key) {
    // The ASSERTs leave only this helper and not the calling test, which goes on after a failure.
    zk::grid::ToolbarUI::Item* item = frm.ToBa1->itemByKey(QString::fromLatin1(key));
    ASSERT_NE(item, nullptr) << key;
    // trigger() works on the action and not through the mouse, so the state that would stop a user
    // is checked first.
    ASSERT_TRUE(item->action->isEnabled()) << key;
    item->action->trigger();
}
bool An(Zk4PreiseListeFrm& frm, const char* key) {
    // The key must belong to an existing item, as the result is dereferenced directly.
    return frm.ToBa1->itemByKey(QString::fromLatin1(key))->action->isEnabled();
}

TEST_F(Fenster, UndoThrowsAwayTypingFirstThenTakesBackCommittedChangesAndRedoRepeatsThem) {
    auto frm = oeffnen(3);  // wages 1, 2 and 3
    frm->show();
    zk::grid::GridCellEditor& ed = frm->editor().editor();
    const zk::grid::GridModel& g = frm->logik().grid();
    EXPECT_FALSE(An(*frm, "ID_REDO"));
    // The editor starts in the article text; two Tabs lead from there to the wage.
    ASSERT_EQ(g.activeCol(), L::ArtBez);
    QTest::keyClick(&ed, Qt::Key_Tab);
    QTest::keyClick(&ed, Qt::Key_Tab);
    ASSERT_EQ(g.activeCol(), L::Lo);
    ed.selectAll();
    QTest::keyClicks(&ed, QStringLiteral("12"));
    QTest::keyClick(&ed, Qt::Key_Down);  // committed, and row 1 written
    ASSERT_EQ(g.activeRow(), 2);
    EXPECT_DOUBLE_EQ(satz(2).Lo, 12);
    ed.selectAll();
    // Typed but not committed: no key that leaves the cell follows, so this 15 is not yet a step
    // that undo could take back.
    QTest::keyClicks(&ed, QStringLiteral("15"));

    Klick(*frm, "ID_UNDO");  // only the typing in row 2 goes
    EXPECT_EQ(ed.text(), QStringLiteral("2,00"));
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_DOUBLE_EQ(satz(2).Lo, 12);
    // Typing thrown away is no recorded change, so there is nothing to redo.
    EXPECT_FALSE(An(*frm, "ID_REDO"));

    // With no open typing left, undo goes back to the last committed change and takes the editor
    // to its cell, although the editor was in row 2.
    Klick(*frm, "ID_UNDO");  // the committed change of row 1
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(g.activeCol(), L::Lo);
    EXPECT_EQ(ed.text(), QStringLiteral("1,00"));
    // The old wage is in the record at once, without the row being left. Record 3 still has its 2,
    // as the 15 never got there.
    EXPECT_DOUBLE_EQ(satz(2).Lo, 1);
    EXPECT_DOUBLE_EQ(satz(3).Lo, 2);
    EXPECT_DOUBLE_EQ(g.value(L::VK, 1), 1.5);  // the sales price follows
    EXPECT_TRUE(An(*frm, "ID_REDO"));

    Klick(*frm, "ID_REDO");
    EXPECT_DOUBLE_EQ(satz(2).Lo, 12);
    // The redone wage and the unchanged other price: 12 + 0.5.
    EXPECT_DOUBLE_EQ(g.value(L::VK, 1), 12.5);
    EXPECT_EQ(ed.text(), QStringLiteral("12,00"));
    EXPECT_FALSE(An(*frm, "ID_REDO"));
    // With nothing more to take, undo and redo leave the rows as they are.
    Klick(*frm, "ID_UNDO");
    // The step before has used up the only change. Klick also insists on an enabled item, so undo
    // stays clickable with nothing left to take.
    Klick(*frm, "ID_UNDO");
    EXPECT_DOUBLE_EQ(satz(2).Lo, 1);
    EXPECT_DOUBLE_EQ(satz(3).Lo, 2);
    frm->close();
}

// The long-text and note views below the grid show the current row's
// texts; a key typed there or a double click opens the text's editor
// instead of going nowhere.
TEST_F(Fenster, TypingIntoATextViewOpensItsEditor) {
    auto frm = oeffnen(2);
    frm->resize(1600, 900);
    frm->show();
    // An empty QObject is enough under this name, because the callbacks given to expectWindow do
    // not touch the window.
    zk::DialogRegistry::current().add(QStringLiteral("Tq4RTFTextFrm"),
                                      [] { return std::make_unique<QObject>(); });
    zk::DialogRegistry::current().add(QStringLiteral("TextFrm"), [] { return std::make_unique<QObject>(); });
    int zeile = 0;
    ui().expectWindow(QStringLiteral("Tq4RTFTextFrm"), [&](QObject&) {
        // The row is noted while the editor is open and compared after it has closed: opening it
        // must not move the grid.
        zeile = frm->logik().grid().activeRow();
        return 0;
    });
    frm->TxtView[0]->setFocus();
    QTest::keyClick(frm->TxtView[0], Qt::Key_W);
    // Checked after each step, so that a window that did not open is reported here and not covered
    // by the next expectation.
    ui().verifyAllUsed();
    EXPECT_EQ(zeile, frm->logik().grid().activeRow());
    ui().expectWindow(QStringLiteral("Tq4RTFTextFrm"), [](QObject&) { return 0; });
    // Sent to the viewport, since that is the widget of a scroll area that receives the mouse.
    QTest::mouseDClick(frm->TxtView[0]->viewport(), Qt::LeftButton);
    ui().verifyAllUsed();
    ui().expectWindow(QStringLiteral("TextFrm"), [](QObject&) { return 0; });
    frm->TxtView[1]->setFocus();
    // Enter counts as typing as well; the second view leads to the note window.
    QTest::keyClick(frm->TxtView[1], Qt::Key_Return);
    ui().verifyAllUsed();
    frm->close();
}

TEST_F(Fenster, TheIndicatorColumnsOpenWhatTheyShowOnADoubleClick) {
    auto frm = oeffnen(3);
    // Wide enough for the indicator columns to lie inside the viewport; a click on a cell outside
    // it would hit nothing.
    frm->resize(2400, 900);
    frm->show();
    zk::grid::GridWidget& g = frm->grid();
    const auto doppelklick = [&](int col, int row) {
        const QRect r = g.cellRect(col, row);
        ASSERT_TRUE(g.viewport()->rect().contains(r.center())) << col;
        // The single click comes first, as with a real mouse, and already puts the editor into the
        // article text of that row. The double click must cope with this starting position.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    };
    // "HS" in row 2 while the editor is in row 1: the calculation of the other price of row 2.
    int col = 0, row = 0;
    zk::DialogRegistry::current().add(QStringLiteral("Tq4BerFrm"),
                                      [] { return std::make_unique<QObject>(); });
    ui().expectWindow(QStringLiteral("Tq4BerFrm"), [&](QObject&) {
        // Column and row are taken while the window is open, as this is the cell it works on. The
        // column must be So, which only the double click can have chosen, since the single click
        // leads to ArtBez.
        col = frm->logik().grid().activeCol();
        row = frm->logik().grid().activeRow();
        return 0;
    });
    doppelklick(L::HatHbSo, 2);
    ui().verifyAllUsed();
    EXPECT_EQ(col, L::So);
    EXPECT_EQ(row, 2);
    // "In" in row 3: the note of row 3.
    zk::DialogRegistry::current().add(QStringLiteral("TextFrm"), [] { return std::make_unique<QObject>(); });
    ui().expectWindow(QStringLiteral("TextFrm"), [&](QObject&) {
        row = frm->logik().grid().activeRow();
        return 0;
    });
    doppelklick(L::HatAnm, 3);
    ui().verifyAllUsed();
    EXPECT_EQ(row, 3);
    // The toolbar's note item opens it too.
    ui().expectWindow(QStringLiteral("TextFrm"), [](QObject&) { return 0; });
    Klick(*frm, "ID_SHIFT_F9");
    ui().verifyAllUsed();
    // An indicator column maps to the column it stands for and a command; a column that opens
    // nothing gives the command -1.
    EXPECT_EQ(Zk4PreiseListeLogik::DoppelklickAuswerten(L::HatTx), (L::Doppelklick{L::ArtBez, 4}));
    EXPECT_EQ(Zk4PreiseListeLogik::DoppelklickAuswerten(L::HatHbLo), (L::Doppelklick{L::Lo, 4}));
    EXPECT_EQ(Zk4PreiseListeLogik::DoppelklickAuswerten(L::Datum).befehl, -1);
    frm->close();
}

TEST_F(Fenster, WhatIsTypedMovesItsDependentValuesBeforeTheCellIsLeft) {
    auto frm = oeffnen(3);  // wages 1, 2 and 3, other 0.50
    frm->show();
    // Fixes the day before anything is typed, because a change stamps the row with the current
    // date.
    clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    zk::grid::GridCellEditor& ed = frm->editor().editor();
    const zk::grid::GridModel& g = frm->logik().grid();
    QTest::keyClick(&ed, Qt::Key_Tab);
    QTest::keyClick(&ed, Qt::Key_Tab);
    ASSERT_EQ(g.activeCol(), L::Lo);
    ed.selectAll();
    QTest::keyClicks(&ed, QStringLiteral("12"));
    EXPECT_EQ(g.activeCol(), L::Lo);  // still in the cell
    // The sum follows while the wage is still being typed: 12 + 0.5.
    EXPECT_DOUBLE_EQ(g.value(L::VK, 1), 12.5);
    EXPECT_EQ(g.text(L::Datum, 1), QStringLiteral("02.03.2026"));
    QTest::keyClick(&ed, Qt::Key_X);  // refused by the number mask; the change still counts
    QTest::keyClick(&ed, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(satz(2).Lo, 12);

    // "--" as unit makes a text row at once; Tab then goes on to the next row.
    QTest::keyClick(&ed, Qt::Key_Left, Qt::AltModifier);
    ASSERT_EQ(g.activeCol(), L::EH);
    ASSERT_EQ(g.activeRow(), 2);
    ed.selectAll();
    QTest::keyClicks(&ed, QStringLiteral("--"));
    EXPECT_TRUE(g.text(L::Lo, 2).isEmpty());
    // The lock is an optional part of the style, so an unset one counts as not locked.
    EXPECT_TRUE(g.effectiveStyle(L::Lo, 2).locked.value_or(false));
    // A text row has no open price cell left to stop at, so Tab leaves it. That writes record 3,
    // where the wage of 2 has become 0.
    QTest::keyClick(&ed, Qt::Key_Tab);
    EXPECT_EQ(g.activeCol(), L::ArtBez);
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(satz(3).EH.trimmed(), QStringLiteral("--"));
    EXPECT_DOUBLE_EQ(satz(3).Lo, 0);

    frm->close();
}

// A list without discount groups: "Nummer suchen" (F2) and "Text suchen"
// (F3) in the discount-group column have nothing to pick from and say so,
// and where the groups are made.
TEST_F(Fenster, TheSearchKeysInAGroupColumnWithoutGroupsSayWhereTheyAreMade) {
    auto frm = oeffnen(3);
    frm->show();
    frm->activateWindow();
    // Qt matches window shortcuts only in the active window, so the test waits for the activation
    // before it presses function keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    zk::grid::GridCellEditor& ed = frm->editor().editor();
    const zk::grid::GridModel& g = frm->logik().grid();
    // The limit of 40 ends the loop if Tab never reaches the column; the ASSERT below then reports
    // it.
    for (int i = 0; i < 40 && g.activeCol() != L::RGr; ++i) QTest::keyClick(&ed, Qt::Key_Tab);
    ASSERT_EQ(g.activeCol(), L::RGr);
    for (const Qt::Key taste : {Qt::Key_F2, Qt::Key_F3}) {
        SCOPED_TRACE(int(taste));
        ui().expectMessage(
            QStringLiteral("keine Rabattgruppen, aus denen gewählt werden kann. Sie werden unter "
                           "„Bearbeiten, Rabattgruppen“ angelegt."));
        QTest::keyClick(&ed, taste);
        ui().verifyAllUsed();
    }
    frm->close();
}

TEST_F(Fenster, F4AndCtrlYChangeTheCellAndItsDependentValuesFollow) {
    auto frm = oeffnen(3);
    frm->show();
    zk::grid::GridCellEditor& ed = frm->editor().editor();
    const zk::grid::GridModel& g = frm->logik().grid();
    QTest::keyClick(&ed, Qt::Key_Tab);
    QTest::keyClick(&ed, Qt::Key_Tab);
    QTest::keyClick(&ed, Qt::Key_F4);  // row 1: nothing above
    EXPECT_EQ(ed.text(), QStringLiteral("1,00"));
    QTest::keyClick(&ed, Qt::Key_Down);
    QTest::keyClick(&ed, Qt::Key_Down);
    ASSERT_EQ(g.activeRow(), 3);
    // F4 takes over the value from the row above and stays in the cell: row 3 gets the 2 of row 2,
    // which makes 2 + 0.5.
    QTest::keyClick(&ed, Qt::Key_F4);
    EXPECT_EQ(ed.text(), QStringLiteral("2,00"));
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_DOUBLE_EQ(g.value(L::VK, 3), 2.5);
    QTest::keyClick(&ed, Qt::Key_Y, Qt::ControlModifier);  // empties the wage
    EXPECT_TRUE(ed.text().trimmed().isEmpty());
    // An empty wage counts as 0, so only the other price remains.
    EXPECT_DOUBLE_EQ(g.value(L::VK, 3), 0.5);
    frm->close();
    EXPECT_DOUBLE_EQ(satz(4).Lo, 0);
}

TEST_F(Fenster, AClickOnAnIndicatorColumnPutsTheEditorIntoThatRowsArticleText) {
    auto frm = oeffnen(3);
    frm->resize(2400, 900);
    frm->show();
    zk::grid::GridCellEditor& ed = frm->editor().editor();
    zk::grid::GridWidget& gw = frm->grid();
    const zk::grid::GridModel& g = frm->logik().grid();
    QTest::keyClick(&ed, Qt::Key_Tab);
    QTest::keyClick(&ed, Qt::Key_Tab);
    ed.selectAll();
    // Left uncommitted on purpose: the click into row 3 has to commit it and write row 1.
    QTest::keyClicks(&ed, QStringLiteral("7"));
    // In the second pass the editor is already in row 3, so the click must also work within the
    // same row.
    for (const int col : {static_cast<int>(L::HatTx), static_cast<int>(L::HatHbSo)}) {
        const QRect r = gw.cellRect(col, 3);
        ASSERT_TRUE(gw.viewport()->rect().contains(r.center())) << col;
        QTest::mouseClick(gw.viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        EXPECT_EQ(g.activeCol(), L::ArtBez) << col;
        EXPECT_EQ(g.activeRow(), 3) << col;
        EXPECT_TRUE(ed.isVisible());
    }
    EXPECT_DOUBLE_EQ(satz(2).Lo, 7);  // the row left was written
    // A click on a locked cell of another kind leaves the editor where it is.
    const QRect vk = gw.cellRect(L::VK, 1);
    QTest::mouseClick(gw.viewport(), Qt::LeftButton, {}, vk.center());
    QApplication::processEvents();
    EXPECT_EQ(g.activeCol(), L::ArtBez);
    EXPECT_EQ(g.activeRow(), 3);
    frm->close();
}

TEST_F(Fenster, EscapeClosesTheEditorWhenTheSettingSaysSoAndTheTypingIsKept) {
    auto frm = oeffnen(3);
    frm->show();
    zk::grid::GridCellEditor& ed = frm->editor().editor();
    QTest::keyClick(&ed, Qt::Key_Tab);
    QTest::keyClick(&ed, Qt::Key_Tab);
    ed.selectAll();
    QTest::keyClicks(&ed, QStringLiteral("9"));
    QTest::keyClick(&ed, Qt::Key_Escape);
    EXPECT_TRUE(frm->isVisible());  // the setting is off
    // Changed while the window is open and effective at the next Escape, so the setting is looked
    // up when the key is pressed.
    zk::inputSettings().MdiChildEscUnload = true;
    QTest::keyClick(&ed, Qt::Key_Escape);
    EXPECT_FALSE(frm->isVisible());
    // The 9 was never committed by leaving the cell; closing by Escape has to store it all the
    // same.
    EXPECT_DOUBLE_EQ(satz(2).Lo, 9);
}

TEST_F(Fenster, AfterTheEditorScrolledOutOfViewAClickBringsItBackOnTheClickedCell) {
    // 120 rows do not fit into a window 600 pixels high, so the grid can scroll far enough to push
    // row 1 out.
    auto frm = oeffnen(120);
    frm->resize(1200, 600);
    frm->show();
    QApplication::processEvents();
    zk::grid::GridCellEditor& ed = frm->editor().editor();
    zk::grid::GridWidget& gw = frm->grid();
    const zk::grid::GridModel& g = frm->logik().grid();
    ed.selectAll();
    QTest::keyClicks(&ed, QStringLiteral("Neu"));
    gw.verticalScrollBar()->setValue(gw.verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_FALSE(ed.isVisible());  // row 1 is out of view
    // One below the top row, to stay clear of the edge of the view.
    const int row = g.topRow() + 1;
    // Taken after the scrolling, because the position of a cell depends on it.
    const QRect r = gw.cellRect(L::Lo, row);
    QTest::mouseClick(gw.viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
    EXPECT_TRUE(ed.isVisible());
    EXPECT_EQ(g.activeCol(), L::Lo);
    EXPECT_EQ(g.activeRow(), row);
    // The editor must lie exactly on the clicked cell and not where it was before the scrolling.
    EXPECT_EQ(ed.geometry().topLeft(), r.topLeft());
    EXPECT_EQ(satz(2).ArtBez.trimmed(), QStringLiteral("Neu"));  // the row left is written
    frm->close();
}

}  // namespace Zk4PreiseListeFrmTest
