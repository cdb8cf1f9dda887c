// The e-invoice of a printed invoice, read back from the hybrid PDF the run
// wrote as a receiver reads it: every line recomputed from its quantity and
// prices is the amount the invoice printed for it, and the amount due is the
// printed one, under every option that changes how prices and discounts are
// shown, in both amount modes, with two and three decimals.
#include "docprint/core/tests/ERechnungDruckTestSupport.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace ERechnungDruckTestDetail {

using ERechnungDruckTest::Cents;
using ERechnungDruckTest::ERechnungDruck;
using ERechnungDruckTest::Positionen;
using zk::test::Pos;

struct Fall {
    bool rabatteZeigen;
    qint16 pa, modus, nk;
};

class ERechnungZeilenDruck : public ERechnungDruck, public ::testing::WithParamInterface<Fall> {};

TEST_P(ERechnungZeilenDruck, EveryLineIsThePrintedAmountAsAReceiverRecomputesIt) {
    const Fall f = GetParam();
    zk::currentProject().gRabBerArt = f.modus;
    zk::currentProject().gProjNk = f.nk;
    ui().expectMessage(QStringLiteral("Die E-Rechnung wurde erstellt"));
    const QStringList zeilen =
        drucken(QStringLiteral("R1"), Positionen(), {{16, f.rabatteZeigen ? -1 : 0}}, f.pa);
    const std::vector<long long> gedruckt = positionsBetraege(5);
    ASSERT_EQ(gedruckt.size(), 5u) << zeilen.join(QStringLiteral(" | ")).toStdString();
    const QByteArray xml = xmlAusPdf(QStringLiteral("R1"));
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(CiiPruefung::ZeilenPruefen(xml), gedruckt);
    CiiPruefung::SummenregelnPruefen(xml);
    const CiiPruefung::Gelesen g(xml);
    EXPECT_EQ(g.summe("ram:DuePayableAmount"),
              Cents(Zeile(zeilen, QStringLiteral("Forderungsbetrag")).section(QLatin1Char(' '), -1)));
}

// Printed in the second currency, the lines are written in it, as printed.
TEST_F(ERechnungDruck, LinesPrintedInTheSecondCurrencyAreThePrintedOnes) {
    ui().expectMessage(QStringLiteral("Die E-Rechnung wurde erstellt"));
    const QStringList zeilen =
        drucken(QStringLiteral("W1"), Positionen(), {{5, 1}}, 0, QStringLiteral("Rechnung"), 20, QString(),
                [](modZk4_01::DokumentKopf& k) {
                    k.setText(modZk4_01::KopfRolle::FremdWaehrung, QStringLiteral("CHF"));
                    k.setF64(k.feld(std::string_view("FWaehF")), 0.9413);
                });
    const std::vector<long long> gedruckt = positionsBetraege(5);
    ASSERT_EQ(gedruckt.size(), 5u) << zeilen.join(QStringLiteral(" | ")).toStdString();
    const QByteArray xml = xmlAusPdf(QStringLiteral("W1"));
    EXPECT_TRUE(xml.contains("<ram:InvoiceCurrencyCode>CHF</ram:InvoiceCurrencyCode>"));
    EXPECT_EQ(CiiPruefung::ZeilenPruefen(xml), gedruckt);
    CiiPruefung::SummenregelnPruefen(xml);
    EXPECT_EQ(CiiPruefung::Gelesen(xml).summe("ram:DuePayableAmount"),
              Cents(Zeile(zeilen, QStringLiteral("Forderungsbetrag")).section(QLatin1Char(' '), -1)));
    // The writer's message, shown once by the print run, as the writer's own.
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_EQ(ui().shownMessages()[0].title, zk::Txt(96501));
    EXPECT_EQ(ui().shownMessages()[0].style, zk::MsgStyle::vbInformation);
}

std::vector<Fall> Faelle() {
    std::vector<Fall> faelle;
    for (bool rabatte : {true, false})
        for (qint16 pa : {0, 1})
            for (qint16 modus : {1, 2})
                for (qint16 nk : {2, 3}) faelle.push_back({rabatte, pa, modus, nk});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Optionen, ERechnungZeilenDruck, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                             const Fall& f = i.param;
                             return std::string(f.rabatteZeigen ? "Rabatte" : "ohne") + "_pa" +
                                    std::to_string(f.pa) + "_Modus" + std::to_string(f.modus) + "_nk" +
                                    std::to_string(f.nk);
                         });

