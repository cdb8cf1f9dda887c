// The hour totals of SECls: per BAS number of one report, and over the
// reports of a range of numbers into an array indexed by BAS number.
#include <QMap>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/ValueUtil.h"
#include "base/diag/Trace.h"
#include "base/records/PersonnelRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/ShellSort.h"
#include "hours/core/SECls.h"
#include "hours/core/StundenKetten.h"

namespace zk::hours {

namespace SEStundenSummenDetail {

const QString kModul = QStringLiteral("SECls");
constexpr qint32 kErsterBericht = 11;

// Reads a whole chain of 111-byte lines from the report file; false when
// it was refused or the file failed (the lines read until then are used).
bool Lesen(const QString& art, const QString& besitzer, qint16 kanal, qint32& hoechster, qint32 kopf,
           int kapazitaet, std::vector<QByteArray>& zeilen) {
    QStringList liste;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    const bool ok = StundenKetteLesen(art, besitzer, kanal, hoechster, kopf, SECls::kZeilenBreite, kapazitaet,
                                      liste, bloecke, anzahl);
    zeilen.clear();
    for (qint16 i = 1; i <= anzahl && i < liste.size(); ++i)
        zeilen.push_back(ToAnsi(liste.at(i)).leftJustified(SECls::kZeilenBreite, '\0', true));
    return ok;
}

// The fields the totals take from the lines as read (of the full width).
constexpr GLTyp::FieldInfo kPtrBAS = GLTyp::Field<GLTyp::StundenZeileSatz>("PtrBAS");
constexpr GLTyp::FieldInfo kBASNr = GLTyp::Field<GLTyp::BASZeileSatz>("BASNr");
constexpr GLTyp::FieldInfo kBASStd = GLTyp::Field<GLTyp::BASZeileSatz>("BASStd");

QByteArray Feldbytes(const QByteArray& zeile, const GLTyp::FieldInfo& f) {
    return QByteArray::fromRawData(zeile.constData() + f.offset, f.width);
}

// The hours of one BAS number as stored, while the totals are summed.
struct Summe {
    QByteArray nr;
    double stunden = 0.0;
};

}  // namespace SEStundenSummenDetail

std::vector<BASSumme> SECls::BASStundenSummen(const QString& Relink, qint32 Ptr, bool SucheBASBez) {
    namespace D = SEStundenSummenDetail;
    std::vector<BASSumme> summen;
    if (Ptr < 1) return summen;
    const QString besitzer = Relink.leftJustified(6, QLatin1Char(' '), true);
    std::vector<QByteArray> stunden;
    D::Lesen(QStringLiteral("S"), besitzer, pbfKanal_, pbfHoechster_, Ptr, kMaxStundenZeilen, stunden);
    // Summed and sorted by the number as stored; its text is made once per number.
    std::vector<D::Summe> roh;
    QHash<QByteArray, size_t> stelle;
    std::vector<QByteArray> basZeilen;
    for (const QByteArray& z : stunden) {
        const qint32 basPtr = CVL(D::Feldbytes(z, D::kPtrBAS));
        if (basPtr < 1) continue;
        D::Lesen(QStringLiteral("b"), besitzer, pbfKanal_, pbfHoechster_, basPtr, kMaxBASZeilen, basZeilen);
        for (const QByteArray& b : basZeilen) {
            const QByteArray nr = b.left(D::kBASNr.width);
            auto it = stelle.find(nr);
            if (it == stelle.end()) {
                it = stelle.insert(nr, roh.size());
                roh.push_back({nr, 0.0});
            }
            roh[it.value()].stunden += CVD(D::Feldbytes(b, D::kBASStd));
        }
    }
    if (roh.empty()) return summen;
    // Sorted by the number text as stored, bytes compared, no trimming.
    std::stable_sort(roh.begin(), roh.end(), [](const D::Summe& a, const D::Summe& b) {
        return storage::CompareKeys(a.nr, b.nr) < 0;
    });
    summen.reserve(roh.size());
    for (const D::Summe& r : roh) summen.push_back({FromAnsi(r.nr), QString(), r.stunden});
    if (SucheBASBez)
        for (BASSumme& s : summen) s.bez = GetBASBez(s.nr);
    return summen;
}

void SECls::BASStundenSummenVonBis(QString& von, QString& Bis, std::vector<double>& BASSummenArray) {
    namespace D = SEStundenSummenDetail;
    von = von.leftJustified(6, QLatin1Char(' '), true);
    Bis = Bis.leftJustified(6, QLatin1Char(' '), true);
    BIBModul01::BisWertVorbelegen(von, Bis);
    const QByteArray unten = ToAnsi(von);
    const QByteArray oben = ToAnsi(Bis);
    QString pbt = currentProject().gProjekt + QStringLiteral(".PBT");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(pbt, 102, kanal, letzter, warOffen);
    if (kanal < 1) return;
    QByteArray bytes(GLTyp::PBTSatz::kSize, '\0');
    for (qint32 n = D::kErsterBericht; n <= letzter; ++n) {
        if (!storage::GetRecord(kanal, n, bytes).ok()) {
            BIBModul01::Trace1(D::kModul, QStringLiteral("report record not read: {1}"), n, 2);
            break;
        }
        const QByteArray nr = bytes.left(GLTyp::Field<GLTyp::PBTSatz>("Nr").width);
        const qint32 ptr = GLTyp::PBTSatz::fromBytes(bytes).Feld460;
        if (ptr < 1 || storage::CompareKeys(nr, unten) < 0 || storage::CompareKeys(nr, oben) > 0) continue;
        for (const BASSumme& s : BASStundenSummen(FromAnsi(nr), ptr, false)) {
            QString text = s.nr;
            const int i = BIBModul01::FeldKompakt(QLatin1Char('I'), text).toInt();
            if (i < 0 || static_cast<size_t>(i) >= BASSummenArray.size()) {
                BIBModul01::Trace2(D::kModul, QStringLiteral("BAS number outside the totals: {1} ({2})"),
                                   s.nr, FromAnsi(nr), 2);
                continue;
            }
            BASSummenArray[static_cast<size_t>(i)] += s.stunden;
        }
    }
    BIBModul01::DB_Close(kanal, warOffen);
}

}  // namespace zk::hours
