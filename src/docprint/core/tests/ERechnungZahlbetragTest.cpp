// What a printed invoice asks to be paid, on the page and in the e-invoice
// read back from the hybrid PDF: one amount to pay with its retention and
// tiers, also in a project of three decimals; the lines after the VAT read
// by one rule in both boxes; deductions above the claim and credit notes
// saying what the firm pays back; nothing to pay stating no terms; the
// second currency's figures of the printed amounts; the service period; the
// refusals of more than two VAT groups.
#include <QRegularExpression>

#include "docprint/core/tests/ERechnungDruckTestSupport.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace ERechnungZahlbetragTestDetail {

using ERechnungDruckTest::Cents;
using ERechnungDruckTest::ERechnungDruck;
using ERechnungDruckTest::Positionen;
using zk::test::Pos;

constexpr const char* kErstellt = "Die E-Rechnung wurde erstellt";

QString Alles(const QStringList& zeilen) { return zeilen.join(QStringLiteral(" | ")); }

// The last amount of a printed line ("Forderungsbetrag 456,963").
QString Betrag(const QString& zeile) { return zeile.section(QLatin1Char(' '), -1); }

// The first amount after one of the words, as the terms state it ("… 1.140,00 EUR").
std::optional<long long> NachWort(const QString& text, const QString& woerter) {
    const QRegularExpression r(QStringLiteral("(?:%1) (-?[0-9.]+,[0-9]+) [A-Z]{3}").arg(woerter));
    const QRegularExpressionMatch m = r.match(text);
    if (!m.hasMatch()) return std::nullopt;
    return Cents(m.captured(1));
}

// The amount held back as the terms state it.
std::optional<long long> Einbehalten(const QString& text) {
    static const QRegularExpression r(
        QStringLiteral("([0-9.]+,[0-9]+) [A-Z]{3} einbehalten|einbehalten ([0-9.]+,[0-9]+) [A-Z]{3}"));
    const QRegularExpressionMatch m = r.match(text);
    if (!m.hasMatch()) return std::nullopt;
    return Cents(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
}

QString Bedingungen(const CiiPruefung::Gelesen& g) {
    return QString::fromUtf8(
        g.abrechnung.child("ram:SpecifiedTradePaymentTerms").child_value("ram:Description"));
}

QString Faellig(const CiiPruefung::Gelesen& g) {
    return QString::fromUtf8(g.abrechnung.child("ram:SpecifiedTradePaymentTerms")
                                 .child("ram:DueDateDateTime")
                                 .child_value("udt:DateTimeString"));
}

QStringList Notizen(const CiiPruefung::Gelesen& g) {
    QStringList notizen;
    for (pugi::xml_node n :
         g.doc.child("rsm:CrossIndustryInvoice").child("rsm:ExchangedDocument").children("ram:IncludedNote"))
        notizen << QString::fromUtf8(n.child_value("ram:Content"));
    return notizen;
}

bool Geschrieben(const QString& ordner, const QString& nr) {
    return QFile::exists(ordner + QLatin1Char('/') + nr + QStringLiteral(".xml"));
}

// A table of invoices of a 3-decimal project with a retention of 2, 3 or
// 5 %: the bold amount to pay, the printed tier, the printed terms and the
// XML's terms state one amount to pay now, and the XML's amount due less
// the retention it states is that amount. Not one invoice differs.
TEST_F(ERechnungDruck, ThreeDecimalInvoicesWithARetentionStateOneAmountToPay) {
    zk::currentProject().gProjNk = 3;
    constexpr int kRechnungen = 40;
    constexpr double kProzente[] = {-2, -3, -5};
    unsigned zufall = 20260129;
    const auto naechste = [&zufall](unsigned bis) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 8) % bis;
    };
    QStringList abweichend;
    for (int i = 0; i < kRechnungen; ++i) {
        const QString nr = QStringLiteral("D%1").arg(i + 1);
        const double menge1 = 1 + naechste(99999) / 1000.0, preis1 = 0.5 + naechste(40000) / 1000.0;
        const double menge2 = 1 + naechste(9999) / 1000.0, preis2 = 1 + naechste(200000) / 1000.0;
        ui().expectMessage(QString::fromLatin1(kErstellt));
        const QStringList zeilen =
            drucken(nr,
                    {Pos("", "F1", "Fliesen", menge1, preis1), Pos("", "K1", "Kleber", menge2, preis2),
                     Pos("SG", "", "")},
                    {{29, QStringLiteral("Haftrücklass")}, {30, kProzente[i % 3]}, {18, 30}});
        const QString alles = Alles(zeilen);
        const CiiPruefung::Gelesen g(xmlAusPdf(nr));
        const QString text = Bedingungen(g);
        const long long fett = Cents(Betrag(Zeile(zeilen, QStringLiteral("Forderungsbetrag"))));
        const long long stufe = Cents(Betrag(Zeile(zeilen, QStringLiteral("30 Tage"))));
        const auto gedruckt = NachWort(alles, QStringLiteral("Forderungsbetrag|jetzt zu zahlen"));
        const auto imXml = NachWort(text, QStringLiteral("Forderungsbetrag|jetzt zu zahlen"));
        const auto einbehalt = Einbehalten(text);
        const long long offen = g.summe("ram:DuePayableAmount") - einbehalt.value_or(0);
        if (!gedruckt || !imXml || !einbehalt || fett != stufe || fett != *gedruckt || fett != *imXml ||
            fett != offen)
            abweichend << nr + QStringLiteral(": ") + Zeile(zeilen, QStringLiteral("Forderungsbetrag")) +
                              QStringLiteral(" / ") + text;
    }
    EXPECT_EQ(abweichend.size(), 0) << abweichend.join(QLatin1Char('\n')).toStdString();
}

