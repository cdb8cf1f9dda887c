// Opening, creating, reading, writing, searching and deleting addresses.
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include <QFile>

#include "addresses/core/ADRV3ClsIntern.h"
#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "base/storage/FileIo.h"
#include "base/storage/OfdLock.h"
#include "base/storage/RecordFileStore.h"

namespace ADRV3ClsFileTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;

// Layout behind the numbers in these tests: records are 896 bytes long, record n starts at byte (n
// - 1) * 896, and addresses begin at record 3, sorted by match code. Ind is the number of the last
// record, so it is 2 in a register without addresses.
class AddressFile : public AdrTest::AdrFixture {};

TEST_F(AddressFile, NewFileHoldsNoAddressAndSearchesLandOnRecord3) {
    ADRV3Cls store;
    Opened o(store);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(store.Ind(), 2);
    EXPECT_FALSE(store.FileReadOnly());
    QString m = QStringLiteral("ABC");
    EXPECT_EQ(store.SucheADR(m, false), 0);
    // With the second argument true the search names the place of the next greater code. In an
    // empty register that is 3, one past Ind.
    EXPECT_EQ(store.SucheADR(m, true), 3);
    // The search changes its argument: the code comes back filled up with blanks to ten
    // characters.
    EXPECT_EQ(m, QStringLiteral("ABC       "));
    EXPECT_EQ(QFile(path(QStringLiteral("STAMM___.ADR"))).size(), 2 * 896);
}

TEST_F(AddressFile, CreatedAddressesStaySortedAndReadBackByteExact) {
    ADRV3Cls store;
    Opened o(store);
    // Added out of order and in lower case on purpose. The code is stored in upper case, and the
    // sorted file holds AICHER at 3, HUBER at 4 and MUELLER at 5.
    Add(store, QStringLiteral("mueller"), QStringLiteral("Müller Bau"), QStringLiteral("Wien"));
    Add(store, QStringLiteral("AICHER"), QStringLiteral("Aicher"), QStringLiteral("Graz"));
    Add(store, QStringLiteral("HUBER"), QStringLiteral("Huber"), QStringLiteral("Linz"));
    EXPECT_EQ(store.Ind(), 5);

    QString m = QStringLiteral("MUELLER");
    const qint32 n = store.SucheADR(m);
    EXPECT_EQ(n, 5);
    // GetADR can change the number it is given, so it gets a copy.
    qint32 r = n;
    store.GetADR(r);
    EXPECT_EQ(store.Nr(), QStringLiteral("MUELLER"));
    EXPECT_EQ(store.Nam1(), QStringLiteral("Müller Bau"));
    EXPECT_EQ(store.LetzteAenderung(), zk::Date2Num());

    // The record on disk is exactly the record in memory.
    const QByteArray file = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    // Record 5 starts at byte 4 * 896 = 3584.
    EXPECT_EQ(file.mid(4 * 896, 896), store.Satz().toBytes());
    // The name field starts 62 bytes into the record. The ten characters take ten bytes there, as
    // an umlaut is a single byte in ANSI.
    EXPECT_EQ(file.mid(4 * 896 + 62, 10), zk::ToAnsi(QStringLiteral("Müller Bau")));

    // Between two codes: 0, or the next greater one; beyond all: Ind.
    m = QStringLiteral("BAUER");
    EXPECT_EQ(store.SucheADR(m), 0);
    // BAUER would stand between AICHER at 3 and HUBER at 4, so the next greater code is at 4.
    EXPECT_EQ(store.SucheADR(m, true), 4);
    m = QStringLiteral("ZZZ");
    EXPECT_EQ(store.SucheADR(m, true), 5);
    m = QStringLiteral("HUBER12345678");
    // The code is cut to ten characters before the search. HUBER12345 is not in the register, and
    // the shorter HUBER does not count as a match.
    EXPECT_EQ(store.SucheADR(m), 0);
    EXPECT_EQ(m, QStringLiteral("HUBER12345"));
}

TEST_F(AddressFile, GetAdrClampsTheRecordNumber) {
    ADRV3Cls store;
    Opened o(store);
    Add(store, QStringLiteral("A1"));
    Add(store, QStringLiteral("B1"));
    qint32 n = 0;
    store.GetADR(n);
    // Numbers below the first address go up to 3, and numbers past the end go down to Ind: 4 + 5 =
    // 9 becomes 4. The number used is written back to the caller.
    EXPECT_EQ(n, 3);
    EXPECT_EQ(store.Nr(), QStringLiteral("A1"));
    n = store.Ind() + 5;
    store.GetADR(n);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(store.Nr(), QStringLiteral("B1"));
}

