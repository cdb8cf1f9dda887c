// The format painter in the long-text editor: armed by its toolbar button,
// laid on by a selection made with the mouse, not by one made with the keys.
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "grid/ui/ToolbarBuilder.h"
#include "richtext/ui/RichTextControl.h"
#include "testsupport/Fixture.h"
#include "texts/ui/Tq4RTFTextFrm.h"

namespace FormatPinselFrmTestDetail {

using zk::richtext::RichTextControl;

class Pinsel : public zk::test::Fixture {
protected:
    void SetUp() override {
        frm.setPRTFText(QStringLiteral("Quelle fett\r\nZiel eins\r\nZiel zwei"));
        frm.show();
        frm.resize(800, 500);
        QCoreApplication::processEvents();
    }
    // Selects from control position `von` to `bis` with the mouse.
    void mausWahl(int von, int bis) {
        RichTextControl& t = *frm.Txt1;
        t.setSelStart(von);
        const QPoint a = t.cursorRect().center();
        t.setSelStart(bis);
        const QPoint b = t.cursorRect().center();
        QTest::mousePress(t.viewport(), Qt::LeftButton, {}, a);
        QTest::mouseMove(t.viewport(), b);
        QTest::mouseRelease(t.viewport(), Qt::LeftButton, {}, b);
        QCoreApplication::processEvents();
    }
    QAction* knopf() { return frm.ToBa->itemByKey(QStringLiteral("ID_FORMAT"))->action; }
    Tq4RTFTextFrm frm;
};

TEST_F(Pinsel, OneUseCopiesTheCharacterFormat) {
    frm.Txt1->setSelStart(7);
    frm.Txt1->setSelLength(4);
    frm.Txt1->setBold(true);
    knopf()->trigger();
    EXPECT_EQ(frm.formatMode(), 1);
    EXPECT_TRUE(knopf()->isChecked());

    // A selection made with the keys applies nothing.
    frm.Txt1->setSelStart(13);
    QTest::keyClick(frm.Txt1, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(frm.Txt1->bold());
    EXPECT_EQ(frm.formatMode(), 1);

    mausWahl(13, 17);
    frm.Txt1->setSelStart(14);
    EXPECT_TRUE(frm.Txt1->bold()) << "\"Ziel\" took the bold format";
    EXPECT_EQ(frm.formatMode(), 0);
    EXPECT_FALSE(knopf()->isChecked());
    mausWahl(24, 28);
    frm.Txt1->setSelStart(25);
    EXPECT_FALSE(frm.Txt1->bold()) << "one use only";
}

TEST_F(Pinsel, LastingUseLaysTheParagraphFormatOnEverySelection) {
    frm.Txt1->setSelStart(0);
    frm.Txt1->setIndentLeft(851);
    frm.Txt1->setSelLength(13);  // over the first paragraph end
    frm.SetFormatMode(2);
    EXPECT_TRUE(knopf()->isChecked());
    mausWahl(13, 24);  // "Ziel eins" and its paragraph end
    frm.Txt1->setSelStart(14);
    EXPECT_EQ(frm.Txt1->indentLeft(), 851);
    frm.Txt1->setSelStart(26);
    EXPECT_EQ(frm.Txt1->indentLeft(), 0) << "the last character's paragraph is left out";
    mausWahl(26, 30);  // inside the last paragraph: its characters only
    frm.Txt1->setSelStart(26);
    EXPECT_EQ(frm.Txt1->indentLeft(), 0);
    mausWahl(20, 30);  // over the second paragraph end into the third
    EXPECT_EQ(frm.formatMode(), 2);
    frm.Txt1->setSelStart(26);
    EXPECT_EQ(frm.Txt1->indentLeft(), 851);
    knopf()->trigger();
    EXPECT_EQ(frm.formatMode(), 0);
}

}  // namespace FormatPinselFrmTestDetail
