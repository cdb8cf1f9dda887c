/*
 * Checks what a text box does with a key press before the character arrives: mode, field data, key
 * code and shift state go in, and a possibly changed key with an action comes out. The rules only
 * name the action and leave carrying it out to the caller. The last test covers a separate helper
 * that reports Shift+Insert through a flag.
 */
#include <gtest/gtest.h>

#include "ui/core/KeyRules.h"

namespace KeyRulesTest {

using KeyRules::TastenAktion;

TEST(KeyRules, KeyDownTable) {
    const struct {
        const char* modus;
        const char* tag;
        // The limit counts for one key only: 82 with shift 2 asks for TextPruefung from length 11
        // on, not at 10, and not under tag "M".
        int maxLength;
        // A locked field loses the action, not the handling of the key: 90 is still swallowed and
        // 89 still passes.
        bool locked;
        int key, shift;
        // 0 and 0 mean that the key is swallowed. In mode "T", 9 with shift 1 is turned into
        // another key, 37 with shift 4, while mode "M" lets it through.
        int wantKey, wantShift;
        TastenAktion aktion;
    } cases[] = {
        {"M", "a", 20, false, 16, 1, 0, 0, TastenAktion::Keine},
        {"M", "a", 20, false, 18, 4, 0, 0, TastenAktion::Keine},
        {"M", "#,##0.00", 20, false, 45, 1, 45, 1, TastenAktion::EinfuegenPruefen},
        {"", "a", 20, false, 86, 2, 86, 2, TastenAktion::EinfuegenPruefen},
        {"", "a", 20, false, 8, 4, 0, 0, TastenAktion::FokusTextZurueck},
        {"", "a", 20, false, 90, 2, 0, 0, TastenAktion::FokusTextZurueck},
        {"", "a", 20, true, 90, 2, 0, 0, TastenAktion::Keine},
        {"", "a", 20, false, 89, 2, 89, 2, TastenAktion::TextLeeren},
        {"", "a", 20, true, 89, 2, 89, 2, TastenAktion::Keine},
        {"", "D", 20, false, 68, 2, 68, 2, TastenAktion::BisEndeLoeschen},
        {"", "", 20, false, 75, 2, 75, 2, TastenAktion::Kleinschreibung},
        {"", "A", 20, false, 75, 2, 75, 2, TastenAktion::Keine},
        {"", "M", 20, false, 71, 2, 71, 2, TastenAktion::Grossschreibung},
        {"", "a", 10, false, 82, 2, 82, 2, TastenAktion::Keine},
        {"", "a", 11, false, 82, 2, 82, 2, TastenAktion::TextPruefung},
        {"", "A", 11, false, 82, 2, 82, 2, TastenAktion::TextPruefung},
        {"", "M", 11, false, 82, 2, 82, 2, TastenAktion::Keine},
        {"M", "a", 20, false, 40, 0, 40, 0, TastenAktion::NaechstesFeld},
        {"M", "a", 20, false, 38, 0, 38, 0, TastenAktion::VorigesFeld},
        {"T", "a", 20, false, 40, 0, 40, 0, TastenAktion::Keine},
        {"T", "a", 20, false, 9, 1, 37, 4, TastenAktion::Keine},
        {"M", "a", 20, false, 9, 1, 9, 1, TastenAktion::Keine},
    };
    for (const auto& c : cases) {
        const auto r = KeyRules::TasteRunter(
            QString::fromUtf8(c.modus), {QString::fromUtf8(c.tag), c.maxLength, c.locked}, c.key, c.shift);
        EXPECT_EQ(r.keyCode, c.wantKey) << c.modus << " " << c.tag << " " << c.key << "/" << c.shift;
        EXPECT_EQ(r.shift, c.wantShift) << c.modus << " " << c.tag << " " << c.key << "/" << c.shift;
        EXPECT_EQ(r.aktion, c.aktion) << c.modus << " " << c.tag << " " << c.key << "/" << c.shift;
    }
}

TEST(KeyRules, ShiftInsertMarksTheFlag) {
    // The caller owns the flag and passes it by reference. It becomes -1 for Insert (45) with
    // Shift (1) and stays 0 with another shift state.
    qint16 flag = 0;
    BIBModul01::L_ShiftInsertPruefen(45, 2, flag);
    EXPECT_EQ(flag, 0);
    BIBModul01::L_ShiftInsertPruefen(45, 1, flag);
    EXPECT_EQ(flag, -1);
}

}  // namespace KeyRulesTest
