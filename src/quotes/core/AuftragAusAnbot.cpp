/*
 * Builds a new order from a quote and stores its header. AuftragAusAnbot only describes the order
 * side (document kind, status, texts, fill callback) and leaves the sequence to
 * zk::AnbotUebernehmen. The callback AuftragFuellen writes the chains for head text, positions and
 * CRM and puts their block numbers into the header bytes; a create step such as AuftragEinfuegen
 * runs its fill function before it inserts those bytes. The shared state is AuftragsDateien, whose
 * last record and highest block move on as the steps write.
 */
#include "quotes/core/AuftragAusAnbot.h"

#include <memory>
#include <optional>
#include <vector>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/CRMOpportunity.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/LeeresErstesDokument.h"
#include "documents/core/PositionenKopie.h"
#include "documents/core/QuellStatusJournal.h"
#include "documents/core/Sperren.h"
#include "documents/core/VerrechnungsJournal.h"

namespace zk::quotes {

namespace AuftragAusAnbotDetail {

using modZk4_01::DokumentKopf;

constexpr qint16 kAuftragSchluessel = 106;
constexpr int kNrLaenge = 10;
constexpr int kUidLaenge = 14;
// The order's head text: one line of the text chain "d", a block list of 10 elements.
constexpr qint16 kKopfTextBreite = 139;
constexpr int kKopfTextBloecke = 10;
constexpr qint16 kStatusAuftrag = 1;

const QString& Modul() {
    static const QString m = QStringLiteral("AuftragAusAnbot");
    return m;
}

const modZk4_01::DokumentArtInfo& Auftraege() {
    return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Auftrag);
}

zk::Interaction& Fragen(zk::Interaction* fragen) { return fragen ? *fragen : zk::Interaction::current(); }

// The VAT number of the address with match code `kdNr`, empty when there is none.
QString UidNummer(const QString& kdNr) {
    // A blank match code leaves before the address file is opened.
    if (zk::QPTrim(kdNr).isEmpty()) return {};
    ADRV3Cls adr;
    if (!adr.OpenADRLesend()) return {};
    QString match = kdNr;
    qint32 satzNr = adr.SucheADR(match);
    QString uid;
    // A record number below FirstSatz means no match: `uid` stays empty, and the file is closed on
    // both ways.
    if (satzNr >= ADRV3Cls::FirstSatz()) {
        adr.GetADR(satzNr);
        uid = adr.UIDNr().left(kUidLaenge);
    }
    adr.CloseADR();
    return uid;
}

// The header fields the order takes from the quote.
void FelderUebernehmen(const GLTyp::AnbotKopf& a, GLTyp::AuftragKopf& g) {
    g.KdNr = a.KdNr;
    // Looked up in the address file at the time of the run, not taken from the quote; without a
    // match the field holds 14 blanks.
    g.UIDNr = BIBModul01::PadRight(UidNummer(a.KdNr), kUidLaenge);
    g.Adr1 = a.Adr1;
    g.Adr2 = a.Adr2;
    g.Adr3 = a.Adr4;  // the quote's third name line
    g.Adr4 = a.Adr3;  // the quote's free further line
    g.Str = a.Str;
    g.Plz = a.Plz;
    g.Ort1 = a.Ort1;
    g.Ort2 = a.Ort2;
    // Comes from the registry of the current Windows user, so it belongs to whoever runs the
    // take-over, not to the quote. A missing value gives ten blanks.
    g.Zei = BIBModul01::PadRight(
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("ZkZei"), QString())
            .toString(),
        kNrLaenge);
    g.ZuLo = a.ZuLo;
    g.ZuSo = a.ZuSo;
    g.Mwst = a.Mwst;
    g.Waeh = a.Waeh;
    g.pa = a.pa;
    g.Rund = a.Rund;
    g.RabJN = a.RabJN;
    // The order starts with its own status; the quote's status is not carried over.
    g.Stat = 0;
    g.RabShow = a.RabShow;
    g.BauVorh = a.BauVorh;
    g.LandID = a.LandID;
}

// The quote's positions with their own chains, saved as the order's; the
// order's PtrPos. False after a failure (the storage layer said so).
bool PositionenKopieren(const GLTyp::AnbotKopf& a, const AnbotsAuswahl& wahl, const QString& auftragNr,
                        AuftragsDateien& d, GLTyp::AuftragKopf& g) {
    PositionenKopie::Regeln regeln;
    regeln.mengen = wahl.mengen;
    regeln.mengenBer = wahl.mengenBer;
    // The letters and padded numbers name the chains' owners: "A" with the quote's number as
    // source, "G" with the order's as target. `auftragNr` must therefore already be in its stored
    // form.
    return PositionenKopie::Kopieren({QStringLiteral("A"), BIBModul01::PadRight(a.Nr, kNrLaenge), a.PtrPos},
                                     QStringLiteral("G"), auftragNr, d.folgeKanal, d.hoechster, regeln,
                                     g.PtrPos);
}

