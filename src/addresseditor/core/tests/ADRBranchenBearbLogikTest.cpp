// The branch directory editor's rules: opening on an empty and on a damaged
// directory, adding at the sorted place and refusing a number twice,
// deleting, cancelling, and closing after another user changed the directory
// (keep the stored one, or write one's own).
#include <memory>

#include <gtest/gtest.h>

#include "addresseditor/core/ADRBranchenBearbLogik.h"
#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "base/core/TextCatalogue.h"

namespace ADRBranchenBearbLogikTest {

using zk::adr::BranchenEintrag;

// Each test works on store_, which stays open for the whole test body. The logic under test takes
// *store_ by reference, so its local object must end before TearDown resets the store; a local of
// the test body does.
class Branchen : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        // The store takes its folder when it is made: after the folder is set.
        store_ = std::make_unique<ADRV3Cls>();
        ASSERT_TRUE(store_->OpenADR(100));
    }
    void TearDown() override {
        store_->CloseADR();
        // Without the reset the store would live until the fixture object itself is destroyed,
        // which is after the base class's TearDown.
        store_.reset();
        AdrEditorTest::Fixture::TearDown();
    }
    // Reads the present state through the same store first, since SchreibeBRA takes it along with
    // the new list; a fresh state is what lets the write end in Geschrieben. Index 0 of verz is an
    // empty placeholder, so the entries start at 1. An ASSERT that fails here ends this helper but
    // not the calling test.
    void Schreiben(const QList<BranchenEintrag>& verz, ADRV3Cls& s) {
        zk::adr::BranchenStand stand, g;
        ASSERT_TRUE(s.LeseBRA(stand));
        ASSERT_EQ(s.SchreibeBRA(verz, stand, g), zk::adr::BranchenSchreiben::Geschrieben);
    }
    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. After a failed
    // read the list may be short, so callers check its size before they index it.
    QList<BranchenEintrag> Gespeichert() {
        zk::adr::BranchenStand stand;
        EXPECT_TRUE(store_->LeseBRA(stand));
        return stand.eintraege;
    }
    std::unique_ptr<ADRV3Cls> store_;
};

TEST_F(Branchen, AnEmptyDirectoryGetsItsFirstEntryAndOkWritesIt) {
    ADRBranchenBearbLogik l(*store_);
    ASSERT_TRUE(l.Laden());
    EXPECT_EQ(l.Zeilen(), 0);
    EXPECT_FALSE(l.ZeileAnzeigen(0).has_value());
    int zeile = -1;
    // An empty number is no error and no entry: the answer is Nichts and the row count stays 0.
    EXPECT_EQ(l.Hinzufuegen(QString(), zeile), ADRBranchenBearbLogik::Anlegen::Nichts);
    EXPECT_EQ(l.Zeilen(), 0);
    ASSERT_EQ(l.Hinzufuegen(QStringLiteral("AB1"), zeile), ADRBranchenBearbLogik::Anlegen::Angelegt);
    EXPECT_EQ(zeile, 1);
    l.NameSetzen(zeile, QStringLiteral("Maurer"));
    // The blanks around the note are gone in the stored entry, which is compared with "Rohbau"
    // below.
    l.NotizSetzen(zeile, QStringLiteral("  Rohbau  "));
    EXPECT_EQ(l.Schliessen(), ADRBranchenBearbLogik::Ende::Geschrieben);
    const QList<BranchenEintrag> v = Gespeichert();
    // One entry gives size 2, because index 0 holds the placeholder. Row 1 of the editor is
    // therefore v[1].
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v[1],
              (BranchenEintrag{QStringLiteral("AB1"), QStringLiteral("Maurer"), QStringLiteral("Rohbau")}));
    // The name lookup of the already open store must know the new entry without the store being
    // opened again.
    EXPECT_EQ(store_->GetBrBez(QStringLiteral("AB1")), QStringLiteral("Maurer"));
}

TEST_F(Branchen, AddsAtTheSortedPlaceRefusesANumberTwiceAndDeletes) {
    Schreiben({{},
               {QStringLiteral("B"), QStringLiteral("Bau"), {}},
               {QStringLiteral("D"), QStringLiteral("Dach"), {}}},
              *store_);
    ADRBranchenBearbLogik l(*store_);
    ASSERT_TRUE(l.Laden());
    int zeile = 0;
    // "C" belongs between "B" in row 1 and "D" in row 2, so it takes row 2, becomes the active row
    // and moves "D" to row 3.
    ASSERT_EQ(l.Hinzufuegen(QStringLiteral("C"), zeile), ADRBranchenBearbLogik::Anlegen::Angelegt);
    EXPECT_EQ(zeile, 2);
    EXPECT_EQ(l.SS.activeRow(), 2);
    EXPECT_EQ(l.SS.text(1, 3), QStringLiteral("D"));
    ui().expectMessage(zk::Txt(37755));
    EXPECT_EQ(l.Hinzufuegen(QStringLiteral("D"), zeile), ADRBranchenBearbLogik::Anlegen::Doppelt);
    EXPECT_EQ(l.Zeilen(), 3);
    // The comparison keeps the case: "d" is another number.
    ASSERT_EQ(l.Hinzufuegen(QStringLiteral("d"), zeile), ADRBranchenBearbLogik::Anlegen::Angelegt);

    // The rows are now B, C, D, d. Answering No must leave all four.
    ui().expectMessage(zk::Txt(37760), zk::MsgAnswer::vbNo);
    EXPECT_FALSE(l.Loeschen(1));
    EXPECT_EQ(l.Zeilen(), 4);
    ui().expectMessage(zk::Txt(37760), zk::MsgAnswer::vbYes);
    // Row 4 is "d", the last one. After it is deleted the active row cannot stay at 4 and steps
    // back to 3, which holds "D" with the name "Dach".
    EXPECT_TRUE(l.Loeschen(4));
    EXPECT_EQ(l.Zeilen(), 3);
    EXPECT_EQ(l.SS.activeRow(), 3);
    EXPECT_EQ(l.ZeileAnzeigen(3)->name, QStringLiteral("Dach"));
    // Row 0 is no entry, so the call returns false, and no question is expected for it.
    EXPECT_FALSE(l.Loeschen(0));
}

