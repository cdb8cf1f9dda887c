// Inserting a new position record.
#include "a2063/core/NeuePosition.h"

#include <QByteArray>

#include "a2063/core/ProjektLV.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/LockedHeader.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordMoves.h"

namespace zk::a2063 {

namespace NeuePositionDetail {

// Finds the place of a new position number by reading through all position records, then appends
// or inserts a blank record there. The structure lock is taken before the last record and the file
// size are determined and is held until the method returns, so both still hold when the file is
// changed.
const QString kModul = QStringLiteral("LVNeuePosition");
constexpr int kNummer = 14;

}  // namespace NeuePositionDetail

qint32 LVNeuePosition(qint16 kanal, const QString& posNr) {
    namespace D = NeuePositionDetail;
    if (kanal < 1) return 0;
    QString pfad;
    BIBModul01::DB_KanalInfo(kanal, &pfad);
    const zk::storage::StructureLock sperre(kanal);
    if (!sperre.ok()) {
        BIBModul01::Trace1(D::kModul, QStringLiteral("{1} in use"), pfad, 1);
        return 0;
    }
    qint32 letzter = 0;
    qint64 groesse = 0;
    if (!zk::storage::LockedLastRecord(kanal, pfad, kLVErsterPositionsSatz, kLVSatzLaenge, letzter, groesse))
        return 0;
    const QString nummer = BIBModul01::PadRight(posNr, D::kNummer);
    qint32 ziel = kLVErsterPositionsSatz;
    for (qint32 nr = kLVErsterPositionsSatz; nr <= letzter; ++nr) {
        QByteArray roh(GLTyp::LVPosSatz::kSize, '\0');
        if (!zk::storage::GetRecord(kanal, nr, roh).ok()) return 0;
        // No early end, because the order may have gaps: with 01, 03, 02 in records 41 to 43, a
        // new 025 goes to 44, behind the last smaller number. An equal number is not smaller and
        // does not move the target.
        if (BIBModul01::PadRight(GLTyp::LVPosSatz::fromBytes(roh).PosNr, D::kNummer) < nummer) ziel = nr + 1;
    }
    GLTyp::LVPosSatz satz;
    GLTyp::LVPositionLeeren(satz);
    satz.PosNr = nummer;
    satz.SatzNr = ziel;
    const QByteArray neu = satz.toBytes();
    const zk::storage::LockedFile datei{kanal, kLVSatzLaenge, pfad, groesse};
    // An empty list also appends, as record 41.
    const bool ok = ziel > letzter ? zk::storage::AppendRecord(datei, letzter, neu)
                                   : zk::storage::InsertRecord(datei, letzter, ziel, &neu);
    return ok ? ziel : 0;
}

}  // namespace zk::a2063