// Each option that changes the amount due: the e-invoice's amount due
// (BT-115) is the printed "Forderungsbetrag" with a retention added back
// (money held back is still due), or the writer refuses, says what to
// change, and leaves no file.
TEST_F(ERechnungDruck, TheAmountDueIsThePrintedOneOrThereIsNoEInvoice) {
    const struct {
        const char* name;
        std::map<int, QVariant> optionen;
        const char* meldung;  // nullptr: written
        long long einbehalt;  // cents held back
    } faelle[] = {
        {"nothing after the VAT", {}, nullptr, 0},
        {"a deduction of payments made (gross, with the VAT it holds)",
         {{25, QStringLiteral("Akontozahlung")}, {26, 240.0}, {27, 40.0}},
         nullptr,
         0},
        {"a retention after the VAT", {{29, QStringLiteral("Haftrücklass")}, {30, -5.0}}, nullptr, 16693},
        {"a deduction as the amount after the VAT",
         {{14, QStringLiteral("Teilrechnung 2")}, {15, -12.5}},
         nullptr,
         0},
        {"a surcharge before the VAT and a deduction", {{7, 3.0}, {26, 100.0}}, nullptr, 0},
        {"a percent surcharge after the VAT",
         {{29, QStringLiteral("Zuschlag")}, {30, 2.0}},
         "unter „in Prozent“",
         0},
        {"an amount charged after the VAT: advice that keeps a charge without VAT free of it",
         {{14, QStringLiteral("Mahnspesen")}, {15, 12.5}},
         "Kosten ohne Umsatzsteuer wie Mahnspesen lassen Sie hier stehen",
         0},
    };
    int nr = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString beleg = QStringLiteral("R%1").arg(++nr);
        ui().expectMessage(f.meldung ? QString::fromUtf8(f.meldung)
                                     : QStringLiteral("Die E-Rechnung wurde erstellt"));
        const QStringList zeilen = drucken(beleg, Positionen(), f.optionen);
        const QString forderung =
            Zeile(zeilen, QStringLiteral("Forderungsbetrag")).section(QLatin1Char(' '), -1);
        ASSERT_FALSE(forderung.isEmpty()) << zeilen.join(QStringLiteral(" | ")).toStdString();
        const bool da = QFile::exists(exportOrdner + QLatin1Char('/') + beleg + QStringLiteral(".xml"));
        EXPECT_EQ(da, !f.meldung);
        if (!da) continue;
        const QByteArray xml = xmlAusPdf(beleg);
        EXPECT_EQ(CiiPruefung::Gelesen(xml).summe("ram:DuePayableAmount"), Cents(forderung) + f.einbehalt);
    }
}

// The final invoice of a building contract after three partial invoices: two
// deduction lines (one of them naming two invoices) are the prepaid amount
// (BT-113), each named in a note as the printout lists it, the VAT the
// partial payments held printed under the deduction and in its note; the
// retention stays in the amount due (BT-115 = BT-112 - BT-113) and is stated
// in the payment terms in the words the printout uses.
TEST_F(ERechnungDruck, AFinalInvoiceCarriesItsPartialInvoicesAndItsRetention) {
    ui().expectMessage(QStringLiteral("Die E-Rechnung wurde erstellt"));
    const QStringList zeilen =
        drucken(QStringLiteral("SR1"), {Pos("", "B1", "Rohbau", 1, 100000), Pos("SG", "", "")},
                {{25, QStringLiteral("TR 2025-01 und TR 2025-02")},
                 {26, 48000.0},
                 {27, 8000.0},
                 {14, QStringLiteral("TR 2025-03")},
                 {15, -24000.0},
                 {29, QStringLiteral("Haftrücklass")},
                 {30, -3.0},
                 {18, 30}});
    const QString alles = zeilen.join(QStringLiteral(" | "));
    for (const char* gedruckt :
         {"BRUTTOSUMME 120.000,00", "Haftrücklass -3,00 % -3.600,00", "TR 2025-03 -24.000,00",
          "abzüglich TR 2025-01 und TR 2025-02 -48.000,00", "davon USt 8.000,00 EUR",
          "Forderungsbetrag 44.400,00", "30 Tage bis 29.01.2026 ohne Abzug 44.400,00"})
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(gedruckt))) << gedruckt << "\n" << alles.toStdString();
    // The page also states the XML's amount due, the claim, and what is to pay now.
    const QStringList einbehalt{QStringLiteral("Gesamtforderung 48.000,00 EUR"),
                                QStringLiteral("davon Haftrücklass 3,00 % einbehalten 3.600,00 EUR"),
                                QStringLiteral("jetzt zu zahlen 44.400,00 EUR")};
    for (const QString& z : einbehalt)
        EXPECT_TRUE(zeilen.contains(z)) << z.toStdString() << "\n" << alles.toStdString();
    const QByteArray xml = xmlAusPdf(QStringLiteral("SR1"));
    const CiiPruefung::Gelesen g(xml);
    EXPECT_EQ(g.summe("ram:GrandTotalAmount"), 12000000);
    EXPECT_EQ(g.summe("ram:TotalPrepaidAmount"), 7200000);
    EXPECT_EQ(g.summe("ram:DuePayableAmount"), 4800000);
    const pugi::xml_node bedingungen = g.abrechnung.child("ram:SpecifiedTradePaymentTerms");
    EXPECT_EQ(QString::fromUtf8(bedingungen.child_value("ram:Description")),
              QStringLiteral("30 Tage ohne Abzug; ") + einbehalt.join(QStringLiteral(", ")));
    EXPECT_STREQ(bedingungen.child("ram:DueDateDateTime").child_value("udt:DateTimeString"), "20260129");
    QStringList notizen;
    for (pugi::xml_node n :
         g.doc.child("rsm:CrossIndustryInvoice").child("rsm:ExchangedDocument").children("ram:IncludedNote"))
        notizen << QString::fromUtf8(n.child_value("ram:Content"));
    EXPECT_EQ(
        notizen,
        (QStringList{
            QStringLiteral("abzüglich TR 2025-01 und TR 2025-02: 48.000,00 EUR, davon USt 8.000,00 EUR"),
            QStringLiteral("TR 2025-03: 24.000,00 EUR"),
        }));
}