// The rule for a line after the VAT, the same in the amount box (options
// 14/15) and the percent box (29/30): a name that says it is held back is a
// retention, stated as held back with the amount due in full; a paid
// partial invoice is the prepaid amount; a reduction's name in either box is
// refused, saying where a retention and where a deduction belong.
TEST_F(ERechnungDruck, ALineAfterTheVatMeansWhatItsNameSaysInEitherBox) {
    const struct {
        const char* name;
        std::map<int, QVariant> optionen;
        const char* meldung;      // nullptr: written
        long long vorausbezahlt;  // BT-113 in cents
        const char* einbehalten;  // what the terms state as held back, "": nothing
    } faelle[] = {
        {"a retention as an amount",
         {{14, QStringLiteral("Haftrücklass 3 %")}, {15, -36.0}},
         nullptr,
         0,
         "davon Haftrücklass 3 % einbehalten 36,00 EUR"},
        {"a retention as a percent",
         {{29, QStringLiteral("Haftrücklass")}, {30, -3.0}},
         nullptr,
         0,
         "davon Haftrücklass 3,00 % einbehalten 36,00 EUR"},
        {"a cover retention as a percent",
         {{29, QStringLiteral("Deckungsrücklass")}, {30, -5.0}},
         nullptr,
         0,
         "davon Deckungsrücklass 5,00 % einbehalten 60,00 EUR"},
        {"a partial invoice as an amount",
         {{14, QStringLiteral("TR 2025-03")}, {15, -240.0}},
         nullptr,
         24000,
         ""},
        {"a reduction as a percent",
         {{29, QStringLiteral("Nachlass")}, {30, -2.0}},
         "weder ein Einbehalt",
         0,
         ""},
        {"a reduction as an amount without a name", {{15, -50.0}}, "ist ein Nachlass", 0, ""},
    };
    int nr = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString beleg = QStringLiteral("N%1").arg(++nr);
        ui().expectMessage(QString::fromUtf8(f.meldung ? f.meldung : kErstellt));
        const QStringList zeilen =
            drucken(beleg, {Pos("", "B1", "Rohbau", 1, 1000), Pos("SG", "", "")}, f.optionen);
        ASSERT_EQ(Geschrieben(exportOrdner, beleg), !f.meldung) << Alles(zeilen).toStdString();
        if (f.meldung) continue;
        const CiiPruefung::Gelesen g(xmlAusPdf(beleg));
        const QString text = Bedingungen(g);
        EXPECT_EQ(g.summe("ram:TotalPrepaidAmount"), f.vorausbezahlt);
        EXPECT_EQ(g.summe("ram:DuePayableAmount"), 120000 - f.vorausbezahlt);
        EXPECT_EQ(text.contains(QStringLiteral("einbehalten")), *f.einbehalten != 0) << text.toStdString();
        if (*f.einbehalten) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(f.einbehalten))) << text.toStdString();
            EXPECT_TRUE(zeilen.contains(QString::fromUtf8(f.einbehalten))) << Alles(zeilen).toStdString();
        }
    }
}

