// The process-wide values of one run of the program.
//
// Start-up fills them (program identity, registry roots, settings read into
// globals), windows and runs read them. They keep the names under which the
// rest of the program knows them (glUsr, gProjekt, gParameter, ...). Tests
// install a fresh Session with SessionScope.
#pragma once

#include <array>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "base/core/ProcessWide.h"

namespace zk {

struct Session {
    // Program identity and registry roots.
    QString gProgName = QStringLiteral("Velmar Tavolin Ferrox");
    QString gExeName = QStringLiteral("Zk4_7");
    int gVersionMajor = 7;
    int gVersionMinor = 2;
    int gVersionRevision = 648;
    QString gCommonKey = QStringLiteral("Software\\Velmar\\Common\\7.0");
    QString gFormsKey = QStringLiteral("Software\\Velmar\\Forms\\7.0");
    QString gProgramKey = QStringLiteral("Software\\Velmar\\Velmar Tavolin Ferrox\\7.0");
    bool gInternModus = false;

    // User and firm.
    QString glUsr;   // user code (6 characters in record headers)
    QString gFirma;  // name of the firm that uses the program

    // Current project (path prefix without extension) and price list.
    QString gProjekt;
    QString gPreisliste;

    // Folders.
    QString glExePf;  // program folder (read-only share folder)
    QString glExpPf;  // export folder
    QString glTmpPf;  // temporary folder
    QString glPrjPf;  // projects folder
    QString glAdrPf;  // address folder

    // Locale and language.
    QString gDezimalTrenner = QStringLiteral(",");
    QString gTausenderTrenner = QStringLiteral(".");
    QString gTextJa = QStringLiteral("Ja");
    QString gTextNein = QStringLiteral("Nein");
    QString gSpracheZeichen =
        QStringLiteral("Deutschland");  // interface language the character sets were built for

