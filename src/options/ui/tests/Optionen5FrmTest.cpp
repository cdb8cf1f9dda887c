// The options dialog as a window: opening through the window runner, the
// visibility rules of the pages, the ways it closes, page activation.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "options/core/tests/OptionenTestSupport.h"
#include "options/ui/Optionen5Frm.h"
#include "options/ui/QtOptionenSchriften.h"
#include "options/ui/OptionenBefehle.h"
#include "shell/hooks/ShellCommands.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/WindowHelp.h"

namespace Optionen5FrmTestDetail {

// Supplies oeffnen for the tests that go through the menu command. A test that needs its own fonts
// builds the dialog directly instead, because the command takes no font source.
class Optionen5FrmTest : public OptionenTest::Fixture {
protected:
    // Opens the dialog through its menu command; `work` handles the window.
    void oeffnen(std::function<void(Optionen5Frm&)> work) {
        // The scope has to stand before Anmelden, which writes into ShellCommands::current().
        zk::ShellCommandsScope befehle;
        OptionenBefehle::Anmelden({});
        // The handler stands in for the modal run. It shows the window itself, since the
        // visibility and focus checks in the tests need a shown dialog, and returns the result
        // that accept or reject left behind. The cast relies on the name belonging to an
        // Optionen5Frm.
        ui().expectWindow(QStringLiteral("Optionen5Frm"), [work](QObject& w) {
            auto& frm = static_cast<Optionen5Frm&>(w);
            frm.show();
            work(frm);
            return frm.result();
        });
        // A failed ASSERT leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(zk::ShellCommands::current().run(QStringLiteral("Optionen5Frm")));
    }
};

TEST_F(Optionen5FrmTest, ThisProgramHidesTheProfileLanguageMenuCountAndPriceDatabaseControls) {
    oeffnen([](Optionen5Frm& f) {
        EXPECT_EQ(f.windowTitle(), zk::Txt(875));
        EXPECT_EQ(f.SSTab->count(), 7);
        // The ampersand makes the page number the tab's shortcut key, so it is part of the
        // expected text.
        EXPECT_EQ(f.SSTab->tabText(0), QStringLiteral("&1 - ") + zk::Txt(1070));
        EXPECT_EQ(f.SSTab->currentIndex(), 0);
        EXPECT_FALSE(f.Frame1_0->isVisible());
        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // for a control that merely sits on a page not in front, and so would prove nothing for
        // the other pages.
        EXPECT_TRUE(f.cmdBDBZugangsDaten->isHidden());
        EXPECT_TRUE(f.Frame3[3]->isHidden());
        EXPECT_TRUE(f.SpinMenEntries->isHidden());
        EXPECT_TRUE(f.L3_9->isHidden());
        EXPECT_TRUE(f.Chk5[2]->isHidden());
        EXPECT_TRUE(f.TqTextBox51[3]->isHidden());
        EXPECT_FALSE(f.E1[1]->isHidden());
        EXPECT_EQ(f.ListView1->topLevelItemCount(), 14);
        EXPECT_EQ(f.E1[10]->echoMode(), QLineEdit::Password);
        EXPECT_EQ(f.TqTextBox51[5]->echoMode(), QLineEdit::Password);
        EXPECT_EQ(f.E1[1]->maxLength(), 6);
        // The folder rows count from 1 here, while the items of ListView1 count from 0: row 14 is
        // item 13.
        for (int r : {2, 11, 12, 13, 14}) EXPECT_TRUE(f.modell().ordner[r].grau) << r;
        EXPECT_FALSE(f.modell().ordner[3].grau);
        f.reject();
    });
}

TEST_F(Optionen5FrmTest, AGreyRowCannotBeChangedWithTheFolderChooser) {
    oeffnen([this](Optionen5Frm& f) {
        // Takes the row number counted from 1, so klick(12) hits item 11. visualItemRect gives
        // viewport coordinates, which is why the click goes to the viewport and not to the tree
        // widget.
        const auto klick = [&](int zeile) {
            QTreeWidgetItem* item = f.ListView1->topLevelItem(zeile - 1);
            const QRect r = f.ListView1->visualItemRect(item);
            QTest::mouseClick(f.ListView1->viewport(), Qt::LeftButton, {}, r.center());
        };
        klick(12);
        EXPECT_FALSE(f.cmdChange->isEnabled());
        f.cmdChange->click();  // disabled: no folder chooser
        klick(7);
        EXPECT_TRUE(f.cmdChange->isEnabled());
        // The answer for the folder chooser must be queued before the click that opens it. It has
        // no trailing slash; the dialog is expected to add one, both in the list and in the stored
        // setting.
        ui().expectFile(QStringLiteral("/neu/export"));
        f.cmdChange->click();
        // Item 6 is row 7, the row clicked last.
        EXPECT_EQ(f.ListView1->topLevelItem(6)->text(1), QStringLiteral("/neu/export/"));
        f.accept();
    });
    EXPECT_EQ(pk("glExpPf"), QStringLiteral("/neu/export/"));
}

TEST_F(Optionen5FrmTest, EscapeStoresNothingAndTheCloseBoxStoresLikeOk) {
    // A project folder set in memory only. Both runs check that closing the dialog, by Escape or
    // by the close box, does not replace it.
    zk::folderSettings().glPrjPf = QStringLiteral("/sitzung/");
    oeffnen([](Optionen5Frm& f) {
        f.E1[0]->setText(QStringLiteral("Neuer Name"));
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.geschlossen());
    });
    // An empty stored name also shows that the second run starts without the new one, so its later
    // check cannot pass on a leftover.
    EXPECT_TRUE(ck("UsrName").isEmpty());
    EXPECT_EQ(zk::folderSettings().glPrjPf, QStringLiteral("/sitzung/"));

