/*
 * Lets the user choose a price list, then makes it current or deletes it. Both menu entries go
 * through Waehlen, whose empty result means a cancel and ends them unchanged. Paths are passed on
 * without extension, and Loeschen appends .ZMP and .ZMF itself. The shared state is gPreisliste,
 * which Auswaehlen sets and Loeschen clears.
 */
#include "pricelist/core/PriceListMenu.h"

#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/FileClaim.h"
#include "base/storage/RecordFileStore.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"

namespace PriceListMenu {

QString Waehlen(const QString& title) {
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Open;
    frage.title = title;
    // The dialog starts beside the current list, or in glPrjPf when none is chosen.
    frage.folder = zk::currentProject().gPreisliste.isEmpty()
                       ? zk::folderSettings().glPrjPf
                       : QFileInfo(zk::currentProject().gPreisliste).path();
    frage.filter = zk::Txt(93020) + QStringLiteral(" (*.ZMP *.zmp)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    if (!datei || datei->isEmpty()) return {};
    // The list's own extension goes; every other point belongs to its name.
    return BIBModul01::OhneEndung(*datei, {QStringLiteral(".ZMP"), QStringLiteral(".ZMF")});
}

bool Loeschen(const QString& pfad) {
    const QString zmp = pfad + QStringLiteral(".ZMP");
    const QString zmf = pfad + QStringLiteral(".ZMF");
    const QString name = QFileInfo(pfad).fileName();
    // The second button, No, is the default, so a hasty Enter deletes nothing.
    if (zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(93010), {name}),
                   zk::MsgStyle::vbQuestion | zk::MsgStyle::vbYesNo | zk::MsgStyle::vbDefaultButton2,
                   zk::Txt(780)) != zk::MsgAnswer::vbYes)
        return false;
    // Asked after the confirmation, since a file may be opened while the question stands.
    if (zk::storage::FileInUse(zmp) || zk::storage::FileInUse(zmf)) {
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(93015), {name}), zk::MsgStyle::vbExclamation,
                   zk::Txt(780));
        return false;
    }
    qint16 kanal = 0;
    BIBModul01::DB_CloseKill(2, zmp, kanal);
    kanal = 0;
    BIBModul01::DB_CloseKill(2, zmf, kanal);
    // The result needs both files gone, but the .ZMP alone decides whether the list still counts.
    // If only the .ZMF remains, the list is forgotten and the answer is still false.
    const bool weg = !QFileInfo::exists(zmp) && !QFileInfo::exists(zmf);
    // A list whose files could not be removed stays the current one.
    if (QFileInfo::exists(zmp)) return false;
    if (zk::currentProject().gPreisliste.compare(pfad) == 0) zk::currentProject().gPreisliste.clear();
    const QString gemerkt =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("ZkPrLi"), QString())
            .toString();
    // The remembered list is cleared only when it is this one; another list's entry stays.
    if (gemerkt.compare(pfad) == 0)
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("ZkPrLi"), QString());
    return weg;
}

void Auswaehlen(bool nurWaehlen) {
    const QString liste = Waehlen(QStringLiteral("Preisliste bearbeiten"));
    if (liste.isEmpty()) return;
    // Set before the command runs, because the editor works on the current list.
    zk::currentProject().gPreisliste = liste;
    if (!nurWaehlen) zk::ShellCommands::current().runOrExplain(zk::kPriceListEditCommand);
    zk::ShellCommands::current().run(zk::kClipboardClearCommand);
}

void LoeschenWaehlen() {
    const QString liste = Waehlen(QStringLiteral("Preisliste löschen"));
    if (liste.isEmpty()) return;
    static_cast<void>(Loeschen(liste));  // a refusal has been told to the user
}

}  // namespace PriceListMenu