// Deductions above the claim: the page and the e-invoice agree on who owes
// whom. With a retention the e-invoice, whose amount due keeps the retention,
// would make the customer the payer: refused, saying so; without one the
// amount due is negative and the terms say what the firm pays back. No
// discount on an amount the firm owes.
TEST_F(ERechnungDruck, DeductionsAboveTheClaimLeaveTheFirmPayingOnPaperAndInTheXml) {
    const std::map<int, QVariant> stufen{{18, 14}, {19, 3.0}, {20, 30}, {21, 0.0}};
    {
        SCOPED_TRACE("a final invoice whose partial invoices exceed it less the retention");
        std::map<int, QVariant> o = stufen;
        o.insert({{25, QStringLiteral("TR 1 bis 5")},
                  {26, 101500.0},
                  {29, QStringLiteral("Haftrücklass")},
                  {30, -3.0}});
        ui().expectMessage(QStringLiteral("übersteigen die Bruttosumme abzüglich des Einbehalts"));
        const QStringList zeilen =
            drucken(QStringLiteral("UE1"), {Pos("", "B1", "Rohbau", 1, 85000), Pos("SG", "", "")}, o);
        const QString alles = Alles(zeilen);
        EXPECT_FALSE(Geschrieben(exportOrdner, QStringLiteral("UE1")));
        EXPECT_TRUE(zeilen.contains(QStringLiteral("Forderungsbetrag -2.560,00"))) << alles.toStdString();
        EXPECT_TRUE(alles.contains(QStringLiteral("Wir überweisen Ihnen 2.560,00 EUR")))
            << alles.toStdString();
        EXPECT_FALSE(alles.contains(QStringLiteral("Skonto"))) << alles.toStdString();
    }
    {
        SCOPED_TRACE("partial invoices above the gross, no retention");
        std::map<int, QVariant> o = stufen;
        o.insert({{25, QStringLiteral("TR 1 bis 5")}, {26, 102500.0}});
        ui().expectMessage(QString::fromLatin1(kErstellt));
        const QStringList zeilen =
            drucken(QStringLiteral("UE2"), {Pos("", "B1", "Rohbau", 1, 85000), Pos("SG", "", "")}, o);
        const QString alles = Alles(zeilen);
        EXPECT_TRUE(zeilen.contains(QStringLiteral("Forderungsbetrag -500,00"))) << alles.toStdString();
        EXPECT_TRUE(alles.contains(QStringLiteral("Wir überweisen Ihnen 500,00 EUR bis 16.01.2026")))
            << alles.toStdString();
        EXPECT_FALSE(alles.contains(QStringLiteral("Skonto"))) << alles.toStdString();
        const CiiPruefung::Gelesen g(xmlAusPdf(QStringLiteral("UE2")));
        EXPECT_EQ(g.summe("ram:DuePayableAmount"), -50000);
        EXPECT_EQ(Bedingungen(g), QStringLiteral("Wir überweisen Ihnen 500,00 EUR"));
        EXPECT_EQ(Faellig(g), QStringLiteral("20260116"));
    }
}

