// The generic unpacking of TqZipCls (UnzipFile) under the limits a restore
// has: archives crafted small whose declared sizes go beyond the entry
// limits, the total or the free space are refused with the message naming
// the archive, and nothing is written; what fits is unpacked.
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/files/DiskSpace.h"
#include "projects/core/TqZipCls.h"
#include "projects/core/tests/HostileArchives.h"
#include "testsupport/Fixture.h"

namespace UnzipFileTest {

using ProjectTest::RawEntry;
using ProjectTest::Stored;

constexpr quint64 kMiB = quint64(1) << 20;
constexpr quint64 kGiB = quint64(1) << 30;

// A deflated entry of blanks packed at deflate's own ratio, declaring
// `declared` bytes.
RawEntry Blank(const char* name, quint64 declared) {
    RawEntry e = Stored(name, QByteArray(qsizetype(declared / 1000), '\0'));
    e.method = 8;
    e.size = declared;
    return e;
}

class UnzipFile : public zk::test::Fixture {
protected:
    QString archiv() const { return path(QStringLiteral("a.zip")); }
    QString ziel() const { return path(QStringLiteral("ziel/")); }
    QStringList geschrieben() const {
        return QDir(ziel()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(UnzipFile, DeclaredSizesBeyondTheLimitsAreRefusedAndNothingIsWritten) {
    zk::DiskSpaceScope disk;  // 1 GiB free, whatever the machine has
    disk->set(qint64(kGiB));
    const RawEntry klein = Stored("liesmich.txt", "klein");
    QList<RawEntry> viele;
    for (int i = 0; i < 10001; ++i) viele << Stored("f" + QByteArray::number(i), "");
    const struct {
        const char* fall;
        QList<RawEntry> eintraege;
    } faelle[] = {
        {"declared 5 GiB", {klein, Blank("gross.bin", 5 * kGiB)}},
        {"2.2 GiB with 1 GiB free", {klein, Blank("gross.bin", 2200 * kMiB)}},
        {"two entries of 600 MiB with 1 GiB free",
         {klein, Blank("a.bin", 600 * kMiB), Blank("b.bin", 600 * kMiB)}},
        {"more entries than allowed", viele},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ProjectTest::WriteZip(archiv(), f.eintraege);
        const std::size_t vorher = ui().shownMessages().size();
        ui().expectMessage(archiv());
        TqZipCls zip;
        EXPECT_NE(zip.UnzipFile(archiv(), ziel(), false, true), TqZipCls::kOk);
        EXPECT_EQ(ui().shownMessages().size(), vorher + 1);
        EXPECT_TRUE(geschrieben().isEmpty()) << geschrieben().join(u' ').toStdString();
    }
}

TEST_F(UnzipFile, TheCallersLimitsHoldAndWhatFitsIsUnpacked) {
    ProjectTest::WriteZip(archiv(), {Stored("liesmich.txt", "klein"), Blank("gross.bin", 8 * kMiB)});
    {
        TqZipCls zip;
        zip.Limits.maxTotalBytes = qint64(4 * kMiB);
        EXPECT_EQ(zip.UnzipFile(archiv(), ziel(), false, false),
                  TqZipCls::kErrArchiv + static_cast<qint32>(zk::archive::ArchiveError::TooLarge));
        EXPECT_TRUE(geschrieben().isEmpty());
    }
    ProjectTest::WriteZip(archiv(), {Stored("liesmich.txt", "klein"), Stored("sub/b.txt", "b")});
    TqZipCls zip;
    EXPECT_EQ(zip.UnzipFile(archiv(), ziel(), false, false), TqZipCls::kOk)
        << zip.LastErrorText().toStdString();
    EXPECT_EQ(zk::test::ReadFile(ziel() + QStringLiteral("liesmich.txt")), "klein");
    EXPECT_EQ(zk::test::ReadFile(ziel() + QStringLiteral("sub/b.txt")), "b");
}

}  // namespace UnzipFileTest
