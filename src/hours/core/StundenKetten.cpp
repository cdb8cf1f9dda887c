#include "hours/core/StundenKetten.h"

#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"

namespace zk::hours {

namespace StundenKettenDetail {

// The lines of a chain the read filled: those up to the first entry without a block.
qint16 GeleseneZeilen(const QList<qint32>& bloecke, qint16 anzahl) {
    qint16 n = 0;
    while (n < anzahl && n + 1 < bloecke.size() && bloecke.at(n + 1) > 1) ++n;
    return n;
}

}  // namespace StundenKettenDetail

bool StundenKetteLesen(const QString& art, const QString& schluessel, qint16 kanal, qint32& hoechster,
                       qint32 kopf, qint16 breite, int kapazitaet, QStringList& zeilen,
                       QList<qint32>& bloecke, qint16& anzahl) {
    QString pfad;
    BIBModul01::DB_KanalInfo(kanal, &pfad);
    zeilen = QStringList();
    zeilen.resize(kapazitaet + 1);
    bloecke = QList<qint32>(kapazitaet + 2, 0);
    bloecke[1] = kopf;
    anzahl = 0;
    const bool ok = BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, pfad.trimmed(), breite, art,
                                              schluessel, kanal, hoechster, zeilen, bloecke, anzahl);
    if (!ok) anzahl = StundenKettenDetail::GeleseneZeilen(bloecke, anzahl);
    return ok;
}

}  // namespace zk::hours
