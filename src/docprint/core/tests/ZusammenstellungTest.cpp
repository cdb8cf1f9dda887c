// The recapitulation: every line's amount from the options, the VAT groups
// of an invoice with the surcharges spread onto them, the project-currency
// total beside a printout in the second currency, the total's label by
// kind and title, and what prints (lines not 0, the discount note, the
// group sums, the VAT block) on the display list.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "docprint/core/Zusammenstellung.h"
#include "printengine/core/PrintEngine.h"
#include "testsupport/Fixture.h"

namespace ZusammenstellungTestDetail {

using namespace zk::docprint;

class Zusammenstellung : public zk::test::Fixture {
protected:
    Zusammenstellung() {
        opt[3] = 1;
        stand.mwst = 20;
        stand.waehrung1 = QStringLiteral("EUR");
        stand.waehrung.Waehrung2 = QStringLiteral("CHF");
        stand.waehrung.Kurs = 2;
    }
    // Every surcharge line of the options set.
    void alleZuschlaege() {
        opt[7] = -5.0;  // 5 % off the positions
        opt[8] = 20.0;
        opt[9] = QStringLiteral("Regie");
        opt[10] = 2.0;
        opt[11] = QStringLiteral("Transport");
        opt[12] = 30.0;
        opt[14] = QStringLiteral("Gebühr");
        opt[15] = 10.0;
    }
    double rechnen(char art, double netto, double nettoFW = 0, double nettoHW = -1) {
        ZusammenstellungVorbereiten(stand.zusammenstellung, opt, stand.mwst);
        return ZusammenstellungRechnen(stand, opt, netto, nettoFW, nettoHW < 0 ? netto : nettoHW, art);
    }
    QStringList drucken(char art, double posRabatt = 0, bool intern = false) {
        zk::print::PrintEngine pp;
        EXPECT_TRUE(pp.StartDoc(3, 1, "T", "H"));
        PrintZusammenstellung(pp, stand, opt, art, posRabatt, intern, 0, 1700);
        pp.EndDoc();
        return pp.Document().pages.at(0).textLines();
    }

