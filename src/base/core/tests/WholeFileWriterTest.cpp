// Whole-file writing: a write the file size limit cuts short fails, commits
// nothing and leaves the old file, however the content is handed over.
#include <functional>

#include <QDataStream>
#include <QDir>

#include <gtest/gtest.h>

#include "base/core/WholeFileDevice.h"
#include "base/core/WholeFileWriter.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/Fixture.h"

namespace WholeFileWriterTest {

class WholeFile : public zk::test::Fixture {
protected:
    // Hidden files are listed too, so a temporary file whose name begins with a point would also
    // be noticed.
    QStringList files() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }
};

const QByteArray kOld = "alter Inhalt\r\n";

// The ways a writer is handed 12,000 bytes (or more): at once, in small
// pieces gathered before they are written, and a large piece after small ones.
struct Way {
    const char* name;
    // Hands the content to an open writer and returns false when a write reported a failure.
    std::function<bool(zk::WholeFileWriter&, const QByteArray&)> write;
};
const Way kWays[] = {
    {"at once", [](zk::WholeFileWriter& w, const QByteArray& b) { return w.write(b); }},
    {"in pieces",
     [](zk::WholeFileWriter& w, const QByteArray& b) {
         bool ok = true;
         // The write stands before `&& ok`, so later pieces are still handed over after one has
         // failed. 12,000 bytes in steps of 7 make 1715 calls, the last with 2 bytes.
         for (qsizetype i = 0; i < b.size(); i += 7) ok = w.write(b.mid(i, 7)) && ok;
         return ok;
     }},
    {"small then large",
     [](zk::WholeFileWriter& w, const QByteArray& b) { return w.write(b.left(10)) && w.write(b.mid(10)); }},
    {"beyond one piece",
     [](zk::WholeFileWriter& w, const QByteArray& b) {
         bool ok = true;
         // Twelve times 12,000 bytes are 144,000, so this way alone writes more than one copy of
         // the content.
         for (int i = 0; i < 12; ++i) ok = w.write(b) && ok;
         return ok;
     }},
};

// Running numbers make lost or exchanged pieces visible, which a repeated byte would not. The loop
// ends at or just above 12,000 bytes and the cut makes the length exact, so the content is larger
// than the 10,000-byte limit of the tests.
QByteArray Content() {
    QByteArray b;
    for (int i = 0; b.size() < 12000; ++i) b += QByteArray::number(i) + ';';
    return b.left(12000);
}

TEST_F(WholeFile, ACutShortWriteKeepsTheOldFile) {
    const QString target = path("daten.txt");
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        zk::test::WriteFile(target, kOld);
        // Starts as true so that only a commit that really fails lets the check pass.
        bool committed = true;
        QString why;
        {
            // The limit holds for this block only. The writer is declared after it and so is
            // destroyed first, which keeps its clean-up under the limit, and the second attempt
            // below runs without it.
            const zk::test::FileSizeLimit cap(10000);
            zk::WholeFileWriter w(target);
            ASSERT_TRUE(w.open());
            // The result is not checked here, since gathered pieces may reach the disk only later;
            // the commit has to fail in each of the ways.
            way.write(w, Content());
            committed = w.commit();
            why = w.errorString();
        }
        EXPECT_FALSE(committed);
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(zk::test::ReadFile(target), kOld);
        EXPECT_EQ(files(), QStringList{QStringLiteral("daten.txt")}) << "no temporary file is left";

        // With room the same content replaces the file whole.
        zk::WholeFileWriter w(target);
        ASSERT_TRUE(w.open());
        EXPECT_TRUE(way.write(w, Content()));
        ASSERT_TRUE(w.commit());
        // One way writes twelve copies and the others one, so the size only has to be a multiple
        // of 12,000; the next check rules out an empty file.
        EXPECT_EQ(zk::test::ReadFile(target).size() % Content().size(), 0);
        EXPECT_TRUE(zk::test::ReadFile(target).startsWith(Content()));
    }
}