    // Characters the input masks accept (German and Austrian defaults; the
    // settings initialisation rebuilds them for the interface language).
    QString gZeichenText = QStringLiteral(  // free text (masks "A", "a")
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc"
        "\u00a7\u00df\u00f8!$%&/\\()[]=?'#@+*~<>|,;.:-_\u00b0 \u00bd\u00bc\"");
    QString gZeichenMatch = QStringLiteral(  // match codes (masks "M", "m")
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+*-/._ ");
    QString gZeichenZahl = QStringLiteral("1234567890+-,. ");  // number fields
    QString gZeichenDatei = QStringLiteral(                    // file names (masks "F", "f")
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc"
        "\u00a7\u00df\u00f8!$%&()[]='#@+~,;-_ ");

    // Look and input behaviour of the windows (settings read at start) and the
    // shared flags of the input boxes.
    double glAnpassen = 0;                                   // zoom: -1 off, 0 automatic, > 0 the factor
    double gZoomFaktor = 1.0;                                // zoom factor in force
    QString gSprache;                                        // interface language ("Austria", ...)
    QString glScreenFont = QStringLiteral("MS Sans Serif");  // screen font of all windows
    qint16 glSelect = 0;                                     // -1: a box selects its text on focus
    qint16 glInsert = 0;                                     // -1: boxes start in insert mode
    qint32 InputOverwritePasteMode = 0;                      // paste mode of boxes in overwrite mode
    qint16 glFillChars = 0;                                  // -1: boxes show "_" in empty places
    qint16 glBeep = 0;                                       // not 0: input errors beep
    qint16 gXPThemeActive = 0;                               // -1: the desktop's visual styles are on
    quint32 glHfE = 0x80000005u;                             // background of the focused box (OLE colour)
    quint32 glVfE = 0x80000008u;                             // text colour of the focused box (OLE colour)
    QString gFocusText;                                      // text of the box when it got the focus
    qint16 gTextCheckActive = 0;                             // -1 while the Ctrl+R text action runs

    // Rounding and price components.
    qint16 gRundungNk = 2;         // decimals RundenNachText uses for an empty text (our name)
    qint16 gLVRundungNegativ = 0;  // bill of quantities' switch: negative halves round away from zero
    qint16 gLVPreisAnteile = 0;    // price components (0..4) in use in the current bill of quantities
    qint16 gProjNk = 2;            // decimals of the current project's amounts (at least 2)

    // Current project's header (read when the project is opened).
    qint16 gRabBerArt = 1;                          // amount mode, 1 or 2
    QString gProjWaehrung = QStringLiteral("EUR");  // house currency code
    bool gDokuSysAktiv = false;                     // customer-documents link on
    QString gDokuSysStrukturDatei;                  // structure-definition file of the customer documents
    QString gDokuSysZielordner;                     // target folder of the customer documents
    QStringList gPosZwischenablage;                 // position rows copied in the position editors

    // Decimal counts and display formats (G_InitZahlenFormate builds the formats
    // from the counts; opening a project or a price list sets its own pair).
    qint16 gPrLiNk = 2;      // decimals of the current price list's prices
    qint16 gLVStdNk = 0;     // bill of quantities: default decimals (0..3)
    qint16 gLVPosNk = 0;     // bill of quantities: decimals of position values (2..3)
    qint16 gLVAbrNk = 0;     // bill of quantities: billing decimals (2 or 3)
    qint16 gLVRechenNk = 0;  // bill of quantities: decimals of calculation values (4..8)
    qint16 gLVNkZusatz = 0;  // bill of quantities: further decimals
    QString gFmtBetrag = QStringLiteral("#,0.00");             // project amounts
    QString gFmtBetragLeer = QStringLiteral("#,0.00;;\\ \\");  // the same, zero blank
    QString gFmtPreis = QStringLiteral("#,0.00");              // price-list prices
    QString gFmtPreisLeer = QStringLiteral("#,0.00;;\\ \\");   // the same, zero blank
    QString gFmtLVBetrag;        // bill-of-quantities amounts, by gLVStdNk (our name)
    QString gFmtLVBetragLeer;    // the same, zero blank
    QString gFmtLVPreisLeer;     // bill-of-quantities prices, by gLVStdNk, zero blank
    QString gFmtLVZusatzLeer;    // by gLVPosNk, zero blank
    QString gFmtK7Leer;          // by gLVAbrNk, zero blank
    QString gFmtLVRechenLeer;    // by gLVRechenNk, zero blank (our name)
    QString gFmtLVNkZusatzLeer;  // by gLVNkZusatz, zero blank (our name)

    // Current bill-of-quantities header: the print header's defaults for
    // "<ProjBez1>", "<ProjBez2>", "<Bez>" and "<Gewerk>"; empty until a header is read.
    QString gLVBez1;     // first project description line
    QString gLVBez2;     // second project description line
    QString gLVGewerk;   // trade
    qint16 gLVJahr = 0;  // format version year of the current bill of quantities (2009, 2015, ...)

    // Start-up and settings store: the environment and every folder and option
    // setting, read by G_Init into values named like their registry values.
    QString gOSVersion;                   // platform word and version ("NT 10.0"; here the build's system)
    qint32 gOSMajor = 0;                  // major system version
    qint32 gOSMinor = 0;                  // minor system version
    QString gTab = QStringLiteral("\t");  // the tab character
    QString gTextbausteinPf;              // text-module folder: glAdrPf + "Textbausteine"
    bool gTerminalServer = false;         // never set on this platform
    bool gDotNetGeprueft = false;         // .NET availability determined in this run
    bool gDotNetVorhanden = false;        // the determined availability
    QString glUsrHom;                     // the user's home folder
    QString glStmPf;                      // master-data folder
    QString glArchPf;                     // archive folder
    QString glDruDokPf;                   // folder of printed documents
    QString glBerichtPf;                  // folder of the report files
    QString glTq2Dat;                     // data folder of the older generation-2 program
    qint16 glUsrPrjAnz = 4;               // number of recent projects kept
    QString glDocVorlPf;                  // document templates of the text server
    QString glABBDat;                     // data file path shown by the options window
    QString glHBVDat;                     // data file path shown by the options window
    quint32 glHfK = 0x80000005u;          // background of the third field state
    quint32 glVfK = 0x80000008u;          // text colour of the third field state
    qint16 glDrPrj = 0;                   // list printouts: print the project
    qint16 glDrDat = 0;                   // ... the date
    qint16 glDrZeit = 0;                  // ... the time
    qint16 glDrUID = 0;                   // ... the user's code
    qint16 glPPBund = 0;                  // centre printouts horizontally
    QString glPPDruckKopfFile;            // list template file
    QString glPPZusAdr;                   // additional address of list templates
    QString glPPLogoFile;                 // logo file of list templates
    QString glPPWaZeFile;                 // watermark picture file
    QString glPPLTxtFont = QStringLiteral("Arial");  // print font of long texts
    QString Länderkennung = QStringLiteral("AT");    // country code
    qint16 glHelpLanguage = 0;                       // 0 German, 1 English
    bool MdiChildEscUnload = false;                  // Escape closes child windows
    bool glCRMSupportEnabled = false;                // CRM link switched on
    QString glZk4DrckKopfPfad;                       // folder of the letterheads
    QString gBrowserBefehl;                          // program that opens web pages
    QStringList gWaehrungen;                         // currency codes (places 1..17, 0 empty)
    QString gHilfeDatei;                             // help file name handed to the helper object (our name)

    // Parameter list handed to modal windows and to the storage layer (places 1..15).
    std::array<QVariant, 16> gParameter{};

    // Grids and their cell editors.
    quint32 glHfgE = 0x8000000Fu;  // background of locked grid cells (OLE colour)
    quint32 glVfgE = 0x80000008u;  // text colour of locked grid cells (OLE colour)
    qint16 gSSBusy = 0;            // -1 while a cell editor is moved or a grid scrolled by the wheel
    QString glPPFont = QStringLiteral("Arial");  // print font of lists

    static Session& current() { return ProcessWide<Session>::get(); }
};

inline Session& session() { return Session::current(); }

using SessionScope = ProcessWide<Session>::Scope<>;

}  // namespace zk
