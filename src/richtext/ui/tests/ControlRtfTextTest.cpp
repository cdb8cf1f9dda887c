// Putting stored texts into the rich-text control and reading RTF back.
#include <gtest/gtest.h>

#include "richtext/core/RtfPlainText.h"
#include "richtext/ui/ControlRtfText.h"
#include "richtext/ui/RichTextControl.h"

namespace ControlRtfTextTest {

using BIBModul01::Get_RTFTextFromControl;
using BIBModul01::Set_RTFTextToControl;
using zk::richtext::RichTextControl;

// A \' escape takes exactly two hex digits, so \'dfe is ß followed by a plain e. The closing \par
// adds no line end to the text the control reports.
const QString kRtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Gr\\'fc\\'dfe\\par}");

TEST(SetRTFTextToControl, RtfReplacesTheContentAndEmptiesTheCallersText) {
    RichTextControl control;
    control.setText(QStringLiteral("alt"));
    control.setSelStart(2);
    QString text = kRtf;
    Set_RTFTextToControl(control, text, false);
    EXPECT_EQ(control.text(), QStringLiteral("Grüße"));
    // The caret stood at 2 before the call, so 0 shows that replacing the content moves it to the
    // start.
    EXPECT_EQ(control.selStart(), 0);
    EXPECT_TRUE(text.isEmpty());
}

TEST(SetRTFTextToControl, WithKeepSelectionRtfGoesInPlaceOfTheSelection) {
    RichTextControl control;
    control.setText(QStringLiteral("Liebe ### Grüße"));
    // "Liebe " is six characters, so the selection covers exactly the three # signs. The nine
    // letters of "herzliche" then put the caret at 6 + 9 = 15.
    control.setSelStart(6);
    control.setSelLength(3);
    QString text = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 herzliche}");
    Set_RTFTextToControl(control, text, true);
    EXPECT_EQ(control.text(), QStringLiteral("Liebe herzliche Grüße"));
    EXPECT_EQ(control.selStart(), 15);  // the caret stays after the insertion
}

TEST(SetRTFTextToControl, PlainTextKeepsTheIndentsAndEmptyTextChangesNothing) {
    RichTextControl control;
    control.setText(QStringLiteral("x"));
    control.setIndentLeft(1701);
    control.setIndentRight(2551);
    QString text = QStringLiteral("eins\r\nzwei");
    Set_RTFTextToControl(control, text, false);
    EXPECT_EQ(control.text(), QStringLiteral("eins\r\nzwei"));
    // Position 6 is the start of "zwei", after four letters and CR LF. The second paragraph did
    // not exist when the indents were set, so it must have been given them with the new text.
    control.setSelStart(6);
    EXPECT_EQ(control.indentLeft(), 1701);
    EXPECT_EQ(control.indentRight(), 2551);

    // The caret is moved off the start first, since even an empty text sends it back to 0 while
    // the content stays.
    control.setSelStart(3);
    QString empty;
    Set_RTFTextToControl(control, empty, false);
    EXPECT_EQ(control.text(), QStringLiteral("eins\r\nzwei"));
    EXPECT_EQ(control.selStart(), 0);
}

TEST(SetRTFTextToControl, RefusedRtfGoesInAsPlainText) {
    RichTextControl control;
    // The \bin count announces far more bytes than follow, and no text comes before it. The copy
    // is needed for the comparison because the call empties its argument.
    QString text = QStringLiteral("{\\rtf1 {{{\\bin999999999");
    const QString original = text;
    Set_RTFTextToControl(control, text, false);
    EXPECT_EQ(control.text(), original);
    EXPECT_TRUE(text.isEmpty());

    // RTF cut off after its text keeps what was read.
    QString cut = QStringLiteral("{\\rtf1 {\\b offen");
    Set_RTFTextToControl(control, cut, false);
    EXPECT_EQ(control.text(), QStringLiteral("offen"));
}

TEST(GetRTFTextFromControl, WholeContentOrSelection) {
    RichTextControl control;
    control.setText(QStringLiteral("Kopf\r\nLangtext"));
    const QString whole = Get_RTFTextFromControl(control, false);
    EXPECT_TRUE(whole.startsWith(QStringLiteral("{\\rtf1")));
    // Comparing the plain text keeps the test independent of the exact control words the writer
    // chooses.
    EXPECT_EQ(zk::rtf::ToPlainText(whole.toLatin1()), QStringLiteral("Kopf\r\nLangtext"));
    control.setSelStart(6);
    control.setSelLength(4);
    EXPECT_EQ(zk::rtf::ToPlainText(Get_RTFTextFromControl(control, true).toLatin1()), QStringLiteral("Lang"));
}

}  // namespace ControlRtfTextTest
