/*
 * Holds an OLE compound file in memory as a tree of entries and uses libgsf to read and write it.
 * Opening and testing a file take the same path: its bytes are read within a size limit, the
 * header is checked, and only then is the tree built, with an error code set at the step that
 * fails. Streams are then read from the tree, not from the disk. A change is made in the tree
 * first and the whole file is written anew, with the old tree put back if that fails. The library
 * must be initialised before its first use, which both the parsing and the writing see to.
 */
#include "textserver/core/CompoundStorage.h"

#include <QFile>
#include <QFileInfo>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include "base/diag/Trace.h"

namespace zk::textserver {

namespace CompoundStorageDetail {

// The static local makes gsf_init run once, on the first call, even with several threads. Later
// calls cost next to nothing.
void InitGsf() {
    static const bool ready = [] {
        gsf_init();
        return true;
    }();
    (void)ready;
}

// Unrefs a GObject at the end of its scope.
template <class T>
struct GRef {
    // Takes over the reference that a libgsf constructor returned. Null is allowed and means that
    // the constructor failed, which callers test through the bool operator.
    T* p = nullptr;
    explicit GRef(T* object) : p(object) {}
    ~GRef() {
        if (p) g_object_unref(p);
    }
    // A copy would unref the same object a second time, so copying is ruled out.
    GRef(const GRef&) = delete;
    GRef& operator=(const GRef&) = delete;
    explicit operator bool() const { return p != nullptr; }
};

// One Walk is passed by reference through the whole recursion, so both limits hold for the entire
// tree and not for each storage.
struct Walk {
    qint64 budget = 0;  // bytes left to read: never more than the file holds
    int entries = 0;
};

// Reads the children of `dir` into `into`; false on a fault or a bound.
bool ReadTree(GsfInfile* dir, CompoundEntry& into, int depth, Walk& walk, qint32& error) {
    // The root has depth 0, so a storage at kMaxDepth itself is still read. The bound also keeps
    // the recursion from using up the stack.
    if (depth > CompoundStorage::kMaxDepth) {
        error = kStgInvalidHeader;
        return false;
    }
    const int n = gsf_infile_num_children(dir);
    for (int i = 0; i < n; ++i) {
        if (++walk.entries > CompoundStorage::kMaxEntries) {
            error = kStgInvalidHeader;
            return false;
        }
        GRef<GsfInput> child(gsf_infile_child_by_index(dir, i));
        if (!child) {
            error = kStgReadFault;
            return false;
        }
        CompoundEntry e;
        e.name = QString::fromUtf8(gsf_input_name(child.p));
        // libgsf may hand out a stream as an infile object too, and its child count is then
        // negative. An empty storage has 0 children and must still count as a storage, hence >= 0.
        if (GSF_IS_INFILE(child.p) && gsf_infile_num_children(GSF_INFILE(child.p)) >= 0) {
            e.storage = true;
            if (!ReadTree(GSF_INFILE(child.p), e, depth + 1, walk, error)) return false;
        } else {
            const gsf_off_t size = gsf_input_size(child.p);
            // The size is tested before memory is set aside for it. In a file of 10000 bytes a
            // first stream of 6000 leaves 4000, so a second one claiming 5000 is refused.
            if (size < 0 || size > walk.budget) {
                error = kStgInvalidHeader;
                return false;
            }
            walk.budget -= size;
            e.data.resize(qsizetype(size));
            // An empty stream is not read at all, because libgsf also returns null for a read of
            // no bytes and that would look like a fault.
            if (size > 0 &&
                !gsf_input_read(child.p, size_t(size), reinterpret_cast<guint8*>(e.data.data()))) {
                error = kStgReadFault;
                return false;
            }
        }
        into.children.push_back(std::move(e));
    }
    return true;
}

// Writes the entries in the order of the tree and stops at the first failure. What was written up
// to then is of no use to the caller.
bool WriteTree(GsfOutfile* dir, const CompoundEntry& from) {
    for (const CompoundEntry& e : from.children) {
        const QByteArray name = e.name.toUtf8();
        GRef<GsfOutput> child(gsf_outfile_new_child(dir, name.constData(), e.storage));
        if (!child) return false;
        bool ok = e.storage ? WriteTree(GSF_OUTFILE(child.p), e)
                            : gsf_output_write(child.p, size_t(e.data.size()),
                                               reinterpret_cast<const guint8*>(e.data.constData()));
        // The close stands first so that it runs even when the writing failed; with `ok &&` in
        // front it would be skipped. A failed close counts as a failed write.
        ok = gsf_output_close(child.p) && ok;
        if (!ok) return false;
    }
    return true;
}

// The file's bytes within the bound; the error when there are none.
std::optional<QByteArray> FileBytes(const QString& path, qint32& error) {
    // The folder is tested before the file, so that a missing folder gets its own error code.
    const QFileInfo info(path);
    if (!info.dir().exists()) {
        error = kStgPathNotFound;
        return std::nullopt;
    }
    if (!info.exists() || !info.isFile()) {
        error = kStgFileNotFound;
        return std::nullopt;
    }
    if (info.size() > CompoundStorage::kMaxFileBytes) {
        error = kStgInsufficientMemory;
        return std::nullopt;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = kStgAccessDenied;
        return std::nullopt;
    }
    // One byte more than allowed is asked for, so a file that has grown since its size was looked
    // up is noticed instead of being cut off.
    QByteArray bytes = f.read(CompoundStorage::kMaxFileBytes + 1);
    if (bytes.size() > CompoundStorage::kMaxFileBytes) {
        error = kStgInsufficientMemory;
        return std::nullopt;
    }
    return bytes;
}

// Each byte goes through quint8 first, since a signed char such as 0xFE would spread its sign over
// the higher bits. The caller makes sure that four bytes are there from `at` on.
quint32 Le32(const QByteArray& b, int at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}

quint16 Le16(const QByteArray& b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

// The header's own checks before libgsf sees the file: the signature, the
// byte order, the sector sizes, and every sector it names (the directory's
// first one, the sector tables in the header) inside the file.
bool HeaderIsSound(const QByteArray& b) {
    constexpr int kHeader = 512;
    constexpr quint32 kEnd = 0xFFFFFFFE;
    constexpr quint32 kFree = 0xFFFFFFFF;
    // The length is tested first, because every read below relies on having 512 bytes.
    if (b.size() < kHeader || !b.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1"))) return false;
    if (Le16(b, 0x1C) != 0xFFFE) return false;
    // The sector size is stored as a power of two: 9 stands for 512 bytes and 12 for 4096.
    const int shift = Le16(b, 0x1E);
    if ((shift != 9 && shift != 12) || Le16(b, 0x20) != 6) return false;
    const qint64 sector = qint64(1) << shift;
    // Rounds up, so a last sector that is cut short counts too. With 512-byte sectors a file of
    // 1600 bytes has 1088 after the header, which makes 3 sectors, numbered 0 to 2. A file no
    // longer than one sector gives 0 and is refused.
    const qint64 sectors = (b.size() - sector + sector - 1) / sector;  // after the header's sector
    if (sectors < 1) return false;
    const auto inFile = [&](quint32 n) { return qint64(n) < sectors; };
    // The first value is a count and may equal the number of sectors; the second is a sector
    // number and has to be below it.
    if (Le32(b, 0x2C) > quint32(sectors) || !inFile(Le32(b, 0x30))) return false;
    // This table and the next are optional, so a mark for end or free is accepted in place of a
    // sector number.
    const quint32 miniFat = Le32(b, 0x3C);
    if (miniFat != kEnd && miniFat != kFree && !inFile(miniFat)) return false;
    const quint32 difat = Le32(b, 0x44);
    if (difat != kEnd && difat != kFree && !inFile(difat)) return false;
    // The rest of the header is a list of four-byte sector numbers, 109 of them from 0x4C to 512.
    // Unused places hold kFree and are passed over.
    for (int at = 0x4C; at < kHeader; at += 4)
        if (const quint32 n = Le32(b, at); n != kFree && !inFile(n)) return false;
    return true;
}

// The tree of `bytes`, or none with the error.
std::optional<CompoundEntry> ParseTree(const QByteArray& bytes, qint32& error) {
    if (!HeaderIsSound(bytes)) {
        error = kStgInvalidHeader;
        return std::nullopt;
    }
    InitGsf();
    // FALSE leaves the memory with the caller: libgsf reads straight from `bytes`, which therefore
    // has to outlive `input`.
    GRef<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), FALSE));
    if (!input) {
        error = kStgInsufficientMemory;
        return std::nullopt;
    }
    GError* gerror = nullptr;
    GRef<GsfInfile> ole(gsf_infile_msole_new(input.p, &gerror));
    if (gerror) g_error_free(gerror);
    if (!ole) {
        error = kStgInvalidHeader;
        return std::nullopt;
    }
    CompoundEntry root;
    root.storage = true;
    // The budget is the length of the file, as its streams together cannot truthfully hold more
    // than that.
    Walk walk{bytes.size(), 0};
    if (!ReadTree(ole.p, root, 0, walk, error)) return std::nullopt;
    return root;
}

}  // namespace CompoundStorageDetail

