// The sums of all and of the marked documents of a list.
#include <gtest/gtest.h>

#include "base/core/NumberSettings.h"
#include "base/core/Session.h"
#include "grid/core/GridModel.h"
#include "statistics/core/DokumentSummen.h"

namespace {

using namespace zk::statistics;

// Checks the lookup of a list kind and the adding up of its amount column on a hand-filled grid.
// SummenArtVon gives caption and column for an action number, SummenBilden adds up that column for
// the visible rows and for the marked ones among them, and SummeText turns a sum into text.
TEST(DokumentSummen, KindsCaptionsAndAmountColumns) {
    struct Fall {
        int aktion;
        const char* titel;
        int spalte;
    };
    const Fall faelle[] = {{1, "Anbotsstatistik", 8},
                           {2, "Rechnungsstatistik", 8},
                           {3, "Bestellungsstatistik", 7},
                           {6, "Auftragsstatistik", 8}};
    for (const Fall& f : faelle) {
        const auto a = SummenArtVon(f.aktion);
        ASSERT_TRUE(a) << f.aktion;
        EXPECT_EQ(a->titel, QString::fromUtf8(f.titel));
        EXPECT_EQ(a->spalte, f.spalte);
    }
    EXPECT_EQ(SummenArtVon(6)->markierte, QStringLiteral("Summe aller markierten Aufträge"));
    // An action number without a kind gives an empty result, not a default column.
    EXPECT_FALSE(SummenArtVon(4));
}

TEST(DokumentSummen, HiddenRowsCountNowhereAndTextsInTheUsersLocale) {
    zk::SessionScope session;
    zk::grid::GridModel g;
    g.setMaxCols(8);
    struct Zeile {
        const char* betrag;
        bool markiert, versteckt;
    };
    const Zeile zeilen[] = {
        {"1.234,50", true, false},                               // German thousands and decimal separators
        {"100,25", false, false},     {"9.999,00", true, true},  // marked but hidden
        {"storno", true, false},                                 // no number: 0
        {" 1 000,00 ", false, false},
    };
    g.setMaxRows(5);
    for (int r = 1; r <= 5; ++r) {
        g.setText(8, r, QString::fromLatin1(zeilen[r - 1].betrag));
        g.setMarked(r, zeilen[r - 1].markiert);
        g.setRowHidden(r, zeilen[r - 1].versteckt);
    }
    const DokumentSummen s = SummenBilden(g, 8);
    // Rows 1, 2 and 5 give 2334.75. Rows 1, 3 and 4 are marked, but row 3 is hidden and row 4 is
    // worth 0, which leaves 1234.5.
    EXPECT_DOUBLE_EQ(s.alle, 1234.5 + 100.25 + 1000);
    EXPECT_DOUBLE_EQ(s.markierte, 1234.5);
    // After the sum the current row is the last one.
    EXPECT_EQ(g.row(), 5);
    EXPECT_EQ(SummeText(s.alle), QStringLiteral("2.334,75"));
    // Zero prints as blanks, not as "0,00".
    EXPECT_EQ(SummeText(0).trimmed(), QString());

    // Without rows both sums are 0.
    zk::grid::GridModel leer;
    leer.setMaxCols(8);
    const DokumentSummen n = SummenBilden(leer, 8);
    EXPECT_EQ(SummeText(n.alle).trimmed(), QString());
    EXPECT_EQ(SummeText(n.markierte).trimmed(), QString());
}

}  // namespace
