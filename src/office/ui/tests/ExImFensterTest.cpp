// The exchange windows on their own: the limits refuse a number limit that
// is no number and stay open, the take-over options refuse OK without a
// ticked field, the control window asks before it closes only while a run
// may be going, and the registration puts the control window and the
// article command in place.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/FolderSettings.h"
#include "base/core/ModalParameters.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "office/ui/ExImAnmelden.h"
#include "office/ui/ExImContr2Frm.h"
#include "office/ui/ExImContrFrm.h"
#include "office/ui/frmAdrCsv.h"
#include "office/ui/frmExImGrenzen.h"
#include "shell/core/tests/TestShell.h"
#include "shell/hooks/ShellCommands.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace ExImFensterTestDetail {

using zk::Txt;

class ExImFensterTest : public zk::test::Fixture {
protected:
    static auto& p() { return zk::modalParameters().gParameter; }
};

TEST_F(ExImFensterTest, TheLimitsRefuseANumberLimitThatIsNoNumberAndStayOpen) {
    p()[1] = 500;
    p()[2] = QStringList{QStringLiteral("Nummer"), QStringLiteral("Preis")};
    // A to-limit that is no number, as a caller may hand it in.
    p()[3] = QVariantList(2);
    p()[4] = QVariantList{QVariant(), QStringLiteral("zwei")};
    p()[5] = QStringList{QStringLiteral("M10"), QStringLiteral("#,0.00;;\\ \\")};
    p()[6] = QVariantList(2);
    p()[7] = QString();
    frmExImGrenzen g;
    g.pAuswahl = {QStringLiteral("Preis")};
    g.Form_Load();
    g.show();
    EXPECT_EQ(g.Combo1->count(), 2);
    // The price's to-limit is refused, naming the row.
    ui().expectMessage(QStringLiteral("Preis"));
    QTest::mouseClick(g.cmd1[0], Qt::LeftButton);
    ui().verifyAllUsed();
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(p()[1].isNull());

    // Mended and confirmed: the limits come back, the number as the field's format shows it.
    g.model().setText(3, 2, QString());
    QTest::keyClick(&g.editor().editor(), Qt::Key_Down);
    QTest::keyClicks(&g.editor().editor(), QStringLiteral("2,5"));
    QTest::mouseClick(g.cmd1[0], Qt::LeftButton);
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(p()[1], QVariant(true));
    EXPECT_EQ(p()[2].toList().at(1).toString().trimmed(), QStringLiteral("2,50"));
    EXPECT_TRUE(p()[3].toList().at(1).toString().isEmpty());
    EXPECT_EQ(p()[6].toString(), Txt(98044));
}

TEST_F(ExImFensterTest, EscapeLeavesTheLimitsUntaken) {
    p()[1] = 500;
    p()[2] = QStringList{QStringLiteral("Nummer")};
    p()[5] = QStringList{QStringLiteral("M10")};
    frmExImGrenzen g;
    g.Form_Load();
    g.show();
    QTest::keyClicks(&g.editor().editor(), QStringLiteral("A1"));
    QTest::keyClick(&g.editor().editor(), Qt::Key_Escape);
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(p()[1], QVariant(false));
    EXPECT_TRUE(p()[2].isNull());
}

TEST_F(ExImFensterTest, F2LooksUpTheAddressAndTheBranchOfTheirRows) {
    zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
    AdrEditorTest::Adressordner();
    const QStringList namen = {Txt(5115), Txt(5885) + QStringLiteral(" 1"), Txt(5885) + QStringLiteral(" 2"),
                               QStringLiteral("Ort")};
    p()[1] = 51;
    p()[2] = namen;
    p()[5] =
        QStringList{QStringLiteral("M10"), QStringLiteral("M6"), QStringLiteral("M6"), QStringLiteral("a")};
    frmExImGrenzen g;
    g.Form_Load();
    g.show();
    ASSERT_EQ(g.model().maxRows(), 3);  // one row for the branch group
    ui().expectWindow(QStringLiteral("ADRSuchen3Frm"), [](QObject& o) {
        auto& suche = static_cast<ADRSuchen3Frm&>(o);
        EXPECT_EQ(suche.pF2F3Key, 113);
        suche.show();
        QTest::keyClick(suche.SS[0], Qt::Key_Down);
        QTest::keyClick(suche.SS[0], Qt::Key_Down);
        QTest::keyClick(suche.SS[0], Qt::Key_Return);
        return suche.result();
    });
    QTest::keyClick(&g.editor().editor(), Qt::Key_F2);
    EXPECT_EQ(g.model().text(2, 1), QStringLiteral("ZWEITE"));
    ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject& o) {
        auto& viewer = static_cast<Tq4ArrayViewerFrm&>(o);
        viewer.show();
        EXPECT_EQ(viewer.logik().grid().maxRows(), 1);
        viewer.logik().grid().setActiveCell(1, 1);
        QTest::mouseClick(&viewer.Cmd(0), Qt::LeftButton);
        return 1;
    });
    QTest::keyClick(&g.editor().editor(), Qt::Key_Down);
    QTest::keyClick(&g.editor().editor(), Qt::Key_F2);
    EXPECT_EQ(g.model().text(2, 2), QStringLiteral("000010"));
    // A row without a lookup: nothing.
    QTest::keyClick(&g.editor().editor(), Qt::Key_Down);
    QTest::keyClick(&g.editor().editor(), Qt::Key_F2);
    ui().verifyAllUsed();
}

