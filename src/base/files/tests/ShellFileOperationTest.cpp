/*
 * Runs ShellFileOperation on a small real tree and compares the result code, the message boxes and
 * the files left on disk. Before each test the tree `q` is built with two files and a subfolder.
 * run() turns a list of paths into the NUL-terminated source text and makes the call; tree()
 * flattens a folder into name=content strings, so one comparison shows missing as well as changed
 * files. Tests that expect a question or an error box queue it in ui() before the call.
 */
#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/files/ShellFileOperation.h"
#include "testsupport/Fixture.h"

namespace {

using namespace BIBModul01;
using zk::test::ReadFile;
using zk::test::WriteFile;

// FOF_NOERRORUI alone does not hide errors, it needs FOF_SILENT beside it; FOF_NOCONFIRMATION only
// stops the questions.
constexpr qint32 kQuiet = ShellFlag::FOF_NOCONFIRMATION | ShellFlag::FOF_SILENT | ShellFlag::FOF_NOERRORUI;

class ShellFile : public zk::test::Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(path("q/sub")));
        // One different letter per file, so the content tells which source a target came from.
        WriteFile(path("q/a.txt"), "a");
        WriteFile(path("q/b.htm"), "b");
        WriteFile(path("q/sub/c.txt"), "c");
    }
    // The source list as callers pass it: each path followed by a NUL character.
    static QString nul(const QStringList& paths) {
        // The list a, b becomes a, NUL, b, NUL. An empty list gives empty text, which the
        // operation rejects as InvalidArguments.
        QString text;
        for (const QString& p : paths) text += p + QChar(0);
        return text;
    }
    qint32 run(qint32 op, const QStringList& quellen, const QString& ziel, qint32 flags = kQuiet,
               bool mehrere = false) {
        return ShellFileOperation(nul(quellen), ziel, op, 0, flags, mehrere);
    }
    // Every file below `root` with its content, "name=content", sorted.
    QStringList tree(const QString& root) const {
        QStringList found;
        const QDir base(root);
        std::function<void(const QString&)> walk = [&](const QString& dir) {
            for (const QFileInfo& fi : QDir(dir).entryInfoList(
                     QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
                // A link to a folder is listed as an entry and not entered, otherwise files
                // outside the tree would be counted. Empty folders leave no trace in the result.
                if (fi.isDir() && !fi.isSymLink())
                    walk(fi.filePath());
                else
                    found.append(base.relativeFilePath(fi.filePath()) + u'=' +
                                 QString::fromUtf8(ReadFile(fi.filePath())));
            }
        };
        walk(root);
        return found;
    }
};

