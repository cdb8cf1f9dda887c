// A bill of quantities' two files (`.PLV` records, `.PLT` chains) as a run
// holds them open: the channels, whether each was open before, the last
// record and the highest chain block. Closing them is the destructor's job,
// so every way out of the run closes both.
#pragma once

#include <QtGlobal>

#include "base/storage/RecordFileStore.h"

namespace modZk4_01 {

struct LVDateien {
    qint16 plv = 0, plt = 0;
    bool plvOffen = false, pltOffen = false;
    qint32 letzter = 0, pltHoechster = 0;

    LVDateien() = default;
    LVDateien(const LVDateien&) = delete;
    LVDateien& operator=(const LVDateien&) = delete;
    ~LVDateien() {
        BIBModul01::DB_Close(plt, pltOffen);
        BIBModul01::DB_Close(plv, plvOffen);
    }
};

}  // namespace modZk4_01
