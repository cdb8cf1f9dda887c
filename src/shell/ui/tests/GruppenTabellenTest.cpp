// The group-table editor as a user reaches it: Bearbeiten -> "Rabatt&gruppen"
// on a list of the test folder, a name and a percentage typed into row 3,
// the window closed: the chain "r" holds the line and record 1 its head.
// A second table request while the editor is open brings it forward as it
// is and never writes its grid under the other table's letter.
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "base/core/CurrentProject.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/Zk4RabBearbFrm.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"

namespace GruppenTabellenTestDetail {

// Drives the price list's group-table editor through the main window and reads the list's files
// back to see what was saved. hauptfenster() has to run first: it writes the standard list, makes
// it the current one and shows the window the commands work on. tippen() then enters text by mouse
// and key events, and the sub-window is closed before the files are looked at. After that kopf()
// gives the block where a chain starts and kette() reads the lines from there.
class GruppenTabellen : public zk::test::MainWindowFixture {
protected:
    QString prefix() const { return path(QStringLiteral("Liste")); }
    GLTyp::PLKopf kopf() const {
        return GLTyp::PLKopf::fromBytes(zk::test::ReadFile(prefix() + QStringLiteral(".ZMP")));
    }
    // The lines of chain `art` from `start`.
    QList<GLTyp::PLGruppe> kette(const QString& art, qint32 start) {
        QList<GLTyp::PLGruppe> out;
        // Block 1 is the head, so a start below 2 means the table has no chain; a pointer of 0
        // gives an empty list without touching the file.
        if (start < 2) return out;
        PlTest::Zmf zmf(prefix());
        // Both lists are used from index 1, so 501 strings leave room for 500 lines and index 0
        // stays empty.
        QStringList zeilen(501);
        QList<qint32> bloecke(502, 0);
        bloecke[1] = start;
        qint16 anzahl = 0;
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // method returns one.
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), PlTest::P::kGruppenZeile, art, QString(),
                                              zmf.kanal, zmf.hoechster, zeilen, bloecke, anzahl));
        for (int i = 1; i <= anzahl; ++i) out << GLTyp::PLGruppe::fromBytes(zk::ToAnsi(zeilen.at(i)));
        return out;
    }
    std::unique_ptr<MDIMain> hauptfenster() {
        PlTest::StandardListe(prefix());
        auto w = std::make_unique<MDIMain>();
        EXPECT_TRUE(w->Form_Load());
        zk::currentProject().gProjekt = path(QStringLiteral("P1"));
        zk::currentProject().gPreisliste = prefix();
        w->show();
        // Qt gives keyboard focus within the active window, and the cell editor is typed into
        // afterwards.
        QApplication::setActiveWindow(w.get());
        return w;
    }
    static Zk4RabBearbFrm* Offenes(MDIMain& w) {
        // A result that is not null also proves that exactly one sub-window is open; none, several
        // or one of another type give nullptr.
        const QList<QMdiSubWindow*> fenster = w.mdiArea()->subWindowList();
        return fenster.size() == 1 ? qobject_cast<Zk4RabBearbFrm*>(fenster.first()->widget()) : nullptr;
    }
    // Clicks (col, row) and types `text` into the cell editor.
    static void tippen(Zk4RabBearbFrm& frm, int col, int row, const QString& text) {
        zk::grid::GridWidget& g = *frm.SS;
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.cellRect(col, row).center());
        // A failed ASSERT leaves tippen() but not the calling test, which goes on with its next
        // line.
        ASSERT_EQ(frm.model().activeCol(), col);
        ASSERT_EQ(frm.model().activeRow(), row);
        zk::grid::GridCellEditor& ed = frm.editor().editor();
        // The typed text replaces what the cell held instead of being added to it.
        ed.selectAll();
        QTest::keyClicks(&ed, text);
    }
    zk::ShellCommandsScope commands_;
};

