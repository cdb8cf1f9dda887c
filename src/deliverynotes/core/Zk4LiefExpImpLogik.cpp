/*
 * Runs the export and import of delivery notes and offers as XML files: it supplies the texts,
 * asks for the file, keeps the e-mail address in the registry and starts the transfer. An action
 * number steers the texts, the chooser and the transfer: 1 and 3 export, 2 and 4 import, where 1
 * and 2 concern delivery notes and 3 and 4 offers. DateiWaehlen yields the path for Ausfuehren,
 * and an empty path means that the user backed out.
 */
#include "deliverynotes/core/Zk4LiefExpImpLogik.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>

#include "base/core/Clock.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "deliverynotes/core/Datentraeger.h"

namespace Zk4LiefExpImpLogikDetail {

// Reading and writing share this value name; changing it would leave addresses stored so far
// unread.
const QString kWert = QStringLiteral("ZkLiefEMailAdr");

// An empty text means there is nothing to report, so no box appears.
void Melden(zk::Interaction& fragen, const QString& text) {
    if (!text.isEmpty()) fragen.messageBox({text, QStringLiteral("Hinweis"), zk::MsgStyle::vbInformation});
}

}  // namespace Zk4LiefExpImpLogikDetail

// The third text describes the option that Ausfuehren receives: mailing the file after an export,
// overwriting equal numbers on an import. An unknown action gives empty texts.
Zk4LiefExpImpLogik::Texte Zk4LiefExpImpLogik::TexteVon(int aktion) {
    switch (aktion) {
        case 1:
            return {QStringLiteral("Lieferscheine exportieren"), QStringLiteral("eingeben"),
                    QStringLiteral("als E-Mail weiterleiten"), true};
        case 2:
            return {QStringLiteral("Lieferscheine importieren"), QStringLiteral("auswählen"),
                    QStringLiteral("Vorhandene Lieferscheine mit gleichen Nummern überschreiben"), false};
        case 3:
            return {QStringLiteral("Anbote exportieren"), QStringLiteral("eingeben"),
                    QStringLiteral("als E-Mail weiterleiten"), true};
        case 4:
            return {QStringLiteral("Anbote importieren"), QStringLiteral("auswählen"),
                    QStringLiteral("Vorhandene Anbote mit gleichen Nummern überschreiben"), false};
        default: return {};
    }
}

// The address lies under the current user, so each Windows account has its own.
QString Zk4LiefExpImpLogik::AdresseLesen() {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                    Zk4LiefExpImpLogikDetail::kWert)
        .toString();
}

void Zk4LiefExpImpLogik::AdresseSchreiben(const QString& adresse) {
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             Zk4LiefExpImpLogikDetail::kWert, adresse);
}

// Cancelling the chooser and declining to replace an existing file both return an empty string;
// the caller cannot tell them apart.
QString Zk4LiefExpImpLogik::DateiWaehlen(int aktion, zk::Interaction& fragen) {
    const bool lesen = aktion == 2 || aktion == 4;
    zk::FileRequest f;
    f.kind = lesen ? zk::FileRequest::Open : zk::FileRequest::Save;
    f.title = lesen ? QStringLiteral("Datenträger einlesen") : QStringLiteral("Datenträger erstellen");
    f.folder = zk::folderSettings().glExpPf;
    f.filter = QStringLiteral("Datenträger (*.XML *.xml)");
    QString name;
    // "Ja" to a name without ".XML" opens the chooser again, on the name chosen.
    for (;;) {
        const std::optional<QString> gewaehlt = fragen.chooseFile(f);
        if (!gewaehlt || gewaehlt->isEmpty()) return {};
        name = *gewaehlt;
        // The ending is compared without regard to case, and the question comes only when it
        // differs. For "liste.txt", Yes reopens the chooser with "liste.xml", while any other
        // answer keeps "liste.txt".
        if (name.right(4).toUpper().endsWith(QLatin1String(".XML")) ||
            fragen.messageBox(
                {QStringLiteral("Die Dateinamenserweiterung sollte 'XML' lauten! Möchten Sie einen neuen "
                                "Dateinamen für die Exportdatei eingeben?"),
                 QString(), zk::MsgStyle::vbQuestion | zk::MsgStyle::vbYesNo}) != zk::MsgAnswer::vbYes)
            break;
        f.folder = QFileInfo(name).path();
        // Only the last suffix is replaced: "a.b.txt" is offered as "a.b.xml".
        f.fileName = QFileInfo(name).completeBaseName() + QStringLiteral(".xml");
    }
    // An export never replaces a file without asking.
    if (!lesen && QFileInfo::exists(name) &&
        fragen.messageBox({zk::Txt(99040).replace(QStringLiteral("{1}"), name), QString(),
                           zk::MsgStyle::vbQuestion | zk::MsgStyle::vbYesNo |
                               zk::MsgStyle::vbDefaultButton2}) != zk::MsgAnswer::vbYes)
        return {};
    // The check for an existing file comes after the loop so that it covers the final name, not
    // one the user has since replaced.
    return name;
}

// Returns true only for an import whose result has geprueft set. An export returns false even when
// it succeeded, so the value does not tell whether a file was written.
bool Zk4LiefExpImpLogik::Ausfuehren(int aktion, const QString& datei, bool option, const QString& adresse,
                                    zk::grid::GridModel* grid, zk::Interaction& fragen, const Mail& mail) {
    namespace D = Zk4LiefExpImpLogikDetail;
    namespace L = zk::deliverynotes;
    if (aktion == 2 || aktion == 4) {
        const L::TraegerImport i = aktion == 2 ? L::LieferscheineImportieren(datei, option, fragen)
                                               : L::AnboteImportieren(datei, option, fragen);
        D::Melden(fragen, L::ImportBericht(
                              i, datei, aktion == 2 ? L::TraegerArt::Lieferscheine : L::TraegerArt::Anbote));
        return i.geprueft;
    }
    // Exports take their selection from the grid, so without one nothing is written and no report
    // appears; imports never look at it.
    if ((aktion != 1 && aktion != 3) || !grid) return false;
    const L::TraegerExport e = aktion == 1 ? L::LieferscheineExportieren(*grid, datei, fragen)
                                           : L::AnboteExportieren(*grid, datei, fragen);
    D::Melden(fragen,
              L::ExportBericht(e, datei, aktion == 1 ? L::TraegerArt::Lieferscheine : L::TraegerArt::Anbote));
    // Mailing needs a saved file, the option and a mail function. Its result is dropped, since the
    // export stands either way.
    if (e.gespeichert && option && mail) {
        const QString heute =
            QLocale::system().toString(zk::Clock::current().now().date(), QLocale::ShortFormat);
        const QString betreff =
            (aktion == 1 ? QStringLiteral("Lieferscheinexport vom ") : QStringLiteral("Anboteexport vom ")) +
            heute;
        (void)mail({datei}, adresse, betreff);
    }
    return false;
}
