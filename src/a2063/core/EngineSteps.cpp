// The default steps of the exchange engine.
#include "a2063/core/EngineSteps.h"

#include <QFileInfo>

#include "base/core/CurrentProject.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

LVKanal LVOeffnen(qint16 modus) {
    LVKanal lv;
    const QString projekt = zk::currentProject().gProjekt;
    if (projekt.trimmed().isEmpty()) return lv;
    QString pfad = projekt + QStringLiteral(".PLV");
    // DB_Open would create a missing file with its header.
    if (!QFileInfo(pfad.trimmed()).isFile()) return lv;
    qint16 kanal = 0;
    if (!BIBModul01::DB_Open(pfad, modus, kanal, lv.letzterSatz, lv.warOffen) || kanal < 1) {
        lv.letzterSatz = 0;
        lv.warOffen = false;
        return lv;
    }
    lv.kanal = kanal;
    return lv;
}

EngineSteps EngineSteps::standard() {
    EngineSteps s;
    s.lvOeffnen = &LVOeffnen;
    return s;
}

}  // namespace zk::a2063
