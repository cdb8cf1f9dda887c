#include "documents/core/Rechnungslegungsgesetz.h"

#include <QByteArray>

#include "base/core/FieldPacking.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"

namespace modZk4_01 {

namespace RechnungslegungsgesetzDetail {
// Record 2 of the invoice file holds the switch in its first two bytes.
constexpr qint32 kSchalterSatz = 2;
constexpr int kSchalterBreite = 2;
// The record routines count a field's place from 1.
constexpr qint16 kSchalterStelle = 1;
}  // namespace RechnungslegungsgesetzDetail

bool RechnungslegungsgesetzEin(qint16 kanal) {
    namespace D = RechnungslegungsgesetzDetail;
    if (kanal <= 0) return false;
    QByteArray schalter(D::kSchalterBreite, '\0');
    if (!zk::storage::GetRecord(kanal, D::kSchalterSatz, schalter).ok()) return false;
    return zk::CVI(schalter) != 0;
}

bool RechnungslegungsgesetzSetzen(qint16 kanal, bool ein) {
    namespace D = RechnungslegungsgesetzDetail;
    if (kanal <= 0) return false;
    return BIBModul01::DB_WriteByte(kanal, D::kSchalterSatz, GLTyp::RechnungKopf::kSize, D::kSchalterStelle,
                                    D::kSchalterBreite, QVariant::fromValue(qint16(ein ? -1 : 0)));
}

}  // namespace modZk4_01
