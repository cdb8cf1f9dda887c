#include "documents/core/ErstesDokument.h"

#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/RechnungsNummer.h"
#include "documents/core/Rechnungslegungsgesetz.h"

namespace modZk4_01 {

qint16 ErstesDokumentAnlegen(qint16 art, const Konvertierung& konvertierung,
                             const NummerAbfrage& nummerAbfrage) {
    if (konvertierung && !konvertierung()) return 0;
    const DokumentArtInfo* info = DokumentArtVon(art);
    if (!info) return 0;
    QString datei = zk::currentProject().gProjekt + QString::fromLatin1(info->endung);
    if (zk::FileSize(datei) >= qint64(kErsterDokumentSatz) * info->satzLaenge) return -1;

    const QString frage = QStringLiteral("Zu diesem Projekt gibt es noch ") +
                          QString::fromUtf8(info->keinWort) + QStringLiteral("\nwollen Sie nun ") +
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
        // One structural step: under the structure lock the header is read
        // again, so a document another copy made meanwhile is found and the
        // new one goes in beside it by its number; in a file still without a
        // document it becomes record 6.
        // An invoice file whose invoicing law is on (switched on before its
        // invoices were deleted) takes only the number due, as every invoice.
        if (info->art == DokumentArt::Rechnung && RechnungslegungsgesetzEin(kanal)) {
            const RechnungsEinfuegung e = RechnungEinfuegen(
                kanal, nummer, NeuerDokumentKopf(*info, nummer).bytes(), zk::Interaction::current());
            if (e.eingefuegt() || e.stand == RechnungsNummerStand::Vorhanden) ergebnis = -1;
        } else {
            QString schluessel = nummer;
            const zk::storage::KeyedInsertion eingefuegt = zk::storage::InsertKeyedRecord(
                kanal, info->schluesselArt, schluessel, NeuerDokumentKopf(*info, nummer).bytes());
            if (eingefuegt.message) zk::MsgBox(*eingefuegt.message);
            if (eingefuegt.outcome != zk::storage::KeyedInsert::Failed) ergebnis = -1;
        }
    }
    BIBModul01::DB_Close(kanal, warOffen);
    return ergebnis;
}

}  // namespace modZk4_01
