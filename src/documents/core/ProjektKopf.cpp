#include "documents/core/ProjektKopf.h"

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"

namespace modZk4_01 {

ProjektKopf ProjektKopf::fromRecords(const QByteArray& satz2, const QByteArray& satz3,
                                     const QByteArray& satz4) {
    namespace L = ProjektKopfLayout;
    ProjektKopf kopf;
    const qint16 nk = zk::CVI(satz2.mid(L::kOffNk, 2));
    kopf.nk = nk < 2 ? qint16(2) : nk;
    const qint16 art = zk::CVI(satz2.mid(L::kOffRabBerArt, 2));
    kopf.rabBerArt = (art < 1 || art > 2) ? qint16(1) : art;
    // Zero bytes of a fresh header count as blanks.
    QByteArray w = satz2.mid(L::kOffWaehrung, L::kLenWaehrung);
    w.replace('\0', ' ');
    const QString waehrung = zk::FromAnsi(w).trimmed();
    kopf.waehrung = waehrung.isEmpty() ? QStringLiteral("EUR") : waehrung;
    kopf.dokuSys = zk::CVI(satz2.mid(L::kOffDokuSys, 2)) != 0;
    auto pfad = [](const QByteArray& satz) {
        QByteArray text = satz.left(L::kLenPfad);
        text.replace('\0', ' ');
        return zk::FromAnsi(text).trimmed();
    };
    kopf.strukturDatei = pfad(satz3);
    kopf.zielordner = pfad(satz4);
    return kopf;
}

}  // namespace modZk4_01
