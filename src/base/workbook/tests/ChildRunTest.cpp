/*
 * Runs small functions through RunInChild and checks what the parent gets back: the exact bytes
 * after a normal end, and finished == false after an abort or a nonzero exit.
 */
#include <cstdlib>

#include <QString>

#include <gtest/gtest.h>

#include "base/workbook/ChildRun.h"

namespace zk::workbook {
namespace {

TEST(ChildRunTest, OutputComesBackAndAFailingChildGivesNone) {
    const ChildRun ok = RunInChild([] { return QStringLiteral("Müller & Söhne").toUtf8(); });
    EXPECT_TRUE(ok.finished);
    EXPECT_EQ(QString::fromUtf8(ok.output), QStringLiteral("Müller & Söhne"));

    // More than a pipe holds at once.
    const ChildRun big = RunInChild([] { return QByteArray(3 * 1024 * 1024 + 7, 'x'); });
    EXPECT_TRUE(big.finished);
    EXPECT_EQ(big.output.size(), 3 * 1024 * 1024 + 7);

    // No output is still a success, so callers must check finished, not whether output is empty.
    const ChildRun empty = RunInChild([] { return QByteArray(); });
    EXPECT_TRUE(empty.finished);
    EXPECT_TRUE(empty.output.isEmpty());

    // The abort hits the child alone; the test process goes on.
    const ChildRun crashed = RunInChild([]() -> QByteArray { std::abort(); });
    EXPECT_FALSE(crashed.finished);
    EXPECT_TRUE(crashed.output.isEmpty());

    const ChildRun failed = RunInChild([]() -> QByteArray { std::_Exit(3); });
    EXPECT_FALSE(failed.finished);
}

}  // namespace
}  // namespace zk::workbook
