// A price list for the benchmarks: the bytes of a `.ZMP` written in one go,
// its header with two decimals and `count` articles that the caller fills.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "base/records/PriceListRecords.h"
#include "base/storage/DbKopfsatz.h"
#include "pricelist/core/PreislisteDatei.h"

namespace BenchPriceLists {

// The header record and `count` articles, article i as `fill(i, satz)` sets
// it over a blank article.
template <typename Fill>
QByteArray ZmpBytes(int count, const QString& waehrung, Fill fill) {
    BIBModul01::DB_Kopfsatz h;
    h.lastRecord = count + 1;
    h.firstRecord = 2;
    h.formatNumber = zk::storage::Kopfsatz::kFormatNumber;
    h.recordLength = zk::pricelist::kZmpSatzLaenge;
    GLTyp::PLKopf kopf;
    kopf.Kopfsatz = h.toBytes();
    kopf.Nachkomma = 2;
    if (!waehrung.isEmpty()) kopf.Waehrung = waehrung;
    QByteArray bytes = kopf.toBytes();
    bytes.reserve(static_cast<qsizetype>(count + 1) * zk::pricelist::kZmpSatzLaenge);
    for (int i = 0; i < count; ++i) {
        GLTyp::PLSatz s;
        GLTyp::ArtikelLLeeren(s);
        fill(i, s);
        bytes += s.toBytes();
    }
    return bytes;
}

// Writes `bytes` as the file `path`; true when all of it was written.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace BenchPriceLists
