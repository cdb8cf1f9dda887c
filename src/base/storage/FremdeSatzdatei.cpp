/*
 * Compares a file's size with the expected record length and then with its header, and returns the
 * first contradiction as a German sentence. The order matters: later tests rely on whole records
 * and a parsed header.
 */
#include "base/storage/FremdeSatzdatei.h"

#include <algorithm>
#include <optional>

#include <QByteArray>
#include <QFile>

#include "base/storage/DbKopfsatz.h"

namespace zk::storage {

QString SatzdateiPruefen(const QString& pfad, qint32 satzLaenge) {
    QFile f(pfad);
    // A length of 0 or less also gives no complaint, and leaves here before the divisions below.
    if (!f.exists() || satzLaenge <= 0) return {};
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("Die Datei kann nicht gelesen werden.");
    const qint64 groesse = f.size();
    const QByteArray kopf = f.read(std::max<qint32>(satzLaenge, Kopfsatz::kSize));
    if (kopf.size() < Kopfsatz::kSize || groesse < satzLaenge)
        return QStringLiteral("Die Datei ist kürzer als ihr Kopfsatz.");
    // 1000 bytes at length 128 are 7 whole records and 104 bytes more, so the message names record
    // 8.
    if (groesse % satzLaenge != 0)
        return QStringLiteral("Die Datei endet mitten im Satz %1.").arg(groesse / satzLaenge + 1);
    const qint64 saetze = groesse / satzLaenge;
    const std::optional<BIBModul01::DB_Kopfsatz> k = BIBModul01::DB_Kopfsatz::fromBytes(kopf);
    // The store opens a file with the record length its header names.
    if (k && k->recordLength != satzLaenge)
        return QStringLiteral("Der Kopfsatz nennt die Satzlänge %1, erwartet ist %2.")
            .arg(k->recordLength)
            .arg(satzLaenge);
    // One past the end is allowed, for a file without data records: a single header record with
    // first record 2 passes. A header that did not parse ends here, so the next test can use `k`
    // freely.
    if (!k || k->firstRecord < 2 || k->firstRecord > saetze + 1)
        return QStringLiteral("Der Kopfsatz nennt %1 als ersten Datensatz, die Datei hält %2 Sätze.")
            .arg(k ? k->firstRecord : 0)
            .arg(saetze);
    // A last record just before the first means that there are no data records.
    if (k->lastRecord < k->firstRecord - 1 || k->lastRecord > saetze)
        return QStringLiteral("Der Kopfsatz nennt %1 als letzten Satz, die Datei hält %2 Sätze.")
            .arg(k->lastRecord)
            .arg(saetze);
    return {};
}

}  // namespace zk::storage
