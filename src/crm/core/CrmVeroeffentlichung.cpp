/*
 * Publishes the document of a list's active row in the CRM and keeps the link between its header
 * record and the opportunity. Tabelle tells for each list where columns and header fields lie, so
 * the same routines serve quotes, orders and invoices. CRMUpload goes from the row to the header,
 * the opportunity and the filed PDF, and stores in the header the start of the chain that leads to
 * the opportunity's id. StufeNachKopf later follows that link to update the stage, publishes when
 * there is none and clears it when the opportunity is gone.
 */
#include "crm/core/CrmVeroeffentlichung.h"

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/Paths.h"
#include "base/core/TextUtil.h"
#include "base/diag/ErrorReport.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordCheck.h"
#include "crm/core/CrmChancen.h"
#include "crm/core/CrmChancenAuswahl.h"
#include "crm/core/CrmVerbindung.h"
#include "documents/core/CRMOpportunity.h"
#include "documents/core/DokuSysClient.h"
#include "documents/core/KundenDokumente.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/SerienDruck.h"
#include "grid/core/GridModel.h"

namespace zk::crm {

namespace {

// A field the header kind lacks gives -1, the same mark Tabelle uses for a value a list does not
// have.
template <typename Kopf>
int Offset(const char* name) {
    const GLTyp::FieldInfo* f = GLTyp::FindField(Kopf::kFields, name);
    return f ? f->offset : -1;
}

// The header of the active row: its record number and bytes.
struct Kopf {
    qint32 satzNr = 0;
    QByteArray satz;
};

// Goes from the active row to its record number and reads that record from the header file.
// Nothing is kept between calls, so a second call sees what was written in between. Without a
// grid, a record number or a full-length record there is no header.
std::optional<Kopf> KopfLesen(const BelegTabelle& t, ListenZugang& z) {
    if (!z.grid) return std::nullopt;
    Kopf k;
    k.satzNr =
        modZk4_01::SatzNrVonZeile(*z.grid, z.grid->activeRow(), z.kopfLetzter, z.schluesselArt, z.kopfKanal);
    if (k.satzNr <= 0) return std::nullopt;
    // A short record is refused because the field readers below cut at fixed offsets without
    // looking at the length.
    if (!zk::storage::GetRecord(z.kopfKanal, k.satzNr, k.satz).ok() || k.satz.size() < t.satzLaenge)
        return std::nullopt;
    return k;
}

// These four readers take an offset of -1 as "no such field" and give 0 or an empty text, so a
// caller only has to ask first where that default would mislead.
double F64(const QByteArray& s, int o) { return o < 0 ? 0.0 : zk::CVD(s.mid(o, 8)); }
qint32 I32(const QByteArray& s, int o) { return o < 0 ? 0 : zk::CVL(s.mid(o, 4)); }
qint16 I16(const QByteArray& s, int o) { return o < 0 ? qint16(0) : zk::CVI(s.mid(o, 2)); }
QString Text(const QByteArray& s, int o, int n) { return o < 0 ? QString() : zk::FromAnsi(s.mid(o, n)); }

// The key a header is held by: its number, at one place in the three header
// kinds.
constexpr const GLTyp::FieldInfo& kNr = GLTyp::Field<GLTyp::AnbotKopf>("Nr");
// One Schluessel serves the three header kinds. Should a layout move or resize the number, the
// build stops here instead of a record being checked against the wrong bytes.
static_assert(kNr.offset == GLTyp::Field<GLTyp::AuftragKopf>("Nr").offset &&
              kNr.width == GLTyp::Field<GLTyp::AuftragKopf>("Nr").width &&
              kNr.offset == GLTyp::Field<GLTyp::RechnungKopf>("Nr").offset &&
              kNr.width == GLTyp::Field<GLTyp::RechnungKopf>("Nr").width);

zk::storage::HeldKey Schluessel(const QByteArray& satz) {
    return {satz.mid(kNr.offset, kNr.width), kNr.offset, kNr.width};
}

}  // namespace

// The tables are built on first use and live as long as the program, so the reference may be kept.
// Record length and offsets come from the header types and follow a change of their layout. The
// values stand in the order of BelegTabelle's fields; two neighbouring numbers swapped would still
// compile.
const BelegTabelle& Tabelle(BelegListe liste) {
    using GLTyp::AnbotKopf;
    using GLTyp::AuftragKopf;
    using GLTyp::RechnungKopf;
    // The date offset is -1 although the header has a date: a quote's date is not offered as close
    // date. The PDF's name needs it all the same, so CRMUpload looks it up separately.
    static const BelegTabelle angebote{BelegListe::Angebote,
                                       4,
                                       8,
                                       int(AnbotKopf().toBytes().size()),
                                       Offset<AnbotKopf>("Mwst"),
                                       Offset<AnbotKopf>("Stat"),
                                       -1,
                                       -1,
                                       Offset<AnbotKopf>("PtrCRM"),
                                       1,
                                       1,
                                       1,
                                       "Zk4AnbotsListeFrm.CRMUploadAngebot",
                                       "Zu diesem Angebot existiert keine Opportunity."};
    static const BelegTabelle auftraege{BelegListe::Auftraege,
                                        4,
                                        8,
                                        int(AuftragKopf().toBytes().size()),
                                        Offset<AuftragKopf>("Mwst"),
                                        Offset<AuftragKopf>("Stat"),
                                        Offset<AuftragKopf>("Dat"),
                                        -1,
                                        Offset<AuftragKopf>("PtrCRM"),
                                        6,
                                        2,
                                        2,
                                        "Zk4AuftragsListeFrm.CRMUploadAuftrag",
                                        "Zu diesem Auftrag existiert keine Opportunity."};
    // The status offset is -1, as StufenStatus gives invoices 1 whatever the header holds.
    static const BelegTabelle rechnungen{BelegListe::Rechnungen,
                                         3,
                                         8,
                                         int(RechnungKopf().toBytes().size()),
                                         Offset<RechnungKopf>("Mwst"),
                                         -1,
                                         Offset<RechnungKopf>("Dat"),
                                         Offset<RechnungKopf>("LKdNr"),
                                         Offset<RechnungKopf>("PtrCRM"),
                                         2,
                                         5,
                                         5,
                                         "Zk4RechListeFrm.CRMUploadRechnung",
                                         "Zu dieser Rechnung existiert keine Opportunity."};
    switch (liste) {
        case BelegListe::Angebote: return angebote;
        case BelegListe::Auftraege: return auftraege;
        case BelegListe::Rechnungen: break;
    }
    return rechnungen;
}

// Gross is 100 + mwst percent of net: 119.00 at 19 gives 119 * 100 / 119 = 100.00, and at 0 the
// amount stays as it is. Nothing is rounded here.
double NettoBetrag(double brutto, double mwst) { return brutto * 100.0 / (100.0 + mwst); }

// Only -1 lets the header decide; a given 0 counts as a status. With -1 and header status 3 a
// quote gives 3, an order 1.
int StufenStatus(BelegListe liste, int gegeben, int kopfStatus) {
    switch (liste) {
        case BelegListe::Angebote: return gegeben != -1 ? gegeben : kopfStatus;
        case BelegListe::Auftraege: return gegeben != -1 ? gegeben : (kopfStatus == 0 ? 0 : 1);
        case BelegListe::Rechnungen: break;
    }
    return 1;
}

QString AutomatischerName(const QString& titel, const QString& nummer) {
    return titel + QLatin1Char(' ') + nummer;
}

// The text must match exactly, blanks and case included. "Offen" gives a filled result holding 0,
// so callers must test for a value, not for a number other than 0.
std::optional<int> MassenexportStatus(const QString& statusText) {
    if (statusText == u"Offen") return 0;
    if (statusText == u"Versandt") return 8;
    return std::nullopt;
}

// `id` is assigned only on success and keeps its old content on false. The chain start is passed
// as a local copy, so nothing here alters the header.
bool ChanceDerZeile(BelegListe liste, ListenZugang& zugang, QString& id) {
    const BelegTabelle& t = Tabelle(liste);
    const std::optional<Kopf> k = KopfLesen(t, zugang);
    if (!k) return false;
    qint32 kopf = I32(k->satz, t.crmOffset);
    QString gelesen;
    if (!modZk4_01::CRMOpportunityLesenSchreiben(1, kopf, QString(), zugang.folgeKanal, zugang.folgeHoechster,
                                                 gelesen))
        return false;
    id = gelesen.trimmed();
    return true;
}

// The order of steps matters: the opportunity is stored before the header gets its id, so a
// refused update leaves the present link alone, and the PDF comes last because it is attached to
// the stored opportunity. Steps already done are not taken back when a later one fails. A session
// made here stays with the caller for further documents.
bool CRMUpload(BelegListe liste, ListenZugang& zugang, int status, std::unique_ptr<CrmVerbindung>& verbindung,
               bool interaktiv, const std::optional<CRMAccount>& konto,
               const VeroeffentlichungsSchritte& schritte) {
    const BelegTabelle& t = Tabelle(liste);
    const QString quelle = QString::fromLatin1(t.quelle);
    const auto freigeben = [&zugang](bool an) {
        if (zugang.gitterFreigeben) zugang.gitterFreigeben(an);
    };
    // Releases the grid before the message and returns false, so a failing step can report and
    // leave in one statement. Exits that do not use it must release the grid themselves, or the
    // list stays disabled.
    const auto fehler = [&](const QString& text) {
        freigeben(true);
        BIBModul01::GlobalErrorMessage(1, text, quelle);
        return false;
    };
    zk::DokuSysClient dokumente;
    modZk4_01::KundenOrdnerInit(dokumente);
    freigeben(false);
    if (!verbindung) {
        bool angemeldet = false;
        verbindung = modZk4_01::CRMLogin(angemeldet);
        if (!angemeldet) {
            freigeben(true);
            return false;
        }
    }
    std::optional<Kopf> k = KopfLesen(t, zugang);
    if (!k) {
        freigeben(true);
        return false;
    }
    zk::grid::GridModel& g = *zugang.grid;
    const int zeile = g.activeRow();
    const QString match = g.text(t.matchSpalte, zeile).trimmed();
    double betrag = NettoBetrag(BetragAusText(g.text(t.betragSpalte, zeile)), F64(k->satz, t.mwstOffset));
    const QString nummer = g.text(1, zeile).trimmed();
    QString titel;
    bool istNeu = false;
    std::optional<CRMOpportunity> chance;
    if (interaktiv) {
        if (!schritte.auswahl) return fehler(QStringLiteral("Kein Auswahlfenster"));
        const int tag = t.datOffset >= 0 ? I32(k->satz, t.datOffset) : 0;
        const QString liefer = t.lieferOffset >= 0 ? Text(k->satz, t.lieferOffset, 10).trimmed() : QString();
        // The window may change title and amount through the references; the amount that comes
        // back is the one stored. No choice ends the upload without a message.
        chance = schritte.auswahl(match, verbindung, istNeu, titel, betrag, tag, liefer);
        if (!chance) {
            freigeben(true);
            return false;
        }
    } else {
        if (!konto) return fehler(QStringLiteral("Kein Account"));
        chance =
            modZk4_01::CRMCreateOpportunity(AutomatischerName(g.text(2, zeile).trimmed(), nummer), konto->Id,
                                            zk::Clock::current().now().date(), verbindung, {}, quelle);
        if (!chance) {
            freigeben(true);
            return false;
        }
        istNeu = true;
        // The attachment is titled with the bare number, while the opportunity's name is title and
        // number, such as "Pumpe 4711".
        titel = nummer;
    }
    const auto ablegen = schritte.ablegen ? schritte.ablegen : [](zk::grid::GridModel& gg, qint16 art) {
        return modZk4_01::SaveAlltoDokuSys(gg, art);
    };
    // The filing walks the marked rows: the active row is among them, and is
    // the active row again afterwards, so that its header gets the link.
    const bool warMarkiert = g.marked(zeile);
    g.setMarked(zeile, true);
    ablegen(g, t.ablageArt);
    // A mark set only for the filing is taken off again; one that was there before stays.
    if (!warMarkiert) g.setMarked(zeile, false);
    g.setActiveCell(1, zeile);
    chance->Amount = betrag;
    modZk4_01::CRMSetStageFromStatus(*chance, StufenStatus(liste, status, I16(k->satz, t.statOffset)));
    if (const CrmErgebnis e = verbindung->UpdateOpportunity(*chance); !e) return fehler(e.beschreibung);
    // The header is found and read again: the filing may have changed it.
    k = KopfLesen(t, zugang);
    if (!k) return fehler(QStringLiteral("Beleg ") + nummer + QStringLiteral(" nicht gefunden"));
    qint32 kette = I32(k->satz, t.crmOffset);
    QString id = chance->Id;
    // Mode 2 writes the id. `kette` goes in as the header's present chain start, and what it holds
    // after the call is what the header receives below.
    if (!modZk4_01::CRMOpportunityLesenSchreiben(2, kette, QString(), zugang.folgeKanal,
                                                 zugang.folgeHoechster, id))
        return fehler(QStringLiteral("Opportunity-Verweis nicht geschrieben"));
    qint32 satzNr = k->satzNr;
    // The record is held by the number just read from it, and only Written counts as done. Four
    // bytes replace four, so the fields behind keep their offsets.
    const zk::storage::CheckedChange c = zk::storage::ChangeCheckedRecord(
        zugang.kopfKanal, satzNr, Schluessel(k->satz), [&](QByteArray& satz) {
            satz.replace(t.crmOffset, 4, zk::MKL(kette));
            return true;
        });
    if (c != zk::storage::CheckedChange::Written)
        return fehler(QStringLiteral("Beleg ") + nummer + QStringLiteral(" nicht geschrieben"));
    const int datOffset = liste == BelegListe::Angebote    ? Offset<GLTyp::AnbotKopf>("Dat")
                          : liste == BelegListe::Auftraege ? Offset<GLTyp::AuftragKopf>("Dat")
                                                           : Offset<GLTyp::RechnungKopf>("Dat");
    const std::optional<QString> ordner = dokumente.KundenOrdner(match);
    if (!ordner) return fehler(QStringLiteral("Kein Kundenordner für ") + match);
    // The filing step hands back no path, so it is built again from customer folder, file kind,
    // the header's first ten bytes and its date. These must agree with the name the filing used,
    // or there is no file to attach.
    const QString pdf = BIBModul01::PfadVerbinden(
        *ordner,
        modZk4_01::DokuSysDateiName(t.dateiArt, Text(k->satz, 0, 10).trimmed(), I32(k->satz, datOffset), -1) +
            QStringLiteral(".pdf"));
    if (const CrmErgebnis e = verbindung->AttachFile(chance->Id, pdf, titel); !e)
        return fehler(e.beschreibung);
    freigeben(true);
    return true;
}

StufenAbgleich StufeNachKopf(BelegListe liste, ListenZugang& zugang, int kopfStatus, int status,
                             std::unique_ptr<CrmVerbindung>& verbindung,
                             const VeroeffentlichungsSchritte& schritte) {
    const BelegTabelle& t = Tabelle(liste);
    std::optional<Kopf> k = KopfLesen(t, zugang);
    // A header status other than `kopfStatus` leaves everything untouched. Invoices have no status
    // offset and skip that test.
    if (!k || (t.statOffset >= 0 && I16(k->satz, t.statOffset) != kopfStatus)) return StufenAbgleich::Nichts;
    qint32 kette = I32(k->satz, t.crmOffset);
    // A chain start of 0 means the document has no opportunity yet.
    if (kette == 0)
        return CRMUpload(liste, zugang, status, verbindung, true, std::nullopt, schritte)
                   ? StufenAbgleich::Hochgeladen
                   : StufenAbgleich::Fehler;
    QString id;
    if (!modZk4_01::CRMOpportunityLesenSchreiben(1, kette, QString(), zugang.folgeKanal,
                                                 zugang.folgeHoechster, id))
        return StufenAbgleich::Fehler;
    const zk::grid::GridModel& g = *zugang.grid;
    const double netto =
        NettoBetrag(BetragAusText(g.text(t.betragSpalte, g.activeRow())), F64(k->satz, t.mwstOffset));
    const qint32 tag = t.datOffset >= 0 ? I32(k->satz, t.datOffset) : 0;
    // The result is 1 for a stage set and -1 for an opportunity that is gone; anything else is a
    // failure. `tag > 0` tells whether the date counts: quotes have no date offset, so `tag` is 0
    // and no close date goes along.
    const int r = modZk4_01::CRMUpdateOpportunityStage(
        id.trimmed(), status, verbindung, true, netto, tag > 0,
        QDate::fromString(BIBModul01::NumToDate(tag).trimmed(), QStringLiteral("dd.MM.yyyy")));
    if (r == 1) return StufenAbgleich::Gesetzt;
    if (r != -1) return StufenAbgleich::Fehler;
    qint32 satzNr = k->satzNr;
    const zk::storage::CheckedChange c = zk::storage::ChangeCheckedRecord(
        zugang.kopfKanal, satzNr, Schluessel(k->satz), [&t](QByteArray& satz) {
            // Only the header's pointer is cleared. With 0 in it, the next call takes the document
            // as unpublished and starts the interactive upload.
            satz.replace(t.crmOffset, 4, zk::MKL(0));
            return true;
        });
    return c == zk::storage::CheckedChange::Written ? StufenAbgleich::LinkEntfernt : StufenAbgleich::Fehler;
}

}  // namespace zk::crm
