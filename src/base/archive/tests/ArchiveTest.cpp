/*
 * Exercises the archive layer through real files in the fixture's folder: PackArchive,
 * ListArchive, ExtractArchive, RemoveEntries and the path checks. Well-formed archives come from
 * PackArchive; unusual ones are built by RawZip directly with libzip, so that the reading side
 * meets names and types of the test's choosing. A RawZip must be closed before the layer opens its
 * path, because libzip writes the file only then. Refusals are checked twice, by the ArchiveError
 * returned and by namesIn showing that the disk is unchanged.
 */
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/archive/Archive.h"
#include "base/files/DiskSpace.h"
#include "testsupport/Fixture.h"

namespace {

using zk::archive::ArchiveError;
using zk::test::ReadFile;
using zk::test::WriteFile;

// An archive written entry by entry with libzip itself, for archives that
// the layer would never write (unsafe names, links, raw code-page names).
class RawZip {
public:
    explicit RawZip(const QString& path) {
        int code = 0;
        // ZIP_TRUNCATE ignores what an existing file holds, so a loop can rebuild its archive
        // under one path. A failed open leaves `za_` null.
        za_ = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    }
    ~RawZip() {
        // Non-null here means that close() was not reached or failed; the pending entries are
        // dropped without writing a file.
        if (za_) zip_discard(za_);
    }
    // Adds `data` under the stored bytes `name` (flags: ZIP_FL_ENC_CP437 stores no UTF-8 flag).
    zip_int64_t add(const QByteArray& name, const QByteArray& data, zip_flags_t flags = ZIP_FL_ENC_CP437) {
        // With 0 as its last argument zip_source_buffer takes no copy and no ownership, and libzip
        // reads the bytes as late as zip_close. `keep_` therefore holds a reference to each buffer
        // until then; when the list grows, only the QByteArray handles move, not their bytes.
        keep_.append(data);
        zip_source_t* src = zip_source_buffer(za_, keep_.last().constData(), keep_.last().size(), 0);
        return zip_file_add(za_, name.constData(), src, flags);
    }
    void addSymlink(const QByteArray& name, const QByteArray& target) { addTyped(name, target, S_IFLNK); }
    // Adds `data` with the Unix file type `type` in its external attributes.
    void addTyped(const QByteArray& name, const QByteArray& data, mode_t type) {
        const zip_int64_t i = add(name, data);
        // For ZIP_OPSYS_UNIX the upper 16 bits of the attributes hold the Unix mode. S_IFLNK is
        // 0xA000, with 0777 it is 0xA1FF, and shifted it becomes 0xA1FF0000.
        zip_file_set_external_attributes(za_, i, 0, ZIP_OPSYS_UNIX, (type | 0777) << 16);
    }
    void close() {
        // ASSERT_EQ returns from this method only, not from the calling test. `za_` then stays set
        // and the destructor discards the archive; after success libzip has freed it, so it must
        // be nulled.
        ASSERT_EQ(zip_close(za_), 0);
        za_ = nullptr;
    }

private:
    zip_t* za_ = nullptr;
    QList<QByteArray> keep_;
};

// Shares its name with the layer's namespace except for the capital, so the tests spell out
// zk::archive.
class Archive : public zk::test::Fixture {
protected:
    // Lists one level only, sorted by name so that it compares with a literal list. Hidden and
    // system entries are included, or a leftover temporary file could go unseen. A folder that
    // does not exist gives an empty list, so isEmpty() holds whether or not the target was
    // created.
    QStringList namesIn(const QString& dir) const {
        QStringList names;
        QDir d(dir);
        for (const QFileInfo& fi : d.entryInfoList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
            names << fi.fileName();
        return names;
    }
    // Leaves the members after the source empty; tests that need locking set `acquire` and
    // `release` on the result.
    zk::archive::PackItem item(const QString& name, const QString& source) { return {name, source, {}, {}}; }
};

TEST_F(Archive, PacksListsAndUnpacksWithNamesAndTimes) {
    WriteFile(path("a.Z5A"), QByteArray(2560, ' '));
    WriteFile(path("Müller.txt"), "Grüße");
    // A time years back tells a restored time from that of a file just written.
    const QDateTime old = QDateTime::fromString("2020-03-04T05:06:08", Qt::ISODate);
    QFile f(path("a.Z5A"));
    // ReadWrite keeps the 2560 blanks; WriteOnly alone would truncate the file. setFileTime needs
    // the file open.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    f.close();

    const QString zip = path("p.Zk4PRJ");
    ASSERT_TRUE(zk::archive::PackArchive(
        zip, {item("a.Z5A", path("a.Z5A")), item(QString::fromUtf8("d/Müller.txt"), path("Müller.txt"))}));

    QList<zk::archive::EntryInfo> entries;
    ASSERT_TRUE(zk::archive::ListArchive(zip, entries));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, "a.Z5A");
    EXPECT_EQ(entries[0].size, 2560);
    // Blanks shrink to a few bytes under deflate, so a size near 2560 would mean that the entry
    // was stored uncompressed.
    EXPECT_LT(entries[0].compressedSize, 100);
    EXPECT_EQ(entries[1].name, QString::fromUtf8("d/Müller.txt"));