TEST_F(AddressFile, NewAdrOfAnExistingCodeIsRefusedAndChangesNothing) {
    ADRV3Cls store;
    Opened o(store);
    Add(store, QStringLiteral("HUBER"));
    const QByteArray before = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    // The message is announced first, since the refusal shows it during the call.
    ui().expectMessage(zk::Txt(16030));
    QString m = QStringLiteral("HUBER");
    EXPECT_EQ(store.NewADR(m), 0);
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR"))), before);
}

TEST_F(AddressFile, PutAdrFollowsTheMatchCodeWhenAnotherUserMovedIt) {
    ADRV3Cls editor, other;
    Opened o1(editor), o2(other);
    Add(editor, QStringLiteral("MMM"), QStringLiteral("alt"));
    qint32 n = 3;
    editor.GetADR(n);
    // The editor still holds MMM under number 3, which now belongs to AAA. Writing by number would
    // overwrite the other user's new address.
    Add(other, QStringLiteral("AAA"));  // moves MMM to record 4
    editor.Nam1(QStringLiteral("neu"));
    EXPECT_TRUE(editor.PutADR());
    ASSERT_TRUE(Load(other, QStringLiteral("MMM")));
    EXPECT_EQ(other.Nam1(), QStringLiteral("neu"));
    ASSERT_TRUE(Load(other, QStringLiteral("AAA")));
    // An empty name shows that the change did not end up in the record that took the old place.
    EXPECT_EQ(other.Nam1(), QString());
}

TEST_F(AddressFile, PutAdrOfADeletedAddressWritesNothing) {
    ADRV3Cls editor, other;
    Opened o1(editor), o2(other);
    Add(editor, QStringLiteral("AAA"));
    Add(editor, QStringLiteral("MMM"));
    ASSERT_TRUE(Load(editor, QStringLiteral("MMM")));
    ASSERT_TRUE(Load(other, QStringLiteral("MMM")));
    qint32 n = 4;
    EXPECT_TRUE(other.DeleteADR(n));
    // Taken after the delete, so the comparison covers what the refused write does and nothing
    // else.
    const QByteArray before = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    editor.Nam1(QStringLiteral("weg"));
    // The user is told which address is gone, so the message has to contain its match code.
    ui().expectMessage(QStringLiteral("MMM"));
    EXPECT_FALSE(editor.PutADR());
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR"))), before);
}

TEST_F(AddressFile, KeptRecordNumbersAreCheckedAgainstTheMatchCode) {
    ADRV3Cls dialog, other;
    Opened o2(other), o1(dialog, 102);
    Add(other, QStringLiteral("MMM"));
    const qint32 picked = 3;  // a hit row shown before another user inserts
    Add(other, QStringLiteral("AAA"));
    // The number is checked against the code: 3 now holds AAA, so the search finds MMM at 4. A
    // number that still fits comes back unchanged, and a deleted code gives 0.
    EXPECT_EQ(dialog.AdrSatzNrPruefen(picked, QStringLiteral("MMM")), 4);
    EXPECT_EQ(dialog.AdrSatzNrPruefen(4, QStringLiteral("MMM")), 4);
    qint32 n = 4;
    ASSERT_TRUE(Load(other, QStringLiteral("MMM")));
    ASSERT_TRUE(other.DeleteADR(n));
    EXPECT_EQ(dialog.AdrSatzNrPruefen(4, QStringLiteral("MMM")), 0);
}

TEST_F(AddressFile, DeleteFollowsAMovedRecordNumber) {
    ADRV3Cls editor, other;
    Opened o1(editor), o2(other);
    Add(editor, QStringLiteral("MMM"));
    ASSERT_TRUE(Load(editor, QStringLiteral("MMM")));
    Add(other, QStringLiteral("AAA"));  // MMM now at 4
    qint32 n = 3;
    EXPECT_TRUE(editor.DeleteADR(n));
    // The delete looks for the match code of the loaded record and reports through its argument
    // the number it really removed.
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(Load(other, QStringLiteral("AAA")));
    EXPECT_FALSE(Load(other, QStringLiteral("MMM")));
    // One address is left after the two fixed records, so Ind is 3. The editor sees the other
    // store's insert in this number as well.
    EXPECT_EQ(editor.Ind(), 3);
}

