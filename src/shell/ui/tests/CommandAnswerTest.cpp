// Every command a user can reach in the main window either runs, or is
// disabled, or tells the user why not: a click never does nothing and says
// nothing. The scripted answerer fails on any message it was not told of,
// so each case names the one message it expects.
//
// A command whose subsystem is not built yet is not registered: its menu
// entry is disabled, and a quick-menu item that runs it answers "Diese
// Funktion steht noch nicht zur Verfügung." The cases walk the tables, so
// they shrink by themselves as the subsystems land.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "printengine/core/PrintDocument.h"
#include "printengine/core/PrintOutput.h"
#include "quickmenu/core/QuickMenuTargets.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "quickmenu/ui/QuickMenuView.h"
#include "quickmenu/ui/Zk4InfoFrm.h"
#include "shell/core/MainMenuModel.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "ui/widgets/WindowHelp.h"

namespace CommandAnswerTestDetail {

const QString kNichtGebaut = QStringLiteral("Diese Funktion steht noch nicht zur Verfügung.");
const QString kKeinBrowser = QStringLiteral("kein Browser gefunden");

// The command a quick-menu item runs by name; empty for the dispatch's own actions.
QString BefehlVon(const zk::QuickMenuTarget& t) {
    if (t.kind == zk::QuickMenuTarget::Kind::Command) return t.command;
    if (t.kind != zk::QuickMenuTarget::Kind::MenuEntry) return {};
    const zk::MenuEntry* e = zk::FindEntry(t.control, t.index);
    return e ? e->command : QString();
}

// A printer output with or without printers, that records what it prints.
class Drucker : public zk::print::PrintOutput {
public:
    QStringList Printers() const override { return namen; }
    bool Print(const zk::print::PrintDocument&, const zk::print::PrintJob&) override {
        ++gedruckt;
        return true;
    }
    QStringList namen;
    int gedruckt = 0;
};

// Sets an environment variable for the life of the object.
class Umgebung {
public:
    Umgebung(const char* name, const QByteArray& wert) : name_(name), vorher_(qgetenv(name)) {
        qputenv(name, wert);
    }
    ~Umgebung() { qputenv(name_, vorher_); }

private:
    const char* name_;
    QByteArray vorher_;
};

class CommandAnswer : public zk::test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window_ = std::make_unique<MDIMain>();
        ASSERT_TRUE(window_->Form_Load());
        zk::currentProject().gProjekt = path(QStringLiteral("P1"));
        zk::currentProject().gPreisliste = path(QStringLiteral("PL"));
    }
    void TearDown() override {
        window_.reset();
        MainWindowFixture::TearDown();
    }
    void quickMenu(const QString& key) {
        QString k = key;
        dynamic_cast<zk::QuickMenuView&>(window_->quickMenu()).dispatch().QMAufrufe(k);
    }
    // The menu `control` as it opens: its entries' state is brought up to date first.
    void oeffnen(const QString& control) { emit window_->menuOf(control)->aboutToShow(); }

    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    zk::print::PrintOutputSlot::Scope<Drucker> drucker_;
    std::unique_ptr<MDIMain> window_;
};

TEST_F(CommandAnswer, ATargetNotBuiltIsDisabledInTheMenuAndSaysSoInTheQuickMenu) {
    for (const zk::MenuEntry& e : zk::MenuEntries()) {
        if (e.command.isEmpty() || zk::ShellCommands::current().has(e.command)) continue;
        EXPECT_FALSE(window_->entry(e.control, e.index)->isEnabled()) << e.control.toStdString() << e.index;
    }
    QStringList erklaert;
    for (const zk::QuickMenuTarget& t : zk::QuickMenuTargets()) {
        const QString befehl = BefehlVon(t);
        if (befehl.isEmpty() || zk::ShellCommands::current().has(befehl)) continue;
        SCOPED_TRACE(t.key.toStdString());
        ui().expectMessage(kNichtGebaut);
        quickMenu(t.key);
        ui().verifyAllUsed();
        erklaert << t.key;
    }
    // What a first-time user clicked in "Verwaltung": the address editor,
    // incoming and outgoing post and the text modules; each of them runs or
    // explains itself.
    for (const char* key : {"ZK4_VW_02", "ZK4_VW_03", "ZK4_VW_04", "ZK4_VW_05"}) {
        const QString befehl = BefehlVon(*zk::FindQuickMenuTarget(QString::fromLatin1(key)));
        EXPECT_TRUE(zk::ShellCommands::current().has(befehl) || erklaert.contains(QString::fromLatin1(key)))
            << key;
    }

    // Choosing a price list works; the editor it would open next is not built yet.
    if (!zk::ShellCommands::current().has(zk::kPriceListEditCommand)) {
        ui().expectFile(path(QStringLiteral("Liste.ZMP")));
        ui().expectMessage(kNichtGebaut);
        window_->menPR_Click(0);
        EXPECT_EQ(zk::currentProject().gPreisliste, path(QStringLiteral("Liste")));
    }
}

