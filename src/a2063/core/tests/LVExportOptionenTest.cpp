// The export options taken from the export's arguments, and the marks a
// subcontractor quote sets on the positions of the chosen trades.
#include <gtest/gtest.h>

#include "a2063/core/LVExportOptionen.h"
#include "a2063/core/tests/LVExportFixture.h"
#include "testsupport/Fixture.h"

namespace LVExportOptionenTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }

class ExportOptionen : public zk::test::Fixture {};

// The arguments get distinct values, and the same object is converted three times. Between the
// conversions only IsNUAngebot changes, so the switch of PosMark from "M" to "X" and back can come
// from that flag alone.
TEST_F(ExportOptionen, TheArgumentsGoOverOneToOneAndASubcontractorQuoteExportsTheMarkedOnes) {
    LVExportArgs a;
    a.bExportPA = true;
    a.bExportBerechneteMengen = true;
    a.bExportMengenberechnungAKZ = -1;
    a.bExportLangtext = false;
    a.bExportNotizen = true;
    a.bExportGrafiken = true;
    a.strPosVon = Q("01");
    a.strPosBis = Q("02");
    a.strPosMark = Q("M");
    a.ZAuftNr = 3;
    a.TAngNr = 4;
    a.bIsPositionsBereich = true;
    a.bIsZusatzangebot = true;
    a.bIsHauptauftrag = true;
    a.bIsTeilAngebot = true;
    const AbfComExportOptionen o = ExportOptionenAus(a);
    // A2063Version has no counterpart set in the arguments, so the converted options still hold 0.
    EXPECT_EQ(o.A2063Version, 0);
    EXPECT_TRUE(o.ExportPA && o.ExportBerechneteMengen && o.ExportNotizen && o.ExportGrafiken);
    EXPECT_FALSE(o.ExportLangtext);
    EXPECT_EQ(o.ExportMengenberechnungAKZ, -1);
    EXPECT_EQ(std::tuple(o.PosVon, o.PosBis, o.PosMark), std::tuple(Q("01"), Q("02"), Q("M")));
    EXPECT_EQ(std::tuple(o.ZAuftNr, o.TAngNr), std::tuple(3, 4));
    EXPECT_TRUE(o.IsPositionsBereich && o.IsZusatzangebot && o.IsHauptauftrag && o.IsTeilAngebot);
    EXPECT_FALSE(o.IsMakiertePosition);

    // The caller's own mark "M" stays in the arguments but gives way to "X", and
    // IsMakiertePosition turns true although no argument of that meaning was set.
    a.IsNUAngebot = -1;
    const AbfComExportOptionen nu = ExportOptionenAus(a);
    EXPECT_TRUE(nu.IsMakiertePosition);
    EXPECT_EQ(nu.PosMark, Q("X"));
    a.IsNUAngebot = 1;  // only True (-1) is a subcontractor quote
    EXPECT_EQ(ExportOptionenAus(a).PosMark, Q("M"));
}

class Subunternehmer : public LVExportFixture {};

TEST_F(Subunternehmer, OnlyThePositionsOfTheChosenTradesAreMarkedAndWritten) {
    std::vector<Satz> lv = standardLV();
    // Entries 5 to 9 are the positions 010101010101 to 010101010105; the entries before them are
    // the levels.
    lv[5].gewerk = "3";
    lv[6].gewerk = "5";
    // The leading blank is deliberate: " 7" must still match the "7" in "3|7", so a plain text
    // comparison of trade and list would lose position 010101010103.
    lv[7].gewerk = " 7";
    // lv[8] and lv[9] have no trade chain
    LVAnlegen(lv);  // a subcontractor quote shows no closing message
    LVExportArgs a;
    a.strONLVFile = path(Q("Bau.onlv"));
    a.LvArt = 4;
    a.ctlOnXHTMLEdit = &wandler;
    a.IsNUAngebot = -1;
    a.strNUGewerk = Q("3|7");
    // This mark must not reach the carrier as the choice of positions: the trades decide, and the
    // kept positions carry "X".
    a.strPosMark = Q("M");
    engine->LVExport(a);
    const auto* datei = store->datei(a.strONLVFile);
    // Both pointers are checked fatally because the loop below reads through them.
    ASSERT_TRUE(datei && datei->phase);
    // The carrier holds the levels and the marked positions only.
    const struct {
        const char* nr;
        bool geschrieben;
    } faelle[] = {{"0101", true},         {"010101010101", true},  {"010101010102", false},
                  {"010101010103", true}, {"010101010104", false}, {"010101010105", false}};
    // Trades 3 and 7 are in the list, 5 is not, and a position without a trade counts as not
    // chosen. Level "0101" is written without a mark of its own, so the letter is compared only
    // for kind 5.
    for (const auto& f : faelle) {
        const auto pos = datei->phase->PositionsListe.Item(Q(f.nr));
        EXPECT_EQ(bool(pos), f.geschrieben) << f.nr;
        if (pos && pos->Art == 5) {
            EXPECT_EQ(pos->Kennbuchstabe, Q("X")) << f.nr;
        }
    }
}

}  // namespace LVExportOptionenTest
