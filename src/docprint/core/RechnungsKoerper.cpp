/*
 * Prints an invoice body in one pass over its positions and feeds the header, the invoice list and
 * the e-invoice data from the same sums. The sums run in `druck.Dok` until a row of type "SG"
 * turns them into a recapitulation, writes the amount back and sets them to zero for the next
 * stretch. The e-invoice groups are left out of that reset and add up over the whole document. The
 * payment terms come last, because they work with the amounts the last "SG" row returned.
 */
#include "docprint/core/RechnungsKoerper.h"

#include <cmath>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/core/TextUtil.h"
#include "docprint/core/KoerperTeile.h"
#include "docprint/core/PositionsZeilen.h"
#include "docprint/core/RechnungsBetraege.h"
#include "docprint/core/SpaltenKoepfe.h"
#include "docprint/core/UstGruppen.h"
#include "docprint/core/Zahlungsvereinbarungen.h"
#include "docprint/core/Zusammenstellung.h"
#include "documents/core/DokumentListeRegeln.h"
#include "documents/core/UidNummer.h"
#include "einvoice/core/ERechnungAufbau.h"
#include "einvoice/core/Zahlbetrag.h"
#include "printengine/core/PrintEngine.h"

namespace RechnungsKoerperDetail {

using zk::docprint::DokumentStand;
using zk::docprint::DruckDokument;
using zk::docprint::Zk4DruckenCls;

// Bases up to this size count as zero, so the rounding residue of amounts that cancel out does not
// make a VAT group look used.
constexpr double kFastNull = 0.0001;

// The head texts of an invoice, each with its label.
struct KopfText {
    const char* feld;
    const char* buchstabe;
    const char* label;
};
// The order here is the print order. The labels hold letters outside ASCII and are read with
// fromUtf8, so they must be stored as UTF-8.
constexpr KopfText kKopfTexte[] = {{"PtrTxF", "f", "Für"},
                                   {"PtrTxL", "l", "Leistungszeitraum"},
                                   {"PtrTxV", "v", "Vertragsgrundlagen"},
                                   {"PtrTxR", "r", "Rech.-Unterlagen"}};

// Sets the share of each used group as a fraction: a basis of 250 in a total of 1000 gives 0.25.
// The total can be 0 while groups are in use, for example with bases of 100 and -100, hence
// SichereDivision instead of a plain division.
void Anteile(zk::docprint::UstGruppenTabelle& ust, double gesamt) {
    for (zk::docprint::UstGruppe& g : ust)
        if (std::fabs(g.basis) > kFastNull)
            g.anteil = BIBModul01::SichereDivision(g.basis, gesamt).toDouble();
}

// The bases start again with the running sums: a later grand total
// recaps only its own stretch.
void GruppenLeeren(zk::docprint::UstGruppenTabelle& ust) {
    // Name and rate stay, since they are set once per document and the next stretch needs them
    // again.
    for (zk::docprint::UstGruppe& g : ust) g.basis = g.ust = g.brutto = g.anteil = 0;
}

// The overdue date as the invoice list shows it.
QString ListenDatum(qint32 tag) { return DokumentListeRegeln::DatumText(tag); }

// Under the VAT block: where a group of 0 % is reverse charge (the buyer has
// a VAT number), the reverse charge with the buyer's number, as the
// e-invoice states it.
void Steuerschuld(Zk4DruckenCls& druck, const DruckDokument& dokument) {
    const DokumentStand& d = druck.Dok;
    const QString uid = modZk4_01::GetReUID(GLTyp::RechnungKopf::fromBytes(dokument.kopf.bytes()));
    QString grund;
    // Only groups with a basis in the current stretch count, so this has to run before
    // GruppenLeeren. If several groups give "AE", one text is printed, that of the last.
    for (const zk::docprint::UstGruppe& g : d.ust)
        if (std::fabs(g.basis) > kFastNull) {
            const zk::einvoice::Kategorie k = zk::einvoice::UstKategorie(g.prozent, !uid.isEmpty());
            if (k.code == QLatin1String("AE")) grund = k.grund;
        }
    if (grund.isEmpty()) return;
    zk::print::PrintEngine& pp = *druck.PP();
    pp.SetFont(std::nullopt, 10.0, false);
    pp.PrintText(druck.Spalten[1], grund, 1, true);
    pp.PrintText(druck.Spalten[1], QStringLiteral("UID-Nr. des Leistungsempfängers: ") + uid, 1, true);
}

// The payment terms' amounts of the VAT block just printed: what is to pay
// now, the same in the second currency, and the claim with its retentions
// or what the firm pays back, computed as the e-invoice computes them
// (Abrechnen) from the gross of the VAT block's groups.
zk::docprint::ZahlungsAngaben Zahlung(const DokumentStand& d, const QList<QVariant>& opt) {
    // Needs the recapitulation computed and the groups' gross amounts still in place, which is why
    // Gesamtsumme calls this after ZusammenstellungRechnen and before GruppenLeeren.
    const zk::docprint::ZusammenstellungsZeilen& z = d.zusammenstellung;
    std::vector<double> gruppen;
    for (const zk::docprint::UstGruppe& g : d.ust)
        if (std::fabs(g.basis) > kFastNull) gruppen.push_back(g.brutto);
    const bool zweite = d.waehrung.WaehrungsModus == 1;
    // With no group in use the gross comes from row 8 of the recapitulation. The rate is 1.0
    // except in mode 1, and the currency name below follows the same condition, so the amounts and
    // their currency switch together. The title is compared without outer blanks and regardless of
    // case.
    const zk::einvoice::Abrechnung abrechnung = zk::einvoice::Abrechnen(
        gruppen.empty() ? z[8].betrag : zk::einvoice::Bruttobetrag(gruppen), opt,
        zweite ? d.waehrung.Kurs : 1.0, d.titel.trimmed().toUpper() == QStringLiteral("GUTSCHRIFT"));
    const QString waehrung = zweite ? d.waehrung.Waehrung2 : d.waehrung1;
    zk::docprint::ZahlungsAngaben a;
    a.betrag = z[12].betrag;
    a.betragFW = z[12].betragFW;
    a.einbehalt = zk::einvoice::EinbehaltZeilen(abrechnung, waehrung);
    a.rueckzahlung = zk::einvoice::RueckzahlungText(abrechnung, waehrung);
    return a;
}

// Returns the amount to pay as printed, for the payment terms.
zk::docprint::ZahlungsAngaben Gesamtsumme(Zk4DruckenCls& druck, DruckDokument& dokument) {
    zk::print::PrintEngine& pp = *druck.PP();
    DokumentStand& d = druck.Dok;
    // A position group still open at this row gets its price line first, so that it stands above
    // the recapitulation; one whose sum is practically 0 gets none.
    if (std::fabs(d.summen.gruppe) > 0.00001 && d.gruppeOffen)
        zk::docprint::PrintWahlposPreis(druck, d.gruppeOffen, d.summen.gruppe, d.summen.gruppeFW,
                                        druck.Spalten[1], qint16(druck.DruckOpt.value(3).toInt()),
                                        d.gruppenTitel, druck.Spalten[4], QString());
    Anteile(d.ust, d.summen.gesamt);
    Anteile(d.ustHW, d.summen.gesamtHW);
    zk::docprint::ZusammenstellungVorbereiten(d.zusammenstellung, druck.DruckOpt, d.mwst);
    // Mode 2 takes the second-currency total collected along with the positions; the other modes
    // convert the project total, so 1000.00 at a rate of 1.2345 becomes 1234.50.
    const double fw =
        d.waehrung.WaehrungsModus == 2
            ? d.summen.gesamtFW
            : BIBModul01::RundenNachText(d.summen.gesamt * d.waehrung.Kurs, QStringLiteral("2"));
    zk::docprint::ZusammenstellungRechnen(d, druck.DruckOpt, d.summen.gesamt, fw, d.summen.gesamtHW, 'R');
    zk::docprint::PrintZusammenstellung(pp, d, druck.DruckOpt, 'R', d.summen.posRabatt,
                                        ADRV3ClsIntern::IntLizVWLesen(), druck.Spalten[1], druck.Spalten[4]);
    Steuerschuld(druck, dokument);
    const zk::docprint::ZahlungsAngaben zahlung = Zahlung(d, druck.DruckOpt);
    // Row 12 holds the amount to pay. Its `betragHW` goes to the header and the list, while the
    // payment terms carry `betrag` and `betragFW` of the same row.
    const double total = d.zusammenstellung[12].betragHW;
    zk::docprint::KopfAendern(
        dokument, [total](modZk4_01::DokumentKopf& k) { k.setF64(modZk4_01::KopfRolle::Betrag, total); });
    dokument.melden(modZk4_01::ListenWert::Betrag, zk::docprint::ListenBetrag(total));
    const modZk4_01::DokumentKopf& kopf = dokument.kopf;
    // The open amount is reported anew because it depends on the total just written: 500.00 with
    // 200.00 paid reports 300.00, and 0 if `SKo` is set.
    dokument.melden(modZk4_01::ListenWert::Offen,
                    zk::docprint::ListenBetrag(zk::docprint::OffenerRest(total, kopf.f64(kopf.feld("ZBet")),
                                                                         kopf.f64(kopf.feld("SKo")))));
    // The e-invoice covers every stretch: its groups add them up.
    for (std::size_t g = 0; g < d.ust.size(); ++g) {
        // The rate is assigned and the amounts are added, so two stretches with a basis of 100 and
        // 50 in one group give 150. This has to happen before the groups are cleared below. Both
        // tables are matched by index.
        druck.ERechnungsGruppen[g].prozent = d.ust[g].prozent;
        druck.ERechnungsGruppen[g].basis += d.ust[g].basis;
        druck.ERechnungsGruppen[g].ust += d.ust[g].ust;
        druck.ERechnungsGruppen[g].brutto += d.ust[g].brutto;
    }
    GruppenLeeren(d.ust);
    GruppenLeeren(d.ustHW);
    d.gruppenliste.clear();
    d.summen.zwischen = d.summen.zwischenFW = d.summen.gesamt = d.summen.gesamtFW = d.summen.gesamtHW = 0;
    d.summen.posRabatt = 0;
    // Drucken checks this after the last position and calls KeineGesamtsumme if no "SG" row has
    // set it.
    d.gesamtsummeGefunden = true;
    pp.NewLine();
    pp.SetFont(std::nullopt, 10.0, false);
    return zahlung;
}

// The payment terms, and the overdue day written back while none is set.
// An invoice without a date has no overdue day.
void Zahlungsbedingungen(Zk4DruckenCls& druck, DruckDokument& dokument,
                         zk::docprint::ZahlungsAngaben zahlung) {
    const modZk4_01::DokumentKopf& kopf = dokument.kopf;
    const qint32 datum = kopf.i32(modZk4_01::KopfRolle::Datum);
    // The field is looked up by name and can be null; then 0 is passed on as the day already set,
    // and nothing is written back.
    const GLTyp::FieldInfo* pdat = kopf.feld(std::string_view("PDat"));
    zahlung.verzugGesetzt = pdat ? kopf.i32(pdat) : 0;
    const qint32 verzug = zk::docprint::PrintZahlungsvereinbarungen(
        *druck.PP(), druck.DruckOpt, druck.Dok.waehrung, druck.Spalten[1], druck.Spalten[4], zahlung, datum);
    // A day already in the header is left as it is, so printing the invoice again does not move
    // it.
    if (verzug <= 0 || !pdat || kopf.i32(pdat) >= 1) return;
    zk::docprint::KopfAendern(dokument,
                              [pdat, verzug](modZk4_01::DokumentKopf& k) { k.setI32(pdat, verzug); });
    // Bit 1 marks a cancelled invoice. Its header still receives the day, but the list gets the
    // word "storno", which RechnungslisteDrucken looks for to recognise such rows.
    const bool storno = BIBModul01::BitGesetzt(kopf.roh(modZk4_01::KopfRolle::Bits), 1);
    dokument.melden(modZk4_01::ListenWert::Verzug, storno ? QStringLiteral("storno") : ListenDatum(verzug));
}

}  // namespace RechnungsKoerperDetail

