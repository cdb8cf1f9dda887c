// The order list window: its columns, menus and toolbar, a header click and
// the keys that do nothing special in it, and the address editor.
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/InputSettings.h"
#include "base/core/PrintSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/ui/tests/ListenFensterFixture.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "quotes/ui/Zk4AuftragsListeFrm.h"
#include "quotes/ui/tests/AdressenAufruf.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4AuftragsListeFrmTestDetail {

using ListenTest::AdressenAufruf;

// Each test starts with the same three orders, written in key order, so grid row n shows order
// 000n. The cell, row and customer checks below rest on this.
class Zk4AuftragsListeFrmTest : public zk::test::ListenFensterFixture {
protected:
    void SetUp() override {
        ProjektSetzen();
        // DateienSchreiben hands the lambda the head file's path, its channel and the running last
        // record number. The lambda has to return void, because the ASSERT macros leave the
        // function with a plain return.
        DateienSchreiben(".Z5G", [](QString& kopfPfad, qint16 kopf, qint32& letzter) {
            // Both columns are chosen for the checks. HUBER, MAIER, BERGER is neither ascending
            // nor descending, so sorting by customer either way would change the rows. The amount
            // 0 covers the empty cell, 10 the formatted one.
            const struct {
                const char* nr;
                const char* kunde;
                double betrag;
            } auftraege[] = {{"0001", "HUBER", 10}, {"0002", "MAIER", 0}, {"0003", "BERGER", 5}};
            for (const auto& a : auftraege) {
                QString nr = QString::fromLatin1(a.nr);
                // DB_InsertKey fills both. Since ein starts false, the assertion below passes only
                // when the call itself reports the key as inserted.
                qint32 satz = 0;
                bool ein = false;
                ASSERT_TRUE(BIBModul01::DB_InsertKey(kopfPfad, nr, 106, kopf, letzter, satz, ein) && ein);
                GLTyp::AuftragKopf k;
                k.Nr = nr;
                k.KdNr = QString::fromLatin1(a.kunde);
                k.Bet = a.betrag;
                // The record goes under the number the key insert has just returned, which ties
                // key and head together. A fatal failure in here ends only the lambda, but the
                // framework then skips the test body.
                ASSERT_TRUE(zk::storage::PutRecord(kopf, satz, k.toBytes()).ok());
            }
        });
    }
};

