#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/ModalParameters.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/FileIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace KeyedFileTest {

using BIBModul01::DB_Delete;
using BIBModul01::DB_InsertKey;
using BIBModul01::DB_MakeRoom;
using BIBModul01::DB_Seek;
using zk::test::ReadFile;
using zk::test::WriteFile;

class KeyedFile : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("MEIER");
        zk::modalParameters().gParameter[1] = QStringLiteral("BAU");
        zk::modalParameters().gParameter[2] = QStringLiteral("GEW");
    }

    struct Seek {
        qint32 recNo = 0;
        bool found = false;
        QString key;
    };
    Seek seek(qint16 channel, qint16 kind, const QString& key, bool forInsertion) {
        Seek s;
        s.key = key;
        qint32 last = 0;
        EXPECT_TRUE(DB_Seek(s.key, last, kind, channel, s.recNo, s.found, forInsertion));
        return s;
    }
    struct Insert {
        qint32 recNo = 0;
        qint32 last = 0;
        bool done = false;
        QString key;
        std::vector<zk::MessageRequest> messages;  // what the insertion has the caller show
    };
    Insert insert(const QString& file, qint16 channel, qint16 kind, const QString& key) {
        Insert i;
        i.key = key;
        zk::WithMessages r = DB_InsertKey(file, i.key, kind, channel, i.last, i.recNo, i.done);
        EXPECT_EQ(r.ok, i.done);
        i.messages = std::move(r.messages);
        return i;
    }
};

// The key kinds with a file of matching records: extension, record length,
// first data record, where the key stands.
struct KindCase {
    qint16 kind;
    const char* extension;
    qint16 length;
    qint32 first;
    int keyOffset;
    int keyLength;
};

constexpr KindCase kKinds[] = {
    {1, ".ZMP", 220, 2, 1, 14},   {102, ".ZMP", 220, 2, 1, 14},  {2, ".BMM", 220, 2, 1, 14},
    {3, ".BMG", 220, 2, 1, 14},   {4, ".BMA", 220, 2, 1, 14},    {10, ".PAV", 128, 11, 1, 8},
    {11, ".POK", 256, 11, 0, 10}, {20, ".ABB", 512, 11, 0, 16},  {40, ".PBT", 512, 11, 0, 6},
    {51, ".ADR", 896, 3, 0, 10},  {52, ".ADB", 256, 2, 0, 68},   {60, ".PKO", 768, 11, 0, 15},
    {70, ".PEL", 128, 11, 0, 14}, {90, ".PST", 128, 2, 0, 11},   {100, ".Z5A", 512, 6, 0, 10},
    {101, ".Z5R", 896, 6, 0, 10}, {103, ".Z5B", 1024, 6, 0, 10}, {104, ".Z5L", 1024, 6, 0, 10},
    {105, ".Z5T", 768, 6, 0, 10}, {106, ".Z5G", 512, 6, 0, 10},  {111, ".TBV", 128, 2, 0, 10},
    {121, ".LIV", 128, 2, 0, 10}, {130, ".PRA", 512, 2, 0, 8},   {150, ".PSG", 256, 21, 0, 10},
    {160, ".PHB", 512, 2, 0, 10}, {170, ".PSA", 128, 21, 0, 10}, {180, ".RGT", 1024, 21, 0, 4},
    {190, ".BPH", 768, 11, 0, 6}, {200, ".PBU", 256, 11, 0, 16}, {210, ".PPS", 192, 2, 0, 8},
};

QString FileFor(const KindCase& c, const QString& folderPath) {
    return folderPath + QStringLiteral("/kind%1%2").arg(c.kind).arg(QLatin1String(c.extension));
}

// The key as the file stores and the search compares it (kind 52 composed).
QByteArray Stored(const KindCase& c, const char* key) {
    const QByteArray k = c.kind == 52 ? QByteArray(key) + "BAUGEW" : QByteArray(key);
    return k.leftJustified(c.keyLength, ' ', true);
}

