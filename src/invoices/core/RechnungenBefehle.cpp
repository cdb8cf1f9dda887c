#include "invoices/core/RechnungenBefehle.h"

#include "base/core/Clock.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/ErrorReport.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedSearch.h"
#include "base/storage/LockedHeader.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordMoves.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKettenKopie.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DokumentSchluessel.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/RechnungsNummer.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "documents/core/Sperren.h"

namespace zk::invoices {

namespace RechnungenBefehleDetail {

const QString& Modul() {
    static const QString m = QStringLiteral("Zk4RechListeFrm");
    return m;
}

const modZk4_01::DokumentArtInfo& Rechnungen() {
    return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung);
}

constexpr int kNrLaenge = 10;
constexpr int kStornoBit = 1;
// Our own wordings of the delete under the law and its questions.
constexpr long kNurLetzteText = 28845;
constexpr long kNurEineText = 28846;
constexpr long kFrageEinzelnText = 28847;
constexpr long kFrageMehrereText = 28848;

enum class Ausgang { Geloescht, Gesperrt, Gesetz, Fehlt, Fehler };

struct Loeschung {
    Ausgang ausgang = Ausgang::Fehler;
    QString sperre;
};

// Deletes the invoice of key `schluessel` that `satzNr` held: from the look
// at the record to the last move under one structure lock, so no other copy
// inserts behind it or takes its lock in between. With `gesetz` only the
// file's last invoice, and only while it is not sent.
Loeschung GeprueftLoeschen(qint16 kanal, const QString& pfad, qint32 satzNr, const QByteArray& schluessel,
                           bool gesetz) {
    namespace S = zk::storage;
    const S::StructureLock lock(kanal);
    if (!lock.ok()) return {};
    const qint16 laenge = GLTyp::RechnungKopf::kSize;
    qint32 letzter = 0;
    qint64 groesse = 0;
    if (!S::LockedLastRecord(kanal, pfad, modZk4_01::kErsterDokumentSatz, laenge, letzter, groesse))
        return {};
    QByteArray satz;
    const auto liest = [&](qint32 nr) { return S::GetRecord(kanal, nr, satz).ok(); };
    const auto traegt = [&] { return satz.mid(0, kNrLaenge) == schluessel; };
    if (satzNr < modZk4_01::kErsterDokumentSatz || satzNr > letzter || !liest(satzNr) || !traegt()) {
        S::SeekOutcome o;
        const S::KeyRange bereich{modZk4_01::kErsterDokumentSatz, 0, kNrLaenge};
        if (!S::BinarySearch(kanal, bereich, schluessel, letzter, false, o).ok()) return {};
        if (!o.found) return {Ausgang::Fehlt, {}};
        satzNr = o.recNo;
        if (!liest(satzNr) || !traegt()) return {};
    }
    const GLTyp::RechnungKopf kopf = GLTyp::RechnungKopf::fromBytes(satz);
    if (gesetz && (satzNr != letzter || kopf.VersFlag != 0)) return {Ausgang::Gesetz, {}};
    const QString sperre = zk::QPRTrim(kopf.Lock);
    if (modZk4_01::SatzGesperrt(sperre)) return {Ausgang::Gesperrt, sperre};
    const S::LockedFile datei{kanal, laenge, pfad, groesse};
    if (!S::DeleteRecord(datei, letzter, satzNr)) return {};
    return {Ausgang::Geloescht, {}};
}

}  // namespace RechnungenBefehleDetail

namespace RB = RechnungenBefehleDetail;

RechnungenBefehle::RechnungenBefehle(zk::ListenDateien& dateien, zk::BefehlsUmgebung umgebung)
    : dateien_(dateien), umgebung_(std::move(umgebung)) {
    dateien_.art = modZk4_01::DokumentArt::Rechnung;
}

zk::Interaction& RechnungenBefehle::fragen() const {
    return umgebung_.fragen ? *umgebung_.fragen : zk::Interaction::current();
}