// Builds the whole tree and throws it away, so it costs as much as opening the file. A file with
// the right signature but a damaged structure gives false.
bool CompoundStorage::IsCompoundFile(const QString& path) {
    qint32 error = 0;
    const std::optional<QByteArray> bytes = CompoundStorageDetail::FileBytes(path, error);
    return bytes && CompoundStorageDetail::ParseTree(*bytes, error).has_value();
}

std::shared_ptr<CompoundStorage> CompoundStorage::Open(const QString& path, qint32 flags, qint32& error) {
    error = 0;
    const std::optional<QByteArray> bytes = CompoundStorageDetail::FileBytes(path, error);
    if (!bytes) return nullptr;
    std::optional<CompoundEntry> tree = CompoundStorageDetail::ParseTree(*bytes, error);
    if (!tree) return nullptr;
    // The flags matter here only for whether streams may be written later. The file itself is not
    // kept open.
    const bool writable = (flags & (kStgmWrite | kStgmReadWrite)) != 0;
    std::shared_ptr<CompoundStorage> s(new CompoundStorage(path, writable));
    s->root_ = std::move(*tree);
    return s;
}

std::shared_ptr<CompoundStorage> CompoundStorage::Create(const QString& path, qint32 flags, qint32& error) {
    error = 0;
    if (path.isEmpty()) {
        error = kStgInvalidName;
        return nullptr;
    }
    if (QFileInfo::exists(path) && !(flags & kStgmCreate)) {
        error = kStgFileAlreadyExists;
        return nullptr;
    }
    // A new storage is always writable, whatever access the flags name.
    std::shared_ptr<CompoundStorage> s(new CompoundStorage(path, true));
    s->root_.storage = true;
    // The empty storage is written at once, so the file exists when the call returns and a bad
    // path is reported here, not at the first stream.
    if (!s->write(error)) return nullptr;
    return s;
}

