// The sales-partner code of a customer.
#include "internal/core/LizPartnerCode.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/QuickPak.h"

namespace modZk4_01 {

// Returns the first trade number of the address that is also a partner trade. Whole numbers are
// compared, so partner trade 10 does not match a stored 101.
QString GetPartnerCode(ADRV3Cls& adr, const QStringList& partnerBranchen, const QString& standard) {
    if (!adr.IntLizVW()) return {};
    QList<zk::adr::AdrBranche> branchen(ADRV3Cls::kBranchenSlots + 1);
    qint16 anzahl = 0;
    adr.GetAdrBra(branchen, anzahl);
    // The list is filled from index 1; the second bound keeps the index inside it.
    for (int i = 1; i <= anzahl && i < branchen.size(); ++i) {
        const QString nr = zk::QPTrim(branchen.at(i).nr);
        if (!nr.isEmpty() && partnerBranchen.contains(nr)) return nr;
    }
    return standard;
}

}  // namespace modZk4_01
