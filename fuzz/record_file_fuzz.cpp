// Fuzz target of the storage layer's read paths.
//
// Any bytes, stored as a record file and opened read-only (mode 102), must be
// read or refused without a crash, a hang, a leak or a channel left open.
// The input is a block of control bytes followed by the file:
//   0       extension of the file (index into kExtensions, modulo its size)
//   1       key kind of DB_Seek (a kind number of the table, else an index)
//   2       flags: bit 0 DB_Seek for insertion, bit 1 no file at all
//   3       owner key length of the chain walks (modulo what the record length allows)
//   4       chain type letter (Windows-1252)
//   5       fill character of the text reads
//   6       line capacity of the chain reads
//   7       byte offset of the chain head field in each record
//   8-11    one more chain head, little-endian
//   12-13   field position (from 1) of the field reads, little-endian
//   14      field length of the field reads
//   15      record number checked by DB_SatzNrPruefen
//   16-47   the search key and the chains' owner key (Windows-1252)
//   48-     the file
// fuzz/make_record_file_corpus.py writes the seed corpus in this layout.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "base/core/AnsiCodec.h"
#include "base/core/Clock.h"
#include "base/core/FieldPacking.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/BoqLookup.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/ChainTables.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"

namespace RecordFileFuzzDetail {

// A handful of representative kinds: record lengths 64 to 896, first data
// records 2 to 41, a chain file and the lower-case row.
constexpr const char* kExtensions[] = {".Z5A", ".Z5F", ".ADR", ".ZMP", ".PLV", ".TBF", ".ZkF", ".PRR"};
constexpr int kExtensionCount = int(sizeof(kExtensions) / sizeof(kExtensions[0]));

constexpr size_t kControlSize = 48;
constexpr int kKeyOffset = 16;
constexpr int kKeySize = 32;
// Work bounds per input, whatever the header claims.
constexpr qint32 kMaxRecordsWalked = 256;
constexpr int kMaxHeads = 8;
// The widths the chain tables keep their records in.
constexpr int kSatzWidth = 102;
constexpr int kZeileWidth = 109;

struct Controls {
    int extension = 0;
    quint8 kind = 0;
    bool forInsertion = false;
    bool noFile = false;
    int chainKeyLength = 0;
    QString letter;
    qint16 fill = 0;
    int capacity = 0;
    int headOffset = 0;
    qint32 extraHead = 0;
    qint16 fieldStart = 0;
    qint16 fieldLength = 0;
    qint32 checkedRecord = 0;
    QByteArray key;
};

Controls ControlsOf(const uint8_t* data, size_t size) {
    uint8_t c[kControlSize] = {};
    if (size > 0) std::memcpy(c, data, std::min(size, kControlSize));
    Controls k;
    k.extension = c[0] % kExtensionCount;
    k.kind = c[1];
    k.forInsertion = (c[2] & 1) != 0;
    k.noFile = (c[2] & 2) != 0;
    k.chainKeyLength = c[3];
    k.letter = zk::FromAnsi(QByteArray(1, char(c[4])));
    k.fill = c[5];
    k.capacity = c[6];
    k.headOffset = c[7];
    k.extraHead = qint32(quint32(c[8]) | quint32(c[9]) << 8 | quint32(c[10]) << 16 | quint32(c[11]) << 24);
    k.fieldStart = qint16(quint16(c[12]) | quint16(c[13]) << 8);
    k.fieldLength = c[14];
    k.checkedRecord = c[15];
    k.key = QByteArray(reinterpret_cast<const char*>(c + kKeyOffset), kKeySize);
    return k;
}

// With ZK_FUZZ_VERBOSE set in the environment, every failure and message
// of a run is printed, to see what an input was refused with.
bool Verbose() {
    static const bool verbose = qEnvironmentVariableIsSet("ZK_FUZZ_VERBOSE");
    return verbose;
}

// Cancels every storage failure.
class CancellingHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError& e) override {
        if (Verbose())
            std::fprintf(stderr, "  failure %d/%d %s | %s\n", e.errNumber, e.intErrNr,
                         qPrintable(e.hasErrObj ? e.errDescription : e.intErrMld), qPrintable(e.errInProc));
        return zk::ErrAnswer::Cancel;
    }
};

