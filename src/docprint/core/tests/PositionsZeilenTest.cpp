// The wage/other layout of a printed position: the unit keeps a space before
// "Preis" in every kind's columns, with and without article numbers, and a
// purchase order prints no empty wage or other line under a material row.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "formulas/core/Berechnungszeilen.h"
#include "printengine/core/PrintEngine.h"

namespace PositionsZeilenTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::test::Pos;
using zk::test::TestBeleg;

class PositionsZeilen : public zk::test::Fixture {
protected:
    PositionsZeilen() {
        zk::currentProject().gProjekt = projekt;
        zk::folderSettings().glTmpPf = folder();
    }
    QString projekt = path(QStringLiteral("BAU"));
    zk::print::PrintOutputSlot::Scope<zk::test::AusgabeAufzeichnung> ausgabe;
};

TEST_F(PositionsZeilen, TheUnitKeepsASpaceBeforePreisAndEmptyPartsPrintNoLine) {
    const struct {
        const char* name;
        qint16 art;
    } arten[] = {{"quote", A::Anbot}, {"invoice", A::Rechnung}, {"purchase order", A::Bestellung}};
    for (const auto& a : arten)
        for (const int artikelNummern : {0, -1}) {
            SCOPED_TRACE(testing::Message() << a.name << " " << artikelNummern);
            GLTyp::PosSatz pauschal = zk::test::GeteiltePos("F1", "Pauschale", 1, 10, 5, 15, 0);
            pauschal.EH = QStringLiteral("psch");
            const GLTyp::PosSatz material = zk::test::GeteiltePos("M1", "Material", 2, 0, 5, 5, 0);
            TestBeleg b{artikelNummern ? QStringLiteral("P2") : QStringLiteral("P1"),
                        {pauschal, material, Pos("SG", "", "")},
                        {{1, artikelNummern}}};
            b.pa = 1;
            zk::grid::GridModel liste;
            zk::docprint::Zk4DruckenCls druck;
            const QStringList zeilen = zk::test::BelegeDrucken(projekt, a.art, {b}, liste, druck);
            zk::print::PrintEngine& pp = *druck.PP();
            const auto& items = pp.Document().pages.at(0).items;
            const double leer = pp.TextWidth(QStringLiteral(" "));
            int einheiten = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                const QString t = items[i].text.trimmed();
                if (t != QStringLiteral("psch") && t != QStringLiteral("Stk")) continue;
                for (std::size_t j = i + 1; j < items.size(); ++j)
                    if (items[j].text.trimmed() == QStringLiteral("Preis")) {
                        ++einheiten;
                        EXPECT_LE(items[i].box.right() + leer, items[j].box.left()) << t.toStdString();
                        break;
                    }
            }
            EXPECT_EQ(einheiten, 2) << zeilen.join(QStringLiteral(" | ")).toStdString();
            // A part of 0 is an empty label: the purchase order leaves it out.
            if (a.art == A::Bestellung) {
                EXPECT_FALSE(zeilen.contains(QStringLiteral("Lohn")))
                    << zeilen.join(QStringLiteral(" | ")).toStdString();
            }
        }
}

// A printed quantity calculation always ends on the printed quantity: where
// its total differs (a document saved with a quantity typed over its
// calculation), the difference is printed as its own line, in every kind's
// layout, the unit-price one and the wage/other one alike.
TEST_F(PositionsZeilen, APrintedQuantityCalculationEndsOnThePrintedQuantity) {
    const struct {
        const char* name;
        qint16 art;
        qint16 pa;
    } arten[] = {{"quote", A::Anbot, 0},
                 {"quote split", A::Anbot, 1},
                 {"invoice", A::Rechnung, 0},
                 {"invoice split", A::Rechnung, 1},
                 {"purchase order", A::Bestellung, 0}};
    int n = 0;
    for (const auto& a : arten) {
        SCOPED_TRACE(a.name);
        // The calculation in the project's chain file before the documents.
        QString folge = projekt + QStringLiteral(".Z5F");
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(folge, 200, kanal, hoechster, offen));
        Berechnungszeilen::Kette kette;
        kette.zeilen = Berechnungszeilen::Schreibzeilen(Berechnungszeilen::kMenge,
                                                        {{QStringLiteral("2*1,2*2+3,5*2"), 11.8}});
        qint32 erster = 0;
        ASSERT_TRUE(Berechnungszeilen::KetteSchreiben(kanal, Berechnungszeilen::kMenge, kette, erster));
        BIBModul01::DB_Close(kanal, offen);
        GLTyp::PosSatz fliesen = zk::test::GeteiltePos("F1", "Fliesen", 13.2, 40, 26.98, 66.98, 0);
        fliesen.PtrMg = erster;
        TestBeleg b{QStringLiteral("M%1").arg(++n), {fliesen, Pos("SG", "", "")}, {{4, -1}}};
        b.pa = a.pa;
        zk::grid::GridModel liste;
        zk::docprint::Zk4DruckenCls druck;
        const QStringList zeilen = zk::test::BelegeDrucken(projekt, a.art, {b}, liste, druck);
        const QString alle = zeilen.join(QStringLiteral(" | "));
        EXPECT_TRUE(zeilen.contains(QStringLiteral("Menge GESAMT 11,800"))) << alle.toStdString();
        EXPECT_TRUE(zeilen.contains(QStringLiteral("Rundungsausgleich / Mengenreserve 1,400")))
            << alle.toStdString();
    }
}

}  // namespace PositionsZeilenTestDetail
