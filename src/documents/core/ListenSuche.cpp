#include "documents/core/ListenSuche.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyedFile.h"
#include "documents/core/DokumentArten.h"
#include "grid/core/GridModel.h"

namespace modZk4_01 {

namespace ListenSucheDetail {

constexpr qint16 kNurLesen = 102;

// Opens the address store read-only, searches `match` exactly and reads the
// record when `lesen`; the record number, 0 when none.
qint32 Suchen(ADRV3Cls& adr, const QString& match, bool lesen) {
    if (!adr.OpenADR(kNurLesen)) {
        adr.CloseADR();
        return 0;
    }
    QString m = match;
    qint32 nr = adr.SucheADR(m, false);
    if (nr > 0 && lesen) adr.GetADR(nr);
    adr.CloseADR();
    return nr;
}

}  // namespace ListenSucheDetail

qint32 SatzNrVonZeile(const zk::grid::GridModel& grid, qint32 zeile, qint32 letzter, qint16 schluesselArt,
                      qint16 kanal) {
    return SatzNrVonNummer(grid.text(1, zeile), letzter, schluesselArt, kanal);
}

qint32 SatzNrVonNummer(const QString& nummer, qint32 letzter, qint16 schluesselArt, qint16 kanal) {
    QString schluessel = nummer;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (BIBModul01::DB_Seek(schluessel, letzter, schluesselArt, kanal, satzNr, gefunden) && gefunden)
        return satzNr;
    const DokumentArtInfo* info = DokumentArtVonSchluessel(schluesselArt);
    const QString text = (info ? QString::fromUtf8(info->wort) : QString()) + QStringLiteral(" ´") +
                         zk::QPRTrim(nummer) + QStringLiteral("´ nicht gefunden !");
    zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbCritical});
    return 0;
}

void ZeileSuchen(zk::grid::GridModel& grid, const QString& nummer) {
    const QString gesucht = zk::QPRTrim(nummer);
    for (int zeile = grid.maxRows(); zeile >= 1; --zeile) {
        if (zk::QPRTrim(grid.text(1, zeile)) == gesucht) {
            grid.setActiveCell(1, zeile);
            return;
        }
    }
}

qint32 AdresseVorhanden(const QString& match) {
    ADRV3Cls adr;
    return ListenSucheDetail::Suchen(adr, match, false);
}

QString KundenName(const QString& match) {
    ADRV3Cls adr;
    return ListenSucheDetail::Suchen(adr, match, true) > 0 ? adr.Nam1() : QString();
}

}  // namespace modZk4_01