// Inserting in front, in the middle and behind, the search with and without
// the insertion flag, a refused duplicate and deleting front, middle and end,
// for every key kind.
TEST_F(KeyedFile, InsertSeekAndDeleteForEveryKind) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.kind);
        const QString file = FileFor(c, folder());
        const KeyedTest::Layout layout{c.length, c.first, c.keyOffset, c.keyLength};
        StoreTest::Opened o = StoreTest::Open(file, 100);
        ASSERT_GT(o.channel, 0);
        const qint32 b = c.first;

        // Lower-case input is stored upper-cased; each insertion lands at its sorted place.
        const struct {
            const char* typed;
            const char* stored;
            qint32 at;
        } inserts[] = {{"m1", "M1", b}, {"C1", "C1", b}, {"x1", "X1", b + 2}, {"a1", "A1", b}};
        for (const auto& in : inserts) {
            const Insert i = insert(file, o.channel, c.kind, QString::fromLatin1(in.typed));
            ASSERT_TRUE(i.done) << in.typed;
            EXPECT_EQ(i.recNo, in.at) << in.typed;
            EXPECT_EQ(i.key, QString::fromLatin1(Stored(c, in.stored)));
            QByteArray record(c.length, '\0');
            ASSERT_TRUE(zk::storage::GetRecord(o.channel, i.recNo, record).ok());
            const QByteArray written = record.mid(c.keyOffset, c.keyLength);
            if (c.kind == 52) {
                // Only the first 10 characters of the composed key; the owner writes the record.
                EXPECT_EQ(written, Stored(c, in.stored).left(10) + QByteArray(58, '\0'));
                record.replace(0, 68, Stored(c, in.stored));
                ASSERT_TRUE(zk::storage::PutRecord(o.channel, i.recNo, record).ok());
            } else {
                EXPECT_EQ(written, Stored(c, in.stored));
            }
        }
        QByteArray bytes = ReadFile(file);
        EXPECT_EQ(KeyedTest::LastOf(bytes), b + 3);
        EXPECT_EQ(bytes.size(), (b + 3) * c.length);
        EXPECT_EQ(KeyedTest::KeysOf(bytes, layout),
                  (QList<QByteArray>{Stored(c, "A1"), Stored(c, "C1"), Stored(c, "M1"), Stored(c, "X1")}));

        // The search takes the key as given: "c1" in lower case sorts behind "X1".
        const struct {
            const char* key;
            bool forInsertion;
            bool found;
            qint32 at;
        } seeks[] = {{"A1", false, true, b},      {"C1", false, true, b + 1}, {"X1", true, true, b + 3},
                     {"B1", false, false, b + 1}, {"B1", true, false, b + 1}, {"0", false, false, b},
                     {"Z", true, false, b + 4},   {"Z", false, false, b + 3}, {"c1", true, false, b + 4}};
        for (const auto& s : seeks) {
            const Seek r = seek(o.channel, c.kind, QString::fromLatin1(s.key), s.forInsertion);
            EXPECT_EQ(r.found, s.found) << s.key;
            EXPECT_EQ(r.recNo, s.at) << s.key;
            EXPECT_EQ(r.key, QString::fromLatin1(Stored(c, s.key)));
        }

        // A key that exists: nothing written, its record number returned, and
        // its message for the caller to show (the insertion asks nothing).
        const Insert dup = insert(file, o.channel, c.kind, QStringLiteral("c1"));
        EXPECT_FALSE(dup.done);
        EXPECT_EQ(dup.recNo, b + 1);
        EXPECT_EQ(ReadFile(file), bytes);
        ASSERT_EQ(dup.messages.size(), 1u);
        EXPECT_TRUE(
            dup.messages[0].text.contains(c.kind == 90 ? QStringLiteral("„1“") : QStringLiteral("„C1")))
            << dup.messages[0].text.toStdString();
        EXPECT_EQ(dup.messages[0].style, 64);
        EXPECT_EQ(dup.messages[0].title, zk::Txt(780));

        const struct {
            qint32 recNo;
            QList<QByteArray> keys;
        } deletes[] = {{b + 1, {Stored(c, "A1"), Stored(c, "M1"), Stored(c, "X1")}},
                       {b, {Stored(c, "M1"), Stored(c, "X1")}},
                       {b + 1, {Stored(c, "M1")}}};
        for (const auto& d : deletes) {
            qint32 recNo = d.recNo;
            ASSERT_TRUE(DB_Delete(file, recNo));
            bytes = ReadFile(file);
            EXPECT_EQ(KeyedTest::KeysOf(bytes, layout), d.keys);
            EXPECT_EQ(bytes.size(), (b - 1 + d.keys.size()) * c.length);
        }
        StoreTest::Close(o);
    }
}

