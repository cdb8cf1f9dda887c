// The invoice list printouts over a list grid: which rows print, the date
// rule, net amounts from the headers' VAT rates, cancelled invoices in
// parentheses and outside the totals; the one-line list read back from its
// PDF.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "base/core/CurrentProject.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/RechnungsListenDruck.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "printengine/core/PrintOutput.h"
#include "printengine/core/PrintReplay.h"

namespace RechnungsListenDruckTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::docprint::RechnungsListe;

// A stored date is year first with dots, so 2026.12.03 prints as 03.12.2026; the empty mask ".."
// and a blank cell both give an empty string. Grid rows count from 1.
TEST(RechnungsListenDruck, DateCellsAndPrintedRows) {
    EXPECT_EQ(zk::docprint::ListenDatumText(QStringLiteral("2026.12.03")), QStringLiteral("03.12.2026"));
    EXPECT_EQ(zk::docprint::ListenDatumText(QStringLiteral("..")), QString());
    EXPECT_EQ(zk::docprint::ListenDatumText(QStringLiteral("  ")), QString());
    zk::grid::GridModel liste;
    zk::test::ListeFuellen(liste, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    liste.setRowHidden(3, true);
    liste.setMarked(2, true);
    // One selected row: every visible row prints; never a hidden one.
    EXPECT_TRUE(zk::docprint::ListenZeileDrucken(liste, 1, liste.markedCount()));
    EXPECT_FALSE(zk::docprint::ListenZeileDrucken(liste, 3, liste.markedCount()));
    // The mark on the hidden row 3 is enough to switch the rule: with two marks only marked rows
    // print, so the unmarked row 1 drops out, while row 3 itself stays out because it is hidden.
    liste.setMarked(3, true);
    EXPECT_FALSE(zk::docprint::ListenZeileDrucken(liste, 1, liste.markedCount()));
    EXPECT_TRUE(zk::docprint::ListenZeileDrucken(liste, 2, liste.markedCount()));
    EXPECT_FALSE(zk::docprint::ListenZeileDrucken(liste, 3, liste.markedCount()));
}

// Writes the viewer's document as a PDF.
class PdfAusgabe : public zk::print::PrintOutput {
public:
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        ++gezeigt;
        // Holds the latest document only, whereas gezeigt keeps counting across calls.
        texte.clear();
        for (const auto& p : doc.pages)
            for (const auto& item : p.items)
                if (!item.text.trimmed().isEmpty()) texte << item.text.simplified();
        // With no path set the document is only recorded, as in the two-line test.
        if (!pdf.isEmpty()) zk::print::PrintReplay::WritePdf(doc, pdf);
        return true;
    }
    QString pdf;
    // One entry per non-blank text item, with outer blanks removed and inner runs of blanks
    // reduced to one, so tests compare whole items.
    QStringList texte;
    int gezeigt = 0;
};

