/*
 * Runs the customising dialog, the address book and the program information window against a
 * recording host, and checks what they store, print and ask of the main window. The fixture
 * registers the windows, so a test can open them by command name or through their own functions.
 * For a modal window the test first hands expectWindow a handler, which operates the controls
 * while the window is open; the registry is read after the call has returned. The address book is
 * not modal and is operated directly. Printouts go to a recording printer that keeps copies of the
 * documents.
 */
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "quickmenu/ui/INetAdrFrm.h"
#include "quickmenu/ui/QMAnpassenFrm.h"
#include "quickmenu/ui/QuickMenuWindows.h"
#include "quickmenu/ui/Zk4InfoFrm.h"
#include "quickmenu/ui/tests/QuickMenuUiFixture.h"
#include "testsupport/QtMessageLog.h"

namespace {

using BIBModul01::HKEY_CURRENT_USER;

class RecordingPrinter : public zk::print::PrintOutput {
public:
    // Reports success and keeps a copy of the document, so the pages can still be examined after
    // the engine that made them is gone.
    bool Print(const zk::print::PrintDocument& doc, const zk::print::PrintJob&) override {
        printed.push_back(doc);
        return true;
    }
    std::vector<zk::print::PrintDocument> printed;
};

class QuickMenuWindows : public zk::test::QuickMenuFixture {
protected:
    QuickMenuWindows() { zk::RegisterQuickMenuWindows(host); }
    // Reads a stored value as text, so numbers and switches are compared as strings such as "1" or
    // "-1".
    QString Get(const QString& name) {
        return BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, QuickMenueCls::RegistryKey(), name).toString();
    }
    zk::test::RecordingHost host;
};

TEST_F(QuickMenuWindows, CustomisingDialogStoresOnOkAndEscapeButNotOnCancel) {
    ui().expectWindow(QStringLiteral("QMAnpassenFrm"), [](QObject& w) {
        auto& frm = static_cast<QMAnpassenFrm&>(w);
        EXPECT_EQ(frm.windowTitle(), zk::Txt(37455));
        frm.select(frm.liste().placeOf(QStringLiteral("Zk4_VW_02")));
        QTest::mouseClick(frm.Command1[0], Qt::LeftButton);  // up
        // The selection moves along with the entry, so pressing the button again would move the
        // same entry further.
        EXPECT_EQ(frm.selected(), frm.liste().placeOf(QStringLiteral("Zk4_VW_02")));
        // The value boxes are found by object name, "Wert_" followed by the name of the entry.
        auto* box = frm.findChild<QComboBox*>(QStringLiteral("Wert_QMVg"));
        box->setCurrentText(QStringLiteral("Nein"));
        QTest::keyClick(&frm, Qt::Key_Escape);  // keeps the changes
        return 1;
    });
    EXPECT_TRUE(zk::ShellCommands::current().run(QStringLiteral("QMAnpassenFrm")));
    // The two entries have changed places: Zk4_VW_02 went from 2 to 1 and pushed Zk4_VW_01 from 1
    // to 2.
    EXPECT_EQ(Get(QStringLiteral("Zk4_VW_02_Pos")), QStringLiteral("1"));
    EXPECT_EQ(Get(QStringLiteral("Zk4_VW_01_Pos")), QStringLiteral("2"));
    // The entry QMVg is stored under another name, QMOnTop, and "Nein" becomes "0".
    EXPECT_EQ(Get(QStringLiteral("QMOnTop")), QStringLiteral("0"));

    ui().expectWindow(QStringLiteral("QMAnpassenFrm"), [](QObject& w) {
        auto& frm = static_cast<QMAnpassenFrm&>(w);
        // The second dialog starts from the stored values, so the choice made in the first one
        // must be shown again.
        EXPECT_EQ(frm.liste().item(frm.liste().placeOf(QStringLiteral("QMVg"))).value,
                  QStringLiteral("Nein"));
        frm.findChild<QComboBox*>(QStringLiteral("Wert_QMShow"))->setCurrentText(QStringLiteral("Nein"));
        frm.select(frm.liste().placeOf(QStringLiteral("Zk4_VW_01")));
        QTest::mouseClick(frm.Command1[0], Qt::LeftButton);
        QTest::mouseClick(frm.CMD1[1], Qt::LeftButton);  // cancel
        return 0;
    });
    zk::QMAnpassenZeigen();
    // Cancelling has dropped both changes: "Nein" would have stored "0" here, and the move would
    // have put Zk4_VW_01 back in first place.
    EXPECT_EQ(Get(QStringLiteral("QMShow")), QStringLiteral("-1"));
    EXPECT_EQ(Get(QStringLiteral("Zk4_VW_02_Pos")), QStringLiteral("1"));
}