// The hybrid PDF is titled after the invoice, in its information and its
// XMP, not after the run ("Rechnungen").
TEST_F(ERechnungDruck, ThePdfIsTitledWithTheInvoicesTitleAndNumber) {
    ui().expectMessage(QStringLiteral("Die E-Rechnung wurde erstellt"));
    (void)drucken(QStringLiteral("RE-77"), Positionen(), {});
    const QString pdf = exportOrdner + QStringLiteral("/RE-77.pdf");
    const auto info = ERechnungTest::Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    const auto meta = ERechnungTest::Ausfuehren(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    if (!info || !meta) GTEST_SKIP() << "pdfinfo missing";
    EXPECT_TRUE(
        QString::fromUtf8(*info).contains(QRegularExpression(QStringLiteral("Title:\\s+Rechnung RE-77\n"))))
        << info->toStdString();
    EXPECT_TRUE(meta->contains("<rdf:li xml:lang=\"x-default\">Rechnung RE-77</rdf:li>"))
        << meta->toStdString();
}

// The payment terms and due date of the XML are the ones the printout
// states: the printed tiers and the last tier's day, without tiers "Zahlbar
// ohne Abzug" by the overdue day (so an amount due always has its terms,
// BR-CO-25); a credit note says what the firm pays back, by the overdue day,
// with no tiers and no discount, on the page and in the XML.
TEST_F(ERechnungDruck, TheXmlStatesThePaymentTermsThePrintoutStates) {
    const struct {
        const char* name;
        const char* titel;
        std::map<int, QVariant> optionen;
        const char* text;
        const char* faellig;
        const char* gedruckt;
    } faelle[] = {
        {"a credit note without tiers",
         "GUTSCHRIFT",
         {},
         "Wir überweisen Ihnen 3.338,64 EUR",
         "20260116",
         "Wir überweisen Ihnen 3.338,64 EUR bis 16.01.2026"},
        {"an invoice without tiers",
         "Rechnung",
         {},
         "Zahlbar ohne Abzug",
         "20260116",
         "Zahlbar ohne Abzug bis 16.01.2026"},
        {"a credit note with two tiers",
         "GUTSCHRIFT",
         {{18, 14}, {19, 3.0}, {20, 30}, {21, 0.0}},
         "Wir überweisen Ihnen 3.338,64 EUR",
         "20260116",
         "Wir überweisen Ihnen 3.338,64 EUR bis 16.01.2026"},
        {"an invoice with two tiers: the discount's base and amount",
         "Rechnung",
         {{18, 14}, {19, 3.0}, {20, 30}, {21, 0.0}},
         "14 Tage 3,00 % Skonto von 3.338,64 EUR (100,16 EUR), 30 Tage ohne Abzug",
         "20260129",
         "14 Tage bis 13.01.2026 3,00 % Skonto 3.238,48"},
    };
    int nr = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString beleg = QStringLiteral("G%1").arg(++nr);
        ui().expectMessage(QStringLiteral("Die E-Rechnung wurde erstellt"));
        const QStringList zeilen = drucken(beleg, Positionen(), f.optionen, 0, QString::fromUtf8(f.titel));
        const QString alles = zeilen.join(QStringLiteral(" | "));
        EXPECT_TRUE(zeilen.contains(QStringLiteral("Zahlungsvereinbarungen"))) << alles.toStdString();
        EXPECT_TRUE(alles.contains(QString::fromUtf8(f.gedruckt))) << alles.toStdString();
        if (std::string(f.titel) == "GUTSCHRIFT") {
            EXPECT_FALSE(alles.contains(QStringLiteral("Skonto")) ||
                         alles.contains(QStringLiteral("Zahlbar")))
                << alles.toStdString();
        }
        const QByteArray xml = xmlAusPdf(beleg);
        const CiiPruefung::Gelesen g(xml);
        EXPECT_STREQ(g.doc.child("rsm:CrossIndustryInvoice")
                         .child("rsm:ExchangedDocument")
                         .child_value("ram:TypeCode"),
                     std::string(f.titel) == "GUTSCHRIFT" ? "381" : "380");
        const pugi::xml_node bedingungen = g.abrechnung.child("ram:SpecifiedTradePaymentTerms");
        EXPECT_STREQ(bedingungen.child_value("ram:Description"), f.text);
        EXPECT_STREQ(bedingungen.child("ram:DueDateDateTime").child_value("udt:DateTimeString"), f.faellig);
    }
}