    QStringList written;
    ASSERT_TRUE(zk::archive::ExtractArchive(zip, path("out"), {}, &written));
    EXPECT_EQ(written, QStringList({"a.Z5A", QString::fromUtf8("d/Müller.txt")}));
    EXPECT_EQ(ReadFile(path("out/a.Z5A")), QByteArray(2560, ' '));
    EXPECT_EQ(ReadFile(path("out/d/Müller.txt")), QString::fromUtf8("Grüße").toUtf8());
    // zip keeps times in two-second steps
    EXPECT_LE(std::abs(QFileInfo(path("out/a.Z5A")).lastModified().secsTo(old)), 2);
    EXPECT_EQ(namesIn(path("out")), QStringList({"a.Z5A", "d"})) << "no temporary files are left";
}

TEST_F(Archive, DecodesNamesWithoutTheUtf8FlagAsCodePage850) {
    RawZip raw(path("w.zip"));
    // In code page 850 0x81 is ü and 0xE1 is ß. The literal is split after \xE1 because the
    // following "e" is a hex digit and would be read as part of the escape. The backslash must
    // come back as "/".
    raw.add(
        "M\x81ller\\Gr\x81\xE1"
        "e.txt",
        "x");  // as a Windows zip program wrote it
    // Read as code page 850, the two bytes of Ö (0xC3 0x96) would give "├û", so the flag has to
    // decide.
    raw.add(QString::fromUtf8("Öl.txt").toUtf8(), "y", ZIP_FL_ENC_UTF_8);  // flagged UTF-8
    raw.close();
    QList<zk::archive::EntryInfo> entries;
    ASSERT_TRUE(zk::archive::ListArchive(path("w.zip"), entries));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, QString::fromUtf8("Müller/Grüße.txt"));
    EXPECT_EQ(entries[1].name, QString::fromUtf8("Öl.txt"));
}

