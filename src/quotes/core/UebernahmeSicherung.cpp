#include "quotes/core/UebernahmeSicherung.h"

#include <cerrno>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/files/FileCopy.h"
#include "base/files/FileError.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ConsistentCopy.h"
#include "base/storage/FileClaim.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/ListenDruckAustausch.h"

namespace UebernahmeSicherungDetail {

inline const QString kModul = QStringLiteral("Zk4AnbotsListeFrm");

QString Datei(const QString& projekt) { return projekt + QStringLiteral(".Z5A"); }
QString Folgedatei(const QString& projekt) { return projekt + QStringLiteral(".Z5F"); }

// Why a claim of `pfad` was refused: a file in use counts as locked, as a
// file another program holds does.
QString Grund(const zk::storage::IoStatus& status, const QString& pfad) {
    const int err = status.err == zk::storage::StoreErr::InUse ? ETXTBSY : status.err;
    return zk::FileFailureOf(err, pfad, zk::FileSide::Target).description;
}

}  // namespace UebernahmeSicherungDetail

namespace ListenDruckAustausch {

QString UebernahmeSicherung::KopieVon(const QString& projekt) { return projekt + QStringLiteral(".Z5ACopy"); }

UebernahmeSicherung::Ergebnis UebernahmeSicherung::UebernahmeSichern(qint16 modus) {
    if (!aktiv_) return Ergebnis::Ohne;
    if (modus == 1) return vorher();
    if (modus == 2) return nachher();
    return Ergebnis::Ohne;
}

UebernahmeSicherung::Ergebnis UebernahmeSicherung::vorher() {
    namespace D = UebernahmeSicherungDetail;
    gesichert_ = false;
    BIBModul01::DB_Close(fenster_.FolgeKanal(), fenster_.FolgeWarOffen());
    BIBModul01::DB_Close(fenster_.KopfKanal(), fenster_.KopfWarOffen());
    const QString datei = D::Datei(fenster_.Projekt());
    const QString kopie = KopieVon(fenster_.Projekt());
    // Read under the file's read lock: another desk's insert is in the copy
    // whole or not at all.
    if (const auto fehler = zk::storage::CopyRecordFilesConsistently({{datei, kopie}})) {
        BIBModul01::TraceWrite2(D::kModul, QStringLiteral("backup {1} failed: {2}"), kopie,
                                fehler->description);
        (void)oeffnen();
        fenster_.Antworten().messageBox(
            {zk::AppHelper::FillPlaceholders(zk::Txt(28658), {kopie, fehler->description}), zk::Txt(93442),
             zk::MsgStyle::vbCritical});
        return Ergebnis::NichtGesichert;
    }
    gesichert_ = true;
    return Ergebnis::Gesichert;
}

bool UebernahmeSicherung::oeffnen() {
    namespace D = UebernahmeSicherungDetail;
    QString datei = D::Datei(fenster_.Projekt());
    QString folge = D::Folgedatei(fenster_.Projekt());
    const bool kopf =
        fenster_.KopfKanal() > 0 || BIBModul01::DB_Open(datei, 100, fenster_.KopfKanal(),
                                                        fenster_.KopfLetzter(), fenster_.KopfWarOffen());
    const bool ketten =
        fenster_.FolgeKanal() > 0 || BIBModul01::DB_Open(folge, 200, fenster_.FolgeKanal(),
                                                         fenster_.FolgeIndex(), fenster_.FolgeWarOffen());
    return kopf && ketten;
}

UebernahmeSicherung::Ergebnis UebernahmeSicherung::nachher() {
    namespace D = UebernahmeSicherungDetail;
    (void)oeffnen();
    qint16& kanal = fenster_.KopfKanal();
    if (kanal <= 0) return Ergebnis::NichtWiederhergestellt;  // the storage layer has said why
    const qint32 letzter = fenster_.KopfLetzter();
    if (letzter < modZk4_01::kErsterDokumentSatz) return Ergebnis::Uebernommen;  // no document to check
    const modZk4_01::DokumentArtInfo& art = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
    QByteArray satz(art.satzLaenge, '\0');
    if (const zk::storage::IoStatus s = zk::storage::GetRecord(kanal, letzter, satz); !s.ok()) {
        // Unreadable: putting the file back might throw away a take-over
        // that went through, so it stays as it is.
        BIBModul01::TraceWrite1(D::kModul, QStringLiteral("last header not readable: {1}"), s.err);
        return Ergebnis::Uebernommen;
    }
    if (!modZk4_01::DokumentKopf(art, satz).text(modZk4_01::KopfRolle::Nr).trimmed().isEmpty())
        return Ergebnis::Uebernommen;

    // The take-over stopped half-way.
    const QString datei = D::Datei(fenster_.Projekt());
    const QString kopie = KopieVon(fenster_.Projekt());
    QString fehler;
    if (gesichert_) {
        BIBModul01::DB_Close(kanal, fenster_.KopfWarOffen());
        fehler = zurueckkopieren(datei, kopie);
        (void)oeffnen();
    }
    QString text = zk::Txt(1110) + QStringLiteral("\n") + zk::Txt(28657);
    if (!fehler.isEmpty()) {
        BIBModul01::TraceWrite2(D::kModul, QStringLiteral("restore from {1} failed: {2}"), kopie, fehler);
        text += QStringLiteral("\n\n") + zk::AppHelper::FillPlaceholders(zk::Txt(28659), {kopie, fehler});
    }
    fenster_.Antworten().messageBox({text, zk::Txt(93442), zk::MsgStyle::vbCritical});
    return gesichert_ && fehler.isEmpty() ? Ergebnis::Wiederhergestellt : Ergebnis::NichtWiederhergestellt;
}

QString UebernahmeSicherung::zurueckkopieren(const QString& datei, const QString& kopie) {
    namespace D = UebernahmeSicherungDetail;
    // The claim keeps every other open out until the copy is in place, and
    // is refused while another channel has the file open.
    const zk::storage::FileClaim claim(datei);
    if (!claim.ok()) return D::Grund(claim.status(), datei);
    if (const auto fehler = zk::CopyFileReplacing(kopie, datei)) return fehler->description;
    return {};
}

}  // namespace ListenDruckAustausch
