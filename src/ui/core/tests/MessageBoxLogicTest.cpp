// The message boxes' logic: the three-button box's places, message and
// layout, the version-4 box's button sets, default button, layout and
// do-not-show-again memory.
#include <gtest/gtest.h>

#include "base/core/ModalParameters.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "testsupport/Fixture.h"
#include "ui/core/Tq4MsgBoxLogik.h"
#include "ui/core/Tq4MsgBoxV4Logik.h"

namespace MessageBoxLogicTest {

class MessageBoxLogic : public zk::test::Fixture {
protected:
    static void Places(const QString& b0, const QString& b1, const QString& b2, int alignment = 7) {
        auto& p = zk::modalParameters().gParameter;
        p[1] = QStringLiteral("Rechnung suchen nach...");
        p[2] = QStringLiteral("  Wonach soll gesucht werden?  ");
        p[3] = b0;
        p[4] = b1;
        p[5] = b2;
        p[6] = QString();
        p[7] = alignment;
        p[8] = 0;
        p[9] = 0;
    }
};

TEST_F(MessageBoxLogic, LoadingReadsThePlacesAndEmptiesTheList) {
    Places(QStringLiteral("&RE-Nummer"), QStringLiteral("&Matchcode"), QStringLiteral("&Betrag"));
    zk::modalParameters().gParameter[12] = 5;
    Tq4MsgBoxLogik box;
    box.laden();
    EXPECT_EQ(box.caption(), QStringLiteral("Rechnung suchen nach..."));
    EXPECT_EQ(box.message(), QStringLiteral("Wonach soll gesucht werden?\r\n"));
    EXPECT_EQ(box.buttonCaption(2), QStringLiteral("&Betrag"));
    EXPECT_EQ(box.visibleCount(), 3);
    EXPECT_EQ(box.alignment(), 2);  // 7, the wrapper's default, centres
    EXPECT_EQ(box.pButton(), -1);
    for (const QVariant& place : zk::modalParameters().gParameter) EXPECT_TRUE(place.isNull());
}

TEST_F(MessageBoxLogic, MessageGetsOneClosingLineBreak) {
    EXPECT_EQ(Tq4MsgBoxLogik::MeldungAnzeigen(QStringLiteral("Text")), QStringLiteral("Text\r\n"));
    EXPECT_EQ(Tq4MsgBoxLogik::MeldungAnzeigen(QStringLiteral(" Text\r\n ")), QStringLiteral("Text\r\n"));
    EXPECT_EQ(Tq4MsgBoxLogik::MeldungAnzeigen(QStringLiteral("Text\r\n")), QStringLiteral("Text\r\n"));
    EXPECT_EQ(Tq4MsgBoxLogik::MeldungAnzeigen(QString()), QStringLiteral("\r\n"));
}

TEST_F(MessageBoxLogic, ButtonsAreCentredUnderTheLabel) {
    const zk::DialogFrameMetrics m{60, 60, 285};
    {
        Places(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 0);
        Tq4MsgBoxLogik box;
        box.laden();
        EXPECT_EQ(box.alignment(), 0);
        const auto l = box.anordnen(m);
        EXPECT_EQ(l.formWidth, 3 * 1335 + 4 * 60 + 4 * 60);  // the buttons need more than the label
        EXPECT_EQ(l.formHeight, 1035 + 630 + 120 + 285);
        const int x = l.label.left() + 4215 / 2;
        EXPECT_EQ(l.label.left(), (l.innerWidth - 4215) / 2);
        EXPECT_EQ(l.buttons[1].left(), x - 1395 / 2);
        EXPECT_EQ(l.buttons[0].left(), x - 1395 / 2 - 60 - 1395);
        EXPECT_EQ(l.buttons[2].left(), x - 1395 / 2 + 60 + 1395);
        EXPECT_EQ(l.buttons[0].top(), l.innerHeight - 315 - 120);
        EXPECT_EQ(l.separatorTop, l.buttons[0].top() - 120);
    }
    {
        // Buttons 0 and 2 only: the pair stands around the centre, button 1 is hidden.
        Places(QStringLiteral("&Ja"), QString(), QStringLiteral("&Nein"));
        Tq4MsgBoxLogik box;
        box.laden();
        const auto l = box.anordnen(m);
        const int x = l.label.left() + 4215 / 2;
        EXPECT_TRUE(l.buttons[1].isNull());
        EXPECT_EQ(l.buttons[0].left(), x - 1335 - 30);
        EXPECT_EQ(l.buttons[2].left(), l.buttons[0].left() + 1335 + 60);
    }
    {
        // A label narrower than the buttons: the window takes the buttons' need plus four frames.
        Places(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
        Tq4MsgBoxLogik box;
        box.laden();
        EXPECT_EQ(box.anordnen(m, 3000, 500).formWidth, 3 * 1335 + 4 * 60 + 4 * 60);
        EXPECT_EQ(box.anordnen(m, 5000, 500).formWidth, 5000 + 4 * 60);
    }
}

TEST_F(MessageBoxLogic, V4ButtonSets) {
    const struct {
        int style;
        std::vector<int> answers;
    } cases[] = {
        {0, {1}},          {1, {1, 2}},    {2, {3, 4, 5}},    {3, {6, 7, 2}},    {4 + 32 + 256, {6, 7}},
        {5, {4, 2}},       {6, {6, 7, 8}}, {7, {6, 7, 9}},    {8, {6, 7, 8, 9}}, {9, {1, 10}},
        {10, {11, 12, 2}}, {11, {}},       {15 + 0x1000, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> answers;
        for (const V4Button& b : Tq4MsgBoxV4Logik::Buttons(c.style)) answers.push_back(b.answer);
        EXPECT_EQ(answers, c.answers) << "style " << c.style;
    }
    EXPECT_EQ(Tq4MsgBoxV4Logik::Buttons(1)[1].caption, zk::Txt(815));
    EXPECT_EQ(Tq4MsgBoxV4Logik::Buttons(10)[1].caption, zk::Txt(1420));
}

TEST_F(MessageBoxLogic, V4IconAndDefaultButton) {
    EXPECT_EQ(Tq4MsgBoxV4Logik::IconKey(4 + 32 + 256), QStringLiteral("ID_QUESTION"));
    EXPECT_EQ(Tq4MsgBoxV4Logik::IconKey(16), QStringLiteral("ID_CRITICAL"));
    EXPECT_EQ(Tq4MsgBoxV4Logik::IconKey(80), QString());
    EXPECT_TRUE(Tq4MsgBoxV4Logik::HasIcon(80));  // no picture, but laid out with one
    EXPECT_FALSE(Tq4MsgBoxV4Logik::HasIcon(3));

    EXPECT_EQ(Tq4MsgBoxV4Logik::DefaultButton(4 + 32 + 256, 2), 2);
    EXPECT_EQ(Tq4MsgBoxV4Logik::DefaultButton(0 + 512, 1), 1);
    EXPECT_EQ(Tq4MsgBoxV4Logik::DefaultButton(8 + 768, 4), 4);
    EXPECT_EQ(Tq4MsgBoxV4Logik::DefaultButton(3 + 1024, 3), 1);
}

TEST_F(MessageBoxLogic, V4Layout) {
    Tq4MsgBoxV4Logik::Input in;
    in.buttonCount = 2;
    in.hasIcon = true;
    in.icon = QRect(120, 120, 480, 480);
    in.labelWidth = 3000;
    in.labelHeight = 240;
    auto l = Tq4MsgBoxV4Logik::Anordnen(in);
    // Beside the icon and centred on it.
    EXPECT_EQ(l.label.left(), 120 + 480 + 420);
    EXPECT_EQ(l.label.top(), 120 + 240 - 120);
    EXPECT_EQ(l.formWidth, 1020 + 3000 + 120 + 120);
    EXPECT_EQ(l.formHeight, 600 + 600 + 315 + 390);
    const int row = 2 * 1095 + 60 + 120;
    EXPECT_EQ(l.buttons[0].left(), l.formWidth / 2 - row / 2);
    EXPECT_EQ(l.buttons[1].left(), l.buttons[0].left() + 1095 + 60);
    EXPECT_EQ(l.buttons[0].top(), l.formHeight - 300 - 315 - 390);
    EXPECT_TRUE(l.checkBox.isNull());

    in.withCheckBox = true;
    in.hasIcon = false;
    in.labelHeight = 1000;
    l = Tq4MsgBoxV4Logik::Anordnen(in);
    EXPECT_EQ(l.label.topLeft(), QPoint(240, 120));
    EXPECT_EQ(l.formHeight, 1120 + 600 + 315 + 390 + 240);
    EXPECT_EQ(l.buttons[0].top(), l.formHeight - 300 - 315 - 390 - 240);
    EXPECT_EQ(l.checkBox.topLeft(), QPoint(120, l.buttons[0].top() + 315 + 120));
}

TEST_F(MessageBoxLogic, V4SuppressionMemory) {
    zk::programIdentity().gProgramKey = QStringLiteral("Software\\Test\\Programm\\7.0");
    EXPECT_EQ(Tq4MsgBoxV4Logik::SuppressionKey(),
              QStringLiteral("Software\\Test\\Programm\\7.0\\DontShowAgain"));
    EXPECT_FALSE(Tq4MsgBoxV4Logik::Anzeigen(QString()));
    EXPECT_TRUE(Tq4MsgBoxV4Logik::Anzeigen(QStringLiteral("Frage1")));
    Tq4MsgBoxV4Logik::Unterdruecken(QStringLiteral("Frage1"));
    EXPECT_EQ(BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, Tq4MsgBoxV4Logik::SuppressionKey(),
                                       QStringLiteral("frage1"))
                  .toString(),
              QStringLiteral("1"));
    EXPECT_FALSE(Tq4MsgBoxV4Logik::Anzeigen(QStringLiteral("Frage1")));
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, Tq4MsgBoxV4Logik::SuppressionKey(),
                             QStringLiteral("Frage2"), QStringLiteral("0"));
    EXPECT_TRUE(Tq4MsgBoxV4Logik::Anzeigen(QStringLiteral("Frage2")));
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, Tq4MsgBoxV4Logik::SuppressionKey(),
                             QStringLiteral("Frage1"), QString());
}

}  // namespace MessageBoxLogicTest