TEST_F(AddressFile, LastChangeIsSetOnlyWhenAFieldChanged) {
    ADRV3Cls store;
    Opened o(store);
    Add(store, QStringLiteral("A1"));
    qint32 n = 3;
    store.GetADR(n);
    const qint16 created = store.LetzteAenderung();
    // The stamp is a date, so the clock has to move on by days for a wrongly renewed stamp to
    // show.
    clock().advanceMs(3LL * 24 * 3600 * 1000);
    ASSERT_TRUE(store.PutADR());  // nothing changed
    store.GetADR(n);
    EXPECT_EQ(store.LetzteAenderung(), created);
    store.Ort(QStringLiteral("Wels"));
    ASSERT_TRUE(store.PutADR());
    store.GetADR(n);
    const qint16 geaendert = store.LetzteAenderung();
    EXPECT_EQ(geaendert, zk::Date2Num());
    // The same for the record as the edit lock takes it over.
    clock().advanceMs(2LL * 24 * 3600 * 1000);
    QString code = QStringLiteral("BEN");
    // Taking the lock also sets the state that PutADR compares with. Writing straight after it
    // must therefore not count as a change.
    ASSERT_TRUE(store.LockADR(n, code));
    ASSERT_TRUE(store.PutADR());  // nothing changed
    store.GetADR(n);
    EXPECT_EQ(store.LetzteAenderung(), geaendert);
    ASSERT_TRUE(store.LockADR(n, code));
    // The change is made after the lock, because the lock takes the record over anew.
    store.Ort(QStringLiteral("Linz"));
    ASSERT_TRUE(store.PutADR());
    store.GetADR(n);
    EXPECT_EQ(store.LetzteAenderung(), zk::Date2Num());
    EXPECT_EQ(store.Ort(), QStringLiteral("Linz"));
    // A store that never read the record counts it as changed.
    ADRV3Cls neu;
    Opened on(neu);
    clock().advanceMs(24LL * 3600 * 1000);
    // The record is copied in without being read, so this store has nothing to compare with. The
    // stamp moves to the new day although the contents are the same.
    neu.Satz() = store.Satz();
    ASSERT_TRUE(neu.PutADR());
    store.GetADR(n);
    EXPECT_EQ(store.LetzteAenderung(), zk::Date2Num());
}

TEST_F(AddressFile, ReadOnlyStoreRefusesWritesAndSaysSo) {
    {
        ADRV3Cls writer;
        // The address is written by a store of its own first, as the one under test can change
        // nothing.
        Opened o(writer);
        Add(writer, QStringLiteral("A1"), QStringLiteral("Name"));
    }
    ADRV3Cls store;
    // Mode 102 opens for reading, as the check of FileReadOnly below shows.
    Opened o(store, 102);
    ASSERT_TRUE(o.ok);
    EXPECT_TRUE(store.FileReadOnly());
    const QByteArray before = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    qint32 n = 3;
    store.GetADR(n);
    store.Nam1(QStringLiteral("Anders"));
    EXPECT_FALSE(store.PutADR());
    QString user = QStringLiteral("TST");
    EXPECT_FALSE(store.LockADR(n, user));
    // This setter gives no result to check here, so the unchanged file has to show that it wrote
    // nothing.
    store.EigenerMatch(QStringLiteral("A1"));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR"))), before);
}

// One store object opened to read, then to write: the second open writes
// and locks, as a fresh object would.
TEST_F(AddressFile, AStoreOpenedToReadThenToWriteWrites) {
    {
        ADRV3Cls writer;
        Opened o(writer);
        Add(writer, QStringLiteral("A1"), QStringLiteral("Name"));
    }
    ADRV3Cls store;
    {
        // The inner block ends the reading phase before the same object is opened again. A
        // read-only mark kept from it would make the lock and the write below fail.
        Opened lesend(store, 102);
        ASSERT_TRUE(lesend.ok);
        EXPECT_TRUE(store.FileReadOnly());
    }
    Opened o(store);
    ASSERT_TRUE(o.ok);
    EXPECT_FALSE(store.FileReadOnly());
    qint32 n = 3;
    store.GetADR(n);
    QString user = QStringLiteral("TST");
    // Lock, change, write, unlock: the change follows the lock, which takes the record over, and
    // the lock is held until the write is done.
    EXPECT_TRUE(store.LockADR(n, user));
    store.Nam1(QStringLiteral("Anders"));
    EXPECT_TRUE(store.PutADR());
    EXPECT_TRUE(store.UnLockADR());
    n = 3;
    store.GetADR(n);
    EXPECT_EQ(store.Nam1(), QStringLiteral("Anders"));
}

