// The lists' positions rule: enabled with the editor there and a price list
// named; run on a document row, the currency check asked last.
#include <gtest/gtest.h>

#include "documents/core/DokumentListeRegeln.h"

namespace PositionenRegelTest {

TEST(PositionenRegel, EnabledWithTheEditorAndAPriceList) {
    const struct {
        bool editor;
        const char* preisliste;
        bool frei;
    } faelle[] = {
        {true, "/p/Preise", true}, {false, "/p/Preise", false}, {true, "", false}, {true, "  ", false}};
    for (const auto& f : faelle)
        EXPECT_EQ(DokumentListeRegeln::PositionenFrei(f.editor, QString::fromLatin1(f.preisliste)), f.frei)
            << f.editor << " '" << f.preisliste << "'";
}

TEST(PositionenRegel, RunsOnADocumentRowTheCurrencyCheckedLast) {
    int gefragt = 0;
    const auto passt = [&gefragt](bool ja) {
        return [&gefragt, ja] {
            ++gefragt;
            return ja;
        };
    };
    EXPECT_TRUE(DokumentListeRegeln::PositionenErlaubt(6, passt(true)));
    EXPECT_FALSE(DokumentListeRegeln::PositionenErlaubt(6, passt(false)));
    EXPECT_EQ(gefragt, 2);
    // No document row: the check is not asked (it would tell the user).
    EXPECT_FALSE(DokumentListeRegeln::PositionenErlaubt(5, passt(true)));
    EXPECT_FALSE(DokumentListeRegeln::PositionenErlaubt(0, passt(true)));
    EXPECT_FALSE(DokumentListeRegeln::PositionenErlaubt(6, {}));
    EXPECT_EQ(gefragt, 2);
}

}  // namespace PositionenRegelTest