// "Nach oben" and "Nach unten" are enabled only where the selected entry can
// move: not with nothing or a group selected, not past its group's ends.
TEST_F(QuickMenuWindows, CustomisingDialogMovesOnlyWhereTheEntryCanGo) {
    ui().expectWindow(QStringLiteral("QMAnpassenFrm"), [](QObject& w) {
        auto& frm = static_cast<QMAnpassenFrm&>(w);
        // The first value stands for the up button, the second for the down button.
        const auto knoepfe = [&frm] {
            return std::pair{frm.Command1[0]->isEnabled(), frm.Command1[1]->isEnabled()};
        };
        EXPECT_EQ(knoepfe(), std::pair(false, false)) << "nothing selected";
        const int erster = frm.liste().placeOf(QStringLiteral("Zk4_VW_01"));
        // The header is the row directly above the first entry of its group, hence one less.
        frm.select(erster - 1);  // the group's header
        EXPECT_EQ(knoepfe(), std::pair(false, false));
        frm.select(erster);
        EXPECT_EQ(knoepfe(), std::pair(false, true));
        QTest::mouseClick(frm.Command1[1], Qt::LeftButton);  // down: now second
        EXPECT_EQ(frm.selected(), erster + 1);
        EXPECT_EQ(knoepfe(), std::pair(true, true));
        QTest::mouseClick(frm.Command1[0], Qt::LeftButton);  // up: first again
        EXPECT_EQ(knoepfe(), std::pair(false, true));
        return 0;
    });
    zk::QMAnpassenZeigen();
}

// A group row spans both columns, an item row is one cell of its own: no
// span of one cell is ever set (Qt refuses it with a warning), also when
// the list is filled again after a move.
TEST_F(QuickMenuWindows, CustomisingDialogSpansOnlyItsGroupRows) {
    // Created before the dialog, so that warnings given while the list is first filled are caught
    // too.
    const zk::test::QtMessageLog qt;
    ui().expectWindow(QStringLiteral("QMAnpassenFrm"), [](QObject& w) {
        auto& frm = static_cast<QMAnpassenFrm&>(w);
        const auto spansRight = [&frm] {
            int gruppen = 0;
            for (int i = 0; i < frm.liste().count(); ++i) {
                const bool gruppe = frm.liste().item(i).art == zk::QMPanelItem::Gruppe;
                gruppen += gruppe ? 1 : 0;
                EXPECT_EQ(frm.QMCreateSUI->columnSpan(i, 0), gruppe ? 2 : 1) << i;
            }
            // Makes sure the loop has met several group rows; with an empty list the checks above
            // would pass without testing anything.
            EXPECT_GT(gruppen, 1);
        };
        spansRight();
        frm.select(frm.liste().placeOf(QStringLiteral("Zk4_VW_02")));
        QTest::mouseClick(frm.Command1[0], Qt::LeftButton);  // up: filled again
        spansRight();
        return 0;
    });
    zk::QMAnpassenZeigen();
    EXPECT_EQ(qt.containing(QStringLiteral("span")), QStringList{});
}

