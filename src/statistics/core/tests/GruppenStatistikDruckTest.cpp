// The statistics by goods group on the display list: the group table of the
// price list, group changes with the 0.0001 rule, "nicht zugewiesen", the
// columns in portrait and landscape, the total and the workbook rows, a
// cancel after n records.
#include <gtest/gtest.h>

#include "base/core/PrintSettings.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "printengine/core/PrintEngine.h"
#include "statistics/core/GruppenStatistikDruck.h"
#include "statistics/core/StatistikArbeitsdatei.h"
#include "statistics/core/StatistikBlatt.h"
#include "statistics/core/tests/DruckAbbruch.h"

namespace {

using namespace zk::statistics;

// Fills a work file with statistics records, prints it into a display list and checks text lines,
// column positions and workbook rows. gruppen() writes the group table into a price list, from
// which GruppenLaden reads it back; satz() appends one record. GruppenStatistikDrucken then takes
// the work file, the settings in auftrag and the table. The printout compares each record with the
// one before it, so the tests append theirs already grouped.
class GruppenDruck : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        DialogeTest::Projekt::SetUp();
        pl = folder() + QStringLiteral("/PL");
        zk::test::WriteFile(pl + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}));
    }
    void gruppen(const QList<std::pair<qint16, QString>>& g) {
        QStringList zeilen;
        for (const auto& [nr, name] : g) zeilen << PlTest::GruppenZeile(nr, name, 0);
        qint32 kopf = 0;
        {
            // The block ends the life of zmf before KopfZeiger writes to the same price list by
            // its path.
            PlTest::Zmf zmf(pl);
            kopf = zmf.Kette(QStringLiteral("w"), QString(), zk::pricelist::kGruppenZeile, zeilen);
        }
        // The head of the price list must point to the new chain, or the groups would not be
        // found.
        PlTest::KopfZeiger(pl, 1, zk::pricelist::kKopfPtrWGr, kopf);
    }
    // A record of customer `kd`, group `gr`, quantity 1 at `netto`, purchase price `ek`.
    void satz(const char* kd, qint16 gr, double netto, double ek = 0, const char* nr = "A1") {
        StatistikKopf k{QString::fromLatin1(nr), QString::fromLatin1(kd), 0, QString()};
        GLTyp::PosSatz p;
        modZk4_01::PositionLeeren(p);
        p.ArtNr = QStringLiteral("ART");
        p.ArtBez = QStringLiteral("Artikeltext");
        p.Mg = 1;
        p.EP = netto;
        p.EKPreis = ek;
        p.EH = QStringLiteral("STK");
        // The record is built with kundenZuerst as it stands at this moment, so a test has to set
        // that flag before its first satz().
        ASSERT_TRUE(datei.anfuegen(GruppenSatz(k, p, gr, auftrag.kundenZuerst)));
    }
    QStringList zeilen() {
        QStringList z;
        for (const auto& s : pp.Document().pages) z += s.textLines();
        return z;
    }
    // Position of the first text item that equals `text`, measured from the left margin, or -1 if
    // there is none. The item must match as a whole: "35,00" finds the amount, not the line it
    // stands in.
    double x(const QString& text) {
        for (const auto& s : pp.Document().pages)
            for (const auto& i : s.items)
                if (i.kind == zk::print::ItemKind::Text && i.text == text)
                    return i.anchorX - pp.PageMarginLeft() - pp.LeftMargin();
        return -1;
    }

    QString pl;
    StatistikArbeitsdatei datei{folder(), kGruppenSatzLaenge};
    zk::print::PrintEngine pp;
    GruppenDruckAuftrag auftrag{QStringLiteral("A"), QString(), 2};
};

// The number 3 occurs twice: both rows stay in the table, and the name lookup takes the first.
// Group 0 has a fixed name without a table row, and an unknown number gives an empty name.
TEST_F(GruppenDruck, GroupTableFromThePriceListAndNames) {
    gruppen({{3, QStringLiteral("Fliesen")}, {5, QStringLiteral("Estrich")}, {3, QStringLiteral("doppelt")}});
    const QList<StatistikGruppe> t = GruppenLaden(pl, false);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(GruppenName(t, 3), QStringLiteral("Fliesen"));
    EXPECT_EQ(GruppenName(t, 0), QStringLiteral("nicht zugewiesen"));
    EXPECT_EQ(GruppenName(t, 9), QString());
    EXPECT_TRUE(GruppenLaden(pl, true).isEmpty());  // no cost types
}

TEST_F(GruppenDruck, GroupsFirstWithSumsSkipsGroupsBelowTheLimit) {
    gruppen({{3, QStringLiteral("Fliesen")}});
    auftrag.gruppensummen = true;
    satz("HUBER", 0, 10);
    satz("HUBER", 3, 20);
    satz("MAIER", 3, 5);
    satz("HUBER", 7, 0.00005);  // group 7 sums below the limit: no sum line, no export row
    StatistikBlatt blatt(StatistikModus::Warengruppen, QStringLiteral("A"));
    ASSERT_TRUE(GruppenStatistikDrucken(pp, datei, auftrag, GruppenLaden(pl, false), &blatt));
    const QStringList z = zeilen();
    EXPECT_TRUE(z.contains(QStringLiteral("0 nicht zugewiesen"))) << z.join(u'|').toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("Summe nicht zugewiesen 10,00")));
    EXPECT_TRUE(z.contains(QStringLiteral("Summe Fliesen 25,00")));
    // 10 + 25; the 0.00005 of group 7 is lost in the rounding to two places.
    EXPECT_TRUE(z.contains(QStringLiteral("Gesamtsumme 35,00")));
    ASSERT_EQ(blatt.blatt().rows.size(), 3u);  // the heads, then a row per group
    // Row 0 holds the heads, row 1 group 0 and row 2 group 3, with 20 + 5 = 25 over both
    // customers.
    EXPECT_EQ(blatt.blatt().rows.at(2).at(0).toString(), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(blatt.blatt().rows.at(2).at(2).toDouble(), 25);
    // The anchor of the total lies on the right edge of the page width, so amounts of different
    // length end in line.
    EXPECT_EQ(x(QStringLiteral("35,00")), pp.GetPageWidth());
    EXPECT_EQ(pp.Document().title, QStringLiteral("Anbotsstatistik - Warengruppen"));
}

