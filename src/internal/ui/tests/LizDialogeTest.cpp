// The dialogs of the customer module editor as a user works them: the module
// filter (Escape, the article search from the list), the export options,
// the escalation table editor (cancel and the close box write nothing,
// "&Ok" switches), the dispatch list, and the editor's own window rules.
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "internal/core/GleitungstabelleFormat.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "internal/ui/LiModFilterFrm.h"
#include "internal/ui/Liz2004ExpFrm.h"
#include "internal/ui/LizGleitTabFrm.h"
#include "internal/ui/LizVerwFrm.h"
#include "internal/ui/frmZk4VersListe.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "testsupport/Fixture.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/ScreenRoom.h"

namespace LizDialogeTestDetail {

// A project with one customer, HUBER, who holds module WS01, and a price list of three articles.
// 01F and WS01 count as modules and PA-SW does not, which the dispatch list test relies on.
class Dialoge : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        ordner_ = folder() + QStringLiteral("/");
        // The expected path of "AUSGABE.TXT" is built from this folder, so it is set before a
        // dialog is created.
        zk::folderSettings().glExpPf = ordner_;
        LizenzTest::Anlegen(ordner_, path(QStringLiteral("PL")),
                            {{QStringLiteral("HUBER"), {LizenzTest::Modul("WS01", 1, 0)}}},
                            {PlTest::Artikel(QStringLiteral("01F"), QStringLiteral("Programm")),
                             PlTest::Artikel(QStringLiteral("PA-SW"), QStringLiteral("Paket")),
                             PlTest::Artikel(QStringLiteral("WS01"), QStringLiteral("Grundmodul"))});
        LizenzTest::Adressen({{QStringLiteral("HUBER"), QStringLiteral("Huber")}});
    }
    QString ordner_;
};

// WelcherButton tells how the filter was left: 0 before a choice, 3 after Escape, 1 after a click
// on C1[1].
TEST_F(Dialoge, EscapeInTheFilterCountsAsCancelWhereverTheFocusIs) {
    LiModFilterFrm frm;
    frm.Form_Load();
    frm.show();
    EXPECT_EQ(frm.logik().WelcherButton(), 0);
    // The key goes to the text box and not to the form, so the form has to catch Escape from a
    // child that holds the focus.
    frm.MTxt->setFocus();
    QTest::keyClick(frm.MTxt, Qt::Key_Escape);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.logik().WelcherButton(), 3);
    // Shown again, it keeps its choices.
    frm.show();
    // Choosing Opt[5] disables Opt[3] and is what AuswahlWart later reports as 3.
    frm.Opt[5]->click();
    EXPECT_FALSE(frm.Opt[3]->isEnabled());
    QTest::mouseClick(frm.C1[1], Qt::LeftButton);
    // The 3 left by the Escape above must be replaced, not kept from the first showing.
    EXPECT_EQ(frm.logik().WelcherButton(), 1);
    EXPECT_EQ(frm.logik().AuswahlWart(), 3);
}

// F3 has to open the article search on tab 2 and F2 on tab 1.
TEST_F(Dialoge, TheArticleSearchFromTheListStartsOnTheTabOfTheKey) {
    LiModFilterFrm frm;
    frm.Form_Load();
    frm.show();
    frm.List1->setFocus();
    // Row 1 rather than 0, so that a reset of the list to its first row would be noticed.
    frm.List1->setCurrentRow(1);
    // Starts at 0, which is neither of the expected tabs, so a search that never opens fails the
    // check.
    int tab = 0;
    // The answer is set up before the key press, because the search opens and closes within it.
    // The tab is read inside the handler, while the window still exists.
    ui().expectWindow(QStringLiteral("Zk4PrLiSucheFrm"), [&](QObject& o) {
        tab = static_cast<Zk4PrLiSucheFrm&>(o).pAktivTab;
        return 0;  // cancelled
    });
    QTest::keyClick(frm.List1, Qt::Key_F3);
    EXPECT_EQ(tab, 2);
    EXPECT_EQ(frm.List1->currentRow(), 1) << "cancelled: the entry stays";
    ui().expectWindow(QStringLiteral("Zk4PrLiSucheFrm"), [&](QObject& o) {
        tab = static_cast<Zk4PrLiSucheFrm&>(o).pAktivTab;
        return 0;
    });
    QTest::keyClick(frm.List1, Qt::Key_F2);
    EXPECT_EQ(tab, 1);
}

TEST_F(Dialoge, TheExportOptionsAskForANameAndEscapeExportsNothing) {
    Liz2004ExpFrm frm;
    frm.show();
    EXPECT_EQ(frm.TqTextBox1[1]->text(), ordner_ + QStringLiteral("STAMM___.LIV"));
    // Stands in for the user's choice in the file dialog, which Command2 opens.
    ui().expectFile(ordner_ + QStringLiteral("liste.XLS"));
    QTest::mouseClick(frm.Command2, Qt::LeftButton);
    EXPECT_EQ(frm.TqTextBox1[2]->text(), ordner_ + QStringLiteral("liste.XLS"));
    // Option1[1] chooses the export that is not XLS; FileName then gives the path without the
    // extension, "liste" instead of "liste.XLS".
    frm.Option1[1]->click();
    QTest::mouseClick(frm.Command1, Qt::LeftButton);
    EXPECT_TRUE(frm.logik().ExitOk);
    EXPECT_FALSE(frm.logik().xls);
    EXPECT_EQ(frm.logik().FileName(), ordner_ + QStringLiteral("liste"));
    // ExitOk is still true from the first export, so the check after Escape proves that cancelling
    // resets it.
    frm.show();
    frm.TqTextBox1[2]->setFocus();
    QTest::keyClick(frm.TqTextBox1[2], Qt::Key_Escape);
    EXPECT_FALSE(frm.logik().ExitOk);
}

