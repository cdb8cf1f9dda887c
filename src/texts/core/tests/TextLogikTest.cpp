// The text window's logic: the postal address blocks from an address store
// with salutations and empty fields, and the note's printout starting at the
// page number of the field.
#include <gtest/gtest.h>

#include "addresses/core/tests/AdrTestSupport.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "texts/core/TextLogik.h"

namespace TextLogikTestDetail {

class Notiz : public AdrTest::AdrFixture {};

// The block has one line per filled field, and an empty field leaves no line. The last line is
// different: it holds postcode, blank and town and is there even when both are empty. OHNEORT
// therefore ends in a line with a single blank.
TEST_F(Notiz, AddressBlocks) {
    ADRV3Cls store;
    struct Fall {
        const char* match;
        QString anr, nam1, nam2, nam3, str, plz, ort;
        QString block;
    } const faelle[] = {
        {"VOLL", "Firma", "Huber Bau", "GmbH", "z. H. Frau Berger", "Hauptstraße 1", "8010", "Graz",
         "Firma\r\nHuber Bau\r\nGmbH\r\nz. H. Frau Berger\r\nHauptstraße 1\r\n8010 Graz\r\n"},
        {"KNAPP", "", "Aicher", "", "", "", "4020", "Linz", "Aicher\r\n4020 Linz\r\n"},
        {"OHNEORT", "Herrn", "Maier", "", "", "Gasse 2", "", "", "Herrn\r\nMaier\r\nGasse 2\r\n \r\n"},
    };
    std::vector<qint32> nummern;
    {
        AdrTest::Opened o(store);
        ASSERT_TRUE(o.ok);
        for (const Fall& f : faelle) {
            // Add sets match, first name line and town only; the other fields go in through the
            // record read by GetADR and written back by PutADR.
            const qint32 n = AdrTest::Add(store, QString::fromLatin1(f.match), f.nam1, f.ort);
            qint32 satz = n;
            store.GetADR(satz);
            store.Anr(f.anr);
            store.Nam2(f.nam2);
            store.Nam3(f.nam3);
            store.Str(f.str);
            store.PLZ(f.plz);
            ASSERT_TRUE(store.PutADR());
        }
        // Records move as the addresses are inserted sorted: find them now.
        for (const Fall& f : faelle) {
            // KNAPP and OHNEORT both sort before VOLL, so the number Add returned for VOLL no
            // longer fits once they are in.
            QString m = QString::fromLatin1(f.match);
            // Pushed in the order of faelle, so nummern[i] belongs to faelle[i] in the loop below.
            nummern.push_back(store.SucheADR(m));
        }
    }
    for (size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].match);
        EXPECT_EQ(TextLogik::AdressBlockVon(nummern[i]), faelle[i].block);
    }
}

// Stands in for the viewer: it keeps a copy of each document, which the test can read after
// Drucken has returned.
class Ausgabe : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        dokumente.push_back(doc);
        return true;
    }
    std::vector<zk::print::PrintDocument> dokumente;
};

TEST_F(Notiz, ThePrintoutStartsAtTheFieldsPageNumber) {
    // Installed before Drucken runs, so that the document arrives here.
    zk::print::PrintOutputSlot::Scope<Ausgabe> ausgabe;
    QString text;
    // 120 lines are enough for a second page, which the test needs to see the numbering go on from
    // 7 to 8.
    for (int i = 1; i <= 120; ++i) text += QStringLiteral("Zeile %1 der Anmerkung\r\n").arg(i);
    zk::print::PrintEngine pp;
    ASSERT_TRUE(TextLogik::Drucken(pp, QStringLiteral("Interne Anmerkung"), text, 7));
    ASSERT_EQ(ausgabe->dokumente.size(), 1u);
    const zk::print::PrintDocument& doc = ausgabe->dokumente.front();
    ASSERT_GE(doc.pages.size(), 2u);
    EXPECT_EQ(doc.pages[0].number, 7);
    EXPECT_EQ(doc.pages[1].number, 8);
    QStringList alle;
    for (const auto& p : doc.pages) alle << p.textLines();
    EXPECT_TRUE(alle.contains(QStringLiteral("Zeile 1 der Anmerkung")));
    EXPECT_TRUE(alle.contains(QStringLiteral("Zeile 120 der Anmerkung")));
}

}  // namespace TextLogikTestDetail
