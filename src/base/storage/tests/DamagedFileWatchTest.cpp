// A watch over damaged files: their reports are noted and cancelled while it
// lives; every other failure, and every damaged file after it, reaches the
// error dialog as before.
#include <gtest/gtest.h>

#include "base/storage/DamagedFileWatch.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace DamagedFileWatchTest {

class DamagedFileWatch : public zk::test::Fixture {
protected:
    bool Open(const QString& file, qint16 mode = 102) {
        QString p = file;
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        const bool ok = BIBModul01::DB_Open(p, mode, kanal, letzter, offen);
        if (kanal > 0) BIBModul01::DB_Close(kanal, offen);
        return ok;
    }
};

TEST_F(DamagedFileWatch, NotesDamagedFilesAndPassesEverythingElseOn) {
    zk::test::WriteFile(path("Kurz.Z5A"), "0123456789");  // shorter than its reserved records
    ASSERT_TRUE(Open(path("Gut.Z5R"), 101));
    {
        const zk::storage::DamagedFileWatch watch;
        EXPECT_FALSE(Open(path("Kurz.Z5A")));
        EXPECT_FALSE(Open(path("Kurz.Z5A")));
        EXPECT_TRUE(Open(path("Gut.Z5R")));
        EXPECT_EQ(watch.damaged(), QStringList{path("Kurz.Z5A")}) << "noted once";
        EXPECT_TRUE(errors().seen().empty()) << "no dialog for the damaged file";

        // A failure of another kind goes to the dialog as before.
        errors().expect(zk::ErrAnswer::Cancel);
        EXPECT_FALSE(Open(path("Fremd.XYZ")));  // no record file kind
        ASSERT_EQ(errors().seen().size(), 1u);
        EXPECT_EQ(watch.damaged().size(), 1);
    }
    // Without the watch the damaged file is reported again.
    errors().expect(zk::ErrAnswer::Cancel);
    EXPECT_FALSE(Open(path("Kurz.Z5A")));
    ASSERT_EQ(errors().seen().size(), 2u);
    EXPECT_EQ(errors().seen().back().code, zk::storage::StoreErr::Damaged);
    EXPECT_EQ(errors().seen().back().path, path("Kurz.Z5A"));
}

}  // namespace DamagedFileWatchTest