// Answers every message box with its default button and every other question with nothing.
class DefaultAnswers : public zk::NoUserInteraction {
public:
    int messageBox(const zk::MessageRequest& request) override {
        if (Verbose()) std::fprintf(stderr, "  message %s\n", qPrintable(request.text.simplified()));
        return NoUserInteraction::messageBox(request);
    }
};

// Installed once per process: nobody answers, every storage failure is
// cancelled, and the retry and lock waits run on a clock that only counts.
struct Environment {
    QTemporaryDir dir;
    zk::ClockScope clock;
    zk::StorageErrorHandlerSlot::Scope<CancellingHandler> errors;
    zk::InteractionSlot::Scope<DefaultAnswers> interaction;
};

Environment& Env() {
    static Environment env;
    if (!env.dir.isValid()) {
        std::fprintf(stderr, "record_file_fuzz: no temporary folder\n");
        std::abort();
    }
    return env;
}

void Fail(const char* what) {
    std::fprintf(stderr, "record_file_fuzz: %s\n", what);
    std::abort();
}

// Replaces `path` by a new file holding `bytes`.
void WriteFresh(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    ::unlink(name.constData());
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) Fail("cannot create the input file");
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0) Fail("cannot write the input file");
        done += n;
    }
    ::close(fd);
}

QByteArray ContentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the chain of `head` as lines, as a text and as the two tables, with
// the owner key length the record length allows.
void WalkChain(qint16 channel, qint16 recordLength, const Controls& c, qint32 head) {
    const int fixed = ChainFormat::kFixedSize;
    if (recordLength < fixed) return;
    const int keyLength = c.chainKeyLength % (std::min(recordLength - fixed, kKeySize) + 1);
    const QString key = zk::FromAnsi(c.key.left(keyLength));
    const qint16 width = qint16(recordLength - fixed - keyLength);
    qint16 ch = channel;
    qint32 highest = 0;

    QStringList lines;
    lines.resize(c.capacity + 1);
    QList<qint32> blocks(c.capacity + 2, 0);
    blocks[1] = head;
    qint16 count = 0;
    (void)BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), width, c.letter, key, ch,
                                    highest, lines, blocks, count);
    if (count < 0 || count >= lines.size() || blocks.size() < count + 1) Fail("chain read beyond its lists");

    QList<qint32> textBlocks(c.capacity + 2, 0);
    textBlocks[1] = head;
    QString text;
    (void)BIBModul01::DB_TextLines(BIBModul01::FolgedatenModus::Lesen, width, c.letter, key, ch, highest,
                                   textBlocks, text, c.fill);

    // The tables need their own widths: an owner key that fills the rest.
    const int satzKey = recordLength - fixed - kSatzWidth;
    if (satzKey >= 0) {
        QList<BIBModul01::FolgedatenSatz> saetze(c.capacity + 1);
        QList<qint32> b(c.capacity + 2, 0);
        b[1] = head;
        qint16 n = 0;
        (void)BIBModul01::DB_FolgedatenSatzTabelle(BIBModul01::FolgedatenModus::Lesen, c.letter,
                                                   QString(satzKey, QLatin1Char('K')), ch, highest, saetze, b,
                                                   n);
    }
    const int zeileKey = recordLength - fixed - kZeileWidth;
    if (zeileKey >= 0) {
        QList<GLTyp::FolgeZeile> zeilen(c.capacity + 1);
        QList<qint32> b(c.capacity + 2, 0);
        b[1] = head;
        qint16 n = 0;
        qint16 marked = 0;
        QString flags(8, QLatin1Char(' '));
        (void)BIBModul01::DB_FolgedatenZeilenTabelle(BIBModul01::FolgedatenModus::Lesen, c.letter,
                                                     QString(zeileKey, QLatin1Char('K')), ch, highest, zeilen,
                                                     b, n, flags, marked);
    }
    if (ch != channel) Fail("a chain read changed the channel");
}

