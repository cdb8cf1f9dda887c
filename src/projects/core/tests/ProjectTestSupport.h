// Helpers of the project tests: project files on disk, raw archives, and a
// second process that holds a project file open ("another desk").
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/RecordFileStore.h"

namespace ProjectTest {

// Creates the record file `path` (header and reserved records) with `last`
// as last record number in its header.
inline void RecordFile(const QString& path, qint32 last = 0) {
    QString p = path;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(p, 101, kanal, letzter, offen)) << path.toStdString();
    if (last > 0) {
        ASSERT_TRUE(BIBModul01::DB_PutIndex(last, kanal));
    }
    BIBModul01::DB_Close(kanal, offen);
}

// The project <prefix> with a quote, an invoice and a continuation file.
inline void Project(const QString& prefix, qint32 lastQuote = 5) {
    RecordFile(prefix + ".Z5A", lastQuote);
    RecordFile(prefix + ".Z5R");
    RecordFile(prefix + ".Z5F");
}

inline QStringList NamesIn(const QString& dir) {
    QStringList names;
    for (const QFileInfo& fi : QDir(dir).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        names << fi.fileName();
    return names;
}

// An archive written entry by entry with libzip, for archives the program
// would never write.
class RawZip {
public:
    explicit RawZip(const QString& path) {
        int code = 0;
        za_ = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    }
    ~RawZip() {
        if (za_) zip_discard(za_);
    }
    zip_int64_t add(const QByteArray& name, const QByteArray& data) {
        keep_.append(data);
        zip_source_t* src = zip_source_buffer(za_, keep_.last().constData(), keep_.last().size(), 0);
        return zip_file_add(za_, name.constData(), src, ZIP_FL_ENC_CP437);
    }
    void addSymlink(const QByteArray& name, const QByteArray& target) {
        const zip_int64_t i = add(name, target);
        zip_file_set_external_attributes(za_, i, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    void close() {
        ASSERT_EQ(zip_close(za_), 0);
        za_ = nullptr;
    }

private:
    zip_t* za_ = nullptr;
    QList<QByteArray> keep_;
};

// Marks `path` (a file or a folder) immutable while the object lives: a file
// then cannot be opened for writing, a folder's files cannot be deleted or
// renamed. ok() is false where the file system or the user cannot set it.
class Immutable {
public:
    explicit Immutable(const QString& path) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return;
        flags |= FS_IMMUTABLE_FL;
        ok_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ~Immutable() {
        if (ok_) {
            int flags = 0;
            if (::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                (void)::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
            }
        }
        if (fd_ >= 0) ::close(fd_);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

// Another copy of the program, in a child process, that has `path` open (in
// `mode`) and, with `structureLock`, is in the middle of a structural change.
class OtherDesk {
public:
    OtherDesk(const QString& path, qint16 mode = 102, bool structureLock = false) {
        int up[2], down[2];
        if (::pipe(up) != 0 || ::pipe(down) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(up[0]);
            ::close(down[1]);
            char ok = 'n';
            {
                zk::storage::ChannelTable table;
                const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
                zk::NoUserInteraction nobody;
                const zk::InteractionSlot::Borrow useNobody(nobody);
                QString p = path;
                qint16 kanal = 0;
                qint32 last = 0;
                bool offen = false;
                std::optional<zk::storage::StructureLock> lock;
                if (BIBModul01::DB_Open(p, mode, kanal, last, offen)) {
                    if (structureLock) lock.emplace(kanal);
                    ok = (!structureLock || lock->ok()) ? 'y' : 'n';
                }
                (void)!::write(up[1], &ok, 1);
                char c;
                (void)!::read(down[0], &c, 1);
            }
            ::_exit(0);
        }
        ::close(up[1]);
        ::close(down[0]);
        release_ = down[1];
        char ok = 'n';
        if (::read(up[0], &ok, 1) == 1) ready_ = ok == 'y';
        ::close(up[0]);
    }
    ~OtherDesk() {
        if (release_ >= 0) {
            (void)!::write(release_, "x", 1);
            ::close(release_);
        }
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    bool ready() const { return ready_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool ready_ = false;
};

}  // namespace ProjectTest
