/*
 * Makes an invoice from a quote or an order. RechnungAusDokument settles the journal of an earlier
 * run, reads the source, copies its fields and positions, and writes the text and print options,
 * each step leaving its start pointer in the header held in memory. The header is inserted last,
 * so a failure before that leaves no invoice pointing at half-written chains. Around the insertion
 * and the marking of the source as billed stands a journal entry, which lets a later run make up a
 * mark that is missing.
 */
#include "invoices/core/RechnungAusDokument.h"

#include <memory>
#include <optional>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckOptionen.h"
#include "documents/core/KopfNachNummer.h"
#include "documents/core/PositionenKopie.h"
#include "documents/core/QuellDokument.h"
#include "documents/core/QuellStatusJournal.h"
#include "documents/core/Sperren.h"
#include "documents/core/UidNummer.h"
#include "documents/core/VerrechnungsJournal.h"

namespace zk::invoices {

namespace RechnungAusDokumentDetail {

constexpr int kNrLaenge = 10;
constexpr qint16 kTextBreite = 139;
constexpr int kTextBloecke = 10;
constexpr qint16 kStatusAbgerechnet = 1;
constexpr long kQuelleFehltText = 28849;  // "´{1}´ ist nicht mehr vorhanden."
constexpr long kMarkeText = 28850;        // the invoice stands, its source is not marked
constexpr long kNachtragText = 28851;     // a killed run's source could not be marked

// Indexed by QuellAuswahl::textFeld, in the same order as the pointer fields in TextSchreiben;
// change both together.
const char* const kTextKetten[] = {"f", "l", "v", "r"};

zk::Interaction& Fragen(zk::Interaction* fragen) { return fragen ? *fragen : zk::Interaction::current(); }

// The source's header file in the list's project, open for the run.
class QuellDatei {
public:
    // The path is the project path with the extension of the document kind appended. A failed
    // opening does not throw: the caller has to check that kanal is above 0.
    QuellDatei(const QString& projekt, const modZk4_01::DokumentArtInfo& art) {
        QString pfad = projekt + QString::fromLatin1(art.endung);
        BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen);
    }
    // Closes the channel on every way out of the run. warOffen goes back to DB_Close as DB_Open
    // set it.
    ~QuellDatei() { BIBModul01::DB_Close(kanal, warOffen); }
    QuellDatei(const QuellDatei&) = delete;
    QuellDatei& operator=(const QuellDatei&) = delete;

    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
};

// The customer address of match code `kdNr`: its VAT number and payment terms.
struct Kunde {
    // Tells an unknown customer from one whose payment terms are all 0.
    bool gefunden = false;
    QString uid;
    qint16 tage[3] = {0, 0, 0};
    double prozent[3] = {0, 0, 0};
};

// An empty number, an address file that does not open and an unknown match code all give the empty
// Kunde. None of them stops the invoice: it then gets an empty VAT number and keeps its payment
// options as read.
Kunde KundeLesen(const QString& kdNr) {
    Kunde k;
    if (zk::QPTrim(kdNr).isEmpty()) return k;
    ADRV3Cls adr;
    if (!adr.OpenADRLesend()) return k;
    QString match = kdNr;
    qint32 satzNr = adr.SucheADR(match);
    // A result below the first data record means that the match code was not found.
    if (satzNr >= ADRV3Cls::FirstSatz()) {
        adr.GetADR(satzNr);
        const GLTyp::ADRSatz& s = adr.Satz();
        k.gefunden = true;
        k.uid = adr.UIDNr();
        k.tage[0] = s.s1t;
        k.tage[1] = s.s2t;
        k.tage[2] = s.s3t;
        k.prozent[0] = s.s1p;
        k.prozent[1] = s.s2p;
        k.prozent[2] = s.s3p;
    }
    adr.CloseADR();
    return k;
}

// Print options 18 to 23 from the customer's payment terms, 5 and 30 as 0.
bool DruckOptionenSetzen(const Kunde& kunde, zk::ListenDateien& d, GLTyp::RechnungKopf& kopf) {
    // One element more than there are options, so that option n sits at index n.
    QList<QVariant> optionen(modZk4_01::kDruckOptAnzahl + 1);
    qint32 start = kopf.PtrDrOpt;
    // The first call, with 1, reads the options and the one below, with 2, writes them back, so
    // options not set here keep the values read.
    if (!modZk4_01::DruckOptionenLesenSchreiben(1, start, d.folgeKanal, d.hoechster, optionen)) return false;
    optionen[5] = QVariant::fromValue(qint16(0));
    optionen[30] = QVariant::fromValue(qint16(0));
    if (kunde.gefunden) {
        for (int i = 0; i < 3; ++i) {
            // Days and percentage alternate: term 0 goes to options 18 and 19, term 1 to 20 and
            // 21, term 2 to 22 and 23.
            optionen[18 + 2 * i] = QVariant::fromValue(kunde.tage[i]);
            optionen[19 + 2 * i] = QVariant::fromValue(kunde.prozent[i]);
        }
    }
    if (!modZk4_01::DruckOptionenLesenSchreiben(2, start, d.folgeKanal, d.hoechster, optionen)) return false;
    // The header takes over the start after writing, since the call may have changed it.
    kopf.PtrDrOpt = start;
    return true;
}

// The source line as the only line of the chosen text chain.
bool TextSchreiben(const QuellAuswahl& wahl, const QString& quellNr, const QString& zielNr,
                   zk::ListenDateien& d, GLTyp::RechnungKopf& kopf) {
    // A choice outside 0 to 3 means no source line is wanted, which counts as success.
    if (wahl.textFeld < 0 || wahl.textFeld > 3) return true;
    // Block numbers are counted from 1; element 1 is the start of the chain, which the header
    // stores.
    QList<qint32> bloecke(kTextBloecke + 1, 0);
    QString text = QuellTextZeile(wahl.quellArt, quellNr) + QStringLiteral("\r\n");
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, kTextBreite,
                                                   QString::fromLatin1(kTextKetten[wahl.textFeld]), zielNr,
                                                   d.folgeKanal, d.hoechster, bloecke, text, 32)))
        return false;
    // With textFeld 1 the text goes into chain "l" and its start into PtrTxL. A different order
    // here would hang the text on the wrong field.
    qint32* felder[] = {&kopf.PtrTxF, &kopf.PtrTxL, &kopf.PtrTxV, &kopf.PtrTxR};
    *felder[wahl.textFeld] = bloecke.at(1);
    return true;
}

