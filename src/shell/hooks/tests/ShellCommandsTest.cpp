// The command table: a command that throws is reported as the program's
// error with its name as the place, and the table goes on running commands.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "shell/hooks/ShellCommands.h"
#include "testsupport/Fixture.h"

namespace ShellCommandsTestDetail {

class ShellCommandsTest : public zk::test::Fixture {
protected:
    // Gives the test its own table; current() below resolves to it.
    zk::ShellCommandsScope befehle_;
};

TEST_F(ShellCommandsTest, ACommandThatThrowsIsReportedByNameAndTheNextOneRuns) {
    const struct {
        const char* fall;
        std::function<void()> wurf;
        const char* nummer;
        const char* beschreibung;
    } faelle[] = {
        {"runtime_error", [] { throw std::runtime_error("Anbote nicht lesbar"); }, "51",
         "Anbote nicht lesbar"},
        {"out_of_range", [] { throw std::out_of_range("Zeile 12"); }, "9", "Zeile 12"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, "7", "std::bad_alloc"},
        {"anything", [] { throw 42; }, "51", "Unbekannter Fehler"},
    };
    zk::ShellCommands& befehle = zk::ShellCommands::current();
    int argument = 0;
    befehle.add(QStringLiteral("modZk4_01.Weiter"), [&](int a) { argument = a; });
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // add() replaces the command of the previous round, so each round throws its own
        // exception. Capturing f by reference is enough because the command runs within the round.
        befehle.add(QStringLiteral("modZk4_01.AnboteOeffnen"), [&f](int) { f.wurf(); });
        ui().expectMessage(QString::fromUtf8(f.beschreibung));
        // True although the command throws: it was found, so the message for a missing command
        // does not appear as well.
        EXPECT_TRUE(befehle.runOrExplain(QStringLiteral("modZk4_01.AnboteOeffnen"), 3));
        // An ASSERT, because back() on an empty list would be undefined.
        ASSERT_FALSE(ui().shownMessages().empty());
        const zk::MessageRequest& m = ui().shownMessages().back();
        // The separator in front and the line break behind pin the whole number: ": 19" would not
        // pass for "9".
        EXPECT_TRUE(
            m.text.contains(QStringLiteral(": ") + QString::fromUtf8(f.nummer) + QStringLiteral("\r\n")))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QStringLiteral(": modZk4_01.AnboteOeffnen"))) << m.text.toStdString();
        EXPECT_EQ(m.title, QStringLiteral("Error"));
        EXPECT_TRUE(befehle.run(QStringLiteral("modZk4_01.Weiter"), 5));
        EXPECT_EQ(argument, 5);
        // Without the reset, the 5 of this round would satisfy the next round's check.
        argument = 0;
    }
    // One message per case, so the command that succeeds added none.
    EXPECT_EQ(ui().shownMessages().size(), std::size(faelle));
}

}  // namespace ShellCommandsTestDetail
