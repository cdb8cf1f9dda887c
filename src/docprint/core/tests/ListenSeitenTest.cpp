// The list printouts over more rows than a page holds, read back from their
// PDF: every page carries its column headings, the last one the totals.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "docprint/core/AnbotsListenDruck.h"
#include "docprint/core/RechnungsListenDruck.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "docprint/core/tests/MahnDialogAntwort.h"
#include "documents/core/DokumentArten.h"
#include "ui/core/DialogRegistry.h"

namespace ListenSeitenTestDetail {

// Fills a grid with 120 rows or stores 120 invoices, prints the list and reads the PDF back page
// by page. The recording output writes that PDF and counts how often a document was shown; pruefen
// relies on both, so a test printing several lists resets the count before each run. The totals
// looked for follow from the row count: changing it means changing the expected sums as well.
constexpr int kZeilen = 120;

class ListenSeiten : public zk::test::Fixture {
protected:
    ListenSeiten() {
        zk::currentProject().gProjekt = projekt;
        zk::currentProject().gProjWaehrung = QStringLiteral("EUR");
        ausgabe->pdf = path(QStringLiteral("liste.pdf"));
    }
    // `kZeilen` rows of 15 cells from `zeile(i)`, the first `versteckt` of them hidden.
    void fuellen(const std::function<QStringList(int)>& zeile) {
        liste.setMaxCols(15);
        liste.setMaxRows(kZeilen);
        for (int i = 1; i <= kZeilen; ++i) {
            const QStringList z = zeile(i);
            // Grid columns and rows count from 1, the string list from 0. value() gives an empty
            // text for a cell the row does not supply.
            for (int s = 0; s < 15; ++s) liste.setText(s + 1, i, z.value(s));
        }
    }
    // The PDF's pages (pdftotext's form feeds); empty without the tool.
    QStringList seiten() {
        // Character 12 is the form feed that ends a page, so the split leaves an empty piece at
        // the end; blank pieces are removed from the back only, which keeps the numbering of the
        // pages before them.
        QStringList s = zk::test::PdfText(ausgabe->pdf).split(QChar(12));
        while (!s.isEmpty() && s.last().trimmed().isEmpty()) s.removeLast();
        return s;
    }
    // Every page has `kopf`, the last one `schluss`.
    void pruefen(const char* kopf, const char* schluss) {
        // Exactly one document per call: a second showing would mean the list was printed twice.
        ASSERT_EQ(ausgabe->gezeigt, 1);
        const QStringList s = seiten();
        if (s.isEmpty()) GTEST_SKIP() << "no pdftotext";
        // On a single page the check for repeated headings would prove nothing.
        ASSERT_GE(s.size(), 2);
        for (int i = 0; i < s.size(); ++i)
            EXPECT_TRUE(s[i].contains(QString::fromUtf8(kopf))) << "page " << i + 1 << "\n"
                                                                << s[i].toStdString();
        EXPECT_TRUE(s.last().contains(QString::fromUtf8(schluss)))
            << s.last().toStdString() << ausgabe->seiten.last().join(u'|').toStdString();
    }

    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
    zk::print::PrintOutputSlot::Scope<zk::test::SeitenTexte> ausgabe;
};

// Pads to three digits, so Nr("A", 7) is "A-007" and the numbers sort as text in the same order as
// by value.
QString Nr(const char* art, int i) {
    return QStringLiteral("%1-%2").arg(QLatin1String(art)).arg(i, 3, 10, QLatin1Char('0'));
}

TEST_F(ListenSeiten, QuoteListAndTrackingCarryTheirHeadingsOnEveryPage) {
    fuellen([](int i) {
        return QStringList{Nr("A", i),   "Dach", "Haus",  "K1", "Maier", "1010", "Wien", "10,00",
                           "2024.03.05", "MK",   "offen", "",   "",      "..",   "0"};
    });
    for (auto art : {zk::docprint::AnbotsListe::Liste, zk::docprint::AnbotsListe::Verfolgung}) {
        SCOPED_TRACE(int(art));
        // The count goes on across runs; without the reset the second list would arrive at pruefen
        // with 2.
        ausgabe->gezeigt = 0;
        ausgabe->pdf = QStringLiteral("/tmp/anl%1.pdf").arg(int(art));
        zk::docprint::AnbotslisteDrucken(liste, {art}, true, 0, 0, 0);
        // 120 rows of 10,00 each make 1.200,00.
        pruefen("Anbotnummer", "1.200,00");
    }
}

TEST_F(ListenSeiten, InvoiceListsCarryTheirHeadingsOnEveryPage) {
    fuellen([](int i) {
        return QStringList{Nr("R", i), "Fliesen", "K1",         "Maier",      "1010", "Wien", "", "12,00",
                           "",         "12,00",   "2026.11.02", "2026.12.02", "..",   "0",    "0"};
    });
    // The heading searched for depends on the form of the list, the total does not: 120 times
    // 12,00 is 1.440,00 in both.
    const std::pair<zk::docprint::RechnungsListe, const char*> arten[] = {
        {zk::docprint::RechnungsListe::Einzeilig, "Kundenname"},
        {zk::docprint::RechnungsListe::Zweizeilig, "Planzahldat."}};
    for (const auto& [art, kopf] : arten) {
        SCOPED_TRACE(kopf);
        ausgabe->gezeigt = 0;
        zk::docprint::RechnungslisteDrucken(liste, art, true, 0);
        pruefen(kopf, "1.440,00");
    }
}

TEST_F(ListenSeiten, OpenItemsListCarriesItsHeadingsOnEveryPage) {
    std::vector<zk::test::TestBeleg> belege(kZeilen);
    QStringList nummern;
    for (int i = 0; i < kZeilen; ++i) {
        belege[size_t(i)].nr = Nr("R", i + 1);
        // Takes i by value, because the function is stored in the record and called after this
        // loop has ended.
        belege[size_t(i)].kopf = [i](modZk4_01::DokumentKopf& k) {
            // Integer division puts ten invoices in a row on one customer: 0 to 9 on K0, 110 to
            // 119 on K11, twelve customers in all.
            k.setText(modZk4_01::KopfRolle::KdNr, QStringLiteral("K%1").arg(i / 10));
            k.setI32(k.feld("Dat"), 16000);
            k.setI32(k.feld("PDat"), 16030);
            k.setF64(k.feld("RBet"), 10);
        };
        nummern << belege[size_t(i)].nr;
    }
    zk::test::BelegeAnlegen(projekt, modZk4_01::DokumentArt::Rechnung, belege);
    zk::test::ListeFuellen(liste, nummern);
    for (int z = 1; z <= liste.maxRows(); ++z) liste.setMarked(z, true);
    zk::DialogRegistryScope registry;
    // The print run asks for its dialog by this name and gets one that answers at once; its
    // default button is the screen, so the document reaches the recording output.
    registry->add(QStringLiteral("Zk4MahnDruckFrm"),
                  [] { return std::make_unique<zk::test::MahnDialogAntwort>(); });
    ui().expectWindow(QStringLiteral("Zk4MahnDruckFrm"), [](QObject&) { return 1; });
    zk::docprint::Zk4DruckenCls druck;
    ASSERT_FALSE(druck.PrintOPListe_Mahnung(1, liste));
    pruefen("Planzahldatum", "1.200,00");
    EXPECT_TRUE(seiten().last().contains(QStringLiteral("Gesamtsumme der offenen Posten:")));
    // The pages are joined first, since a customer's subtotal may fall on any of them.
    EXPECT_EQ(seiten().join(QString()).count(QStringLiteral("Summe Kunde K")), 12);  // ten invoices each
}

}  // namespace ListenSeitenTestDetail
