// The message boxes' logic: the three-button box's places, message and
// alignment, the version-4 box's button sets, default button and
// do-not-show-again memory. Their layouts are tested on the windows
// (ui/dialogs/tests/MessageBoxesTest.cpp).
#include <gtest/gtest.h>

#include "base/core/ModalParameters.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "testsupport/Fixture.h"
#include "ui/core/Tq4MsgBoxLogik.h"
#include "ui/core/Tq4MsgBoxV4Logik.h"

namespace MessageBoxLogicTest {

// Fixture with a helper that plays the caller of the three-button box.
class MessageBoxLogic : public zk::test::Fixture {
protected:
    // Fills the global parameter list the box reads: title in 1, message in 2, captions in 3 to 5,
    // alignment in 7. Loading empties the list, so this has to run again before each box.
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
    // A place the helper does not fill, so that the check at the end shows the whole list being
    // emptied.
    zk::modalParameters().gParameter[12] = 5;
    Tq4MsgBoxLogik box;
    box.laden();
    EXPECT_EQ(box.caption(), QStringLiteral("Rechnung suchen nach..."));
    // The blanks around the message are gone and one line break has been added.
    EXPECT_EQ(box.message(), QStringLiteral("Wonach soll gesucht werden?\r\n"));
    EXPECT_EQ(box.buttonCaption(2), QStringLiteral("&Betrag"));
    EXPECT_EQ(box.visibleCount(), 3);
    EXPECT_EQ(box.alignment(), 2);  // 7, the wrapper's default, centres
    // Right after loading no button has been chosen.
    EXPECT_EQ(box.pButton(), -1);
    // The values live on in the box alone; left in the list, they could be read by the next window
    // that uses it.
    for (const QVariant& place : zk::modalParameters().gParameter) EXPECT_TRUE(place.isNull());
}

TEST_F(MessageBoxLogic, MessageGetsOneClosingLineBreak) {
    EXPECT_EQ(Tq4MsgBoxLogik::MeldungAnzeigen(QStringLiteral("Text")), QStringLiteral("Text\r\n"));
    // The ends are trimmed before the break is added, so a break already there is not doubled. An
    // empty message still gets one.
    EXPECT_EQ(Tq4MsgBoxLogik::MeldungAnzeigen(QStringLiteral(" Text\r\n ")), QStringLiteral("Text\r\n"));
    EXPECT_EQ(Tq4MsgBoxLogik::MeldungAnzeigen(QStringLiteral("Text\r\n")), QStringLiteral("Text\r\n"));
    EXPECT_EQ(Tq4MsgBoxLogik::MeldungAnzeigen(QString()), QStringLiteral("\r\n"));
}

TEST_F(MessageBoxLogic, AlignmentOfTheMessage) {
    // 0 left, 1 right, 2 centred; above 2 centres, below 0 aligns left.
    const int cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {7, 2}, {-1, 0}};
    for (const auto& c : cases) {
        // The list is refilled for each row because laden() has emptied it.
        Places(QStringLiteral("A"), QString(), QString(), c[0]);
        Tq4MsgBoxLogik box;
        box.laden();
        EXPECT_EQ(box.alignment(), c[1]) << c[0];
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
    // The low part of the style picks the set, and the order of the answers is the order of the
    // buttons. The 32 and 256 added to 4 do not disturb it, and styles 11 and 15 have no set and
    // give no buttons.
    for (const auto& c : cases) {
        std::vector<int> answers;
        for (const V4Button& b : Tq4MsgBoxV4Logik::Buttons(c.style)) answers.push_back(b.answer);
        EXPECT_EQ(answers, c.answers) << "style " << c.style;
    }
    // The captions come from the text catalogue, so they are compared with its entries and not
    // with fixed words.
    EXPECT_EQ(Tq4MsgBoxV4Logik::Buttons(1)[1].caption, zk::Txt(815));
    EXPECT_EQ(Tq4MsgBoxV4Logik::Buttons(10)[1].caption, zk::Txt(1420));
}

TEST_F(MessageBoxLogic, V4IconAndDefaultButton) {
    // The icon is found although the button set and the default button are added into the same
    // number.
    EXPECT_EQ(Tq4MsgBoxV4Logik::IconKey(4 + 32 + 256), QStringLiteral("ID_QUESTION"));
    EXPECT_EQ(Tq4MsgBoxV4Logik::IconKey(16), QStringLiteral("ID_CRITICAL"));
    EXPECT_EQ(Tq4MsgBoxV4Logik::IconKey(80), QString());
    EXPECT_TRUE(Tq4MsgBoxV4Logik::HasIcon(80));  // no picture, but laid out with one
    EXPECT_FALSE(Tq4MsgBoxV4Logik::HasIcon(3));

    // The second argument is the number of buttons. 256 makes the second one the default and 768
    // the fourth.
    EXPECT_EQ(Tq4MsgBoxV4Logik::DefaultButton(4 + 32 + 256, 2), 2);
    // The box has a single button, so the default must be that one, whatever the style asks for.
    EXPECT_EQ(Tq4MsgBoxV4Logik::DefaultButton(0 + 512, 1), 1);
    EXPECT_EQ(Tq4MsgBoxV4Logik::DefaultButton(8 + 768, 4), 4);
    // 1024 falls back to the first button although there are three.
    EXPECT_EQ(Tq4MsgBoxV4Logik::DefaultButton(3 + 1024, 3), 1);
}

TEST_F(MessageBoxLogic, V4SuppressionMemory) {
    // The registry path is built from the program key, so this must be set before anything is read
    // or written.
    zk::programIdentity().gProgramKey = QStringLiteral("Software\\Test\\Programm\\7.0");
    EXPECT_EQ(Tq4MsgBoxV4Logik::SuppressionKey(),
              QStringLiteral("Software\\Test\\Programm\\7.0\\DontShowAgain"));
    EXPECT_FALSE(Tq4MsgBoxV4Logik::Anzeigen(QString()));
    // A question without an entry is shown.
    EXPECT_TRUE(Tq4MsgBoxV4Logik::Anzeigen(QStringLiteral("Frage1")));
    Tq4MsgBoxV4Logik::Unterdruecken(QStringLiteral("Frage1"));
    // Read with a small "f" on purpose: names of registry values ignore case, so "frage1" finds
    // the entry written for "Frage1".
    EXPECT_EQ(BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, Tq4MsgBoxV4Logik::SuppressionKey(),
                                       QStringLiteral("frage1"))
                  .toString(),
              QStringLiteral("1"));
    EXPECT_FALSE(Tq4MsgBoxV4Logik::Anzeigen(QStringLiteral("Frage1")));
    // An entry alone does not suppress a question; with "0" it is still shown.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, Tq4MsgBoxV4Logik::SuppressionKey(),
                             QStringLiteral("Frage2"), QStringLiteral("0"));
    EXPECT_TRUE(Tq4MsgBoxV4Logik::Anzeigen(QStringLiteral("Frage2")));
    // Empties the entry, so that the "1" written above does not stay behind.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, Tq4MsgBoxV4Logik::SuppressionKey(),
                             QStringLiteral("Frage1"), QString());
}

}  // namespace MessageBoxLogicTest