// What the receiver reads against the page: the page states the claim the
// XML's amount due is, with the retention and what is to pay now, which the
// XML's terms name with words other than the amount due's; the discount's
// base and amount are stated; nothing left to pay prints 0,00 and states no
// terms on the page nor in the XML.
TEST_F(ERechnungDruck, TheReceiverReadsThePagesFiguresInTheXml) {
    const std::map<int, QVariant> stufen{{18, 14}, {19, 3.0}, {20, 30}, {21, 0.0}};
    {
        SCOPED_TRACE("a retention and a discount");
        std::map<int, QVariant> o = stufen;
        o.insert({{29, QStringLiteral("Haftrücklass")}, {30, -5.0}});
        ui().expectMessage(QString::fromLatin1(kErstellt));
        const QStringList zeilen =
            drucken(QStringLiteral("E1"), {Pos("", "B1", "Rohbau", 1, 1000), Pos("SG", "", "")}, o);
        const QString alles = Alles(zeilen);
        for (const char* z :
             {"Forderungsbetrag 1.140,00", "14 Tage bis 13.01.2026 3,00 % Skonto 1.105,80",
              "Gesamtforderung 1.200,00 EUR", "davon Haftrücklass 5,00 % einbehalten 60,00 EUR",
              "jetzt zu zahlen 1.140,00 EUR"})
            EXPECT_TRUE(zeilen.contains(QString::fromUtf8(z))) << z << "\n" << alles.toStdString();
        const CiiPruefung::Gelesen g(xmlAusPdf(QStringLiteral("E1")));
        EXPECT_EQ(g.summe("ram:DuePayableAmount"), 120000);  // the page's "Gesamtforderung"
        EXPECT_EQ(Bedingungen(g),
                  QStringLiteral("14 Tage 3,00 % Skonto von 1.140,00 EUR (34,20 EUR), 30 Tage ohne Abzug; "
                                 "Gesamtforderung 1.200,00 EUR, davon Haftrücklass 5,00 % einbehalten 60,00 "
                                 "EUR, jetzt zu zahlen 1.140,00 EUR"));
    }
    {
        SCOPED_TRACE("fully prepaid");
        std::map<int, QVariant> o = stufen;
        o.insert({{25, QStringLiteral("Akontozahlung")}, {26, 1200.0}});
        ui().expectMessage(QString::fromLatin1(kErstellt));
        const QStringList zeilen =
            drucken(QStringLiteral("E2"), {Pos("", "B1", "Rohbau", 1, 1000), Pos("SG", "", "")}, o);
        const QString alles = Alles(zeilen);
        EXPECT_TRUE(zeilen.contains(QStringLiteral("Forderungsbetrag 0,00"))) << alles.toStdString();
        EXPECT_FALSE(alles.contains(QStringLiteral("Skonto")) || alles.contains(QStringLiteral("Zahlbar")) ||
                     alles.contains(QStringLiteral("Tage bis")))
            << alles.toStdString();
        const CiiPruefung::Gelesen g(xmlAusPdf(QStringLiteral("E2")));
        EXPECT_EQ(g.summe("ram:DuePayableAmount"), 0);
        EXPECT_FALSE(g.abrechnung.child("ram:SpecifiedTradePaymentTerms"));
    }
}

// A 3-decimal project: the VAT is its base times its rate in the project's
// decimals; the e-invoice states the printed amounts in cents and the
// amount to pay is the page's.
TEST_F(ERechnungDruck, AThreeDecimalProjectPrintsItsVatWithItsDecimals) {
    zk::currentProject().gProjNk = 3;
    ui().expectMessage(QString::fromLatin1(kErstellt));
    const QStringList zeilen =
        drucken(QStringLiteral("K1"), {Pos("", "F1", "Fliesen", 1, 973.108), Pos("SG", "", "")}, {});
    const QString alles = Alles(zeilen);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("zzgl. USt 20,00 % 194,622"))) << alles.toStdString();
    EXPECT_TRUE(zeilen.contains(QStringLiteral("BRUTTOSUMME 1.167,730"))) << alles.toStdString();
    const CiiPruefung::Gelesen g(xmlAusPdf(QStringLiteral("K1")));
    EXPECT_EQ(g.summe("ram:TaxTotalAmount"), 19462);
    EXPECT_EQ(g.summe("ram:DuePayableAmount"),
              Cents(Betrag(Zeile(zeilen, QStringLiteral("Forderungsbetrag")))));
}

