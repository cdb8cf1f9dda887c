// The calendar item window and the contacts folder choice as a user works
// them: the values through the fields, the check boxes, F2, OK, Cancel and
// Esc; the folder tree, the choices, log-on failures and the log-off.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "base/core/TextCatalogue.h"
#include "grid/core/GridModel.h"
#include "mail/core/tests/CdoTestSupport.h"
#include "mail/ui/ADRtoOutLookFrm.h"
#include "mail/ui/Termin2CDOFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace KalenderKontakteFensterTest {

// Adds nothing to its base, which supplies the expected windows and messages, the record of opened
// programs and the folders on disk.
class Fenster : public zk::mail::test::CdoFixture {};

// Follows one window from the setters to the finished task. The fields are checked before show(),
// since each setter redraws them at once.
TEST_F(Fenster, TheItemWindowKeepsItsValuesAcrossTabsAndChecksItsDates) {
    Termin2CDOFrm f;
    const QDateTime d(QDate(2099, 12, 31), QTime(9, 30));
    f.setProperty("CDO_Subject", QStringLiteral("Anbot: 0020 - Dach"));
    f.setProperty("CDO_StartDate", d);
    f.setProperty("CDO_EndDate", d);
    // The property is a string; QVariant turns the number 0 into "0".
    f.setProperty("CDO_RemindMinBefore", 0);
    f.setProperty("CDO_Reminder", true);
    f.setProperty("CDO_PerCentDone", 5);
    EXPECT_EQ(f.ImStartDatum1->boxText(), QStringLiteral("31.12.2099"));
    EXPECT_EQ(f.ImStartZeit1->boxText(), QStringLiteral("09:30"));
    EXPECT_EQ(f.CmbVorlauf->currentText(), QStringLiteral("0"));
    EXPECT_EQ(f.ImProzent->boxText(), QStringLiteral("005"));
    // The zero day of OLE dates stands for a date that was never set.
    EXPECT_EQ(f.ImFaelligDatum->boxText(), QStringLiteral("30.12.1899")) << "an unset task date";
    EXPECT_EQ(f.property("CDO_RemindMinBefore").toString(), QStringLiteral("0"));
    EXPECT_TRUE(f.CmbVorlauf->isEnabled());
    f.show();

    // All day disables the end date and both times; the reminder the lead time.
    f.ChkGanztaegig->click();
    EXPECT_FALSE(f.ImEndDatum1->isEnabled());
    EXPECT_FALSE(f.ImStartZeit1->isEnabled());
    EXPECT_FALSE(f.ImEndZeit1->isEnabled());
    EXPECT_TRUE(f.ImStartDatum1->isEnabled());
    f.ChkErinnerung1->click();
    EXPECT_FALSE(f.CmbVorlauf->isEnabled());
    // Checked again, so the reminder is on when the tabs are changed.
    f.ChkErinnerung1->click();

    // The edited subject and location travel through the tabs.
    f.ImBetreff[0]->setBoxText(QStringLiteral("Neu"));
    f.ImOrt->setBoxText(QStringLiteral("Wels"));
    // Leaving tab 0 takes its fields into the values, and the refill then shows the subject in the
    // third tab's own box.
    f.TabStrip1->setCurrentIndex(2);
    EXPECT_EQ(f.ImBetreff[2]->boxText(), QStringLiteral("Neu"));
    f.TabStrip1->setCurrentIndex(1);
    f.TabStrip1->setCurrentIndex(0);
    // The location has no field on the other two tabs, so it survives two more changes only
    // through the stored values.
    EXPECT_EQ(f.ImOrt->boxText(), QStringLiteral("Wels"));
    EXPECT_TRUE(f.property("CDO_WholeDay").toBool());

    // F2 opens the date picker in the appointment's date fields only.
    ui().expectWindow(QStringLiteral("DatumSucheFrm"), [](QObject&) { return 0; });
    f.ImStartDatum1->setFocus();
    QTest::keyClick(f.ImStartDatum1, Qt::Key_F2);
    // Proves that the picker really opened. For the two F2 keys that follow on the task tab no
    // window is announced.
    ui().verifyAllUsed();
    f.TabStrip1->setCurrentIndex(1);
    f.ImStartDatum2->setFocus();
    QTest::keyClick(f.ImStartDatum2, Qt::Key_F2);
    QTest::keyClick(f.ImProzent, Qt::Key_F2);

    // A date that is none: OK names the field and stays open; nothing is made.
    f.ImErledigtDatum->setBoxText(QStringLiteral("31.02.2100"));
    ui().expectMessage(zk::Txt(38110));
    f.Cmd[0]->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(programs_->opened.empty());
    // Mended, OK makes the task and says so.
    f.ImErledigtDatum->setBoxText(QStringLiteral("01.01.2100"));
    ui().expectMessage(zk::Txt(37980));
    f.Cmd[0]->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(programs_->opened.size(), 1u);
    // The number kept by the window is that of the text just shown.
    EXPECT_EQ(f.letzteMeldung(), 37980);
}

