// Reading an e-invoice XML back the way a receiver would, and the rules of
// EN 16931 between its amounts (BR-CO-10 to -17 and the per-category
// taxable-amount rules such as BR-S-08), checked in cents, with the rule
// that an amount due states its due date or terms (BR-CO-25).
#pragma once

#include <QByteArray>
#include <QString>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace CiiPruefung {

inline long long Cents(const pugi::xml_node& n) { return std::llround(n.text().as_double() * 100.0); }

// A category and rate, the key of a VAT breakdown line.
using Schluessel = std::pair<std::string, long long>;

inline Schluessel KategorieVon(const pugi::xml_node& steuer) {
    return {steuer.child_value("ram:CategoryCode"),
            std::llround(steuer.child("ram:RateApplicablePercent").text().as_double() * 100.0)};
}

struct Gelesen {
    pugi::xml_document doc;
    pugi::xml_node abrechnung;
    pugi::xml_node summen;
    std::vector<pugi::xml_node> zeilen;

    explicit Gelesen(const QByteArray& xml) {
        EXPECT_TRUE(doc.load_buffer(xml.constData(), std::size_t(xml.size())));
        pugi::xml_node t = doc.child("rsm:CrossIndustryInvoice").child("rsm:SupplyChainTradeTransaction");
        for (pugi::xml_node z : t.children("ram:IncludedSupplyChainTradeLineItem")) zeilen.push_back(z);
        abrechnung = t.child("ram:ApplicableHeaderTradeSettlement");
        summen = abrechnung.child("ram:SpecifiedTradeSettlementHeaderMonetarySummation");
    }
    long long summe(const char* name) const { return Cents(summen.child(name)); }
};

// A value as a receiver reads it, in cents, rounded half away from zero
// (with room for the binary error of a product).
inline long long CentsVon(double wert) { return std::llround(wert * 100.0 + (wert < 0 ? -1e-7 : 1e-7)); }

// Each line recomputed as a receiver recomputes it: quantity (BT-129) times
// net price (BT-146) over base quantity (BT-149), plus the line charges, less
// the line allowances, against the line amount (BT-131), in cents; the net
// price is the gross price (BT-148) less its price discount (BT-147), neither
// negative. Returns the line amounts in cents.
inline std::vector<long long> ZeilenPruefen(const QByteArray& xml) {
    Gelesen g(xml);
    std::vector<long long> betraege;
    for (pugi::xml_node z : g.zeilen) {
        const std::string id = z.child("ram:AssociatedDocumentLineDocument").child_value("ram:LineID");
        const pugi::xml_node vereinbarung = z.child("ram:SpecifiedLineTradeAgreement");
        const pugi::xml_node netto = vereinbarung.child("ram:NetPriceProductTradePrice");
        const double preis = netto.child("ram:ChargeAmount").text().as_double();
        const pugi::xml_node basisKnoten = netto.child("ram:BasisQuantity");
        const double basis = basisKnoten ? basisKnoten.text().as_double() : 1.0;
        const pugi::xml_node mengeKnoten =
            z.child("ram:SpecifiedLineTradeDelivery").child("ram:BilledQuantity");
        const double menge = mengeKnoten.text().as_double();
        EXPECT_GE(preis, 0) << "BR-27 line " << id;
        EXPECT_GT(basis, 0) << "line " << id;
        if (basisKnoten) {
            EXPECT_STREQ(basisKnoten.attribute("unitCode").value(), mengeKnoten.attribute("unitCode").value())
                << "BT-150 = BT-130, line " << id;
        }
        if (const pugi::xml_node brutto = vereinbarung.child("ram:GrossPriceProductTradePrice")) {
            const double b = brutto.child("ram:ChargeAmount").text().as_double();
            const double abschlag =
                brutto.child("ram:AppliedTradeAllowanceCharge").child("ram:ActualAmount").text().as_double();
            EXPECT_GE(b, 0) << "BR-28 line " << id;
            EXPECT_NEAR(b - abschlag, preis, 1e-9) << "BT-146 = BT-148 - BT-147, line " << id;
        }
        const pugi::xml_node s = z.child("ram:SpecifiedLineTradeSettlement");
        long long erwartet = CentsVon(menge * preis / basis);
        for (pugi::xml_node a : s.children("ram:SpecifiedTradeAllowanceCharge")) {
            const bool zuschlag =
                std::string(a.child("ram:ChargeIndicator").child_value("udt:Indicator")) == "true";
            EXPECT_FALSE(std::string(a.child_value("ram:Reason")).empty()) << "BR-44 line " << id;
            erwartet += (zuschlag ? 1 : -1) * Cents(a.child("ram:ActualAmount"));
        }
        const long long betrag =
            Cents(s.child("ram:SpecifiedTradeSettlementLineMonetarySummation").child("ram:LineTotalAmount"));
        EXPECT_EQ(betrag, erwartet) << "BT-131 = BT-129 x BT-146 / BT-149 + charges - allowances, line "
                                    << id;
        betraege.push_back(betrag);
    }
    return betraege;
}

