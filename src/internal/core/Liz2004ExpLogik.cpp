// The export options' rules.
#include "internal/core/Liz2004ExpLogik.h"

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/platform/Interaction.h"

QString Liz2004ExpLogik::Rechnungsliste() { return zk::currentProject().gProjekt + QStringLiteral(".Z5R"); }

QString Liz2004ExpLogik::Lizenzdaten() {
    return zk::folderSettings().glAdrPf + QStringLiteral("STAMM___.LIV");
}

// "Liste.xls" gives "Liste". "Liste.xlsx" stays as it is, because its last four characters are
// "XLSX" without the point.
QString Liz2004ExpLogik::FileName() const {
    const QString ende = dateiname.right(4).toUpper();
    if (ende == QLatin1String(".XLS") || ende == QLatin1String(".TXT"))
        return dateiname.left(dateiname.size() - 4);
    return dateiname;
}

// The check runs on the shortened name, so ".xls" alone counts as blank. After a refusal ExitOk
// keeps its value and the user can try again.
bool Liz2004ExpLogik::Exportieren() {
    if (FileName().trimmed().isEmpty()) {
        zk::MsgBox(QStringLiteral("Bitte einen Dateinamen angeben!"), zk::MsgStyle::vbOKOnly,
                   QStringLiteral("Achtung"));
        return false;
    }
    ExitOk = true;
    return true;
}
