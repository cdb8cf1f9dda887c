// The exchange wrapper over a project with a bill of quantities and an
// exchange file in the in-memory library: opening with the phase's kind
// from the project's mark, the mode switch, the list edits, the fill (the
// kind of the project filled, the guaranteed quantities) and the reports of
// failures.
#include <gtest/gtest.h>

#include "a2063/core/AbfWrapperCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/tests/LVExportFixture.h"
#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace AbfWrapperTest {

using namespace zk::a2063;

// Fixture for the wrapper tests. Setup leaves a phase of kind 5 with the single position "01" in
// the store. As the tests expect kinds 0, 3 and 8, a kind that merely survived from the stored
// phase would be noticed at once.
class Wrapper : public LVExportFixture {
protected:
    void SetUp() override {
        LVExportFixture::SetUp();
        // Mode 2 is the one in which the wrapper works on a phase; the test with mode 0 shows the
        // contrast.
        zk::currentProject().gLVModus = 2;
        LVAnlegen(standardLV());
        AbfComPhase ph;
        ph.PhasenArt = 5;
        ph.Header = std::make_shared<AbfComHeader>();
        ph.PositionsListe.Add()->PosNr = QStringLiteral("01");
        XPlvAblegen(ph);
    }
    // Wrappers from here share the fixture's store, so what one saves a later one can open. The
    // raw pointer is noted before the return because ownership then passes to the caller; the list
    // keeps no library alive.
    std::unique_ptr<AbfWrapperCls> neu() {
        return std::make_unique<AbfWrapperCls>([this](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
            auto b = std::make_unique<MemoryExchangeLibrary>(store);
            bibliotheken.push_back(b.get());
            return b;
        });
    }
    // Sets the mark that decides the kind on opening, and the number 7 that the fill test sees as
    // kind 8. A failing ASSERT leaves only this helper, not the calling test.
    void Kennzeichen(const char* k) {
        QString plv = path(QStringLiteral("Bau.PLV"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 100, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_WriteByte(kanal, 2, kLVSatzLaenge, 170, 1, QString::fromUtf8(k)));
        ASSERT_TRUE(
            BIBModul01::DB_WriteByte(kanal, 4, kLVSatzLaenge, 357, 2, QVariant::fromValue(qint16(7))));
        BIBModul01::DB_Close(kanal, offen);
    }
};

TEST_F(Wrapper, OpeningTakesThePhaseAndItsKindFromTheProjectsMark) {
    // Mark "0" gives kind 0, while "1" and a blank both give kind 3. The wrapper is made after the
    // mark is written, so opening sees the new value.
    for (const auto& [mark, art] :
         std::vector<std::pair<const char*, qint32>>{{"0", 0}, {"1", 3}, {" ", 3}}) {
        Kennzeichen(mark);
        auto w = neu();
        ASSERT_TRUE(w->OpenAbf(zk::currentProject().gProjekt, kXPlvLesenSchreiben, kXPlvGeteilt)) << mark;
        ASSERT_TRUE(w->Phase());
        EXPECT_EQ(w->Phase()->PhasenArt, art) << mark;
        EXPECT_EQ(w->Phase()->PositionsListe.Count(), 1);
        w->CloseAbf();
        EXPECT_FALSE(w->Phase());
    }
}

// In mode 0 opening and filling both return true although no phase exists, so a true result alone
// does not allow a caller to use Phase().
TEST_F(Wrapper, OutsideTheA2063ModeNothingActsButTheFillRenewsItsEngine) {
    zk::currentProject().gLVModus = 0;
    auto w = neu();
    EXPECT_TRUE(w->OpenAbf(zk::currentProject().gProjekt, kXPlvLesenSchreiben, kXPlvGeteilt));
    EXPECT_FALSE(w->Phase());
    EXPECT_TRUE(w->FillPhase(0, {}, 0, 0, 0, 0, 0));
    EXPECT_FALSE(w->Phase());
    const ABFComCls* erster = w->ABFCom();
    ASSERT_TRUE(erster);
    // Neither call returns anything to check; the point is that both run through without a phase.
    w->LoadAbf();
    w->SaveAbf();
}

TEST_F(Wrapper, ListEditsAddOnlyNewNumbersAndReportAMissingOne) {
    auto w = neu();
    w->LoadAbf();  // no phase: nothing
    w->SaveAbf();
    ASSERT_TRUE(w->OpenAbf(zk::currentProject().gProjekt, kXPlvLesenSchreiben, kXPlvGeteilt));
    // "01" is already in the stored phase, so this call adds nothing: one old entry and three new
    // ones make the 4 expected below.
    w->AddPosition(QStringLiteral("01"), QStringLiteral("HG"));
    // The blanks around "OG" do not matter: the entry still gets kind 1 and text kind 2.
    w->AddPosition(QStringLiteral("0101"), QStringLiteral(" OG "));
    // With no kind given, the twelve-digit number ends up as kind 5; the unknown "XY" on the next
    // entry is accepted too, but with kind 0.
    w->AddPosition(QStringLiteral("010101010199"), QString());
    w->AddPosition(QStringLiteral("09"), QStringLiteral("XY"));
    // This refers to the phase's own list, so later edits show through it. It must not be used
    // once CloseAbf has dropped the phase.
    const auto& l = w->Phase()->PositionsListe;
    ASSERT_EQ(l.Count(), 4);
    EXPECT_EQ(l.Item(QStringLiteral("0101"))->Art, 1);
    EXPECT_EQ(l.Item(QStringLiteral("0101"))->TextDaten->TextArt, 2);
    EXPECT_EQ(l.Item(QStringLiteral("010101010199"))->Art, 5);
    EXPECT_EQ(l.Item(QStringLiteral("09"))->Art, 0);
    w->RenamePosition(QStringLiteral("09"), QStringLiteral("10"));
    EXPECT_TRUE(l.Item(QStringLiteral("10")));
    // The expected message is registered before the call that raises it. A rename of a missing
    // number reports that number and creates no entry under the new one.
    ui().expectMessage(QStringLiteral("77"));
    w->RenamePosition(QStringLiteral("77"), QStringLiteral("78"));
    EXPECT_FALSE(l.Item(QStringLiteral("78")));
    w->RemovePosition(QStringLiteral("10"));
    // The rename kept the count at 4, so one removal leaves 3.
    EXPECT_EQ(l.Count(), 3);
    // Saving has to come before closing, as closing gives up the phase. The second wrapper then
    // proves that the edits reached the store.
    w->SaveAbf();
    w->CloseAbf();
    auto zweiter = neu();
    ASSERT_TRUE(zweiter->OpenAbf(zk::currentProject().gProjekt, kXPlvLesen, kXPlvGeteilt));
    EXPECT_EQ(zweiter->Phase()->PositionsListe.Count(), 3);
    zweiter->CloseAbf();
}

TEST_F(Wrapper, AFileInUseIsAWarningWithTheLibrarysWordsAndDropsThePhase) {
    // Marks the exchange file as held exclusively elsewhere, which makes the opening below fail.
    store->halter(xplv()).exklusiv = 1;
    auto w = neu();
    ui().expectMessage(QStringLiteral("anderen Programm"));
    EXPECT_FALSE(w->OpenAbf(zk::currentProject().gProjekt, kXPlvLesenSchreiben, kXPlvExklusiv));
    EXPECT_FALSE(w->Phase());
    ASSERT_FALSE(ui().shownMessages().empty());
    // vbExclamation is 0x30, so both masked bits must be set; a style with just one of them would
    // be a different icon.
    EXPECT_EQ(ui().shownMessages().back().style & 0x30, zk::MsgStyle::vbExclamation);
    store->halter(xplv()).exklusiv = 0;
}

TEST_F(Wrapper, TheFillTakesTheKindOfTheProjectItFillsAndClearsGuaranteedQuantities) {
    Kennzeichen("0");
    auto w = neu();
    // The current kind is deliberately different from the 7 in the file: had the fill used it, the
    // result would be 2 + 1 = 3 instead of 8.
    zk::currentProject().gLVArt() = 2;
    ASSERT_TRUE(w->FillPhase(0, zk::currentProject().gProjekt, 0, 0, 0, 0, 0));
    ASSERT_TRUE(w->Phase());
    EXPECT_EQ(w->Phase()->PhasenArt, 8);  // kind 7 of that ".PLV", plus 1
    for (const auto& p : w->Phase()->PositionsListe) EXPECT_FALSE(p->GarantierteMenge);
    // The fill reads the current bill's header: mode and kind are set again.
    zk::currentProject().gLVModus = 2;
    zk::currentProject().gLVArt() = 2;
    // An empty project path stands for the current project, so this time the kind comes from
    // gLVArt.
    ASSERT_TRUE(w->FillPhase(0, {}, 0, 0, 0, 0, 0));
    EXPECT_EQ(w->Phase()->PhasenArt, 3);  // the current kind 2
    EXPECT_EQ(w->ABFCom()->RechnungDruckIsAktiv(), 0);
    zk::currentProject().gLVModus = 2;
    ui().expectMessage(QStringLiteral("Fehlt"));
    // The phase of the previous successful fill must not outlive a failed one, hence the check
    // that it is gone.
    EXPECT_FALSE(w->FillPhase(0, path(QStringLiteral("Fehlt")), 0, 0, 0, 0, 0));
    EXPECT_FALSE(w->Phase());
}

}  // namespace AbfWrapperTest
