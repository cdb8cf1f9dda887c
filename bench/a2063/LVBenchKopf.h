// The header records of the bills of quantities the exchange benchmarks
// build: records 2 to 40 of a ".PLV", two price components ("Lohn",
// "Sonstiges"), currency EUR, version year 2021, several components per
// position.
#pragma once

#include <QByteArray>
#include <QString>

#include "a2063/core/ProjektLV.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChannelIo.h"

namespace LVBench {

inline bool LVKopfsaetzeSchreiben(qint16 kanal) {
    using namespace zk::a2063;
    GLTyp::LVKopfSatz kopf = GLTyp::LVKopfSatz::fromBytes(QByteArray(kLVSatzLaenge, ' '));
    kopf.Anteil1Titel = QStringLiteral("Lohn");
    kopf.Anteil2Titel = QStringLiteral("Sonstiges");
    kopf.Waehrung = QStringLiteral("EUR");
    kopf.PtrZusatzangebote = 0;
    GLTyp::LVAustauschSatz aus = GLTyp::LVAustauschSatz::fromBytes(QByteArray(kLVSatzLaenge, ' '));
    aus.A2063Version = 2021;
    aus.MehrerePreisanteile = 1;
    for (qint32 n = 2; n < kLVErsterPositionsSatz; ++n) {
        const QByteArray b = n == kLVKopfSatz        ? kopf.toBytes()
                             : n == kLVAustauschSatz ? aus.toBytes()
                                                     : QByteArray(kLVSatzLaenge, ' ');
        if (!zk::storage::PutRecord(kanal, n, b).ok()) return false;
    }
    return true;
}

}  // namespace LVBench