TEST_F(GruppenTabellen, ANameAndTenPercentInRowThreeAreInTheChainAfterClosing) {
    auto w = hauptfenster();
    const struct {
        int index;
        const char* caption;
    } eintraege[] = {
        {9, "Rabatt&gruppen"}, {10, "&Warengruppen"}, {11, "&Kostenarten"}, {12, "&Umsatzsteuertabelle"}};
    // Sent by hand in place of opening the menu, so that whatever prepares the items on opening
    // has run before they are checked.
    emit w->menuOf(QStringLiteral("menBA"))->aboutToShow();
    for (const auto& e : eintraege) {
        QAction* a = w->entry(QStringLiteral("menBA"), e.index);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(e.caption));
        EXPECT_TRUE(a->isEnabled()) << e.caption;
    }
    w->entry(QStringLiteral("menBA"), 9)->trigger();
    Zk4RabBearbFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Rabattgruppen bearbeiten"));
    tippen(*frm, 1, 3, QStringLiteral("Fliesen"));
    // Tab leads to column 2 of the same row and the same editor object moves along, so the
    // percentage goes in without another click.
    QTest::keyClick(&frm->editor().editor(), Qt::Key_Tab);
    EXPECT_EQ(frm->model().activeCol(), 2);
    EXPECT_EQ(frm->model().activeRow(), 3);
    QTest::keyClicks(&frm->editor().editor(), QStringLiteral("10"));
    // The parent of frm is its QMdiSubWindow; closing that takes the way of a user's close. frm is
    // not used after this.
    frm->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());

    const GLTyp::PLKopf k = kopf();
    const QList<GLTyp::PLGruppe> g = kette(QStringLiteral("r"), k.PtrRGr);
    ASSERT_EQ(g.size(), 4);  // groups 1, 2 and 5 of the list, and 3
    // The chain is in order of group number: 1, 2, 3, 5. The new line stands at index 2 and group
    // 5 has moved to index 3.
    EXPECT_EQ(g[2].Nr, 3);
    EXPECT_EQ(g[2].Bez.trimmed(), QStringLiteral("Fliesen"));
    EXPECT_DOUBLE_EQ(g[2].Proz, 10.0);
    EXPECT_EQ(g[3].Nr, 5);
}

TEST_F(GruppenTabellen, ASecondTableRequestBringsTheOpenEditorForwardUnchanged) {
    auto w = hauptfenster();
    zk::ShellCommands::current().run(QStringLiteral("modZk4_01.PreislisteTabellenBearbeiten"), 1);
    Zk4RabBearbFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    tippen(*frm, 1, 4, QStringLiteral("Armaturen"));
    // The three other tables come first and the editor's own number 1 last, so both kinds of
    // request meet an open editor.
    for (int tabelle : {2, 3, 4, 1}) {
        zk::ShellCommands::current().run(QStringLiteral("modZk4_01.PreislisteTabellenBearbeiten"), tabelle);
        ASSERT_EQ(Offenes(*w), frm) << tabelle;
        EXPECT_EQ(frm->aktion(), 1);
        EXPECT_EQ(frm->windowTitle(), QStringLiteral("Rabattgruppen bearbeiten"));
        EXPECT_EQ(frm->editor().editor().text(), QStringLiteral("Armaturen"));  // what was typed stays
    }
    // No key has left the cell since "Armaturen" was typed, so the close itself must take the text
    // over.
    frm->parentWidget()->close();
    QApplication::processEvents();
    const GLTyp::PLKopf k = kopf();
    // Pointers of 0 show that no chain was begun for the three other tables.
    EXPECT_EQ(k.PtrWGr, 0);
    EXPECT_EQ(k.PtrKoA, 0);
    EXPECT_EQ(k.PtrUstGr, 0);
    const QList<GLTyp::PLGruppe> g = kette(QStringLiteral("r"), k.PtrRGr);
    ASSERT_EQ(g.size(), 4);
    EXPECT_EQ(g[2].Nr, 4);
    EXPECT_EQ(g[2].Bez.trimmed(), QStringLiteral("Armaturen"));

    // Closed, the next request opens the table it names.
    zk::ShellCommands::current().run(QStringLiteral("modZk4_01.PreislisteTabellenBearbeiten"), 2);
    Zk4RabBearbFrm* wgr = Offenes(*w);
    ASSERT_NE(wgr, nullptr);
    EXPECT_EQ(wgr->aktion(), 2);
    EXPECT_EQ(wgr->windowTitle(), QStringLiteral("Warengruppen bearbeiten"));
    EXPECT_TRUE(wgr->model().text(1, 4).isEmpty());
    wgr->parentWidget()->close();
    QApplication::processEvents();
}

TEST_F(GruppenTabellen, TheEditorFollowsANewColumnWidthWithWhatWasTyped) {
    auto w = hauptfenster();
    zk::ShellCommands::current().run(QStringLiteral("modZk4_01.PreislisteTabellenBearbeiten"), 1);
    Zk4RabBearbFrm* frm = Offenes(*w);
    ASSERT_NE(frm, nullptr);
    tippen(*frm, 1, 3, QStringLiteral("Fliesen"));
    zk::grid::GridCellEditor& ed = frm->editor().editor();
    // The margin between cell and editor is measured before the change: if the cell were 100 wide
    // and the editor 97, rand would be 3, and a cell of 160 would then need an editor of 157.
    const int rand = frm->SS->cellRect(1, 3).width() - ed.geometry().width();
    frm->model().setColWidth(1, 20);
    QApplication::processEvents();
    EXPECT_EQ(ed.geometry().width(), frm->SS->cellRect(1, 3).width() - rand);
    EXPECT_EQ(ed.text(), QStringLiteral("Fliesen"));
    EXPECT_EQ(frm->model().text(1, 3), QStringLiteral("Fliesen"));  // taken into its cell on the way
    frm->parentWidget()->close();
    QApplication::processEvents();
}

}  // namespace GruppenTabellenTestDetail
