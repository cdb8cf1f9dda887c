// The shared steps of the simple document lists' commands on their header
// file: numbers, insertion, checked read and checked delete.
#include "documents/core/KopfDateiSchritte.h"

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/KeyedSearch.h"
#include "base/storage/LockedHeader.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordMoves.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/LeeresErstesDokument.h"

namespace zk {

namespace KopfDateiSchritteDetail {

constexpr int kNrLaenge = 10;

QByteArray Schluessel(const QString& nummer) {
    return zk::ToAnsi(BIBModul01::PadRight(nummer, kNrLaenge)).left(kNrLaenge);
}

}  // namespace KopfDateiSchritteDetail

KopfLoeschAusgang KopfGeprueftLoeschen(qint16 kanal, const QString& pfad, qint16 satzLaenge, qint32 satzNr,
                                       const zk::storage::HeldKey& schluessel,
                                       const KopfLoeschPruefung& pruefen) {
    namespace S = zk::storage;
    const S::StructureLock lock(kanal);
    if (!lock.ok()) return KopfLoeschAusgang::Fehler;
    qint32 letzter = 0;
    qint64 groesse = 0;
    if (!S::LockedLastRecord(kanal, pfad, modZk4_01::kErsterDokumentSatz, satzLaenge, letzter, groesse))
        return KopfLoeschAusgang::Fehler;
    QByteArray satz;
    const auto traegt = [&](qint32 nr) {
        return S::GetRecord(kanal, nr, satz).ok() &&
               satz.mid(schluessel.offset, schluessel.length) == schluessel.key;
    };
    if (satzNr < modZk4_01::kErsterDokumentSatz || satzNr > letzter || !traegt(satzNr)) {
        S::SeekOutcome o;
        const S::KeyRange bereich{modZk4_01::kErsterDokumentSatz, schluessel.offset, schluessel.length};
        if (!S::BinarySearch(kanal, bereich, schluessel.key, letzter, false, o).ok())
            return KopfLoeschAusgang::Fehler;
        if (!o.found) return KopfLoeschAusgang::Fehlt;
        satzNr = o.recNo;
        if (!traegt(satzNr)) return KopfLoeschAusgang::Fehler;
    }
    if (pruefen) {
        const KopfLoeschAusgang a = pruefen(satzNr, letzter, satz);
        if (a != KopfLoeschAusgang::Geloescht) return a;
    }
    const S::LockedFile datei{kanal, satzLaenge, pfad, groesse};
    return S::DeleteRecord(datei, letzter, satzNr) ? KopfLoeschAusgang::Geloescht : KopfLoeschAusgang::Fehler;
}

KopfDateiSchritte::KopfDateiSchritte(const KopfDateiArt& art, const BefehlsUmgebung& umgebung, qint16 kanal,
                                     QString pfad, qint32& letzter)
    : art_(art), umgebung_(umgebung), kanal_(kanal), pfad_(std::move(pfad)), letzter_(letzter) {}

zk::Interaction& KopfDateiSchritte::fragen() const {
    return umgebung_.fragen ? *umgebung_.fragen : zk::Interaction::current();
}

qint32 KopfDateiSchritte::heute() const {
    const zk::Clock& uhr = umgebung_.uhr ? *umgebung_.uhr : zk::Clock::current();
    return zk::Date2Num(uhr.now().date());
}

void KopfDateiSchritte::LetztenLesen() {
    qint32 letzter = 0;
    if (BIBModul01::DB_GetIndex(letzter, kanal_)) letzter_ = letzter;
}

bool KopfDateiSchritte::Lesen(ListenZeile& zeile, QByteArray& satz, const QString& schritt) const {
    namespace D = KopfDateiSchritteDetail;
    if (zk::QPRTrim(zeile.nummer).isEmpty() || kanal_ < 1) return false;
    const zk::storage::HeldKey schluessel{D::Schluessel(zeile.nummer), 0, D::kNrLaenge};
    switch (zk::storage::ReadCheckedRecord(kanal_, zeile.satzNr, schluessel, satz)) {
        case zk::storage::CheckedRead::Found: return true;
        case zk::storage::CheckedRead::Gone: return false;
        case zk::storage::CheckedRead::Failed: break;
    }
    BIBModul01::Trace1(art_.modul, schritt + QStringLiteral(": {1} nicht lesbar"), zeile.nummer, 2);
    return false;
}

QString KopfDateiSchritte::NummerVorschlag(const std::function<QString(const QByteArray&)>& nummerVon) const {
    namespace D = KopfDateiSchritteDetail;
    qint32 letzter = 0;
    if (!BIBModul01::DB_GetIndex(letzter, kanal_)) return {};
    // No record yet: the reserved record 5 holds nothing to follow.
    if (letzter < modZk4_01::kErsterDokumentSatz) return QStringLiteral("0001");
    // The gate's empty first document is the one to fill.
    if (art_.leererErster)
        if (const auto erste = modZk4_01::LeeresErstesDokument::Finden(*art_.leererErster, kanal_))
            return erste->nummer;
    QByteArray satz;
    if (!zk::storage::GetRecord(kanal_, letzter, satz).ok()) return {};
    const QString naechste = zk::QPRTrim(zk::Sequence(nummerVon(satz)));
    return naechste.size() > D::kNrLaenge ? QString() : naechste;
}

std::optional<QString> KopfDateiSchritte::FreieNummer(const QString& caption, const QString& vorschlag,
                                                      AnlegenErgebnis& ergebnis) {
    namespace D = KopfDateiSchritteDetail;
    const QString prompt = QStringLiteral("Neue ") + art_.nummerWort + QStringLiteral(" eingeben");
    const QString nummer =
        umgebung_.nummerAbfrage
            ? umgebung_.nummerAbfrage(caption, prompt, vorschlag)
            : fragen().inputBox({prompt, caption, vorschlag, D::kNrLaenge}).value_or(QString());
    return NummerPruefen(nummer, ergebnis);
}

std::optional<QString> KopfDateiSchritte::NummerPruefen(QString nummer, AnlegenErgebnis& ergebnis) {
    namespace D = KopfDateiSchritteDetail;
    nummer = nummer.trimmed().left(D::kNrLaenge).trimmed();
    if (nummer.isEmpty()) return std::nullopt;
    if (art_.schluesselForm) nummer = zk::storage::InsertionKeyText(nummer);
    ergebnis.nummer = nummer;
    LetztenLesen();
    QString schluessel = nummer;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(schluessel, letzter_, art_.schluesselArt, kanal_, satzNr, gefunden))
        return std::nullopt;
    if (gefunden && art_.leererErster) {
        const auto erste = modZk4_01::LeeresErstesDokument::Finden(*art_.leererErster, kanal_);
        if (erste && erste->nummer == zk::QPRTrim(zk::storage::InsertionKeyText(nummer))) return nummer;
    }
    if (gefunden) {
        fragen().messageBox({art_.nummerWort + QStringLiteral(" ´") + zk::QPRTrim(nummer) +
                                 QStringLiteral("´ bereits vorhanden.\nDer Anlegevorgang wird abgebrochen !"),
                             QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
        ergebnis.vorhanden = true;
        return std::nullopt;
    }
    return nummer;
}

void KopfDateiSchritte::Einfuegen(QString nummer, const QByteArray& satz, AnlegenErgebnis& ergebnis) {
    if (art_.leererErster) {
        namespace L = modZk4_01::LeeresErstesDokument;
        qint32 satzNr = 0;
        switch (L::Fuellen(*art_.leererErster, kanal_, nummer, satz, satzNr)) {
            case L::Fuellung::Gefuellt:
                ergebnis.nummer = zk::QPRTrim(zk::storage::InsertionKeyText(nummer.trimmed()));
                ergebnis.satzNr = satzNr;
                LetztenLesen();
                return;
            case L::Fuellung::NichtMehrLeer:
                fragen().messageBox(
                    {art_.nummerWort + QStringLiteral(" ´") + zk::QPRTrim(nummer) +
                         QStringLiteral("´ bereits vorhanden.\nDer Anlegevorgang wird abgebrochen !"),
                     QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
                ergebnis.vorhanden = true;
                return;
            case L::Fuellung::Fehler: return;
            case L::Fuellung::Keine: break;
        }
    }
    const zk::storage::KeyedInsertion e =
        zk::storage::InsertKeyedRecord(kanal_, art_.schluesselArt, nummer, satz);
    if (e.message) fragen().messageBox(*e.message);
    switch (e.outcome) {
        case zk::storage::KeyedInsert::Inserted:
            ergebnis.nummer = zk::QPRTrim(nummer);
            ergebnis.satzNr = e.recNo;
            letzter_ = e.last;
            return;
        case zk::storage::KeyedInsert::KeyExists:
            // Another user took the number meanwhile: the storage layer has
            // said so, and nothing is written over that record.
            ergebnis.vorhanden = true;
            break;
        case zk::storage::KeyedInsert::Failed: break;
    }
    if (e.last > 0) letzter_ = e.last;
}

bool KopfDateiSchritte::LoeschSchritt(const ListenZeile& zeile) {
    namespace D = KopfDateiSchritteDetail;
    if (zeile.satzNr < modZk4_01::kErsterDokumentSatz || zk::QPRTrim(zeile.nummer).isEmpty()) return false;
    const zk::storage::HeldKey schluessel{D::Schluessel(zeile.nummer), 0, D::kNrLaenge};
    if (KopfGeprueftLoeschen(kanal_, pfad_, art_.satzLaenge, zeile.satzNr, schluessel) ==
        KopfLoeschAusgang::Geloescht)
        return true;
    BIBModul01::Trace1(art_.modul, QStringLiteral("Löschen: {1} nicht gelöscht"), zeile.nummer, 2);
    return false;
}

LoeschErgebnis KopfDateiSchritte::Loeschen(const ListenZeile& aktiv, const std::vector<ListenZeile>& markiert,
                                           const QString& frageEinzeln, const QString& frageMehrere) {
    LoeschErgebnis ergebnis;
    if (letzter_ < modZk4_01::kErsterDokumentSatz) return ergebnis;
    const bool einzeln = markiert.size() < 2;
    ergebnis.gefragt = true;
    const int antwort = fragen().messageBox(
        {einzeln ? frageEinzeln : frageMehrere, QStringLiteral("Achtung"),
         zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion | zk::MsgStyle::vbDefaultButton2});
    if (antwort != zk::MsgAnswer::vbYes) return ergebnis;
    ergebnis.bestaetigt = true;
    const std::vector<ListenZeile> zeilen = einzeln ? std::vector<ListenZeile>{aktiv} : markiert;
    // From the last row to the first, as the rows stand in the list.
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z)
        (LoeschSchritt(*z) ? ergebnis.geloescht : ergebnis.behalten).push_back(zk::QPRTrim(z->nummer));
    // The count as the file has it now, records other users added included.
    LetztenLesen();
    return ergebnis;
}

}  // namespace zk
