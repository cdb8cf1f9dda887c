// The search dialog run as the document windows run it, through
// Call02Bas::TextbausteinSuchen: the list under a filter, keys in the list,
// the word search, the preview, and the choice when another program moved or
// deleted the module before OK.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <QHeaderView>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "grid/ui/GridWidget.h"
#include "richtext/ui/RichTextControl.h"
#include "testsupport/Fixture.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/Call02BasDialogs.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace frmTBSucheTestDetail {

using Modul = TextbausteinTest::Modul;

// The tests share four modules and a filter on the third flag. Module 1 has only the first flag,
// so the list holds 10, 15 and 2, in the order of their numbers as text.
class Suche : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine"));
        registry_->add(QStringLiteral("frmTBSuche"), [] { return std::make_unique<frmTBSuche>(); });
        // The modules are given in key order, compared as text: 1, 10, 15, 2. The tests below
        // count on module 2 having record number 5.
        TextbausteinTest::Anlegen({
            Modul(QStringLiteral("1"), QStringLiteral("Angebot"), QStringLiteral("X      ")),
            Modul(QStringLiteral("10"), QStringLiteral("Lieferung Haus"), QStringLiteral("  X    "),
                  QStringLiteral("{\\rtf1\\ansi Lieferung frei Baustelle\\par\n}")),
            Modul(QStringLiteral("15"), QStringLiteral("Lieferung Dach"), QStringLiteral("XXXXXXX"),
                  QStringLiteral("Nur Text")),
            Modul(QStringLiteral("2"), QStringLiteral("Haus Tür"), QStringLiteral("  X    ")),
        });
    }
    // Runs the search as a document window does; `fill` works the dialog.
    std::pair<qint16, qint32> suchen(const QString& tbNr, const std::function<void(frmTBSuche&)>& fill) {
        ui().expectWindow(QStringLiteral("frmTBSuche"), [&fill](QObject& w) {
            auto& frm = static_cast<frmTBSuche&>(w);
            frm.show();
            fill(frm);
            return frm.result();
        });
        // Neither start value is a possible result, so both arguments must have been written for
        // the checks to pass.
        qint16 ok = 5;
        qint32 recNo = -5;
        Call02Bas::TextbausteinSuchen(tbNr, QStringLiteral("  X    "), ok, recNo, 0);
        return {ok, recNo};
    }
    // The number in column 1 of the active row, without the blanks around it.
    static QString aktiv(frmTBSuche& frm) {
        return frm.SS->grid().text(1, frm.SS->grid().activeRow()).trimmed();
    }
    zk::DialogRegistryScope registry_;
};

TEST_F(Suche, TypedNumberPreviewAndEnter) {
    // There is no module 12. The list opens at the next number in text order, which is 15, since
    // "12" lies between "10" and "15".
    const auto [ok, recNo] = suchen(QStringLiteral("12"), [](frmTBSuche& frm) {
        EXPECT_EQ(frm.windowTitle(), QStringLiteral("Textbaustein suchen"));
        const QHeaderView* kopf = frm.SS->horizontalHeader();
        EXPECT_GE(kopf->height(), QFontMetrics(kopf->font()).height() + 4) << "the header's descenders show";
        EXPECT_EQ(frm.SS->grid().maxRows(), 3) << "module 1 is not for delivery notes";
        EXPECT_EQ(aktiv(frm), QStringLiteral("15"));
        EXPECT_EQ(frm.Txt->text(), QStringLiteral("Nur Text"));
        // The typed digits look for the first number in the list that fits. Module 1 is filtered
        // out, so "1" finds 10, and the label shows what was typed so far.
        QTest::keyClick(frm.SS, Qt::Key_1);
        EXPECT_EQ(aktiv(frm), QStringLiteral("10"));
        EXPECT_EQ(frm.L->text(), QStringLiteral("1"));
        EXPECT_EQ(frm.Txt->text(), QStringLiteral("Lieferung frei Baustelle"));
        // An arrow key ends the typed number. Without that the 2 would be added to the 1, and "12"
        // would lead to 15 instead of module 2.
        QTest::keyClick(frm.SS, Qt::Key_Down);
        EXPECT_EQ(frm.L->text(), QString());
        QTest::keyClick(frm.SS, Qt::Key_2);
        EXPECT_EQ(aktiv(frm), QStringLiteral("2"));
        QTest::keyClick(frm.SS, Qt::Key_Return);
        EXPECT_FALSE(frm.isVisible());
    });
    EXPECT_EQ(ok, -1);
    EXPECT_EQ(recNo, 5);
}

