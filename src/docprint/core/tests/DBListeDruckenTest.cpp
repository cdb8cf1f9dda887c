// The contribution-margin list over a quote or invoice list: the header
// block, the priced positions with their contribution, group subtotals and
// the document total, alternative positions, the rows that print, a page
// per document with the column headings on each, the PDF read back.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"

namespace DBListeDruckenTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::test::Pos;

GLTyp::PosSatz Ek(GLTyp::PosSatz p, double ek) {
    p.EKPreis = ek;
    return p;
}

TEST(DBListeDrucken, QuoteStateNames) {
    EXPECT_EQ(zk::docprint::AnbotStatusText(0), QStringLiteral("Offen"));
    EXPECT_EQ(zk::docprint::AnbotStatusText(5), QStringLiteral("Fremdvergabe"));
    EXPECT_EQ(zk::docprint::AnbotStatusText(11), QStringLiteral("Nachgerufen"));
    EXPECT_EQ(zk::docprint::AnbotStatusText(12), QString());
    EXPECT_EQ(zk::docprint::AnbotStatusText(-1), QString());
}

class DBListe : public zk::test::Fixture {
protected:
    DBListe() { zk::currentProject().gProjekt = projekt; }
    // Writes the documents and lists them, all marked.
    void anlegen(qint16 art, const std::vector<zk::test::TestBeleg>& belege) {
        zk::test::BelegeAnlegen(projekt, art, belege);
        QStringList nummern;
        for (const auto& b : belege) nummern << b.nr;
        zk::test::ListeFuellen(liste, nummern);
        for (int z = 1; z <= liste.maxRows(); ++z) liste.setMarked(z, true);
    }
    static std::function<void(modZk4_01::DokumentKopf&)> Kopf(qint16 stat, qint32 eri) {
        return [=](modZk4_01::DokumentKopf& k) {
            k.setText(k.feld("Adr1"), QStringLiteral("Maier GmbH"));
            k.setText(k.feld("Plz"), QStringLiteral("1010   "));
            k.setText(k.feld("Ort1"), QStringLiteral("Wien"));
            k.setText(k.feld("Zei"), QStringLiteral("MK"));
            k.setI32(k.feld("Dat"), 16800);
            k.setI16(k.feld("Stat"), stat);
            k.setI32(k.feld("EriDat"), eri);
        };
    }

    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
    zk::print::PrintOutputSlot::Scope<zk::test::SeitenTexte> ausgabe;
    zk::docprint::Zk4DruckenCls druck;
};

// Quotes: subtotals by group (the positions before the first heading under
// an empty label), the document total, alternative, zero-quantity, no-cost
// and loss positions; a hidden row and an unmarked one never print; the
// second document on a page of its own, the headings on each.
TEST_F(DBListe, QuotesWithGroupsTotalsAndEdgeCases) {
    zk::test::TestBeleg q1, q2, q3, q4;
    q1.nr = QStringLiteral("Q1");
    q1.kopf = Kopf(3, 16830);
    q1.positionen = {Ek(Pos("N", "100", "Vorab", 2, 50), 30),
                     Pos("*", "01", "Fliesen"),
                     Ek(Pos("N", "101", "Wandfliesen", 10, 200, "", 10), 150),
                     Ek(Pos("N", "102", "Alternative", 5, 100, "W"), 80),
                     Pos("T", "", "Nur Text"),
                     Pos("*", "02", "Sanitaer"),
                     Ek(Pos("N", "103", "Silikon", 0, 10), 5),
                     Pos("N", "104", "Montage", 1, 100),
                     Ek(Pos("N", "105", "Verlust", 1, 50), 80)};
    q2.nr = QStringLiteral("Q2");
    q2.kopf = Kopf(15, 0);
    q2.positionen = {Pos("T", "", "Nur Text")};
    q3.nr = QStringLiteral("Q3");
    q4.nr = QStringLiteral("Q4");
    anlegen(A::Anbot, {q1, q2, q3, q4});
    liste.setRowHidden(3, true);
    liste.setMarked(4, false);
    druck.DBListeDrucken(QStringLiteral("A"), liste);
    ASSERT_EQ(ausgabe->gezeigt, 1);
    ASSERT_EQ(ausgabe->seiten.size(), 2);
    const QString s1 = ausgabe->seiten[0].join(u'|'), s2 = ausgabe->seiten[1].join(u'|');
    const char* erwartet[] = {
        "Anbot Nr.|Q1|Maier GmbH|MK|Tel.:|",  // header block
        "Fax:|Hoffnung 2|1010 Wien|",
        // before the first heading: 2 x 50, cost 60, 66.67 %
        "100|Vorab|2,00|Stk|50,00|50,00|100,00|30,00|60,00|40,00|66,67 %|Summe|100,00|60,00|40,00|66,67 "
        "%|01|Fliesen",
        // 10 % off 200.00: 180.00 net
        "101|Wandfliesen|10,00|Stk|200,00|-10,00 %|180,00|1.800,00|150,00|1.500,00|300,00|20,00 %",
        "102|Alternative|5,00|Stk|100,00|100,00|W|80,00|W|",
        "Summe|01 Fliesen|1.800,00|1.500,00|300,00|20,00 %|02|Sanitaer|",
        "103|Silikon|Stk|10,00|10,00|5,00|104|",                  // quantity 0: the totals blank
        "104|Montage|1,00|Stk|100,00|100,00|100,00|100,00|105|",  // no cost: no percentage
        "105|Verlust|1,00|Stk|50,00|50,00|50,00|80,00|80,00|-30,00|-37,50 %",
        "Summe|02 Sanitaer|150,00|80,00|70,00|87,50 %|Summe|GESAMT|2.050,00|1.640,00|410,00|25,00 %"};
    for (const char* e : erwartet)
        EXPECT_TRUE(s1.contains(QString::fromUtf8(e))) << e << "\n" << s1.toStdString();
    EXPECT_FALSE(s1.contains(QStringLiteral("Nur Text")));
    for (const QString& s : {s1, s2})
        EXPECT_TRUE(
            s.contains(QStringLiteral("Art.Nr.|Artikelbezeichnung|Menge|EH|Einzelpreis|Rabatt%|VK/EH|"
                                      "VK-Gesamt|EK/EH|EK-Gesamt|DB-Gesamt|DB-%")))
            << s.toStdString();
    // The document without priced positions: its block, no sum line, no state name.
    EXPECT_TRUE(s2.contains(QStringLiteral("Anbot Nr.|Q2|")));
    EXPECT_FALSE(s2.contains(QStringLiteral("Summe")));
    for (const char* nie : {"Q3", "Q4"})
        EXPECT_FALSE((s1 + s2).contains(QString::fromUtf8(nie) + u'|')) << nie;
    EXPECT_TRUE(zk::printSettings().gLegende.isEmpty());
}

