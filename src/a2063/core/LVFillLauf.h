// The state of one fill of a phase from a project's bill of quantities:
// its arguments, the phase being filled and the files it holds open. The
// channels close when the run ends, however it ends. A failure in a block of
// the fill is thrown as FillFehler and caught by that block's handler.
#pragma once

#include <memory>

#include <QString>

#include "a2063/core/LVExportArgumente.h"
#include "a2063/library/AbfComTypes.h"
#include "a2063/records/LVZusFelderCls.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

// A run-time error of the fill: its number, description and source.
struct FillFehler {
    qint32 nummer = 0;
    QString beschreibung;
    QString quelle;
};

// The fill ends without a phase (the user has been told why).
struct FillAbbruch {};

// A channel of a record or chain file, closed with the run.
struct FillKanal {
    qint16 kanal = 0;
    bool warOffen = false;
    FillKanal() = default;
    FillKanal(const FillKanal&) = delete;
    FillKanal& operator=(const FillKanal&) = delete;
    ~FillKanal() { schliessen(); }
    void schliessen() {
        if (kanal > 0) BIBModul01::DB_Close(kanal, warOffen);
        kanal = 0;
    }
};

struct FillLauf {
    explicit FillLauf(const FillPhaseFromLVArgs& args) : a(args) {}
    const FillPhaseFromLVArgs& a;
    std::shared_ptr<AbfComPhase> phase;
    // The entries are made from the records: a new phase was asked for, or
    // the project has no exchange file.
    bool neuePhase = false;
    qint16 preisanteilFlag = 0;  // record 17: positions with several components
    bool pavOhneDaten = true;    // the ".PAV" holds no data record
    FillKanal pvr;
    FillKanal plv;
    FillKanal kette;     // ".PLT", or ".PVT" for a cost-estimate variant
    FillKanal pafSatz;   // ".PAF" by record
    FillKanal pafKette;  // ".PAF" by chain (byte position)
    qint32 pafHoechster = 0;
    LVZusFelderCls zusFelder;  // the additional fields of the record walked
    qint32 letzterSatz = 0;
    qint32 ketteHoechster = 0;
};

}  // namespace zk::a2063