bool CompoundStorage::CreateStream(const QString& name, const QByteArray& data, qint32 mode, qint32& error) {
    error = 0;
    if (!writable_) {
        error = kStgAccessDenied;
        return false;
    }
    // The compound file format allows names of at most 31 characters and no slash.
    if (name.isEmpty() || name.size() > 31 || name.contains(QLatin1Char('/'))) {
        error = kStgInvalidName;
        return false;
    }
    if (data.size() > kMaxFileBytes) {
        error = kStgInvalidParameter;
        return false;
    }
    CompoundEntry* existing = nullptr;
    for (CompoundEntry& e : root_.children)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0) existing = &e;
    // A storage is never replaced by a stream, and an existing stream is replaced only when the
    // mode has kStgmCreate.
    if (existing && (existing->storage || !(mode & kStgmCreate))) {
        error = kStgFileAlreadyExists;
        return false;
    }
    // The tree is kept so that a failed write can be undone in memory. The copy is cheap for large
    // streams, since QByteArray shares its bytes until one side changes.
    const CompoundEntry before = root_;
    if (existing) {
        existing->data = data;
    } else {
        root_.children.push_back({name, false, data, {}});
    }
    if (write(error)) return true;
    root_ = before;
    return false;
}

// Looks only at the top level and ignores case, as CreateStream does. A storage of that name is
// reported as not found.
std::optional<QByteArray> CompoundStorage::OpenStream(const QString& name, qint32& error) const {
    error = 0;
    for (const CompoundEntry& e : root_.children)
        if (!e.storage && e.name.compare(name, Qt::CaseInsensitive) == 0) return e.data;
    error = kStgFileNotFound;
    return std::nullopt;
}

// The whole tree into the file; libgsf writes a new file beside it and puts
// it in the old one's place when it is complete.
bool CompoundStorage::write(qint32& error) const {
    namespace D = CompoundStorageDetail;
    D::InitGsf();
    const QByteArray file = QFile::encodeName(path_);
    GError* gerror = nullptr;
    D::GRef<GsfOutput> out(gsf_output_stdio_new(file.constData(), &gerror));
    if (gerror) {
        BIBModul01::Trace(QStringLiteral("CompoundStorage"),
                          path_ + QStringLiteral(": ") + QString::fromUtf8(gerror->message), 1);
        g_error_free(gerror);
    }
    if (!out) {
        // The code is chosen by whether the folder exists, not taken from libgsf's own error,
        // which goes to the trace only.
        error = QFileInfo(path_).dir().exists() ? kStgAccessDenied : kStgPathNotFound;
        return false;
    }
    // Declared after `out`, so it is released first, while the output it writes to still exists.
    D::GRef<GsfOutfile> ole(gsf_outfile_msole_new(out.p));
    bool ok = ole && D::WriteTree(ole.p, root_);
    // Closed even after a failure in the tree, with the close placed first so that it is not
    // skipped.
    if (ole) ok = gsf_output_close(GSF_OUTPUT(ole.p)) && ok;
    // Closing the compound file may already have closed the output beneath it, so that is asked
    // first to avoid a second close.
    if (!gsf_output_is_closed(out.p)) ok = gsf_output_close(out.p) && ok;
    if (!ok) error = kStgWriteFault;
    return ok;
}

}  // namespace zk::textserver