    oeffnen([](Optionen5Frm& f) {
        f.E1[0]->setText(QStringLiteral("Neuer Name"));
        // close() goes through closeEvent, not through the OK button, and still has to store the
        // name.
        f.close();
        EXPECT_TRUE(f.geschlossen());
    });
    EXPECT_EQ(ck("UsrName"), QStringLiteral("Neuer Name"));
    EXPECT_EQ(zk::folderSettings().glPrjPf, QStringLiteral("/sitzung/"));
}

TEST_F(Optionen5FrmTest, OkWithAnEmptyUserCodeKeepsTheDialogOpenOnTheUserPage) {
    oeffnen([this](Optionen5Frm& f) {
        f.E1[1]->setText(QString());
        // Must be set before the click, because the message comes up while click() is still
        // running. Only the first 20 characters of the text are given.
        ui().expectMessage(zk::Txt(38123).left(20));
        f.cmdBeenden[1]->click();
        EXPECT_FALSE(f.geschlossen());
        // The dialog opens on page 0, so index 1 shows that the refused OK switched to the page
        // with the faulty field.
        EXPECT_EQ(f.SSTab->currentIndex(), 1);
        f.E1[1]->setText(QStringLiteral("NEU"));
        // The second OK proves that the refusal left the dialog usable: with a code filled in, the
        // same button closes it.
        f.cmdBeenden[1]->click();
        EXPECT_TRUE(f.geschlossen());
    });
    EXPECT_EQ(zk::programIdentity().glUsr, QStringLiteral("NEU"));
}

TEST_F(Optionen5FrmTest, OnlyTheCurrentPagesControlsAreEnabled) {
    oeffnen([](Optionen5Frm& f) {
        EXPECT_TRUE(f.ListView1->isEnabled());
        // E1(0) belongs to the second page and is therefore locked while the first is in front.
        EXPECT_FALSE(f.E1[0]->isEnabled());
        f.SSTab->setCurrentIndex(1);
        EXPECT_FALSE(f.ListView1->isEnabled());
        EXPECT_TRUE(f.E1[0]->isEnabled());
        EXPECT_TRUE(f.CSCmd->isEnabled());
        f.SSTab->setCurrentIndex(5);
        EXPECT_TRUE(f.Frame6_0->isEnabled());
        // List6 needs two things: its page in front and Option1(1) chosen. Changing to the page
        // alone leaves it locked.
        EXPECT_FALSE(f.List6->isEnabled());
        f.Option1[1]->click();
        EXPECT_TRUE(f.List6->isEnabled());
        f.SSTab->setCurrentIndex(6);
        EXPECT_TRUE(f.TqFrame[0]->isEnabled());
        EXPECT_FALSE(f.Frame6_0->isEnabled());
        f.reject();
    });
}