TEST_F(QuickMenuWindows, CustomisingDialogProfilesAndPicture) {
    const QString profil = path(QStringLiteral("p.QMSPR"));
    const QString bild = path(QStringLiteral("kein-bild.bmp"));
    // A text file with the name of a picture: it exists, but cannot be loaded as an image.
    zk::test::WriteFile(bild, "kein Bild");
    ui().expectWindow(QStringLiteral("QMAnpassenFrm"), [&](QObject& w) {
        auto& frm = static_cast<QMAnpassenFrm&>(w);
        // The answers for the file dialog are set just before the step that asks for them: the
        // picture, then the profile to write, then a cancelled choice.
        ui().expectFile(bild);  // no valid picture: the path becomes empty
        frm.chooseBackground();
        EXPECT_TRUE(frm.liste().item(frm.liste().placeOf(QStringLiteral("QMHGGrafik"))).value.isEmpty());
        ui().expectFile(profil);
        ui().expectMessage(QStringLiteral("Das Profil wurde"));
        QTest::mouseClick(frm.cmdProfil[0], Qt::LeftButton);
        ui().expectFile(std::nullopt);  // cancelled: nothing
        QTest::mouseClick(frm.cmdProfil[1], Qt::LeftButton);
        QTest::mouseClick(frm.CMD1[0], Qt::LeftButton);
        return 1;
    });
    zk::QMAnpassenZeigen();
    // The profile is a text file with one name=value pair for the style among its contents.
    EXPECT_TRUE(zk::test::ReadFile(profil).contains("QMStyle=Velmar Tavolin.6"));
}

TEST_F(QuickMenuWindows, AddressBookKeepsFixedRowsAndStoresUserRows) {
    auto* frm = new INetAdrFrm(1, &host);
    EXPECT_EQ(frm->windowTitle(), zk::Txt(22995));
    EXPECT_EQ(frm->Cmd[2]->text(), zk::Txt(23000) + QStringLiteral("..."));
    EXPECT_FALSE(frm->SS->item(0, 0)->flags() & Qt::ItemIsEditable);  // fixed row
    EXPECT_FALSE(frm->SS->item(2, 3)->flags() & Qt::ItemIsEditable);
    // Row 3 is the first row the user may fill in, and it is stored as number 1: the rows above it
    // do not count in the numbering.
    EXPECT_TRUE(frm->SS->item(3, 0)->flags() & Qt::ItemIsEditable);
    frm->SS->item(3, 0)->setText(QStringLiteral("Baumarkt"));
    frm->SS->item(3, 1)->setText(QStringLiteral("https://baumarkt.example"));
    // The open button works on the current row, so the cell has to be selected first.
    frm->SS->setCurrentCell(3, 1);
    QTest::mouseClick(frm->Cmd[2], Qt::LeftButton);
    ASSERT_EQ(opener().opened.size(), 1);
    EXPECT_EQ(opener().opened[0], QUrl(QStringLiteral("https://baumarkt.example")));
    QTest::mouseClick(frm->Cmd[1], Qt::LeftButton);  // OK: closes and stores
    // The four columns are joined by "|". Name and address are filled and the last two are empty,
    // so the text ends in two separators.
    EXPECT_EQ(BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, zk::INetAdrListe::RegistryKey(),
                                       QStringLiteral("INetLink(1)"))
                  .toString(),
              QStringLiteral("Baumarkt|https://baumarkt.example||"));
    // The window puts the quick menu away when it opens and brings it back when it closes.
    EXPECT_EQ(host.log, (QStringList{"Weg", "Her"}));

    auto* zweites = zk::INetAdrZeigen(1, &host);
    // Asking for list 2 while list 1 is open returns the same window, and aktion() below is still
    // 1.
    EXPECT_EQ(zk::INetAdrZeigen(2, &host), zweites);  // the open window keeps its list
    EXPECT_EQ(zweites->liste().aktion(), 1);
    EXPECT_EQ(zweites->SS->item(3, 0)->text(), QStringLiteral("Baumarkt"));
    // Emptying the row would remove the entry if it were stored; after cancelling, the old text
    // must still be in the registry.
    zweites->SS->item(3, 0)->setText(QString());
    zweites->SS->item(3, 1)->setText(QString());
    QTest::mouseClick(zweites->Cmd[0], Qt::LeftButton);  // cancel: discards
    EXPECT_EQ(BIBModul01::Reg_GetValue(HKEY_CURRENT_USER, zk::INetAdrListe::RegistryKey(),
                                       QStringLiteral("INetLink(1)"))
                  .toString(),
              QStringLiteral("Baumarkt|https://baumarkt.example||"));
}

