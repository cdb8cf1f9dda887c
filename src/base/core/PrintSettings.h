// List printouts: what their header shows, centring, the list template, its
// additional address, logo and watermark, and the print fonts; the legend of
// the next list printout with its values, and whether the maintenance
// invoices are being printed.
//
// One instance for the run: printSettings(); tests install fresh ones with
// SessionScope (base/core/Session.h).
#pragma once

#include <QString>
#include <QVariant>

#include <array>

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
    // The values the legend painters read, index 1 to 10 (0 unused). The
    // document printouts set 2 and 4 to "" and keep in 6 the page number that
    // ended the previous document of the run.
    std::array<QVariant, 11> gLegendeWerte;
    // Construction-diary pictures (file names in the program folder); empty,
    // nothing in this program assigns them.
    QString gBTLogoKopf, gBTLogoFussLinks, gBTLogoFussRechts;
    QString gLegendeFreitext;  // free text a list printer may give its legend; empty unless set
    // The price-comparison lists' legend: layout (0/1 A, 2/3 B, 4 C), its
    // caption columns (count, captions 1 to 99, origin and width).
    qint16 gPVDruckArt = 0;
    qint16 gPVSpaltenAnzahl = 0;
    std::array<QString, 100> gPVSpaltenText;
    qint32 gPVSpaltenStartX = 0;
    qint16 gPVSpaltenBreite = 0;
    qint16 gWartungsDruck = 0;  // -1 while the maintenance invoices' print command runs the invoice printout
    bool gAbsenderHinweis = false;  // a letterhead without the firm's own address said where it is chosen

    static PrintSettings& current() { return ProcessWide<PrintSettings>::get(); }
};

inline PrintSettings& printSettings() { return PrintSettings::current(); }

}  // namespace zk
