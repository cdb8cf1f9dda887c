#include "documents/core/Positionen.h"

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/TextUtil.h"
#include "base/storage/Chains.h"

namespace modZk4_01 {

namespace PositionenDetail {
constexpr int kNullBytes = kPositionBreite - GLTyp::PosSatz::kSize;  // the 6 bytes after the line
constexpr int kNrLaenge = 10;                                        // the owner key: the document number
}  // namespace PositionenDetail

QString PositionZuZeile(const GLTyp::PosSatz& position) {
    return zk::FromAnsi(position.toBytes() + QByteArray(PositionenDetail::kNullBytes, '\0'));
}

GLTyp::PosSatz ZeileZuPosition(const QString& zeile) {
    GLTyp::PosSatz p = GLTyp::PosSatz::fromBytes(zk::ToAnsi(zeile.left(GLTyp::PosSatz::kSize)));
    if (p.UstGr < 0 || p.UstGr > 99) p.UstGr = 0;
    return p;
}

PositionenErgebnis PositionenLesenSchreiben(qint16 modus, const QString& art, const QString& nummer,
                                            qint16& kanal, qint32& hoechster,
                                            QList<GLTyp::PosSatz>& positionen, QList<qint32>& bloecke,
                                            qint16& anzahl) {
    namespace D = PositionenDetail;
    PositionenErgebnis ergebnis;
    const QString schluessel = BIBModul01::PadRight(nummer, D::kNrLaenge);
    const int kapazitaet = std::max<int>(int(positionen.size()) - 1, 0);
    if (modus == PositionenModus::Lesen) {
        // The chain layer takes every line the chain holds; the list takes
        // as many as it has room for.
        QStringList zeilen(kapazitaet + 1);
        if (bloecke.size() < 2) bloecke.resize(2, 0);
        qint16 gelesen = 0;
        ergebnis.ok =
            BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), kPositionBreite, art,
                                      schluessel, kanal, hoechster, zeilen, bloecke, gelesen);
        ergebnis.inKette = gelesen;
        anzahl = qint16(std::min<int>(gelesen, kapazitaet));
        for (int i = 1; i <= anzahl; ++i) positionen[i] = ZeileZuPosition(zeilen.at(i));
        return ergebnis;
    }
    if (modus == PositionenModus::Schreiben) {
        if (bloecke.size() < 2) bloecke.resize(2, 0);
        if (anzahl <= 0) {
            bloecke[1] = 0;
            ergebnis.ok = true;
            return ergebnis;
        }
        // A count beyond the list is refused by the chain layer.
        const int n = std::min<int>(anzahl, kapazitaet);
        QStringList zeilen(n + 1);
        for (int i = 1; i <= n; ++i) zeilen[i] = PositionZuZeile(positionen.at(i));
        ergebnis.ok =
            BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), kPositionBreite, art,
                                      schluessel, kanal, hoechster, zeilen, bloecke, anzahl);
        ergebnis.inKette = ergebnis.ok ? anzahl : 0;
        return ergebnis;
    }
    return ergebnis;
}

}  // namespace modZk4_01
