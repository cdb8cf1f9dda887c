/*
 * Checks D_FileCopy on real files in the fixture's folder: content, mode bits and time of the
 * target, the return value and what is left on disk. For a failing copy a test queues the answer
 * in errors(), makes the call and then reads back the recorded error. CureThenAnswer sits in front
 * of that scripted handler where the cause of the failure has to go away between two attempts.
 */
#include <functional>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/files/FileCopy.h"
#include "testsupport/Fixture.h"

namespace {

using zk::test::ReadFile;
using zk::test::WriteFile;

// Runs an action (the user curing the failure) before the scripted handler answers.
class CureThenAnswer : public zk::StorageErrorHandler {
public:
    CureThenAnswer(std::function<void()> cure, zk::StorageErrorHandler& next)
        : cure_(std::move(cure)), next_(next) {}
    int handle(const zk::StorageError& error) override {
        // The cure comes before the answer: when Retry reaches the copy, the next attempt must
        // already find the cause gone.
        cure_();
        return next_.handle(error);
    }

private:
    std::function<void()> cure_;
    // Borrowed, not owned: the wrapped handler has to outlive this object.
    zk::StorageErrorHandler& next_;
};

class FileCopy : public zk::test::Fixture {
protected:
    // Qt also reports the rights of the current user (ReadUser and the like). The mask drops them,
    // so the result compares equal to plain owner, group and other flags.
    static QFile::Permissions modeBits(const QString& file) {
        const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        return QFile::permissions(file) & all;
    }
    // Every name in `folder`, hidden ones too.
    QStringList leftovers(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_F(FileCopy, CopiesAndReplacesTheTarget) {
    WriteFile(path("a.txt"), "neuer Inhalt");
    // Longer than the new content, so a copy that overwrote without shortening would leave a
    // visible tail.
    WriteFile(path("b.txt"), "alter, längerer Inhalt des Ziels");
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a target
    // recreated with default rights would be noticed.
    QFile::setPermissions(path("b.txt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    EXPECT_TRUE(BIBModul01::D_FileCopy(path("a.txt"), path("b.txt")));
    EXPECT_EQ(ReadFile(path("b.txt")), "neuer Inhalt");
    EXPECT_EQ(ReadFile(path("a.txt")), "neuer Inhalt");
    EXPECT_EQ(modeBits(path("b.txt")), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);  // kept
    EXPECT_EQ(QFileInfo(path("b.txt")).lastModified(), QFileInfo(path("a.txt")).lastModified());
    EXPECT_EQ(leftovers(folder()), (QStringList{"a.txt", "b.txt"}));
    // The operation text stays set after a success and names the source, not the target.
    EXPECT_EQ(zk::CurrentOperation::text(), "D_FileCopy | " + path("a.txt"));

    EXPECT_TRUE(BIBModul01::D_FileCopy(path("a.txt"), path("c.txt")));
    EXPECT_EQ(ReadFile(path("c.txt")), "neuer Inhalt");
    EXPECT_TRUE(errors().seen().empty());
}

TEST_F(FileCopy, RetryAfterTheFolderWasCreated) {
    WriteFile(path("a.txt"), "Daten");
    const QString target = path("neu/a.txt");
    int cures = 0;
    CureThenAnswer handler([&] { cures++, QDir().mkdir(path("neu")); }, errors());
    // Declared after `handler` and therefore destroyed before it: the handler exists for as long
    // as the borrow does.
    zk::StorageErrorHandlerSlot::Borrow borrow(handler);
    errors().expect(zk::ErrAnswer::Retry);

    EXPECT_TRUE(BIBModul01::D_FileCopy(path("a.txt"), target));
    EXPECT_EQ(ReadFile(target), "Daten");
    EXPECT_EQ(cures, 1);
    ASSERT_EQ(errors().seen().size(), 1u);
    const zk::StorageError& e = errors().seen().front();
    EXPECT_TRUE(e.hasErrObj);
    EXPECT_EQ(e.errNumber, 76);  // path not found
    EXPECT_TRUE(e.errDescription.contains(target)) << e.errDescription.toStdString();
    EXPECT_EQ(e.errInProc, "D_FileCopy | " + path("a.txt"));
    EXPECT_EQ(e.buttons, "1101");
}

TEST_F(FileCopy, CancelAndIgnoreGiveFalse) {
    WriteFile(path("datei"), "kein Ordner");
    // Both answers end the copy without a further attempt, so two calls record exactly two errors.
    for (int answer : {zk::ErrAnswer::Cancel, zk::ErrAnswer::Ignore}) {
        errors().expect(answer);
        // The target's folder is a regular file: the copy cannot be made.
        EXPECT_FALSE(BIBModul01::D_FileCopy(path("datei"), path("datei/x.txt"))) << answer;
    }
    ASSERT_EQ(errors().seen().size(), 2u);
    EXPECT_EQ(errors().seen()[0].errNumber, 76);
    EXPECT_EQ(leftovers(folder()), QStringList{"datei"});
}

TEST_F(FileCopy, MissingSourceIsFileNotFound) {
    errors().expect(zk::ErrAnswer::Cancel);
    EXPECT_FALSE(BIBModul01::D_FileCopy(path("fehlt.txt"), path("b.txt")));
    ASSERT_EQ(errors().seen().size(), 1u);
    EXPECT_EQ(errors().seen()[0].errNumber, 53);
    EXPECT_FALSE(QFileInfo::exists(path("b.txt")));
}

TEST_F(FileCopy, AFailureDuringTheCopyLeavesTheOldTarget) {
    WriteFile(path("b.txt"), "altes Ziel");
    errors().expect(zk::ErrAnswer::Cancel);
    // Reading this file fails at its first byte, after the copy has begun.
    EXPECT_FALSE(BIBModul01::D_FileCopy(QStringLiteral("/proc/self/mem"), path("b.txt")));
    EXPECT_EQ(ReadFile(path("b.txt")), "altes Ziel");
    EXPECT_EQ(leftovers(folder()), QStringList{"b.txt"});  // no temporary file left
    ASSERT_EQ(errors().seen().size(), 1u);
    // 75 sets this apart from 53 for a missing source and 76 for a missing target folder.
    EXPECT_EQ(errors().seen()[0].errNumber, 75);
}

TEST_F(FileCopy, AFolderIsNoSourceAndNoTarget) {
    QDir().mkdir(path("ordner"));
    WriteFile(path("a.txt"), "x");
    errors().expect(zk::ErrAnswer::Cancel).expect(zk::ErrAnswer::Cancel);
    EXPECT_FALSE(BIBModul01::D_FileCopy(path("ordner"), path("b.txt")));
    // An existing folder as target is an error here; the file is not put inside it, as FO_COPY of
    // ShellFileOperation would do.
    EXPECT_FALSE(BIBModul01::D_FileCopy(path("a.txt"), path("ordner")));
    EXPECT_TRUE(QFileInfo(path("ordner")).isDir());
    EXPECT_EQ(leftovers(folder()), (QStringList{"a.txt", "ordner"}));
    EXPECT_TRUE(leftovers(path("ordner")).isEmpty());
}

}  // namespace