TEST_F(Zk4AuftragsListeFrmTest, ColumnsMenusAndToolbar) {
    // This has to happen before the window is built. With a font set the menu gains two more
    // items, and the exact caption list below would no longer match.
    zk::printSettings().glPPLTxtFont.clear();
    Zk4AuftragsListeFrm l;
    const zk::grid::GridModel& g = l.SS();
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Auftragsliste"));
    ASSERT_EQ(g.maxCols(), 12);
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, 0), QStringLiteral("Auftragnr."));
    EXPECT_EQ(g.text(12, 0), QStringLiteral(" SaNr"));
    EXPECT_TRUE(g.colHidden(12));
    // Column 12 is hidden but still filled: the first order has 6 here, not 1, so this value can't
    // be used as a grid row.
    EXPECT_EQ(g.text(12, 1), QStringLiteral("6"));
    // Amounts are compared as shown: 10 becomes "10,00" with a decimal comma, while the 0 of order
    // 0002 leaves its cell empty instead of showing "0,00".
    EXPECT_EQ(g.displayText(8, 1), QStringLiteral("10,00"));
    EXPECT_EQ(g.text(8, 2), QString());
    EXPECT_EQ(g.activeRow(), 3) << "the last row is active";
    EXPECT_FALSE(g.cellTips()) << "the order list's grid gives no tips";
    EXPECT_EQ(l.ToBa1->count(), 17);
    EXPECT_TRUE(l.menPopup == nullptr || l.menPopup->actions().isEmpty()) << "no context menu";

    // The whole list is compared, separators as "-", so an entry that is added, dropped or moved
    // fails here too.
    EXPECT_EQ(texte(*l.menBAMenue),
              (QStringList{"Auftrag &anlegen  Alt+Einfg", "Auftrag &kopieren", "Auftrag &löschen   Alt+Entf",
                           "-", "Auftragsko&pfdaten", "Auftra&g", "-", "Anbot kopieren", "-",
                           "Schreibschutz ein", "Schreibschutz aus"}));
    // These four are real shortcuts on the actions, whereas Alt+Einfg and Alt+Entf above are
    // checked as part of the caption text.
    EXPECT_EQ(l.menBA[1]->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(l.menBA[7]->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F4));
    EXPECT_EQ(l.menBA[4]->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    EXPECT_EQ(l.menBA[5]->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(texte(*l.menDatAust),
              (QStringList{"&Import LV von  Velmar Tavolin", "&Export Auftrag nach Velmar Tavolin", "-",
                           "&Aufträge von Zk4-Projekten übernehmen ..."}));
    EXPECT_EQ(texte(*l.menDr), (QStringList{"&Auftrag", "-", "&Statistik"}))
        << "the serial print only in the maker-internal mode with the customer documents, the order lists "
           "never";
}

// The long-text font items (8 and 9) stand with a font set.
TEST_F(Zk4AuftragsListeFrmTest, LongTextFontItem) {
    // Set before construction, the counterpart of the cleared font in the previous test. An
    // action's visibility is its own property, so the window needn't be shown for the checks.
    zk::printSettings().glPPLTxtFont = QStringLiteral("Verdana");
    Zk4AuftragsListeFrm l;
    EXPECT_TRUE(l.menBA[8]->isVisible());
    EXPECT_TRUE(l.menBA[9]->isVisible());
    EXPECT_EQ(l.menBA[9]->text(), QStringLiteral("Schriftart der Langtexte auf ´Verdana´ &ändern"));
}

// A header click leaves the rows as they are.
TEST_F(Zk4AuftragsListeFrmTest, AHeaderClickLeavesTheOrder) {
    Zk4AuftragsListeFrm l;
    // Two clicks on the customer column, since a sort that flips its direction on every click
    // would give BERGER first after one and MAIER first after two.
    emit l.SSFeld->headerClicked(4);
    emit l.SSFeld->headerClicked(4);
    const zk::grid::GridModel& g = l.SS();
    EXPECT_EQ((QStringList{g.text(4, 1), g.text(4, 2), g.text(4, 3)}),
              (QStringList{"HUBER", "MAIER", "BERGER"}));
}

// Esc, F6, Shift+Insert, Shift+Delete, Alt+End, Alt+Home and Ctrl+Alt+Insert
// do nothing special: they are left to the grid, the list stays open.
TEST_F(Zk4AuftragsListeFrmTest, KeysThatDoNothingSpecial) {
    // With this setting on, Esc is the key most likely to close the window, so the visibility
    // check after the loop is a real one.
    zk::inputSettings().MdiChildEscUnload = true;
    Zk4AuftragsListeFrm l;
    l.show();
    l.ZeileAktivieren(2);
    // The file's bytes are kept from before the keys, so an order inserted or deleted by one of
    // them shows up even if the grid looks the same.
    const QByteArray vorher = zk::test::ReadFile(prefix + QStringLiteral(".Z5G"));
    const QKeyCombination tasten[] = {Qt::Key_Escape,
                                      Qt::Key_F6,
                                      Qt::SHIFT | Qt::Key_Insert,
                                      Qt::SHIFT | Qt::Key_Delete,
                                      Qt::ALT | Qt::Key_End,
                                      Qt::ALT | Qt::Key_Home,
                                      Qt::CTRL | Qt::ALT | Qt::Key_Insert,
                                      Qt::CTRL | Qt::ALT | Qt::Key_Delete,
                                      Qt::CTRL | Qt::Key_F7};
    // The keys go straight to the handler and never reach the grid. False means not consumed, and
    // row 2 must therefore stay active even for keys the grid itself might act on.
    for (const QKeyCombination t : tasten)
        EXPECT_FALSE(l.TasteAusfuehren(t)) << "left to the grid: " << t.toCombined();
    EXPECT_TRUE(l.isVisible());
    EXPECT_EQ(l.SS().activeRow(), 2);
    EXPECT_EQ(zk::test::ReadFile(prefix + QStringLiteral(".Z5G")), vorher);
}

// ID_ADR: the address editor on the active row's customer; the list takes
// no input until the editor closes, and nothing is reloaded.
TEST_F(Zk4AuftragsListeFrmTest, AddressEditorOnTheCustomer) {
    AdressenAufruf* aufruf = nullptr;
    // Registered before the click, so that opening the editor creates the test's own editor object
    // and leaves a pointer to it in aufruf.
    ListenTest::AdressenAufrufAnmelden(*dialogs_, Zk4AuftragsListeFrm::kAdressen, aufruf);
    Zk4AuftragsListeFrm l;
    // Row 2 rather than row 3, which is active on opening: MAIER as start value then proves that
    // the active row's customer is passed on.
    l.ZeileAktivieren(2);
    ASSERT_NE(l.ToBa1->itemByKey(QStringLiteral("ID_ADR")), nullptr);
    emit l.ToBa1->itemClicked(QStringLiteral("ID_ADR"));
    ASSERT_NE(aufruf, nullptr);
    EXPECT_EQ(aufruf->geoeffnet, 1);
    EXPECT_EQ(aufruf->startMatch, QStringLiteral("MAIER"));
    EXPECT_FALSE(l.isEnabled());
    // The editor's closing is only signalled here. The list must hear it to take input again, and
    // row 2 must still be active; filling the list as on opening would leave row 3 active.
    emit aufruf->OnFormUnload();
    EXPECT_TRUE(l.isEnabled());
    EXPECT_EQ(l.SS().activeRow(), 2);
}

}  // namespace Zk4AuftragsListeFrmTestDetail
