// Printed delivery notes on the display list: no prices, the remarks column,
// headings, text rows, quantities of 0 blank, and the closing rule after the
// run's last delivery note only.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahlListe.h"
#include "printengine/core/PrintEngine.h"

namespace LieferscheinKoerperTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::test::Pos;

// Prints three delivery notes in one run and reads the resulting pages from the printer's
// document, one page per note. The fixture points the project and temporary folders at its own
// directory before a test writes documents there, and the recording output takes the place of a
// real one. Texts are compared after simplified(), so column gaps shrink to single blanks and only
// content and order count.
class LieferscheinKoerper : public zk::test::Fixture {
protected:
    LieferscheinKoerper() {
        zk::currentProject().gProjekt = projekt;
        zk::folderSettings().glTmpPf = folder();
    }
    QString projekt = path(QStringLiteral("BAU"));
    zk::grid::GridModel liste;
    zk::print::PrintOutputSlot::Scope<zk::test::AusgabeAufzeichnung> ausgabe;
    zk::docprint::Zk4DruckenCls druck;
};

TEST_F(LieferscheinKoerper, PositionsWithoutPricesAndTheClosingRuleAfterTheLastNote) {
    zk::test::BelegeAnlegen(
        projekt, A::Lieferschein,
        {{QStringLiteral("L1"),
          {Pos("*", "", "Lieferung"), Pos("", "A1", "Ziegel", 100, 3), Pos("Z", "Z1", "Mörtel", 0),
           Pos("T", "", "[nur Langtext"), Pos("*", "", "Rest")},
          {{1, -1}}},
         {QStringLiteral("L2"), {Pos("", "B1", "Sand", 2)}, {{1, 0}}},
         {QStringLiteral("L3")}});
    zk::test::ListeFuellen(liste, {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")});
    for (int z = 1; z <= 3; ++z) liste.setMarked(z, true);
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Lieferschein, true, false, false);
    const auto& seiten = druck.PP()->Document().pages;
    ASSERT_EQ(seiten.size(), 3u);
    QStringList erste;
    for (const QString& z : seiten[0].textLines()) erste << z.simplified();
    // The row "[nur Langtext" leaves no line, and the quantity 0 leaves a gap between "Mörtel" and
    // "Stk".
    EXPECT_EQ(erste, (QStringList{"Pos.Nr. Bezeichnung Menge EH Anmerkungen", "Lieferung",
                                  "A1 Ziegel 100,00 Stk", "ZZ1 Mörtel Stk", "Rest"}));
    EXPECT_EQ(seiten[1].textLines().at(1).simplified(), QStringLiteral("Sand 2,00 Stk"));
    EXPECT_TRUE(seiten[2].textLines().isEmpty());  // no positions: no heads
    const auto regeln = [](const zk::print::PrintPage& s) {
        int n = 0;
        for (const zk::print::PrintItem& i : s.items) n += i.kind == zk::print::ItemKind::Line;
        return n;
    };
    // Two rules belong to a page with heads. The third page has no heads, so its single rule is
    // the closing one; closing each note would give 3, 3 and 1.
    EXPECT_EQ(regeln(seiten[0]), 2);
    EXPECT_EQ(regeln(seiten[1]), 2);
    EXPECT_EQ(regeln(seiten[2]), 1);  // the closing rule
}

}  // namespace LieferscheinKoerperTestDetail
