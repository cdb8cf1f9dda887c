/*
 * Packs a source document's kind and number into one journal mark, and later unpacks such marks to
 * set statuses that are still outstanding. For each entry the new document is looked up first,
 * then its source is opened, given the status and closed. The callback answers true for an entry
 * that is settled and false for one that must be kept.
 */
#include "documents/core/QuellStatusJournal.h"

#include "base/core/AnsiCodec.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/VerrechnungsJournal.h"

namespace modZk4_01 {

QByteArray QuellMarke(qint16 art, const QString& nr) {
    // Kind 1 and number "A 7" give "1 A 7"; the reader splits at the first blank, so the number
    // itself may contain blanks.
    return QByteArray::number(art) + ' ' + zk::ToAnsi(nr);
}

JournalNachtrag QuellStatusNachtragen(const QString& stamm, const DokumentArtInfo& ziel, qint16 kanal,
                                      const QString& projekt, qint16 status) {
    return JournaleNachtragen(stamm, [&](const JournalEintrag& e) {
        switch (JournalDokumentSuchen(ziel, kanal, e)) {
            // The new document never reached its file, so the source's status stays untouched and
            // the entry is done.
            case JournalRechnung::Fehlt: return true;
            case JournalRechnung::Fehler: return false;
            case JournalRechnung::Steht: break;
        }
        const qsizetype blank = e.marken.indexOf(' ');
        const DokumentArtInfo* art =
            blank > 0 ? DokumentArtVon(qint16(e.marken.left(blank).toInt())) : nullptr;
        // A mark without a known kind names no source file, so the entry counts as settled.
        if (!art) return true;
        QString pfad = projekt + QString::fromLatin1(art->endung);
        qint16 quelle = 0;
        qint32 letzter = 0;
        bool warOffen = false;
        if (!BIBModul01::DB_Open(pfad, 100, quelle, letzter, warOffen)) return false;
        qint32 satz = kErsterDokumentSatz;
        const KopfNachNummer::Ergebnis r =
            KopfNachNummer::FeldSchreiben(*art, quelle, satz, zk::FromAnsi(e.marken.mid(blank + 1)),
                                          GLTyp::FindField(art->felder, "Stat"), status, true);
        BIBModul01::DB_Close(quelle, warOffen);
        // Only a read or write failure keeps the entry; a source that is gone or held counts as
        // settled.
        return r != KopfNachNummer::Ergebnis::Fehler;
    });
}

}  // namespace modZk4_01
