// List printouts: what their header shows, centring, the list template, its
// additional address, logo and watermark, and the print fonts.
//
// One instance for the run: printSettings(); tests install fresh ones with
// SessionScope (base/core/Session.h).
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

struct PrintSettings {
    qint16 glDrPrj = 0;                              // list printouts: print the project
    qint16 glDrDat = 0;                              // ... the date
    qint16 glDrZeit = 0;                             // ... the time
    qint16 glDrUID = 0;                              // ... the user's code
    qint16 glPPBund = 0;                             // centre printouts horizontally
    QString glPPDruckKopfFile;                       // list template file
    QString glPPZusAdr;                              // additional address of list templates
    QString glPPLogoFile;                            // logo file of list templates
    QString glPPWaZeFile;                            // watermark picture file
    QString glPPLTxtFont = QStringLiteral("Arial");  // print font of long texts
    QString glPPFont = QStringLiteral("Arial");      // print font of lists
    QString gLegende;                                // legend of the next list printout; empty: none

    static PrintSettings& current() { return ProcessWide<PrintSettings>::get(); }
};

inline PrintSettings& printSettings() { return PrintSettings::current(); }

}  // namespace zk