TEST_F(Dialoge, EscalationTablesCancelWritesNothingAndOkSwitches) {
    const QString wb = Gleitungstabelle::Pfad(ordner_, QStringLiteral("WB"));
    const QString wg = Gleitungstabelle::Pfad(ordner_, QStringLiteral("WG"));
    // The files are compared byte by byte, so the header carries the umlaut as the single byte FC.
    // The escape ends before the "p", which is no hexadecimal digit.
    const QByteArray kopf = "\"Typ\",\"Monat\",\"Index\",\"Verkn\xFCpfungsfaktor\",\"Index_Neu\"\r\n";
    zk::test::WriteFile(wb, kopf + "\"WB\",\"2024-01\",123.46,1,123.46\r\n");
    zk::test::WriteFile(wg, kopf);
    LizGleitTabFrm frm;
    frm.show();
    EXPECT_EQ(frm.Tx->text(), wb);
    EXPECT_EQ(frm.Cmd[1]->toolTip(), QStringLiteral("Eingaben werden nicht gespeichert"));
    // An edit is made first, so that cancelling has something to discard.
    frm.logik().SS.setText(3, 1, QStringLiteral("1"));
    QTest::mouseClick(frm.Cmd[1], Qt::LeftButton);
    EXPECT_EQ(zk::test::ReadFile(wb), kopf + "\"WB\",\"2024-01\",123.46,1,123.46\r\n");
    LizGleitTabFrm zwei;
    zwei.show();
    // Picking the other table and pressing "&Ok" moves the same window on to WG, and the WB file
    // must hold the same bytes as before.
    zwei.Combo->setCurrentIndex(1);
    QTest::mouseClick(zwei.Cmd[0], Qt::LeftButton);
    EXPECT_EQ(zwei.logik().code(), QStringLiteral("WG"));
    EXPECT_EQ(zwei.Tx->text(), wg);
    EXPECT_EQ(zk::test::ReadFile(wb), kopf + "\"WB\",\"2024-01\",123.46,1,123.46\r\n") << "full precision";
    // Again an unsaved edit, this time dropped by closing the window; the WG file keeps nothing
    // but its header line.
    zwei.logik().SS.setText(1, 1, QStringLiteral("WG"));
    zwei.close();  // the close box writes nothing
    EXPECT_EQ(zk::test::ReadFile(wg), kopf);
}

TEST_F(Dialoge, TheDispatchListListsModulesAndWritesTheLegend) {
    frmZk4VersListe frm;
    frm.show();
    // An ASSERT, because the next check reads item 0, which would be null in an empty list.
    ASSERT_EQ(frm.List1->count(), 2) << "01F and WS01; the package is no module";
    EXPECT_EQ(frm.List1->item(0)->text().size(), 60);
    const QString aus = ordner_ + QStringLiteral("AUSGABE.TXT");
    EXPECT_EQ(frm.Text1[2]->text(), aus);
    // A file already lies at the target. The result has to begin with the legend, so appending to
    // the old content would fail.
    zk::test::WriteFile(aus, QByteArray(3000, 'x'));
    // No article is selected here, so the 54 lines counted below come about without a choice.
    QTest::mouseClick(frm.Command1[0], Qt::LeftButton);
    const QByteArray b = zk::test::ReadFile(aus);
    EXPECT_TRUE(b.startsWith("Legende:\r\nModulgruppe 1\t\r\n"));
    EXPECT_EQ(b.count('\n'), 54);
}

TEST_F(Dialoge, ThePriceListOfTheDispatchListThatDoesNotOpenIsSaid) {
    // Replaces the price list set up by the fixture with a path in a folder that was not created.
    zk::currentProject().gPreisliste = path(QStringLiteral("fehlt/PL"));
    errors().expect(0);
    ui().expectMessage(QStringLiteral("konnte nicht geöffnet werden"));
    frmZk4VersListe frm;
    // Called directly and not through show(), which would load a second time and show the message
    // again.
    frm.Form_Load();
    EXPECT_EQ(frm.List1->count(), 0);
}

TEST_F(Dialoge, TheInternalEntriesShowOnlyInTheInternalModeAndTheWindowKeepsItsLeastSize) {
    // Each pass sets the mode before it constructs the window, so both states of the entries are
    // seen on a fresh form.
    for (const bool intern : {false, true}) {
        zk::programModes().gInternModus = intern;
        LizVerwFrm frm;
        int unload = 0;
        QObject::connect(&frm, &LizVerwFrm::OnFormUnload, [&](int) { ++unload; });
        ASSERT_TRUE(frm.Form_Open(QStringLiteral("HUBER")));
        EXPECT_EQ(frm.aktionen.at(QStringLiteral("mnuBearbeiten(7)"))->isVisible(), intern);
        EXPECT_EQ(frm.aktionen.at(QStringLiteral("mnuTests(9)"))->isVisible(), intern);
        EXPECT_FALSE(frm.aktionen.at(QStringLiteral("mnuPrint(1)"))->isEnabled()) << "not registered yet";
        frm.show();
        frm.resize(100, 100);
        // The least height is 600 or the room on the screen, whichever is smaller: with a room of
        // 480 the window need only be 480 high.
        EXPECT_GE(frm.height(), std::min(600, zk::ScreenRoom().height()));
        EXPECT_GE(frm.width(), 400);
        frm.close();
        // One close must report the unloading exactly once.
        EXPECT_EQ(unload, 1);
    }
}

}  // namespace LizDialogeTestDetail
