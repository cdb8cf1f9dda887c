/*
 * Supplies the values Reg_Copy_Key falls back on when the machine hive holds none for a key. The
 * key, compared without regard to case, picks the set of folders, each built below DatenOrdner and
 * ending in a slash; any other key yields an empty list.
 */
#include "shell/core/SettingsDefaults.h"

#include <QDir>
#include <QStandardPaths>

#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"

namespace SettingsDefaults {

QString DatenOrdner() {
    return BIBModul01::MitSlash(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QList<QPair<QString, QString>> EingebauteWerte(const QString& key) {
    const QString daten = DatenOrdner();
    const auto folder = [&](const char* name) {
        return BIBModul01::MitSlash(daten + QString::fromUtf8(name));
    };
    // glAdrPf here and glPrjPf below are the values G_Init looks for, so once they are written the
    // next start skips the copy.
    if (key.compare(zk::programIdentity().gCommonKey, Qt::CaseInsensitive) == 0)
        return {{QStringLiteral("glAdrPf"), folder("Adressen")}, {QStringLiteral("glTmpPf"), folder("Temp")}};
    if (key.compare(zk::programIdentity().gProgramKey, Qt::CaseInsensitive) == 0)
        return {{QStringLiteral("glPrjPf"), folder("Projekte")},
                {QStringLiteral("glStmPf"), folder("Stamm")},
                {QStringLiteral("glArchPf"), folder("Archiv")},
                {QStringLiteral("glExpPf"), folder("Export")},
                {QStringLiteral("glDruDokPf"), folder("Druckdokumente")}};
    return {};
}

}  // namespace SettingsDefaults
