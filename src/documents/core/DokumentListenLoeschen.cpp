// The delete command of a document list: the question, then each document
// deleted under the structure lock of its header file, found by its number
// and refused while it is write-protected, another user edits it or the
// kind's own rule keeps it.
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
#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/DokumentSchluessel.h"
#include "documents/core/ListenArtTexte.h"
#include "documents/core/Sperren.h"

namespace zk {

DokumentListenBefehle::Loeschung DokumentListenBefehle::GeprueftLoeschen(const ListenZeile& zeile,
                                                                         const LoeschRegel& regel) const {
    namespace S = zk::storage;
    const modZk4_01::DokumentArtInfo& a = art();
    const qint16 kanal = dateien_.kopfKanal;
    const QString pfad = dateien_.kopfPfad();
    const S::HeldKey schluessel = DokumentSchluessel::Gehalten(a, zeile.nummer);
    qint32 satzNr = zeile.satzNr;
    const S::StructureLock lock(kanal);
    if (!lock.ok()) return {};
    const qint16 laenge = a.satzLaenge;
    qint32 letzter = 0;
    qint64 groesse = 0;
    if (!S::LockedLastRecord(kanal, pfad, modZk4_01::kErsterDokumentSatz, laenge, letzter, groesse))
        return {};
    QByteArray satz;
    const auto liest = [&](qint32 nr) { return S::GetRecord(kanal, nr, satz).ok(); };
    const auto traegt = [&] { return satz.mid(schluessel.offset, schluessel.length) == schluessel.key; };
    if (satzNr < modZk4_01::kErsterDokumentSatz || satzNr > letzter || !liest(satzNr) || !traegt()) {
        S::SeekOutcome o;
        const S::KeyRange bereich{modZk4_01::kErsterDokumentSatz, schluessel.offset, schluessel.length};
        if (!S::BinarySearch(kanal, bereich, schluessel.key, letzter, false, o).ok()) return {};
        if (!o.found) return {LoeschAusgang::Fehlt, {}};
        satzNr = o.recNo;
        if (!liest(satzNr) || !traegt()) return {};
    }
    if (regel && !regel(satzNr, letzter, satz)) return {LoeschAusgang::Abgelehnt, {}};
    const QString sperre = zk::QPRTrim(modZk4_01::DokumentKopf(a, satz).text(modZk4_01::KopfRolle::Sperre));
    if (modZk4_01::SatzGesperrt(sperre)) return {LoeschAusgang::Gesperrt, sperre};
    const S::LockedFile datei{kanal, laenge, pfad, groesse};
    if (!S::DeleteRecord(datei, letzter, satzNr)) return {};
    return {LoeschAusgang::Geloescht, {}};
}

bool DokumentListenBefehle::LoeschSchritt(const ListenZeile& zeile) {
    if (zeile.satzNr < modZk4_01::kErsterDokumentSatz || zk::QPRTrim(zeile.nummer).isEmpty()) return false;
    Loeschung l = GeprueftLoeschen(zeile);
    switch (l.ausgang) {
        case LoeschAusgang::Geloescht: return true;
        case LoeschAusgang::Gesperrt:
            // The message comes after the file's lock is released.
            modZk4_01::SatzSperreMelden(l.sperre);
            return false;
        case LoeschAusgang::Abgelehnt:
        case LoeschAusgang::Fehlt:
        case LoeschAusgang::Fehler:
            BIBModul01::Trace1(modul(), QStringLiteral("Löschen: {1} nicht gelöscht"), zeile.nummer, 2);
            return false;
    }
    return false;
}

bool DokumentListenBefehle::LoeschenBestaetigen(const QString& frage, LoeschErgebnis& ergebnis) {
    ergebnis.gefragt = true;
    const int antwort = fragen().messageBox(
        {frage, QStringLiteral("Achtung"),
         zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion | zk::MsgStyle::vbDefaultButton2});
    ergebnis.bestaetigt = antwort == zk::MsgAnswer::vbYes;
    return ergebnis.bestaetigt;
}

void DokumentListenBefehle::JeZeile(bool einzeln, const ListenZeile& aktiv,
                                    const std::vector<ListenZeile>& markiert, LoeschErgebnis& ergebnis,
                                    const std::function<bool(const ListenZeile&)>& schritt) {
    const std::vector<ListenZeile> zeilen = einzeln ? std::vector<ListenZeile>{aktiv} : markiert;
    // From the last marked row to the first, as the rows stand in the list.
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z) {
        const QString nummer = zk::QPRTrim(z->nummer);
        (schritt(*z) ? ergebnis.geloescht : ergebnis.behalten).push_back(nummer);
    }
}

LoeschErgebnis DokumentListenBefehle::Loeschen(const ListenZeile& aktiv,
                                               const std::vector<ListenZeile>& markiert) {
    LoeschErgebnis ergebnis;
    if (dateien_.letzter < modZk4_01::kErsterDokumentSatz) return ergebnis;
    const bool einzeln = markiert.size() <= 1;
    const ListenArtTexte::Texte& texte = ListenArtTexte::Von(dateien_.art);
    const QString frage = einzeln ? QString::fromUtf8(texte.frageEinzeln) + zk::QPRTrim(aktiv.nummer) +
                                        QStringLiteral("´ wirklich löschen?")
                                  : QString::fromUtf8(texte.frageMehrere);
    if (!LoeschenBestaetigen(frage, ergebnis)) return ergebnis;
    JeZeile(einzeln, aktiv, markiert, ergebnis, [this](const ListenZeile& z) { return LoeschSchritt(z); });
    // The count as the file has it now, documents other users added
    // included; it is never written back from here.
    LetztenLesen();
    return ergebnis;
}

}  // namespace zk
