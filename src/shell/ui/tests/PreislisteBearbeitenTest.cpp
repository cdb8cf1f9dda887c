// The price-list editor as a user reaches and works it in the running
// program: Bearbeiten -> "&Preisliste" on a list of the test folder, a wage
// typed into row 2, Down, the window closed: the record holds the new wage
// and today's date, the sales price shown followed it.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/Zk4PreiseListeFrm.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace PreislisteBearbeitenTestDetail {

using L = Zk4PreiseListeLogik;

// Each test writes a price list to the test folder, points the current project at it, opens the
// editor inside a real main window and works it with simulated keys and clicks. Results are
// checked twice: in the grid model and in the bytes of the .ZMP file, which satz() reads afresh.
// The two count differently, since grid row r is file record r + 1. The project paths must be set
// before the editor is opened, and the list file must exist by then.
class PreislisteBearbeiten : public zk::test::MainWindowFixture {
protected:
    QString prefix() const { return path(QStringLiteral("Liste")); }
    // Records are 220 bytes long and nr counts from 1, so satz(3) takes bytes 440 to 659, which is
    // grid row 2. The file is read again on every call, so a change shows here only once it has
    // been written to disk.
    GLTyp::PLSatz satz(int nr) const {
        const QByteArray zmp = zk::test::ReadFile(prefix() + QStringLiteral(".ZMP"));
        return GLTyp::PLSatz::fromBytes(zmp.mid((nr - 1) * 220, 220));
    }
    // Gives null when no window or more than one is open, or when the single one is of another
    // class, so the callers' ASSERT_NE also proves that exactly one editor came up.
    static Zk4PreiseListeFrm* Offenes(MDIMain& w) {
        const QList<QMdiSubWindow*> fenster = w.mdiArea()->subWindowList();
        return fenster.size() == 1 ? qobject_cast<Zk4PreiseListeFrm*>(fenster.first()->widget()) : nullptr;
    }
    // As a fixture member it outlives the main window, which is a local of each test body.
    zk::ShellCommandsScope commands_;
};

TEST_F(PreislisteBearbeiten, AWageTypedIntoRowTwoIsInTheRecordAfterClosing) {
    PlTest::StandardListe(prefix());
    // The fixed day is the one the record's date field is compared with at the end.
    clock().set(QDateTime(QDate(2026, 4, 7), QTime(8, 0)));
    auto w = std::make_unique<MDIMain>();
    ASSERT_TRUE(w->Form_Load());
    zk::currentProject().gProjekt = path(QStringLiteral("P1"));
    zk::currentProject().gPreisliste = prefix();
    w->show();
    QApplication::setActiveWindow(w.get());
    QAction* eintrag = w->entry(QStringLiteral("menBA"), 7);
    // trigger() does not open the menu, so the signal is sent by hand before the entry's state is
    // checked. A disabled action would ignore trigger().
    emit w->menuOf(QStringLiteral("menBA"))->aboutToShow();
    ASSERT_TRUE(eintrag->isEnabled());
    eintrag->trigger();
    Zk4PreiseListeFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Preisliste bearbeiten [CHF]"));
    zk::grid::GridWidget& g = frm->grid();
    // Kept from before the edit, to show that the sales price really moved and did not already
    // stand at the expected value.
    const double vkVorher = g.grid().value(L::VK, 2);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.cellRect(L::Lo, 2).center());
    ASSERT_EQ(g.grid().activeCol(), L::Lo);
    ASSERT_EQ(g.grid().activeRow(), 2);
    zk::grid::GridCellEditor& ed = frm->editor().editor();
    // With the whole cell selected, the typed digits replace the old wage instead of being added
    // to it.
    ed.selectAll();
    QTest::keyClicks(&ed, QStringLiteral("30"));
    QTest::keyClick(&ed, Qt::Key_Down);
    EXPECT_EQ(g.grid().activeRow(), 3);
    EXPECT_NE(g.grid().value(L::VK, 2), vkVorher);
    EXPECT_DOUBLE_EQ(g.grid().value(L::VK, 2), 24.0);  // 30 less 20 %
    // The form sits inside a QMdiSubWindow, its parent widget, and that is what has to be closed.
    // frm is not used after this.
    frm->parentWidget()->close();
    QApplication::processEvents();
    const QByteArray zmp = zk::test::ReadFile(prefix() + QStringLiteral(".ZMP"));
    // Offset 2 * 220 + 125 = 565 lies in the third record, grid row 2: an eight-byte
    // floating-point number. The date below is a two-byte integer at 2 * 220 + 61 = 501.
    EXPECT_DOUBLE_EQ(zk::CVD(zmp.mid(2 * 220 + 125, 8)), 30.0);
    EXPECT_EQ(zk::CVI(zmp.mid(2 * 220 + 61, 2)), BIBModul01::DateToNum(QStringLiteral("07.04.2026")));
    // The article text of the same record must have come through the edit unchanged.
    EXPECT_EQ(satz(3).ArtBez.trimmed(), QStringLiteral("Rohr Kupfer 1 2"));
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
}

}  // namespace PreislisteBearbeitenTestDetail

