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

const modZk4_01::DokumentArtInfo& Anbote() {
    return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Anbot);
}
const modZk4_01::DokumentArtInfo& Auftraege() {
    return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Auftrag);
}

zk::Interaction& Fragen(zk::Interaction* fragen) { return fragen ? *fragen : zk::Interaction::current(); }

// The quote file of the current project, open for the run.
class AnbotDatei {
public:
    AnbotDatei() {
        QString pfad = zk::currentProject().gProjekt + QStringLiteral(".Z5A");
        BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen);
    }
    ~AnbotDatei() { BIBModul01::DB_Close(kanal, warOffen); }
    AnbotDatei(const AnbotDatei&) = delete;
    AnbotDatei& operator=(const AnbotDatei&) = delete;

    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
};

// The VAT number of the address with match code `kdNr`, empty when there is none.
QString UidNummer(const QString& kdNr) {
    if (zk::QPTrim(kdNr).isEmpty()) return {};
    ADRV3Cls adr;
    if (!adr.OpenADRLesend()) return {};
    QString match = kdNr;
    qint32 satzNr = adr.SucheADR(match);
    QString uid;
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
    g.UIDNr = BIBModul01::PadRight(UidNummer(a.KdNr), kUidLaenge);
    g.Adr1 = a.Adr1;
    g.Adr2 = a.Adr2;
    g.Adr3 = a.Adr4;  // the quote's third name line
    g.Adr4 = a.Adr3;  // the quote's free further line
    g.Str = a.Str;
    g.Plz = a.Plz;
    g.Ort1 = a.Ort1;
    g.Ort2 = a.Ort2;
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
    return PositionenKopie::Kopieren({QStringLiteral("A"), BIBModul01::PadRight(a.Nr, kNrLaenge), a.PtrPos},
                                     QStringLiteral("G"), auftragNr, d.folgeKanal, d.hoechster, regeln,
                                     g.PtrPos);
}

// The order's head text chain; false after a refusal or failure.
bool KopfTextSchreiben(const GLTyp::AnbotKopf& a, const QString& auftragNr, AuftragsDateien& d,
                       GLTyp::AuftragKopf& g) {
    QList<qint32> bloecke(kKopfTextBloecke + 1, 0);
    QString text = AuftragKopfText(a.Nr, a.Dat);
    if (!BIBModul01::DB_TextLines(2, kKopfTextBreite, QStringLiteral("d"), auftragNr, d.folgeKanal,
                                  d.hoechster, bloecke, text, 32))
        return false;
    g.PtrTxD = bloecke.at(1);
    return true;
}