TEST_F(Suche, WordSearchShowAllAndEscape) {
    const auto [ok, recNo] = suchen(QString(), [this](frmTBSuche& frm) {
        // With no number given the list starts at its first row.
        EXPECT_EQ(aktiv(frm), QStringLiteral("10"));
        EXPECT_FALSE(frm.Cmd[2]->isVisible());
        // F3 asks for the word in a box of its own, so its handler has to be ready before the key
        // is pressed.
        ui().expectWindow(QStringLiteral("Tq4InputBoxFrm"), [](QObject& w) {
            auto& box = static_cast<Tq4InputBoxFrm&>(w);
            box.show();
            box.Im->clear();
            QTest::keyClicks(box.Im, QStringLiteral("dach"));
            QTest::keyClick(box.Im, Qt::Key_Return);
            return 1;
        });
        QTest::keyClick(frm.SS, Qt::Key_F3);
        // The word is put into capitals, and case does not count in the comparison: "dach" finds
        // "Lieferung Dach" in row 2.
        EXPECT_EQ(frm.L->text(), QStringLiteral("DACH"));
        EXPECT_TRUE(frm.Cmd[2]->isVisible());
        // Rows that do not match are hidden, not removed, so the row numbers stay the same and the
        // active row moves to the one left over.
        EXPECT_TRUE(frm.SS->grid().rowHidden(1));
        EXPECT_FALSE(frm.SS->grid().rowHidden(2));
        EXPECT_TRUE(frm.SS->grid().rowHidden(3));
        EXPECT_EQ(aktiv(frm), QStringLiteral("15"));
        // The button that shows all rows again is visible only while a word search is in force,
        // and it clears the word as well.
        QTest::mouseClick(frm.Cmd[2], Qt::LeftButton);
        EXPECT_FALSE(frm.SS->grid().rowHidden(1));
        EXPECT_EQ(frm.L->text(), QString());
        QTest::keyClick(frm.SS, Qt::Key_Escape);
    });
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(recNo, 0);
}

TEST_F(Suche, OkFollowsAModuleMovedByAnotherProgram) {
    const QString tbv = path(QStringLiteral("Textbausteine.TBV"));
    const auto [ok, recNo] = suchen(QStringLiteral("2"), [&tbv](frmTBSuche& frm) {
        ASSERT_EQ(aktiv(frm), QStringLiteral("2"));
        // A child process inserts key "0" while the dialog is open. It sorts before all the
        // others, so module 2 moves from record 5 to 6 without the dialog having done anything.
        ASSERT_EQ(StoreTest::InChild([tbv] {
                      QString key = QStringLiteral("0");
                      qint32 last = 0, recNo = 0;
                      bool done = false;
                      return BIBModul01::DB_InsertKey(tbv, key, 111, 0, last, recNo, done) ? 0 : 1;
                  }),
                  0);
        // The list was read before the insertion. OK has to find the module by its number again,
        // or it would return the old record 5.
        QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
    });
    EXPECT_EQ(ok, -1);
    EXPECT_EQ(recNo, 6);

    // This half builds on the first: module 2 is still at record 6, and the child deletes it there
    // before OK is clicked.
    const auto [ok2, recNo2] = suchen(QStringLiteral("2"), [&tbv](frmTBSuche& frm) {
        ASSERT_EQ(StoreTest::InChild([tbv] {
                      qint32 recNo = 6;
                      return BIBModul01::DB_Delete(tbv, recNo) ? 0 : 1;
                  }),
                  0);
        QTest::mouseClick(frm.Cmd[0], Qt::LeftButton);
    });
    EXPECT_EQ(ok2, 0) << "a module that is gone is not chosen";
    EXPECT_EQ(recNo2, 0);
}

}  // namespace frmTBSucheTestDetail
