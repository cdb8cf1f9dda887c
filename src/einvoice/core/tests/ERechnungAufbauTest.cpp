// An e-invoice built from a printed invoice: lines, VAT breakdown, document
// charges and allowances, totals, payment terms, and the invoices refused.
#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "einvoice/core/CiiXml.h"
#include "einvoice/core/ERechnungAufbau.h"
#include "einvoice/core/tests/CiiPruefung.h"
#include "einvoice/core/tests/ERechnungEingabeTestSupport.h"

namespace ERechnungAufbauTestDetail {

using zk::einvoice::ERechnungEingabe;

using ERechnungEingabeTest::Grund;
using ERechnungEingabeTest::Gruppe;
using ERechnungEingabeTest::Zeile;

// A row of the totals table. The test takes a fresh input from Grund, lets aendern change it, runs
// Aufbauen and compares the result with the rest of the row. The rows are filled by position, so a
// field put in the middle shifts the values after it. Money is held in whole cents, 276.00 as
// 27600, so no comparison depends on how a double stores a fraction.
struct Fall {
    const char* name;
    // Empty where a row tests the input of Grund unchanged. The test asks before it calls, because
    // calling an empty std::function throws.
    std::function<void(ERechnungEingabe&)> aendern;
    long long basis, ust, brutto, vorauszahlung, zahlbetrag;  // in cents
    // Compared as a sequence, so the order counts: in the rows with two rates the higher one comes
    // first.
    std::vector<std::pair<QString, double>> kategorien;       // code and rate of the breakdown
    std::vector<QString> zuschlagGruende;                     // "+reason" a charge, "-reason" an allowance
};

// The cases of a printed invoice, each with the totals the VAT block printed.
std::vector<Fall> Faelle() {
    // Grund holds 2 × 90 + 1 × 50 = 230.00 at 20 %, which gives 46.00 of VAT and 276.00 gross.
    // Rows that change only print options keep these three totals and differ in the prepayment and
    // the amount due.
    return {
        {"one group", {}, 23000, 4600, 27600, 0, 27600, {{"S", 20}}, {}},
        {"two groups",
         [](ERechnungEingabe& e) {
             // Positions and VAT block are changed together so that the printed block still fits
             // the lines: 100.00 at 20 % and 200.00 at 10 % give 20.00 of VAT each.
             e.positionen = {Zeile("Arbeit", 1, 100, 20), Zeile("Material", 2, 100, 10)};
             e.ust = {Gruppe(20, 100), Gruppe(10, 200)};
         },
         30000,
         4000,
         34000,
         0,
         34000,
         {{"S", 20}, {"S", 10}},
         {}},
        {"a percent surcharge spread onto both groups",
         [](ERechnungEingabe& e) {
             // Option 7 is a percentage on the document. 5 % of 100.00 and of 200.00 raise the
             // bases to 105.00 and 210.00, with 21.00 of VAT each. The e-invoice needs one charge
             // for each rate, so the same reason is expected twice.
             e.druckOpt[7] = 5.0;
             e.positionen = {Zeile("Arbeit", 1, 100, 20), Zeile("Material", 2, 100, 10)};
             e.ust = {Gruppe(20, 105), Gruppe(10, 210)};
         },
         31500,
         4200,
         35700,
         0,
         35700,
         {{"S", 20}, {"S", 10}},
         {QStringLiteral("+Zuschlag"), QStringLiteral("+Zuschlag")}},
        {"a flat reduction in the header's rate and a named percent line in both groups",
         [](ERechnungEingabe& e) {
             // Option 8 is a flat amount that falls only into the header's rate of 20 %, option 10
             // a percentage with its name in option 9. The percentage is taken from the sums of
             // the positions, not from what the flat amount leaves: 100 - 30 - 1 = 69.00, where 1
             // % of 70 would have led to 69.30. The other group becomes 200 - 2 = 198.00. Three
             // allowances follow, one flat and two for the percentage.
             e.druckOpt[8] = -30.0;
             e.druckOpt[9] = QStringLiteral("Treuerabatt");
             e.druckOpt[10] = -1.0;
             e.positionen = {Zeile("Arbeit", 1, 100, 20), Zeile("Material", 2, 100, 10)};
             e.ust = {Gruppe(20, 69), Gruppe(10, 198)};
         },
         26700,
         3360,
         30060,
         0,
         30060,
         {{"S", 20}, {"S", 10}},
         {QStringLiteral("-Pauschalnachlass"), QStringLiteral("-Treuerabatt"),
          QStringLiteral("-Treuerabatt")}},
        {"0 % for a buyer with a VAT number",
         [](ERechnungEingabe& e) {
             // At a rate of 0 the buyer's VAT number selects the category: with one it is AE, the
             // reverse charge, without one it is E, exempt.
             e.kopf.Mwst = 0;
             e.kopf.UIDNr = QStringLiteral("ATU99999999");
             e.positionen = {Zeile("Bauleistung", 1, 500, 0)};
             e.ust = {Gruppe(0, 500)};
         },
         50000,
         0,
         50000,
         0,
         50000,
         {{"AE", 0}},
         {}},
        {"0 % for a buyer without one",
         [](ERechnungEingabe& e) {
             // The header's rate stays at 20 here, yet the category is E with 0 %: the rate comes
             // from the lines and the VAT block, not from the header.
             e.positionen = {Zeile("Bauleistung", 1, 500, 0)};
             e.ust = {Gruppe(0, 500)};
         },
         50000,
         0,
         50000,
         0,
         50000,
         {{"E", 0}},
         {}},
        {"a deduction of payments made: the gross amount deducted, not also the VAT it holds",
         [](ERechnungEingabe& e) {
             // Option 26 is the gross amount already paid and option 27 the VAT contained in it.
             // Only the 120.00 reduce the claim, 276 - 120 = 156.00; taking off the 20.00 as well
             // would count them twice. The tax base and the VAT stay those of the whole invoice.
             e.druckOpt[25] = QStringLiteral("geleistete Zahlungen");
             e.druckOpt[26] = 120.0;
             e.druckOpt[27] = 20.0;
         },
         23000,
         4600,
         27600,
         12000,
         15600,
         {{"S", 20}},
         {}},
        {"printed in the second currency",
         [](ERechnungEingabe& e) {
             // Option 5 switches to the second currency. The amounts of the lines and the VAT
             // block are taken as they are, only the deduction is multiplied by the factor: 10.00
             // × 1.5 = 15.00, which leaves 276 - 15 = 261.00.
             e.druckOpt[5] = 1;
             e.druckOpt[26] = 10.0;
             e.kopf.FWaeh = QStringLiteral("CHF");
             e.kopf.FWaehF = 1.5;
         },
         23000,
         4600,
         27600,
         1500,
         26100,
         {{"S", 20}},
         {}},
        {"three decimals",
         [](ERechnungEingabe& e) {
             // Three amounts of 33.333 make 33.33 each in cents, 99.99 together, while the printed
             // base of 99.999 rounds to 100.00. The missing cent is carried by a charge of its
             // own, so that lines and charges add up to the base.
             e.positionen = {Zeile("a", 1, 33.333, 20), Zeile("b", 1, 33.333, 20), Zeile("c", 1, 33.333, 20)};
             e.ust = {{20, 99.999, 20.0, 119.999}};
         },
         10000,
         2000,
         12000,
         0,
         12000,
         {{"S", 20}},
         {QStringLiteral("+Rundungsausgleich")}},
        {"a group whose positions cancel out",
         [](ERechnungEingabe& e) {
             // The 10 % positions add up to zero and the printed VAT block leaves that rate out.
             // The breakdown must still hold it, with a base of zero, because lines with this rate
             // are in the invoice.
             e.positionen = {Zeile("Lieferung", 1, 100, 10), Zeile("Rücknahme", 1, -100, 10),
                             Zeile("Arbeit", 1, 50, 20)};
             e.ust = {Gruppe(20, 50)};
         },
         5000,
         1000,
         6000,
         0,
         6000,
         {{"S", 20}, {"S", 10}},
         {}},
        {"two groups of one rate are one category",
         [](ERechnungEingabe& e) {
             // 180.00 and 50.00 at the same rate carry 36.00 and 10.00 of VAT. They are added into
             // one category with 46.00, since a breakdown holds a rate and category once.
             e.ust = {Gruppe(20, 180), Gruppe(20, 50)};
         },
         23000,
         4600,
         27600,
         0,
         27600,
         {{"S", 20}},
         {}},
    };
}

TEST(ERechnungAufbau, TotalsEqualThePrintedOnesAndKeepTheStandardsRules) {
    for (const Fall& f : Faelle()) {
        // Puts the row's name into each failure message below, including those raised inside
        // SummenregelnPruefen.
        SCOPED_TRACE(f.name);
        ERechnungEingabe e = Grund();
        if (f.aendern) f.aendern(e);
        const zk::einvoice::AufbauErgebnis a = zk::einvoice::Aufbauen(e);
        // The checks that follow read through a.rechnung, so a refused invoice has to end the test
        // here; the rows after it are then not run.
        ASSERT_TRUE(a.rechnung) << a.fehler.toStdString();
        const zk::einvoice::Summen& s = a.rechnung->summen;
        EXPECT_EQ(std::llround(s.basis * 100), f.basis);
        EXPECT_EQ(std::llround(s.ust * 100), f.ust);
        EXPECT_EQ(std::llround(s.brutto * 100), f.brutto);
        EXPECT_EQ(std::llround(s.vorauszahlung * 100), f.vorauszahlung);
        EXPECT_EQ(std::llround(s.zahlbetrag * 100), f.zahlbetrag);
        std::vector<std::pair<QString, double>> kategorien;
        for (const auto& g : a.rechnung->steuern)
            kategorien.push_back({g.kategorie.code, g.kategorie.prozent});
        EXPECT_EQ(kategorien, f.kategorien);
        std::vector<QString> gruende;
        for (const auto& z : a.rechnung->zuschlaege)
            gruende.push_back((z.zuschlag ? QStringLiteral("+") : QStringLiteral("-")) + z.grund);
        EXPECT_EQ(gruende, f.zuschlagGruende);
        // The checks above look at the built invoice in memory. This one takes the XML written
        // from it, where the amounts stand as text.
        CiiPruefung::SummenregelnPruefen(zk::einvoice::CiiXml(*a.rechnung));
    }
}

// Each field set here needs some treatment before it can be written: blanks around the title, a
// country of blanks only, a VAT number split over two fields, a currency code in small letters.
// The expectations at the end show what becomes of each.
TEST(ERechnungAufbau, DocumentKindCurrencyPartiesAndLines) {
    ERechnungEingabe e = Grund();
    e.kopf.Tit = QStringLiteral(" Gutschrift ");
    e.kopf.RLndCode = QStringLiteral("  ");
    // The blank after the escape is needed by the compiler too: without it the F of the name would
    // be read as a further hex digit.
    e.kopf.RAdr2 = QStringLiteral("z. H.\x01 Frau Huber");
    e.kopf.UIDNr = QStringLiteral("DE1234567890");
    e.kopf.UIDNr2 = QStringLiteral("12");
    e.druckOpt[5] = 1;
    e.kopf.FWaeh = QStringLiteral("chf");
    e.kopf.FWaehF = 1.5;
    e.positionen.push_back(Zeile("Rücknahme", 2, -10, 20));
    // The returned goods lower the base from 230.00 to 210.00, so the VAT block has to be replaced
    // along with the new position.
    e.ust = {Gruppe(20, 210)};
    const zk::einvoice::AufbauErgebnis a = zk::einvoice::Aufbauen(e);
    ASSERT_TRUE(a.rechnung) << a.fehler.toStdString();
    const zk::einvoice::ERechnung& r = *a.rechnung;
    EXPECT_EQ(r.typCode, QStringLiteral("381"));  // "GUTSCHRIFT": a credit note
    EXPECT_EQ(r.nummer, QStringLiteral("2023-001"));
    EXPECT_EQ(r.datum, QDate(2023, 10, 22));
    EXPECT_EQ(r.waehrung, QStringLiteral("CHF"));
    EXPECT_EQ(r.kaeufer.land, QStringLiteral("AT"));  // none given: the seller's
    // The second field is appended to the first, DE1234567890 and 12, without anything between
    // them.
    EXPECT_EQ(r.kaeufer.uid, QStringLiteral("DE123456789012"));
    ASSERT_EQ(r.zeilen.size(), 3u);
    EXPECT_EQ(r.zeilen[0].einheit, QStringLiteral("H87"));
    // A negative price is written as a positive price of a negative quantity.
    EXPECT_DOUBLE_EQ(r.zeilen[2].preis, 10);
    EXPECT_DOUBLE_EQ(r.zeilen[2].menge, -2);
    EXPECT_DOUBLE_EQ(r.zeilen[2].betrag, -20);
    // A control character of a record's text is not written: XML cannot hold it.
    const QByteArray xml = zk::einvoice::CiiXml(r);
    // The character is dropped, not replaced: the blank seen here is the one that followed it in
    // the record.
    EXPECT_TRUE(xml.contains("<ram:LineTwo>z. H. Frau Huber</ram:LineTwo>"));
    EXPECT_FALSE(xml.contains('\x01'));
    EXPECT_FALSE(xml.contains("IncludedNote"));
}

TEST(ERechnungAufbau, PaymentTermsOfTheTiersWithDays) {
    // The due dates count from the invoice date 22.10.2023: 14 days end on 5.11., 30 days on
    // 21.11. A pDat of 16017 is 17 days after 16000, so 8.11. Rows that leave out titel and
    // bezahlt test an ordinary invoice with nothing deducted.
    struct Termin {
        const char* name;
        // Days and percentage of each tier. The first tier without discount ends the terms and
        // sets the due date, so the 60 days behind the 30 net days do not appear in the text.
        // Without a net tier the last discount tier sets the date.
        std::vector<std::pair<int, double>> stufen;  // options 18/19, 20/21, 22/23
        qint32 pDat;
        const char* text;
        // A null date goes with an empty text: where 276.00 of 276.00 are paid, nothing is due on
        // any day.
        QDate faellig;
        const char* titel = "Rechnung";
        double bezahlt = 0;  // option 26
    } const faelle[] = {
        {"discount then net",
         {{14, 3}, {30, 0}, {60, 0}},
         0,
         "14 Tage 3,00 % Skonto von 276,00 EUR (8,28 EUR), 30 Tage ohne Abzug",
         QDate(2023, 11, 21)},
        {"a first tier without days is skipped",
         {{0, 3}, {10, 2}, {0, 0}},
         0,
         "10 Tage 2,00 % Skonto von 276,00 EUR (5,52 EUR)",
         QDate(2023, 11, 1)},
        {"no tiers: the overdue day", {}, 16017, "Zahlbar ohne Abzug", QDate(2023, 11, 8)},
        {"a credit note: what the firm pays back, by the overdue day",
         {},
         16017,
         "Wir überweisen Ihnen 276,00 EUR",
         QDate(2023, 11, 8),
         "GUTSCHRIFT"},
        {"a credit note with tiers: no discount on what the firm pays",
         {{14, 3}, {30, 0}},
         16017,
         "Wir überweisen Ihnen 276,00 EUR",
         QDate(2023, 11, 8),
         "GUTSCHRIFT"},
        {"a tier of discount on what is left after a deduction: its base and amount",
         {{14, 3}},
         0,
         "14 Tage 3,00 % Skonto von 176,00 EUR (5,28 EUR)",
         QDate(2023, 11, 5),
         "Rechnung",
         100.0},
        {"deductions above the claim: the firm pays back, no discount",
         {{14, 3}},
         16017,
         "Wir überweisen Ihnen 24,00 EUR",
         QDate(2023, 11, 8),
         "Rechnung",
         300.0},
        {"nothing left to pay: no terms", {}, 16017, "", QDate(), "Rechnung", 276.0},
        {"nothing left to pay with tiers: no terms",
         {{14, 3}, {30, 0}},
         16017,
         "",
         QDate(),
         "Rechnung",
         276.0},
    };
    for (const Termin& t : faelle) {
        ERechnungEingabe e = Grund();
        e.kopf.PDat = t.pDat;
        e.kopf.Tit = QString::fromUtf8(t.titel);
        // The discount is worked out on what is left: 276 - 100 = 176.00, of which 3 % are 5.28.
        // With 300 deducted the rest is -24.00, and the text turns into a repayment of 24.00.
        e.druckOpt[26] = t.bezahlt;
        for (std::size_t i = 0; i < t.stufen.size(); ++i) {
            // Days stand at the even options, percentages right behind them: tier 0 fills 18 and
            // 19, tier 1 fills 20 and 21, tier 2 fills 22 and 23. A fourth tier would run into
            // option 25, which holds the text of the deduction.
            e.druckOpt[18 + 2 * int(i)] = t.stufen[i].first;
            e.druckOpt[19 + 2 * int(i)] = t.stufen[i].second;
        }
        const zk::einvoice::AufbauErgebnis a = zk::einvoice::Aufbauen(e);
        ASSERT_TRUE(a.rechnung) << t.name;
        EXPECT_EQ(a.rechnung->zahlungsText, QString::fromUtf8(t.text)) << t.name;
        EXPECT_EQ(a.rechnung->faellig, t.faellig) << t.name;
    }
}

TEST(ERechnungAufbau, InvoicesThatGetNoEInvoiceSayWhy) {
    // Each row spoils one thing in an input that is otherwise accepted, so the message has to come
    // from that change. The last field is the number of the expected text in the catalogue.
    const struct {
        const char* name;
        std::function<void(ERechnungEingabe&)> aendern;
        int text;
    } faelle[] = {
        {"no date", [](ERechnungEingabe& e) { e.kopf.Dat = 0; }, 96510},
        {"no grand total", [](ERechnungEingabe& e) { e.gesamtsummen = 0; }, 96511},
        {"two grand totals", [](ERechnungEingabe& e) { e.gesamtsummen = 2; }, 96512},
        {"seller without a name", [](ERechnungEingabe& e) { e.verkaeufer.name.clear(); }, 96516},
        {"seller without a VAT number", [](ERechnungEingabe& e) { e.verkaeufer.uid.clear(); }, 96514},
        {"seller without a country", [](ERechnungEingabe& e) { e.verkaeufer.land.clear(); }, 96515},
        {"seller with an old country sign",
         [](ERechnungEingabe& e) { e.verkaeufer.land = QStringLiteral("A"); }, 96515},
        {"three VAT groups",
         [](ERechnungEingabe& e) {
             // The bases still add up to 230.00, the sum of the positions, so the totals alone
             // give no reason to refuse.
             e.ust = {Gruppe(20, 100), Gruppe(10, 100), Gruppe(13, 30)};
         },
         96518},
        {"no lines", [](ERechnungEingabe& e) { e.positionen.clear(); }, 96519},
        {"second currency without its code", [](ERechnungEingabe& e) { e.druckOpt[5] = 1; }, 96520},
        {"buyer without a name", [](ERechnungEingabe& e) { e.kopf.RAdr1 = QStringLiteral("   "); }, 96517},
        {"a percent surcharge after the VAT",
         [](ERechnungEingabe& e) {
             // Options 29 and 30 hold the name and percentage of a surcharge on the gross amount;
             // a charge that comes after the VAT belongs to no rate of the breakdown.
             e.druckOpt[29] = QStringLiteral("Zuschlag");
             e.druckOpt[30] = 5.0;
         },
         96529},
        {"an amount charged after the VAT",
         [](ERechnungEingabe& e) {
             // The same holds for a fixed amount, named in option 14 and given in option 15, but
             // it has a message of its own.
             e.druckOpt[14] = QStringLiteral("Bauwesenversicherung");
             e.druckOpt[15] = 12.5;
         },
         96536},
    };
    for (const auto& f : faelle) {
        ERechnungEingabe e = Grund();
        // Called without a check, unlike in the totals test, because every row here has a change.
        f.aendern(e);
        const zk::einvoice::AufbauErgebnis a = zk::einvoice::Aufbauen(e);
        EXPECT_FALSE(a.rechnung) << f.name;
        // A text with placeholders is compared up to its first one.
        EXPECT_TRUE(a.fehler.startsWith(zk::Txt(f.text).section(QLatin1Char('{'), 0, 0)))
            << f.name << ": " << a.fehler.toStdString();
        // A catalogue text that is empty or begins with a placeholder leaves an empty prefix, and
        // every message starts with that. This check still demands that something is said.
        EXPECT_FALSE(a.fehler.isEmpty()) << f.name;
    }
}

}  // namespace ERechnungAufbauTestDetail
