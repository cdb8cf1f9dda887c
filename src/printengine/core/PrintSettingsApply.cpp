/*
 * Collects the current print and folder settings into a map of named values and passes it to an
 * engine's ApplySettings. The map is built afresh on every call, so one fetched earlier does not
 * follow later changes of the settings.
 */
#include "printengine/core/PrintSettingsApply.h"

#include <QVariantMap>

#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "printengine/core/PrintEngine.h"

namespace BIBModul01 {

QVariantMap PPEinstellungsBag(qint16 wasserzeichen, const QString& art) {
    (void)art;
    const zk::PrintSettings& druck = zk::printSettings();
    QVariantMap settings;
    settings.insert(QStringLiteral("StdDruckFont"), druck.glPPFont);
    settings.insert(QStringLiteral("CenterPrinting"), druck.glPPBund != 0);
    settings.insert(QStringLiteral("WaterMarkPicture"), druck.glPPWaZeFile);
    // Any value but 0 turns the watermark on, so -1 and 1 both give true.
    settings.insert(QStringLiteral("PrintWaterMark"), wasserzeichen != 0);
    settings.insert(QStringLiteral("ExportPath"), zk::folderSettings().glExpPf);
    settings.insert(QStringLiteral("EnableHelp"), true);
    settings.insert(QStringLiteral("ArchivPath"), zk::folderSettings().glArchPf);
    return settings;
}

void PPDruckEinstellungen(zk::print::PrintEngine& pp, qint16 wasserzeichen, const QString& art) {
    pp.ApplySettings(PPEinstellungsBag(wasserzeichen, art));
}

}  // namespace BIBModul01
