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
// header record 2 and 4; empty texts and zero numbers until the reader runs.
// Its designation lines and trade are CurrentProject's gLVBez1, gLVBez2 and
// gLVGewerk.
struct LVKopf {
    QString nummer;                      // record 2 positions 1-12
    QString waehrung;                    // record 2 positions 154-159 (blank or "ÖS": "ATS")
    double betrag = 0.0;                 // record 2 positions 162-169
    QString kopfText;                    // record 2 positions 212-221
    QString umrechnungsWaehrung;         // record 4 positions 244-249, the conversion currency
    qint16 art = 0;                      // record 4 position 357: kind (2: exchange format)
    std::array<QString, 4> anteilTitel;  // titles of price components 1 to 4, trimmed
};

// One equipment factor of the current bill of quantities (a line of its
// chain "G" in the project's ".PK7"); entry 0 is never set.
struct LVGeraetefaktor {
    QString Art;                   // "L", "R", "V" or blank
    QString Bez;                   // name, 40 characters
    std::array<double, 4> Wert{};  // Wert1 to Wert4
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
    qint16 gLVJahr = 0;     // format version year of the current bill of quantities (2009, 2015, ...)
    qint16 gLVModus = 0;    // bill-of-quantities exchange mode (2: the exchange library's document)
    QString gLVGliederung;  // numbering mask of the current bill of quantities
    std::array<LVZuschlag, 201> gLVZuschlaege{};  // its surcharge table, entries 0 to 200
    // The rest of its header as the header reader leaves it.
    QString gLVKennzeichen;                   // record 2 position 170, one character
    QString gLVMatListe2;                     // record 4 positions 44-86: the second material list
    QString gLVKopfText2;                     // record 4 positions 87-101
    QString gLVRundung;                       // record 4 position 104: rounding rule ("D" dynamic)
    std::array<qint16, 10> gLVAnteilIndex{};  // record 4 positions 105-124: price-component numbers
    double gLVUmrFaktor = 0.0;                // record 4 position 236: factor to the second currency
    qint16 gLVKopfInt = 0;                    // record 4 position 335
    qint16 gLVAbrWert = 0;                    // record 5 position 3
    QString gLVAbrText1;                      // record 5 positions 204-233
    QString gLVAbrText2;                      // record 5 positions 234-263
    QString gLVMatWaehrung;                   // currency of the bill's material list
    bool gLVMatMitProzent = false;            // its percentage-columns switch
    QString gLVMat2Waehrung;                  // currency of the second material list
    qint16 gLVMat2Nk = 0;                     // its price decimals
    qint16 gLVMat2Flag = 0;                   // its percentage-columns switch as read
    std::array<LVGeraetefaktor, 101> gLVGeraetefaktoren{};  // equipment factors, entries 1 to 100
    qint16 glUsrPrjAnz = 4;                                 // number of recent projects kept
    QStringList gWaehrungen;                                // currency codes (places 1..17, 0 empty)

    // The folder part of gProjekt, with its closing "/", and its name part
    // (empty without a project); derived, so they follow every change of gProjekt.
    QString gProjektPf() const { return gProjekt.left(gProjekt.lastIndexOf(QLatin1Char('/')) + 1); }
    QString gProjektName() const { return gProjekt.mid(gProjekt.lastIndexOf(QLatin1Char('/')) + 1); }

    // The other names of the values above: the same variable, never a copy.
    qint16& gLVVersion() { return gLVJahr; }
    qint16& gLVA2063Version() { return gLVJahr; }
    qint16& gA2063Version() { return gLVJahr; }
    qint16& gLVAnzPreisanteile() { return gLVPreisAnteile; }
    qint16& gLVPreisanteilAnzahl() { return gLVPreisAnteile; }
    QString& gLVPreisanteilBez(int nr) { return gLVKopf.anteilTitel.at(static_cast<size_t>(nr - 1)); }
    QString& gLVPreisanteilNamen(int i) { return gLVKopf.anteilTitel.at(static_cast<size_t>(i)); }
    QString& gLVTitel1() { return gLVBez1; }
    QString& gLVKennung() { return gLVKopf.nummer; }
    QString& gLVWaehrung() { return gLVKopf.waehrung; }
    double& gLVKopfWert() { return gLVKopf.betrag; }
    double& gLVUStSatz() { return gLVKopf.betrag; }
    QString& gLVKopfText() { return gLVKopf.kopfText; }
    QString& gLVUmrWaehrung() { return gLVKopf.umrechnungsWaehrung; }
    qint16& gLVArt() { return gLVKopf.art; }
    QString& gLVArtZeichen() { return gLVKennzeichen; }
    bool& gBMLKopfFlag() { return gLVMatMitProzent; }
    QString& gLVLogoLinks() { return gLVAbrText1; }
    QString& gLVLogoRechts() { return gLVAbrText2; }

    static CurrentProject& current() { return ProcessWide<CurrentProject>::get(); }
};

inline CurrentProject& currentProject() { return CurrentProject::current(); }

}  // namespace zk