// Every total rule of the standard between the XML's amounts.
inline void SummenregelnPruefen(const QByteArray& xml) {
    Gelesen g(xml);
    long long zeilen = 0;
    std::map<Schluessel, long long> proKategorie;
    for (pugi::xml_node z : g.zeilen) {
        const pugi::xml_node s = z.child("ram:SpecifiedLineTradeSettlement");
        const long long betrag =
            Cents(s.child("ram:SpecifiedTradeSettlementLineMonetarySummation").child("ram:LineTotalAmount"));
        zeilen += betrag;
        proKategorie[KategorieVon(s.child("ram:ApplicableTradeTax"))] += betrag;
    }
    long long zuschlaege = 0, nachlaesse = 0;
    for (pugi::xml_node a : g.abrechnung.children("ram:SpecifiedTradeAllowanceCharge")) {
        const bool zuschlag =
            std::string(a.child("ram:ChargeIndicator").child_value("udt:Indicator")) == "true";
        const long long betrag = Cents(a.child("ram:ActualAmount"));
        (zuschlag ? zuschlaege : nachlaesse) += betrag;
        proKategorie[KategorieVon(a.child("ram:CategoryTradeTax"))] += zuschlag ? betrag : -betrag;
    }
    EXPECT_EQ(g.summe("ram:LineTotalAmount"), zeilen) << "BR-CO-10";
    EXPECT_EQ(g.summe("ram:ChargeTotalAmount"), zuschlaege) << "BR-CO-12";
    EXPECT_EQ(g.summe("ram:AllowanceTotalAmount"), nachlaesse) << "BR-CO-11";
    EXPECT_EQ(g.summe("ram:TaxBasisTotalAmount"), zeilen - nachlaesse + zuschlaege) << "BR-CO-13";
    long long ust = 0;
    std::size_t gruppen = 0;
    for (pugi::xml_node s : g.abrechnung.children("ram:ApplicableTradeTax")) {
        ++gruppen;
        const long long basis = Cents(s.child("ram:BasisAmount"));
        const long long betrag = Cents(s.child("ram:CalculatedAmount"));
        const double satz = s.child("ram:RateApplicablePercent").text().as_double();
        ust += betrag;
        EXPECT_EQ(betrag, std::llround(basis * satz / 100.0)) << "BR-CO-17 at " << satz << " %";
        const Schluessel k = KategorieVon(s);
        EXPECT_EQ(basis, proKategorie[k]) << "BR-" << k.first << "-08 at " << satz << " %";
    }
    EXPECT_EQ(gruppen, proKategorie.size()) << "one breakdown line per category and rate";
    EXPECT_EQ(g.summe("ram:TaxTotalAmount"), ust) << "BR-CO-14";
    EXPECT_EQ(g.summe("ram:GrandTotalAmount"), g.summe("ram:TaxBasisTotalAmount") + ust) << "BR-CO-15";
    EXPECT_EQ(
        g.summe("ram:DuePayableAmount"),
        g.summe("ram:GrandTotalAmount") - g.summe("ram:TotalPrepaidAmount") + g.summe("ram:RoundingAmount"))
        << "BR-CO-16";
    const pugi::xml_node bedingungen = g.abrechnung.child("ram:SpecifiedTradePaymentTerms");
    if (g.summe("ram:DuePayableAmount") > 0) {
        EXPECT_TRUE(*bedingungen.child("ram:DueDateDateTime").child_value("udt:DateTimeString") ||
                    *bedingungen.child_value("ram:Description"))
            << "BR-CO-25: an amount due needs a due date (BT-9) or payment terms (BT-20)";
    }
}

}  // namespace CiiPruefung