TEST_F(WholeFile, WriteWholeFileReportsWhy) {
    const QString target = path("daten.txt");
    zk::test::WriteFile(target, kOld);
    {
        const zk::test::FileSizeLimit cap(10000);
        // The result is the reason for a failure, and nullopt stands for success.
        const std::optional<QString> why = zk::WriteWholeFile(target, Content());
        ASSERT_TRUE(why.has_value());
        EXPECT_FALSE(why->isEmpty());
    }
    EXPECT_EQ(zk::test::ReadFile(target), kOld);
    // A folder that is not there: the open fails and says so.
    EXPECT_TRUE(zk::WriteWholeFile(path("fehlt/daten.txt"), kOld).has_value());
    EXPECT_EQ(zk::WriteWholeFile(target, Content()), std::nullopt);
    EXPECT_EQ(zk::test::ReadFile(target), Content());
}

// Two ways to give up: the writer is destroyed without a commit, or cancelled first. Cancelling
// removes the temporary file while the writer still lives and makes a later commit fail.
TEST_F(WholeFile, AWriterLeftWithoutCommitChangesNothing) {
    const QString target = path("daten.txt");
    zk::test::WriteFile(target, kOld);
    {
        zk::WholeFileWriter w(target);
        ASSERT_TRUE(w.open());
        EXPECT_TRUE(w.write(Content()));
    }
    {
        zk::WholeFileWriter w(target);
        ASSERT_TRUE(w.open());
        EXPECT_TRUE(w.write(Content()));
        w.cancel();
        EXPECT_EQ(files(), QStringList{QStringLiteral("daten.txt")}) << "cancelled at once";
        EXPECT_FALSE(w.commit());
    }
    EXPECT_EQ(zk::test::ReadFile(target), kOld);
    EXPECT_EQ(files(), QStringList{QStringLiteral("daten.txt")});
}

// As a device, for content streamed in small pieces: a cut fails the stream
// and the commit; a device only writes.
TEST_F(WholeFile, TheDeviceFailsAStreamTheDiskCutsShort) {
    const QString target = path("daten.txt");
    // The results go out through references because ASSERT_TRUE needs a function that returns
    // void. 3000 values of 4 bytes make 12,000 bytes, again above the limit.
    const auto stream = [&](bool& committed, QDataStream::Status& status) {
        zk::WholeFileDevice device(target);
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        QDataStream out(&device);
        for (int i = 0; i < 3000; ++i) out << qint32(i);
        status = out.status();
        committed = device.commit();
    };
    zk::test::WriteFile(target, kOld);
    bool committed = true;
    QDataStream::Status status = QDataStream::Ok;
    {
        const zk::test::FileSizeLimit cap(10000);
        stream(committed, status);
    }
    EXPECT_FALSE(committed);
    EXPECT_EQ(zk::test::ReadFile(target), kOld);
    EXPECT_EQ(files(), QStringList{QStringLiteral("daten.txt")});

    stream(committed, status);
    EXPECT_TRUE(committed);
    EXPECT_EQ(status, QDataStream::Ok);
    EXPECT_EQ(zk::test::ReadFile(target).size(), 12000);

    zk::WholeFileDevice device(target);
    // A file replaced whole can be neither read nor appended to through the device, so these modes
    // are refused; the same device can still be opened for writing afterwards.
    EXPECT_FALSE(device.open(QIODevice::ReadWrite));
    EXPECT_FALSE(device.open(QIODevice::WriteOnly | QIODevice::Append));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    EXPECT_TRUE(device.write("neu"));
    device.cancelWriting();
    EXPECT_FALSE(device.commit());
    // The 12,000 bytes of the second stream are still there, not the three of "neu".
    EXPECT_EQ(zk::test::ReadFile(target).size(), 12000);
}

}  // namespace WholeFileWriterTest
