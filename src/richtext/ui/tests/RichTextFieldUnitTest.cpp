// Merge fields in the rich-text control: the caret steps over a field, text
// typed beside it stays outside, Backspace and Delete take it whole.
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfReader.h"
#include "richtext/ui/RichTextControl.h"

namespace RichTextFieldUnitTestDetail {

using zk::richtext::RichTextControl;

// "ab{Ort}cd" with the field at positions 2 to 7.
void Fill(RichTextControl& c) {
    zk::rtf::Read("{\\rtf1 ab{\\field{\\*\\fldinst MERGEFIELD F2010}{\\fldrslt \\{Ort\\}}}cd}",
                  *c.document());
}

int Caret(const RichTextControl& c) { return c.textCursor().position(); }

void Put(RichTextControl& c, int position) {
    QTextCursor t = c.textCursor();
    t.setPosition(position);
    c.setTextCursor(t);
}

bool IsFieldAt(const RichTextControl& c, int position) {
    QTextCursor t(c.document());
    t.setPosition(position + 1);
    return zk::rtf::IsField(t.charFormat());
}

TEST(RichTextFieldUnitTest, TheCaretStepsOverAField) {
    RichTextControl c;
    Fill(c);
    Put(c, 2);
    QTest::keyClick(&c, Qt::Key_Right);
    EXPECT_EQ(Caret(c), 7);
    QTest::keyClick(&c, Qt::Key_Left);
    EXPECT_EQ(Caret(c), 2);
    Put(c, 4);  // set from outside into the field: to its start or end
    EXPECT_TRUE(Caret(c) == 2 || Caret(c) == 7) << Caret(c);
    // a selection grown over the field takes it whole
    Put(c, 1);
    QTest::keyClick(&c, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&c, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(c.textCursor().selectionStart(), 1);
    EXPECT_EQ(c.textCursor().selectionEnd(), 7);
}

TEST(RichTextFieldUnitTest, TypingNeverEntersAField) {
    RichTextControl c;
    Fill(c);
    Put(c, 7);  // right after the field
    QTest::keyClicks(&c, QStringLiteral("xy"));
    EXPECT_EQ(c.document()->toPlainText(), QStringLiteral("ab{Ort}xycd"));
    EXPECT_TRUE(IsFieldAt(c, 6));
    EXPECT_FALSE(IsFieldAt(c, 7));
    EXPECT_FALSE(IsFieldAt(c, 8));
    Put(c, 2);  // right before it
    QTest::keyClicks(&c, QStringLiteral("z"));
    EXPECT_EQ(c.document()->toPlainText(), QStringLiteral("abz{Ort}xycd"));
    EXPECT_FALSE(IsFieldAt(c, 2));
}

TEST(RichTextFieldUnitTest, BackspaceAndDeleteRemoveTheWholeField) {
    RichTextControl c;
    Fill(c);
    Put(c, 7);
    QTest::keyClick(&c, Qt::Key_Backspace);
    EXPECT_EQ(c.document()->toPlainText(), QStringLiteral("abcd"));
    Fill(c);
    Put(c, 2);
    QTest::keyClick(&c, Qt::Key_Delete);
    EXPECT_EQ(c.document()->toPlainText(), QStringLiteral("abcd"));
    QTest::keyClick(&c, Qt::Key_Delete);  // an ordinary character as before
    EXPECT_EQ(c.document()->toPlainText(), QStringLiteral("abd"));
}

}  // namespace RichTextFieldUnitTestDetail