// Printed in both currencies, the amount to pay and the payment tier for the
// same amount show the same second-currency amount: converted once.
TEST_F(ERechnungDruck, BothCurrenciesShowOneSecondAmountForTheAmountToPay) {
    ui().expectMessage(QStringLiteral("Die E-Rechnung wurde erstellt"));
    const QStringList zeilen =
        drucken(QStringLiteral("W2"), Positionen(), {{5, 2}, {18, 30}}, 0, QStringLiteral("Rechnung"), 20,
                QString(), [](modZk4_01::DokumentKopf& k) {
                    k.setText(modZk4_01::KopfRolle::FremdWaehrung, QStringLiteral("CHF"));
                    k.setF64(k.feld(std::string_view("FWaehF")), 0.9413);
                });
    static const QRegularExpression klammer(QStringLiteral("\\(CHF ([0-9.,]+)\\)"));
    const auto zweit = [&](const QString& anfang) {
        return klammer.match(Zeile(zeilen, anfang)).captured(1);
    };
    EXPECT_FALSE(zweit(QStringLiteral("Forderungsbetrag")).isEmpty())
        << zeilen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(zweit(QStringLiteral("30 Tage")), zweit(QStringLiteral("Forderungsbetrag")));
}

// Where the e-invoice states reverse charge (a group of 0 % and a buyer with a
// VAT number), the printout states it with the same text and the buyer's
// number; elsewhere neither does.
TEST_F(ERechnungDruck, ThePrintoutStatesTheReverseChargeWheneverTheXmlDoes) {
    const struct {
        const char* name;
        double mwst;
        const char* uid;
        const char* kategorie;
    } faelle[] = {
        {"0 % to a buyer with a VAT number", 0, "DE123456789", "AE"},
        {"0 % to a buyer without one", 0, "", "E"},
        {"20 % to a buyer with a VAT number", 20, "DE123456789", "S"},
    };
    int nr = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString beleg = QStringLiteral("U%1").arg(++nr);
        ui().expectMessage(QStringLiteral("Die E-Rechnung wurde erstellt"));
        const QStringList zeilen = drucken(beleg, Positionen(), {}, 0, QStringLiteral("Rechnung"), f.mwst,
                                           QString::fromLatin1(f.uid));
        const CiiPruefung::Gelesen g(xmlAusPdf(beleg));
        const pugi::xml_node steuer = g.abrechnung.child("ram:ApplicableTradeTax");
        EXPECT_STREQ(steuer.child_value("ram:CategoryCode"), f.kategorie);
        const QString grund = QString::fromUtf8(steuer.child_value("ram:ExemptionReason"));
        const QString kaeuferUid = QString::fromUtf8(g.doc.child("rsm:CrossIndustryInvoice")
                                                         .child("rsm:SupplyChainTradeTransaction")
                                                         .child("ram:ApplicableHeaderTradeAgreement")
                                                         .child("ram:BuyerTradeParty")
                                                         .child("ram:SpecifiedTaxRegistration")
                                                         .child_value("ram:ID"));
        const bool umkehr = std::string(f.kategorie) == "AE";
        EXPECT_EQ(kaeuferUid, QString::fromLatin1(f.uid));
        EXPECT_EQ(zeilen.contains(grund), umkehr) << grund.toStdString() << "\n"
                                                  << zeilen.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(zeilen.contains(QStringLiteral("UID-Nr. des Leistungsempfängers: ") + kaeuferUid), umkehr);
    }
}