// What an insertion writes into the new record besides the key, by kind
// (today is 15.01.2026 10:00 on the test clock; the user is "MEIER").
TEST_F(KeyedFile, NewRecordFieldsByKind) {
    const QByteArray day16 = zk::MKI(static_cast<qint16>(zk::Date2Num()));
    const QByteArray day32 = zk::MKL(zk::Date2Num());
    const QByteArray user = "MEIER ";
    const QByteArray ff(14, '\xFF');
    struct Field {
        int offset;
        QByteArray bytes;
    };
    const struct {
        qint16 kind;
        const char* key;
        QList<Field> fields;
    } cases[] = {
        {1, "ART1", {{0, "L"}, {61, day16}, {63, user}}},
        {2, "ART1", {{0, "M"}, {61, day16}, {63, user}, {203, "    "}}},
        {3, "ART1", {{0, "G"}, {61, day16}, {63, user}}},
        {4, "ART1", {{0, "A"}, {61, day16}, {63, user}, {212, "        "}}},
        {10, "B1", {{0, "V"}, {67, day16}, {71, user}}},
        {11, "K1", {{10, "K1        "}}},
        {20, "K1", {{16, day32}}},
        {40, "K1", {{6, day32}}},
        {51, "müller", {{0, zk::ToAnsi(QStringLiteral("MÜLLER    "))}, {785, day16}}},
        {52, "A1", {{0, "A1BAUGEW  "}, {10, QByteArray(246, '\0')}}},
        {60, "K1", {{232, day32}}},
        {90, "Axyz", {{0, "AXYZ       "}, {11, QByteArray(40, ' ')}, {51, QByteArray(77, '\0')}}},
        {100, "Q1", {{317, day32}}},
        {101, "R1", {{586, day32}}},
        {103, "B1", {{855, day32}}},
        {104, "L1", {{781, day32}}},
        {105, "T1", {{391, day32}, {395, zk::MKL(10 * 3600)}}},
        {106, "O1", {{371, day32}}},
        {111, "T1", {{40, day32}, {44, ff}, {58, QByteArray(6, '\0')}}},
        {121,
         "kunde",
         {{0, "KUNDE     "}, {30, zk::MKD(12.0)}, {38, zk::MKD(20.0)}, {100, QByteArray(28, '\0')}}},
        {150, "AB", {{10, zk::MKI(0)}, {119, day32}}},
        {150, "ABCD", {{10, zk::MKI(1)}}},
        {150, "ABCDE", {{10, zk::MKI(2)}}},
        {150, "", {{10, zk::MKI(0)}}},
        {170, "A", {{10, zk::MKI(0)}, {83, day32}}},
        {170, "ABC", {{10, zk::MKI(1)}}},
        {210, "p7", {{0, "P7      "}, {8, QByteArray(10, '\0')}}},  // the reserved field zero bytes
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.kind);
        const KindCase* c = nullptr;
        for (const KindCase& k : kKinds)
            if (k.kind == t.kind) c = &k;
        ASSERT_NE(c, nullptr);
        const QString file = path(QStringLiteral("new%1_%2%3")
                                      .arg(t.kind)
                                      .arg(QLatin1String(t.key))
                                      .arg(QLatin1String(c->extension)));
        StoreTest::Opened o = StoreTest::Open(file, 100);
        const Insert i = insert(file, o.channel, t.kind, QString::fromUtf8(t.key));
        StoreTest::Close(o);
        ASSERT_TRUE(i.done);
        const QByteArray record = KeyedTest::RecordAt(ReadFile(file), c->length, i.recNo);
        ASSERT_EQ(record.size(), c->length);
        for (const Field& f : t.fields)
            EXPECT_EQ(record.mid(f.offset, f.bytes.size()), f.bytes) << "at " << f.offset;
    }
}

