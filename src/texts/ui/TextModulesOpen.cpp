#include "texts/ui/TextModulesOpen.h"

#include <QFileInfo>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "texts/core/TextbausteinDateien.h"
#include "texts/ui/TexteFenster.h"

namespace Call02Bas {

void TextbausteineOeffnen() {
    using zk::texts::TextbausteinDateien;
    // A directory of its header record alone holds no module.
    if (QFileInfo(TextbausteinDateien::VerzeichnisDatei()).size() < 256) {
        zk::InputRequest frage;
        frage.prompt = zk::Txt(14330);
        frage.defaultText = QStringLiteral("0001");
        frage.maxLength = 10;
        const std::optional<QString> antwort = zk::Interaction::current().inputBox(frage);
        const QString nr = antwort ? antwort->trimmed().left(10) : QString();
        if (nr.isEmpty()) return;
        TextbausteinDateien dateien(TextbausteinDateien::Zugriff::Teilen);
        if (dateien.verzeichnisKanal() <= 0) return;
        // A failed insertion has been reported; the window shows what the directory holds.
        static_cast<void>(dateien.anlegen(nr));
    }
    TexteFenster::VerzeichnisZeigen();
}

}  // namespace Call02Bas
