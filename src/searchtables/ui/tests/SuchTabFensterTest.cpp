// The search-table windows as a user works them: a text typed into a row is
// written when the row is left, Alt+Insert creates an entry through the
// new-entry dialog, Alt+Delete removes one after the question, and the
// import window takes a ticked kind over from another project and shows its
// log.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "printengine/core/PrintOutput.h"
#include "searchtables/core/tests/SuchTabFixture.h"
#include "searchtables/ui/SuchTab3Frm.h"
#include "searchtables/ui/SuchTabImportFrm.h"
#include "searchtables/ui/SuchTabNeu3Frm.h"
#include "searchtables/ui/SuchtabellenAnmelden.h"
#include "shell/core/tests/TestShell.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/QtInteraction.h"

namespace SuchTabFensterTest {

// The viewer: keeps the lines of every document shown.
class Betrachter : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& d, const zk::print::ViewerRequest&, bool*) override {
        for (const auto& seite : d.pages) zeilen << seite.textLines();
        ++gezeigt;
        return true;
    }
    QStringList zeilen;
    int gezeigt = 0;
};

class Fenster : public SuchTabTest::Fixture {
protected:
    Fenster() { zk::currentProject().gProjekt = basis(); }
    // The text of the entry `schluessel` on disk; empty when there is none.
    QString bez(const QString& datei, const QString& schluessel) {
        SuchTabTest::OffeneDatei d(datei, 102);
        QString k = schluessel;
        qint32 letzter = 0, satz = 0;
        bool gefunden = false;
        GLTyp::PSTSatz e;
        if (!BIBModul01::DB_Seek(k, letzter, 90, d.kanal, satz, gefunden) || !gefunden) return QString();
        SuchTabDatei::Lesen(d.kanal, satz, e);
        return e.Bez.trimmed();
    }
    static int index(QChar art) {
        for (int i = 0; i < SuchTabArten::kAnzahl; ++i)
            if (SuchTabArten::Tabelle()[static_cast<size_t>(i)].buchstabe == art) return i + 1;
        return 0;
    }
};

