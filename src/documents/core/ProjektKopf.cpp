/*
 * Decodes three raw header records into one corrected settings object, without touching a file or
 * the session. Numbers out of range fall back to a default, and texts lose their zero bytes and
 * outer blanks before they are judged empty.
 */
#include "documents/core/ProjektKopf.h"

namespace modZk4_01 {

namespace ProjektKopfDetail {

// Zero bytes of a fresh header count as blanks.
QString Getrimmt(QString text) { return text.replace(QChar(0), QLatin1Char(' ')).trimmed(); }

}  // namespace ProjektKopfDetail

ProjektKopf ProjektKopf::fromRecords(const QByteArray& satz2, const QByteArray& satz3,
                                     const QByteArray& satz4) {
    namespace D = ProjektKopfDetail;
    const GLTyp::ProjektKopfSatz eckdaten = GLTyp::ProjektKopfSatz::fromBytes(satz2);
    ProjektKopf kopf;
    // A stored 0 or 1 becomes 2, while 3 stays 3; no upper limit is applied.
    kopf.nk = eckdaten.Nk < 2 ? qint16(2) : eckdaten.Nk;
    // Only 1 and 2 pass; a stored 0 or 3 becomes 1.
    kopf.rabBerArt = (eckdaten.RabBerArt < 1 || eckdaten.RabBerArt > 2) ? qint16(1) : eckdaten.RabBerArt;
    const QString waehrung = D::Getrimmt(eckdaten.Waehrung);
    kopf.waehrung = waehrung.isEmpty() ? QStringLiteral("EUR") : waehrung;
    kopf.dokuSys = eckdaten.DokuSys != 0;
    kopf.strukturDatei = D::Getrimmt(GLTyp::ProjektPfadSatz::fromBytes(satz3).Pfad);
    kopf.zielordner = D::Getrimmt(GLTyp::ProjektPfadSatz::fromBytes(satz4).Pfad);
    return kopf;
}

}  // namespace modZk4_01