// The order's head text chain; false after a refusal or failure.
bool KopfTextSchreiben(const GLTyp::AnbotKopf& a, const QString& auftragNr, AuftragsDateien& d,
                       GLTyp::AuftragKopf& g) {
    // One element more than blocks, because index 0 is not used; element 1 is the chain's first
    // block and becomes PtrTxD.
    QList<qint32> bloecke(kKopfTextBloecke + 1, 0);
    QString text = AuftragKopfText(a.Nr, a.Dat);
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, kKopfTextBreite, QStringLiteral("d"), auftragNr,
                                                   d.folgeKanal, d.hoechster, bloecke, text, 32)))
        return false;
    g.PtrTxD = bloecke.at(1);
    return true;
}

// The quote's CRM opportunity as the order's; false after a failure.
bool CrmUebernehmen(const GLTyp::AnbotKopf& a, AuftragsDateien& d, GLTyp::AuftragKopf& g) {
    // No opportunity is a normal case and counts as success; PtrCRM of the order is left alone.
    if (a.PtrCRM == 0) return true;
    qint32 kopf = a.PtrCRM;
    QString id;
    // Mode 1 reads the id through the quote's pointer, mode 2 below writes it to a chain of the
    // order's own. Copying the pointer instead would leave both headers sharing one chain.
    if (!modZk4_01::CRMOpportunityLesenSchreiben(1, kopf, QString(), d.folgeKanal, d.hoechster, id))
        return false;
    id = id.trimmed();
    if (id.isEmpty()) return true;
    qint32 neu = 0;
    if (!modZk4_01::CRMOpportunityLesenSchreiben(2, neu, QString(), d.folgeKanal, d.hoechster, id))
        return false;
    g.PtrCRM = neu;
    return true;
}

// Completes the order `kopf` from quote `a`: its number in the stored form
// (`nummer`), fields, head text, positions and CRM opportunity; the step
// that failed, nullptr when all went in.
const char* AuftragFuellen(const GLTyp::AnbotKopf& a, const AnbotsAuswahl& wahl, AuftragsDateien& d,
                           QByteArray& kopf, QString& nummer) {
    GLTyp::AuftragKopf auftrag = GLTyp::AuftragKopf::fromBytes(kopf);
    // The number is fixed before any chain is written, because the chains carry it: "12a" becomes
    // "12A" and seven blanks. With another spelling the chains would not match the header inserted
    // later.
    nummer = BIBModul01::PadRight(zk::storage::InsertionKeyText(zk::QPTrim(auftrag.Nr)), kNrLaenge);
    auftrag.Nr = nummer;
    FelderUebernehmen(a, auftrag);
    const char* fehlschritt = nullptr;
    // The first failing step ends the sequence; chains written before it are not taken back here.
    if (!KopfTextSchreiben(a, nummer, d, auftrag))
        fehlschritt = "Kopftext";
    else if (!PositionenKopieren(a, wahl, nummer, d, auftrag))
        fehlschritt = "Positionen";
    else if (!CrmUebernehmen(a, d, auftrag))
        fehlschritt = "CRM";
    // The bytes are handed back after a failure too, so only the return value tells whether the
    // header is complete.
    kopf = auftrag.toBytes();
    return fehlschritt;
}

}  // namespace AuftragAusAnbotDetail

QString AuftragKopfText(const QString& anbotNr, qint32 anbotDatum) {
    return QStringLiteral("Auf der Basis des Anbotes ") + zk::QPTrim(anbotNr) + QStringLiteral(" vom ") +
           BIBModul01::NumToDate(anbotDatum) + QStringLiteral("\r\n");
}

QString AuftragsNummerVorschlag(const AuftragsDateien& dateien) {
    namespace D = AuftragAusAnbotDetail;
    qint32 letzter = 0;
    if (!BIBModul01::DB_GetIndex(letzter, dateien.kopfKanal)) return {};
    // No order record yet, so there is no number to count up from.
    if (letzter < modZk4_01::kErsterDokumentSatz) return QStringLiteral("0001");
    // The list's gate's still empty first order is the one the quote fills.
    if (const auto erste = modZk4_01::LeeresErstesDokument::Finden(D::Auftraege(), dateien.kopfKanal))
        return erste->nummer;
    QByteArray satz;
    // Headers stand sorted by number, so the last record gives the number to increment.
    if (!zk::storage::GetRecord(dateien.kopfKanal, letzter, satz).ok()) return {};
    const QString naechste = zk::QPRTrim(zk::Sequence(GLTyp::AuftragKopf::fromBytes(satz).Nr));
    // AuftragEinfuegen cuts a number to 10 characters, which would turn a longer one into a
    // different number; an empty proposal is returned instead.
    return naechste.size() > D::kNrLaenge ? QString() : naechste;
}

