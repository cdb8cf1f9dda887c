// The page header and footer of the list printouts: the page template with
// its placeholder values, the footer texts and the print stamp, handed to
// the print engine.
#pragma once

#include <QString>

namespace zk::print {
class PrintEngine;
}

namespace BIBModul01 {

// Loads the page header: fills the empty in/out arguments with their
// defaults (section "Standard_01", the firm name, text 35, the project lines
// of the current bill-of-quantities header), sets the template file
// (glExePf + glPPDruckKopfFile + ".dkf"), the section and the ten
// placeholders, then the footer (DruckFussInfo).
void DruckKopfVorlage(zk::print::PrintEngine& pp, const QString& titel1, const QString& titel2,
                      QString& vorlage, QString& firma, QString& kopfText, QString& projBez1,
                      QString& projBez2, qint32 fussWert);

// The footer texts: mode, project (only with glDrPrj on; else empty text),
// print stamp, program name and version ("7.02 ").
void DruckFussInfo(zk::print::PrintEngine& pp, qint32 fussWert);

// User code, date and time as the settings glDrUID, glDrDat and glDrZeit
// ask for: "MK / 15.01.2026 10:00", "10:00", "" with all three off.
QString DruckStempel();

// Always true: the version texts always take their long form.
bool PraefixImTitel();

}  // namespace BIBModul01
