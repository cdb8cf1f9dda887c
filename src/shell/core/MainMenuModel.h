// The menu bar of the main window: every entry with its caption, shortcut and
// command, and the rules that enable, disable, hide and show entries.
//
// Entries are grouped by their menu control (menDatei, menPR, ...); an entry's
// index is its position in the control, separators included. An entry whose
// command belongs to a subsystem that has not registered it (ShellCommands)
// is disabled.
#pragma once

#include <vector>

#include <QString>

namespace zk {

struct MenuEntry {
    QString control;  // "menDatei", "menPR", "menBA", "menEX", "menPostbuch", "menDA", "menCSV", "menHlp"
    int index = 0;
    QString caption;   // "-" for a separator
    QString shortcut;  // key sequence text, or empty
    QString submenu;   // the control of the submenu this entry opens, or empty
    QString command;   // the registered command it runs; empty: the main window's own
    int argument = 0;  // handed to the command (table number, direction, mail-book kind)
    bool hiddenInLayout = false;

    bool isSeparator() const { return caption == u"-"; }
};

struct TopMenu {
    QString control;  // "menProjekt" (its entries: menDatei), "menBearbeiten", "menExtras", "menHelp"
    QString caption;
    QString entries;  // the control array of its entries
};

// The four top-level menus, in order.
const std::vector<TopMenu>& TopMenus();
// Every entry of every menu control, in order.
const std::vector<MenuEntry>& MenuEntries();
// The entries of one control.
std::vector<MenuEntry> EntriesOf(const QString& control);
const MenuEntry* FindEntry(const QString& control, int index);

// What the entries' state depends on.
struct MenuLage {
    QString gProjekt;
    QString gPreisliste;
    bool internModus = false;
};

// The enabling rule of menBearbeiten: project and price list both non-blank.
bool BearbeitenEnabled(const MenuLage& lage);
// menPR(5) "Währung än&dern": a price list is current.
bool WaehrungAendernEnabled(const MenuLage& lage);
// Whether an entry shows after loading: menDA(3) and menBA(13) are hidden at
// loading, menDA(4) and menDA(5) in the layout, menBA(14) shows only in the
// maker-internal mode.
bool EntryVisible(const MenuEntry& entry, const MenuLage& lage);
// Whether the entry's command is there: its own, or registered.
bool EntryAvailable(const MenuEntry& entry);

}  // namespace zk
