
/*
 * Checks the main menu in two layers: the table of entries with its rules for enabling and
 * visibility, and the click handlers that run the commands. The tests register small commands that
 * note their calls or change the current project, and a recording window notes what the menu asks
 * of it. Comparing these lists checks the order of the steps as well as their presence. Pages
 * opened from the help menu end in the program recorder.
 */
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/core/MainMenuModel.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"

namespace {

using zk::MenuEntry;

// Writes each request of the menu as one word into a single log, so a test can compare the whole
// sequence at once.
class RecordingWindow : public zk::MainWindowHooks {
public:
    void programmEnde() override { log << QStringLiteral("Ende"); }
    void projektAnzeigeSetzen(const QString& text) override { log << QStringLiteral("PROJ=") + text; }
    void menueRegelnAnwenden(bool beide) override {
        // "Regeln" stands for rules that enable and disable, "Regeln+" for rules that only enable.
        log << (beide ? QStringLiteral("Regeln") : QStringLiteral("Regeln+"));
    }
    void InitQuickMenue() override { log << QStringLiteral("QM"); }
    void QMggfWeg() override { log << QStringLiteral("QMWeg"); }
    void QMggfHer(bool) override { log << QStringLiteral("QMHer"); }
    bool nurPreislisteWaehlen() const override { return nurPreisliste; }
    QStringList log;
    bool nurPreisliste = false;
};

class MainMenu : public zk::test::ShellFixture {
protected:
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    RecordingWindow window_;
    // Built with a reference to window_, so it must stay declared below it: members are
    // constructed in the order of their declaration.
    zk::MainMenuCommands menu_{window_};
    QStringList ran_;
    void Register(const QString& name) {
        // Notes name and argument as "name:argument", which shows both which command ran and what
        // it was given.
        commands_->add(name, [this, name](int arg) { ran_ << name + u':' + QString::number(arg); });
    }
};

TEST(MainMenuModel, MenusAndCaptions) {
    ASSERT_EQ(zk::TopMenus().size(), 4u);
    EXPECT_EQ(zk::TopMenus()[0].caption, QStringLiteral("&Datei"));
    EXPECT_EQ(zk::TopMenus()[3].caption, QStringLiteral("&?"));
    EXPECT_EQ(zk::FindEntry(QStringLiteral("menDatei"), 5)->caption, QStringLiteral("Programmende E&xit"));
    EXPECT_EQ(zk::FindEntry(QStringLiteral("menPR"), 5)->caption, QStringLiteral("Währung än&dern"));
    EXPECT_EQ(zk::FindEntry(QStringLiteral("menHlp"), 0)->shortcut, QStringLiteral("F1"));
    // An index without an entry gives a null pointer, so callers must test before they use the
    // result.
    EXPECT_EQ(zk::FindEntry(QStringLiteral("menEX"), 8), nullptr);  // no entry at 8
    EXPECT_EQ(zk::FindEntry(QStringLiteral("menDatei"), 3)->submenu, QStringLiteral("menPR"));
    EXPECT_EQ(zk::EntriesOf(QStringLiteral("menBA")).size(), 15u);
    EXPECT_EQ(zk::EntriesOf(QStringLiteral("menDA")).size(), 13u);
}

TEST(MainMenuModel, EnablingAndVisibilityRules) {
    zk::MenuLage lage;
    EXPECT_FALSE(zk::BearbeitenEnabled(lage));
    lage.gProjekt = QStringLiteral("/p/P1");
    EXPECT_FALSE(zk::BearbeitenEnabled(lage));
    EXPECT_FALSE(zk::WaehrungAendernEnabled(lage));
    // A price list of blanks counts as none; the project alone is not enough either.
    lage.gPreisliste = QStringLiteral("  ");
    EXPECT_FALSE(zk::BearbeitenEnabled(lage));
    lage.gPreisliste = QStringLiteral("/p/PL");
    EXPECT_TRUE(zk::BearbeitenEnabled(lage));
    EXPECT_TRUE(zk::WaehrungAendernEnabled(lage));

    // Holds lage by reference, so the switch to the internal mode further down takes effect in
    // later calls.
    const auto visible = [&](const char* c, int i) {
        return zk::EntryVisible(*zk::FindEntry(QString::fromUtf8(c), i), lage);
    };
    EXPECT_FALSE(visible("menDA", 3));
    EXPECT_FALSE(visible("menDA", 4));
    EXPECT_FALSE(visible("menDA", 5));
    EXPECT_FALSE(visible("menBA", 13));
    EXPECT_FALSE(visible("menBA", 14));
    lage.internModus = true;
    EXPECT_TRUE(visible("menBA", 14));  // the maker-internal categories show in the internal mode
    EXPECT_TRUE(visible("menBA", 0));
}

TEST_F(MainMenu, EntriesOfSubsystemsNotYetThereAreDisabled) {
    // The entries that work without any other subsystem.
    QStringList available;
    for (const MenuEntry& e : zk::MenuEntries())
        if (!e.isSeparator() && zk::EntryAvailable(e))
            available << e.control + u'(' + QString::number(e.index) + u')';
    EXPECT_EQ(available, (QStringList{"menDatei(3)", "menDatei(5)", "menEX(1)", "menEX(4)", "menEX(10)",
                                      "menDA(10)", "menHlp(0)"}));
    // Availability is looked up at the time of the question: registering the command is enough to
    // enable the entry.
    Register(QStringLiteral("modZk4_01.AnboteOeffnen"));
    EXPECT_TRUE(zk::EntryAvailable(*zk::FindEntry(QStringLiteral("menBA"), 0)));
}

TEST_F(MainMenu, CommandsRunWithTheirArguments) {
    for (const char* n :
         {"modZk4_01.RechnungenOeffnen", "modZk4_01.PreislisteTabellenBearbeiten", "POBearbeitenFrm",
          "Call02Bas.ExImContrAufrufen", "frmZk4BGImp", "Zk4InfoFrm", "Call02Bas.TextbausteineOeffnen"})
        Register(QString::fromUtf8(n));
    menu_.menBA_Click(2);
    menu_.menBA_Click(11);
    // Leaves no trace in ran_, just like the unregistered command at the end: nine clicks give
    // seven runs.
    menu_.menBA_Click(6);  // separator: nothing
    menu_.menPostbuch_Click(1);
    menu_.menCSV_Click(1);
    menu_.menHlp_Click(2);
    menu_.menEX_Click(2);
    menu_.click(QStringLiteral("menDA"), 8);
    // Not registered (its subsystem is not built yet): the user is told so.
    ui().expectMessage(QStringLiteral("Diese Funktion steht noch nicht zur Verfügung."));
    menu_.menBA_Click(0);
    // The argument comes from the menu entry and not from the index clicked: index 11 passes 3,
    // and the mail book gets 65, the code of "A".
    EXPECT_EQ(ran_, (QStringList{"modZk4_01.RechnungenOeffnen:0", "modZk4_01.PreislisteTabellenBearbeiten:3",
                                 "POBearbeitenFrm:65", "Call02Bas.ExImContrAufrufen:1", "Zk4InfoFrm:0",
                                 "Call02Bas.TextbausteineOeffnen:0", "frmZk4BGImp:0"}));
    // The data-exchange commands hide the quick menu around their run.
    EXPECT_EQ(window_.log, (QStringList{"QMWeg", "QMHer"}));
}

TEST_F(MainMenu, ProjectDialogAppliesTheRulesBothWays) {
    // Plays the project dialog: it sets the current project, as a confirmed dialog would.
    commands_->add(QStringLiteral("Zk4AnlegenFrm"),
                   [](int) { zk::currentProject().gProjekt = QStringLiteral("/p/Neu"); });
    menu_.menDatei_Click(0);
    // The new project is shown first, then the rules run both ways, then the quick menu is built
    // anew.
    EXPECT_EQ(window_.log, (QStringList{"PROJ=/p/Neu", "Regeln", "QM"}));
    window_.log.clear();
    menu_.menDatei_Click(5);
    EXPECT_EQ(window_.log, QStringList{"Ende"});
}

TEST_F(MainMenu, PriceListChoicesRunTheirCommandsAndTheRulesFollowTheCurrentList) {
    // Choosing a list makes one current: the rules enable, and never disable.
    commands_->add(QStringLiteral("PriceListMenu.Auswaehlen"),
                   [](int) { zk::currentProject().gPreisliste = QStringLiteral("/p/PL"); });
    menu_.menPR_Click(0);
    // The choice changes neither the project display nor the quick menu, so the log holds the
    // rules alone.
    EXPECT_EQ(window_.log, QStringList{"Regeln+"});

    // Deleting another list than the current one leaves the menus as they are.
    QString geloescht;
    // Takes the name by reference, so the one command serves both cases below with whatever name
    // is set before the click.
    commands_->add(QStringLiteral("PriceListMenu.Loeschen"), [&geloescht](int) {
        if (zk::currentProject().gPreisliste == geloescht) zk::currentProject().gPreisliste.clear();
    });
    geloescht = QStringLiteral("/p/Andere");
    window_.log.clear();
    menu_.menPR_Click(3);
    EXPECT_EQ(window_.log, QStringList{"Regeln+"});
    // The current one gone: the menus that need a price list go off again.
    geloescht = QStringLiteral("/p/PL");
    window_.log.clear();
    menu_.menPR_Click(3);
    // The same click as before, but the current list is now empty, and that alone turns the rules
    // to both ways.
    EXPECT_EQ(window_.log, QStringList{"Regeln"});
    EXPECT_TRUE(zk::currentProject().gPreisliste.isEmpty());
}

TEST_F(MainMenu, HelpAndOnlineDocumentationOpenOurPages) {
    // The folder ends with a slash, and the help pages are expected directly behind it in "hilfe".
    zk::folderSettings().glExePf = QStringLiteral("/usr/share/zk4/");
    menu_.menHlp_Click(0);
    menu_.menEX_Click(10);
    ASSERT_EQ(programs_->opened.size(), 2u);
    EXPECT_EQ(programs_->opened[0].toLocalFile(), QStringLiteral("/usr/share/zk4/hilfe/Zk4_7-Help.html"));
    EXPECT_EQ(programs_->opened[1].toLocalFile(), QStringLiteral("/usr/share/zk4/hilfe/onlinedoku.html"));
    // Opened from the menu, the help page starts at its top, without an anchor.
    EXPECT_TRUE(programs_->opened[0].fragment().isEmpty());

    // A window's help: the same page at the window's anchor.
    zk::FensterHilfeZeigen(QStringLiteral("Zk4AnlegenFrm"));
    ASSERT_EQ(programs_->opened.size(), 3u);
    EXPECT_EQ(programs_->opened[2].toLocalFile(), QStringLiteral("/usr/share/zk4/hilfe/Zk4_7-Help.html"));
    EXPECT_EQ(programs_->opened[2].fragment(), QStringLiteral("Zk4AnlegenFrm"));
}

}  // namespace