// Both kinds of source share these field names, but the third name line and the free line lie in
// different fields, so the caller passes those two.
template <typename Quelle>
void AdresseUebernehmen(const Quelle& q, const QString& dritte, const QString& frei, GLTyp::RechnungKopf& r) {
    r.KdNr = q.KdNr;
    r.RAdr1 = q.Adr1;
    r.RAdr2 = q.Adr2;
    r.RAdr3 = dritte;
    r.RAdr4 = frei;
    r.RStr = q.Str;
    r.RPlz = q.Plz;
    r.ROrt1 = q.Ort1;
    r.ROrt2 = q.Ort2;
    r.RLndCode = q.LandID;
    r.ZuLo = q.ZuLo;
    r.ZuSo = q.ZuSo;
    r.Mwst = q.Mwst;
    r.Waeh = q.Waeh;
    r.pa = q.pa;
    r.Rund = q.Rund;
    r.RabJN = q.RabJN;
    r.RabShow = q.RabShow;
    r.BauVorh = q.BauVorh;
}

// Sets the source's status alone to "billed" while no other user holds it.
KopfNachNummer::Ergebnis QuelleMarkieren(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satz,
                                         const QString& nr) {
    // The field is looked up by name in the table of the document kind, so one call serves quotes
    // and orders.
    return KopfNachNummer::FeldSchreiben(art, kanal, satz, nr, GLTyp::FindField(art.felder, "Stat"),
                                         kStatusAbgerechnet, true);
}

}  // namespace RechnungAusDokumentDetail

namespace RAD = RechnungAusDokumentDetail;

// An order number 4711 gives "Auftrag 4711". Any other kind reads "Anbot", so the caller has to
// make sure that it is one of the two.
QString QuellTextZeile(qint16 quellArt, const QString& quellNr) {
    return (quellArt == modZk4_01::DokumentArt::Auftrag ? QStringLiteral("Auftrag ")
                                                        : QStringLiteral("Anbot ")) +
           zk::QPTrim(quellNr);
}

// The quote's third name line is its Adr4, its free line Adr3 (as the order takes them).
void FelderUebernehmen(const GLTyp::AnbotKopf& a, GLTyp::RechnungKopf& r) {
    RAD::AdresseUebernehmen(a, a.Adr4, a.Adr3, r);
    // The quote's number is kept as the basis of the invoice; the overload for orders does not set
    // this field.
    r.BasAnb = a.Nr;
}

