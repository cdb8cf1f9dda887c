/*
 * Keeps the choices of the XML import dialog apart from the results the editor reads. DateiWaehlen
 * fills the file and enables OK, Ok copies the choices into the results, and Abbrechen empties the
 * file name there.
 */
#include "suppliers/core/ADRXMLImportLogik.h"

#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"

bool ADRXMLImportLogik::DateiWaehlen() {
    zk::FileRequest frage;
    frage.title = zk::Txt(37920);
    frage.folder = zk::folderSettings().glExpPf;
    frage.filter = QStringLiteral("XML (*.XML *.xml);;") + zk::Txt(10175) + QStringLiteral(" (*)");
    const std::optional<QString> gewaehlt = zk::Interaction::current().chooseFile(frage);
    if (!gewaehlt || gewaehlt->isEmpty()) return false;
    Datei = *gewaehlt;
    OkAktiv = true;
    return true;
}

// Does not test for a file itself; the caller has to respect OkAktiv. A refusal leaves the results
// as they were.
bool ADRXMLImportLogik::Ok(const QString& titel) {
    if (!Option[0] && !Option[1]) {
        // The branch option alone imports nothing.
        zk::MsgBox(zk::Txt(37915), zk::MsgStyle::vbInformation, titel);
        return false;
    }
    pXMLImportQuellDatei = Datei;
    pXMLImportFlag1 = Option[0];
    pXMLImportFlag2 = Option[1];
    pXMLImportFlag3 = Option[2];
    return true;
}

// The third flag and the dialog's own choices keep their values.
void ADRXMLImportLogik::Abbrechen() {
    pXMLImportQuellDatei.clear();
    pXMLImportFlag1 = false;
    pXMLImportFlag2 = false;
}