TEST_F(Fenster, EditingANewEntryAndDeletingOne) {
    eintrag(QStringLiteral("W01"), QStringLiteral("Maurer"));
    eintrag(QStringLiteral("W02"), QStringLiteral("Zimmerer"));
    SuchTab3Frm frm;
    frm.setProperty("SuchTabVisibleAusser", index(u'W'));
    frm.setProperty("BasisPfad", basis());
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    ASSERT_EQ(frm.logik().Art(), QStringLiteral("W"));
    ASSERT_EQ(frm.model().maxRows(), 2);
    EXPECT_EQ(frm.model().activeRow(), 1);
    // Enter in the tree starts editing the first row's text.
    frm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    ASSERT_TRUE(frm.SmUITree->hasFocus());
    QTest::keyClick(frm.SmUITree, Qt::Key_Return);
    ASSERT_TRUE(frm.editor().editor().isVisible());

    // A text typed into row 1 is on disk once the row is left.
    zk::grid::GridCellEditor& zelle = frm.editor().editor();
    zelle.selectAll();
    QTest::keyClicks(&zelle, QStringLiteral("Maurermeister"));
    EXPECT_EQ(bez(pst(), QStringLiteral("W01")), QStringLiteral("Maurer"));
    QTest::keyClick(&zelle, Qt::Key_Down);
    EXPECT_EQ(frm.model().activeRow(), 2);
    EXPECT_EQ(bez(pst(), QStringLiteral("W01")), QStringLiteral("Maurermeister"));

    // Alt+Insert: the dialog proposes the next number; the entry is created.
    ui().expectWindow(QStringLiteral("SuchTabNeu3Frm"), [](QObject& w) {
        auto& neu = static_cast<SuchTabNeu3Frm&>(w);
        neu.show();
        EXPECT_EQ(neu.Im[0]->boxText().trimmed(), QStringLiteral("03"));
        QTest::keyClicks(neu.Im[1], QStringLiteral("Dachdecker"));
        // Enter in the last box is Ok
        QTest::keyClick(neu.Im[1], Qt::Key_Return);
        EXPECT_FALSE(neu.isVisible());
        return neu.result();
    });
    QTest::keyClick(&zelle, Qt::Key_Insert, Qt::AltModifier);
    EXPECT_EQ(bez(pst(), QStringLiteral("W03")), QStringLiteral("Dachdecker"));
    ASSERT_EQ(frm.model().maxRows(), 3);
    EXPECT_EQ(frm.model().activeRow(), 3);  // the new entry is current
    EXPECT_EQ(frm.model().text(2, 3).trimmed(), QStringLiteral("Dachdecker")) << "shown as stored";
    EXPECT_EQ(zelle.text().trimmed(), QStringLiteral("Dachdecker"));

    // Alt+Delete on row 2, "No" first, then "Yes".
    frm.editor().gehe(2, 2);
    ui().expectMessage(QStringLiteral("02"), zk::MsgAnswer::vbNo);
    QTest::keyClick(&zelle, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(bez(pst(), QStringLiteral("W02")), QStringLiteral("Zimmerer"));
    ui().expectMessage(QStringLiteral("02"), zk::MsgAnswer::vbYes);
    QTest::keyClick(&zelle, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_TRUE(bez(pst(), QStringLiteral("W02")).isEmpty());
    EXPECT_EQ(frm.model().maxRows(), 2);
    EXPECT_EQ(frm.model().text(1, 2).trimmed(), QStringLiteral("03"));
    frm.close();
}

// A new entry shows the text typed in the dialog at once, whether the
// dialog ends with Enter or with Ok, into a kind with entries or an empty
// one, reached from the edit menu or from a row being edited.
TEST_F(Fenster, ANewEntryShowsItsTextAtOnce) {
    const struct Fall {
        const char* name;
        int eintraege;  // numbered from 2
        bool mitOk;
        bool ausDerZeile;
        const char* nummer = nullptr;  // typed over the proposal
        int zeile = 0;                 // of the new entry; 0: the last
        bool baumTaste = false;        // Alt+Insert in the tree, not the menu
    } faelle[] = {
        {"Enter, kind with entries, from the menu", 1, false, false},
        {"Enter, Alt+Insert in the tree", 1, false, false, nullptr, 0, true},
        {"Ok, kind with entries, from the menu", 1, true, false},
        {"Enter, kind with entries, from a row", 1, false, true},
        {"Ok, kind with entries, from a row", 1, true, true},
        {"Enter, empty kind", 0, false, false},
        {"Ok, empty kind", 0, true, false},
        {"Enter, the new row below the view", 60, false, true},
        {"Ok, the new row below the view", 60, true, false},
        {"Enter, sorted before the row edited", 3, false, true, "01", 1},
        {"Ok, sorted before the row edited", 3, true, true, "01", 1},
        {"Enter, sorted into the place of the row edited", 1, false, true, "01", 1},
        {"Ok, sorted into the place of the row edited", 1, true, true, "01", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(pst());
        for (int i = 2; i < 2 + f.eintraege; ++i)
            eintrag(QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Maurer"));
        SuchTab3Frm frm;
        frm.setProperty("SuchTabVisibleAusser", index(u'W'));
        frm.setProperty("BasisPfad", basis());
        frm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
        frm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
        if (f.ausDerZeile) {
            QTest::keyClick(frm.SmUITree, Qt::Key_Return);
            if (f.eintraege > 1 && f.zeile != 0) QTest::keyClick(&frm.editor().editor(), Qt::Key_Down);
        }
        ui().expectWindow(QStringLiteral("SuchTabNeu3Frm"), [&f](QObject& w) {
            auto& neu = static_cast<SuchTabNeu3Frm&>(w);
            neu.show();
            if (f.nummer) neu.Im[0]->setBoxText(QString::fromLatin1(f.nummer));
            QTest::keyClicks(neu.Im[1], QStringLiteral("Dachdecker"));
            if (f.mitOk)
                QTest::mouseClick(neu.Cmd1[0], Qt::LeftButton);
            else
                QTest::keyClick(neu.Im[1], Qt::Key_Return);
            return neu.result();
        });
        if (f.ausDerZeile)
            QTest::keyClick(&frm.editor().editor(), Qt::Key_Insert, Qt::AltModifier);
        else if (f.baumTaste)
            QTest::keyClick(frm.SmUITree, Qt::Key_Insert, Qt::AltModifier);
        else
            frm.menBearbeiten[0]->trigger();  // "Neu" of the edit menu
        ui().verifyAllUsed();
        const int row = frm.model().activeRow();
        ASSERT_EQ(frm.model().maxRows(), f.eintraege + 1);
        ASSERT_EQ(row, f.zeile ? f.zeile : f.eintraege + 1);
        const QString nr = QStringLiteral("W") + frm.model().text(1, row).trimmed();
        EXPECT_EQ(bez(pst(), nr), QStringLiteral("Dachdecker"));
        EXPECT_EQ(frm.model().text(2, row).trimmed(), QStringLiteral("Dachdecker"));
        EXPECT_EQ(frm.editor().editor().text().trimmed(), QStringLiteral("Dachdecker"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(frm.editor().editor().isVisible());
        const QRect zelle = frm.SS->cellRect(2, row);
        const QRect feld(frm.editor().editor().mapTo(frm.SS->viewport(), QPoint(0, 0)),
                         frm.editor().editor().size());
        EXPECT_TRUE(feld.intersects(zelle)) << "the editor stands over the new row";
        for (int r = 1; r <= frm.model().maxRows(); ++r)
            if (r != row) {
                EXPECT_EQ(frm.model().text(2, r).trimmed(), QStringLiteral("Maurer")) << "row " << r;
            }
        // Leaving the row keeps the text, on screen and on disk.
        QTest::keyClick(&frm.editor().editor(), Qt::Key_Up);
        EXPECT_EQ(frm.model().text(2, row).trimmed(), QStringLiteral("Dachdecker"));
        EXPECT_EQ(bez(pst(), nr), QStringLiteral("Dachdecker"));
        frm.close();
    }
}

// The same through the running program's window runner, with the tree in
// the focus when "Neu" is given from the edit menu or the toolbar: the window
// coming back after the dialog keeps the new row's text in its editor, and
// the editor has the focus.
TEST_F(Fenster, ANewEntryFromTheTreeThroughTheProgramsWindowRunnerKeepsItsText) {
    for (const bool leiste : {false, true}) {
        SCOPED_TRACE(leiste ? "toolbar" : "edit menu");
        QFile::remove(pst());
        eintrag(QStringLiteral("W01"), QStringLiteral("Maurer"));
        SuchTab3Frm frm;
        frm.setProperty("SuchTabVisibleAusser", index(u'W'));
        frm.setProperty("BasisPfad", basis());
        frm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
        frm.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
        ASSERT_TRUE(frm.SmUITree->hasFocus());
        const zk::InteractionSlot::Scope<zk::QtInteraction> echt;
        bool getippt = false;
        QTimer::singleShot(0, [&getippt] {
            auto* neu = qobject_cast<SuchTabNeu3Frm*>(QApplication::activeModalWidget());
            if (!neu) return;
            // The user types once the dialog has the keys.
            if (!QTest::qWaitFor([neu] {
                    return QApplication::focusWidget() && QApplication::focusWidget()->window() == neu;
                })) {
                neu->reject();
                return;
            }
            getippt = true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the proposed number
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Dachdecker"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Ok
        });
        if (leiste)
            frm.ToBa1->itemByKey(QStringLiteral("ID_New"))->action->trigger();
        else
            frm.menBearbeiten[0]->trigger();
        ASSERT_TRUE(getippt);
        zk::grid::GridCellEditor& zelle = frm.editor().editor();
        ASSERT_TRUE(QTest::qWaitFor([&zelle] { return zelle.hasFocus(); }));
        ASSERT_EQ(frm.model().maxRows(), 2);
        EXPECT_EQ(frm.model().activeRow(), 2);
        EXPECT_EQ(bez(pst(), QStringLiteral("W02")), QStringLiteral("Dachdecker"));
        EXPECT_EQ(frm.model().text(2, 2).trimmed(), QStringLiteral("Dachdecker"));
        EXPECT_TRUE(zelle.isVisible());
        EXPECT_EQ(zelle.text().trimmed(), QStringLiteral("Dachdecker")) << "the row's editor shows the text";
        // Leaving the row keeps the text, on screen and on disk.
        QTest::keyClick(&zelle, Qt::Key_Up);
        EXPECT_EQ(frm.model().text(2, 2).trimmed(), QStringLiteral("Dachdecker"));
        EXPECT_EQ(bez(pst(), QStringLiteral("W02")), QStringLiteral("Dachdecker"));
        frm.close();
    }
}

TEST_F(Fenster, TheImportWindowTakesATickedKindOverAndShowsTheLog) {
    const QString quelle = path(QStringLiteral("VORLAGE.PST"));
    eintragIn(quelle, QStringLiteral("W05"), QStringLiteral("Fliesenleger"));
    eintragIn(quelle, QStringLiteral("Q01"), QStringLiteral("Top 1"));
    eintrag(QStringLiteral("W01"), QStringLiteral("Maurer"));
    zk::print::PrintOutputSlot::Scope<Betrachter> viewer;
    zk::DialogRegistryScope fenster;
    zk::test::TestShell shell;
    SuchtabellenAnmelden(shell);

    SuchTab3Frm frm;
    frm.setProperty("SuchTabVisibleAusser", index(u'W'));
    frm.setProperty("BasisPfad", basis());
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    ui().expectWindow(QStringLiteral("SuchTabImportFrm"), [&](QObject& w) {
        auto& imp = static_cast<SuchTabImportFrm&>(w);
        imp.show();
        EXPECT_FALSE(imp.Command1[1]->isEnabled());
        ui().expectFile(basis().toLower() + QStringLiteral(".pst"));  // the own file: refused
        ui().expectMessage(QStringLiteral("kann nicht als Vorlage"));
        QTest::mouseClick(imp.Command2, Qt::LeftButton);
        EXPECT_FALSE(imp.Command1[1]->isEnabled());
        ui().expectFile(quelle);
        QTest::mouseClick(imp.Command2, Qt::LeftButton);
        ui().expectFile(std::nullopt);  // a second, cancelled choice keeps it
        QTest::mouseClick(imp.Command2, Qt::LeftButton);
        EXPECT_TRUE(imp.Command1[1]->isEnabled());
        EXPECT_EQ(imp.logik().Quelle(), quelle);
        const QList<QTreeWidgetItem*> gewerk =
            imp.TreeView->findItems(zk::Txt(1590), Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(gewerk.size(), 1);
        if (gewerk.isEmpty()) return 0;
        gewerk.front()->setCheckState(0, Qt::Checked);
        EXPECT_EQ(gewerk.front()->parent()->checkState(0), Qt::Unchecked);  // "Top" is not ticked
        ui().expectMessage(QStringLiteral("1 Datensatz neu übernommen, 0 geändert, 0 übersprungen."));
        QTest::mouseClick(imp.Command1[1], Qt::LeftButton);
        EXPECT_EQ(ui().shownMessages().back().style & 0x70, zk::MsgStyle::vbInformation);
        return imp.result();
    });
    frm.menBearbeiten_Click(5);
    EXPECT_EQ(bez(pst(), QStringLiteral("W05")), QStringLiteral("Fliesenleger"));
    EXPECT_TRUE(bez(pst(), QStringLiteral("Q01")).isEmpty());
    EXPECT_EQ(frm.model().maxRows(), 2);  // the editor shows the new entry
    EXPECT_EQ(viewer->gezeigt, 1);
    EXPECT_TRUE(
        viewer->zeilen.filter(QStringLiteral("05")).filter(QStringLiteral("wurde eingefügt")).size() == 1)
        << viewer->zeilen.join(u'\n').toStdString();
    frm.close();
}

}  // namespace SuchTabFensterTest
