#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "testsupport/ScriptedInteraction.h"

namespace {

using namespace zk;

TEST(NoUserInteraction, AnswersTheDefaultButtonOfEachStyle) {
    struct Case {
        int style;
        int answer;
    } const cases[] = {
        {MsgStyle::vbOKOnly, MsgAnswer::vbOK},
        {MsgStyle::vbYesNo, MsgAnswer::vbYes},
        {MsgStyle::vbYesNo | MsgStyle::vbDefaultButton2, MsgAnswer::vbNo},
        {MsgStyle::vbYesNoCancel | MsgStyle::vbDefaultButton3 | MsgStyle::vbQuestion, MsgAnswer::vbCancel},
        {MsgStyle::vbAbortRetryIgnore | MsgStyle::vbDefaultButton2, MsgAnswer::vbRetry},
        {MsgStyle::vbRetryCancel | MsgStyle::vbDefaultButton3, MsgAnswer::vbRetry},  // no third button
    };
    NoUserInteraction none;
    for (const Case& c : cases)
        EXPECT_EQ(none.messageBox({QStringLiteral("x"), {}, c.style}), c.answer) << c.style;
}

TEST(ScriptedInteraction, AnswersExpectedQuestionsInOrder) {
    test::InteractionScope scope;
    scope->expectMessage(QStringLiteral("löschen"), MsgAnswer::vbNo)
        .expectInput(QStringLiteral("Nummer"), QStringLiteral("0002"));
    EXPECT_EQ(MsgBox(QStringLiteral("Wirklich löschen?"), MsgStyle::vbYesNo), MsgAnswer::vbNo);
    EXPECT_EQ(Interaction::current().inputBox({QStringLiteral("Neue Nummer"), {}, {}, 10}),
              std::optional<QString>(QStringLiteral("0002")));
    EXPECT_EQ(scope->shownMessages().size(), 1u);
}

TEST(ScriptedInteraction, FailsOnAnUnexpectedQuestion) {
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedInteraction scripted;
            InteractionSlot::Borrow use(scripted);
            MsgBox(QStringLiteral("Überraschung"));
        },
        "Unexpected message box: Überraschung");
}

TEST(ScriptedInteraction, FailsOnAQuestionOfAnotherKind) {
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedInteraction scripted;
            InteractionSlot::Borrow use(scripted);
            scripted.expectInput(QStringLiteral("Name"), std::nullopt);
            MsgBox(QStringLiteral("Hallo"));
            scripted.verifyAllUsed();
        },
        "Expected input box");
}

TEST(ScriptedInteraction, FailsOnAnAnswerNeverAskedFor) {
    EXPECT_NONFATAL_FAILURE({ test::ScriptedInteraction().expectMessage(QStringLiteral("Speichern?")); },
                            "was never asked");
}

// A choice of several files: the scripted list in order, nothing on cancel,
// and one file from a layer that has no chooser of several.
TEST(ScriptedInteraction, ChoosesSeveralFiles) {
    test::InteractionScope scope;
    scope->expectFiles(QStringList{QStringLiteral("/a/Eins.pdf"), QStringLiteral("/b/zwei.txt")})
        .expectFiles(std::nullopt);
    FileRequest r;
    r.title = QStringLiteral("Anlagen");
    EXPECT_EQ(Interaction::current().chooseFiles(r).value(),
              (QStringList{QStringLiteral("/a/Eins.pdf"), QStringLiteral("/b/zwei.txt")}));
    EXPECT_FALSE(Interaction::current().chooseFiles(r).has_value());

    struct OneFile : NoUserInteraction {
        std::optional<QString> chooseFile(const FileRequest&) override {
            return QStringLiteral("/c/Plan.pdf");
        }
    } one;
    EXPECT_EQ(one.chooseFiles(r).value(), QStringList{QStringLiteral("/c/Plan.pdf")});
}

// A lower layer's messages handed up in a result: shown in their order, each
// with its own title and style, once; the result's outcome comes back; the
// outcome of a step taken into another keeps the first's messages before its own.
TEST(ShowMessages, ShowsTheMessagesOfAResultInOrderAndReturnsItsOutcome) {
    test::InteractionScope scope;
    WithMessages gesamt{true,
                        {{QStringLiteral("F002 erste"), QStringLiteral("Kette"), MsgStyle::vbCritical}}};
    const bool zweiter = gesamt.take(
        {false, {{QStringLiteral("F005 zweite"), QStringLiteral("Kette"), MsgStyle::vbCritical}}});
    EXPECT_FALSE(zweiter);
    EXPECT_TRUE(gesamt.ok);  // take() leaves the outcome to the caller
    gesamt.ok = zweiter;
    scope->expectMessage(QStringLiteral("F002")).expectMessage(QStringLiteral("F005"));

    EXPECT_FALSE(ShowMessages(gesamt));
    ASSERT_EQ(scope->shownMessages().size(), 2u);
    EXPECT_EQ(scope->shownMessages()[1].title, QStringLiteral("Kette"));
    EXPECT_EQ(scope->shownMessages()[1].style, MsgStyle::vbCritical);
    EXPECT_TRUE(ShowMessages(WithMessages{true, {}}));  // nothing to say: nothing asked
    EXPECT_EQ(scope->shownMessages().size(), 2u);
}

}  // namespace