TEST_F(QuickMenuWindows, ProgramInformationShowsAndPrintsTheVersion) {
    ui().expectWindow(QStringLiteral("Zk4InfoFrm"), [](QObject& w) {
        auto& frm = static_cast<Zk4InfoFrm&>(w);
        EXPECT_EQ(frm.windowTitle(), QStringLiteral("Velmar Tavolin Ferrox Info"));
        EXPECT_EQ(frm.L1[9]->text(), QStringLiteral("Interne Version "));
        // Compares just the beginning, since what follows the bracket is not fixed by the test.
        EXPECT_TRUE(frm.L2[9]->text().startsWith(QStringLiteral("7.02.648   (")));
        EXPECT_EQ(frm.L2[8]->text(), QStringLiteral("Velmar Tavolin Ferrox"));
        QTest::keyClick(&frm, Qt::Key_Escape);
        return 0;
    });
    EXPECT_TRUE(zk::ShellCommands::current().run(QStringLiteral("Zk4InfoFrm")));
    EXPECT_EQ(host.log, (QStringList{"Weg", "Her"}));

    // Has to exist before the first print, so that the engines below deliver to this printer.
    zk::print::PrintOutputSlot::Scope<RecordingPrinter> printer;
    // A fixed date and time makes the footer predictable; the seconds are included because the
    // long time format may show them.
    const QDateTime jetzt(QDate(2026, 3, 4), QTime(9, 5, 7));
    // A new engine for each round: the second document must not contain the lines of the first.
    for (int i = 0; i < 2; ++i) {
        zk::print::PrintEngine engine;
        Zk4InfoFrm::Drucken(engine, jetzt);
    }
    ASSERT_EQ(printer->printed.size(), 2u);  // each print its own page
    const zk::print::PrintDocument& doc = printer->printed[0];
    ASSERT_EQ(doc.pages.size(), 1u);
    const QStringList lines = doc.pages[0].textLines();
    ASSERT_EQ(lines.size(), 9);  // title, six lines, rule, footer
    EXPECT_EQ(lines[0], QStringLiteral("Programminfo"));
    EXPECT_EQ(lines[5], QStringLiteral("Produktname Velmar Tavolin Ferrox"));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("Interne Version 7.02.648")));
    EXPECT_EQ(lines[7], QString(100, QLatin1Char('-')));
    // Formatted through QLocale as in the printout, so the check does not depend on the language
    // of the machine.
    EXPECT_EQ(lines[8], QStringLiteral("Velmar: ") + QLocale().toString(jetzt.date(), QLocale::LongFormat) +
                            QStringLiteral(" / ") + QLocale().toString(jetzt.time(), QLocale::LongFormat));
    // The values stand at one tab stop column per number of tabs.
    std::vector<double> valueX;
    // Picks out two values that follow labels of different length; equal left edges prove that the
    // tab stops align them and not the width of the label.
    for (const zk::print::PrintItem& item : doc.pages[0].items)
        if (item.text == u"Velmar Software" || item.text == u"Velmar Tavolin Ferrox")
            valueX.push_back(item.box.left());
    ASSERT_EQ(valueX.size(), 2u);  // Firmenname and Produktname: both two tabs
    EXPECT_NEAR(valueX[0], valueX[1], 0.01);
    // The first line 500 twips below the top edge, every line 1000 twips from the left.
    const zk::print::PrintItem& first = doc.pages[0].items.front();
    // A twip is 1/1440 inch and an inch has 254 tenths of a millimetre, so 1000 twips give about
    // 176.4 and 500 twips about 88.2. The tolerance of 0.5 is a twentieth of a millimetre.
    EXPECT_NEAR(first.box.left(), 1000 * 254.0 / 1440.0, 0.5);
    EXPECT_NEAR(first.box.top(), 500 * 254.0 / 1440.0, 0.5);
    EXPECT_TRUE(first.font.bold);
}

}  // namespace