// Three invoices exist as records while the grid has four rows; the hidden fourth has no record
// behind it.
class RechnungsListen : public zk::test::Fixture {
protected:
    RechnungsListen() {
        zk::currentProject().gProjekt = projekt;
        std::vector<zk::test::TestBeleg> belege(3);
        belege[0].nr = QStringLiteral("R-001");
        // The net amount is derived from this rate: 120,00 gross at 20 % gives 100,00, and R-002
        // at 0 % keeps its 50,00.
        belege[0].mwst = 20;
        belege[1].nr = QStringLiteral("R-002");
        belege[1].mwst = 0;
        belege[2].nr = QStringLiteral("R-003");
        belege[2].mwst = 20;
        zk::test::BelegeAnlegen(projekt, A::Rechnung, belege);
        liste.setMaxCols(15);
        liste.setMaxRows(4);
        // Nr, title, customer, name, postcode, place, project, gross, paid, open, date, planned, actual, M,
        // record
        const QStringList zeilen[] = {
            {"R-001", "Fliesen Bad", "KUNDE1", "Maier GmbH", "1010", "Wien", "Bad", "120,00", "20,00",
             "100,00", "2026.11.02", "2026.12.02", "..", "1", "6"},
            {"R-002", "Reparatur", "KUNDE2", "Huber", "4020", "Linz", "", "50,00", "50,00", "", "2026.10.01",
             "2026.10.15", "2026.10.14", "0", "7"},
            {"R-003", "Storniert", "KUNDE1", "Maier GmbH", "1010", "Wien", "", "300,00", "", "300,00",
             "2026.09.01", "storno", "..", "0", "8"},
            {"R-004", "Versteckt", "KUNDE3", "Gruber", "5020", "Salzburg", "", "999,00", "", "999,00",
             "2026.09.01", "..", "..", "0", "9"}};
        // The array counts from 0, the grid's columns and rows from 1.
        for (int z = 0; z < 4; ++z)
            for (int s = 0; s < 15; ++s) liste.setText(s + 1, z + 1, zeilen[z][s]);
        liste.setRowHidden(4, true);
        QString pfad = projekt + QStringLiteral(".Z5R");
        BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen);
    }
    // Runs before the base fixture's destructor, so the channel opened in the constructor is
    // closed by the time the base is torn down.
    ~RechnungsListen() override { BIBModul01::DB_Close(kanal, warOffen); }

    // Initialised before the constructor body runs, which already uses it for the project and the
    // file path.
    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    zk::print::PrintOutputSlot::Scope<PdfAusgabe> ausgabe;
};

// Totals leave out the cancelled R-003: net 100,00 + 50,00 = 150,00 and gross 120,00 + 50,00 =
// 170,00. Its own row still shows 300,00 gross and 250,00 net, in parentheses.
TEST_F(RechnungsListen, OneLineListWithNetAmountsReadFromItsPdf) {
    // Must be set before printing, because the PDF is written while the viewer call runs.
    ausgabe->pdf = path(QStringLiteral("liste.pdf"));
    zk::docprint::RechnungslisteDrucken(liste, RechnungsListe::Einzeilig, true, kanal);
    ASSERT_EQ(ausgabe->gezeigt, 1);
    const QStringList& t = ausgabe->texte;
    // The list's contains matches whole items, so "100,00" is not satisfied by a longer text;
    // "1010 Wien" shows postcode and place joined in one item.
    for (const char* s : {"Nettobetrag", "Bruttobetrag", "R-001", "100,00", "120,00", "02.11.2026",
                          "1010 Wien", "(250,00)", "(300,00)", "Summen", "150,00", "170,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.join('|').toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("R-004")));
    // Only the read-back depends on the tool; the checks above have already run when the test is
    // skipped here.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    QProcess p;
    // The final "-" sends the extracted text to standard output, where it is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ausgabe->pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString pdf = QString::fromUtf8(p.readAllStandardOutput());
    // Here contains searches for a substring in the whole extracted text, unlike the item
    // comparison above.
    for (const char* s : {"Rechnungsliste", "Kundenname", "R-003", "(300,00)", "Summen"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(s))) << s << "\n" << pdf.toStdString();
}

// The totals come from R-001 and R-002: gross 170,00, paid 20,00 + 50,00 = 70,00, open 100,00, as
// R-002's open cell is blank. The word storno in the planned date column marks R-003 as cancelled
// and prints as it stands.
TEST_F(RechnungsListen, TwoLineListShowsStornoAndLeavesItOutOfTheTotals) {
    zk::docprint::RechnungslisteDrucken(liste, RechnungsListe::Zweizeilig, true, kanal);
    const QStringList& t = ausgabe->texte;
    for (const char* s :
         {"Planzahldat.", "storno", "(300,00)", "14.10.2026", "Bad", "Summen", "170,00", "70,00", "100,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.join('|').toStdString();
    // Counts exact items, so the gross amount "(300,00)" does not match.
    EXPECT_EQ(t.count(QStringLiteral("300,00")), 0);  // the cancelled one's open amount is not printed
}

}  // namespace RechnungsListenDruckTestDetail