TEST_F(Archive, RefusesCraftedArchivesAndWritesNothing) {
    struct Case {
        const char* name;
        QByteArray entry;
        mode_t type;  // Unix file type in the external attributes, 0: none
        ArchiveError error;
    };
    // The last case has the folder type but no trailing slash, and is refused; "d/" with the same
    // type passes in the next test.
    const Case cases[] = {
        {"parent part", "../evil.txt", 0, ArchiveError::UnsafeName},
        {"parent part inside", "a/../../evil.txt", 0, ArchiveError::UnsafeName},
        {"parent part with backslashes", "..\\..\\evil.txt", 0, ArchiveError::UnsafeName},
        {"absolute", "/tmp/evil.txt", 0, ArchiveError::UnsafeName},
        {"drive letter", "C:/evil.txt", 0, ArchiveError::UnsafeName},
        {"drive-relative", "C:evil.txt", 0, ArchiveError::UnsafeName},
        {"symbolic link", "link", S_IFLNK, ArchiveError::Symlink},
        {"pipe", "fifo", S_IFIFO, ArchiveError::NotAFile},
        {"character device", "tty", S_IFCHR, ArchiveError::NotAFile},
        {"block device", "disk", S_IFBLK, ArchiveError::NotAFile},
        {"socket", "sock", S_IFSOCK, ArchiveError::NotAFile},
        {"folder under a file's name", "a.Z5A", S_IFDIR, ArchiveError::NotAFile},
    };
    for (const Case& c : cases) {
        // Archive and target keep their paths in every round, so a file written by one case would
        // also show in those after it.
        const QString zip = path("crafted.zip");
        RawZip raw(zip);
        raw.add("good.txt", "good");  // a harmless entry first: still nothing is written
        if (c.type != 0)
            raw.addTyped(c.entry, "evil", c.type);
        else
            raw.add(c.entry, "evil");
        raw.close();
        const auto result = zk::archive::ExtractArchive(zip, path("dest"));
        EXPECT_EQ(result.error, c.error) << c.name;
        // The reported name has its separators normalised: "..\\..\\evil.txt" comes back as
        // "../../evil.txt".
        EXPECT_EQ(result.entry, QString::fromLatin1(c.entry).replace('\\', '/')) << c.name;
        EXPECT_TRUE(namesIn(path("dest")).isEmpty()) << c.name;
        QList<zk::archive::EntryInfo> entries;
        // Listing has to refuse the same entries, so a caller learns of them without unpacking.
        EXPECT_EQ(zk::archive::ListArchive(zip, entries).error, c.error) << c.name;
    }
    // Two steps up from dest end beside the test folder, which the next check cannot see. One step
    // up ends in the test folder itself, where only the archive may be.
    EXPECT_FALSE(QFile::exists(folder() + "/../evil.txt"));
    EXPECT_EQ(namesIn(folder()), QStringList({"crafted.zip"}));
}

// Files and folders with the Unix types a packer on Linux stores pass.
TEST_F(Archive, TakesRegularFilesAndFoldersWithTheirUnixTypes) {
    const QString zip = path("typed.zip");
    {
        RawZip raw(zip);
        raw.addTyped("d/", "", S_IFDIR);
        raw.addTyped("d/a.txt", "a", S_IFREG);
        raw.close();
    }
    ASSERT_TRUE(zk::archive::ExtractArchive(zip, path("dest")));
    EXPECT_EQ(ReadFile(path("dest/d/a.txt")), "a");
}

TEST_F(Archive, CapsEntryCountTotalSizeAndRatio) {
    const QString zip = path("big.zip");
    {
        RawZip raw(zip);
        // Zeros pack at roughly 1000:1, near the most that deflate can reach: within the default
        // limits, but far above the 100 set further down.
        raw.add("zeros.bin", QByteArray(4 * 1024 * 1024, '\0'));
        raw.add("b.txt", "b");
        raw.add("c.txt", "c");
        raw.close();
    }
    QList<zk::archive::EntryInfo> entries;
    zk::archive::ArchiveLimits limits;
    EXPECT_TRUE(zk::archive::ListArchive(zip, entries, limits))
        << "blank data within deflate's own ratio passes";

    limits.maxEntries = 2;
    EXPECT_EQ(zk::archive::ListArchive(zip, entries, limits).error, ArchiveError::TooMany);
    // Resetting to the defaults before each change leaves one cap at a time to cause the refusal.
    limits = {};
    // The first entry fills this cap exactly; the two one-byte files bring the sum to 4194306, so
    // the total is what counts, not the largest entry.
    limits.maxTotalBytes = 4 * 1024 * 1024;
    EXPECT_EQ(zk::archive::ListArchive(zip, entries, limits).error, ArchiveError::TooLarge);
    limits = {};
    limits.maxRatio = 100;
    zk::archive::ExtractOptions options;
    options.limits = limits;
    EXPECT_EQ(zk::archive::ExtractArchive(zip, path("dest"), options).error, ArchiveError::Ratio);
    EXPECT_TRUE(namesIn(path("dest")).isEmpty());
}