// The search of an empty file reads no record; a quote file without documents
// reads its reserved record 5, whose 0 key bytes sort below every key.
// The current-operation text names the routine in progress and its file,
// also when searches and insertions of two files take turns.
TEST_F(KeyedFile, OperationTextFollowsSearchesAndInsertionsInTurn) {
    const KindCase& c = kKinds[1];
    const QString erste = FileFor(c, folder());
    const QString zweite = folder() + QStringLiteral("/zweite") + QLatin1String(c.extension);
    StoreTest::Opened a = StoreTest::Open(erste, 100);
    StoreTest::Opened b = StoreTest::Open(zweite, 100);
    ASSERT_GT(a.channel, 0);
    ASSERT_GT(b.channel, 0);
    const auto text = [](const char* routine, const QString& file) {
        return QLatin1String(routine) + QStringLiteral(" | ") + file;
    };
    const struct {
        bool einfuegen;
        bool ersteDatei;
    } schritte[] = {{false, true},  {true, true}, {false, true}, {true, true},
                    {false, false}, {true, true}, {true, false}, {false, true}};
    int n = 0;
    for (const auto& s : schritte) {
        SCOPED_TRACE(n);
        const QString& file = s.ersteDatei ? erste : zweite;
        const qint16 channel = s.ersteDatei ? a.channel : b.channel;
        if (s.einfuegen) {
            (void)insert(file, channel, c.kind, QStringLiteral("K%1").arg(n));
            EXPECT_EQ(zk::CurrentOperation::text(), text("DB_InsertKey", file));
        } else {
            (void)seek(channel, c.kind, QStringLiteral("K%1").arg(n), false);
            EXPECT_EQ(zk::CurrentOperation::text(), text("DB_Seek", file));
        }
        ++n;
    }
    StoreTest::Close(b);
    StoreTest::Close(a);
}

TEST_F(KeyedFile, SearchOfEmptyFiles) {
    const struct {
        const char* name;
        qint16 kind;
        bool forInsertion;
        qint32 at;
        int reads;  // the header, then the records visited
    } cases[] = {{"leer.ZMP", 1, false, 2, 1},
                 {"leer.ZMP", 1, true, 2, 1},
                 {"leer.Z5A", 100, false, 5, 2},
                 {"leer.Z5A", 100, true, 6, 2}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        StoreTest::Opened o = StoreTest::Open(path(QLatin1String(t.name)), 100);
        Seek s;
        {
            zk::test::FaultyFileIoScope io;
            s = seek(o.channel, t.kind, QStringLiteral("0001"), t.forInsertion);
            EXPECT_EQ(io->count(zk::test::FaultyFileIo::Op::Read), t.reads);
        }
        EXPECT_FALSE(s.found);
        EXPECT_EQ(s.recNo, t.at);
        StoreTest::Close(o);
    }
}

// The search-only kinds read the first 28 or 32 characters of a record.
TEST_F(KeyedFile, SearchOnlyKindsAndUnknownKinds) {
    const QString file = path(QStringLiteral("texte.TBF"));
    QByteArray bytes = StoreTest::HeaderBytes(4, 2, 710, 128, 0, "", "").leftJustified(128, '\0');
    for (const char* text : {"Alpha", "Beta", "Gamma"}) bytes += QByteArray(text).leftJustified(128, ' ');
    bytes[2 * 128 + 30] = 'x';  // behind the 28 characters of kind 6, inside the 32 of kind 7
    WriteFile(file, bytes);
    StoreTest::Opened o = StoreTest::Open(file, 100);
    EXPECT_TRUE(seek(o.channel, 6, QStringLiteral("Beta"), false).found);
    EXPECT_FALSE(seek(o.channel, 7, QStringLiteral("Beta"), false).found);
    EXPECT_EQ(seek(o.channel, 6, QStringLiteral("Gamma"), false).recNo, 4);

    // No insertion with them, nor with a kind outside the table: the file stays.
    for (qint16 kind : {qint16(6), qint16(7), qint16(140), qint16(999)}) {
        const Insert i = insert(file, o.channel, kind, QStringLiteral("Delta"));
        EXPECT_FALSE(i.done) << kind;
    }
    QString key = QStringLiteral("x");
    qint32 last = 0, recNo = 7;
    bool found = true;
    EXPECT_FALSE(DB_Seek(key, last, 999, o.channel, recNo, found, false));
    EXPECT_FALSE(found);
    StoreTest::Close(o);
    EXPECT_EQ(ReadFile(file), bytes);
}

// An insertion through a read-only channel works through a channel of its
// own; the caller's channel sees the new record at once.
TEST_F(KeyedFile, InsertionThroughReadOnlyChannel) {
    const QString file = path(QStringLiteral("adressen.ADR"));
    WriteFile(file, KeyedTest::FileOf({896, 3, 0, 10}, KeyedTest::EvenValues(3)));
    StoreTest::Opened o = StoreTest::Open(file, 102);
    const Insert i = insert(file, o.channel, 51, QStringLiteral("k00000003"));
    ASSERT_TRUE(i.done);
    EXPECT_EQ(i.recNo, 4);
    EXPECT_EQ(i.last, 6);
    EXPECT_EQ(channels().openChannels().size(), 1);
    EXPECT_TRUE(seek(o.channel, 51, QStringLiteral("K00000003"), false).found);
    StoreTest::Close(o);
}

