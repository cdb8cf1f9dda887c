// Reading and repairing a material list's header for the bill of quantities.
#include "a2063/records/LVMaterialListen.h"

#include <QByteArray>
#include <QVariant>

#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace LVMaterialListenDetail {

const QString kModul = QStringLiteral("BIBModul01");
constexpr qint16 kSatzLaenge = GLTyp::BMKopf::kSize;  // a record of the ".BML"
constexpr const GLTyp::FieldInfo& kWaehrung = GLTyp::Field<GLTyp::BMKopf>("Waehrung");
constexpr const GLTyp::FieldInfo& kNk = GLTyp::Field<GLTyp::BMKopf>("Nk");
constexpr qint16 kNurLesen = 102;

// Writes one repaired value into record 1 of the list.
void Reparieren(QString datei, qint16 zugriff, const GLTyp::FieldInfo& feld, const QVariant& wert) {
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(datei, zugriff, kanal, letzter, offen)) return;
    if (!BIBModul01::DB_WriteByte(kanal, 1, kSatzLaenge, GLTyp::FieldPosition(feld), qint16(feld.width),
                                  wert))
        BIBModul01::Trace1(kModul, QStringLiteral("LVKopfLesen: {1} not repaired"), datei, 2);
    BIBModul01::DB_Close(kanal, offen);
}

}  // namespace LVMaterialListenDetail

void MaterialListeLesen(const QString& datei, qint16 zugriff, const QString& lvWaehrung,
                        MaterialListenKopf& kopf) {
    namespace D = LVMaterialListenDetail;
    const bool da = Exist(datei) && FileSize(datei) >= D::kSatzLaenge;
    if (da) {
        QString pfad = datei;
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        if (BIBModul01::DB_Open(pfad, D::kNurLesen, kanal, letzter, offen)) {
            QByteArray b(D::kSatzLaenge, '\0');
            if (storage::GetRecord(kanal, 1, b).ok()) {
                const GLTyp::BMKopf k = GLTyp::BMKopf::fromBytes(b);
                kopf.waehrung = QPRTrim(k.Waehrung);
                kopf.nk = k.Nk;
                kopf.schalter = k.Schalter;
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
            D::Reparieren(datei, zugriff, D::kWaehrung,
                          QVariant(kopf.waehrung.leftJustified(D::kWaehrung.width, QLatin1Char(' '), true)));
    }
    if (kopf.nk < 2 || kopf.nk > 4) {
        kopf.nk = 2;
        if (da) D::Reparieren(datei, zugriff, D::kNk, QVariant::fromValue(qint16(2)));
    }
}

}  // namespace zk::a2063
