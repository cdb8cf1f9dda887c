// The texts below a position line, on the display list: its long text from
// the description column (a blank in it listed), and its quantity and price
// calculations with their totals.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/Zk4DruckenCls.h"
#include "documents/core/DruckAuswahlListe.h"
#include "formulas/core/Berechnungszeilen.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PrintEngine.h"
#include "testsupport/Fixture.h"

namespace PositionsTexteTestDetail {

using zk::print::ItemKind;

// Both tests write their chains into a fresh BAU.Z5F, then have the print object read them back
// through the same open channel and inspect the items left on the first page. The constructor has
// to open the file and start a document before a test prints; the destructor closes the channel
// before the members are destroyed.
class PositionsTexte : public zk::test::Fixture {
protected:
    PositionsTexte() {
        QString pfad = path(QStringLiteral("BAU.Z5F"));
        BIBModul01::DB_Open(pfad, 200, kanal, hoechster, offen);
        EXPECT_GT(kanal, 0);
        // A run over an empty list gives the object its print engine.
        zk::grid::GridModel leer;
        zk::currentProject().gProjekt = path(QStringLiteral("BAU"));
        druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(leer), 1, true, false, false);
        // Indexes 0 to 30 exist, each an invalid QVariant, so the tests print with no option set.
        druck.DruckOpt = QList<QVariant>(31);
        EXPECT_TRUE(druck.PP()->StartDoc(3, 1, "T", "H"));
    }
    ~PositionsTexte() override { BIBModul01::DB_Close(kanal, offen); }
    // Stores the text as a chain of kind "t" and returns its first block number, which is the
    // start PrintRTFText needs.
    qint32 langtext(const QString& rtf) {
        QList<qint32> bloecke(200, 0);
        QString t = rtf;
        EXPECT_TRUE(BIBModul01::DB_TextLines(2, 135, QStringLiteral("t"), QString(14, u' '), kanal, hoechster,
                                             bloecke, t, 32));
        return bloecke[1];
    }
    // Turns formula and value pairs into lines of the given kind and writes them as one chain; the
    // returned first block is what PrintBerechnungsText starts from.
    qint32 rechnung(const Berechnungszeilen::Art& art, const std::vector<Berechnungszeilen::Zeile>& zeilen) {
        Berechnungszeilen::Kette k;
        k.zeilen = Berechnungszeilen::Schreibzeilen(art, zeilen);
        qint32 erster = 0;
        EXPECT_TRUE(Berechnungszeilen::KetteSchreiben(kanal, art, k, erster));
        return erster;
    }
    // The live page, not a copy: its items grow with each print call.
    const zk::print::PrintPage& seite() { return druck.PP()->Document().pages.at(0); }

    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
    zk::docprint::Zk4DruckenCls druck;
};

TEST_F(PositionsTexte, TheLongTextPrintsFromTheDescriptionColumnAndItsBlankIsListed) {
    const qint32 start = langtext(
        QStringLiteral("{\\rtf1\\ansi Fliesen im Format <$> verlegen, mit Fugenmasse und Kleber.\\par }"));
    druck.Spalten[1] = 300;
    // Set before printing, because the entry reported for the blank <$> carries this position's
    // number and row.
    druck.Luecke = {QStringLiteral("0007"), QStringLiteral("FL-1"), QStringLiteral("Fliesen"), 3};
    // The first argument switches printing on with -1, and a start block of 1 counts as no text
    // even when it is on.
    druck.PrintRTFText(0, start, kanal, hoechster);  // not asked for: nothing
    druck.PrintRTFText(-1, 1, kanal, hoechster);     // no text: nothing
    EXPECT_TRUE(seite().items.empty());
    druck.PrintRTFText(-1, start, kanal, hoechster);
    ASSERT_EQ(seite().items.size(), 1u);
    const auto& block = seite().items[0];
    EXPECT_EQ(block.kind, ItemKind::RichText);
    EXPECT_EQ(block.text.toStdString(), "Fliesen im Format <$> verlegen, mit Fugenmasse und Kleber.");
    EXPECT_DOUBLE_EQ(block.box.left(), druck.PP()->OriginX() + 300);
    EXPECT_NEAR(block.box.right(), druck.PP()->OriginX() + druck.PP()->GetPageWidth(), 0.5);
    ASSERT_EQ(druck.Lueckenfehler().size(), 1u);
    EXPECT_EQ(druck.Lueckenfehler()[0].nummer, QStringLiteral("0007"));
    EXPECT_EQ(druck.Lueckenfehler()[0].zeile, 3);
}

TEST_F(PositionsTexte, CalculationsPrintTheirFormulasAndTotals) {
    druck.Spalten = {0, 300, 1170, 1460, 1697};
    // The values add up to 7 + 0 + 1.25 = 8.25. The printed quantity passed below is 9, so a
    // balancing line of 0.75 follows the total; the empty formula prints no line.
    const qint32 menge = rechnung(Berechnungszeilen::kMenge, {{"2*3,5", 7}, {"", 0}, {"1,25", 1.25}});
    const qint32 preis = rechnung(Berechnungszeilen::kPreis, {{"10+2", 12}});
    druck.PrintBerechnungsText(1, -1, menge, kanal, hoechster, 9);
    // With 0 as the last argument the total of 12 stands alone, without a balancing line.
    druck.PrintBerechnungsText(2, -1, preis, kanal, hoechster, 0);
    druck.PrintBerechnungsText(1, 0, menge, kanal, hoechster, 9);  // not asked for
    EXPECT_EQ(seite().textLines(),
              (QStringList{"Mengenberechnung", "2*3,5 7,000", "1,25 1,250", "Menge GESAMT 8,250",
                           "Rundungsausgleich / Mengenreserve 0,750", "Preisberechnung", "10+2 12,000",
                           "Preis GESAMT 12,000"}));
    for (const auto& item : seite().items)
        if (item.kind == ItemKind::Text) {
            EXPECT_DOUBLE_EQ(item.font.size, 8.0);
        }
    // The calculations print in size 8, and the font in use must be back at 10 for whatever prints
    // next.
    EXPECT_DOUBLE_EQ(druck.PP()->CurrentFont().size, 10.0);
}

}  // namespace PositionsTexteTestDetail
