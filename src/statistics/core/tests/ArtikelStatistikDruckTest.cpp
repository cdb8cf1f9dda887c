// The article statistics on the display list: columns at their x, the
// range compared as 14-character texts, sum lines, the total, the note and
// count lines, the legend on every page, the workbook rows and a cancel
// after n records.
#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "printengine/core/PrintEngine.h"
#include "statistics/core/ArtikelStatistikDruck.h"
#include "statistics/core/StatistikArbeitsdatei.h"
#include "statistics/core/StatistikBlatt.h"
#include "statistics/core/StatistikDruckTeile.h"
#include "statistics/core/tests/DruckAbbruch.h"

namespace {

using namespace zk::statistics;

class ArtikelDruck : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        DialogeTest::Projekt::SetUp();
        LegendenAnmelden();
    }
    void satz(const char* artikel, const char* nr, double mg, double netto, const char* kd = "HUBER") {
        StatistikKopf k{QString::fromLatin1(nr), QString::fromLatin1(kd), 0, QString()};
        GLTyp::PosSatz p;
        modZk4_01::PositionLeeren(p);
        p.ArtNr = QString::fromLatin1(artikel);
        p.ArtBez = QStringLiteral("Text ") + QString::fromLatin1(artikel);
        p.Mg = mg;
        p.EP = mg == 0 ? 0 : netto / mg;
        p.EH = QStringLiteral("STK");
        ASSERT_TRUE(datei.anfuegen(ArtikelSatz(k, p)));
    }
    QStringList zeilen() {
        QStringList z;
        for (const auto& s : pp.Document().pages) z += s.textLines();
        return z;
    }
    // The x (from the body's left) where `text` is anchored, -1 when not printed.
    double x(const QString& text) {
        for (const auto& s : pp.Document().pages)
            for (const auto& i : s.items)
                if (i.kind == zk::print::ItemKind::Text && i.text == text)
                    return i.anchorX - pp.PageMarginLeft() - pp.LeftMargin();
        return -1;
    }

    StatistikArbeitsdatei datei{folder(), kArtikelSatzLaenge};
    zk::print::PrintEngine pp;
    ArtikelDruckAuftrag auftrag{
        QStringLiteral("R"), QStringLiteral("Jahr 2026  "), 3, QString(), QString(), 3};
};

TEST_F(ArtikelDruck, BlocksSumsTotalAndColumns) {
    satz("100", "R1", 2, 20);
    satz("100", "R2", 1, 5);
    satz("199", "R1", 1, 7);  // a single position: no sum line
    satz("300", "R1", 1, 10);
    satz("300", "R2", -1, -10);  // adds up to 0: no sum line
    ASSERT_TRUE(ArtikelStatistikDrucken(pp, datei, auftrag, nullptr));
    const QStringList z = zeilen();
    EXPECT_TRUE(z.contains(QStringLiteral("Notiz : Jahr 2026")));
    EXPECT_TRUE(z.contains(QStringLiteral("Anzahl der ausgewählten Rechnungen : 3")));
    EXPECT_TRUE(z.contains(QStringLiteral("3,00 25,00")));  // the sum line of 100
    EXPECT_FALSE(z.contains(QStringLiteral("1,00 7,00")));  // none for 199
    EXPECT_TRUE(z.contains(QStringLiteral("Gesamt 32,00")));
    EXPECT_EQ(x(QStringLiteral("Gesamt")), 600);
    EXPECT_EQ(x(QStringLiteral("Text 199")), 300);
    EXPECT_EQ(x(QStringLiteral("25,00")), pp.GetPageWidth());
    EXPECT_EQ(x(QStringLiteral("3,00")), 1500);
    EXPECT_EQ(pp.Document().title, QStringLiteral("Rechnungsartikelstatistik"));
}

TEST_F(ArtikelDruck, RangeAsFourteenCharacterTextsAndWorkbookRows) {
    satz("1", "R1", 1, 1);
    satz("199", "R1", 1, 2);
    satz("1995", "R1", 1, 3);
    satz("2", "R1", 1, 4);
    auftrag.von = QStringLiteral("199");
    auftrag.bis = QStringLiteral("199");
    StatistikBlatt blatt(StatistikModus::Artikel, QStringLiteral("R"));
    ASSERT_TRUE(ArtikelStatistikDrucken(pp, datei, auftrag, &blatt));
    ASSERT_EQ(blatt.blatt().rows.size(), 2u);  // heading and 199
    EXPECT_EQ(blatt.blatt().rows.at(1).at(0).toString(), QStringLiteral("199"));
    EXPECT_TRUE(zeilen().contains(QStringLiteral("Gesamt 2,00")));

    zk::print::PrintEngine zweite;
    auftrag.von = QStringLiteral("1995");
    auftrag.bis.clear();  // no upper limit
    StatistikBlatt alle(StatistikModus::Artikel, QStringLiteral("R"));
    ASSERT_TRUE(ArtikelStatistikDrucken(zweite, datei, auftrag, &alle));
    EXPECT_EQ(alle.blatt().rows.size(), 3u);  // 1995 and 2
}

TEST_F(ArtikelDruck, LegendOnEveryPage) {
    for (int i = 0; i < 150; ++i) satz(QByteArray::number(1000 + i).constData(), "R1", 1, 1);
    ASSERT_TRUE(ArtikelStatistikDrucken(pp, datei, auftrag, nullptr));
    const auto& seiten = pp.Document().pages;
    ASSERT_GT(seiten.size(), 1u);
    for (const auto& s : seiten) {
        const QStringList z = s.textLines();
        EXPECT_TRUE(z.contains(QStringLiteral("Art. Nr. Artikelbezeichnung EH")))
            << z.join(u'|').toStdString();
        EXPECT_TRUE(z.contains(QStringLiteral("Rech. Nr Kunde Menge Betrag")));
    }
    EXPECT_TRUE(zk::printSettings().gLegende.isEmpty());  // released with the run
}

// A cancel before the fourth record: the records before it printed, the
// finished article sum too, the open one and "Gesamt" not.
TEST_F(ArtikelDruck, CancelAfterThreeRecordsEndsTheDocumentAtOnce) {
    satz("100", "D1", 1, 11);
    satz("100", "D2", 1, 12);
    satz("200", "D3", 1, 13);
    satz("200", "D4", 1, 14);
    satz("300", "D5", 1, 15);
    StatistikTest::AbbruchScope abbruch;
    abbruch->erlaubt = 1 + 3;
    auftrag.ausgabe = 1;
    StatistikBlatt blatt(StatistikModus::Artikel, QStringLiteral("R"));
    ASSERT_TRUE(ArtikelStatistikDrucken(pp, datei, auftrag, &blatt));
    EXPECT_FALSE(pp.IsDocumentOpen());
    const QString alle = zeilen().join(u'|');
    for (const char* da : {"D1", "D2", "D3", "2,00 23,00"})
        EXPECT_TRUE(alle.contains(QString::fromLatin1(da))) << da << ": " << alle.toStdString();
    for (const char* nie : {"D4", "D5", "Text 300", "Gesamt"})
        EXPECT_FALSE(alle.contains(QString::fromLatin1(nie))) << nie << ": " << alle.toStdString();
    EXPECT_EQ(blatt.blatt().rows.size(), 1u + 3u);
}

}  // namespace