// Inserting at record 2 of an article file with 1000 records moves records 2
// to 1000 up by one record, each byte to its place, and keeps the rest.
TEST_F(KeyedFile, InsertingInFrontMovesEveryRecord) {
    const KeyedTest::Layout l{220, 2, 1, 14};
    const QString file = path(QStringLiteral("artikel.ZMP"));
    const QByteArray before = KeyedTest::FileOf(l, KeyedTest::EvenValues(999));
    WriteFile(file, before);
    StoreTest::Opened o = StoreTest::Open(file, 100);
    const Insert i = insert(file, o.channel, 1, QStringLiteral("A"));
    StoreTest::Close(o);
    ASSERT_TRUE(i.done);
    EXPECT_EQ(i.recNo, 2);
    EXPECT_EQ(i.last, 1001);
    const QByteArray after = ReadFile(file);
    ASSERT_EQ(after.size(), 1001 * 220);
    EXPECT_EQ(KeyedTest::LastOf(after), 1001);
    EXPECT_EQ(after.mid(4, 216), before.mid(4, 216));
    EXPECT_EQ(after.mid(2 * 220), before.mid(220));
    EXPECT_EQ(after.mid(220 + 1, 14), QByteArray("A").leftJustified(14, ' '));
}

// Deleting beyond the last record only cuts the file; deleting the last one
// moves nothing; a reserved record is never deleted.
TEST_F(KeyedFile, DeletionEdges) {
    const KeyedTest::Layout l{256, 11, 0, 16};
    const QString file = path(QStringLiteral("post.PBU"));
    const QByteArray records = KeyedTest::FileOf(l, KeyedTest::EvenValues(30));  // last 40
    WriteFile(file, records + QByteArray(2 * 256, 'z'));                         // a tail of 2 records

    qint32 recNo = 50;
    ASSERT_TRUE(DB_Delete(file, recNo));
    EXPECT_EQ(recNo, 40);
    EXPECT_EQ(ReadFile(file), records);

    recNo = 40;
    ASSERT_TRUE(DB_Delete(file, recNo));
    QByteArray expected = records.left(39 * 256);
    expected.replace(0, 4, zk::MKL(39));
    EXPECT_EQ(ReadFile(file), expected);

    for (qint32 reserved : {10, 1, 0}) {
        errors().expect(zk::ErrAnswer::Cancel);
        recNo = reserved;
        EXPECT_FALSE(DB_Delete(file, recNo));
        EXPECT_EQ(ReadFile(file), expected);
    }
}

// Making room keeps the record at the number and moves the rest up; a
// number beyond the last record raises the count over zero-filled records;
// a record length that is not the file's is refused.
TEST_F(KeyedFile, MakingRoom) {
    const KeyedTest::Layout l{4096, 2, 0, 10};
    const QString file = path(QStringLiteral("gross.PAM"));
    const QByteArray before = KeyedTest::FileOf(l, KeyedTest::EvenValues(4));  // records 2..5
    WriteFile(file, before);

    ASSERT_TRUE(DB_MakeRoom(file, 3, 4096));
    QByteArray expected = before.left(3 * 4096) + before.mid(2 * 4096);
    expected.replace(0, 4, zk::MKL(6));
    EXPECT_EQ(ReadFile(file), expected);

    ASSERT_TRUE(DB_MakeRoom(file, 8, 4096));
    expected.replace(0, 4, zk::MKL(8));
    expected += QByteArray(2 * 4096, '\0');
    EXPECT_EQ(ReadFile(file), expected);

    const struct {
        qint32 recNo;
        qint16 length;
    } refused[] = {{3, 4000}, {1, 4096}};
    for (const auto& r : refused) {
        errors().expect(zk::ErrAnswer::Cancel);
        EXPECT_FALSE(DB_MakeRoom(file, r.recNo, r.length));
        EXPECT_EQ(ReadFile(file), expected);
    }
}

