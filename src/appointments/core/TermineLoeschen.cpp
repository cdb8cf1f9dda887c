// The delete command of the appointment list: the question, then each
// appointment found by its number and deleted under the structure lock of
// `.Z5T`. Its note chain stays in `.Z5F`.
#include "appointments/core/TerminBefehle.h"
#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/KeyedSearch.h"
#include "base/storage/LockedHeader.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordMoves.h"
#include "documents/core/DokumentArten.h"

namespace zk::appointments {

namespace TermineLoeschenDetail {

constexpr qint16 kSatzLaenge = GLTyp::TerminKopf::kSize;
constexpr int kNrLaenge = 10;

// Deletes the appointment of key `schluessel` that `satzNr` held: the look
// at the record, the search and the moves under one structure lock. False
// when it is gone or a step failed.
bool GeprueftLoeschen(qint16 kanal, const QString& pfad, qint32 satzNr, const QByteArray& schluessel) {
    namespace S = zk::storage;
    // Held until the function returns, so the record number found below cannot be shifted by
    // another desk before DeleteRecord uses it.
    const S::StructureLock lock(kanal);
    if (!lock.ok()) return false;
    qint32 letzter = 0;
    qint64 groesse = 0;
    // The last record is determined anew under the lock; the count from when the list was read may
    // be out of date.
    if (!S::LockedLastRecord(kanal, pfad, modZk4_01::kErsterDokumentSatz, kSatzLaenge, letzter, groesse))
        return false;
    QByteArray satz;
    // True when record `nr` can be read and begins with the key. A failed read counts as not
    // carrying it.
    const auto traegt = [&](qint32 nr) {
        return S::GetRecord(kanal, nr, satz).ok() && satz.left(kNrLaenge) == schluessel;
    };
    // The list's record number is only a first guess, since other desks may have moved the
    // records. The range is tested before `traegt` reads, and when the guess fails the key is
    // searched in the whole file.
    if (satzNr < modZk4_01::kErsterDokumentSatz || satzNr > letzter || !traegt(satzNr)) {
        S::SeekOutcome o;
        const S::KeyRange bereich{modZk4_01::kErsterDokumentSatz, 0, kNrLaenge};
        if (!S::BinarySearch(kanal, bereich, schluessel, letzter, false, o).ok() || !o.found) return false;
        satzNr = o.recNo;
        // The hit is read once more and compared, so that nothing is deleted on the word of the
        // search alone.
        if (!traegt(satzNr)) return false;
    }
    const S::LockedFile datei{kanal, kSatzLaenge, pfad, groesse};
    return S::DeleteRecord(datei, letzter, satzNr);
}

}  // namespace TermineLoeschenDetail

bool TerminBefehle::LoeschSchritt(const ListenZeile& zeile) {
    namespace D = TermineLoeschenDetail;
    if (zeile.satzNr < modZk4_01::kErsterDokumentSatz || zk::QPRTrim(zeile.nummer).isEmpty()) return false;
    // The key has the exact width of the number field: "4711" becomes "4711" and six blanks, and a
    // longer text is cut to 10 bytes. Without the padding the comparison with the stored bytes
    // would fail.
    const QByteArray schluessel =
        zk::ToAnsi(BIBModul01::PadRight(zeile.nummer, D::kNrLaenge)).left(D::kNrLaenge);
    if (D::GeprueftLoeschen(dateien_.kopfKanal, dateien_.kopfPfad(), zeile.satzNr, schluessel)) return true;
    BIBModul01::Trace1(QStringLiteral("TerminBefehle"), QStringLiteral("Löschen: {1} nicht gelöscht"),
                       zeile.nummer, 2);
    return false;
}

LoeschErgebnis TerminBefehle::TermineLoeschen(const ListenZeile& aktiv,
                                              const std::vector<ListenZeile>& markiert) {
    LoeschErgebnis ergebnis;
    // With no appointment in the file the result comes back with `gefragt` still false.
    if (dateien_.letzter < modZk4_01::kErsterDokumentSatz) return ergebnis;
    // With no or one marked line the active line is the one asked about and deleted; from two on
    // the marked ones count.
    const bool einzeln = markiert.size() < 2;
    const QString frage = einzeln ? QStringLiteral("Wollen Sie den Auftrag ´") + zk::QPRTrim(aktiv.nummer) +
                                        QStringLiteral("´ wirklich löschen?")
                                  : QStringLiteral("Wollen Sie die markierten Aufträge wirklich löschen?");
    ergebnis.gefragt = true;
    const int antwort = fragen().messageBox(
        {frage, QStringLiteral("Achtung"),
         zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion | zk::MsgStyle::vbDefaultButton2});
    if (antwort != zk::MsgAnswer::vbYes) return ergebnis;
    ergebnis.bestaetigt = true;
    const std::vector<ListenZeile> zeilen = einzeln ? std::vector<ListenZeile>{aktiv} : markiert;
    // Runs from the last line to the first: in a list ascending by record, deleting record 9
    // leaves record 5 where it was, so the guesses for the lines still to come hold. A line that
    // fails goes to `behalten` and the rest are still tried.
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z)
        (LoeschSchritt(*z) ? ergebnis.geloescht : ergebnis.behalten).push_back(zk::QPRTrim(z->nummer));
    // Runs after failures too, since some of the lines may have been deleted.
    LetztenLesen();
    return ergebnis;
}

}  // namespace zk::appointments