    QList<QVariant> opt = QList<QVariant>(31);
    DokumentStand stand;
};

TEST_F(Zusammenstellung, EveryLineOfAQuoteFromItsOptions) {
    alleZuschlaege();
    EXPECT_DOUBLE_EQ(rechnen('A', 1000), 1234);
    const double erwartet[] = {0, 1000, -50, 20, 20, 30, 1020, 204, 1224, 0, 0, 10, 0, 1234};
    for (int n = 1; n <= kZusammenstellungsZeilen; ++n) {
        SCOPED_TRACE(n);
        EXPECT_DOUBLE_EQ(stand.zusammenstellung[std::size_t(n)].betrag, erwartet[n]);
    }
    EXPECT_EQ(stand.zusammenstellung[2].text, QStringLiteral("Nachlass"));
    EXPECT_EQ(stand.zusammenstellung[3].text, QStringLiteral("Pauschalzuschlag"));
    EXPECT_EQ(drucken('A'),
              (QStringList{"LEISTUNGSSUMME 1.000,00", "Nachlass -5,00 % -50,00", "Pauschalzuschlag 20,00",
                           "Regie 2,00 % 20,00", "Transport 30,00", "NETTOSUMME 1.020,00",
                           "zzgl. USt 20,00 % 204,00", "Gebühr 10,00", "ANGEBOTSPREIS 1.234,00"}));
}

// Each line is rounded to the project's decimals; without surcharges the
// net sum line and the lines of 0 do not print.
TEST_F(Zusammenstellung, LinesAreRoundedAndOnlyThoseNotZeroPrint) {
    zk::currentProject().gProjNk = 3;
    opt[7] = 3.3333;
    rechnen('G', 100.005);
    EXPECT_DOUBLE_EQ(stand.zusammenstellung[2].betrag, 3.333);
    EXPECT_DOUBLE_EQ(stand.zusammenstellung[7].betrag, 20.668);  // VAT to the project's decimals

    opt[7] = 0.0;
    zk::currentProject().gProjNk = 2;
    rechnen('B', 500);
    EXPECT_EQ(drucken('B'),
              (QStringList{"LEISTUNGSSUMME 500,00", "zzgl. USt 20,00 % 100,00", "BESTELLSUMME 600,00"}));
}

// An invoice: the percent surcharges spread onto the groups by their
// shares, the fixed ones onto group 0; each group's VAT rounded on its own;
// after the VAT the percent line, the fixed line and the deduction.
TEST_F(Zusammenstellung, AnInvoiceSpreadsItsSurchargesOntoTheVatGroups) {
    stand.titel = QStringLiteral("Rechnung");
    stand.ust[0] = {"Standard", 20, 600, 0, 0, 0.6};
    stand.ust[1] = {"Ermäßigt", 10, 400, 0, 0, 0.4};
    stand.ust[7] = {"Leer", 13, 0.00009, 0, 0, 0};  // not in use
    stand.ustHW = stand.ust;
    stand.ustBenutzt = true;
    opt[7] = 10.0;
    opt[8] = 50.0;
    opt[25] = QStringLiteral("geleistete Zahlungen");
    opt[26] = 100.0;
    opt[27] = 16.67;  // printed under the deduction, added to nothing
    stand.waehrung1 = QStringLiteral("EUR");
    opt[29] = QStringLiteral("Skonto");
    opt[30] = -2.0;
    opt[15] = 5.0;
    EXPECT_DOUBLE_EQ(rechnen('R', 1000), 1150);  // the net total
    EXPECT_DOUBLE_EQ(stand.ust[0].basis, 710);
    EXPECT_DOUBLE_EQ(stand.ust[1].basis, 440);
    EXPECT_DOUBLE_EQ(stand.ust[0].ust, 142);
    EXPECT_DOUBLE_EQ(stand.ust[1].ust, 44);
    EXPECT_DOUBLE_EQ(stand.ust[1].brutto, 484);
    EXPECT_DOUBLE_EQ(stand.ust[7].ust, 0);
    const ZusammenstellungsZeilen& z = stand.zusammenstellung;
    EXPECT_DOUBLE_EQ(z[7].betrag, 186);
    EXPECT_DOUBLE_EQ(z[8].betrag, 1336);
    EXPECT_DOUBLE_EQ(z[9].betrag, -26.72);
    EXPECT_DOUBLE_EQ(z[10].betrag, -100);
    EXPECT_DOUBLE_EQ(z[12].betrag, 1214.28);
    EXPECT_EQ(z[13].text, QStringLiteral("RECHNUNGSSUMME"));
    EXPECT_EQ(drucken('R'),
              (QStringList{"LEISTUNGSSUMME 1.000,00", "Zuschlag 10,00 % 100,00", "Pauschalzuschlag 50,00",
                           "RECHNUNGSSUMME 1.150,00", "0 Standard 20,00 % 710,00 142,00 852,00",
                           "1 Ermäßigt 10,00 % 440,00 44,00 484,00", "zzgl. USt 186,00",
                           "BRUTTOSUMME 1.336,00", "Skonto -2,00 % -26,72", "Pauschalzuschlag 5,00",
                           "abzüglich geleistete Zahlungen -100,00", "davon USt 16,67 EUR",
                           "Forderungsbetrag 1.214,28"}));
}

// A residue of positions that cancel out makes no group: the invoice has
// one rate, and only groups above 0.0001 get VAT.
TEST_F(Zusammenstellung, AResidueBelowTheThresholdMakesNoGroup) {
    stand.ust[0] = {"Standard", 20, 100, 0, 0, 1};
    stand.ust[2] = {"Halb", 10, 0.00004, 0, 0, 0};
    rechnen('R', 100);
    EXPECT_DOUBLE_EQ(stand.zusammenstellung[7].betrag, 20);
    EXPECT_DOUBLE_EQ(stand.ust[2].brutto, 0);
}

// Printed in the second currency, the fixed amounts are converted too;
// the project-currency lines go beside them for the header's total.
TEST_F(Zusammenstellung, TheSecondCurrencyKeepsTheProjectCurrencyTotalBeside) {
    stand.waehrung.WaehrungsModus = 1;
    opt[8] = 20.0;
    EXPECT_DOUBLE_EQ(rechnen('A', 2000, 0, 1000), 2448);
    EXPECT_DOUBLE_EQ(stand.zusammenstellung[3].betrag, 40);
    EXPECT_DOUBLE_EQ(stand.zusammenstellung[3].betragHW, 20);
    EXPECT_DOUBLE_EQ(stand.zusammenstellung[13].betragHW, 1224);

    stand.waehrung.WaehrungsModus = 2;
    rechnen('A', 1000, 2000);
    EXPECT_DOUBLE_EQ(stand.zusammenstellung[13].betragHW, 1224);
    EXPECT_DOUBLE_EQ(stand.zusammenstellung[13].betragFW, 2448);
    EXPECT_TRUE(drucken('A').contains(QStringLiteral("ANGEBOTSPREIS (CHF 2.448,00) 1.224,00")));
}

TEST_F(Zusammenstellung, TheTotalIsNamedByKindAndTitle) {
    struct Fall {
        char art;
        const char* titel;
        const char* summe;
        const char* zahlbetrag;
    };
    const Fall faelle[] = {
        {'A', "", "ANGEBOTSPREIS", "Forderungsbetrag"},
        {'G', "", "AUFTRAGSSUMME", "Forderungsbetrag"},
        {'B', "", "BESTELLSUMME", "Forderungsbetrag"},
        {'R', " rechnung ", "RECHNUNGSSUMME", "Forderungsbetrag"},
        {'R', "Teilrechnung", "SUMME TEILRECHNUNG", "Forderungsbetrag"},
        {'R', "Gutschrift", "SUMME GUTSCHRIFT", "Gutschriftsbetrag"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        stand.titel = QString::fromUtf8(f.titel);
        rechnen(f.art, 10);
        EXPECT_EQ(stand.zusammenstellung[13].text, QString::fromUtf8(f.summe));
        EXPECT_EQ(stand.zusammenstellung[12].text, QString::fromUtf8(f.zahlbetrag));
    }
}

// The discount note after the net sum (not in the maker-internal mode) and
// the group sums when more than one group printed its sum.
TEST_F(Zusammenstellung, TheDiscountNoteAndTheGroupSums) {
    rechnen('A', 300);
    stand.gruppenliste = {{"Erdarbeiten", 100, 0, ""}, {"Variante", 200, 0, "W"}};
    const QStringList mitHinweis = drucken('A', 12.5);
    EXPECT_EQ(
        mitHinweis.mid(0, 5),
        (QStringList{"ZUSAMMENSTELLUNG", "Erdarbeiten 100,00", "Variante (200,00)", "LEISTUNGSSUMME 300,00",
                     "Rabatte von 12,50 EUR auf die Preise sind bereits berücksichtigt."}));
    EXPECT_FALSE(drucken('A', 12.5, true).join(u'|').contains(QStringLiteral("Rabatte")));
    stand.gruppenliste.resize(1);
    EXPECT_FALSE(drucken('A').contains(QStringLiteral("ZUSAMMENSTELLUNG")));
}

}  // namespace ZusammenstellungTestDetail