TEST_F(ExImFensterTest, TheMappingStaysOpenWhenConfirmingIsRefusedOrTheTargetNotChosen) {
    const auto dialog = [&](int richtung) {
        p()[1] = richtung;
        p()[3] = QStringList{QStringLiteral("Nr"), QStringLiteral("Name")};
        p()[4] = QStringList{QStringLiteral("M10"), QStringLiteral("a")};
        p()[5] = 500;
        auto d = std::make_unique<frmAdrCsv>();
        d->Form_Load();
        d->show();
        return d;
    };
    // Import: the key not paired is named, whichever button answers.
    zk::test::WriteFile(path(QStringLiteral("a.txt")), "Nr;Name\r\n");
    auto i = dialog(0);
    ui().expectFile(path(QStringLiteral("a.txt")));
    i->Form_Activate();
    i->List1[0]->item(1)->setSelected(true);
    i->List1[1]->item(1)->setSelected(true);
    QTest::mouseClick(i->Cmd1[4], Qt::LeftButton);
    ASSERT_TRUE(i->Cmd1[0]->isEnabled());
    ui().expectMessage(QStringLiteral("\"Nr\""), zk::MsgAnswer::vbOK);
    QTest::mouseClick(i->Cmd1[0], Qt::LeftButton);
    EXPECT_TRUE(i->isVisible());
    EXPECT_TRUE(p()[1].isNull());

    // Export: the save chooser cancelled leaves the dialog open; "E&xit" closes it unconfirmed.
    auto e = dialog(1);
    e->Form_Activate();
    e->List1[0]->item(0)->setSelected(true);
    QTest::mouseClick(e->Cmd1[5], Qt::LeftButton);
    ui().expectFile(std::nullopt);
    QTest::mouseClick(e->Cmd1[0], Qt::LeftButton);
    EXPECT_TRUE(e->isVisible());
    e->menBearbeiten[7]->trigger();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(p()[1], QVariant(false));
    EXPECT_TRUE(p()[2].isNull());
}

// The remembered mapping pairs a file of other columns by column name, and
// the dialog says that the columns differ before anything can be imported;
// a mapping of an earlier version, which knows only column places, is
// still taken and said to be checked.
TEST_F(ExImFensterTest, ARememberedMappingOnAFileOfOtherColumnsGoesByNameAndIsSaid) {
    const auto dialog = [&](const QString& datei) {
        p()[1] = 0;
        p()[3] = QStringList{QStringLiteral("Nr"), QStringLiteral("Name")};
        p()[4] = QStringList{QStringLiteral("M10"), QStringLiteral("a")};
        p()[5] = 500;
        auto d = std::make_unique<frmAdrCsv>();
        d->Form_Load();
        d->show();
        ui().expectFile(path(datei));
        return d;
    };
    const auto paare = [](const frmAdrCsv& d) {
        QStringList out;
        for (int i = 0; i < d.List1[0]->count(); ++i) {
            const QString t = d.List1[0]->item(i)->text();
            const qsizetype at = t.indexOf(QStringLiteral("<==>"));
            if (at >= 0) out << t.left(at).trimmed() + QStringLiteral("<==>") + t.mid(at + 4).trimmed();
        }
        return out;
    };
    // Made on a file "Nr;Name" and confirmed.
    zk::test::WriteFile(path(QStringLiteral("a.txt")), "Nr;Name\r\n1;A\r\n");
    {
        auto d = dialog(QStringLiteral("a.txt"));
        d->Form_Activate();
        for (int i = 0; i < 2; ++i) {
            d->List1[0]->clearSelection();
            d->List1[1]->clearSelection();
            d->List1[0]->item(i)->setSelected(true);
            d->List1[1]->item(0)->setSelected(true);
            QTest::mouseClick(d->Cmd1[4], Qt::LeftButton);
        }
        ASSERT_EQ(paare(*d), (QStringList{QStringLiteral("Nr<==>Nr"), QStringLiteral("Name<==>Name")}));
        QTest::mouseClick(d->Cmd1[0], Qt::LeftButton);
        ASSERT_FALSE(d->isVisible());
    }
    // The same columns again: the pairs, nothing to say.
    {
        auto d = dialog(QStringLiteral("a.txt"));
        d->Form_Activate();
        EXPECT_EQ(paare(*d), (QStringList{QStringLiteral("Nr<==>Nr"), QStringLiteral("Name<==>Name")}));
        ui().verifyAllUsed();
        d->reject();
    }
    // Another file whose first column is the fax: paired by name, and said.
    zk::test::WriteFile(path(QStringLiteral("b.txt")), "Fax;Name;Nr\r\n");
    {
        auto d = dialog(QStringLiteral("b.txt"));
        ui().expectMessage(QStringLiteral("Gespeichert: Nr, Name\nDiese Datei: Fax, Name, Nr"));
        d->Form_Activate();
        ui().verifyAllUsed();
        EXPECT_EQ(paare(*d), (QStringList{QStringLiteral("Nr<==>Nr"), QStringLiteral("Name<==>Name")}));
        ASSERT_EQ(d->List1[1]->count(), 1);
        EXPECT_EQ(d->List1[1]->item(0)->text().trimmed(), QStringLiteral("Fax"));
        d->reject();
    }
    // A mapping written by an earlier version: by place, and said.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("500ImFieldSpalten"), QString());
    {
        auto d = dialog(QStringLiteral("b.txt"));
        ui().expectMessage(QStringLiteral("früheren Version"));
        d->Form_Activate();
        ui().verifyAllUsed();
        EXPECT_EQ(paare(*d), (QStringList{QStringLiteral("Nr<==>Fax"), QStringLiteral("Name<==>Name")}));
        d->reject();
    }
}