// The caller reads the outcome from the result: `satzNr` is set only when a header was stored,
// `vorhanden` when the number was taken; with neither, the run failed or the number was blank.
AnlegenErgebnis AuftragEinfuegen(AuftragsDateien& dateien, const QString& nummer, zk::Interaction* fragen,
                                 const KopfFuellen& fuellen) {
    namespace D = AuftragAusAnbotDetail;
    AnlegenErgebnis ergebnis;
    // The number as the insertion will store it (upper case), so a number
    // that differs only in case is refused here with the order's message.
    const QString nr = zk::QPTrim(zk::storage::InsertionKeyText(nummer.trimmed().left(D::kNrLaenge)));
    if (nr.isEmpty()) return ergebnis;
    ergebnis.nummer = nr;
    qint32 letzter = 0;
    // The last record is read anew because it bounds the seek below, and other desks may have
    // added or removed orders since the list read it. If that fails, the known value is kept.
    if (BIBModul01::DB_GetIndex(letzter, dateien.kopfKanal)) dateien.letzter = letzter;
    QString schluessel = nr;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(schluessel, dateien.letzter, D::kAuftragSchluessel, dateien.kopfKanal, satzNr,
                             gefunden))
        return ergebnis;
    const auto erste = modZk4_01::LeeresErstesDokument::Finden(D::Auftraege(), dateien.kopfKanal);
    if (gefunden && erste && erste->nummer == nr) {
        // The gate's empty first order takes the new one.
        QByteArray kopf = modZk4_01::NeuerDokumentKopf(D::Auftraege(), nr).bytes();
        // Runs before the header is stored; false ends the call with no header written.
        if (fuellen && !fuellen(kopf)) return ergebnis;
        namespace L = modZk4_01::LeeresErstesDokument;
        qint32 satz = 0;
        const L::Fuellung f = L::Fuellen(D::Auftraege(), dateien.kopfKanal, nr, kopf, satz);
        if (f == L::Fuellung::Gefuellt) {
            ergebnis.satzNr = satz;
            return ergebnis;
        }
        // Any result other than Gefuellt and Fehler goes on to the refusal below: `gefunden` is
        // still true, so the number then counts as taken.
        if (f == L::Fuellung::Fehler) return ergebnis;
    }
    if (gefunden) {
        D::Fragen(fragen).messageBox(
            {QStringLiteral("Auftragsnummer ´") + zk::QPRTrim(nr) +
                 QStringLiteral("´ bereits vorhanden.\nDer Anlegevorgang wird abgebrochen !"),
             QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
        ergebnis.vorhanden = true;
        // This return also keeps `fuellen` to one run for each call: whoever comes through the
        // branch above has `gefunden` set and never reaches the insertion, where a second run
        // would write the chains twice.
        return ergebnis;
    }
    QString key = nr;
    QByteArray kopf = modZk4_01::NeuerDokumentKopf(D::Auftraege(), nr).bytes();
    if (fuellen && !fuellen(kopf)) return ergebnis;
    const zk::storage::KeyedInsertion e =
        zk::storage::InsertKeyedRecord(dateien.kopfKanal, D::kAuftragSchluessel, key, kopf);
    if (e.message) zk::MsgBox(*e.message);
    // Taken over only when the insertion reports a last record; otherwise the value read above
    // stays.
    if (e.last > 0) dateien.letzter = e.last;
    switch (e.outcome) {
        case zk::storage::KeyedInsert::Inserted:
            // The key is read back after the insertion, so the result names the order by the key
            // as the insertion left it, without trailing blanks.
            ergebnis.nummer = zk::QPRTrim(key);
            ergebnis.satzNr = e.recNo;
            break;
        // Possible in spite of the seek above, since another desk can insert the same number in
        // between.
        case zk::storage::KeyedInsert::KeyExists: ergebnis.vorhanden = true; break;
        case zk::storage::KeyedInsert::Failed: break;
    }
    return ergebnis;
}

AuftragAusAnbotErgebnis AuftragAusAnbot(AuftragsDateien& dateien, const AnbotsAuswahl& wahl,
                                        const AuftragAnlegenSchritt& anlegen, zk::Interaction* fragen) {
    namespace D = AuftragAusAnbotDetail;
    // The fill callback holds `dateien` by reference, so the highest block that the chain steps
    // move on is the caller's own. It returns nullptr for success, else the name of the failed
    // step.
    const zk::AnbotUebernahmeArt art{
        D::Auftraege(),
        D::kStatusAuftrag,
        28766,
        28765,
        D::Modul(),
        QStringLiteral("Auftrag"),
        [&dateien](const GLTyp::AnbotKopf& a, const AnbotsAuswahl& w, QByteArray& kopf, QString& nummer) {
            return D::AuftragFuellen(a, w, dateien, kopf, nummer);
        }};
    return zk::AnbotUebernehmen(art, dateien.kopfKanal, wahl, anlegen, fragen);
}

}  // namespace zk::quotes
