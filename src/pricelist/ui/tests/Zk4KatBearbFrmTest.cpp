// The category window as a user works it: typing into row 3, the workbook
// import through the chooser, closing; then the chain "o" and its start at
// header position 123 as stored.
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/storage/Chains.h"
#include "base/storage/FileClaim.h"
#include "base/workbook/Workbook.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/Zk4KatBearbFrm.h"

namespace {

namespace P = zk::pricelist;

// Works the category window on a standard price list and then reads the result back from the
// files. The window finds its list through gPreisliste, so that is set before it is opened.
// Closing it stores the rows as a chain in the .ZMF and the chain's start in the header of the
// .ZMP; the tests follow that pointer or merely check that it was set. Opening through Zeigen()
// also depends on a registry value.
class KategorienFenster : public PlTest::ListeTest {};

TEST_F(KategorienFenster, TypingAndTheWorkbookImportAreStoredOnClose) {
    PlTest::StandardListe(prefix());
    zk::currentProject().gPreisliste = prefix();
    zk::workbook::Workbook b;
    // Only rows 5 and 6 of the sheet (index 4 and 5) are filled. The import puts them into grid
    // rows 2 and 3, so the sheet's first four rows do not count as data.
    b.sheets.resize(1);
    b.sheets[0].rows.resize(6);
    b.sheets[0].rows[4] = {QStringLiteral("H100"), QStringLiteral("Heizkessel")};
    b.sheets[0].rows[5] = {QStringLiteral("H200"), QStringLiteral("Heizkörper")};
    ASSERT_TRUE(zk::workbook::WriteWorkbook(path(QStringLiteral("kat.xlsx")), b).ok());
    {
        // The inner block ends the window's life before the files are examined; while it exists,
        // it holds the .ZMP in use.
        Zk4KatBearbFrm f;
        ASSERT_TRUE(f.geladen());
        EXPECT_TRUE(zk::storage::FileInUse(prefix() + QStringLiteral(".ZMP")));
        // Column 2, row 16: far enough down that the two imported rows do not touch it.
        f.editor().gehe(2, 16);
        QTest::keyClicks(&f.editor().editor(), QStringLiteral("Eigene Zeile"));
        // Down leaves the cell, which takes the typed text into the grid, and moves on to row 17.
        QTest::keyClick(&f.editor().editor(), Qt::Key_Down);
        EXPECT_EQ(f.model().activeRow(), 17);
        ui().expectFile(path(QStringLiteral("kat.xlsx")));
        f.ExcelImport();
        EXPECT_EQ(f.model().text(1, 2).trimmed(), QStringLiteral("H100"));
        // Closing this way still stores: the chain read below holds both the typed row and the
        // imported ones.
        f.reject();
    }
    EXPECT_FALSE(zk::storage::FileInUse(prefix() + QStringLiteral(".ZMP")));
    const qint32 start = kopf().PtrKat;
    // ASSERT, because the chain is read from this block on; 0 is the value of a list without
    // categories.
    ASSERT_GT(start, 1);
    EXPECT_EQ(zk::CVL(zmp().mid(122, 4)), start);  // positions 123 to 126
    QString pfad = prefix() + QStringLiteral(".ZMF");
    qint16 k = 0;
    qint32 h = 0;
    bool w = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 202, k, h, w));
    // Counted from 1, entry 0 stays unused: 410 rows need 411 entries, and the block list has one
    // more. Its entry 1 must hold the start of the chain before the read.
    QStringList zeilen(411);
    QList<qint32> bloecke(412, 0);
    bloecke[1] = start;
    qint16 anzahl = 0;
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), 117, QStringLiteral("o"), QString(), k, h, zeilen,
                                          bloecke, anzahl));
    // Closed before the count is asserted, so a failing ASSERT does not leave the file open.
    BIBModul01::DB_Close(k, w);
    ASSERT_EQ(anzahl, 410);
    EXPECT_EQ(zeilen[1].left(70), QStringLiteral("01").leftJustified(70));  // no caption configured
    // Column 1 takes the first 10 characters of a row and column 2 follows: "H100" plus six
    // blanks, then the text. The same split puts ten blanks before "Eigene Zeile" in row 16.
    EXPECT_EQ(zeilen[2].left(70), QStringLiteral("H100      Heizkessel").leftJustified(70));
    EXPECT_EQ(zeilen[3].left(70), QStringLiteral("H200      Heizkörper").leftJustified(70));
    EXPECT_EQ(zeilen[4].left(20), QStringLiteral("02").leftJustified(20));  // d = 2: three rows a group
    EXPECT_EQ(zeilen[16].left(70), (QString(10, u' ') + QStringLiteral("Eigene Zeile")).leftJustified(70));
    // The last row is stored although it is empty; the chain has its full 410 rows however few are
    // filled.
    EXPECT_EQ(zeilen[410].left(70), QString(70, u' '));
}

TEST_F(KategorienFenster, TheCommandOpensTheWindowOnlyInTheInternalMode) {
    PlTest::StandardListe(prefix());
    zk::currentProject().gPreisliste = prefix();
    // No window is expected here, only the message: the first call has to stop before anything is
    // opened.
    ui().expectMessage(QStringLiteral("nur im internen Modus"));
    Zk4KatBearbFrm::Zeigen();
    EXPECT_EQ(kopf().PtrKat, 0);  // nothing opened, nothing written
    // This value is all that differs between the two calls of Zeigen(); with it the same command
    // opens the window.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, zk::programIdentity().gProgramKey,
                             QStringLiteral("VelmarLVW"), QStringLiteral("VLW-INTERN"));
    // The work runs inside Zeigen(), while the window is open, and has to close it itself.
    ui().expectWindow(QStringLiteral("Zk4KatBearbFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4KatBearbFrm&>(o);
        // The text is put into the cell editor without leaving the cell; reject() follows at once
        // and the chain is stored all the same.
        f.editor().editor().setText(QStringLiteral("K9"));
        f.reject();
        return 0;
    });
    Zk4KatBearbFrm::Zeigen();
    EXPECT_GT(kopf().PtrKat, 1);
}

}  // namespace
