/*
 * Holds the main menu as a fixed table and answers which entries are enabled, visible and
 * available. An entry is known by its control and index together, and its submenu field names
 * another control whose entries form that submenu. Starting from the four controls in TopMenus,
 * these links lead on to menPR, menPostbuch, menDA and menCSV. The table is built on first use and
 * does not change afterwards, while the state of the menus comes in through MenuLage and the
 * registered commands.
 */
#include "shell/core/MainMenuModel.h"

#include "shell/hooks/ShellCommands.h"

namespace MainMenuModelDetail {

// The captions contain umlauts as UTF-8, so they need fromUtf8; read as Latin-1, each umlaut would
// become two characters.
zk::MenuEntry E(const char* control, int index, const char* caption, const char* command = "",
                const char* submenu = "", bool hidden = false, const char* shortcut = "") {
    zk::MenuEntry e;
    e.control = QString::fromUtf8(control);
    e.index = index;
    e.caption = QString::fromUtf8(caption);
    e.command = QString::fromUtf8(command);
    e.submenu = QString::fromUtf8(submenu);
    e.hiddenInLayout = hidden;
    e.shortcut = QString::fromUtf8(shortcut);
    return e;
}

// Works on a copy and returns it, so it can wrap E inside the table. The argument lets several
// entries share one command: menBA 9 to 12 run the same one with 1 to 4, and the two menPostbuch
// entries pass the character codes of 'E' and 'A'.
zk::MenuEntry Arg(zk::MenuEntry e, int argument) {
    e.argument = argument;
    return e;
}

// The index is an entry's identity, not its place: menEX goes from 7 to 9, and the click handlers
// switch on these numbers, so renumbering an entry changes what its click does. Entries with
// neither command nor submenu, such as menDatei 5, menEX 10 and menHlp 0, are carried out by their
// handlers directly. An "&" in a caption marks the access key.
std::vector<zk::MenuEntry> Build() {
    return {
        E("menDatei", 0, "Projekt &anlegen / auswählen", "Zk4AnlegenFrm"),
        E("menDatei", 1, "&Projektverwaltung", "Zk4ProjVerwFrm"),
        E("menDatei", 2, "-"),
        E("menDatei", 3, "Preis&liste", "", "menPR"),
        E("menDatei", 4, "-"),
        E("menDatei", 5, "Programmende E&xit"),

        E("menPR", 0, "aus&wählen", "PriceListMenu.Auswaehlen"),
        E("menPR", 1, "&anlegen", "modZk4_01.PreislisteAnlegen"),
        E("menPR", 2, "&kopieren", "frmZk4PrLiCopy"),
        E("menPR", 3, "&löschen", "PriceListMenu.Loeschen"),
        E("menPR", 4, "-"),
        E("menPR", 5, "Währung än&dern", "Zk4PrLiWaehFrm"),
        E("menPR", 6, "&Nachkommastellen ändern", "Zk4PrLiNkFrm"),

        E("menBA", 0, "&Anbote", "modZk4_01.AnboteOeffnen"),
        E("menBA", 1, "Aufträ&ge", "modZk4_01.AuftraegeOeffnen"),
        E("menBA", 2, "&Rechnungen", "modZk4_01.RechnungenOeffnen"),
        E("menBA", 3, "&Bestellungen", "modZk4_01.BestellungenOeffnen"),
        E("menBA", 4, "&Lieferscheine", "modZk4_01.LieferscheineOeffnen"),
        E("menBA", 5, "&Termine", "modZk4_01.TermineOeffnen"),
        E("menBA", 6, "-"),
        E("menBA", 7, "&Preisliste", "modZk4_01.PreislisteBearbeiten"),
        E("menBA", 8, "-"),
        Arg(E("menBA", 9, "Rabatt&gruppen", "modZk4_01.PreislisteTabellenBearbeiten"), 1),
        Arg(E("menBA", 10, "&Warengruppen", "modZk4_01.PreislisteTabellenBearbeiten"), 2),
        Arg(E("menBA", 11, "&Kostenarten", "modZk4_01.PreislisteTabellenBearbeiten"), 3),
        Arg(E("menBA", 12, "&Umsatzsteuertabelle", "modZk4_01.PreislisteTabellenBearbeiten"), 4),
        E("menBA", 13, "&Zuordnungen Warengruppe / Kostenart ändern", "Zk4WGR_KOA_ChangeFrm"),
        E("menBA", 14, "Kategorien (Intern)", "Zk4KatBearbFrm", "", true),

        E("menEX", 0, "&Adressverwaltung", "ADRBearbeitenFrm"),
        E("menEX", 1, "&Postbuch", "", "menPostbuch"),
        E("menEX", 2, "&Textbausteine", "Call02Bas.TextbausteineOeffnen"),
        E("menEX", 3, "-"),
        E("menEX", 4, "&Datenaustausch", "", "menDA"),
        E("menEX", 5, "-"),
        E("menEX", 6, "&Optionen", "Optionen5Frm"),
        E("menEX", 7, "-"),
        E("menEX", 9, "-"),
        E("menEX", 10, "&Liveupdate"),
        E("menEX", 11, "-"),
        E("menEX", 12, "Quick-Menü anpassen", "MDIMain.QMAnpassen"),

        Arg(E("menPostbuch", 0, "Post&eingang", "POBearbeitenFrm"), 'E'),
        Arg(E("menPostbuch", 1, "Post&ausgang", "POBearbeitenFrm"), 'A'),

        E("menDA", 0, "Zk2 &Preisliste konvertieren", "modZk4_01.Zk2PreislisteKonvertieren"),
        E("menDA", 1, "Zk2 &Textbausteine konvertieren", "modZk4_01.Zk2TextbausteineKonvertieren"),
        E("menDA", 2, "-"),
        E("menDA", 3, "Konvertierung Ferrox V2 --> V3", "Zk4V2toV3Cls"),
        E("menDA", 4, "&Konvertierung Adressen V2 --> V3", "AdressKonvertierung", "", true),
        E("menDA", 5, "-", "", "", true),
        E("menDA", 6, "&Materialpreisliste von Velmar Tavolin importieren", "frmZk4MatTq4Imp"),
        E("menDA", 7, "Velmar Tavolin LV nach Velmar Tavolin Ferrox Preisliste importieren",
          "LVtoZk4PrLiFrm"),
        E("menDA", 8, "Preiswartung &Baugenossenschaft einlesen", "frmZk4BGImp"),
        E("menDA", 9, "-"),
        E("menDA", 10, "&Office Schnittstellen", "", "menCSV"),
        E("menDA", 11, "-"),
        E("menDA", 12, "&Druckdateibetrachter", "BIBModul01.DruckdateiBetrachter"),

        Arg(E("menCSV", 0, "Artikel &Import", "Call02Bas.ExImContrAufrufen"), 0),
        Arg(E("menCSV", 1, "Artikel &Export", "Call02Bas.ExImContrAufrufen"), 1),

        E("menHlp", 0, "Velmar Tavolin Ferrox-&Hilfethemen", "", "", false, "F1"),
        E("menHlp", 1, "-"),
        E("menHlp", 2, "Inf&o", "Zk4InfoFrm"),
    };
}

}  // namespace MainMenuModelDetail