// Notes at each read and write of record 2 whether a write lock covers it
// (seen from another descriptor of the file, as another copy would see it).
class RecordTwoWatch : public zk::storage::FileIo {
public:
    struct Call {
        char kind;  // 'r' or 'w'
        bool locked;
    };
    // A second descriptor of the file, set by the test. While it is -1 nothing is noted.
    int other = -1;
    std::vector<Call> calls;

    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override {
        // Noted before the real call, so the entry tells whether the lock was already held when
        // the access began.
        note('r', offset);
        return FileIo::pread(fd, buffer, count, offset);
    }
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        note('w', offset);
        return FileIo::pwrite(fd, buffer, count, offset);
    }

private:
    void note(char kind, off_t offset) {
        // Record 2 starts one record length into the file, so accesses at other offsets are left
        // out. Asking for a read lock finds a conflict with a write lock alone; a lock shared
        // between readers would not count. The question goes through another descriptor because a
        // lock never conflicts with the open file that holds it.
        if (other >= 0 && offset == ADRV3Cls::ADRSatzLen())
            calls.push_back(
                {kind, zk::storage::OfdLockConflicts(other, offset, ADRV3Cls::ADRSatzLen(), F_RDLCK)});
    }
};

// The write test of the open puts record 2 back under one write lock from
// its read to its write: a change another copy makes in between cannot be lost.
TEST_F(AddressFile, OpenTestsWritingRecordTwoUnderItsLock) {
    {
        ADRV3Cls creator;
        Opened o(creator);
        // Gives record 2 some contents, so the comparison at the end would notice a test write
        // that puts back blanks or zeros.
        creator.EigenerMatch(QStringLiteral("EIGEN"));
    }
    const QByteArray before = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    zk::ProcessWide<zk::storage::FileIo>::Scope<RecordTwoWatch> watch;
    // Opened before the store, so the accesses of its opening are noted from the first one on.
    watch->other =
        ::open(QFile::encodeName(path(QStringLiteral("STAMM___.ADR"))).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(watch->other, 0);
    {
        ADRV3Cls store;
        Opened o(store);
        ASSERT_TRUE(o.ok);
        EXPECT_FALSE(store.FileReadOnly());
    }
    ::close(watch->other);
    // The open touches record 2 only for the test: a read, then the write,
    // every call under the write lock.
    ASSERT_GE(watch->calls.size(), 2u);
    EXPECT_EQ(watch->calls.front().kind, 'r');
    EXPECT_EQ(watch->calls.back().kind, 'w');
    for (std::size_t i = 0; i < watch->calls.size(); ++i) EXPECT_TRUE(watch->calls[i].locked) << i;
    // The write test puts back the bytes it read, so the file is the same as before the open.
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR"))), before);
}

TEST_F(AddressFile, RecordTwoFieldsKeepTheRestOfTheRecord) {
    ADRV3Cls store;
    Opened o(store);
    EXPECT_EQ(store.EigenerMatch(), QString());  // never written: zero bytes
    store.EigenerMatch(QStringLiteral("EIGEN"));
    store.UserName(QStringLiteral("portal-user"));
    EXPECT_EQ(store.EigenerMatch(), QStringLiteral("EIGEN"));
    EXPECT_EQ(store.UserName(), QStringLiteral("portal-user"));
    const QByteArray file = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    // The zero bytes checked are 0 to 5, 16 to 50 and 91 to 895 of record 2, since 91 + 805 = 896.
    // The ranges between them, 6 to 15 and 51 to 90, are where the setters may write. Anything
    // else touched would show up here.
    EXPECT_EQ(file.mid(896, 6), QByteArray(6, '\0'));
    EXPECT_EQ(file.mid(896 + 16, 35), QByteArray(35, '\0'));
    EXPECT_EQ(file.mid(896 + 91, 805), QByteArray(805, '\0'));
}

TEST_F(AddressFile, PortalPasswordGoesToTheSecretStoreNotTheSharedFile) {
    ADRV3Cls store;
    Opened o(store);
    store.PasswortERech(QStringLiteral("geheim"));
    EXPECT_EQ(store.PasswortERech(), QStringLiteral("geheim"));
    // A missing entry becomes an empty string, so it fails the comparison and does not break off
    // the test.
    EXPECT_EQ(secrets().readSecret(QStringLiteral("ERBPassWord")).value_or(QString()),
              QStringLiteral("geheim"));
    const QByteArray file = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    // The whole file is searched for the plain text, and the password field itself, 20 bytes from
    // offset 71 of record 2, is filled with blanks.
    EXPECT_FALSE(file.contains("geheim"));
    EXPECT_EQ(file.mid(896 + 71, 20), QByteArray(20, ' '));
}

}  // namespace ADRV3ClsFileTest

