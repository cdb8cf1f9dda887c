// What an invoice asks to be paid, computed once: the rule for a line after
// the VAT, the claim, the retentions and what is to pay now in cents, the
// overpaid final invoice, and the rounding amount that keeps the e-invoice's
// amount due the printed one.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "einvoice/core/ERechnungAufbau.h"
#include "einvoice/core/Zahlbetrag.h"
#include "einvoice/core/tests/ERechnungEingabeTestSupport.h"

namespace ZahlbetragTestDetail {

using zk::einvoice::Abrechnen;
using zk::einvoice::Abrechnung;

QList<QVariant> Optionen(std::map<int, QVariant> werte) {
    QList<QVariant> o(31, QVariant(0.0));
    for (int name : {14, 25, 29}) o[name] = QString();
    for (const auto& [n, v] : werte) o[n] = v;
    return o;
}

TEST(Zahlbetrag, ALineAfterTheVatIsARetentionByItsNameInEitherBox) {
    for (const char* name : {"Haftrücklass", "HAFTRÜCKLASS 3 %", "Deckungsrücklass", "Rücklass", "Einbehalt",
                             "Sicherheitseinbehalt"})
        EXPECT_TRUE(zk::einvoice::IstEinbehaltName(QString::fromUtf8(name))) << name;
    for (const char* name : {"Nachlass", "TR 2025-03", "", "Akontozahlung"})
        EXPECT_FALSE(zk::einvoice::IstEinbehaltName(QString::fromUtf8(name))) << name;

    const struct {
        const char* name;
        std::map<int, QVariant> optionen;
        double vorauszahlung, einbehalten, jetzt;
    } faelle[] = {
        {"a retention as a percent", {{29, QStringLiteral("Haftrücklass")}, {30, -3.0}}, 0, 36, 1164},
        {"a retention as an amount", {{14, QStringLiteral("Haftrücklass 3 %")}, {15, -36.0}}, 0, 36, 1164},
        {"a partial invoice as an amount", {{14, QStringLiteral("TR 2025-03")}, {15, -200.0}}, 200, 0, 1000},
        {"the deduction, a partial invoice and a retention",
         {{26, 500.0},
          {14, QStringLiteral("TR 3")},
          {15, -100.0},
          {29, QStringLiteral("Haftrücklass")},
          {30, -5.0}},
         600,
         60,
         540},
        {"a reduction after the VAT counts as nothing (the e-invoice refuses it)",
         {{29, QStringLiteral("Nachlass")}, {30, -2.0}},
         0,
         0,
         1200},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Abrechnung a = Abrechnen(1200, Optionen(f.optionen), 1.0, false);
        EXPECT_DOUBLE_EQ(a.vorauszahlung, f.vorauszahlung);
        EXPECT_DOUBLE_EQ(a.forderung, 1200 - f.vorauszahlung);
        EXPECT_DOUBLE_EQ(a.einbehalten(), f.einbehalten);
        EXPECT_DOUBLE_EQ(a.jetzt, f.jetzt);
    }
}

// The retention of a 3-decimal gross is taken of the gross in cents, once.
TEST(Zahlbetrag, InAThreeDecimalProjectTheAmountsAfterTheVatAreCents) {
    const auto vorher = zk::currentProject().gProjNk;
    zk::currentProject().gProjNk = 3;
    const Abrechnung a = Abrechnen(zk::einvoice::Cent(471.096),
                                   Optionen({{29, QStringLiteral("Haftrücklass")}, {30, -3.0}}), 1.0, false);
    EXPECT_DOUBLE_EQ(a.gesamt, 471.10);
    EXPECT_DOUBLE_EQ(a.einbehalten(), 14.13);
    EXPECT_DOUBLE_EQ(a.jetzt, 456.97);
    EXPECT_EQ(zk::einvoice::EinbehaltZeilen(a, QStringLiteral("EUR")),
              (QStringList{QStringLiteral("Gesamtforderung 471,10 EUR"),
                           QStringLiteral("davon Haftrücklass 3,00 % einbehalten 14,13 EUR"),
                           QStringLiteral("jetzt zu zahlen 456,97 EUR")}));
    zk::currentProject().gProjNk = vorher;
}

// Deductions above the gross less the retention: the e-invoice is refused;
// without a retention the firm pays back what is above the claim.
TEST(Zahlbetrag, DeductionsAboveTheClaimLeaveTheFirmPaying) {
    const Abrechnung mit = Abrechnen(
        102000, Optionen({{26, 101500.0}, {29, QStringLiteral("Haftrücklass")}, {30, -3.0}}), 1.0, false);
    EXPECT_DOUBLE_EQ(mit.jetzt, -2560);
    EXPECT_FALSE(zk::einvoice::AbrechnungHindernis(mit, QStringLiteral("EUR")).isEmpty());
    EXPECT_FALSE(zk::einvoice::KundeZahlt(mit));
    EXPECT_EQ(zk::einvoice::RueckzahlungText(mit, QStringLiteral("EUR")),
              QStringLiteral("Wir überweisen Ihnen 2.560,00 EUR"));

    const Abrechnung ohne = Abrechnen(102000, Optionen({{26, 102500.0}}), 1.0, false);
    EXPECT_TRUE(zk::einvoice::AbrechnungHindernis(ohne, QStringLiteral("EUR")).isEmpty());
    EXPECT_DOUBLE_EQ(ohne.forderung, -500);

    const Abrechnung gutschrift = Abrechnen(150, Optionen({}), 1.0, true);
    EXPECT_FALSE(zk::einvoice::KundeZahlt(gutschrift));
    EXPECT_EQ(zk::einvoice::RueckzahlungText(gutschrift, QStringLiteral("EUR")),
              QStringLiteral("Wir überweisen Ihnen 150,00 EUR"));
}

// A printed gross a cent above what the groups' cents add up to: that cent
// is the rounding amount, and the amount due is the printed gross.
TEST(Zahlbetrag, ACentBetweenThePrintedGrossAndItsPartsIsTheRoundingAmount) {
    zk::einvoice::ERechnungEingabe e = ERechnungEingabeTest::Grund();
    e.ust = {{20, 230, 46, 276.01}};
    const zk::einvoice::AufbauErgebnis a = zk::einvoice::Aufbauen(e);
    ASSERT_TRUE(a.rechnung) << a.fehler.toStdString();
    EXPECT_DOUBLE_EQ(a.rechnung->summen.brutto, 276);
    EXPECT_DOUBLE_EQ(a.rechnung->summen.rundung, 0.01);
    EXPECT_DOUBLE_EQ(a.rechnung->summen.zahlbetrag, 276.01);
}

}  // namespace ZahlbetragTestDetail