TEST_F(Optionen5FrmTest, APickedColourIsInForceAtOnceButStoredOnlyWithOk) {
    oeffnen([this](Optionen5Frm& f) {
        f.SSTab->setCurrentIndex(2);
        ui().expectWindow(QStringLiteral("ColorDialog"), [](QObject& w) {
            // Red is 0x10, green 0x20 and blue 0x30. The setting keeps red in the lowest byte, so
            // the value is 0x30 * 65536 + 0x20 * 256 + 0x10 = 0x302010.
            static_cast<QColorDialog&>(w).setCurrentColor(QColor(0x10, 0x20, 0x30));
            // 1 is QDialog::Accepted; the colour counts as chosen.
            return 1;
        });
        // Position 4 of the array is the button with index 11, as the indexes jump from 2 to 10.
        f.cmdHinterGr[4]->click();  // background of the locked areas
        EXPECT_EQ(zk::inputSettings().glHfgE, 0x302010u);
        f.reject();
    });
    // The colour in memory outlasts the cancel, while the stored key stays empty. Cancelling does
    // not bring the old colour back.
    EXPECT_EQ(zk::inputSettings().glHfgE, 0x302010u);
    EXPECT_TRUE(ck("glHfgE").isEmpty());
}

TEST_F(Optionen5FrmTest, TheNewsBoxAndTheIntervalFollowEachOther) {
    // Set before the dialog opens, since the settings are read while it loads. An interval above 0
    // ticks the news box.
    setCk("RSSUpdateInterval", QStringLiteral("12"));
    oeffnen([](Optionen5Frm& f) {
        f.SSTab->setCurrentIndex(6);
        EXPECT_TRUE(f.Check1[0]->isChecked());
        EXPECT_EQ(f.TqLabel1_2->text(), QStringLiteral("12"));
        EXPECT_FALSE(f.TqLabel1_2->isVisible()) << "the spin box shows the interval, no label beside it";
        // The toll calculator's web address shows whole.
        zk::MaskedLineEdit& maut = *f.TqTextBox51[6];
        EXPECT_FALSE(maut.text().isEmpty());
        // Compares the laid-out width with the text measured in the box's own font, with 8 pixels
        // to spare. The page is in front at this point, so the layout has given the box its real
        // size.
        EXPECT_GE(maut.width(), maut.fontMetrics().horizontalAdvance(maut.text()) + 8) << maut.width();
        f.Check1[0]->click();
        EXPECT_EQ(f.UpDown1->value(), 0);
        f.Check1[0]->click();
        // Ticking the box again starts at 5; the earlier 12 is not remembered.
        EXPECT_EQ(f.UpDown1->value(), 5);
        // Now the other direction: 0 in the spin box clears the tick and 7 sets it again, without
        // the tick changing the 7 back to 5. That 7 is what OK stores.
        f.UpDown1->setValue(0);
        EXPECT_FALSE(f.Check1[0]->isChecked());
        f.UpDown1->setValue(7);
        EXPECT_TRUE(f.Check1[0]->isChecked());
        f.accept();
    });
    EXPECT_EQ(ck("RSSUpdateInterval"), QStringLiteral("7"));
}

