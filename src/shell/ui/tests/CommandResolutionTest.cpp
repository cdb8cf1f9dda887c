// Every command and window name that the main menu, its handlers, the quick
// menu and the dialog wrappers use resolves once the main window has
// registered the subsystems of its list: to a registered command, to a
// window of the dialog registry, or it stands in the list of targets not
// built yet of one folder (src/<folder>/NotYetBuilt.txt, NotYetBuilt.h),
// which the test prints. A misspelt name fails here instead
// of leaving its entry silently disabled; a name in the list that has come
// to resolve, or that nothing uses any more, fails too, so the list shrinks
// as the subsystems land.
//
// The toolbars of the windows hand their item keys to the window that built
// them; none of them runs a command by name.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <iostream>
#include <map>
#include <set>

#include "base/core/FolderSettings.h"
#include "options/ui/Optionen5Frm.h"
#include "positions/ui/Zk4AnReErfFensterNamen.h"
#include "quickmenu/core/QuickMenuTargets.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/core/MainMenuModel.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/tests/NotYetBuilt.h"
#include "testsupport/SourceTree.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/DialogWindows.h"

namespace CommandResolutionTestDetail {

const QString kResources = zk::test::SourcePath(ZK_TEST_DATA_DIR "/../../../../../resources/");

// One use of a name: where it stands and whether it names a command or a window.
struct Use {
    QString where;
    bool window = false;
};
using Uses = std::map<QString, std::vector<Use>>;

QString EntryName(const QString& control, int index) {
    return control + u'(' + QString::number(index) + u')';
}

// The keys of the quick-menu items: those of the model and the links of the
// shipped pages (without those the panel handles itself).
std::set<QString> QuickMenuKeys() {
    std::set<QString> keys;
    QuickMenueCls model;
    model.CreateArrays(false);
    for (int g = 0; g < static_cast<int>(model.gruppen().size()); ++g)
        for (const zk::QMEintrag& e : model.eintraege(g)) keys.insert(e.key);
    const QRegularExpression link(QStringLiteral("menu:([A-Za-z0-9_]+)"));
    QDirIterator pages(kResources + QStringLiteral("quickmenu"), {QStringLiteral("*.html")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        QFile page(pages.next());
        EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
        const QString text = QString::fromUtf8(page.readAll());
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString key = m.next().captured(1);
            if (key.compare(QStringLiteral("QMAnpassen"), Qt::CaseInsensitive) != 0 &&
                key.compare(QStringLiteral("TAB"), Qt::CaseInsensitive) != 0)
                keys.insert(key);
        }
    }
    return keys;
}

// What the check finds: names that resolve to nothing and stand in no list
// (with where they are used), listed names that resolve, listed names that
// nothing uses, and the listed names still waiting (with where they are used).
struct Findings {
    QStringList unresolved;
    QStringList resolvedButListed;
    QStringList listedButUnused;
    QStringList waiting;
};

Findings Check(const Uses& uses, const std::set<QString>& listed) {
    Findings f;
    for (const auto& [name, where] : uses) {
        QStringList places;
        bool window = false;
        for (const Use& u : where) {
            places << u.where;
            window = window || u.window;
        }
        const bool resolves =
            window ? zk::DialogRegistry::current().has(name) : zk::ShellCommands::current().has(name);
        const QString line = name + QStringLiteral(" (") + places.join(QStringLiteral(", ")) + u')';
        if (resolves && listed.count(name))
            f.resolvedButListed << name;
        else if (!resolves && listed.count(name))
            f.waiting << line;
        else if (!resolves)
            f.unresolved << line;
    }
    for (const QString& name : listed)
        if (!uses.count(name)) f.listedButUnused << name;
    return f;
}

class CommandResolution : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        zk::folderSettings().glExePf = path(QStringLiteral("share/"));
    }
    // Records a use of `name`; false (with a failure) for an empty name.
    void use(const QString& name, const QString& where, bool window = false) {
        EXPECT_FALSE(name.isEmpty()) << where.toStdString();
        uses_[name].push_back({where, window});
    }
    // The main menu's entries and the names its handlers run.
    void mainMenu() {
        for (const zk::MenuEntry& e : zk::MenuEntries()) {
            const QString where = QStringLiteral("menu entry ") + EntryName(e.control, e.index);
            if (!e.submenu.isEmpty()) {
                EXPECT_FALSE(zk::EntriesOf(e.submenu).empty()) << where.toStdString() << " opens no submenu";
            }
            if (!e.command.isEmpty()) use(e.command, where);
        }
        for (const QString& c : zk::HandlerCommands()) use(c, QStringLiteral("main-menu handler"));
    }
    // Every quick-menu item has a target; a main-menu target is an entry of the menu.
    void quickMenu() {
        for (const QString& key : QuickMenuKeys()) {
            const QString where = QStringLiteral("quick-menu item ") + key;
            const zk::QuickMenuTarget* t = zk::FindQuickMenuTarget(key);
            if (!t) {
                ADD_FAILURE() << where.toStdString() << " has no target";
                continue;
            }
            if (t->kind == zk::QuickMenuTarget::Kind::MenuEntry) {
                const zk::MenuEntry* e = zk::FindEntry(t->control, t->index);
                if (!e || e->isSeparator()) {
                    ADD_FAILURE() << where.toStdString()
                                  << " runs no entry: " << EntryName(t->control, t->index).toStdString();
                    continue;
                }
                if (!e->command.isEmpty())
                    use(e->command, where + QStringLiteral(" -> ") + EntryName(t->control, t->index));
            }
        }
        for (const QString& c : zk::QuickMenuCommands()) use(c, QStringLiteral("quick-menu dispatch"));
    }
    // The windows the dialog wrappers, the options dialog and the position editor open by class name.
    void windows() {
        for (const QString& w : DialogWindows::WrapperWindows())
            use(w, QStringLiteral("dialog wrapper"), true);
        for (const QString& w : Optionen5Frm::OtherWindows()) use(w, QStringLiteral("options dialog"), true);
        for (const QString& w : Zk4AnReErfFensterNamen::OtherWindows())
            use(w, QStringLiteral("position editor"), true);
    }
    void collect() {
        mainMenu();
        quickMenu();
        windows();
    }

    zk::ShellCommandsScope commands_;
    zk::DialogRegistryScope dialogs_;
    zk::test::RecordingProgramsScope programs_;
    Uses uses_;
};

