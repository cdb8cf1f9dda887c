// The delete command of a document list: the question, then each document
// deleted under the structure lock of its header file, found by its number
// and refused while it is write-protected, another user edits it or the
// kind's own rule keeps it.
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/DokumentSchluessel.h"
#include "documents/core/KopfDateiSchritte.h"
#include "documents/core/ListenArtTexte.h"
#include "documents/core/Sperren.h"

namespace zk {

DokumentListenBefehle::Loeschung DokumentListenBefehle::GeprueftLoeschen(const ListenZeile& zeile,
                                                                         const LoeschRegel& regel) const {
    const modZk4_01::DokumentArtInfo& a = art();
    Loeschung l;
    // The kind's rule, then the lock field, looked at under the file's lock;
    // the messages come after it is released.
    const KopfLoeschPruefung pruefen = [&](qint32 satzNr, qint32 letzter, const QByteArray& satz) {
        if (regel && !regel(satzNr, letzter, satz)) {
            l.ausgang = LoeschAusgang::Abgelehnt;
            return KopfLoeschAusgang::Behalten;
        }
        const QString sperre =
            zk::QPRTrim(modZk4_01::DokumentKopf(a, satz).text(modZk4_01::KopfRolle::Sperre));
        if (!modZk4_01::SatzGesperrt(sperre)) return KopfLoeschAusgang::Geloescht;
        l.ausgang = LoeschAusgang::Gesperrt;
        l.sperre = sperre;
        return KopfLoeschAusgang::Behalten;
    };
    switch (KopfGeprueftLoeschen(dateien_.kopfKanal, dateien_.kopfPfad(), a.satzLaenge, zeile.satzNr,
                                 DokumentSchluessel::Gehalten(a, zeile.nummer), pruefen)) {
        case KopfLoeschAusgang::Geloescht: return {LoeschAusgang::Geloescht, {}};
        case KopfLoeschAusgang::Behalten: return l;
        case KopfLoeschAusgang::Fehlt: return {LoeschAusgang::Fehlt, {}};
        case KopfLoeschAusgang::Fehler: break;
    }
    return {};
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