qint32 RechnungenBefehle::heute() const {
    const zk::Clock& uhr = umgebung_.uhr ? *umgebung_.uhr : zk::Clock::current();
    return zk::Date2Num(uhr.now().date());
}

bool RechnungenBefehle::GesetzEin() const { return modZk4_01::RechnungslegungsgesetzEin(dateien_.kopfKanal); }

bool RechnungenBefehle::GesetzSchalten(bool ein) {
    return modZk4_01::RechnungslegungsgesetzSetzen(dateien_.kopfKanal, ein);
}

QString RechnungenBefehle::NummerVorschlag() const {
    return modZk4_01::NeueRechnungsNummer(dateien_.kopfKanal);
}

QString RechnungenBefehle::NummerFragen(const QString& caption) const {
    const QString vorschlag = NummerVorschlag();
    if (umgebung_.nummerAbfrage)
        return umgebung_.nummerAbfrage(caption, QStringLiteral("Neue Rechnungsnummer eingeben"), vorschlag)
            .trimmed();
    return modZk4_01::RechnungsNummerAbfragen(fragen(), caption, vorschlag);
}

zk::AnlegenErgebnis RechnungenBefehle::KopfEinfuegen(const QString& nummer, const GLTyp::RechnungKopf& kopf) {
    zk::AnlegenErgebnis ergebnis;
    const modZk4_01::RechnungsEinfuegung e =
        modZk4_01::RechnungEinfuegen(dateien_.kopfKanal, nummer, kopf.toBytes(), fragen());
    if (e.letzter > 0) dateien_.letzter = e.letzter;
    ergebnis.nummer = e.nummer;
    switch (e.stand) {
        case modZk4_01::RechnungsNummerStand::Eingefuegt:
            ergebnis.satzNr = e.satzNr;
            BIBModul01::LogEvent(902, RB::Modul(), e.nummer);
            break;
        case modZk4_01::RechnungsNummerStand::Vorhanden:
        case modZk4_01::RechnungsNummerStand::NichtFaellig: ergebnis.vorhanden = true; break;
        case modZk4_01::RechnungsNummerStand::Leer:
        case modZk4_01::RechnungsNummerStand::Fehler: break;
    }
    return ergebnis;
}

GLTyp::RechnungKopf RechnungenBefehle::NeuerKopf(const QString& nummer) {
    modZk4_01::DokumentKopf neu = modZk4_01::NeuerDokumentKopf(RB::Rechnungen(), nummer);
    neu.setI32(modZk4_01::KopfRolle::Datum, heute());
    GLTyp::RechnungKopf kopf = GLTyp::RechnungKopf::fromBytes(neu.bytes());
    QList<QVariant> optionen(modZk4_01::kDruckOptAnzahl + 1);
    qint32 start = 0;
    if (modZk4_01::DruckOptionenLesenSchreiben(1, start, dateien_.folgeKanal, dateien_.hoechster, optionen)) {
        optionen[5] = QVariant::fromValue(qint16(0));
        optionen[30] = QVariant::fromValue(qint16(0));
        if (modZk4_01::DruckOptionenLesenSchreiben(2, start, dateien_.folgeKanal, dateien_.hoechster,
                                                   optionen))
            kopf.PtrDrOpt = start;
    }
    return kopf;
}

zk::AnlegenErgebnis RechnungenBefehle::RechnungAnlegen(const QString& caption,
                                                       const zk::KopfFuellen& fuellen) {
    return NummerAnlegen(NummerFragen(caption), fuellen);
}

