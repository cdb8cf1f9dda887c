/*
 * Reads one machine-wide setting under the program key and compares the trimmed text with a fixed
 * word; a missing value gives false.
 */
#include "addresses/core/ADRV3ClsIntern.h"

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"

namespace ADRV3ClsIntern {

bool IntLizVWLesen() {
    const QString value =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                                 QStringLiteral("VelmarLVW"), QString())
            .toString()
            .trimmed();
    return value == QLatin1String(kInternWort);
}

}  // namespace ADRV3ClsIntern