// Invoices: a heading as the first position gives no group subtotal, only
// the total; no state and no further date; the PDF read back.
TEST_F(DBListe, InvoiceWithOneGroupReadFromItsPdf) {
    zk::test::TestBeleg r1;
    r1.nr = QStringLiteral("R-7");
    r1.kopf = [](modZk4_01::DokumentKopf& k) {
        k.setText(k.feld("RAdr1"), QStringLiteral("Huber"));
        k.setI32(k.feld("Dat"), 16800);
    };
    r1.positionen = {Pos("*", "01", "Arbeit"), Ek(Pos("N", "1", "Stunde", 4, 60), 35)};
    anlegen(A::Rechnung, {r1});
    ausgabe->pdf = path(QStringLiteral("db.pdf"));
    druck.DBListeDrucken(QStringLiteral("R"), liste);
    const QString t = ausgabe->alles();
    EXPECT_TRUE(t.contains(QStringLiteral("Rechnung Nr.|R-7|Huber|"))) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Summe")), 1) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Summe|GESAMT|240,00|140,00|100,00|71,43 %"))) << t.toStdString();
    const QString pdf = zk::test::PdfText(ausgabe->pdf);
    if (pdf.isEmpty()) GTEST_SKIP() << "no pdftotext";
    for (const char* s : {"DB-Aufstellung", "Rechnung Nr.", "R-7", "GESAMT", "71,43 %", "DB-Gesamt"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(s))) << s << "\n" << pdf.toStdString();
}

// The output choice cancelled: nothing printed, the legend name untouched.
TEST_F(DBListe, CancelledOutputPrintsNothing) {
    zk::test::TestBeleg q1;
    q1.nr = QStringLiteral("Q1");
    anlegen(A::Anbot, {q1});
    druck.DBListeDrucken(QStringLiteral("A"), liste, [] { return std::nullopt; });
    druck.DBListeDrucken(QStringLiteral("X"), liste);
    EXPECT_EQ(ausgabe->gezeigt + ausgabe->gedruckt, 0);
    EXPECT_TRUE(zk::printSettings().gLegende.isEmpty());
}

// A selected row whose number the file lacks: the lookup says so, the row
// is skipped without a page or a block of its own.
TEST_F(DBListe, RowNotInTheFileIsSkipped) {
    zk::test::TestBeleg q1;
    q1.nr = QStringLiteral("Q1");
    anlegen(A::Anbot, {q1});
    zk::test::ListeFuellen(liste, {QStringLiteral("Q9"), QStringLiteral("Q1")});
    liste.setMarked(1, true);
    liste.setMarked(2, true);
    ui().expectMessage(QStringLiteral("nicht gefunden"));
    druck.DBListeDrucken(QStringLiteral("A"), liste);
    ASSERT_EQ(ausgabe->seiten.size(), 1);
    EXPECT_TRUE(ausgabe->alles().contains(QStringLiteral("Anbot Nr.|Q1|")));
    EXPECT_FALSE(ausgabe->alles().contains(QStringLiteral("Q9")));
}

}  // namespace DBListeDruckenTestDetail
