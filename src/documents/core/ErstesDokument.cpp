#include "documents/core/ErstesDokument.h"

#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfDefaults.h"

namespace modZk4_01 {

namespace ErstesDokumentDetail {

// The new header of kind `art`, as the bytes of its record.
QByteArray NeuerKopf(qint16 art, const QString& nummer) {
    GLTyp::AnbotKopf anbot;
    GLTyp::RechnungKopf rechnung;
    GLTyp::BestellungKopf bestellung;
    GLTyp::LieferscheinKopf lieferschein;
    GLTyp::TerminKopf termin;
    GLTyp::AuftragKopf auftrag;
    KopfDefaultsSetzen(art, anbot, rechnung, bestellung, lieferschein, termin, auftrag, nummer);
    switch (art) {
        case DokumentArt::Anbot: return anbot.toBytes();
        case DokumentArt::Rechnung: return rechnung.toBytes();
        case DokumentArt::Bestellung: return bestellung.toBytes();
        case DokumentArt::Lieferschein: return lieferschein.toBytes();
        case DokumentArt::Termin: return termin.toBytes();
        case DokumentArt::Auftrag: return auftrag.toBytes();
        default: return {};
    }
}

}  // namespace ErstesDokumentDetail

qint16 ErstesDokumentAnlegen(qint16 art, const NummerAbfrage& nummerAbfrage) {
    const DokumentArtInfo* info = DokumentArtVon(art);
    if (!info) return 0;
    QString datei = zk::currentProject().gProjekt + QString::fromLatin1(info->endung);
    if (zk::FileSize(datei) >= qint64(kErsterDokumentSatz) * info->satzLaenge) return -1;

    const QString frage = QStringLiteral("Zu diesem Projekt gibt es noch ") +
                          QString::fromUtf8(info->keinWort) + QStringLiteral("\r\nwollen Sie nun ") +
                          QString::fromUtf8(info->objekt) + QStringLiteral(" anlegen ?");
    if (zk::Interaction::current().messageBox(
            {frage, QStringLiteral("Achtung"), zk::MsgStyle::vbOKCancel | zk::MsgStyle::vbExclamation}) !=
        zk::MsgAnswer::vbOK)
        return 0;

    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(datei, 100, kanal, letzter, warOffen) || kanal < 1) {
        BIBModul01::DB_Close(kanal, warOffen);
        return 0;
    }
    const QString nummer = nummerAbfrage
                               ? nummerAbfrage(QString::fromUtf8(info->nrWort) + QStringLiteral(" eingeben"))
                               : QString();
    qint16 ergebnis = 0;
    if (!nummer.isEmpty()) {
        const QByteArray kopf = ErstesDokumentDetail::NeuerKopf(art, nummer);
        if (zk::storage::PutRecord(kanal, kErsterDokumentSatz, kopf).ok() &&
            BIBModul01::DB_PutIndex(kErsterDokumentSatz, kanal))
            ergebnis = -1;
    }
    BIBModul01::DB_Close(kanal, warOffen);
    return ergebnis;
}

}  // namespace modZk4_01