// The recap lines before the VAT: one document charge or allowance per line
// and VAT category, named as the recap names it; a percent line with its
// percent and its base (the category's lines) in both categories, a fixed
// line in the header's rate only, as the printout spreads them.
TEST_F(ERechnungDruck, EachRecapLineIsAChargeOrAllowanceOfItsOwnPerCategory) {
    // A price list whose VAT group 1 is 10 %.
    const QString preisliste = path(QStringLiteral("Liste"));
    zk::test::WriteFile(preisliste + QStringLiteral(".ZMP"), PlTest::ZmpBytes(PlTest::StandardArtikel()));
    qint32 kette = 0;
    {
        PlTest::Zmf zmf(preisliste);
        kette = zmf.Kette(QStringLiteral("u"), QString(), PlTest::P::kGruppenZeile,
                          {PlTest::GruppenZeile(1, QStringLiteral("Ermäßigt"), 10)});
    }
    PlTest::KopfZeiger(preisliste, 1, PlTest::P::Stelle(GLTyp::PLKopf::kFields, "PtrUstGr"), kette);
    zk::currentProject().gPreisliste = preisliste;

    ui().expectMessage(QStringLiteral("Die E-Rechnung wurde erstellt"));
    const QStringList zeilen = drucken(
        QStringLiteral("Z1"),
        {Pos("", "A", "Arbeit", 1, 100), Pos("", "B", "Material", 2, 100, "", 0, 1), Pos("SG", "", "")},
        {{7, 5.0},
         {8, -30.0},
         {9, QStringLiteral("Treuerabatt")},
         {10, -1.5},
         {11, QStringLiteral("Fracht")},
         {12, 12.5}});
    const QByteArray xml = xmlAusPdf(QStringLiteral("Z1"));
    CiiPruefung::SummenregelnPruefen(xml);
    const CiiPruefung::Gelesen g(xml);
    EXPECT_EQ(g.summe("ram:DuePayableAmount"),
              Cents(Zeile(zeilen, QStringLiteral("Forderungsbetrag")).section(QLatin1Char(' '), -1)));
    std::vector<std::string> gelesen;
    for (pugi::xml_node a : g.abrechnung.children("ram:SpecifiedTradeAllowanceCharge")) {
        const bool zuschlag =
            std::string(a.child("ram:ChargeIndicator").child_value("udt:Indicator")) == "true";
        std::string zeile = std::string(zuschlag ? "+" : "-") + a.child_value("ram:Reason") + " " +
                            a.child_value("ram:ActualAmount") + " " +
                            a.child("ram:CategoryTradeTax").child_value("ram:RateApplicablePercent");
        if (a.child("ram:CalculationPercent")) {
            zeile += std::string(" ") + a.child_value("ram:CalculationPercent") + " % of " +
                     a.child_value("ram:BasisAmount");
            EXPECT_EQ(CiiPruefung::Cents(a.child("ram:ActualAmount")),
                      std::llround(a.child("ram:BasisAmount").text().as_double() *
                                   a.child("ram:CalculationPercent").text().as_double()))
                << zeile;
        }
        gelesen.push_back(zeile);
    }
    EXPECT_EQ(gelesen, (std::vector<std::string>{
                           "+Zuschlag 5.00 20 5 % of 100.00",
                           "-Pauschalnachlass 30.00 20",
                           "-Treuerabatt 1.50 20 1.5 % of 100.00",
                           "+Fracht 12.50 20",
                           "+Zuschlag 10.00 10 5 % of 200.00",
                           "-Treuerabatt 3.00 10 1.5 % of 200.00",
                       }));
    // The printout names the fixed line as the XML does.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Pauschalnachlass -30,00")))
        << zeilen.join(QStringLiteral(" | ")).toStdString();
}

