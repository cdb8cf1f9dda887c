// The sales-partner code of a customer: through which of the maker's sales
// partners the address is served, told by its trade numbers. The partner
// trades and the default code are the installation's data; the caller reads
// them and passes them in.
#pragma once

#include <QString>
#include <QStringList>

class ADRV3Cls;

namespace modZk4_01 {

// Outside the maker-internal mode the empty text; otherwise the first trade
// number of the address `adr` holds (trimmed, in stored order) that is one of
// `partnerBranchen`, else `standard`.
QString GetPartnerCode(ADRV3Cls& adr, const QStringList& partnerBranchen, const QString& standard);

}  // namespace modZk4_01