// A file whose records are not the kind's length, or whose header counts
// records beyond its end, is refused and left alone.
TEST_F(KeyedFile, RefusesFilesThatDoNotFit) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"kurz.ZMP", KeyedTest::FileOf({200, 2, 1, 14}, KeyedTest::EvenValues(3))},
        {"fehlt.ZMP", KeyedTest::FileOf({220, 2, 1, 14}, KeyedTest::EvenValues(3)).left(3 * 220)},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        const QString file = path(QLatin1String(t.name));
        WriteFile(file, t.bytes);
        StoreTest::Opened o = StoreTest::Open(file, 100);
        ASSERT_GT(o.channel, 0);
        errors().expect(zk::ErrAnswer::Cancel);
        EXPECT_FALSE(insert(file, o.channel, 1, QStringLiteral("K00000003")).done);
        StoreTest::Close(o);
        EXPECT_EQ(ReadFile(file), t.bytes);
        errors().verifyAllUsed();
    }
}

// Checks at each system call of the store (and each read from the file's
// mapping) whether another descriptor could take a write lock at the two ends
// of the data range: when it could, the operation was not holding a lock
// over its whole range at that moment.
class LockProbe : public zk::storage::FileIo {
public:
    LockProbe(const QString& path, bool readsToo)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC)), readsToo_(readsToo) {}
    ~LockProbe() override { ::close(fd_); }
    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override {
        if (readsToo_) probe();
        return FileIo::pread(fd, buffer, count, offset);
    }
    int readMapped(int fd, const char* from, size_t count, void (*reads)(void*), void* context) override {
        if (readsToo_) probe();
        return FileIo::readMapped(fd, from, count, reads, context);
    }
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        probe();
        return FileIo::pwrite(fd, buffer, count, offset);
    }
    int ftruncate(int fd, off_t length) override {
        probe();
        return FileIo::ftruncate(fd, length);
    }
    int fallocate(int fd, off_t offset, off_t length) override {
        probe();
        return FileIo::fallocate(fd, offset, length);
    }
    int probes = 0;
    int unlocked = 0;

private:
    void probe() {
        ++probes;
        for (off_t at : {off_t(0), off_t(zk::storage::kDataRangeEnd - 1)}) {
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            fl.l_start = at;
            fl.l_len = 1;
            if (::fcntl(fd_, F_OFD_SETLK, &fl) != 0) continue;
            ++unlocked;
            fl.l_type = F_UNLCK;
            ::fcntl(fd_, F_OFD_SETLK, &fl);
        }
    }
    int fd_;
    bool readsToo_;
};

// A search holds its read lock, and an insertion, a deletion and a making of
// room their structure lock, over the whole data range from their first read
// to their last write (the deletion and the making of room open their own
// channel, whose opening reads the header before the operation begins).
TEST_F(KeyedFile, OperationsHoldTheirLockThroughout) {
    const KeyedTest::Layout l{896, 3, 0, 10};
    const QString file = path(QStringLiteral("STAMM___.ADR"));
    const struct {
        const char* name;
        bool readsToo;
        std::function<bool(qint16 channel)> run;
    } cases[] = {
        {"seek", true,
         [&](qint16 ch) {
             QString key = QStringLiteral("K00000007");
             qint32 last = 0, recNo = 0;
             bool found = false;
             return DB_Seek(key, last, 51, ch, recNo, found, false) && !found && recNo == 6;
         }},
        {"insert", true,
         [&](qint16 ch) {
             QString key = QStringLiteral("K00000001");
             qint32 last = 0, recNo = 0;
             bool done = false;
             return DB_InsertKey(file, key, 51, ch, last, recNo, done) && recNo == 3;
         }},
        {"append", true,
         [&](qint16 ch) {
             QString key = QStringLiteral("K00000099");
             qint32 last = 0, recNo = 0;
             bool done = false;
             return DB_InsertKey(file, key, 51, ch, last, recNo, done) && recNo == 13;
         }},
        {"delete", false,
         [&](qint16) {
             qint32 recNo = 4;
             return DB_Delete(file, recNo);
         }},
        {"make room", false, [&](qint16) { return DB_MakeRoom(file, 4, 896); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(file, KeyedTest::FileOf(l, KeyedTest::EvenValues(10)));
        StoreTest::Opened o = StoreTest::Open(file, 100);
        {
            zk::ProcessWide<zk::storage::FileIo>::Scope<LockProbe> probe(file, c.readsToo);
            EXPECT_TRUE(c.run(o.channel));
            EXPECT_GT(probe->probes, 0);
            EXPECT_EQ(probe->unlocked, 0);
        }
        StoreTest::Close(o);
    }
}

}  // namespace KeyedFileTest
