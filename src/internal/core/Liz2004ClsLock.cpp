// The edit lock of a customer header: the user code in its 6-byte lock
// field, set and freed in the file under the header record's lock.
#include "internal/core/Liz2004Cls.h"

#include "base/core/AnsiCodec.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"

namespace Liz2004ClsLockDetail {

constexpr const GLTyp::FieldInfo& kMatch = *GLTyp::FindField(GLTyp::LizKopfSatz::kFields, "Match");
constexpr const GLTyp::FieldInfo& kLock = *GLTyp::FindField(GLTyp::LizKopfSatz::kFields, "TableLock");
constexpr int kVersuche = 5;

}  // namespace Liz2004ClsLockDetail

QString Liz2004Cls::TableLock() const { return zk::QPTrim(kopf_.TableLock); }

bool Liz2004Cls::TableLock(const QString& wert) {
    namespace D = Liz2004ClsLockDetail;
    const QString eigener = zk::QPTrim(zk::programIdentity().glUsr);
    const QByteArray neu = zk::ToAnsi(BIBModul01::PadRight(wert, D::kLock.width));
    bool frei = false;
    // The field is read afresh under the record's lock: another user's mark
    // set since this object read the header is seen and never overwritten.
    const auto setzen = [&](QByteArray& satz) {
        const QString halter = zk::QPTrim(zk::FromAnsi(satz.mid(D::kLock.offset, D::kLock.width)));
        kopf_.TableLock = BIBModul01::PadRight(zk::FromAnsi(satz.mid(D::kLock.offset, D::kLock.width)), 6);
        frei = halter.isEmpty() || halter == eigener;
        if (!frei) return false;
        satz.replace(D::kLock.offset, D::kLock.width, neu);
        return true;
    };
    const auto suchen = [&] { return LizSatzNrvonMatch(kopf_.Match); };
    qint32 satzNr = std::max(curSaNr_, kErsterSatz);
    const zk::storage::HeldKey key{zk::ToAnsi(BIBModul01::PadRight(kopf_.Match, D::kMatch.width)),
                                   D::kMatch.offset, D::kMatch.width};
    const zk::storage::CheckedChange done =
        zk::storage::ChangeCheckedRecord(livKanal_, satzNr, key, setzen, suchen);
    if (done != zk::storage::CheckedChange::Written) return false;
    curSaNr_ = satzNr;
    kopf_.TableLock = zk::FromAnsi(neu);
    return true;
}

bool Liz2004Cls::NachSperreLesen() {
    namespace D = Liz2004ClsLockDetail;
    // After a damaged read nothing is written until the next one: nothing to read again for.
    if (kettenFehler_) {
        ++lesestand_;  // nothing read to compare: what is held counts as changed
        return true;
    }
    const QString match = kopf_.Match;
    qint32 satzNr = curSaNr_;
    // A customer another user's insertion moves meanwhile is searched again,
    // up to the record count as it stands then.
    for (int versuch = 0; versuch < D::kVersuche; ++versuch) {
        const bool gelesen = GetLizenz(satzNr);
        if (kopf_.Match == match) return gelesen;
        qint32 letzter = 0;
        if (BIBModul01::DB_GetIndex(letzter, livKanal_)) livInd_ = letzter;
        satzNr = LizSatzNrvonMatch(match);
        if (satzNr < kErsterSatz) break;
    }
    return false;
}
