#include "documents/core/Rechnungslegungsgesetz.h"

#include <QByteArray>

#include "base/core/FieldPacking.h"
#include "base/storage/ChannelIo.h"

namespace modZk4_01 {

namespace RechnungslegungsgesetzDetail {
// Record 2 of the invoice file holds the switch in its first two bytes.
constexpr qint32 kSchalterSatz = 2;
constexpr int kSchalterBreite = 2;
}  // namespace RechnungslegungsgesetzDetail

bool RechnungslegungsgesetzEin(qint16 kanal) {
    namespace D = RechnungslegungsgesetzDetail;
    if (kanal <= 0) return false;
    QByteArray schalter(D::kSchalterBreite, '\0');
    if (!zk::storage::GetRecord(kanal, D::kSchalterSatz, schalter).ok()) return false;
    return zk::CVI(schalter) != 0;
}

}  // namespace modZk4_01
