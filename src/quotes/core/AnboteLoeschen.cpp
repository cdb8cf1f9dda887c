// The delete command of the quote list: the question, then each quote
// deleted under the structure lock of the quote file, found by its number
// and refused while it is write-protected or another user edits it.
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/KeyedSearch.h"
#include "base/storage/LockedHeader.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordMoves.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/ListenArtTexte.h"
#include "documents/core/Sperren.h"
#include "quotes/core/AnbotsBefehle.h"
#include "quotes/core/AnbotsSchluessel.h"

namespace zk::quotes {

namespace AnboteLoeschenDetail {

enum class Ausgang { Geloescht, Gesperrt, Fehlt, Fehler };

struct Loeschung {
    Ausgang ausgang = Ausgang::Fehler;
    QString sperre;  // Gesperrt: the lock field found
};

// Deletes the quote of key `schluessel` that `satzNr` held. Everything from
// the look at the record to the last move runs under one structure lock, so
// no other copy can move the quote or take its lock in between.
Loeschung GeprueftLoeschen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, const QString& pfad,
                           qint32 satzNr, const QByteArray& schluessel) {
    namespace S = zk::storage;
    const S::StructureLock lock(kanal);
    if (!lock.ok()) return {};
    const qint16 laenge = art.satzLaenge;
    qint32 letzter = 0;
    qint64 groesse = 0;
    if (!S::LockedLastRecord(kanal, pfad, modZk4_01::kErsterDokumentSatz, laenge, letzter, groesse))
        return {};
    QByteArray satz;
    const auto liest = [&](qint32 nr) { return S::GetRecord(kanal, nr, satz).ok(); };
    const auto traegt = [&] {
        return satz.mid(AnbotsSchluessel::kOffset, AnbotsSchluessel::kLaenge) == schluessel;
    };
    if (satzNr < modZk4_01::kErsterDokumentSatz || satzNr > letzter || !liest(satzNr) || !traegt()) {
        S::SeekOutcome o;
        const S::KeyRange bereich{modZk4_01::kErsterDokumentSatz, AnbotsSchluessel::kOffset,
                                  AnbotsSchluessel::kLaenge};
        if (!S::BinarySearch(kanal, bereich, schluessel, letzter, false, o).ok()) return {};
        if (!o.found) return {Ausgang::Fehlt, {}};
        satzNr = o.recNo;
        if (!liest(satzNr) || !traegt()) return {};
    }
    const QString sperre = zk::QPRTrim(modZk4_01::DokumentKopf(art, satz).text(modZk4_01::KopfRolle::Sperre));
    if (modZk4_01::SatzGesperrt(sperre)) return {Ausgang::Gesperrt, sperre};
    const S::LockedFile datei{kanal, laenge, pfad, groesse};
    if (!S::DeleteRecord(datei, letzter, satzNr)) return {};
    return {Ausgang::Geloescht, {}};
}

}  // namespace AnboteLoeschenDetail

bool AnbotsBefehle::LoeschSchritt(ListenZeile zeile) {
    namespace D = AnboteLoeschenDetail;
    if (zeile.satzNr < modZk4_01::kErsterDokumentSatz || zk::QPRTrim(zeile.nummer).isEmpty()) return false;
    D::Loeschung l =
        D::GeprueftLoeschen(ListenArtTexte::Info(dateien_.art), dateien_.kopfKanal, dateien_.kopfPfad(),
                            zeile.satzNr, AnbotsSchluessel::Bytes(zeile.nummer));
    switch (l.ausgang) {
        case D::Ausgang::Geloescht: return true;
        case D::Ausgang::Gesperrt:
            // The message comes after the file's lock is released.
            modZk4_01::SatzSperreMelden(l.sperre);
            return false;
        case D::Ausgang::Fehlt:
        case D::Ausgang::Fehler:
            BIBModul01::Trace1(QStringLiteral("AnbotsBefehle"), QStringLiteral("Löschen: {1} nicht gelöscht"),
                               zeile.nummer, 2);
            return false;
    }
    return false;
}

LoeschErgebnis AnbotsBefehle::AnboteLoeschen(const ListenZeile& aktiv,
                                             const std::vector<ListenZeile>& markiert) {
    LoeschErgebnis ergebnis;
    if (dateien_.letzter < modZk4_01::kErsterDokumentSatz) return ergebnis;
    const bool einzeln = markiert.size() <= 1;
    const ListenArtTexte::Texte& texte = ListenArtTexte::Von(dateien_.art);
    const QString frage = einzeln ? QString::fromUtf8(texte.frageEinzeln) + zk::QPRTrim(aktiv.nummer) +
                                        QStringLiteral("´ wirklich löschen?")
                                  : QString::fromUtf8(texte.frageMehrere);
    ergebnis.gefragt = true;
    const int antwort = fragen().messageBox(
        {frage, QStringLiteral("Achtung"),
         zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion | zk::MsgStyle::vbDefaultButton2});
    if (antwort != zk::MsgAnswer::vbYes) return ergebnis;
    ergebnis.bestaetigt = true;

    std::vector<ListenZeile> zeilen = einzeln ? std::vector<ListenZeile>{aktiv} : markiert;
    // From the last marked row to the first, as the rows stand in the list.
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z) {
        const QString nummer = zk::QPRTrim(z->nummer);
        (LoeschSchritt(*z) ? ergebnis.geloescht : ergebnis.behalten).push_back(nummer);
    }
    // The count as the file has it now, quotes other users added included;
    // it is never written back from here.
    qint32 letzter = 0;
    if (BIBModul01::DB_GetIndex(letzter, dateien_.kopfKanal)) dateien_.letzter = letzter;
    return ergebnis;
}

}  // namespace zk::quotes
