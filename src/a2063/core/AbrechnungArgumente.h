// The arguments of the billing runs of the exchange engine: the selection
// of a billing phase fill (service periods, AZ numbers, row codes, sheets,
// the four classification numbers of a sheet and the positions), and the
// export of the billing data as a data carrier. The ranges are changed in
// place by their defaults (BisWertVorbelegen) when the fill runs.
#pragma once

#include <QString>

#include "a2063/core/XhtmlConverter.h"

namespace zk::a2063 {

struct AbrechnungsAuswahl {
    qint16 VonLZ = 0, BisLZ = 0;
    qint16 vonAZ = 0, bisAZ = 0;
    QString VonBTCode, BisBTCode;
    QString VonAMBlatt, BisAMBlatt;
    qint16 VonFa = 0, BisFa = 0;
    qint16 VonPa = 0, BisPa = 0;
    qint16 VonVo = 0, BisVo = 0;
    qint16 VonTa = 0, BisTa = 0;
    QString VonPos, BisPos;
    // 0 the position range, 1 the positions of code letter `Mark`, 3 those
    // of additional offer `ZANr`; any other value every position.
    qint16 PosUmfang = 0;
    QString Mark;
    qint16 ZANr = 0;
};

struct FillPhaseFromARArgs {
    QString ProjektPfad;
    AbrechnungsAuswahl auswahl;
    qint32 AbfComAufmassblattZeilenArt = 0;  // accepted, not used
    bool VarAufloesen = false;
    bool UseBigData = false;  // accepted, not used by the sheets
};

struct ARExportArgs {
    QString strONLVFile;
    qint32 LvArt = 0;
    bool bExportPA = false;
    bool bExportLangtext = false;  // accepted, not used
    AbrechnungsAuswahl auswahl;
    XhtmlConverter* ctlOnXHTMLEdit = nullptr;
    qint32 AbfComAufmassblattZeilenArt = 0;
    bool bExportPreisgleitung = false;
    bool UseBigDataVersion = false;  // write through a second exchange object
};

}  // namespace zk::a2063