TEST_F(GruppenDruck, DetailColumnsInPortraitAndLandscape) {
    gruppen({{3, QStringLiteral("Fliesen")}});
    auftrag.gruppensummen = auftrag.detail = true;
    satz("HUBER", 3, 100, 60);
    ASSERT_TRUE(GruppenStatistikDrucken(pp, datei, auftrag, GruppenLaden(pl, false), nullptr));
    EXPECT_EQ(x(QStringLiteral("Artikeltext")), 450);
    EXPECT_EQ(x(QStringLiteral("Mg")), 1220);
    EXPECT_EQ(x(QStringLiteral("VK-Preis")), 1500);
    // Without ekPreis the purchase price column is left out, and x() reports -1.
    EXPECT_EQ(x(QStringLiteral("EK-Preis")), -1);

    // A second engine starts with an empty document, so the columns of the first printout can't be
    // found by mistake. x() looks at pp, which is why the positions are worked out here.
    zk::print::PrintEngine quer;
    auftrag.ekPreis = true;
    ASSERT_TRUE(GruppenStatistikDrucken(quer, datei, auftrag, GruppenLaden(pl, false), nullptr));
    double ekX = -1, deltaX = -1;
    for (const auto& i : quer.Document().pages.at(0).items) {
        const double xx = i.anchorX - quer.PageMarginLeft() - quer.LeftMargin();
        if (i.text == QStringLiteral("EK-Preis")) ekX = xx;
        if (i.text == QStringLiteral("Delta VK-EK")) deltaX = xx;
    }
    // With ekPreis the purchase price takes the place at 1500 that the sales price had without it.
    EXPECT_EQ(ekX, 1500);
    EXPECT_EQ(deltaX, 2550);
    EXPECT_TRUE(
        quer.Document().pages.at(0).textLines().contains(QStringLiteral("Gesamtsumme 60,00 100,00 40,00")));
}

// Without group sums the groups of a customer merge into one line: 10 + 15 = 25 for HUBER. No
// group name is printed, so an empty table will do.
TEST_F(GruppenDruck, CustomersFirstWithoutSumsGivesOneLinePerCustomer) {
    auftrag.kundenZuerst = true;
    satz("HUBER", 1, 10);
    satz("HUBER", 2, 15);
    satz("MAIER", 1, 7);
    ASSERT_TRUE(GruppenStatistikDrucken(pp, datei, auftrag, {}, nullptr));
    const QStringList z = zeilen();
    EXPECT_TRUE(z.contains(QStringLiteral("HUBER 25,00"))) << z.join(u'|').toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("MAIER 7,00")));
    EXPECT_TRUE(z.contains(QStringLiteral("Anzahl der ausgewählten Anbote : 2")));
}

// A cancel before the third record: the customer line finished before it
// printed; the open customer line, the group sum, later groups and
// "Gesamtsumme" not, nor a workbook row.
TEST_F(GruppenDruck, CancelAfterTwoRecordsEndsTheDocumentAtOnce) {
    gruppen({{1, QStringLiteral("Rohbau")}, {2, QStringLiteral("Dach")}});
    auftrag.gruppensummen = true;
    satz("HUBER", 1, 10);
    satz("MAIER", 1, 20);
    satz("HUBER", 2, 30);
    satz("MAIER", 2, 40);
    // The scope must be in place before printing starts, as the printout puts its cancel question
    // to this output.
    StatistikTest::AbbruchScope abbruch;
    // One question before the body and two for the records are answered with no; the fourth,
    // before HUBER in group 2, makes 4 > 3 and cancels. By then MAIER's record has closed the line
    // HUBER 10,00, while MAIER's own 20,00 is still being added up.
    abbruch->erlaubt = 1 + 2;
    StatistikBlatt blatt(StatistikModus::Warengruppen, QStringLiteral("A"));
    // A cancelled run still returns true, so the result doesn't tell a caller whether the printout
    // is complete.
    ASSERT_TRUE(GruppenStatistikDrucken(pp, datei, auftrag, GruppenLaden(pl, false), &blatt));
    EXPECT_FALSE(pp.IsDocumentOpen());
    const QStringList z = zeilen();
    // The lines are joined so that the loop below also finds a forbidden text inside a longer
    // line.
    const QString alle = z.join(u'|');
    EXPECT_TRUE(z.contains(QStringLiteral("1 Rohbau"))) << alle.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("HUBER 10,00"))) << alle.toStdString();
    for (const char* nie : {"MAIER", "Dach", "30,00", "40,00", "Summe Rohbau", "Gesamtsumme"})
        EXPECT_FALSE(alle.contains(QString::fromUtf8(nie))) << nie << ": " << alle.toStdString();
    EXPECT_EQ(blatt.blatt().rows.size(), 1u);  // the heads only
}

}  // namespace