zk::AnlegenErgebnis RechnungenBefehle::NummerAnlegen(const QString& nummer, const zk::KopfFuellen& fuellen) {
    if (nummer.trimmed().isEmpty()) return {};
    if (!fuellen) return KopfEinfuegen(nummer, NeuerKopf(nummer));
    // The filling's work (chains) is not done for a number that is refused.
    if (!modZk4_01::RechnungsNummerFrei(dateien_.kopfKanal, nummer, fragen())) {
        zk::AnlegenErgebnis ergebnis;
        ergebnis.nummer = zk::QPRTrim(zk::storage::InsertionKeyText(nummer.trimmed()));
        ergebnis.vorhanden = true;
        return ergebnis;
    }
    QByteArray kopf = NeuerKopf(nummer).toBytes();
    if (!fuellen(kopf)) return {};
    return KopfEinfuegen(nummer, GLTyp::RechnungKopf::fromBytes(kopf));
}

void RechnungenBefehle::KopieZuruecksetzen(GLTyp::RechnungKopf& k, qint32 heute, const QString& zeichen) {
    k.Dat = heute;
    k.Dat2 = 0;
    k.ZBet = 0;
    k.SKo = 0;
    k.PDat = 0;
    k.IDat = 0;
    k.ManMa = 0;
    k.ManStuf = 0;
    k.ManDat = 0;
    k.VersFlag = 0;
    zk::SetBit(k.Bit, RB::kStornoBit, false);
    k.PtrCRM = 0;
    k.Zei = zeichen;
    k.Lock = QString();
}

bool RechnungenBefehle::KopfLesen(zk::ListenZeile& zeile, GLTyp::RechnungKopf& kopf) const {
    if (zk::QPRTrim(zeile.nummer).isEmpty() || dateien_.kopfKanal < 1) return false;
    QByteArray satz;
    const zk::storage::HeldKey schluessel = DokumentSchluessel::Gehalten(
        *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung), zeile.nummer);
    if (zk::storage::ReadCheckedRecord(dateien_.kopfKanal, zeile.satzNr, schluessel, satz) !=
        zk::storage::CheckedRead::Found)
        return false;
    kopf = GLTyp::RechnungKopf::fromBytes(satz);
    return true;
}

zk::KopieErgebnis RechnungenBefehle::RechnungKopieren(const zk::ListenZeile& quelle) {
    zk::KopieErgebnis ergebnis;
    if (quelle.satzNr < modZk4_01::kErsterDokumentSatz) return ergebnis;
    zk::ListenZeile q = quelle;
    GLTyp::RechnungKopf quellKopf;
    if (!KopfLesen(q, quellKopf)) return ergebnis;
    const QString nummer = NummerFragen(QStringLiteral("Rechnung ´") + zk::QPRTrim(quelle.nummer).trimmed() +
                                        QStringLiteral("´ kopieren"));
    if (nummer.isEmpty()) return ergebnis;

    // The chains are owned by the number as the insertion will store it.
    const QString zielNr = BIBModul01::PadRight(zk::storage::InsertionKeyText(nummer), RB::kNrLaenge);
    modZk4_01::DokumentKopf kopf(RB::Rechnungen(), quellKopf.toBytes());
    const QString quellNr = kopf.text(modZk4_01::KopfRolle::Nr);
    kopf.setText(modZk4_01::KopfRolle::Nr, zielNr);
    if (!modZk4_01::DokumentKettenKopieren(kopf, quellNr, zielNr, dateien_.folgeKanal, dateien_.hoechster)) {
        BIBModul01::Trace1(RB::Modul(), QStringLiteral("Kopie von {1}: Kette fehlt"), quellNr, 2);
        return ergebnis;
    }
    GLTyp::RechnungKopf neu = GLTyp::RechnungKopf::fromBytes(kopf.bytes());
    KopieZuruecksetzen(
        neu, heute(),
        modZk4_01::NeuerDokumentKopf(RB::Rechnungen(), nummer).text(modZk4_01::KopfRolle::Zeichen));
    ergebnis.neu = KopfEinfuegen(nummer, neu);
    ergebnis.kopiert = ergebnis.neu.angelegt();
    return ergebnis;
}

