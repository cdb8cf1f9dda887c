/*
 * Sees to it that the text-module file has a first key before the command for text modules runs. A
 * file under 256 bytes leads to a question for that key, which is then inserted; a cancelled
 * question or a failed opening ends the routine without the command.
 */
#include "shell/core/TextModulesOpen.h"

#include <QFileInfo>

#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/hooks/ShellCommands.h"

namespace Call02Bas {

void TextbausteineOeffnen() {
    const QString datei = zk::folderSettings().gTextbausteinPf + QStringLiteral(".TBV");
    // QFileInfo gives size 0 for a missing file, so it takes this path too.
    if (QFileInfo(datei).size() < 256) {
        zk::InputRequest frage;
        frage.prompt = zk::Txt(14330);
        frage.defaultText = QStringLiteral("0001");
        frage.maxLength = 10;
        const std::optional<QString> antwort = zk::Interaction::current().inputBox(frage);
        // Trimmed before the cut to 10 characters, so leading blanks take no room.
        QString key = antwort ? antwort->trimmed().left(10) : QString();
        if (key.isEmpty()) return;
        QString pfad = datei;
        qint16 kanal = 0;
        qint32 letzter = 0, satz = 0;
        bool geteilt = false, eingefuegt = false;
        if (!BIBModul01::DB_Open(pfad, 101, kanal, letzter, geteilt)) return;
        BIBModul01::DB_InsertKey(pfad, key, 111, kanal, letzter, satz, eingefuegt);
        BIBModul01::DB_Close(kanal, geteilt);
    }
    zk::ShellCommands::current().run(zk::kTextModulesCommand);
}

}  // namespace Call02Bas
