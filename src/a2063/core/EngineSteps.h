// The steps the exchange engine calls at fixed points of its runs, one
// table per engine so a test can put its own in. The defaults work on the
// current project's bill-of-quantities files.
#pragma once

#include <functional>

#include <QString>

namespace zk::a2063 {

// The bill of quantities opened by the LV open step.
struct LVKanal {
    qint16 kanal = -1;  // -1 when the file could not be opened
    qint32 letzterSatz = 0;
    bool warOffen = false;
};

struct EngineSteps {
    // Opens the current project's ".PLV" with the storage mode `modus`;
    // never creates a missing file.
    std::function<LVKanal(qint16 modus)> lvOeffnen;

    // The table of the defaults.
    static EngineSteps standard();
};

// The default LV open step: gProjekt & ".PLV" through DB_Open.
LVKanal LVOeffnen(qint16 modus);

}  // namespace zk::a2063
