// Reading an e-invoice XML back the way a receiver would, and the rules of
// EN 16931 between its amounts (BR-CO-10 to -17 and the per-category
// taxable-amount rules such as BR-S-08), checked in cents.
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
}

}  // namespace CiiPruefung
