// The user's print settings handed to the print engine before a printout
// starts its document.
#pragma once

#include <QString>
#include <QVariantMap>

namespace zk::print {
class PrintEngine;
}

namespace BIBModul01 {

// Builds the settings of the list printouts into the engine (ApplySettings):
// the print font glPPFont, centred printing (glPPBund), the watermark
// picture glPPWaZeFile with the watermark flag `wasserzeichen` (not 0: on),
// the export folder glExpPf, help on and the archive folder glArchPf.
// `art` names a kind of printout; the list printouts pass an empty text.
void PPDruckEinstellungen(zk::print::PrintEngine& pp, qint16 wasserzeichen, const QString& art);

// The same settings as a map ("StdDruckFont", "CenterPrinting",
// "WaterMarkPicture", "PrintWaterMark", "ExportPath", "EnableHelp",
// "ArchivPath"), for a run that hands them to its own engine.
QVariantMap PPEinstellungsBag(qint16 wasserzeichen, const QString& art);

}  // namespace BIBModul01