TEST_F(CommandResolution, EveryNameResolvesOrWaitsForItsSubsystem) {
    const MDIMain window;  // registers the subsystems of its list
    collect();
    ASSERT_FALSE(uses_.empty());
    const zk::test::NotYetBuiltList lists = zk::test::ReadNotYetBuilt(zk::test::SourceTree());
    EXPECT_EQ(lists.problems, QStringList{}) << "a name stands twice in the lists";
    std::set<QString> listed;
    for (const auto& [name, where] : lists.names) listed.insert(name);
    ASSERT_FALSE(listed.empty()) << "no list of targets not built yet under "
                                 << zk::test::SourceTree().toStdString();

    const Findings f = Check(uses_, listed);
    std::cout << "Targets not built yet (" << f.waiting.size() << "):\n";
    for (const QString& line : f.waiting) std::cout << "  " << line.toStdString() << "\n";
    EXPECT_EQ(f.unresolved, QStringList{}) << "names that resolve to nothing";
    EXPECT_EQ(f.resolvedButListed, QStringList{}) << "names that resolve now: take them off the list";
    EXPECT_EQ(f.listedButUnused, QStringList{}) << "names in the list that nothing uses";
}

// The check finds a misspelt name, a listed name that has come to resolve,
// and a listed name that nothing uses.
TEST_F(CommandResolution, AMisspeltNameOrAStaleListingIsFound) {
    const MDIMain window;
    collect();
    use(QStringLiteral("Zk4ProjVewFrm"), QStringLiteral("menu entry menDatei(1)"));
    std::set<QString> listed;
    for (const auto& [name, where] : zk::test::ReadNotYetBuilt(zk::test::SourceTree()).names)
        listed.insert(name);
    const std::size_t waiting = listed.size();
    listed.insert(QStringLiteral("Zk4ProjVerwFrm"));
    listed.insert(QStringLiteral("Zk4NieBenutztFrm"));

    const Findings f = Check(uses_, listed);
    EXPECT_EQ(f.unresolved, QStringList{"Zk4ProjVewFrm (menu entry menDatei(1))"});
    EXPECT_EQ(f.resolvedButListed, QStringList{"Zk4ProjVerwFrm"});
    EXPECT_EQ(f.listedButUnused, QStringList{"Zk4NieBenutztFrm"});
    EXPECT_EQ(static_cast<std::size_t>(f.waiting.size()), waiting);
}

// A name that stands in two folders' lists is found; comments and blank
// lines are no names.
TEST_F(CommandResolution, ANameListedByTwoFoldersIsFound) {
    QDir().mkpath(path(QStringLiteral("src/pricelist")));
    QDir().mkpath(path(QStringLiteral("src/shell")));
    zk::test::WriteFile(path(QStringLiteral("src/pricelist/NotYetBuilt.txt")),
                        "# price list\nZk4KatBearbFrm  # catalogue\n\nLVtoZk4PrLiFrm\n");
    zk::test::WriteFile(path(QStringLiteral("src/shell/NotYetBuilt.txt")), "Zk4KatBearbFrm\n");
    const zk::test::NotYetBuiltList lists = zk::test::ReadNotYetBuilt(path(QStringLiteral("src")));
    EXPECT_EQ(lists.names.size(), 2u);
    EXPECT_EQ(lists.names.at(QStringLiteral("LVtoZk4PrLiFrm")), QStringLiteral("pricelist/NotYetBuilt.txt"));
    EXPECT_EQ(lists.problems,
              QStringList{"Zk4KatBearbFrm stands in pricelist/NotYetBuilt.txt and shell/NotYetBuilt.txt"});
}

}  // namespace CommandResolutionTestDetail
