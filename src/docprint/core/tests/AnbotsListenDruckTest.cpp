// The quote list printouts over a list grid: hidden rows never print (with
// or without a selection), dates and amounts, the total, and the tracking
// block with its currency.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/AnbotsListenDruck.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "printengine/core/PrintOutput.h"

namespace AnbotsListenDruckTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::docprint::AnbotsListe;

// The fixture's PrintOutputSlot scope puts this in place of the real viewer, so a preview run ends
// in ShowViewer and leaves its words in texte for the test to read.
class TexteAusgabe : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        // HiddenRowsNeverPrint prints three times through one object; without the clear, an "A-1"
        // left from the first pass would satisfy the checks of the later ones.
        texte.clear();
        // Blank items are dropped and inner white space is collapsed. The tests look entries up
        // with QStringList::contains, which matches whole entries: "1010 Wien" has to be one
        // item's full text, not a part of it.
        for (const auto& p : doc.pages)
            for (const auto& item : p.items)
                if (!item.text.trimmed().isEmpty()) texte << item.text.simplified();
        return true;
    }
    QStringList texte;
};

class AnbotsListen : public zk::test::Fixture {
protected:
    AnbotsListen() {
        zk::currentProject().gProjekt = projekt;
        std::vector<zk::test::TestBeleg> belege(3);
        belege[0].nr = QStringLiteral("A-1");
        belege[1].nr = QStringLiteral("A-2");
        belege[2].nr = QStringLiteral("A-3");
        // Only A-2 gets a contact line and an explicit currency code 0; the tracking test expects
        // them back as "z. H. Frau Berger" and "EUR 250,50".
        belege[1].kopf = [](modZk4_01::DokumentKopf& k) {
            k.setText(k.feld("Adr2"), QStringLiteral("z. H. Frau Berger"));
            k.setI16(k.feld("Waeh"), 0);
        };
        zk::test::BelegeAnlegen(projekt, A::Anbot, belege);
        liste.setMaxCols(15);
        liste.setMaxRows(3);
        // Nr, title, project, customer, name, postcode, place, amount, date, sign, status, 12, 13, follow-up,
        // record
        const QStringList zeilen[] = {{"A-1", "Dach", "Haus Nord", "K1", "Maier", "1010", "Wien", "1.000,00",
                                       "2024.03.05", "MK", "offen", "", "", "..", "6"},
                                      {"A-2", "Bad", "", "K2", "Huber", "4020", "Linz", "250,50", "..", "",
                                       "Auftrag", "", "", "2024.04.01", "7"},
                                      {"A-3", "Gefiltert", "", "K3", "Gruber", "5020", "Salzburg", "999,00",
                                       "2024.01.01", "", "", "", "", "..", "8"}};
        // Grid rows and columns count from 1, the array from 0: zeilen[1][7], "250,50", lands in
        // row 2, column 8.
        for (int z = 0; z < 3; ++z)
            for (int s = 0; s < 15; ++s) liste.setText(s + 1, z + 1, zeilen[z][s]);
        // The hidden row keeps its texts and its amount, so a printout that ignored the flag would
        // show "A-3" and a total of 2.249,50 instead of 1.250,50.
        liste.setRowHidden(3, true);
        QString pfad = projekt + QStringLiteral(".Z5A");
        BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen);
    }
    // Closes with the same warOffen that DB_Open received in the constructor, so both have to stay
    // members.
    ~AnbotsListen() override { BIBModul01::DB_Close(kanal, warOffen); }

    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    zk::print::PrintOutputSlot::Scope<TexteAusgabe> ausgabe;
};

// A row the user filtered out stays out, whether none, one or several rows are selected.
TEST_F(AnbotsListen, HiddenRowsNeverPrint) {
    for (int markiert : {0, 1, 3}) {
        SCOPED_TRACE(markiert);
        // With 1 only the first row is marked, yet A-2 is still expected: a single marked row does
        // not narrow the list. With 3 the hidden row is marked as well and must stay out all the
        // same.
        for (int z = 1; z <= 3; ++z) liste.setMarked(z, z <= markiert);
        zk::docprint::AnbotslisteDrucken(liste, {}, true, kanal, 0, 0);
        const QStringList& t = ausgabe->texte;
        EXPECT_FALSE(t.contains(QStringLiteral("A-3")));
        EXPECT_FALSE(t.contains(QStringLiteral("999,00")));
        EXPECT_TRUE(t.contains(QStringLiteral("A-1")));
        EXPECT_TRUE(t.contains(QStringLiteral("A-2")));
    }
}

TEST_F(AnbotsListen, QuoteListPrintsDatesAmountsAndTheTotal) {
    zk::docprint::AnbotslisteDrucken(liste, {}, true, kanal, 0, 0);
    const QStringList& t = ausgabe->texte;
    // The grid's "2024.03.05" has to come out as "05.03.2024", postcode and place as one text, and
    // the total as 1.000,00 + 250,50 = 1.250,50.
    for (const char* s : {"Anbotnummer", "Plz / Ort", "05.03.2024", "01.04.2024", "1.000,00", "250,50",
                          "Summen", "1.250,50", "1010 Wien"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.join('|').toStdString();
}

TEST_F(AnbotsListen, TrackingShowsTheHeaderLinesAndTheCurrency) {
    zk::docprint::AnbotsListenWahl wahl;
    wahl.art = AnbotsListe::Verfolgung;
    zk::docprint::AnbotslisteDrucken(liste, wahl, true, kanal, 0, 0);
    const QStringList& t = ausgabe->texte;
    for (const char* s : {"Ansprechperson", "z. H. Frau Berger", "EUR 250,50", "Summen", "1.250,50"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.join('|').toStdString();
    EXPECT_EQ(zk::docprint::AnbotsWaehrung(0), QStringLiteral("EUR"));
    // A code without a currency, too high or negative, gives an empty text.
    EXPECT_TRUE(zk::docprint::AnbotsWaehrung(17).isEmpty());
    EXPECT_TRUE(zk::docprint::AnbotsWaehrung(-1).isEmpty());
}

}  // namespace AnbotsListenDruckTestDetail
