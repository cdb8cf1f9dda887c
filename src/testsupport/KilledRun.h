// The kill harness of the runs that write documents and mark their sources:
// a run forked into a child that is killed with SIGKILL just before its k-th
// change of a file through the store (a write, truncation, reservation or
// flush; FileIo.h), so that a test can walk the kill over every step of the
// run and then look at what the next run makes of the files.
//
// The child makes an OtherProgram of its own (its channel table, a retrying
// error handler, no user to ask) and has every read and write go through
// pread and pwrite. Counting starts when the child begins the run.
#pragma once

#include <functional>
#include <map>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "base/core/ProcessWide.h"
#include "base/platform/Interaction.h"
#include "base/storage/FileIo.h"

namespace zk::test {

// Kills its own process before the k-th change (k from 1; 0: never) and counts them.
// With `cut`, a k-th change that writes across a page boundary is stopped
// there instead, as the kernel stops a killed write: its bytes up to the
// boundary go in, then the kill.
class KillAtChange : public storage::FileIo {
public:
    void killAt(int k, bool cut = false) {
        k_ = k;
        cut_ = cut;
    }
    int changes() const { return changes_; }

    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override;
    int ftruncate(int fd, off_t length) override;
    int fallocate(int fd, off_t offset, off_t length) override;
    int fdatasync(int fd) override;
    const char* mapForReading(int fd, size_t length) override;
    char* mapForWriting(int fd, size_t length) override;

private:
    void step();
    int k_ = 0;
    bool cut_ = false;
    int changes_ = 0;
};

using KillAtChangeScope = ProcessWide<storage::FileIo>::Scope<KillAtChange>;

struct KilledRun {
    bool killed = false;  // the child died of the kill
    bool ended = false;   // the child ended by itself, with `code`
    int code = -1;
    int changes = 0;  // the changes the child made when it ended by itself
};

// Runs `run` (its result the child's exit code) in a child killed before its
// k-th change (0: never; with `cut` inside it, KillAtChange) and waits for it.
KilledRun RunKilledAt(int k, const std::function<int()>& run, bool cut = false);

// The files of a folder (not its subfolders), to put back before each trial.
class FolderSnapshot {
public:
    explicit FolderSnapshot(const QString& folder);
    // Every file as it was; files made since are removed.
    void restore() const;

private:
    QString folder_;
    std::map<QString, QByteArray> files_;
};

// The user of the run after the kill: answers every question with its
// default button and keeps the texts it was shown.
class RecordingInteraction : public Interaction {
public:
    int messageBox(const MessageRequest& request) override;
    std::optional<QString> inputBox(const InputRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFile(const FileRequest&) override { return std::nullopt; }
    int runWindow(QObject&) override { return 0; }
    QStringList texts;
};

}  // namespace zk::test
