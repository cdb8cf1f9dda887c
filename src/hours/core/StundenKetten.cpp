#include "hours/core/StundenKetten.h"

#include "base/platform/Interaction.h"
#include "base/storage/Chains.h"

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
    zeilen = QStringList();
    zeilen.resize(kapazitaet + 1);
    bloecke = QList<qint32>(kapazitaet + 2, 0);
    bloecke[1] = kopf;
    anzahl = 0;
    // A read goes to the open file by its channel; the chain layer takes a
    // path only to open one, so none is looked up here.
    const bool ok =
        zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), breite, art,
                                                   schluessel, kanal, hoechster, zeilen, bloecke, anzahl));
    if (!ok) anzahl = StundenKettenDetail::GeleseneZeilen(bloecke, anzahl);
    return ok;
}

}  // namespace zk::hours