void FelderUebernehmen(const GLTyp::AuftragKopf& g, GLTyp::RechnungKopf& r) {
    RAD::AdresseUebernehmen(g, g.Adr3, g.Adr4, r);
}

// The result's stand tells how far the run came, neu what the insertion returned, and
// quelleMarkiert whether the source was marked. The order of the steps matters: journal of the
// last run, source, chains, new journal entry, header, mark.
RechnungAusDokumentErgebnis RechnungAusDokument(RechnungenBefehle& befehle, const QuellAuswahl& wahl,
                                                zk::Interaction* fragen) {
    namespace D = RAD;
    using Stand = RechnungAusDokumentStand;
    RechnungAusDokumentErgebnis ergebnis;
    const modZk4_01::DokumentArtInfo* art = modZk4_01::DokumentArtVon(wahl.quellArt);
    // An unusable choice returns the untouched result, without a message and before a file is
    // opened or written.
    if (!art ||
        (wahl.quellArt != modZk4_01::DokumentArt::Anbot &&
         wahl.quellArt != modZk4_01::DokumentArt::Auftrag) ||
        wahl.satzNr < modZk4_01::kErsterDokumentSatz || zk::QPTrim(wahl.quellNr).isEmpty() ||
        wahl.nummer.trimmed().isEmpty())
        return ergebnis;
    zk::ListenDateien& d = befehle.dateien();
    // What a run that ended early left is settled first.
    if (const modZk4_01::JournalNachtrag n = modZk4_01::QuellStatusNachtragen(
            d.projekt + QStringLiteral(".Z5R"), *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Rechnung),
            d.kopfKanal, d.projekt, D::kStatusAbgerechnet);
        !n) {
        // An old entry that cannot be settled ends the run before anything new is written.
        D::Fragen(fragen).messageBox(
            {n.Meldung(zk::Txt(D::kNachtragText)), QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    }
    // Stays open until the function returns, because the marking at the end uses the same channel.
    D::QuellDatei datei(d.projekt, *art);
    if (datei.kanal <= 0) {
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    }
    // A copy, as wahl is const and both the reading and the later marking take the record number
    // by reference.
    qint32 quellSatz = wahl.satzNr;
    const QString quellNr = BIBModul01::PadRight(wahl.quellNr, D::kNrLaenge);
    std::optional<modZk4_01::DokumentKopf> gelesen;
    // After Ok, gelesen holds the header, which the code below dereferences without a further
    // check. A missing source is reported here; a locked or unreadable one is passed on through
    // stand alone.
    switch (QuellDokument::Lesen(*art, datei.kanal, quellSatz, wahl.quellNr, gelesen)) {
        case QuellDokument::Stand::Ok: break;
        case QuellDokument::Stand::Fehlt:
            D::Fragen(fragen).messageBox(
                {zk::Txt(D::kQuelleFehltText).replace(QStringLiteral("{1}"), zk::QPTrim(wahl.quellNr)),
                 QStringLiteral("Hinweis"), zk::MsgStyle::vbExclamation});
            ergebnis.stand = Stand::QuelleFehlt;
            return ergebnis;
        case QuellDokument::Stand::Gesperrt: ergebnis.stand = Stand::QuelleGesperrt; return ergebnis;
        case QuellDokument::Stand::Fehler: ergebnis.stand = Stand::Fehler; return ergebnis;
    }

    // The whole invoice first: its chains, then the header in one step.
    const QString nummer = wahl.nummer.trimmed().left(D::kNrLaenge).trimmed();
    // The chains are filed under the key form of the number, padded to ten characters. The number
    // itself was trimmed again after the cut, as the cut can end on a blank: "RE 123456 78"
    // becomes "RE 123456".
    const QString zielNr = BIBModul01::PadRight(zk::storage::InsertionKeyText(nummer), D::kNrLaenge);
    GLTyp::RechnungKopf kopf = befehle.NeuerKopf(nummer);
    qint32 quellPositionen = 0;
    if (wahl.quellArt == modZk4_01::DokumentArt::Anbot) {
        const GLTyp::AnbotKopf a = GLTyp::AnbotKopf::fromBytes(gelesen->bytes());
        FelderUebernehmen(a, kopf);
        quellPositionen = a.PtrPos;
    } else {
        const GLTyp::AuftragKopf g = GLTyp::AuftragKopf::fromBytes(gelesen->bytes());
        FelderUebernehmen(g, kopf);
        quellPositionen = g.PtrPos;
    }
    // Has to follow FelderUebernehmen, which puts the source's customer number into the header.
    const D::Kunde kunde = D::KundeLesen(kopf.KdNr);
    modZk4_01::SetReUID(kopf, kunde.uid);
    // Ends the run for a failed step before the insertion: it traces the step with the invoice
    // number and returns Fehler, without a message of its own.
    const auto fehler = [&ergebnis, &nummer](const char* schritt) {
        BIBModul01::Trace1(QStringLiteral("Zk4RechListeFrm"),
                           QStringLiteral("Rechnung {1}: ") + QString::fromLatin1(schritt), nummer, 2);
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    };
    PositionenKopie::Regeln regeln;
    regeln.mengen = wahl.mengen;
    regeln.mengenBer = wahl.mengenBer;
    // Copies the positions from the source's chain into chain "R" under the new number and stores
    // the new start in kopf.PtrPos, which the journal entry below needs as well.
    if (!PositionenKopie::Kopieren({QString::fromLatin1(art->kette), quellNr, quellPositionen},
                                   QStringLiteral("R"), zielNr, d.folgeKanal, d.hoechster, regeln,
                                   kopf.PtrPos))
        return fehler("Positionen");
    if (!D::TextSchreiben(wahl, wahl.quellNr, zielNr, d, kopf)) return fehler("Text");
    if (!D::DruckOptionenSetzen(kunde, d, kopf)) return fehler("Druckoptionen");
    // The invoice and its source are noted before the header goes in.
    const std::unique_ptr<modZk4_01::VerrechnungsJournal> journal =
        modZk4_01::VerrechnungsJournal::Anlegen(d.projekt + QStringLiteral(".Z5R"));
    // Without a noted entry no header goes in: a run that ended between insertion and marking
    // would leave an invoice whose source still looks unbilled, with nothing to make up for it.
    if (!journal || !journal->Vormerken({d.projekt + QStringLiteral(".Z5R"), nummer, kopf.PtrPos,
                                         modZk4_01::QuellMarke(wahl.quellArt, quellNr)}))
        return fehler("Journal");
    ergebnis.neu = befehle.KopfEinfuegen(nummer, kopf);
    // The entry is closed so that the next run does not mark a source for an invoice that was not
    // created.
    if (!ergebnis.neu.angelegt()) {
        (void)journal->Abschliessen();  // nothing went in
        ergebnis.stand = Stand::NichtAngelegt;
        return ergebnis;
    }
    ergebnis.stand = Stand::Angelegt;

    // Now the source is marked: its status alone, while no other user holds it.
    const KopfNachNummer::Ergebnis markiert = D::QuelleMarkieren(*art, datei.kanal, quellSatz, quellNr);
    // Stays false for a source held by another user, although stand is Angelegt; a caller that
    // needs the mark has to look at both.
    ergebnis.quelleMarkiert = markiert == KopfNachNummer::Ergebnis::Ok;
    if (markiert == KopfNachNummer::Ergebnis::Fehler) {
        // The journal stays: the next run marks the source.
        D::Fragen(fragen).messageBox({zk::Txt(D::kMarkeText)
                                          .replace(QStringLiteral("{1}"), ergebnis.neu.nummer.trimmed())
                                          .replace(QStringLiteral("{2}"), QString::fromLatin1(art->wort))
                                          .replace(QStringLiteral("{3}"), zk::QPTrim(quellNr)),
                                      QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
        // Fehler does not mean here that no invoice exists: it was inserted, and neu still carries
        // its number.
        ergebnis.stand = Stand::Fehler;
        return ergebnis;
    }
    (void)journal->Abschliessen();
    // The invoice stands and the run counts as successful; the user is merely told who holds the
    // source.
    if (markiert == KopfNachNummer::Ergebnis::Gesperrt) {
        std::optional<modZk4_01::DokumentKopf> jetzt;
        // Read afresh, because the lock was set after the first reading, so the header in gelesen
        // does not show it. If this reading fails, the lock goes unreported.
        if (KopfNachNummer::Lesen(*art, datei.kanal, quellSatz, quellNr, jetzt) ==
            KopfNachNummer::Ergebnis::Ok) {
            QString sperre = jetzt->text(modZk4_01::KopfRolle::Sperre);
            modZk4_01::SatzSperreMelden(sperre);
        }
    }
    return ergebnis;
}

}  // namespace zk::invoices