TEST_F(Optionen5FrmTest, EnterAndArrowKeysMoveBetweenTheBoxes) {
    oeffnen([](Optionen5Frm& f) {
        f.SSTab->setCurrentIndex(1);
        f.activateWindow();
        f.E1[0]->setFocus();
        QTest::keyClick(f.E1[0], Qt::Key_Return);
        // focusWidget() names the child that last took the focus inside this window, so the check
        // holds even if the desktop does not make the window active.
        EXPECT_EQ(f.focusWidget(), f.E1[1]);
        QTest::keyClick(f.E1[1], Qt::Key_Up);
        EXPECT_EQ(f.focusWidget(), f.E1[0]);
        f.reject();
    });
}

TEST_F(Optionen5FrmTest, F1ShowsTheHelpTopicOfTheCurrentPage) {
    // Records each help request as "window topic" instead of showing anything.
    struct Hilfe : zk::WindowHelp {
        QStringList aufrufe;
        void show(const QString& window, qint32 topic) override {
            aufrufe << window + QStringLiteral(" ") + QString::number(topic);
        }
    };
    // Installed before the dialog opens and kept past its end, so the recorded calls can still be
    // read after oeffnen returns.
    zk::WindowHelpSlot::Scope<Hilfe> hilfe;
    oeffnen([](Optionen5Frm& f) {
        QTest::keyClick(&f, Qt::Key_F1);
        f.SSTab->setCurrentIndex(6);
        QTest::keyClick(&f, Qt::Key_F1);
        f.reject();
    });
    // The topic is 1003001 plus the page index: index 0 gives 1003001 and index 6 gives 1003007.
    EXPECT_EQ(hilfe->aufrufe,
              (QStringList{QStringLiteral("Optionen5Frm 1003001"), QStringLiteral("Optionen5Frm 1003007")}));
}

TEST_F(Optionen5FrmTest, ARejectedPrintFontShowsTheWarningAndIsNotStored) {
    schriften.namen = {QStringLiteral("Arial"), QStringLiteral("Breit")};
    // The fixture's font source gets a width factor of 1.5 for this family, which makes it too
    // wide to be accepted. Real fonts would make the result depend on the machine, so the dialog
    // is built here by hand, including the Form_Load call.
    schriften.faktor[QStringLiteral("Breit")] = 1.5;
    zk::printSettings().glPPFont = QStringLiteral("Arial");
    Optionen5Frm frm(schriften, {});
    frm.Form_Load();
    frm.show();
    frm.SSTab->setCurrentIndex(3);
    EXPECT_FALSE(frm.L4_3->text().isEmpty());
    EXPECT_TRUE(frm.L4_6->isHidden());
    frm.cmbDruckFont[0]->setCurrentIndex(1);
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the
    // test sends the signal itself.
    emit frm.cmbDruckFont[0]->activated(1);
    EXPECT_TRUE(frm.L4_3->text().isEmpty());
    EXPECT_FALSE(frm.L4_6->isHidden());
    // The sample label does take on the rejected family; only the stored setting stays with Arial.
    EXPECT_EQ(frm.L4_2->font().family(), QStringLiteral("Breit"));
    frm.accept();
    EXPECT_EQ(zk::printSettings().glPPFont, QStringLiteral("Arial"));
    EXPECT_TRUE(ck("glPPFont").isEmpty());
}

