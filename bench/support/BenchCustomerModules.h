// Customer-module records for the benchmarks of the record class and the
// editor: an empty price list, the address register and the headers with
// their line chains, written in one go into a folder.
#pragma once

#include <functional>

#include <QDir>
#include <QString>
#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/records/AddressRecords.h"
#include "base/records/CustomerModuleRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchPriceLists.h"
#include "bench/support/BenchRecordFiles.h"

namespace BenchCustomerModules {

// Writes `kunden` customers into `ordner`: PL.ZMP without articles,
// STAMM___.ADR with address i named "Kunde i" in Wien (then `adresse` may
// change it), STAMM___.LIV/.LIF with header i (matchcode `match(i)`, 12 and
// 20 percent) and `zeilen` lines made by `zeile(i, z, line)`. False when a
// file could not be written.
inline bool Write(const QString& ordner, int kunden, int zeilen, const std::function<QString(int)>& match,
                  const std::function<void(int i, GLTyp::ADRSatz&)>& adresse,
                  const std::function<void(int i, int z, GLTyp::LizZeileSatz&)>& zeile) {
    const QDir dir(ordner);
    if (!BenchPriceLists::WriteFile(dir.filePath(QStringLiteral("PL.ZMP")),
                                    BenchPriceLists::ZmpBytes(0, QString(), [](int, GLTyp::PLSatz&) {})))
        return false;
    QByteArray adressen;
    for (int i = 0; i < kunden; ++i) {
        GLTyp::ADRSatz s;
        s.Nr = match(i);
        s.Nam1 = QStringLiteral("Kunde %1").arg(i);
        s.Ort = QStringLiteral("Wien");
        if (adresse) adresse(i, s);
        adressen += s.toBytes();
    }
    if (!BenchRecordFiles::WriteRegister(dir.filePath(QStringLiteral("STAMM___.ADR")), 896, adressen, kunden))
        return false;
    QString liv = dir.filePath(QStringLiteral("STAMM___.LIV"));
    QString lif = dir.filePath(QStringLiteral("STAMM___.LIF"));
    qint16 kl = 0, kf = 0;
    qint32 hl = 0, hf = 0;
    bool ol = false, of = false;
    if (!BIBModul01::DB_Open(liv, 100, kl, hl, ol) || !BIBModul01::DB_Open(lif, 200, kf, hf, of))
        return false;
    bool ok = true;
    QByteArray koepfe;
    for (int i = 0; i < kunden && ok; ++i) {
        GLTyp::LizKopfSatz k;
        k.Match = match(i);
        k.WSProz = 12;
        k.WDProz = 20;
        QStringList texte{QString()};
        for (int z = 0; z < zeilen; ++z) {
            GLTyp::LizZeileSatz l;
            zeile(i, z, l);
            texte << zk::FromAnsi(l.toBytes());
        }
        QList<qint32> bloecke(zeilen + 2, 0);
        qint16 n = qint16(zeilen);
        ok = BIBModul01::DB_Folgedaten(2, QString(), 235, QStringLiteral("L"), k.Match, kf, hf, texte,
                                       bloecke, n).ok;
        k.zLiz = bloecke.at(1);
        koepfe += k.toBytes();
    }
    ok = ok && zk::storage::PutBytes(kl, 128, koepfe).ok() && BIBModul01::DB_PutIndex(kunden + 1, kl);
    BIBModul01::DB_Close(kf, of);
    BIBModul01::DB_Close(kl, ol);
    return ok;
}

}  // namespace BenchCustomerModules
