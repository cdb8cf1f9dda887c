// The documents a print run gets from a list: which rows each choice takes,
// in row order, and that what the print reckons anew lands in the row of
// the document it was reckoned for.
#include <gtest/gtest.h>

#include <QStringList>

#include "documents/core/DruckAuswahlListe.h"
#include "grid/core/GridModel.h"

namespace DruckAuswahlListeTest {

using modZk4_01::DruckAuswahl;
using modZk4_01::ListenWert;

// Five rows "N1" to "N5"; rows 1, 2, 4 and 5 marked, row 2 hidden.
struct Liste {
    // Twelve columns are needed because the last test reads column 12. The marks and the hidden
    // row give one row that is marked but hidden (2) and one that is visible but unmarked (3), the
    // two cases in which the choices differ.
    Liste() {
        grid.setMaxCols(12);
        grid.setMaxRows(5);
        for (int z = 1; z <= 5; ++z) grid.setText(1, z, QStringLiteral("N%1").arg(z));
        for (int z : {1, 2, 4, 5}) grid.setMarked(z, true);
        grid.setRowHidden(2, true);
    }
    zk::grid::GridModel grid;
};

// Copies the numbers into a QStringList so that they compare directly with the expected list,
// order included.
QStringList Nummern(const DruckAuswahl& auswahl) {
    return QStringList(auswahl.nummern.begin(), auswahl.nummern.end());
}

TEST(DruckAuswahlListe, EachChoiceTakesItsRowsInRowOrder) {
    struct Fall {
        const char* name;
        int aktiv;
        bool ohneMarken;  // every mark taken away first
        // A plain function pointer. Lambdas without a capture convert to it, so choices that need
        // a row number fit into the same table; a lambda with a capture would not compile here.
        DruckAuswahl (*waehlen)(zk::grid::GridModel&);
        QStringList nummern;
    };
    const auto aktives = [](zk::grid::GridModel& g) { return modZk4_01::AktivesDokument(g); };
    const auto zeile3 = [](zk::grid::GridModel& g) { return modZk4_01::DokumentDerZeile(g, 3); };
    const auto zeile9 = [](zk::grid::GridModel& g) { return modZk4_01::DokumentDerZeile(g, 9); };
    const auto oderAktive = [](zk::grid::GridModel& g) { return modZk4_01::MarkierteOderAktive(g); };
    // The active row alone counts only if it is marked and visible, whereas a row given by number
    // is taken unmarked too. MarkierteOderAktive prefers the marks, so active row 3 is ignored
    // while 1, 4 and 5 are marked. Without marks it takes row 3 although that is unmarked, but not
    // the hidden row 2.
    const Fall faelle[] = {
        {"marked and visible", 1, false, &modZk4_01::MarkierteDokumente, {"N1", "N4", "N5"}},
        {"active, marked", 4, false, aktives, {"N4"}},
        {"active, hidden", 2, false, aktives, {}},
        {"active, unmarked", 3, false, aktives, {}},
        {"given row, unmarked", 1, false, zeile3, {"N3"}},
        {"given row beyond the list", 1, false, zeile9, {}},
        {"marked or active: the marked ones", 3, false, oderAktive, {"N1", "N4", "N5"}},
        {"marked or active: none marked, the active one", 3, true, oderAktive, {"N3"}},
        {"marked or active: none marked, the active one hidden", 2, true, oderAktive, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Built anew for each case, because a case may remove the marks and moves the active cell.
        Liste l;
        if (f.ohneMarken)
            for (int z = 1; z <= 5; ++z) l.grid.setMarked(z, false);
        l.grid.setActiveCell(1, f.aktiv);
        EXPECT_EQ(Nummern(f.waehlen(l.grid)), f.nummern);
        EXPECT_EQ(l.grid.row(), 5) << "every row walked";
    }
}

// The first argument of melden is the place in nummern counted from 0, not a grid row. The choice
// is N1, N4, N5, so place 1 writes to row 4 and place 2 to row 5. Betrag goes to column 8 and
// Verzug to column 12. Since melden gets no grid, the list has to outlive the selection, as it
// does here by being declared first.
TEST(DruckAuswahlListe, NewValuesLandInTheRowOfTheirDocument) {
    Liste l;
    const DruckAuswahl auswahl = modZk4_01::MarkierteDokumente(l.grid);
    auswahl.melden(1, ListenWert::Betrag, QStringLiteral("720,00"));
    auswahl.melden(2, ListenWert::Verzug, QStringLiteral("storno"));
    auswahl.melden(3, ListenWert::Betrag, QStringLiteral("1,00"));  // no such document: nothing
    // Walks all five rows, so a value in the wrong row shows up as well, including one from the
    // call with place 3.
    for (int z = 1; z <= 5; ++z) {
        SCOPED_TRACE(z);
        EXPECT_EQ(l.grid.text(8, z), z == 4 ? QStringLiteral("720,00") : QString());
        EXPECT_EQ(l.grid.text(12, z), z == 5 ? QStringLiteral("storno") : QString());
    }
}

}  // namespace DruckAuswahlListeTest