RechnungenBefehle::Loeschung RechnungenBefehle::LoeschSchritt(const zk::ListenZeile& zeile, bool gesetz,
                                                              QString& sperre) {
    if (zeile.satzNr < modZk4_01::kErsterDokumentSatz || zk::QPRTrim(zeile.nummer).isEmpty())
        return Loeschung::Fehlt;
    const RB::Loeschung l = RB::GeprueftLoeschen(
        dateien_.kopfKanal, dateien_.kopfPfad(), zeile.satzNr,
        DokumentSchluessel::Bytes(*modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung), zeile.nummer),
        gesetz);
    sperre = l.sperre;
    switch (l.ausgang) {
        case RB::Ausgang::Geloescht: return Loeschung::Geloescht;
        case RB::Ausgang::Gesperrt: return Loeschung::Gesperrt;
        case RB::Ausgang::Gesetz: return Loeschung::Gesetz;
        case RB::Ausgang::Fehlt: return Loeschung::Fehlt;
        case RB::Ausgang::Fehler: break;
    }
    return Loeschung::Fehler;
}

RechnungenLoeschErgebnis RechnungenBefehle::RechnungenLoeschen(const zk::ListenZeile& aktiv,
                                                               const std::vector<zk::ListenZeile>& markiert) {
    RechnungenLoeschErgebnis ergebnis;
    qint32 letzter = 0;
    if (BIBModul01::DB_GetIndex(letzter, dateien_.kopfKanal)) dateien_.letzter = letzter;
    if (dateien_.letzter < modZk4_01::kErsterDokumentSatz) return ergebnis;
    const bool einzeln = markiert.size() <= 1;
    const bool gesetz = GesetzEin();
    const auto gesetzMelden = [this, &ergebnis](long text) {
        ergebnis.gesetz = true;
        fragen().messageBox({zk::Txt(text), QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
    };
    if (gesetz && !einzeln) {
        gesetzMelden(RB::kNurEineText);
        return ergebnis;
    }
    const QString frage =
        einzeln ? zk::Txt(RB::kFrageEinzelnText).replace(QStringLiteral("{1}"), zk::QPRTrim(aktiv.nummer))
                : zk::Txt(RB::kFrageMehrereText);
    ergebnis.gefragt = true;
    if (fragen().messageBox({frage, QStringLiteral("Achtung"),
                             zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion |
                                 zk::MsgStyle::vbDefaultButton2}) != zk::MsgAnswer::vbYes)
        return ergebnis;
    ergebnis.bestaetigt = true;

    const std::vector<zk::ListenZeile> zeilen = einzeln ? std::vector{aktiv} : markiert;
    // From the last marked row to the first, as the rows stand in the list.
    for (auto z = zeilen.rbegin(); z != zeilen.rend(); ++z) {
        const QString nummer = zk::QPRTrim(z->nummer);
        QString sperre;
        switch (LoeschSchritt(*z, gesetz, sperre)) {
            case Loeschung::Geloescht:
                ergebnis.geloescht.push_back(nummer);
                BIBModul01::LogEvent(901, RB::Modul(), nummer);
                continue;
            case Loeschung::Gesperrt:
                // The message comes after the file's lock is released.
                modZk4_01::SatzSperreMelden(sperre);
                break;
            case Loeschung::Gesetz: gesetzMelden(RB::kNurLetzteText); break;
            case Loeschung::Fehlt:
            case Loeschung::Fehler:
                BIBModul01::Trace1(RB::Modul(), QStringLiteral("Löschen: {1} nicht gelöscht"), nummer, 2);
                break;
        }
        ergebnis.behalten.push_back(nummer);
    }
    // The count as the file has it now; it is never written back from here.
    if (BIBModul01::DB_GetIndex(letzter, dateien_.kopfKanal)) dateien_.letzter = letzter;
    return ergebnis;
}

}  // namespace zk::invoices