// The quote's CRM opportunity as the order's; false after a failure.
bool CrmUebernehmen(const GLTyp::AnbotKopf& a, AuftragsDateien& d, GLTyp::AuftragKopf& g) {
    if (a.PtrCRM == 0) return true;
    qint32 kopf = a.PtrCRM;
    QString id;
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

// Shows the lock message for the quote as the file holds it now.
void SperreMelden(const QString& lock) {
    QString sperre = lock;
    modZk4_01::SatzSperreMelden(sperre);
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
    if (letzter < modZk4_01::kErsterDokumentSatz) return QStringLiteral("0001");
    QByteArray satz;
    if (!zk::storage::GetRecord(dateien.kopfKanal, letzter, satz).ok()) return {};
    const QString naechste = zk::QPRTrim(zk::Sequence(GLTyp::AuftragKopf::fromBytes(satz).Nr));
    return naechste.size() > D::kNrLaenge ? QString() : naechste;
}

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
    if (BIBModul01::DB_GetIndex(letzter, dateien.kopfKanal)) dateien.letzter = letzter;
    QString schluessel = nr;
    qint32 satzNr = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(schluessel, dateien.letzter, D::kAuftragSchluessel, dateien.kopfKanal, satzNr,
                             gefunden))
        return ergebnis;
    if (gefunden) {
        D::Fragen(fragen).messageBox(
            {QStringLiteral("Auftragsnummer ´") + zk::QPRTrim(nr) +
                 QStringLiteral("´ bereits vorhanden.\nDer Anlegevorgang wird abgebrochen !"),
             QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
        ergebnis.vorhanden = true;
        return ergebnis;
    }
    QString key = nr;
    QByteArray kopf = modZk4_01::NeuerDokumentKopf(D::Auftraege(), nr).bytes();
    if (fuellen && !fuellen(kopf)) return ergebnis;
    const zk::storage::KeyedInsertion e =
        zk::storage::InsertKeyedRecord(dateien.kopfKanal, D::kAuftragSchluessel, key, kopf);
    if (e.last > 0) dateien.letzter = e.last;
    switch (e.outcome) {
        case zk::storage::KeyedInsert::Inserted:
            ergebnis.nummer = zk::QPRTrim(key);
            ergebnis.satzNr = e.recNo;
            break;
        case zk::storage::KeyedInsert::KeyExists: ergebnis.vorhanden = true; break;
        case zk::storage::KeyedInsert::Failed: break;
    }
    return ergebnis;
}

AuftragAusAnbotErgebnis AuftragAusAnbot(AuftragsDateien& dateien, const AnbotsAuswahl& wahl,
                                        const AuftragAnlegenSchritt& anlegen, zk::Interaction* fragen) {
    namespace D = AuftragAusAnbotDetail;
    using Stand = AuftragAusAnbotStand;
    AuftragAusAnbotErgebnis ergebnis;
    // Confirming an empty list, or without a number, does nothing.
    if (wahl.satzNr < modZk4_01::kErsterDokumentSatz || zk::QPTrim(wahl.anbotNr).isEmpty() ||
        wahl.nummer.trimmed().isEmpty() || !anlegen)
        return ergebnis;

    // What a run that ended early left is settled first.
    const QString stamm = zk::currentProject().gProjekt + QStringLiteral(".Z5G");
    if (!modZk4_01::QuellStatusNachtragen(stamm, D::Auftraege(), dateien.kopfKanal,
                                          zk::currentProject().gProjekt, D::kStatusAuftrag)) {
        D::Fragen(fragen).messageBox(
            {zk::Txt(28766), QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    }
    D::AnbotDatei datei;
    if (datei.kanal <= 0) {
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    }
    // The quote the user chose, wherever it stands now.
    qint32 anbotSatz = wahl.satzNr;
    const QString anbotNr = BIBModul01::PadRight(wahl.anbotNr, D::kNrLaenge);
    std::optional<modZk4_01::DokumentKopf> gelesen;
    switch (KopfNachNummer::Lesen(D::Anbote(), datei.kanal, anbotSatz, anbotNr, gelesen)) {
        case KopfNachNummer::Ergebnis::Ok: break;
        case KopfNachNummer::Ergebnis::Fehlt:
            D::Fragen(fragen).messageBox(
                {zk::Txt(28760).replace(QStringLiteral("{1}"), zk::QPTrim(wahl.anbotNr)),
                 QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
            ergebnis.stand = Stand::AnbotFehlt;
            return ergebnis;
        default: ergebnis.stand = Stand::Fehler; return ergebnis;
    }
    const GLTyp::AnbotKopf anbot = GLTyp::AnbotKopf::fromBytes(gelesen->bytes());
    {
        QString sperre = anbot.Lock;
        if (modZk4_01::SatzSperreMelden(sperre) != 0) {
            ergebnis.stand = Stand::AnbotGesperrt;
            return ergebnis;
        }
    }

    // The whole order goes in in one step: the create step's defaults are
    // completed, the chains written and the order noted with its quote in
    // the journal before the header is inserted.
    const std::unique_ptr<modZk4_01::VerrechnungsJournal> journal =
        modZk4_01::VerrechnungsJournal::Anlegen(stamm);
    const char* fehlschritt = nullptr;
    QString auftragNr;
    const KopfFuellen fuellen = [&](QByteArray& bytes) {
        GLTyp::AuftragKopf auftrag = GLTyp::AuftragKopf::fromBytes(bytes);
        auftragNr = BIBModul01::PadRight(zk::storage::InsertionKeyText(zk::QPTrim(auftrag.Nr)), D::kNrLaenge);
        auftrag.Nr = auftragNr;
        D::FelderUebernehmen(anbot, auftrag);
        if (!D::KopfTextSchreiben(anbot, auftragNr, dateien, auftrag))
            fehlschritt = "Kopftext";
        else if (!D::PositionenKopieren(anbot, wahl, auftragNr, dateien, auftrag))
            fehlschritt = "Positionen";
        else if (!D::CrmUebernehmen(anbot, dateien, auftrag))
            fehlschritt = "CRM";
        else if (!journal ||
                 !journal->Vormerken({stamm, zk::QPTrim(auftragNr), auftrag.PtrPos,
                                      modZk4_01::QuellMarke(modZk4_01::DokumentArt::Anbot, anbotNr)}))
            fehlschritt = "Journal";
        bytes = auftrag.toBytes();
        return fehlschritt == nullptr;
    };
    ergebnis.neu = anlegen(wahl.nummer, fuellen);
    if (fehlschritt) {
        BIBModul01::Trace1(D::Modul(), QStringLiteral("Auftrag {1}: ") + QString::fromLatin1(fehlschritt),
                           wahl.nummer, 2);
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    }
    if (!ergebnis.neu.angelegt()) {
        if (journal) (void)journal->Abschliessen();  // nothing went in
        ergebnis.stand = Stand::NichtAngelegt;
        return ergebnis;
    }
    ergebnis.stand = Stand::Angelegt;

    // Now the quote is marked: its status alone, while no other user holds it.
    const KopfNachNummer::Ergebnis markiert = KopfNachNummer::FeldSchreiben(
        D::Anbote(), datei.kanal, anbotSatz, anbotNr, GLTyp::FindField(GLTyp::AnbotKopf::kFields, "Stat"),
        D::kStatusAuftrag, true);
    ergebnis.anbotMarkiert = markiert == KopfNachNummer::Ergebnis::Ok;
    if (markiert == KopfNachNummer::Ergebnis::Fehler) {
        // The journal stays: the next run marks the quote.
        D::Fragen(fragen).messageBox({zk::Txt(28765)
                                          .replace(QStringLiteral("{1}"), zk::QPTrim(auftragNr))
                                          .replace(QStringLiteral("{2}"), zk::QPTrim(wahl.anbotNr)),
                                      QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    }
    (void)journal->Abschliessen();
    if (markiert == KopfNachNummer::Ergebnis::Gesperrt) {
        std::optional<modZk4_01::DokumentKopf> jetzt;
        if (KopfNachNummer::Lesen(D::Anbote(), datei.kanal, anbotSatz, anbotNr, jetzt) ==
            KopfNachNummer::Ergebnis::Ok)
            D::SperreMelden(GLTyp::AnbotKopf::fromBytes(jetzt->bytes()).Lock);
    } else if (markiert == KopfNachNummer::Ergebnis::Fehlt) {
        D::Fragen(fragen).messageBox({zk::Txt(28760).replace(QStringLiteral("{1}"), zk::QPTrim(wahl.anbotNr)),
                                      QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
    }
    return ergebnis;
}

}  // namespace zk::quotes