namespace zk::docprint {

void RechnungsKoerper::Drucken(Zk4DruckenCls& druck, DruckDokument& dokument) {
    namespace D = RechnungsKoerperDetail;
    if (!druck.PP()) return;
    zk::print::PrintEngine& pp = *druck.PP();
    if (druck.Dokumente() == 1) druck.UstListe = ReadZMPListe();  // once per run
    // Lines and groups start empty for each document; otherwise those of the previous invoice in
    // the run would be carried into this one.
    druck.ERechnungsZeilen.Leeren();
    druck.ERechnungsGruppen = {};
    DokumentStandSetzen(druck, dokument);
    bool kopftexte = false;
    for (const D::KopfText& t : D::kKopfTexte) kopftexte = kopftexte || KetteDa(dokument, t.feld);
    // One gap for all head texts together, and none if the invoice has no such text.
    if (kopftexte) pp.MoveDown(10);
    for (const D::KopfText& t : D::kKopfTexte) {
        const QString label = QString::fromUtf8(t.label);
        KopfText(druck, dokument, t.feld, QString::fromLatin1(t.buchstabe), label, 300,
                 QStringLiteral("Kopftext / ") + label);
    }
    // A positions pointer of 1 or less means there are none: the body then ends after the head
    // texts, without column heads, totals or payment terms.
    if (dokument.kopf.i32(modZk4_01::KopfRolle::Positionen) <= 1) return;

    qint16 anzahl = 0;
    QList<GLTyp::PosSatz> positionen = PositionenLaden(dokument, anzahl);
    DokumentStand& d = druck.Dok;
    // Positions count from 1. A single one with a group above 0 is enough, and this must be known
    // before SpaltenKoepfe, which decides on the VAT group head by it.
    for (int n = 1; n <= anzahl && !d.ustBenutzt; ++n) d.ustBenutzt = positionen.at(n).UstGr > 0;
    SpaltenKoepfe(druck, true, 10);
    d.ust = UstGruppenAnlegen(druck.UstListe, d.mwst);
    d.ustHW = d.ust;
    d.SummenLeeren();

    // Does nothing unless the run makes an e-invoice. A group number outside the table, such as
    // -1, is taken as group 0, the document's standard rate.
    const NachPosition eZeile = [&druck](const GLTyp::PosSatz& p, double betrag) {
        if (!druck.ERechnung) return;
        const qint16 g = p.UstGr >= 0 && p.UstGr < qint16(druck.Dok.ust.size()) ? p.UstGr : 0;
        druck.ERechnungsZeilen.Aufnehmen(p, betrag, druck.Dok.ust[std::size_t(g)].prozent);
    };
    zk::docprint::ZahlungsAngaben zahlung;
    for (int n = 1; n <= anzahl; ++n) {
        // `zahlung` is replaced at each "SG" row, so the terms below use the last one; without
        // such a row it keeps its default values.
        if (zk::QPTrim(positionen.at(n).ZTyp) == QStringLiteral("SG"))
            zahlung = D::Gesamtsumme(druck, dokument);
        else
            ZeileDrucken(druck, dokument, positionen, anzahl, n, kRechnungsZeilen, eZeile);
    }
    if (!d.gesamtsummeGefunden) KeineGesamtsumme(dokument, QStringLiteral("Die Rechnung "));
    D::Zahlungsbedingungen(druck, dokument, zahlung);
}

}  // namespace zk::docprint