TEST_F(ExImFensterTest, TheTakeOverOptionsNeedATickedFieldToUpdate) {
    ExImContr2Frm t;
    t.setListArray({QStringLiteral("K <==> Nr"), QStringLiteral("A <==> Name"), QString()});
    t.show();
    ASSERT_EQ(t.List1->count(), 1);
    ui().expectMessage(Txt(98008));
    QTest::mouseClick(t.Command1[0], Qt::LeftButton);
    EXPECT_TRUE(t.isVisible());
    // "alle" ticks the line also while the list is off.
    t.Option2[0]->click();
    EXPECT_FALSE(t.List1->isEnabled());
    QTest::mouseClick(t.Command2[0], Qt::LeftButton);
    EXPECT_EQ(t.List1->item(0)->checkState(), Qt::Checked);
    t.Option1[1]->click();
    EXPECT_FALSE(t.Command1[0]->isEnabled());
    t.Option2[1]->click();
    QTest::mouseClick(t.Command1[0], Qt::LeftButton);
    EXPECT_FALSE(t.isVisible());
    EXPECT_FALSE(t.Cancel());
    EXPECT_TRUE(t.logik().Optionen({QStringLiteral("K"), QStringLiteral("A")}).feldAktualisieren(1));
}

TEST_F(ExImFensterTest, TheControlWindowAsksBeforeClosingOnlyWhileARunMayGo) {
    p()[1] = 51;
    p()[2] = 0;
    ExImContrFrm f;
    f.Form_Load();
    EXPECT_EQ(f.windowTitle(), f.logik().Titel);
    f.show();
    f.logik().AbbruchFrage = true;
    ui().expectMessage(f.logik().Titel, zk::MsgAnswer::vbNo);
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.logik().Abbruch);
    ui().expectMessage(f.logik().Titel, zk::MsgAnswer::vbYes);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.logik().Abbruch);
}

TEST_F(ExImFensterTest, TheRegistrationPutsTheWindowAndTheArticleCommandInPlace) {
    zk::ShellCommandsScope commands;
    zk::DialogRegistryScope dialogs;
    zk::test::TestShell shell;
    ExImAnmelden(shell);
    std::unique_ptr<QObject> w = zk::DialogRegistry::current().create(QStringLiteral("ExImContrFrm"));
    EXPECT_NE(qobject_cast<ExImContrFrm*>(w.get()), nullptr);
    // "Artikel &Export": the window of kind 500 in the direction of the entry.
    ui().expectWindow(QStringLiteral("ExImContrFrm"), [](QObject& o) {
        auto& f = static_cast<ExImContrFrm&>(o);
        f.Form_Load();
        EXPECT_EQ(f.logik().ExImArt, 500);
        EXPECT_EQ(f.logik().Richtung, 1);
        return 0;
    });
    EXPECT_TRUE(zk::ShellCommands::current().run(QStringLiteral("Call02Bas.ExImContrAufrufen"), 1));
}

}  // namespace ExImFensterTestDetail
