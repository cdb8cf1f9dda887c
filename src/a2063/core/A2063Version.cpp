// Moving the A 2063 version between the header and a phase.
#include "a2063/core/A2063Version.h"

#include <QByteArray>
#include <QVariant>

#include "a2063/core/ProjektLV.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"

namespace zk::a2063 {

bool SetPhaseA2063Version(qint16 kanal, AbfComPhase& phase) {
    QByteArray satz(GLTyp::LVAustauschSatz::kSize, '\0');
    // A channel below 1 is turned away before any read, and both failures return before the phase
    // is touched.
    if (kanal < 1 || !zk::storage::GetRecord(kanal, kLVAustauschSatz, satz).ok()) return false;
    const qint32 version = A2063VersionAusJahr(GLTyp::LVAustauschSatz::fromBytes(satz).A2063Version);
    // A year without a version code gives 0, so a phase that already has a version keeps it.
    if (version != 0) phase.A2063Version = version;
    // The switch comes from the shared number settings, not from the record just read, so it is
    // set even when the year is unknown.
    phase.KaufmRunden = zk::numberSettings().gLVRundungNegativ != 0;
    return true;
}

bool GetPhaseA2063Version(qint16 kanal, const AbfComPhase& phase) {
    const qint16 jahr = A2063JahrAusVersion(phase.A2063Version);
    if (!BIBModul01::DB_WriteByte(kanal, kLVAustauschSatz, kLVSatzLaenge,
                                  LVKopfPosition(GLTyp::LVAustauschSatz::kFields, "A2063Version"), 2,
                                  QVariant::fromValue(jahr)))
        return false;
    // Set only after the write succeeded, so a failed write leaves the year in memory as it was.
    zk::currentProject().gLVJahr = jahr;
    return true;
}

}  // namespace zk::a2063