// An honest archive of blank data passes every cap, yet unpacks to far more
// than it holds: the free space of the target decides, before anything is written.
TEST_F(Archive, RefusesToUnpackMoreThanTheTargetHasFree) {
    constexpr qint64 kMB = 1024 * 1024;
    const QString zip = path("blank.zip");
    {
        RawZip raw(zip);
        raw.add("zeros.bin", QByteArray(4 * kMB, '\0'));
        raw.add("a.txt", QByteArray(kMB, 'a'));
        raw.close();
    }
    zk::DiskSpaceScope disk;
    zk::archive::ExtractOptions options;
    options.freeSpaceMargin = 2 * kMB;
    // 4 MB and 1 MB of content plus the 2 MB margin make 7 MB, the figure expected in the message
    // below.
    const qint64 needed = 5 * kMB + options.freeSpaceMargin;
    struct Case {
        std::optional<qint64> free;
        bool unpacked;
    };
    // The limit is inclusive: exactly `needed` is enough, one byte less is not. Free space that
    // cannot be determined does not block unpacking.
    const Case cases[] = {{needed - 1, false}, {0, false}, {needed, true}, {std::nullopt, true}};
    for (const Case& c : cases) {
        disk->set(c.free);
        // Clears what a successful case unpacked, so that the emptiness check speaks for this case
        // alone.
        QDir(path("dest")).removeRecursively();
        const zk::archive::ArchiveResult r = zk::archive::ExtractArchive(zip, path("dest"), options);
        const QString was = c.free ? QString::number(*c.free) : QStringLiteral("unknown");
        EXPECT_EQ(r.ok(), c.unpacked) << was.toStdString();
        if (c.unpacked) {
            EXPECT_EQ(namesIn(path("dest")), QStringList({"a.txt", "zeros.bin"})) << was.toStdString();
        } else {
            EXPECT_EQ(r.error, ArchiveError::NoSpace) << was.toStdString();
            EXPECT_TRUE(r.message.contains(QStringLiteral("braucht 7 MB"))) << r.message.toStdString();
            EXPECT_TRUE(namesIn(path("dest")).isEmpty()) << "nothing written: " << was.toStdString();
        }
    }

    // Files kept because they exist need no space.
    disk->set(kMB + options.freeSpaceMargin);
    // The last case left both files in dest, so both are skipped. The 3 MB now free would not do
    // for the 7 MB of a full unpacking.
    options.skipExisting = true;
    ASSERT_TRUE(QDir().mkpath(path("dest")));
    // Replaces the 4 MB of zeros with a short text, which shows whether unpacking touched the
    // file.
    WriteFile(path("dest/zeros.bin"), "stays");
    EXPECT_TRUE(zk::archive::ExtractArchive(zip, path("dest"), options));
    EXPECT_EQ(ReadFile(path("dest/zeros.bin")), "stays");
}

