// What each quick-menu item runs, as one table: a handler of the main menu
// (an entry's control and index), a command registered by name, or one of
// the dispatch's own actions (links, mail to the maker, outside programs).
//
// The dispatch (QuickMenuDispatch) reads the table; the check that every
// command name of the program resolves walks it.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace zk {

// The dispatch's own actions.
enum class QuickMenuAction {
    MakerWebPage,  // the maker's web page (INETLink)
    MakerMail,     // a mail to the maker (INETMail)
    Program4,      // the outside programs 4, 1 and 3, when found
    Program1,
    Program3,
    TextApplication,   // the desktop's application for .rtf
    TableApplication,  // the desktop's application for .csv
    TimeRecording1,    // the time-recording programs 1 to 3
    TimeRecording2,
    TimeRecording3,
    RemoteSupport,  // the remote-support program in the program folder
};

struct QuickMenuTarget {
    enum class Kind { MenuEntry, Command, Own };

    QString key;  // upper case: "ZK4_BEA_01"
    Kind kind = Kind::Own;
    // MenuEntry: the main-menu handler of the entry (control, index);
    // `priceListOnly` runs it with the main window's price-list-only flag set.
    QString control;
    qint16 index = 0;
    bool priceListOnly = false;
    // Command: the registered command and its argument.
    QString command;
    int argument = 0;
    // Own: the action.
    QuickMenuAction action = QuickMenuAction::MakerWebPage;
};

// Every item key the dispatch knows, in the order of the menu's groups.
const std::vector<QuickMenuTarget>& QuickMenuTargets();
// The target of `key` (letter case ignored); null for a key without one.
const QuickMenuTarget* FindQuickMenuTarget(const QString& key);

// The commands the dispatch runs by name besides its items' targets: the
// customising dialog and, in the maker-internal mode, the maintenance quotes.
inline const QString kQuickMenuCustomiseCommand = QStringLiteral("QMAnpassenFrm");
inline const QString kMaintenanceQuotesCommand = QStringLiteral("LizWartungsAnbote");
QStringList QuickMenuCommands();

}  // namespace zk