// Both currencies: the second currency's VAT is of its printed net sum (the
// positions' amounts each converted and rounded, 30 x 0,50 CHF, not the EUR
// sum converted), and no text runs into another on any line of the page.
TEST_F(ERechnungDruck, BothCurrenciesComputeFromThePrintedSecondAmountsAndNothingOverlaps) {
    std::vector<GLTyp::PosSatz> positionen(30, Pos("", "K1", "Kleinteil", 1, 0.53));
    positionen.push_back(Pos("SG", "", ""));
    ui().expectMessage(QString::fromLatin1(kErstellt));
    const QStringList zeilen =
        drucken(QStringLiteral("W3"), positionen, {{5, 2}, {18, 10}, {19, 2.0}, {20, 30}}, 0,
                QStringLiteral("Rechnung"), 20, QString(), [](modZk4_01::DokumentKopf& k) {
                    k.setText(modZk4_01::KopfRolle::FremdWaehrung, QStringLiteral("CHF"));
                    k.setF64(k.feld(std::string_view("FWaehF")), 0.9413);
                });
    const QString alles = Alles(zeilen);
    static const QRegularExpression klammer(QStringLiteral("\\(CHF ([0-9.,]+)\\)"));
    const long long netto = Cents(klammer.match(Zeile(zeilen, QStringLiteral("RECHNUNGSSUMME"))).captured(1));
    const long long ust = Cents(klammer.match(Zeile(zeilen, QStringLiteral("zzgl. USt"))).captured(1));
    ASSERT_EQ(netto, 1500) << alles.toStdString();
    EXPECT_EQ(ust, std::llround(netto * 0.2)) << alles.toStdString();
    int ueberlappend = 0;
    for (const zk::print::PrintPage& seite : druck.PP()->Document().pages)
        for (std::size_t i = 0; i < seite.items.size(); ++i)
            for (std::size_t j = i + 1; j < seite.items.size(); ++j) {
                const auto& a = seite.items[i];
                const auto& b = seite.items[j];
                if (a.text.trimmed().isEmpty() || b.text.trimmed().isEmpty()) continue;
                if (std::fabs(a.box.top() - b.box.top()) > 1.0) continue;  // another line
                if (a.box.right() > b.box.left() + 0.5 && b.box.right() > a.box.left() + 0.5) {
                    ++ueberlappend;
                    ADD_FAILURE() << "\"" << a.text.toStdString() << "\" runs into \"" << b.text.toStdString()
                                  << "\"";
                }
            }
    EXPECT_EQ(ueberlappend, 0);
}

// More than two VAT groups are refused in the form of the other refusals,
// naming the rates and the line that makes the third group, with advice.
TEST_F(ERechnungDruck, MoreThanTwoVatGroupsNameTheLineThatMakesTheThird) {
    const QString preisliste = path(QStringLiteral("Liste"));
    zk::test::WriteFile(preisliste + QStringLiteral(".ZMP"), PlTest::ZmpBytes(PlTest::StandardArtikel()));
    qint32 kette = 0;
    {
        PlTest::Zmf zmf(preisliste);
        kette = zmf.Kette(QStringLiteral("u"), QString(), PlTest::P::kGruppenZeile,
                          {PlTest::GruppenZeile(1, QStringLiteral("Ermäßigt"), 10),
                           PlTest::GruppenZeile(2, QStringLiteral("Sonder"), 13)});
    }
    PlTest::KopfZeiger(preisliste, 1, PlTest::P::Stelle(GLTyp::PLKopf::kFields, "PtrUstGr"), kette);
    zk::currentProject().gPreisliste = preisliste;
    const struct {
        const char* name;
        std::vector<GLTyp::PosSatz> positionen;
        const char* meldung;
    } faelle[] = {
        {"two rates of the positions and a fixed line at the header's rate",
         {Pos("", "A", "Arbeit", 1, 100, "", 0, 1), Pos("", "B", "Material", 2, 100, "", 0, 2),
          Pos("SG", "", "")},
         "die Pauschalzeile „Fracht“ der Zusammenstellung steht im Satz des Rechnungskopfs (20 %)"},
        {"three rates of the positions",
         {Pos("", "A", "Arbeit", 1, 100), Pos("", "B", "Material", 2, 100, "", 0, 1),
          Pos("", "C", "Sonder", 1, 50, "", 0, 2), Pos("SG", "", "")},
         "Die Positionen haben die Sätze 20 %, 10 %, 13 %. Eine E-Rechnung weist höchstens 2"},
    };
    int nr = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString beleg = QStringLiteral("G%1").arg(++nr);
        ui().expectMessage(QStringLiteral("Die E-Rechnung wurde nicht erstellt."));
        (void)drucken(beleg, f.positionen, {{11, QStringLiteral("Fracht")}, {12, 12.5}});
        ASSERT_EQ(ui().shownMessages().size(), std::size_t(nr));
        const zk::MessageRequest& m = ui().shownMessages().back();
        EXPECT_EQ(m.title, zk::Txt(96501));
        EXPECT_TRUE(m.text.contains(QString::fromUtf8(f.meldung))) << m.text.toStdString();
        EXPECT_FALSE(Geschrieben(exportOrdner, beleg));
    }
}

}  // namespace ERechnungZahlbetragTestDetail
