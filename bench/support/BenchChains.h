// Chains for the benchmarks' projects: `n` numbered lines of one width
// written as a new chain of the open chain file, as the documents' long
// texts, quantity calculations and header texts hold them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "base/storage/Chains.h"

namespace BenchChains {

// Writes the lines "<vorsatz>Zeile 1" .. "<vorsatz>Zeile n", each padded to
// `breite`, as a chain of kind `art` and key `key` on `kanal`. Its first block.
inline qint32 Kette(qint16 kanal, qint32& hoechster, const char* art, qint16 breite, const QString& key,
                    int n, const QString& vorsatz = QString()) {
    QStringList z{QString()};
    for (int i = 1; i <= n; ++i)
        z << (vorsatz + QStringLiteral("Zeile %1").arg(i)).leftJustified(breite, u' ');
    QList<qint32> b(n + 2, 0);
    qint16 anzahl = qint16(n);
    (void)BIBModul01::DB_Folgedaten(2, QString(), breite, QString::fromLatin1(art), key, kanal, hoechster, z, b,
                              anzahl);
    return b.at(1);
}

}  // namespace BenchChains