namespace ADRV3ClsFileTest {

// The tests here write the machine-wide registry value that turns the mode on, and set it back to
// empty at the end so that the word does not stay behind.
class InternalMode : public AdrTest::AdrFixture {};

TEST_F(InternalMode, OnlyTheMachineWideValueSwitchesItOn) {
    const QString key = zk::programIdentity().gProgramKey;
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, key, QStringLiteral("VelmarLVW"),
                             QString::fromLatin1(ADRV3ClsIntern::kInternWort));
    // The right word under the current user has no effect. Each check makes a new store, so none
    // depends on an answer an earlier object may have kept.
    EXPECT_FALSE(ADRV3Cls().IntLizVW());
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, key, QStringLiteral("VelmarLVW"),
                             QStringLiteral("falsch"));
    // A value in the right place is not enough either: it has to be the expected word.
    EXPECT_FALSE(ADRV3Cls().IntLizVW());
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, key, QStringLiteral("VelmarLVW"),
                             QString::fromLatin1(ADRV3ClsIntern::kInternWort));
    EXPECT_TRUE(ADRV3Cls().IntLizVW());
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, key, QStringLiteral("VelmarLVW"), QString());
}

TEST_F(InternalMode, PartnerListNamesThePartnerOfAnAddressByItsBranchNumbers) {
    // The list holds an entry without a number, two numbers that differ in case alone, and a
    // comment and an element that the reader has to pass over.
    zk::test::WriteFile(path(QStringLiteral("Zk4_Partner.xml")),
                        "<?xml version=\"1.0\"?><Partner><!-- Vertrieb -->"
                        "<P><Company>Ohne Nummer</Company></P>"
                        "<P><Nr>AB</Nr><Company>Alpen Bau</Company><Name>Berger</Name><x>1</x></P>"
                        "<P><Nr>ab</Nr><Company>Klein</Company></P></Partner>");
    {
        ADRV3Cls s;  // outside the maker-internal mode no list is read
        // The one entry is the filler at index 0, which is there even when no list is read.
        EXPECT_EQ(s.GetAllPartners().size(), 1);
    }
    const QString key = zk::programIdentity().gProgramKey;
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, key, QStringLiteral("VelmarLVW"),
                             QString::fromLatin1(ADRV3ClsIntern::kInternWort));
    ADRV3Cls s;
    const QList<zk::adr::PartnerEintrag> p = s.GetAllPartners();
    // The filler and the three partners in file order, so the entry without a number is kept at
    // index 1.
    ASSERT_EQ(p.size(), 4);
    EXPECT_TRUE(p[1].nr.isEmpty());
    EXPECT_EQ(p[2].nr, QStringLiteral("AB"));
    EXPECT_EQ(p[2].company, QStringLiteral("Alpen Bau"));
    EXPECT_EQ(p[2].name, QStringLiteral("Berger"));

    Opened o(s);
    Add(s, QStringLiteral("KUNDE"));
    ASSERT_TRUE(Load(s, QStringLiteral("KUNDE")));
    EXPECT_EQ(s.GetPartnerFromMatch(), QString());  // no branches
    s.DimAdrBraPtr();
    // Index 0 of the branch list stays empty. The first two characters of a branch number name the
    // partner: XY fits none, so the search goes on to AB1234 and finds AB.
    ASSERT_TRUE(s.PutAdrBra({QString(), QStringLiteral("XY0001"), QStringLiteral("AB1234")}));
    EXPECT_EQ(s.GetPartnerFromMatch(), QStringLiteral("Alpen Bau"));
    s.DimAdrBraPtr();
    ASSERT_TRUE(s.PutAdrBra({QString(), QStringLiteral("aB1234")}));
    // "aB" is neither "AB" nor "ab", so no partner is found although both are in the list.
    EXPECT_EQ(s.GetPartnerFromMatch(), QString());  // case counts
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, key, QStringLiteral("VelmarLVW"), QString());
}

}  // namespace ADRV3ClsFileTest