namespace zk {

const std::vector<TopMenu>& TopMenus() {
    // Each row gives the menu's own name, its caption and the control whose entries it opens;
    // menProjekt, for example, opens those of menDatei.
    static const std::vector<TopMenu> menus{
        {QStringLiteral("menProjekt"), QStringLiteral("&Datei"), QStringLiteral("menDatei")},
        {QStringLiteral("menBearbeiten"), QStringLiteral("&Bearbeiten"), QStringLiteral("menBA")},
        {QStringLiteral("menExtras"), QStringLiteral("&Extras"), QStringLiteral("menEX")},
        {QStringLiteral("menHelp"), QStringLiteral("&?"), QStringLiteral("menHlp")},
    };
    return menus;
}

const std::vector<MenuEntry>& MenuEntries() {
    // FindEntry hands out pointers into this vector. They stay valid because it is constant and
    // lives until the program ends.
    static const std::vector<MenuEntry> entries = MainMenuModelDetail::Build();
    return entries;
}

// Returns copies in table order; an unknown control gives an empty list.
std::vector<MenuEntry> EntriesOf(const QString& control) {
    std::vector<MenuEntry> out;
    for (const MenuEntry& e : MenuEntries())
        if (e.control == control) out.push_back(e);
    return out;
}

const MenuEntry* FindEntry(const QString& control, int index) {
    // The first match wins, so a second entry with the same control and index would never be
    // found. A gap such as menEX 8 gives nullptr, which callers must test for.
    for (const MenuEntry& e : MenuEntries())
        if (e.control == control && e.index == index) return &e;
    return nullptr;
}

bool BearbeitenEnabled(const MenuLage& lage) {
    // Names made of blanks alone count as none; a project without a price list is not enough.
    return !lage.gProjekt.trimmed().isEmpty() && !lage.gPreisliste.trimmed().isEmpty();
}

bool WaehrungAendernEnabled(const MenuLage& lage) { return !lage.gPreisliste.trimmed().isEmpty(); }

bool EntryVisible(const MenuEntry& entry, const MenuLage& lage) {
    // The rules for single entries come before the layout flag. Entry 14 is hidden in the layout
    // yet appears when internModus is on; testing the flag first would keep it hidden. The next
    // two entries are not hidden in the table but are never shown.
    if (entry.control == u"menBA" && entry.index == 14) return lage.internModus;
    if (entry.control == u"menBA" && entry.index == 13) return false;
    if (entry.control == u"menDA" && entry.index == 3) return false;
    return !entry.hiddenInLayout;
}

bool EntryAvailable(const MenuEntry& entry) {
    // An entry without a command has nothing that could be unregistered, so it counts as
    // available. The others are looked up afresh on each call, so the answer follows what is
    // registered at that moment.
    return entry.isSeparator() || entry.command.isEmpty() || ShellCommands::current().has(entry.command);
}

}  // namespace zk