// Each round uses a fresh window, so the 0 shows that its message number was never set. No message
// may appear either.
TEST_F(Fenster, CancelAndEscMakeNothing) {
    for (int wie = 0; wie < 2; ++wie) {
        Termin2CDOFrm f;
        f.show();
        if (wie == 0)
            f.Cmd[1]->click();
        else
            QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.letzteMeldung(), 0);
    }
    EXPECT_TRUE(programs_->opened.empty());
    EXPECT_TRUE(ui().shownMessages().empty());
}

TEST_F(Fenster, TheFolderChoiceExportsIntoTheChosenFolderAndLogsOffEveryWay) {
    // The export root is an ordinary folder here, and its subfolder becomes the inner node of the
    // tree.
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("Adressen/Kunden")));
    // Declared outside the block because the window is handed a pointer to it and must not outlive
    // it.
    zk::grid::GridModel grid;
    {
        ADRtoOutLookFrm f;
        EXPECT_TRUE(BIB_CDO::gCDOSession().angemeldet) << "logged on while it is open";
        EXPECT_TRUE(f.Command1[0]->isEnabled());
        EXPECT_EQ(f.ziel(), QStringLiteral("Adressen"));
        ASSERT_NE(f.tvFolders->currentItem(), nullptr);
        EXPECT_EQ(f.tvFolders->currentItem()->text(0), QStringLiteral("Adressen (") + zk::Txt(37815) + u')');
        const zk::mail::OrdnerOptionen o = f.optionen();
        // The choices as they stand before any click.
        EXPECT_EQ(o.neu, 2);
        EXPECT_EQ(o.abgleich, 2);
        EXPECT_EQ(o.gewinner, 0);
        EXPECT_EQ(o.ablegen, 0);
        // A click on the folder inside the folder; then on the store, which changes nothing.
        QTreeWidgetItem* kunden =
            f.tvFolders->findItems(QStringLiteral("Kunden"), Qt::MatchRecursive).value(0);
        ASSERT_NE(kunden, nullptr);
        // The signal is emitted directly in place of a mouse click on the item.
        emit f.tvFolders->itemClicked(kunden, 0);
        emit f.tvFolders->itemClicked(f.tvFolders->topLevelItem(0), 0);
        EXPECT_EQ(f.ziel(), QStringLiteral("Adressen/Kunden"));
        f.setProperty("SS", QVariant::fromValue(&grid));
        f.show();
        f.Command1[0]->click();
        // Checked while the window object still exists: the log-off comes with OK, not with the
        // destructor.
        EXPECT_FALSE(BIB_CDO::gCDOSession().vorhanden);
    }
    // First Cancel, then Esc; both must end the session as well.
    for (int wie = 0; wie < 2; ++wie) {
        ADRtoOutLookFrm f;
        f.show();
        if (wie == 0)
            f.Command1[1]->click();
        else
            QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(BIB_CDO::gCDOSession().vorhanden);
    }
    { ADRtoOutLookFrm f; }
    EXPECT_FALSE(BIB_CDO::gCDOSession().vorhanden) << "closed without a button";
}

// The configured root is a plain file, so it cannot serve as a folder.
TEST_F(Fenster, TheFolderChoiceWithoutItsRoot) {
    zk::test::WriteFile(folder() + QStringLiteral("/Datei"), "x");
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QString::fromLatin1(zk::mail::kKontakteOrdnerWert),
                             folder() + QStringLiteral("/Datei"));
    // Has to be announced before the window is made, as the message already comes from the
    // constructor.
    ui().expectMessage(zk::Txt(37835));
    ADRtoOutLookFrm f;
    // Without a folder tree only the second button, Cancel, remains usable.
    EXPECT_FALSE(f.Command1[0]->isEnabled());
    EXPECT_TRUE(f.Command1[1]->isEnabled());
    EXPECT_EQ(f.tvFolders->topLevelItemCount(), 0);
}

// The end is shown as 06.05.2030 07:45 from a copy of the values, while the property stays
// invalid; show() then fills the values themselves.
TEST_F(Fenster, AnUnsetEndShowsAsTheStartSetAfterIt) {
    Termin2CDOFrm f;
    const QDateTime d(QDate(2030, 5, 6), QTime(7, 45));
    f.setProperty("CDO_StartDate", d);
    EXPECT_EQ(f.ImEndDatum1->boxText(), QStringLiteral("06.05.2030"));
    EXPECT_EQ(f.ImEndZeit1->boxText(), QStringLiteral("07:45"));
    EXPECT_FALSE(f.property("CDO_EndDate").toDateTime().isValid()) << "not before the window is shown";
    f.show();
    EXPECT_EQ(f.property("CDO_EndDate").toDateTime(), d);
}

}  // namespace KalenderKontakteFensterTest
