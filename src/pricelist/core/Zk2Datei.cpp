/*
 * Reads the whole file into memory once and serves records from those bytes, so the file is closed
 * before a record is asked for. A failed read leaves no bytes, which makes the record count 0 and
 * later requests come back empty. The path helpers cover names whose case on disk differs from the
 * expected one.
 */
#include "pricelist/core/Zk2Datei.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/diag/Trace.h"

namespace zk::pricelist {

Zk2Datei::Zk2Datei(const QString& pfad, int satzLaenge) : laenge_(satzLaenge) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        BIBModul01::Trace1(QStringLiteral("Zk2Datei"), QStringLiteral("{1} not read"), pfad, 2);
        return;
    }
    bytes_ = f.readAll();
    gelesen_ = f.error() == QFileDevice::NoError;
    if (!gelesen_) {
        BIBModul01::Trace1(QStringLiteral("Zk2Datei"), QStringLiteral("{1} not read"), pfad, 1);
        // Bytes from a read that broke off are dropped, so half a file is not taken for a short
        // one.
        bytes_.clear();
    }
}

std::optional<QByteArray> Zk2Datei::bytes(qint64 n) const {
    if (n < 1 || n > saetze()) return std::nullopt;
    return bytes_.mid((n - 1) * laenge_, laenge_);
}

qint32 Zk2Datei::letzterSatz() const {
    const std::optional<QByteArray> kopf = bytes(1);
    if (!kopf) return 0;
    const qint64 gezaehlt = Zk2Kopf::fromBytes(kopf->leftJustified(Zk2Kopf::kSize, '\0', true)).Letzter;
    const qint64 letzter = std::min(gezaehlt, saetze());
    // A count of 100 in a file of 40 whole records gives 40; a count below 2, negative ones
    // included, gives 0.
    return letzter >= 2 ? qint32(letzter) : 0;
}

QString Zk2DateiImOrdner(const QString& ordner, const QString& name) {
    const QDir dir(ordner);
    if (dir.exists(name)) return dir.filePath(name);
    for (const QString& eintrag : dir.entryList(QDir::Files))
        if (eintrag.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(eintrag);
    return dir.filePath(name);
}

QString Zk2Begleitdatei(const QString& pfad, const QString& endung) {
    const QFileInfo info(pfad);
    const QString basis = pfad.left(pfad.size() - info.suffix().size() - (info.suffix().isEmpty() ? 0 : 1));
    const bool klein = !info.suffix().isEmpty() && info.suffix() == info.suffix().toLower();
    const QString gleich = basis + (klein ? endung.toLower() : endung);
    if (QFileInfo::exists(gleich)) return gleich;
    const QString anders = basis + (klein ? endung : endung.toLower());
    if (QFileInfo::exists(anders)) return anders;
    return basis + endung;
}

}  // namespace zk::pricelist
