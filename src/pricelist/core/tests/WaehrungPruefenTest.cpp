// The currency check of project and price list: blank, equal and different
// codes, a missing list, and a list another window holds.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/WaehrungPruefen.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace WaehrungPruefenTest {

// Checks WaehrungPruefen against a header-only price list whose currency code the test picks.
// SetUp points the current project at the list's path without creating the file, so a test calls
// liste() first unless it wants the file missing. The result is then compared with the messages
// collected in ui(): different codes fail with one message, while a missing list fails with none.
class WaehrungsPruefung : public PlTest::ListeTest {
protected:
    void SetUp() override { zk::currentProject().gPreisliste = prefix(); }
    void liste(const QString& code) {
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}, 2, code));
    }
};

TEST_F(WaehrungsPruefung, EqualCodesPassAndDifferentOnesAreNamedBoth) {
    // A null meldung means that the check must pass silently.
    struct Fall {
        const char* liste;
        const char* projekt;
        bool gleich;
        const char* meldung;
    };
    // The message names the project's code first, then the list's. A blank list code appears there
    // as EUR, and "chf" against "CHF" counts as different, so case matters.
    const Fall faelle[] = {
        {"   ", "EUR", true, nullptr},  // blank reads as EUR
        {"EUR", "EUR", true, nullptr},
        {"CHF", "CHF", true, nullptr},
        {"EUR", "CHF", false,
         "Die Währung des Projektes ´CHF´ ist ungleich der Währung der Preisliste ´EUR´"},
        {"   ", "USD", false, "´USD´ ist ungleich der Währung der Preisliste ´EUR´"},
        {"chf", "CHF", false, "´CHF´ ist ungleich der Währung der Preisliste ´chf´"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.liste << " / " << f.projekt);
        liste(QString::fromUtf8(f.liste));
        zk::currentProject().gProjWaehrung = QString::fromUtf8(f.projekt);
        // The shown messages pile up over the cases, so the count is taken before the call and
        // must grow by one or stay the same.
        const size_t vorher = ui().shownMessages().size();
        if (f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        EXPECT_EQ(modZk4_01::WaehrungPruefen(), f.gleich);
        // Asserted, because back() below needs an entry to read.
        ASSERT_EQ(ui().shownMessages().size(), vorher + (f.meldung ? 1 : 0));
        if (f.meldung) {
            EXPECT_EQ(ui().shownMessages().back().title, QStringLiteral("Währungsfehler"));
            EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbCritical);
        }
    }
}

// Two ways to have no list: an empty path, and a path whose file does not exist.
TEST_F(WaehrungsPruefung, NoListOrAMissingFileFailsWithoutAMessage) {
    zk::currentProject().gPreisliste.clear();
    EXPECT_FALSE(modZk4_01::WaehrungPruefen());
    zk::currentProject().gPreisliste = prefix();
    errors().expect(0);  // the storage layer reports the missing file
    EXPECT_FALSE(modZk4_01::WaehrungPruefen());
    EXPECT_TRUE(ui().shownMessages().empty());
    // Opening a list can create its file, so this makes sure that a mere check leaves none behind.
    EXPECT_FALSE(QFile::exists(prefix() + QStringLiteral(".ZMP")));
}

// The list is open in mode 103 when the check runs; the check must still read it and must leave
// the holder's channel alone.
TEST_F(WaehrungsPruefung, AListAnotherWindowHoldsStaysOpen) {
    liste(QStringLiteral("EUR"));
    zk::currentProject().gProjWaehrung = QStringLiteral("EUR");
    QString pfad = prefix() + QStringLiteral(".ZMP");
    qint16 editor = 0;
    qint32 last = 0;
    bool warOffen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 103, editor, last, warOffen));
    EXPECT_TRUE(modZk4_01::WaehrungPruefen());
    // Read through the holder's own channel after the check; this would fail had the check closed
    // it.
    EXPECT_EQ(modZk4_01::PreislistenWaehrung(editor), QStringLiteral("EUR")) << "the holder's channel works";
    BIBModul01::DB_Close(editor, warOffen);
}

}  // namespace WaehrungPruefenTest
