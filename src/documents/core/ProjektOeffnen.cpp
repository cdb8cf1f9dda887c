/*
 * Moves the project header between the quote file and the session's current-project values.
 * Opening reads the raw records, closes the file and only then decodes and publishes them, so a
 * failed read changes none of the header settings. The two writers store single fields in place
 * and leave the rest of each record alone; one takes its values from the session, the other from
 * its arguments.
 */
#include "documents/core/ProjektOeffnen.h"

#include "base/core/CurrentProject.h"
#include "base/core/NumberFormats.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/ProjektKopf.h"

namespace modZk4_01 {

bool KundendokumenteVerfuegbar() {
    // The customer documents are a folder store of the program's own (DokuSysClient.h).
    return true;
}

void ProjektOeffnen(const QString& pfad) {
    namespace L = ProjektKopfLayout;
    // Set before any check, so an empty path clears the current project while the amount and
    // currency settings of the one before remain.
    zk::currentProject().gProjekt = pfad;
    if (pfad.isEmpty()) return;

    QString datei = pfad + QStringLiteral(".Z5A");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(datei, 102, kanal, letzter, offen) || kanal < 1) return;
    // The buffers start as zero bytes, so a record that is not read decodes to the defaults or to
    // an empty path.
    QByteArray satz2(L::kSatzLaenge, '\0');
    QByteArray satz3(L::kSatzLaenge, '\0');
    QByteArray satz4(L::kSatzLaenge, '\0');
    const bool mitDokuSys = KundendokumenteVerfuegbar();
    bool gelesen = zk::storage::GetRecord(kanal, L::kSatzEckdaten, satz2).ok();
    // Records 3 and 4 are needed only for the customer documents; if either fails, the whole
    // header counts as unread, amounts included.
    if (gelesen && mitDokuSys)
        gelesen = zk::storage::GetRecord(kanal, L::kSatzStruktur, satz3).ok() &&
                  zk::storage::GetRecord(kanal, L::kSatzZiel, satz4).ok();
    // Closed before the result is looked at, so that a failed read does not leave the file open.
    BIBModul01::DB_Close(kanal, offen);
    // A header that cannot be read leaves the settings as they were, like a
    // quote file that cannot be opened.
    if (!gelesen) return;

    const ProjektKopf kopf = ProjektKopf::fromRecords(satz2, satz3, satz4);
    zk::currentProject().gProjNk = kopf.nk;
    zk::currentProject().gRabBerArt = kopf.rabBerArt;
    zk::currentProject().gProjWaehrung = kopf.waehrung;
    zk::currentProject().gFmtBetrag = BIBModul01::ZahlenFormat(kopf.nk, true);
    // Derived from the format set just before, so these two assignments must keep their order.
    zk::currentProject().gFmtBetragLeer = BIBModul01::ZahlenFormatLeer(zk::currentProject().gFmtBetrag);
    if (mitDokuSys) {
        zk::currentProject().gDokuSysStrukturDatei = kopf.strukturDatei;
        zk::currentProject().gDokuSysZielordner = kopf.zielordner;
        // The stored switch alone is not enough: with the switch on but an empty target folder the
        // link is off, although both paths are still shown in the session as stored.
        zk::currentProject().gDokuSysAktiv =
            kopf.dokuSys && !kopf.strukturDatei.isEmpty() && !kopf.zielordner.isEmpty();
    } else {
        zk::currentProject().gDokuSysAktiv = false;
    }
}

bool ProjektKopfSchreiben(const QString& pfad) {
    namespace L = ProjektKopfLayout;
    // The project becomes current even if its file then cannot be opened and the function returns
    // false.
    zk::currentProject().gProjekt = pfad;
    QString datei = pfad + QStringLiteral(".Z5A");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(datei, 100, kanal, letzter, offen) || kanal < 1) return false;
    // The field offsets count from 0 and the write positions from 1, hence the added 1. The chain
    // stops at the first failure, and fields written before it stay written.
    const bool ok =
        BIBModul01::DB_WriteByte(kanal, L::kSatzEckdaten, L::kSatzLaenge, L::kNk.offset + 1, L::kNk.width,
                                 QVariant(zk::currentProject().gProjNk)) &&
        BIBModul01::DB_WriteByte(kanal, L::kSatzEckdaten, L::kSatzLaenge, L::kRabBerArt.offset + 1,
                                 L::kRabBerArt.width, QVariant(zk::currentProject().gRabBerArt)) &&
        BIBModul01::DB_WriteByte(kanal, L::kSatzEckdaten, L::kSatzLaenge, L::kWaehrung.offset + 1,
                                 L::kWaehrung.width, QVariant(zk::currentProject().gProjWaehrung));
    BIBModul01::DB_Close(kanal, offen);
    return ok;
}

bool ProjektKopfDokuSysSchreiben(const QString& pfad, bool aktiv, const QString& strukturDatei,
                                 const QString& zielordner) {
    namespace L = ProjektKopfLayout;
    QString datei = pfad + QStringLiteral(".Z5A");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(datei, 100, kanal, letzter, offen) || kanal < 1) return false;
    // On is stored as -1 and off as 0; reading takes any non-zero value as on. The session's
    // values are not changed here, so they show the new setting only after the project is opened
    // again.
    const bool ok = BIBModul01::DB_WriteByte(kanal, L::kSatzEckdaten, L::kSatzLaenge, L::kDokuSys.offset + 1,
                                             L::kDokuSys.width, QVariant(qint16(aktiv ? -1 : 0))) &&
                    BIBModul01::DB_WriteByte(kanal, L::kSatzStruktur, L::kSatzLaenge, L::kPfad.offset + 1,
                                             L::kPfad.width, QVariant(strukturDatei)) &&
                    BIBModul01::DB_WriteByte(kanal, L::kSatzZiel, L::kSatzLaenge, L::kPfad.offset + 1,
                                             L::kPfad.width, QVariant(zielordner));
    BIBModul01::DB_Close(kanal, offen);
    return ok;
}

}  // namespace modZk4_01
