/*
 * Finds document records, grid rows and addresses by number or match text. The row variants take
 * the number from grid column 1 and hand it to the number variants, which search the open header
 * file through the caller's channel. Address searches instead open and close their own store on
 * each call. A document that is not found is reported to the user here, so callers need no message
 * of their own for that case.
 */
#include "documents/core/ListenSuche.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyedFile.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfNachNummer.h"
#include "grid/core/GridModel.h"

namespace modZk4_01 {

namespace ListenSucheDetail {

constexpr qint16 kNurLesen = 102;

// Opens the address store read-only, searches `match` exactly and reads the
// record when `lesen`; the record number, 0 when none.
void NichtGefunden(const QString& nummer, qint16 schluesselArt) {
    // An unknown kind has no word, so the message then starts with the quoted number.
    const DokumentArtInfo* info = DokumentArtVonSchluessel(schluesselArt);
    const QString text = (info ? QString::fromUtf8(info->wort) : QString()) + QStringLiteral(" ´") +
                         zk::QPRTrim(nummer) + QStringLiteral("´ nicht gefunden !");
    zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbCritical});
}

// The store is closed on every path, even after a failed open. With `lesen` the record is read
// into `adr` before closing, so the caller can still take fields from it afterwards.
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
    // The search takes its key by reference, so it gets a copy and the message below still shows
    // the number as it was passed.
    QString schluessel = nummer;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (BIBModul01::DB_Seek(schluessel, letzter, schluesselArt, kanal, satzNr, gefunden) && gefunden)
        return satzNr;
    // Reached both when the search itself fails and when it finds nothing; the caller gets 0
    // either way.
    ListenSucheDetail::NichtGefunden(nummer, schluesselArt);
    return 0;
}

std::optional<DokumentKopf> KopfVonNummer(const QString& nummer, qint16 schluesselArt, qint16 kanal,
                                          qint32& satzNr, KopfNachNummer::Ergebnis* ergebnis) {
    std::optional<DokumentKopf> kopf;
    // Stays Fehler when the kind is unknown; then no search runs and `satzNr` keeps the caller's
    // value.
    KopfNachNummer::Ergebnis e = KopfNachNummer::Ergebnis::Fehler;
    if (const DokumentArtInfo* info = DokumentArtVonSchluessel(schluesselArt))
        e = KopfNachNummer::Suchen(*info, kanal, nummer, satzNr, kopf);
    if (ergebnis) *ergebnis = e;
    switch (e) {
        case KopfNachNummer::Ergebnis::Ok: return kopf;
        // Only a missing document is reported here. Locked and failed results stay silent, and a
        // caller that must tell them apart has to pass `ergebnis`.
        case KopfNachNummer::Ergebnis::Fehlt: ListenSucheDetail::NichtGefunden(nummer, schluesselArt); break;
        case KopfNachNummer::Ergebnis::Gesperrt:
        case KopfNachNummer::Ergebnis::Fehler: break;
    }
    // Drops whatever the search may have filled in, so a header is returned only with Ok.
    kopf.reset();
    return kopf;
}

std::optional<DokumentKopf> KopfVonZeile(const zk::grid::GridModel& grid, qint32 zeile, qint16 schluesselArt,
                                         qint16 kanal, qint32& satzNr, KopfNachNummer::Ergebnis* ergebnis) {
    return KopfVonNummer(grid.text(1, zeile), schluesselArt, kanal, satzNr, ergebnis);
}

void ZeileSuchen(zk::grid::GridModel& grid, const QString& nummer) {
    const QString gesucht = zk::QPRTrim(nummer);
    // Searching from the bottom makes the last of several equal numbers win. Without a match the
    // active cell stays where it was.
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
