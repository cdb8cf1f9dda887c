// The rich-text control as the XHTML text control: the own tags of the long
// texts show as text and come back as tags.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "richtext/core/ControlHtmlText.h"
#include "richtext/ui/RichTextXhtmlControl.h"
#include "testsupport/Fixture.h"

namespace RichTextXhtmlControlTest {

class RichTextXhtml : public zk::test::Fixture {};

TEST_F(RichTextXhtml, OwnTagsShowAsTextAndComeBackAsTags) {
    zk::currentProject().gLVJahr = 2021;
    zk::richtext::RichTextControl edit;
    zk::richtext::RichTextXhtmlControl control(edit);

    const QString html =
        QStringLiteral("<h1>Titel</h1><p><rw>Wand</rw> <b>fett</b> <al kennung=\"12\">x</al></p>");
    QString text = html;
    control.setContent(BIBModul01::Set_HTMLTextToControl(text, &control));
    EXPECT_EQ(edit.text(), QStringLiteral("Titel\r\n<rw>Wand</rw> fett <al kennung=\"12\">x</al>"));
    edit.setSelStart(0);
    EXPECT_DOUBLE_EQ(edit.fontSize(), 14.0);  // the H1 style's font

    QString error;
    EXPECT_EQ(BIBModul01::Get_HTMLTextFormControl(&control, QString(), error), html);
}

}  // namespace RichTextXhtmlControlTest