TEST_F(CommandAnswer, WithoutABrowserHelpAndTheHomepageSaySo) {
    programs_->openSucceeds = false;  // the desktop opens no page
    ui().expectMessage(kKeinBrowser);
    window_->menHlp_Click(0);
    ui().expectMessage(kKeinBrowser);
    zk::WindowHelp::current().show(QStringLiteral("Tq4SatzNewFrm"), 0);  // F1 in a window
    ui().expectMessage(kKeinBrowser);
    window_->menu().menEX_Click(10);  // Liveupdate

    programs_->installed.clear();  // no opener and no mail command on this desktop
    zk::folderSettings().gBrowserBefehl.clear();
    ui().expectMessage(kKeinBrowser);
    quickMenu(QStringLiteral("Zk4_VERK_01"));  // the maker's homepage
    ui().expectMessage(QStringLiteral("E-Mail-Programm"));
    quickMenu(QStringLiteral("Zk4_VERK_02"));  // a mail to the maker
    EXPECT_TRUE(programs_->started.empty());
}

TEST_F(CommandAnswer, WithoutAWordProcessorTheQuickMenuSaysSo) {
    // Desktop folders that name no program for any file type.
    const Umgebung daten("XDG_DATA_DIRS", path(QStringLiteral("leer")).toLocal8Bit());
    ui().expectMessage(QStringLiteral("kein Programm für RTF-Dateien gefunden"));
    quickMenu(QStringLiteral("Zk4_VERK_08"));  // "Externe Textverarbeitung"
    ui().expectMessage(QStringLiteral("kein Programm für CSV-Dateien gefunden"));
    quickMenu(QStringLiteral("Zk4_VERK_09"));  // "Externe Tabellenkalkulation"
    EXPECT_TRUE(programs_->started.empty());
}

TEST_F(CommandAnswer, InfoPrintsOnlyOnAPrinterAndOtherwiseSaysWhy) {
    const auto drucken = [this](bool mitDrucker) {
        ui().expectWindow(QStringLiteral("Zk4InfoFrm"), [this, mitDrucker](QObject& w) {
            auto& frm = static_cast<Zk4InfoFrm&>(w);
            if (!mitDrucker) ui().expectMessage(QStringLiteral("kein Drucker eingerichtet"));
            QTest::mouseClick(frm.Command1[1], Qt::LeftButton);
            return 0;
        });
        window_->menHlp_Click(2);
    };
    drucken(false);
    EXPECT_EQ(drucker_->gedruckt, 0);
    drucker_->namen = QStringList{QStringLiteral("Büro")};
    drucken(true);
    EXPECT_EQ(drucker_->gedruckt, 1);
}

// "Quick-Menü anpassen" acts only while the main window is alone: with a
// child window open its entry is off, and it comes on again once the child
// window has gone.
TEST_F(CommandAnswer, CustomisingTheQuickMenuIsOffWhileAnotherWindowIsOpen) {
    window_->show();
    QAction* anpassen = window_->entry(QStringLiteral("menEX"), 12);
    QMdiSubWindow* kind = window_->mdiArea()->addSubWindow(new QWidget);
    kind->setAttribute(Qt::WA_DeleteOnClose);
    kind->show();
    oeffnen(QStringLiteral("menEX"));
    EXPECT_FALSE(anpassen->isEnabled());
    anpassen->trigger();  // off: nothing opens, nothing is said

    kind->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    oeffnen(QStringLiteral("menEX"));
    EXPECT_TRUE(anpassen->isEnabled());
    bool geoeffnet = false;
    ui().expectWindow(QStringLiteral("QMAnpassenFrm"), [&](QObject&) {
        geoeffnet = true;
        return 0;
    });
    anpassen->trigger();
    EXPECT_TRUE(geoeffnet);
}

}  // namespace CommandAnswerTestDetail
