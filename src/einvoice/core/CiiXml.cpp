#include "einvoice/core/CiiXml.h"

#include <cmath>

#include "base/xml/XmlDocument.h"

namespace CiiXmlDetail {

using zk::einvoice::Kategorie;
using zk::einvoice::Partei;

constexpr const char* kGuideline = "urn:cen.eu:en16931:2017";

pugi::xml_node Kind(pugi::xml_node eltern, const char* name) { return eltern.append_child(name); }

// A text without the control characters XML cannot hold (a record's text
// may carry one).
QString OhneSteuerzeichen(QString text) {
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'; });
    return text;
}

pugi::xml_node Text(pugi::xml_node eltern, const char* name, const QString& text) {
    pugi::xml_node n = eltern.append_child(name);
    zk::xml::SetXmlText(n, OhneSteuerzeichen(text));
    return n;
}

QString Betrag(double wert) { return QString::number(wert, 'f', 2); }

// Quantities and unit prices as the positions hold them, without trailing zeros.
QString Wert(double wert, int stellen) {
    QString s = QString::number(wert, 'f', stellen);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

void Datum(pugi::xml_node eltern, const char* name, const QDate& datum) {
    pugi::xml_node d =
        Text(Kind(eltern, name), "udt:DateTimeString", datum.toString(QStringLiteral("yyyyMMdd")));
    d.append_attribute("format") = "102";
}

void Partei(pugi::xml_node eltern, const char* name, const Partei& p) {
    pugi::xml_node n = Kind(eltern, name);
    Text(n, "ram:Name", p.name);
    pugi::xml_node a = Kind(n, "ram:PostalTradeAddress");
    if (!p.plz.isEmpty()) Text(a, "ram:PostcodeCode", p.plz);
    if (!p.strasse.isEmpty()) Text(a, "ram:LineOne", p.strasse);
    if (!p.zusatz.isEmpty()) Text(a, "ram:LineTwo", p.zusatz);
    if (!p.ort.isEmpty()) Text(a, "ram:CityName", p.ort);
    Text(a, "ram:CountryID", p.land);
    if (!p.uid.isEmpty()) {
        pugi::xml_node id = Text(Kind(n, "ram:SpecifiedTaxRegistration"), "ram:ID", p.uid);
        id.append_attribute("schemeID") = "VA";
    }
}

// The category of a line or a charge; with `ust` and `basis` that of a group
// of the breakdown, with its VAT, base and exemption reason in the order the
// schema asks.
void Steuer(pugi::xml_node n, const Kategorie& k, const double* ust = nullptr,
            const double* basis = nullptr) {
    if (ust) Text(n, "ram:CalculatedAmount", Betrag(*ust));
    Text(n, "ram:TypeCode", QStringLiteral("VAT"));
    if (basis && !k.grund.isEmpty()) Text(n, "ram:ExemptionReason", k.grund);
    if (basis) Text(n, "ram:BasisAmount", Betrag(*basis));
    Text(n, "ram:CategoryCode", k.code);
    if (basis && !k.grundCode.isEmpty()) Text(n, "ram:ExemptionReasonCode", k.grundCode);
    Text(n, "ram:RateApplicablePercent", Wert(k.prozent, 2));
}

void Zeile(pugi::xml_node transaktion, const zk::einvoice::Zeile& z) {
    pugi::xml_node n = Kind(transaktion, "ram:IncludedSupplyChainTradeLineItem");
    Text(Kind(n, "ram:AssociatedDocumentLineDocument"), "ram:LineID", QString::number(z.nr));
    pugi::xml_node produkt = Kind(n, "ram:SpecifiedTradeProduct");
    if (!z.artNr.isEmpty()) Text(produkt, "ram:SellerAssignedID", z.artNr);
    Text(produkt, "ram:Name", z.text);
    pugi::xml_node vereinbarung = Kind(n, "ram:SpecifiedLineTradeAgreement");
    if (z.bruttoPreis) {
        pugi::xml_node brutto = Kind(vereinbarung, "ram:GrossPriceProductTradePrice");
        Text(brutto, "ram:ChargeAmount", Wert(*z.bruttoPreis, 4));
        if (*z.bruttoPreis > z.preis) {
            pugi::xml_node abschlag = Kind(brutto, "ram:AppliedTradeAllowanceCharge");
            Text(Kind(abschlag, "ram:ChargeIndicator"), "udt:Indicator", QStringLiteral("false"));
            Text(abschlag, "ram:ActualAmount", Wert(*z.bruttoPreis - z.preis, 4));
        }
    }
    pugi::xml_node netto = Kind(vereinbarung, "ram:NetPriceProductTradePrice");
    Text(netto, "ram:ChargeAmount", Wert(z.preis, 4));
    if (z.basisMenge > 0)
        zk::xml::SetXmlText(
            Text(netto, "ram:BasisQuantity", Wert(z.basisMenge, 4)).append_attribute("unitCode"), z.einheit);
    pugi::xml_node menge =
        Text(Kind(n, "ram:SpecifiedLineTradeDelivery"), "ram:BilledQuantity", Wert(z.menge, 4));
    zk::xml::SetXmlText(menge.append_attribute("unitCode"), z.einheit);
    pugi::xml_node abrechnung = Kind(n, "ram:SpecifiedLineTradeSettlement");
    Steuer(Kind(abrechnung, "ram:ApplicableTradeTax"), z.kategorie);
    if (z.nachlass != 0) {
        pugi::xml_node a = Kind(abrechnung, "ram:SpecifiedTradeAllowanceCharge");
        Text(Kind(a, "ram:ChargeIndicator"), "udt:Indicator",
             z.nachlass < 0 ? QStringLiteral("true") : QStringLiteral("false"));
        Text(a, "ram:ActualAmount", Betrag(std::fabs(z.nachlass)));
        if (z.nachlass > 0) Text(a, "ram:ReasonCode", QStringLiteral("95"));  // discount
        Text(a, "ram:Reason", z.nachlassGrund);
    }
    Text(Kind(abrechnung, "ram:SpecifiedTradeSettlementLineMonetarySummation"), "ram:LineTotalAmount",
         Betrag(z.betrag));
}

void Abrechnung(pugi::xml_node transaktion, const zk::einvoice::ERechnung& r) {
    pugi::xml_node n = Kind(transaktion, "ram:ApplicableHeaderTradeSettlement");
    Text(n, "ram:InvoiceCurrencyCode", r.waehrung);
    if (!r.verkaeufer.iban.isEmpty()) {
        pugi::xml_node mittel = Kind(n, "ram:SpecifiedTradeSettlementPaymentMeans");
        Text(mittel, "ram:TypeCode", QStringLiteral("58"));  // SEPA credit transfer
        Text(Kind(mittel, "ram:PayeePartyCreditorFinancialAccount"), "ram:IBANID", r.verkaeufer.iban);
        if (!r.verkaeufer.bic.isEmpty())
            Text(Kind(mittel, "ram:PayeeSpecifiedCreditorFinancialInstitution"), "ram:BICID",
                 r.verkaeufer.bic);
    }
    for (const zk::einvoice::SteuerGruppe& s : r.steuern)
        Steuer(Kind(n, "ram:ApplicableTradeTax"), s.kategorie, &s.ust, &s.basis);
    if (r.leistungVon.isValid()) {  // the invoicing period (BG-14)
        pugi::xml_node periode = Kind(n, "ram:BillingSpecifiedPeriod");
        Datum(periode, "ram:StartDateTime", r.leistungVon);
        Datum(periode, "ram:EndDateTime", r.leistungBis);
    }
    for (const zk::einvoice::Zuschlag& z : r.zuschlaege) {
        pugi::xml_node a = Kind(n, "ram:SpecifiedTradeAllowanceCharge");
        Text(Kind(a, "ram:ChargeIndicator"), "udt:Indicator",
             z.zuschlag ? QStringLiteral("true") : QStringLiteral("false"));
        if (z.prozent) Text(a, "ram:CalculationPercent", Wert(*z.prozent, 4));
        if (z.basis) Text(a, "ram:BasisAmount", Betrag(*z.basis));
        Text(a, "ram:ActualAmount", Betrag(z.betrag));
        Text(a, "ram:Reason", z.grund);
        Steuer(Kind(a, "ram:CategoryTradeTax"), z.kategorie);
    }
    if (!r.zahlungsText.isEmpty() || r.faellig.isValid()) {
        pugi::xml_node t = Kind(n, "ram:SpecifiedTradePaymentTerms");
        if (!r.zahlungsText.isEmpty()) Text(t, "ram:Description", r.zahlungsText);
        if (r.faellig.isValid()) Datum(t, "ram:DueDateDateTime", r.faellig);
    }
    const zk::einvoice::Summen& su = r.summen;
    pugi::xml_node s = Kind(n, "ram:SpecifiedTradeSettlementHeaderMonetarySummation");
    Text(s, "ram:LineTotalAmount", Betrag(su.zeilen));
    Text(s, "ram:ChargeTotalAmount", Betrag(su.zuschlaege));
    Text(s, "ram:AllowanceTotalAmount", Betrag(su.nachlaesse));
    Text(s, "ram:TaxBasisTotalAmount", Betrag(su.basis));
    zk::xml::SetXmlText(Text(s, "ram:TaxTotalAmount", Betrag(su.ust)).append_attribute("currencyID"),
                        r.waehrung);
    if (std::fabs(su.rundung) >= 0.005) Text(s, "ram:RoundingAmount", Betrag(su.rundung));
    Text(s, "ram:GrandTotalAmount", Betrag(su.brutto));
    Text(s, "ram:TotalPrepaidAmount", Betrag(su.vorauszahlung));
    Text(s, "ram:DuePayableAmount", Betrag(su.zahlbetrag));
    if (!r.vorgaenger.isEmpty())
        Text(Kind(n, "ram:InvoiceReferencedDocument"), "ram:IssuerAssignedID", r.vorgaenger);
}

}  // namespace CiiXmlDetail

namespace zk::einvoice {

QByteArray CiiXml(const ERechnung& r) {
    namespace D = CiiXmlDetail;
    pugi::xml_document doc;
    pugi::xml_node wurzel = doc.append_child("rsm:CrossIndustryInvoice");
    wurzel.append_attribute("xmlns:rsm") = "urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100";
    wurzel.append_attribute("xmlns:qdt") = "urn:un:unece:uncefact:data:standard:QualifiedDataType:100";
    wurzel.append_attribute("xmlns:ram") =
        "urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100";
    wurzel.append_attribute("xmlns:udt") = "urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100";

    pugi::xml_node kontext = D::Kind(wurzel, "rsm:ExchangedDocumentContext");
    D::Text(D::Kind(kontext, "ram:GuidelineSpecifiedDocumentContextParameter"), "ram:ID",
            QString::fromLatin1(D::kGuideline));

    pugi::xml_node dokument = D::Kind(wurzel, "rsm:ExchangedDocument");
    D::Text(dokument, "ram:ID", r.nummer);
    D::Text(dokument, "ram:TypeCode", r.typCode);
    D::Datum(dokument, "ram:IssueDateTime", r.datum);
    for (const QString& notiz : r.notizen)
        D::Text(D::Kind(dokument, "ram:IncludedNote"), "ram:Content", notiz);

    pugi::xml_node transaktion = D::Kind(wurzel, "rsm:SupplyChainTradeTransaction");
    for (const Zeile& z : r.zeilen) D::Zeile(transaktion, z);
    pugi::xml_node vereinbarung = D::Kind(transaktion, "ram:ApplicableHeaderTradeAgreement");
    D::Partei(vereinbarung, "ram:SellerTradeParty", r.verkaeufer);
    D::Partei(vereinbarung, "ram:BuyerTradeParty", r.kaeufer);
    if (!r.projekt.isEmpty()) {
        pugi::xml_node projekt = D::Kind(vereinbarung, "ram:SpecifiedProcuringProject");
        D::Text(projekt, "ram:ID", r.projekt);
        D::Text(projekt, "ram:Name", QStringLiteral("Bauvorhaben"));
    }
    D::Kind(transaktion, "ram:ApplicableHeaderTradeDelivery");
    D::Abrechnung(transaktion, r);
    return zk::xml::SaveXml(doc);
}

}  // namespace zk::einvoice