TEST_F(Archive, KeepsEveryTargetInsideTheFolder) {
    const QString zip = path("t.zip");
    {
        RawZip raw(zip);
        raw.add("Alt.Z5A", "a");
        raw.add("sub/x.txt", "x");
        raw.close();
    }
    // A target rule that leads outside is refused before anything is written.
    zk::archive::ExtractOptions outward;
    // Turns "Alt.Z5A" into "../Alt.Z5A": the entry's own name is harmless, so the check must also
    // cover the rule's result.
    outward.target = [](const zk::archive::EntryInfo& e) { return "../" + e.name; };
    EXPECT_EQ(zk::archive::ExtractArchive(zip, path("dest"), outward).error, ArchiveError::Outside);
    EXPECT_TRUE(namesIn(path("dest")).isEmpty());

    // A link inside the folder that points elsewhere is not followed.
    ASSERT_TRUE(QDir().mkpath(path("dest")));
    ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
    // By its text dest/sub/x.txt lies inside dest, but through this link it would be written to
    // elsewhere/x.txt.
    ASSERT_EQ(::symlink(QFile::encodeName(path("elsewhere")).constData(),
                        QFile::encodeName(path("dest/sub")).constData()),
              0);
    EXPECT_EQ(zk::archive::ExtractArchive(zip, path("dest")).error, ArchiveError::Outside);
    EXPECT_TRUE(namesIn(path("elsewhere")).isEmpty());

    // Renaming by rule; an empty answer skips; existing files may be kept.
    ASSERT_TRUE(QDir().mkpath(path("keep")));
    WriteFile(path("keep/Neu.Z5A"), "old");
    zk::archive::ExtractOptions rename;
    // "sub/x.txt" gets the empty answer, so not even its folder "sub" may appear in keep.
    rename.target = [](const zk::archive::EntryInfo& e) {
        return e.name == "Alt.Z5A" ? QString("Neu.Z5A") : QString();
    };
    rename.skipExisting = true;
    QStringList written;
    ASSERT_TRUE(zk::archive::ExtractArchive(zip, path("keep"), rename, &written));
    // Keeping an existing file counts as success, yet the file is not reported as written.
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(ReadFile(path("keep/Neu.Z5A")), "old");
    rename.skipExisting = false;
    ASSERT_TRUE(zk::archive::ExtractArchive(zip, path("keep"), rename, &written));
    EXPECT_EQ(written, QStringList({"Neu.Z5A"}));
    EXPECT_EQ(ReadFile(path("keep/Neu.Z5A")), "a");
    EXPECT_EQ(namesIn(path("keep")), QStringList({"Neu.Z5A"}));
}

TEST_F(Archive, AFailedPackLeavesTheOldArchive) {
    WriteFile(path("1.Z5A"), "one");
    WriteFile(path("2.Z5F"), "two");
    const QString zip = path("p.Zk4PRJ");
    ASSERT_TRUE(zk::archive::PackArchive(zip, {item("old.txt", path("1.Z5A"))}));
    // The bytes are compared, not just the entries, so even a rewrite with equal content would
    // have to match exactly.
    const QByteArray before = ReadFile(zip);

    QList<zk::archive::PackItem> items = {item("1.Z5A", path("1.Z5A")), item("2.Z5F", path("2.Z5F"))};
    items[1].acquire = [] { return false; };  // the second file cannot be locked
    const auto result = zk::archive::PackArchive(zip, items);
    EXPECT_EQ(result.error, ArchiveError::Read);
    // A read failure names the source path, not the entry name, which is "2.Z5F" alone.
    EXPECT_EQ(result.entry, path("2.Z5F"));
    EXPECT_EQ(ReadFile(zip), before);
    EXPECT_EQ(namesIn(folder()), QStringList({"1.Z5A", "2.Z5F", "p.Zk4PRJ"}));

    // An empty list is an error and does not replace the archive by an empty one.
    EXPECT_EQ(zk::archive::PackArchive(zip, {}).error, ArchiveError::Empty);
    EXPECT_EQ(zk::archive::PackArchive(zip, {item("x", path("missing"))}).error, ArchiveError::Read);
    EXPECT_EQ(ReadFile(zip), before);
}