void WalkOpenFile(qint16 channel, qint32 last, const Controls& c) {
    namespace S = zk::storage;
    QString name;
    qint16 recordLength = 0;
    qint16 mode = 0;
    qint16 first = 0;
    qint16 format = 0;
    BIBModul01::DB_KanalInfo(channel, &name, &recordLength, &mode, &first, &format);
    if (mode != 102 || recordLength < 1) Fail("the open channel has no entry");
    qint32 indexed = 0;
    BIBModul01::DB_GetIndex(indexed, channel);

    qint64 size = 0;
    if (!S::ChannelFileSize(channel, size)) size = 0;  // then only the reserved records are walked
    const qint64 inFile = size / recordLength + 2;
    const qint32 upTo = qint32(std::min<qint64>({qint64(last), inFile, qint64(kMaxRecordsWalked)}));

    QList<qint32> heads;
    heads.append(c.extraHead);
    const int headOffset = c.headOffset % std::max(recordLength - 3, 1);
    for (qint32 n = 1; n <= upTo; ++n) {
        QByteArray record;
        qint64 got = 0;
        if (!S::GetRecord(channel, n, record, &got)) continue;
        if (record.size() != recordLength || got > recordLength) Fail("record read of the wrong size");
        if (heads.size() < kMaxHeads && recordLength >= 4) heads.append(zk::CVL(record.mid(headOffset, 4)));
        bool ok = true;
        BIBModul01::DB_ReadField(channel, n, recordLength, c.fieldStart, c.fieldLength, &ok);
        BIBModul01::DB_ReadFieldBytePos(channel, n, recordLength, c.fieldStart, c.fieldLength, &ok);
    }
    (void)BIBModul01::DB_ZaehlerPruefen(last, channel, 1, recordLength, c.fieldStart, 4,
                                        QStringLiteral("Fuzz"));

    auto kind = S::FindKeyKind(c.kind);
    if (!kind) kind = S::KeyKindTable()[c.kind % S::KeyKindTable().size()];
    QString key = zk::FromAnsi(c.key);
    qint32 seekLast = 0;
    qint32 recNo = 0;
    bool found = false;
    if (BIBModul01::DB_Seek(key, seekLast, kind->kind, channel, recNo, found, c.forInsertion)) {
        if (recNo < kind->firstSearched && seekLast >= kind->firstSearched)
            Fail("search result before the data");
        if (found) {
            // Only the read is exercised: a failed read is a valid outcome.
            QByteArray record;
            (void)S::GetRecord(channel, recNo, record);
        }
    }
    qint32 checked = c.checkedRecord;
    BIBModul01::DB_SatzNrPruefen(channel, checked, c.key.left(kind->keyLength), kind->keyOffset,
                                 kind->keyLength);

    for (const qint32 head : heads) WalkChain(channel, recordLength, c, head);
}

int RunOne(const uint8_t* data, size_t size) {
    Environment& env = Env();
    const Controls c = ControlsOf(data, size);
    const QString extension = QString::fromLatin1(kExtensions[c.extension]);
    const QString path = env.dir.filePath(QStringLiteral("input") + extension);
    const QByteArray file =
        size > kControlSize
            ? QByteArray(reinterpret_cast<const char*>(data + kControlSize), qsizetype(size - kControlSize))
            : QByteArray();
    if (c.noFile)
        ::unlink(QFile::encodeName(path).constData());
    else
        WriteFresh(path, file);

    QString openPath = path;
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    if (BIBModul01::DB_Open(openPath, 102, channel, last, wasOpen) && channel > 0) {
        WalkOpenFile(channel, last, c);
        BIBModul01::DB_Close(channel, wasOpen);
    }
    if (extension == QStringLiteral(".PLV")) {
        QString number = zk::FromAnsi(c.key.left(14));
        qint32 lastPosition = 0;
        BIBModul01::PLV_PositionSuchen(number, path.chopped(4), c.forInsertion ? 0 : -1, lastPosition);
    }

    const zk::storage::ChannelTable& table = zk::storage::ChannelTable::current();
    if (!table.openChannels().isEmpty()) Fail("a channel is left open");
    if (table.heldLock()) Fail("a data lock is left held");
    if (c.noFile ? QFile::exists(path) : ContentOf(path) != file) Fail("a read-only open changed the file");
    ::unlink(QFile::encodeName(path).constData());
    return 0;
}

}  // namespace RecordFileFuzzDetail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return RecordFileFuzzDetail::RunOne(data, size);
}
