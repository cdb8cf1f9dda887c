// The arguments of the two long operations of the exchange engine, one
// struct each: filling a phase from a project's bill of quantities, and the
// export of a bill of quantities as a data carrier. Members carry the names
// callers know them by; the defaults are what an ordinary export passes.
#pragma once

#include <memory>

#include <QString>

#include "a2063/core/XhtmlConverter.h"

namespace zk::a2063 {

struct FillPhaseFromLVArgs {
    QString ProjektPfad;  // path base of the LV files (".PLV", ".PLT", ".XPLV")
    qint32 LvArt = 0;     // LV kind; the phase's becomes LvArt + 1 (0 to 9)
    bool bExportPA = false;
    bool bExportBerechneteMengen = false;
    bool bExportGrafiken = false;
    qint16 MgBase = 0;                             // quantity field of the position (GetMengeNachBasis)
    XhtmlConverter* OnXHTMLEditConvert = nullptr;  // Nothing: no conversion
    QString strONLVFile;                           // the data carrier being made
    qint16 KAVarExport = 0;                        // not 0: ".PVT" chains; -1 also the ".PVR"
    bool ExportAsNormalPos = false;                // alternative and optional as normal positions
    bool bCreateNewPhaseFromLV = false;            // start from an empty phase, not the ".XPLV"
    qint16 MgBasisFreieMenge = 0;
    qint16 ZAuftNr = 0;
    bool bUsePriceInfoFromZA = false;
};

struct LVExportArgs {
    QString strONLVFile;
    qint32 LvArt = 0;
    bool bExportPA = false;
    bool bExportBerechneteMengen = false;
    qint16 bExportMengenberechnungAKZ = 0;
    bool bExportLangtext = true;
    bool bExportNotizen = false;
    bool bExportGrafiken = false;
    QString strPosVon;
    QString strPosBis;
    QString strPosMark;
    qint16 ZAuftNr = 0;
    qint16 TAngNr = 0;
    bool bIsPositionsBereich = false;
    bool bIsMakiertePosition = false;
    bool bIsZusatzangebot = false;
    bool bIsHauptauftrag = false;
    bool bIsTeilAngebot = false;
    QString strVergleichsProjekt;  // not used
    XhtmlConverter* ctlOnXHTMLEdit = nullptr;
    qint16 PV_Export = 0;
    qint16 PV_BieterNr = 0;
    qint16 KAVarExport = 0;
    std::shared_ptr<void> KAVarBieterangabenAdresse;  // the bidder particulars; kept as given
    qint16 IsNUAngebot = 0;
    QString strNUGewerk;  // trade numbers, "|" between them
};

}  // namespace zk::a2063