namespace PreislisteBearbeitenTestDetail {

TEST_F(PreislisteBearbeiten, AltInsertCreatesAndF9StoresTheLongText) {
    // The gap between A100 and A102 leaves room for the proposed A101. On disk these two articles
    // are records 2 and 3.
    zk::test::WriteFile(
        prefix() + QStringLiteral(".ZMP"),
        PlTest::ZmpBytes({PlTest::Artikel(QStringLiteral("A100"), QStringLiteral("Erster")),
                          PlTest::Artikel(QStringLiteral("A102"), QStringLiteral("Zweiter"))}));
    auto w = std::make_unique<MDIMain>();
    ASSERT_TRUE(w->Form_Load());
    zk::currentProject().gProjekt = path(QStringLiteral("P1"));
    zk::currentProject().gPreisliste = prefix();
    w->show();
    QApplication::setActiveWindow(w.get());
    zk::ShellCommands::current().run(zk::kPriceListEditCommand, 0);
    Zk4PreiseListeFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    zk::grid::GridCellEditor& ed = frm->editor().editor();
    // Registered before the key press, because the input box is handled while keyClick() is still
    // running.
    ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [](QObject& o) {
        auto& box = static_cast<Tq4InputBoxFrm&>(o);
        box.show();
        EXPECT_EQ(box.L->text(), QStringLiteral("Artikelnummer eingeben"));
        EXPECT_EQ(box.Im->text().trimmed(), QStringLiteral("A101"));  // the proposal
        box.Im->clear();
        // Typed in lower case on purpose: the grid and the record are both expected to hold A101.
        QTest::keyClicks(box.Im, QStringLiteral("a101"));
        QTest::mouseClick(box.Cmd[0], Qt::LeftButton);
        return 0;
    });
    QTest::keyClick(&ed, Qt::Key_Insert, Qt::AltModifier);
    zk::grid::GridModel& g = frm->grid().grid();
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.text(L::ArtNr, 2).trimmed(), QStringLiteral("A101"));
    // The new article took record 3 and pushed A102 from 3 to 4. Both are read while the editor is
    // still open, so the insertion must reach the file without waiting for the close.
    EXPECT_EQ(satz(3).ArtNr.trimmed(), QStringLiteral("A101"));
    EXPECT_EQ(satz(4).ArtNr.trimmed(), QStringLiteral("A102"));

    // F9 in "Artikelbezeichnung": the long-text editor, typed and confirmed.
    EXPECT_EQ(g.activeCol(), L::ArtBez);
    ui().expectWindow(QStringLiteral("Tq4RTFTextFrm"), [](QObject& o) {
        // The values are set by property name through QObject, so the test needs no declaration of
        // the window's class.
        o.setProperty("pRTFText", QStringLiteral("Neuer Langtext"));
        o.setProperty("pOk", -1);
        return 1;
    });
    QTest::keyClick(&ed, Qt::Key_F9);
    EXPECT_EQ(g.text(L::HatTx, 2), QStringLiteral("1"));
    // The record must now carry a position above zero for its long text, while the text itself is
    // looked for in the .ZMF file next to the list.
    const qint32 start = satz(3).PtrTx;
    EXPECT_GT(start, 0);
    const QByteArray zmf = zk::test::ReadFile(prefix() + QStringLiteral(".ZMF"));
    EXPECT_TRUE(zmf.contains("Neuer Langtext"));
    EXPECT_TRUE(zmf.contains("T"));
    frm->parentWidget()->close();
    QApplication::processEvents();
}

}  // namespace PreislisteBearbeitenTestDetail

namespace PreislisteBearbeitenTestDetail {

TEST_F(PreislisteBearbeiten, TypingIntoTheFirstCellAfterOpeningIsKept) {
    PlTest::StandardListe(prefix());
    auto w = std::make_unique<MDIMain>();
    ASSERT_TRUE(w->Form_Load());
    zk::currentProject().gProjekt = path(QStringLiteral("P1"));
    zk::currentProject().gPreisliste = prefix();
    w->show();
    QApplication::setActiveWindow(w.get());
    zk::ShellCommands::current().run(zk::kPriceListEditCommand, 0);
    Zk4PreiseListeFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    // The editor stands on row 1, "Artikelbezeichnung", without a move.
    zk::grid::GridCellEditor& ed = frm->editor().editor();
    // No click or cursor move comes first, so this covers input into the cell that is active
    // straight after opening.
    ed.selectAll();
    QTest::keyClicks(&ed, QStringLiteral("NEUER TEXT"));
    QTest::keyClick(&ed, Qt::Key_Down);
    // Grid row 1 is record 2. It is read before the window closes, so leaving the row with Down
    // must already have stored the text.
    EXPECT_EQ(satz(2).ArtBez.trimmed(), QStringLiteral("NEUER TEXT"));
    frm->parentWidget()->close();
    QApplication::processEvents();
}

}  // namespace PreislisteBearbeitenTestDetail
