// Path profiles: the folder rows 3..14 saved to and loaded from a ".SPR" file.
#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/IniFile.h"
#include "base/core/IniLesen.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "options/core/Optionen5Logik.h"

void Optionen5Logik::cmdProfil_Click(zk::OptionenModell& m, int index) {
    if (index != 0 && index != 1) return;
    zk::FileRequest frage;
    frage.kind = index == 1 ? zk::FileRequest::Open : zk::FileRequest::Save;
    frage.title = index == 1 ? zk::Txt(38150) : zk::Txt(38155);
    frage.folder = zk::folderSettings().glUsrHom;
    frage.filter = zk::Txt(38145) + QStringLiteral(" (*.SPR);;") + zk::Txt(10175);
    const QString datei = zk::Interaction::current().chooseFile(frage).value_or(QString());
    if (datei.isEmpty()) return;
    const QString abschnitt = QStringLiteral("Pfade");

    if (index == 1) {
        for (int r = 3; r <= zk::OptionenModell::kOrdnerZeilen; ++r)
            m.ordner[r].pfad =
                BIBModul01::IniLesen(abschnitt, OrdnerWertNamen()[r], QString(), datei).toString();
        return;
    }

    // One reading and one saving of the file; the keys set before a key that
    // cannot be stored are saved, the rest of the file stays as it was.
    std::optional<zk::IniFile> ini = zk::IniFile::fromFile(datei);
    bool alle = ini.has_value();
    if (ini) {
        for (int r = 3; r <= zk::OptionenModell::kOrdnerZeilen && alle; ++r)
            alle = ini->setValue(abschnitt, OrdnerWertNamen()[r], m.ordner[r].pfad);
        if (!ini->save(datei)) alle = false;
    }
    const QString text = zk::AppHelper::FillPlaceholders(alle ? zk::Txt(38135) : zk::Txt(38140), {datei});
    zk::MsgBox(text, alle ? zk::MsgStyle::vbOKOnly : zk::MsgStyle::vbExclamation,
               zk::programIdentity().gProgName);
}