TEST_F(ShellFile, CopyToANewNameIntoAFolderAndByPattern) {
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q/a.txt")}, path("neu.txt")), 0);
    EXPECT_EQ(ReadFile(path("neu.txt")), "a");

    ASSERT_TRUE(QDir().mkdir(path("z")));
    // An existing folder as target takes the sources under their own names; above, the missing
    // `neu.txt` became the new name itself.
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q/a.txt"), path("q/b.htm")}, path("z")), 0);
    EXPECT_EQ(tree(path("z")), (QStringList{"a.txt=a", "b.htm=b"}));

    // A pattern copies the matching files and folders into the target, which is created.
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q/*.*")}, path("alles/hier")), 0);
    // `*.*` has its Windows meaning of everything: `sub` matches although its name has no dot.
    EXPECT_EQ(tree(path("alles/hier")), (QStringList{"a.txt=a", "b.htm=b", "sub/c.txt=c"}));
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q/*.htm")}, path("htm")), 0);
    EXPECT_EQ(tree(path("htm")), QStringList{"b.htm=b"});

    // `kopie` does not exist, so it becomes the copy of `q` and does not get a `q` inside it.
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q")}, path("kopie")), 0);  // a folder with its content
    EXPECT_EQ(tree(path("kopie")), tree(path("q")));
    // Comparing only the two trees would also pass if both were empty.
    EXPECT_EQ(tree(path("q")), (QStringList{"a.txt=a", "b.htm=b", "sub/c.txt=c"}));
}

TEST_F(ShellFile, MultipleTargetsPairWithTheSources) {
    EXPECT_EQ(ShellFileOperation(nul({path("q/a.txt"), path("q/b.htm")}), nul({path("eins"), path("zwei")}),
                                 ShellOp::FO_COPY, 0, kQuiet, true),
              0);
    EXPECT_EQ(ReadFile(path("eins")), "a");
    EXPECT_EQ(ReadFile(path("zwei")), "b");
    // Without the flag two targets do not fit one operation.
    EXPECT_EQ(ShellFileOperation(nul({path("q/a.txt"), path("q/b.htm")}), nul({path("drei"), path("vier")}),
                                 ShellOp::FO_COPY, 0, kQuiet, false),
              ShellResult::InvalidArguments);
    EXPECT_FALSE(QFileInfo::exists(path("drei")));
}

TEST_F(ShellFile, ReplacingAsksUnlessTold) {
    WriteFile(path("ziel.txt"), "alt");
    ui().expectMessage(path("ziel.txt"), zk::MsgAnswer::vbNo);
    // A No to replacing keeps the file and still returns 0, unlike a No to deleting, which returns
    // Cancelled.
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q/a.txt")}, path("ziel.txt"), 0), 0);
    EXPECT_EQ(ReadFile(path("ziel.txt")), "alt");

    ui().expectMessage(path("ziel.txt"), zk::MsgAnswer::vbYes);
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q/a.txt")}, path("ziel.txt"), 0), 0);
    EXPECT_EQ(ReadFile(path("ziel.txt")), "a");

    // Old content restored and another source used: only a fresh replacement can give "b".
    WriteFile(path("ziel.txt"), "alt");
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q/b.htm")}, path("ziel.txt"), ShellFlag::FOF_NOCONFIRMATION), 0);
    EXPECT_EQ(ReadFile(path("ziel.txt")), "b");
}

TEST_F(ShellFile, MoveAndRename) {
    EXPECT_EQ(run(ShellOp::FO_MOVE, {path("q/a.txt")}, path("a2.txt")), 0);
    EXPECT_FALSE(QFileInfo::exists(path("q/a.txt")));
    EXPECT_EQ(ReadFile(path("a2.txt")), "a");

    ASSERT_TRUE(QDir().mkpath(path("m/sub")));
    WriteFile(path("m/sub/alt.txt"), "alt");
    // `m` exists, so `q/sub` lands in it as `m/sub` and joins the folder of that name already
    // there; alt.txt stays beside c.txt.
    EXPECT_EQ(run(ShellOp::FO_MOVE, {path("q/sub")}, path("m")), 0);  // into the folder, merged
    EXPECT_FALSE(QFileInfo::exists(path("q/sub")));
    EXPECT_EQ(tree(path("m")), (QStringList{"sub/alt.txt=alt", "sub/c.txt=c"}));

    EXPECT_EQ(run(ShellOp::FO_RENAME, {path("q/b.htm")}, path("q/c.htm")), 0);
    EXPECT_EQ(tree(path("q")), QStringList{"c.htm=b"});
    WriteFile(path("q/d.htm"), "d");
    // FOF_NOCONFIRMATION does not let a rename replace: the existing name is an error, and it is
    // shown because the silent flags are absent.
    ui().expectMessage(path("q/d.htm"));
    EXPECT_EQ(run(ShellOp::FO_RENAME, {path("q/c.htm")}, path("q/d.htm"), ShellFlag::FOF_NOCONFIRMATION),
              ShellResult::AlreadyExists);
    EXPECT_EQ(tree(path("q")), (QStringList{"c.htm=b", "d.htm=d"}));
}

TEST_F(ShellFile, RefusesToCopyOntoItselfOrIntoItself) {
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q/a.txt")}, path("q/a.txt")), ShellResult::SameFile);
    // Copying a folder into its own subtree would keep meeting its own output, so it has to be
    // refused.
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q")}, path("q/sub/tiefer")), ShellResult::DestInsideSource);
    EXPECT_EQ(run(ShellOp::FO_MOVE, {path("q")}, path("q/sub")), ShellResult::DestInsideSource);
    EXPECT_EQ(tree(path("q")), (QStringList{"a.txt=a", "b.htm=b", "sub/c.txt=c"}));
}

TEST_F(ShellFile, DeleteAsksOnceAndNoMeansNothingIsDeleted) {
    // One question for the whole list: the folder `q/sub` counts as one element, whatever it
    // holds.
    ui().expectMessage(QStringLiteral("2 Elemente"), zk::MsgAnswer::vbNo);
    EXPECT_EQ(run(ShellOp::FO_DELETE, {path("q/a.txt"), path("q/sub")}, {}, 0), ShellResult::Cancelled);
    EXPECT_EQ(tree(path("q")).size(), 3);

    ui().expectMessage(QStringLiteral("3 Elemente"), zk::MsgAnswer::vbYes);
    // The pattern is expanded before the question: a.txt, b.htm and sub make the three.
    EXPECT_EQ(run(ShellOp::FO_DELETE, {path("q/*")}, {}, 0), 0);
    EXPECT_TRUE(QDir(path("q")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    // The several-targets flag means nothing to a delete.
    WriteFile(path("x.txt"), "x");
    EXPECT_EQ(ShellFileOperation(nul({path("x.txt")}), path("egal"), ShellOp::FO_DELETE, 0, kQuiet, true), 0);
    EXPECT_FALSE(QFileInfo::exists(path("x.txt")));
}

TEST_F(ShellFile, DeleteWithUndoGoesToTheTrash) {
    // The freedesktop.org trash keeps deleted items under Trash/files in the user's data folder.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files/a.txt");
    // Must be absent beforehand, or the check after the deletion would prove nothing.
    EXPECT_FALSE(QFileInfo::exists(trash));
    EXPECT_EQ(run(ShellOp::FO_DELETE, {path("q/a.txt")}, {}, kQuiet | ShellFlag::FOF_ALLOWUNDO), 0);
    EXPECT_FALSE(QFileInfo::exists(path("q/a.txt")));
    // the test folder lies beside the data folder of the test, on its disk
    EXPECT_TRUE(QFileInfo::exists(trash)) << trash.toStdString();
    // without the flag: removed at once
    EXPECT_EQ(run(ShellOp::FO_DELETE, {path("q/b.htm")}, {}, kQuiet), 0);
    EXPECT_FALSE(QFileInfo::exists(path("q/b.htm")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(trash).path() + QStringLiteral("/b.htm")));
}

TEST_F(ShellFile, ErrorsAreShownUnlessSilentWithoutErrorDisplay) {
    ui().expectMessage(path("fehlt.txt"));
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("fehlt.txt")}, path("z.txt"), ShellFlag::FOF_NOERRORUI),
              ShellResult::NotFound);
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("fehlt.txt")}, path("z.txt")), ShellResult::NotFound);
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q/*.xls")}, path("z")), ShellResult::NotFound);
    EXPECT_EQ(run(ShellOp::FO_DELETE, {path("q/a.txt"), path("fehlt.txt")}, {}), ShellResult::NotFound);
    EXPECT_TRUE(QFileInfo::exists(path("q/a.txt")));  // checked before anything is deleted
    EXPECT_EQ(run(ShellOp::FO_COPY, {}, path("z")), ShellResult::InvalidArguments);
    EXPECT_EQ(run(7, {path("q/a.txt")}, path("z")), ShellResult::InvalidArguments);

    // A target below a regular file cannot be written.
    ui().expectMessage(path("q/a.txt"));
    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q/b.htm")}, path("q/a.txt/b.htm"), ShellFlag::FOF_NOCONFIRMATION),
              ShellResult::WriteFault);
    // Of the seven calls only the two without the full quiet flags show a message.
    EXPECT_EQ(ui().shownMessages().size(), 2u);
    EXPECT_EQ(ui().shownMessages()[0].style, zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbCritical);
}

TEST_F(ShellFile, CopyAndDeleteKeepLinksAsLinks) {
    ASSERT_TRUE(QDir().mkpath(path("draussen")));
    WriteFile(path("draussen/bleibt.txt"), "x");
    ASSERT_TRUE(QFile::link(path("draussen"), path("q/sub/verweis")));

    EXPECT_EQ(run(ShellOp::FO_COPY, {path("q")}, path("kopie")), 0);
    // The copied link still points to `draussen`; copying what it points to would have made a real
    // folder here.
    EXPECT_EQ(QFileInfo(path("kopie/sub/verweis")).symLinkTarget(), path("draussen"));

    // Both trees now hold a link to the same outside folder; only the links may go, bleibt.txt has
    // to stay.
    EXPECT_EQ(run(ShellOp::FO_DELETE, {path("q"), path("kopie")}, {}), 0);
    EXPECT_FALSE(QFileInfo::exists(path("q")));
    EXPECT_FALSE(QFileInfo::exists(path("kopie")));
    EXPECT_EQ(tree(path("draussen")), QStringList{"bleibt.txt=x"});
}

}  // namespace