TEST_F(Archive, ReadsEachSourceWhileItsLockIsHeldOneAtATime) {
    WriteFile(path("1.Z5A"), "one");
    WriteFile(path("2.Z5F"), "two");
    int held = 0;
    int most = 0;
    QStringList order;
    QList<zk::archive::PackItem> items = {item("1.Z5A", path("1.Z5A")), item("2.Z5F", path("2.Z5F"))};
    for (auto& it : items) {
        const QString name = it.entryName;
        // `name` is captured by value because it ends with each loop round, while the callbacks
        // run later inside PackArchive. The counters and `order` outlive that call and can be
        // captured by reference.
        it.acquire = [&, name] {
            // Counts this lock before comparing, so `most` would reach 2 if the second were taken
            // before the first is released.
            most = std::max(most, ++held);
            order << "+" + name;
            // Another desk finished a change just before the lock: its data is packed.
            if (name == "2.Z5F") WriteFile(path("2.Z5F"), "two and more");
            return true;
        };
        it.release = [&, name] {
            --held;
            order << "-" + name;
        };
    }
    const QString zip = path("p.zip");
    ASSERT_TRUE(zk::archive::PackArchive(zip, items));
    EXPECT_EQ(most, 1);
    EXPECT_EQ(held, 0);
    EXPECT_EQ(order, QStringList({"+1.Z5A", "-1.Z5A", "+2.Z5F", "-2.Z5F"}));
    ASSERT_TRUE(zk::archive::ExtractArchive(zip, path("out")));
    // "two" was on disk when packing began; the longer text proves that content and length are
    // both read after `acquire`.
    EXPECT_EQ(ReadFile(path("out/2.Z5F")), "two and more");
}

TEST_F(Archive, UpdatesAndRemovesEntries) {
    WriteFile(path("c.xml"), "v1");
    WriteFile(path("f.txt"), "f");
    const QString zip = path("v.zip");
    ASSERT_TRUE(
        zk::archive::PackArchive(zip, {item("content.xml", path("c.xml")), item("A/f.txt", path("f.txt")),
                                       item("B/f.txt", path("f.txt"))}));
    WriteFile(path("c.xml"), "v2");
    zk::archive::PackOptions update;
    // Replaces the entry of the same name and keeps the others; the check for "B/f.txt" below
    // relies on that.
    update.update = true;
    ASSERT_TRUE(zk::archive::PackArchive(zip, {item("content.xml", path("c.xml"))}, update));
    qint64 removed = 0;
    ASSERT_TRUE(zk::archive::RemoveEntries(
        zip, [](const QString& n) { return n.startsWith("A/"); }, &removed));
    EXPECT_EQ(removed, 1);
    QList<zk::archive::EntryInfo> entries;
    ASSERT_TRUE(zk::archive::ListArchive(zip, entries));
    QStringList names;
    for (const auto& e : entries) names << e.name;
    // The order of entries after an update is not part of what is tested.
    names.sort();
    EXPECT_EQ(names, QStringList({"B/f.txt", "content.xml"}));
    ASSERT_TRUE(zk::archive::ExtractArchive(zip, path("out")));
    EXPECT_EQ(ReadFile(path("out/content.xml")), "v2");

    EXPECT_EQ(zk::archive::RemoveEntries(path("none.zip"), [](const QString&) { return true; }).error,
              ArchiveError::Open);
    WriteFile(path("junk.zip"), "no zip at all");
    EXPECT_EQ(zk::archive::ListArchive(path("junk.zip"), entries).error, ArchiveError::Open);
}

TEST_F(Archive, ChecksNamesAndFolders) {
    EXPECT_TRUE(zk::archive::IsSafeEntryName("a/b.txt"));
    EXPECT_TRUE(zk::archive::IsSafeEntryName("a/"));
    // Two dots within a longer part are an ordinary name; ".." is refused only as a whole part.
    EXPECT_TRUE(zk::archive::IsSafeEntryName("a..b/c"));
    EXPECT_FALSE(zk::archive::IsSafeEntryName(""));
    EXPECT_FALSE(zk::archive::IsSafeEntryName("./"));
    EXPECT_FALSE(zk::archive::IsSafeEntryName("a/.."));
    EXPECT_TRUE(zk::archive::LiesInside("/x/y", "/x/y/z"));
    // The folder does not lie inside itself. "/x/yz" merely shares its leading text, and
    // "/x/y/../z" resolves to "/x/z".
    EXPECT_FALSE(zk::archive::LiesInside("/x/y", "/x/y"));
    EXPECT_FALSE(zk::archive::LiesInside("/x/y", "/x/yz"));
    EXPECT_FALSE(zk::archive::LiesInside("/x/y", "/x/y/../z"));
}

}  // namespace