TEST_F(Branchen, CancelLeavesTheStoredDirectory) {
    Schreiben({{}, {QStringLiteral("B"), QStringLiteral("Bau"), {}}}, *store_);
    ADRBranchenBearbLogik l(*store_);
    ASSERT_TRUE(l.Laden());
    int zeile = 0;
    ASSERT_EQ(l.Hinzufuegen(QStringLiteral("A"), zeile), ADRBranchenBearbLogik::Anlegen::Angelegt);
    ui().expectMessage(zk::Txt(37760), zk::MsgAnswer::vbYes);
    // "A" was sorted in before "B", so row 2 is the one stored entry. An addition and a deletion
    // are now both pending.
    ASSERT_TRUE(l.Loeschen(2));
    l.Speichern = false;
    // Taken after the edits, so the comparison shows what Schliessen itself does to the file when
    // Speichern is false.
    const QByteArray vorher = adr();
    EXPECT_EQ(l.Schliessen(), ADRBranchenBearbLogik::Ende::NichtGeschrieben);
    EXPECT_EQ(adr(), vorher);
}

// Another user changes the directory while the editor is open: the user is
// told, and keeps the stored directory (No) or writes his own (Yes).
TEST_F(Branchen, AChangeByAnotherUserIsShownAndTheUserChooses) {
    for (const int antwort : {zk::MsgAnswer::vbNo, zk::MsgAnswer::vbYes}) {
        SCOPED_TRACE(antwort);
        // Both passes share one folder. This puts "Bau" back, as the first pass leaves "Seins"
        // stored.
        Schreiben({{}, {QStringLiteral("B"), QStringLiteral("Bau"), {}}}, *store_);
        ADRBranchenBearbLogik l(*store_);
        ASSERT_TRUE(l.Laden());
        l.NameSetzen(1, QStringLiteral("Meins"));
        {
            // A second store on the same folder plays the other user. It writes after Laden, so
            // the editor's loaded state is out of date when Schliessen runs.
            ADRV3Cls anderer;
            ASSERT_TRUE(anderer.OpenADR(100));
            Schreiben({{}, {QStringLiteral("B"), QStringLiteral("Seins"), {}}}, anderer);
            anderer.CloseADR();
        }
        ui().expectMessage(zk::Txt(29120).left(30), antwort);
        const auto ende = l.Schliessen();
        EXPECT_EQ(ende, antwort == zk::MsgAnswer::vbYes ? ADRBranchenBearbLogik::Ende::Geschrieben
                                                        : ADRBranchenBearbLogik::Ende::Behalten);
        const QList<BranchenEintrag> v = Gespeichert();
        ASSERT_EQ(v.size(), 2);
        EXPECT_EQ(v[1].name,
                  antwort == zk::MsgAnswer::vbYes ? QStringLiteral("Meins") : QStringLiteral("Seins"));
        // The lookup must agree with the stored list after either answer, also after No, when the
        // name was written through the other store.
        EXPECT_EQ(store_->GetBrBez(QStringLiteral("B")), v[1].name);
    }
}

TEST_F(Branchen, ADamagedDirectoryIsNotOpenedAndNothingIsWritten) {
    Schreiben({{}, {QStringLiteral("B"), QStringLiteral("Bau"), {}}}, *store_);
    QByteArray datei = adf();
    const qsizetype eintrag = datei.indexOf("B     Bau");
    // A missing entry gives -1 and stops the test here; a value above 0 also makes eintrag - 1 a
    // valid index.
    ASSERT_GT(eintrag, 0);
    datei[eintrag - 1] = 'Q';  // the chain's type letter
    zk::test::WriteFile(path(QStringLiteral("STAMM___.ADF")), datei);
    // Both copies are taken after the damage was written, so a repair made by Laden would show up
    // as a difference too.
    const QByteArray vorher = adr(), adfVorher = adf();
    ADRBranchenBearbLogik l(*store_);
    ui().expectMessage(QStringLiteral("F00"));
    EXPECT_FALSE(l.Laden());
    EXPECT_EQ(adr(), vorher);
    EXPECT_EQ(adf(), adfVorher);
}

}  // namespace ADRBranchenBearbLogikTest
