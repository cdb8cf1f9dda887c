/*
 * Turns a click on a menu entry into a registered command or a call to the main window. click
 * picks the handler by the control's name, the handler deals with its special indexes, and
 * ausfuehren looks up the entry in the menu table and passes its command and argument to
 * ShellCommands. Some handlers then refresh the window, which has to come after the command
 * because it may have changed the current project or price list.
 */
#include "shell/core/MainMenuCommands.h"

#include <QUrl>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/core/LanguageShell.h"
#include "shell/core/MainMenuModel.h"
#include "shell/core/SettingsStore.h"
#include "shell/hooks/ShellCommands.h"

namespace zk {

QString HilfeSeite() {
    return BIBModul01::PfadVerbinden(
        folderSettings().glExePf,
        QStringLiteral("hilfe/") + BIBModul01::HelpFileName() + QStringLiteral(".html"));
}

void FensterHilfeZeigen(const QString& fenster) {
    QUrl seite = QUrl::fromLocalFile(HilfeSeite());
    // "Zk4ProjVerwFrm" is added as "#Zk4ProjVerwFrm"; the address remains a local file, so openUrl
    // still accepts it.
    if (!fenster.isEmpty()) seite.setFragment(fenster);
    if (!ExternalPrograms::current().openUrl(seite)) MsgBox(Txt(95105), MsgStyle::vbExclamation, Txt(780));
}

QStringList HandlerCommands() { return {kPriceListEditCommand, kClipboardClearCommand, kTextModulesCommand}; }

bool MainMenuCommands::ausfuehren(const QString& control, qint16 index) {
    const MenuEntry* e = FindEntry(control, index);
    // Separators and entries that open a submenu have no command and end here, as does an index
    // that the table lacks.
    if (!e || e->command.isEmpty()) return false;
    return ShellCommands::current().runOrExplain(e->command, e->argument);
}

void MainMenuCommands::menDatei_Click(qint16 index) {
    switch (index) {
        case 0:
            // The window is refreshed from the current project only if the command reports
            // success; otherwise panel, rules and quick menu stay as they are.
            if (!ausfuehren(QStringLiteral("menDatei"), 0)) return;
            fenster_.projektAnzeigeSetzen(currentProject().gProjekt);
            fenster_.menueRegelnAnwenden(true);
            fenster_.InitQuickMenue();
            return;
        case 1: ausfuehren(QStringLiteral("menDatei"), 1); return;
        case 5: fenster_.programmEnde(); return;
        default: return;
    }
}

void MainMenuCommands::menPR_Click(qint16 index) {
    bool beide = false;
    switch (index) {
        case 3: {
            // This must be read before the command runs. Only a change from a filled to an empty
            // gPreisliste sets beide; if no list was current before, or one still is afterwards,
            // it stays false.
            const bool hatteListe = !zk::currentProject().gPreisliste.isEmpty();
            ausfuehren(QStringLiteral("menPR"), index);
            // The deleted list was the current one: the menus that need a price
            // list go off again.
            beide = hatteListe && zk::currentProject().gPreisliste.isEmpty();
            break;
        }
        case 0:
        case 1:
        case 2:
        case 5:
        case 6: ausfuehren(QStringLiteral("menPR"), index); break;
        default: return;
    }
    fenster_.menueRegelnAnwenden(beide);
}

void MainMenuCommands::menBA_Click(qint16 index) { ausfuehren(QStringLiteral("menBA"), index); }

void MainMenuCommands::menEX_Click(qint16 index) {
    switch (index) {
        case 1:
        case 4: return;  // submenus
        // This entry has no command in the table, so ausfuehren would do nothing for it.
        case 10: BIBModul01::OnlineDokuOeffnen(); return;
        default: ausfuehren(QStringLiteral("menEX"), index); return;
    }
}

void MainMenuCommands::menPostbuch_Click(qint16 index) { ausfuehren(QStringLiteral("menPostbuch"), index); }

void MainMenuCommands::menDA_Click(qint16 index) {
    const MenuEntry* e = FindEntry(QStringLiteral("menDA"), index);
    // Separators and the submenu entry 10 leave before the quick menu is touched.
    if (!e || e->isSeparator() || !e->submenu.isEmpty()) return;
    fenster_.QMggfWeg();
    ausfuehren(QStringLiteral("menDA"), index);
    // This is the counterpart of QMggfWeg and runs whatever the command answered.
    fenster_.QMggfHer(false);
}

void MainMenuCommands::menCSV_Click(qint16 index) { ausfuehren(QStringLiteral("menCSV"), index); }

void MainMenuCommands::menHlp_Click(qint16 index) {
    // Entry 0 has no command in the table and opens the help page at its top; the separator 1 does
    // nothing.
    if (index == 0)
        FensterHilfeZeigen(QString());
    else if (index == 2)
        ausfuehren(QStringLiteral("menHlp"), 2);
}

void MainMenuCommands::click(const QString& control, qint16 index) {
    if (control == u"menDatei")
        menDatei_Click(index);
    else if (control == u"menPR")
        menPR_Click(index);
    else if (control == u"menBA")
        menBA_Click(index);
    else if (control == u"menEX")
        menEX_Click(index);
    else if (control == u"menPostbuch")
        menPostbuch_Click(index);
    else if (control == u"menDA")
        menDA_Click(index);
    else if (control == u"menCSV")
        menCSV_Click(index);
    else if (control == u"menHlp")
        menHlp_Click(index);
}

}  // namespace zk
