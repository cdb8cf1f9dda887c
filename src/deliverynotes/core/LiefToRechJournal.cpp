/*
 * Marks delivery notes as invoiced by writing the invoice number into their headers, and settles
 * journal entries left by runs that broke off. MarkenVon and NotesVon turn the list of notes into
 * an entry's bytes and back. LiefToRechNachtragen looks up each entry's invoice and, when it
 * stands in the file, passes the notes on to LieferscheineMarkieren.
 */
#include "deliverynotes/core/LiefToRechJournal.h"

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "documents/core/VerrechnungsJournal.h"

namespace zk::deliverynotes {

namespace LiefToRechJournalDetail {

constexpr qint16 kLiefSchluessel = 104;

}  // namespace LiefToRechJournalDetail

bool LieferscheineMarkieren(const QStringList& notes, const QString& reNr, RechnungsDateien& d,
                            bool nurOffene) {
    namespace D = LiefToRechJournalDetail;
    bool ok = true;
    for (const QString& nr : notes) {
        QString key = nr;
        qint32 letzter = 0, satzNr = 0;
        bool gefunden = false;
        if (!BIBModul01::DB_Seek(key, letzter, D::kLiefSchluessel, d.liefKanal, satzNr, gefunden)) {
            ok = false;
            // One unreadable note does not stop the others; the false result reports it at the
            // end.
            continue;
        }
        if (!gefunden) continue;
        bool fremd = false;
        zk::storage::HeldKey held{key.toLatin1(), 0, 10};
        const zk::storage::CheckedChange c =
            zk::storage::ChangeCheckedRecord(d.liefKanal, satzNr, held, [&](QByteArray& satz) {
                GLTyp::LieferscheinKopf k = GLTyp::LieferscheinKopf::fromBytes(satz);
                const QString steht = zk::QPTrim(k.ReNr);
                if (nurOffene && !steht.isEmpty()) {
                    // The same number means the note was marked before, which is no conflict: with
                    // reNr R12, a note holding R12 is passed over silently, one holding R9 is
                    // traced.
                    fremd = steht != zk::QPTrim(reNr);
                    return false;
                }
                k.ReNr = reNr;
                satz = k.toBytes();
                return true;
            });
        if (c == zk::storage::CheckedChange::Failed) ok = false;
        // Invoiced otherwise meanwhile: nothing left to mark.
        if (fremd)
            BIBModul01::Trace2(QStringLiteral("LiefToRech"), QStringLiteral("{1}: schon mit {2} verrechnet"),
                               nr, reNr, 2);
    }
    return ok;
}

QByteArray MarkenVon(const QStringList& notes) { return zk::ToAnsi(notes.join(u'\n')); }

QStringList NotesVon(const QByteArray& marken) {
    // Splitting an empty string would give a list with one empty number, which would then be
    // looked up as a note.
    return marken.isEmpty() ? QStringList() : zk::FromAnsi(marken).split(u'\n');
}

modZk4_01::JournalNachtrag LiefToRechNachtragen(const QString& stamm, RechnungsDateien& d) {
    return modZk4_01::JournaleNachtragen(stamm, [&d](const modZk4_01::JournalEintrag& e) {
        switch (modZk4_01::JournalRechnungSuchen(d.rechKanal, e)) {
            // An invoice that did not reach the file has no notes to mark, so its entry counts as
            // settled.
            case modZk4_01::JournalRechnung::Fehlt: return true;
            case modZk4_01::JournalRechnung::Fehler: return false;
            case modZk4_01::JournalRechnung::Steht: break;
        }
        return LieferscheineMarkieren(NotesVon(e.marken), e.nummer, d, true);
    });
}

}  // namespace zk::deliverynotes