TEST_F(Optionen5FrmTest, TheCountryChoiceNeedsATableOfTwoRows) {
    const QString tabelle = zk::folderSettings().glExePf + QStringLiteral("ADR_Laendercodes.csv");
    // The first line holds the column titles, which leaves one country. The file uses one byte per
    // character: 0xD6 is the "Ö" of Latin-1, and the dialog has to turn it into the proper letter.
    zk::test::WriteFile(tabelle, "Code;Austria;ISO 3166 ALPHA-3\r\nAT;\xd6sterreich;AUT\r\n");
    oeffnen([](Optionen5Frm& f) {
        f.SSTab->setCurrentIndex(1);
        // The focus is put on another box first, so that a move to E1(8) can be told from no move
        // at all.
        f.E1[2]->setFocus();
        f.LaenderWahl();  // one row: no viewer, the focus stays
        EXPECT_EQ(f.focusWidget(), f.E1[2]);
        f.reject();
    });
    zk::test::WriteFile(tabelle,
                        "Code;Austria;ISO 3166 ALPHA-3\r\nAT;\xd6sterreich;AUT\r\nDE;Deutschland;DEU\r\n");
    oeffnen([this](Optionen5Frm& f) {
        f.SSTab->setCurrentIndex(1);
        EXPECT_EQ(f.L2[5]->text(), QStringLiteral("Österreich"));
        f.E1[2]->setFocus();
        // The viewer is closed with 0, that is without a pick: the code must stay AT, yet the
        // focus still moves to E1(8).
        ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject&) { return 0; });
        // The key is sent straight to E1(8), although E1(2) has the focus.
        QTest::keyClick(f.E1[8], Qt::Key_F2);
        EXPECT_EQ(f.E1[8]->text(), QStringLiteral("AT"));
        EXPECT_EQ(f.focusWidget(), f.E1[8]);
        f.reject();
    });
}

// The e-invoice's message for a missing own address names the way to the
// setting ("Optionen, page, frame, field"): each step is there, and the
// field takes input on its page.
TEST_F(Optionen5FrmTest, TheEInvoiceMessageForAMissingOwnAddressNamesThisDialogsField) {
    const QString meldung = zk::Txt(96513);
    const qsizetype auf = meldung.indexOf(QLatin1Char('('));
    ASSERT_GE(auf, 0) << meldung.toStdString();
    // Takes what follows the opening bracket and drops the last two characters, the bracket and
    // the full stop. "(A, B, C, D)." becomes the four steps A, B, C and D.
    const QStringList weg = meldung.mid(auf + 1).chopped(2).split(QStringLiteral(", "));
    ASSERT_EQ(weg.size(), 4) << meldung.toStdString();
    oeffnen([&weg](Optionen5Frm& f) {
        EXPECT_EQ(f.windowTitle(), weg[0]);
        int seite = -1;
        // The tab text carries an ampersand for the shortcut that the message does not have: "&1 -
        // Name" is compared as "1 - Name".
        for (int i = 0; i < f.SSTab->count(); ++i)
            if (QString(f.SSTab->tabText(i)).remove(QLatin1Char('&')) == weg[1]) seite = i;
        ASSERT_GE(seite, 0) << weg[1].toStdString();
        f.SSTab->setCurrentIndex(seite);
        QGroupBox* rahmen = nullptr;
        // Searches the whole page, nested frames included; if two frames had the same title, the
        // last one found would count.
        for (QGroupBox* g : f.SSTab->widget(seite)->findChildren<QGroupBox*>())
            if (g->title() == weg[2]) rahmen = g;
        ASSERT_NE(rahmen, nullptr) << weg[2].toStdString();
        QLabel* beschriftung = nullptr;
        for (QLabel* l : rahmen->findChildren<QLabel*>())
            if (l->text() == weg[3]) beschriftung = l;
        ASSERT_NE(beschriftung, nullptr) << weg[3].toStdString();
        EXPECT_TRUE(f.TqTextBox51[2]->isEnabled());
        // The field must sit directly in the named frame, not just somewhere on the page.
        EXPECT_EQ(f.TqTextBox51[2]->parentWidget(), rahmen);
        f.reject();
    });
}

// The fonts offered are named as the user knows them: "C059", never "C059 [UKWN]".
TEST(QtOptionenSchriften, OffersTheInstalledFamiliesWithoutTheirFoundries) {
    QStringList schriften = zk::QtOptionenSchriften().installierte();
    EXPECT_FALSE(schriften.isEmpty());
    for (const QString& f : schriften) EXPECT_FALSE(f.endsWith(u']')) << f.toStdString();
    // removeDuplicates returns how many entries it took out. Two foundries' versions of one family
    // end up with the same name once the foundry is cut off, so the list must already be free of
    // such doubles.
    EXPECT_EQ(schriften.removeDuplicates(), 0);
}

}  // namespace Optionen5FrmTestDetail
