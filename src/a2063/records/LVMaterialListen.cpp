// Reading and repairing a material list's header for the bill of quantities.
#include "a2063/records/LVMaterialListen.h"

#include <QByteArray>
#include <QVariant>

#include "a2063/records/LVKopfFelder.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace LVMaterialListenDetail {

const QString kModul = QStringLiteral("BIBModul01");
constexpr qint16 kSatzLaenge = GLTyp::BMSatzM::kSize;  // a record of the ".BML"
constexpr qint16 kNurLesen = 102;

// Writes one repaired value into record 1 of the list.
void Reparieren(QString datei, qint16 zugriff, qint16 start, qint16 laenge, const QVariant& wert) {
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(datei, zugriff, kanal, letzter, offen)) return;
    if (!BIBModul01::DB_WriteByte(kanal, 1, kSatzLaenge, start, laenge, wert))
        BIBModul01::Trace1(kModul, QStringLiteral("LVKopfLesen: {1} not repaired"), datei, 2);
    BIBModul01::DB_Close(kanal, offen);
}

}  // namespace LVMaterialListenDetail

void MaterialListeLesen(const QString& datei, qint16 zugriff, const QString& lvWaehrung,
                        MaterialListenKopf& kopf) {
    namespace D = LVMaterialListenDetail;
    namespace F = LVKopfFelder;
    const bool da = Exist(datei) && FileSize(datei) >= D::kSatzLaenge;
    if (da) {
        QString pfad = datei;
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        if (BIBModul01::DB_Open(pfad, D::kNurLesen, kanal, letzter, offen)) {
            QByteArray b(D::kSatzLaenge, '\0');
            if (storage::GetRecord(kanal, 1, b).ok()) {
                kopf.waehrung = F::Text(b, 71, 4);
                kopf.nk = F::Int(b, 75);
                kopf.schalter = F::Int(b, 77);
            } else {
                BIBModul01::Trace1(D::kModul, QStringLiteral("LVKopfLesen: {1} not read"), datei, 2);
            }
            BIBModul01::DB_Close(kanal, offen);
        }
    }
    kopf.waehrung = QPTrim(kopf.waehrung);
    const QString w = UpperTbl(kopf.waehrung);
    if (w.isEmpty() || w == QStringLiteral("ÖS")) {
        kopf.waehrung = lvWaehrung;
        if (da)
            D::Reparieren(datei, zugriff, 71, 4,
                          QVariant(kopf.waehrung.leftJustified(4, QLatin1Char(' '), true)));
    }
    if (kopf.nk < 2 || kopf.nk > 4) {
        kopf.nk = 2;
        if (da) D::Reparieren(datei, zugriff, 75, 2, QVariant::fromValue(qint16(2)));
    }
}

}  // namespace zk::a2063