// The header's references: the construction project as the project
// reference (BT-11), the invoice referred to as the preceding invoice
// (BT-25); an invoice without them has neither.
TEST_F(ERechnungDruck, TheHeadersReferencesAreWritten) {
    ui().expectMessage(QStringLiteral("Die E-Rechnung wurde erstellt"));
    (void)drucken(QStringLiteral("V1"), Positionen(), {}, 0, QStringLiteral("Rechnung"), 20, QString(),
                  [](modZk4_01::DokumentKopf& k) {
                      k.setText(k.feld(std::string_view("BauVorh")), QStringLiteral("BV-17"));
                      k.setText(k.feld(std::string_view("NrVerweis")), QStringLiteral("2025-0099"));
                  });
    ui().expectMessage(QStringLiteral("Die E-Rechnung wurde erstellt"));
    (void)drucken(QStringLiteral("V2"), Positionen(), {});
    const auto lesen = [&](const QString& nr) {
        const CiiPruefung::Gelesen g(xmlAusPdf(nr));
        const pugi::xml_node t =
            g.doc.child("rsm:CrossIndustryInvoice").child("rsm:SupplyChainTradeTransaction");
        return std::pair<std::string, std::string>{
            t.child("ram:ApplicableHeaderTradeAgreement")
                .child("ram:SpecifiedProcuringProject")
                .child_value("ram:ID"),
            g.abrechnung.child("ram:InvoiceReferencedDocument").child_value("ram:IssuerAssignedID")};
    };
    EXPECT_EQ(lesen(QStringLiteral("V1")), (std::pair<std::string, std::string>{"BV-17", "2025-0099"}));
    EXPECT_EQ(lesen(QStringLiteral("V2")), (std::pair<std::string, std::string>{"", ""}));
}

// The period of supply: the head text "Leistungszeitraum" beginning with a
// period ("01.03.2025 - 31.03.2025", "01.03.2025 bis 31.03.2025") is the
// invoicing period (BG-14), and what the page prints after it goes into a
// note with it; any other text is a note; an invoice without it has neither.
TEST_F(ERechnungDruck, TheServicePeriodOfTheHeadTextIsTheInvoicingPeriodOrANote) {
    const struct {
        const char* name;
        const char* text;
        const char* von;
        const char* bis;
        const char* notiz;
    } faelle[] = {
        {"a period as the export reads it", "{\\rtf1 01.03.2025 - 31.03.2025\\par}", "20250301", "20250331",
         ""},
        {"a period and what the page prints after it", "01.03.2025 - 31.03.2025, Rohbau Stiege 2", "20250301",
         "20250331", "Leistungszeitraum: 01.03.2025 - 31.03.2025, Rohbau Stiege 2"},
        {"a period with \"bis\"", "01.03.2025 bis 31.03.2025", "20250301", "20250331", ""},
        {"a period in words", "{\\rtf1 M\\'e4rz 2025\\par}", "", "", "Leistungszeitraum: März 2025"},
        {"a period that ends before it begins", "31.03.2025 - 01.03.2025", "", "",
         "Leistungszeitraum: 31.03.2025 - 01.03.2025"},
        {"no head text", "", "", "", ""},
    };
    int nr = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString beleg = QStringLiteral("L%1").arg(++nr);
        leistungszeitraum = QString::fromUtf8(f.text);
        ui().expectMessage(QStringLiteral("Die E-Rechnung wurde erstellt"));
        const QStringList zeilen = drucken(beleg, Positionen(), {});
        EXPECT_EQ(Zeile(zeilen, QStringLiteral("Leistungszeitraum")).isEmpty(), !*f.text)
            << zeilen.join(QStringLiteral(" | ")).toStdString();
        const CiiPruefung::Gelesen g(xmlAusPdf(beleg));
        const pugi::xml_node periode = g.abrechnung.child("ram:BillingSpecifiedPeriod");
        EXPECT_STREQ(periode.child("ram:StartDateTime").child_value("udt:DateTimeString"), f.von);
        EXPECT_STREQ(periode.child("ram:EndDateTime").child_value("udt:DateTimeString"), f.bis);
        EXPECT_STREQ(g.doc.child("rsm:CrossIndustryInvoice")
                         .child("rsm:ExchangedDocument")
                         .child("ram:IncludedNote")
                         .child_value("ram:Content"),
                     f.notiz);
    }
}

}  // namespace ERechnungDruckTestDetail
