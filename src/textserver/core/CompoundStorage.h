// Compound files (the OLE2 structured-storage format) as far as the
// template files need them: a file's tree of storages and streams read
// through libgsf into memory, streams of the root read and written, the
// file written back through libgsf as a whole.
//
// Files come from anywhere: a file above kMaxFileBytes, a tree deeper than
// kMaxDepth or with more than kMaxEntries entries, or anything libgsf does
// not take as a compound file is refused before a stream is used, and every
// stream is read within the file's own size.
//
// Errors are the storage numbers of the platform's structured storage: 30000
// plus the low 16 bits of its error code (kStg... below).
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace zk::textserver {

inline constexpr qint32 kStgFileNotFound = 30002;
inline constexpr qint32 kStgPathNotFound = 30003;
inline constexpr qint32 kStgAccessDenied = 30005;
inline constexpr qint32 kStgInsufficientMemory = 30008;
inline constexpr qint32 kStgWriteFault = 30029;
inline constexpr qint32 kStgReadFault = 30030;
inline constexpr qint32 kStgFileAlreadyExists = 30080;
inline constexpr qint32 kStgInvalidParameter = 30087;
inline constexpr qint32 kStgInvalidHeader = 30251;
inline constexpr qint32 kStgInvalidName = 30252;

// Open and create flags, and stream modes, as the platform numbers them.
inline constexpr qint32 kStgmRead = 0x0;
inline constexpr qint32 kStgmWrite = 0x1;
inline constexpr qint32 kStgmReadWrite = 0x2;
inline constexpr qint32 kStgmCreate = 0x1000;

// One entry of the tree: a storage with children or a stream with data.
struct CompoundEntry {
    QString name;
    bool storage = false;
    QByteArray data;
    std::vector<CompoundEntry> children;
};

class CompoundStorage {
public:
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
    static constexpr int kMaxDepth = 16;
    static constexpr int kMaxEntries = 4096;

    // True when libgsf takes the file for a compound file within the bounds.
    static bool IsCompoundFile(const QString& path);
    // The root storage of an existing compound file; writable with
    // kStgmWrite or kStgmReadWrite. None, and `error`, on failure.
    static std::shared_ptr<CompoundStorage> Open(const QString& path, qint32 flags, qint32& error);
    // A new compound file without streams, written at once; an existing
    // file is replaced only with kStgmCreate.
    static std::shared_ptr<CompoundStorage> Create(const QString& path, qint32 flags, qint32& error);

    const QString& path() const { return path_; }
    bool writable() const { return writable_; }
    const CompoundEntry& root() const { return root_; }

    // Creates the root's stream `name` with `data` and writes the file; an
    // existing stream is replaced only with kStgmCreate in `mode`.
    bool CreateStream(const QString& name, const QByteArray& data, qint32 mode, qint32& error);
    // The data of the root's stream `name`; none and `error` when it is missing.
    std::optional<QByteArray> OpenStream(const QString& name, qint32& error) const;

private:
    CompoundStorage(QString path, bool writable) : path_(std::move(path)), writable_(writable) {}
    bool write(qint32& error) const;

    QString path_;
    bool writable_ = false;
    CompoundEntry root_;
};

}  // namespace zk::textserver
