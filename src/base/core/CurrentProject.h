// The current project and price list: their paths, decimals, amount mode,
// currency and display formats, the customer-documents link, the position
// clipboard and the header of the current bill of quantities. Opening a
// project or a price list sets them.
//
// One instance for the run: currentProject(); tests install fresh ones with
// SessionScope (base/core/Session.h).
#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "base/core/PosZwischenablage.h"
#include "base/core/ProcessWide.h"

namespace zk {

// The header of the current bill of quantities as its reader takes it from
// header record 2; empty texts and zero numbers until the reader runs.
struct LVKopf {
    QString nummer;                      // positions 1-12
    QString bezeichnung1;                // positions 13-55
    QString bezeichnung2;                // positions 56-98
    QString kennung;                     // positions 99-113, trimmed on both sides
    QString waehrung;                    // positions 154-159 (blank or "ÖS": "ATS")
    double betrag = 0.0;                 // positions 162-169
    QString kopfText;                    // positions 212-221
    QString umrechnungsWaehrung;         // the conversion currency
    qint16 art = 0;                      // kind of the bill of quantities (2: exchange format)
    std::array<QString, 4> anteilTitel;  // titles of price components 1 to 4, trimmed
};

// One entry of the surcharge table of the current bill of quantities (a
// line of its chain "Z" in the project's ".PK7"); entry 0 is always blank.
struct LVZuschlag {
    QString Bez;                   // name, 40 characters
    double Satz = 0.0;             // surcharge rate
    QString Art;                   // one character
    std::array<double, 5> Wert{};  // Wert2 to Wert6
};

struct CurrentProject {
    QString gProjekt;            // current project: path prefix without extension
    QString gPreisliste;         // current price list: path prefix without extension
    qint16 gLVPreisAnteile = 0;  // price components (0..4) in use in the current bill of quantities
    qint16 gProjNk = 2;          // decimals of the current project's amounts (at least 2)
    qint16 gRabBerArt = 1;       // amount mode, 1 or 2
    QString gProjWaehrung = QStringLiteral("EUR");  // house currency code
    bool gDokuSysAktiv = false;                     // customer-documents link on
    QString gDokuSysStrukturDatei;                  // structure-definition file of the customer documents
    QString gDokuSysZielordner;                     // target folder of the customer documents
    PosZwischenablage gPosZwischenablage;           // position rows copied in the position editors
    qint16 gPrLiNk = 2;                             // decimals of the current price list's prices
    QString gFmtBetrag = QStringLiteral("#,0.00");  // project amounts
    QString gFmtBetragLeer = QStringLiteral("#,0.00;;\\ \\");  // the same, zero blank
    QString gFmtPreis = QStringLiteral("#,0.00");              // price-list prices
    QString gFmtPreisLeer = QStringLiteral("#,0.00;;\\ \\");   // the same, zero blank
    QString gLVBez1;                                           // first project description line
    QString gLVBez2;                                           // second project description line
    QString gLVGewerk;                                         // trade
    LVKopf gLVKopf;                                            // header of the current bill of quantities
    qint16 gLVJahr = 0;         // format version year of the current bill of quantities (2009, 2015, ...)
    qint16 gLVModus = 0;        // bill-of-quantities exchange mode (2: the exchange library's document)
    qint16 gLVNamenAnzahl = 0;  // named price columns of the header read last (0 before any)
    QString gLVGliederung;      // numbering mask of the current bill of quantities
    std::array<LVZuschlag, 201> gLVZuschlaege{};  // its surcharge table, entries 0 to 200
    qint16 glUsrPrjAnz = 4;                       // number of recent projects kept
    QStringList gWaehrungen;                      // currency codes (places 1..17, 0 empty)

    // The folder part of gProjekt, with its closing "/", and its name part
    // (empty without a project); derived, so they follow every change of gProjekt.
    QString gProjektPf() const { return gProjekt.left(gProjekt.lastIndexOf(QLatin1Char('/')) + 1); }
    QString gProjektName() const { return gProjekt.mid(gProjekt.lastIndexOf(QLatin1Char('/')) + 1); }

    static CurrentProject& current() { return ProcessWide<CurrentProject>::get(); }
};

inline CurrentProject& currentProject() { return CurrentProject::current(); }

}  // namespace zk
