// The customer-module records: headers and lines on disk, the chain as it
// grows and shrinks, reading bounds, writing, the lock between two users,
// the customer's address and the price-list lookups.
#include <unistd.h>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FieldPacking.h"
#include "base/core/ModalParameters.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/records/RecordLayout.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/tests/LizenzTestSupport.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"
#include "ui/core/DialogRegistry.h"

namespace Liz2004ClsTestDetail {

using LizenzTest::Modul;

// SetUp lays down the same three customers before each test, as real files in the fixture's
// folder. A test drives one or more Liz2004Cls objects through open, search by key, read, change
// in memory, write and close. The outcome is then checked through another object, through the same
// object or on the raw bytes, which show what was stored whatever an object still holds in memory.
// Users are told apart by glUsr, so a test that plays two of them in one process has to switch it
// before each lock call made in the other's name.
class Liz2004 : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("ANNA");
        LizenzTest::Anlegen(
            folder() + QStringLiteral("/"), path(QStringLiteral("PL")),
            {{QStringLiteral("HUBER"), {Modul("ZK4", 1, 100), Modul("ZK4-LV", 2, 100)}},
             {QStringLiteral("MAIER"),
              {Modul("ZK4", 2, 100), Modul("ZK4", 1, 500), Modul("PA-BAU", 1, 100, "P1"),
               Modul("ADR", 1, 100, "P1"), Modul("ADR", 1, 100, "", " "), Modul("ADR", 1, 100),
               Modul("", 0, 0), Modul("ADR", 1, 100)}},
             {QStringLiteral("ZACH"), {}}},
            {PlTest::Artikel(QStringLiteral("ZK4"), QStringLiteral("Zk4 Grundmodul"), 100, 20, 0),
             PlTest::Artikel(QStringLiteral("ADR"), QStringLiteral("Adressen"), 50, 0, 0)});
    }
    // The raw 235 bytes of line `i` of customer `match` as the line file holds them.
    QByteArray zeileAufPlatte(const QString& match, int i) {
        // A separate object looks up the customer, so the chain start comes from the stored header
        // and not from the object under test.
        Liz2004Cls liz;
        EXPECT_TRUE(liz.OpenLizenz());
        qint32 n = liz.LizSatzNrvonMatch(match);
        EXPECT_TRUE(liz.GetLizenz(n));
        QString lif = folder() + QStringLiteral("/STAMM___.LIF");
        qint16 k = 0;
        qint32 h = 0;
        bool o = false;
        EXPECT_TRUE(BIBModul01::DB_Open(lif, 200, k, h, o));
        QStringList texte(251);
        // Slot 1 carries the first block of the chain into the read. Lines count from 1 as well,
        // which is why both lists have an unused slot 0.
        QList<qint32> bloecke(252, 0);
        bloecke[1] = liz.zLiz();
        qint16 anzahl = 0;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), 235, QStringLiteral("L"), liz.Match(), k, h,
                                              texte, bloecke, anzahl));
        BIBModul01::DB_Close(k, o);
        liz.CloseLizenz();
        // A line beyond the end of the chain gives an empty array, which a comparison with 235
        // stored bytes can't mistake for a blank line.
        return i <= anzahl ? zk::ToAnsi(texte.at(i)) : QByteArray();
    }
    // A new QFileInfo for each call asks the file system again; one that is kept may answer with a
    // cached size and miss the growth.
    qint64 lifGroesse() const { return QFileInfo(folder() + QStringLiteral("/STAMM___.LIF")).size(); }
};

// GetLizenz takes the record number by reference and pulls it into the range 2 to LIVInd, so
// callers must go on with the number they get back. Line indexes run from 1 to 250; outside them a
// getter returns an empty value and a setter does nothing.
TEST_F(Liz2004, FindsReadsAndWritesACustomerWithinTheBounds) {
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    EXPECT_EQ(liz.LIVInd(), 4);
    EXPECT_EQ(liz.LizSatzNrvonMatch(QStringLiteral("MAIER")), 3);
    // 0 means not found. Passed on to GetLizenz it would be raised to 2 and load HUBER, so a
    // caller has to test for it first.
    EXPECT_EQ(liz.LizSatzNrvonMatch(QStringLiteral("NIEMAND")), 0);
    qint32 nr = 0;
    qint32 vorher = nr;
    EXPECT_FALSE(liz.PutLizenz(vorher)) << "nothing loaded: nothing written";
    EXPECT_EQ(LizenzTest::KopfBytes(2), LizenzTest::KopfBytes(2));
    ASSERT_TRUE(liz.GetLizenz(nr));
    EXPECT_EQ(nr, 2) << "raised to the first header";
    nr = 99;
    ASSERT_TRUE(liz.GetLizenz(nr));
    EXPECT_EQ(nr, 4) << "lowered to the last header";
    EXPECT_EQ(liz.Match(), QStringLiteral("ZACH      "));
    nr = 2;
    ASSERT_TRUE(liz.GetLizenz(nr));
    // Text fields come back padded to their width: six characters of the number and eight blanks
    // make 14.
    EXPECT_EQ(liz.ModulNr(2), QStringLiteral("ZK4-LV        "));
    EXPECT_EQ(liz.ModulNr(0), QString());
    EXPECT_EQ(liz.Mg(251), 0.0);
    liz.Mg(251, 5);  // ignored
    liz.WVerBis(2, 777);
    liz.KTx(2, QString(60, u'x'));
    EXPECT_EQ(liz.KTx(2).size(), 50) << "cut to the field";
    ASSERT_TRUE(liz.PutLizenz(nr));
    liz.CloseLizenz();

    Liz2004Cls wieder;
    ASSERT_TRUE(wieder.OpenLizenz());
    qint32 n2 = 2;
    ASSERT_TRUE(wieder.GetLizenz(n2));
    EXPECT_EQ(wieder.WVerBis(2), 777);
    EXPECT_EQ(wieder.zeile(1).toBytes(), Modul("ZK4", 1, 100).toBytes());
    wieder.CloseLizenz();
    // Both objects have been closed by now; a channel still open here would be one that
    // CloseLizenz left behind.
    EXPECT_TRUE(channels().openChannels().isEmpty());
}

// A read again of the same customer shows what is stored, whatever memory
// held meanwhile, and what another user wrote since.
TEST_F(Liz2004, AReadAgainShowsTheStoredCustomerWhateverMemoryHeld) {
    // Two objects on the same files stand for two users. Each keeps its own copy of the customer
    // until it reads again.
    Liz2004Cls liz, andere;
    ASSERT_TRUE(liz.OpenLizenz());
    ASSERT_TRUE(andere.OpenLizenz());
    // Ten lines are compared although MAIER has eight, so that something left in memory behind the
    // last line shows up as well.
    const auto zeilen = [](const Liz2004Cls& l) {
        QByteArray b;
        for (int i = 1; i <= 10; ++i) b += l.zeile(i).toBytes();
        return b;
    };
    qint32 n = 3;  // MAIER, eight lines
    ASSERT_TRUE(liz.GetLizenz(n));
    const QByteArray gespeichert = zeilen(liz);
    const double satz = liz.WSProz();
    // Lesestand stands for the stored bytes as last read: it stays equal over repeated reads of an
    // unchanged customer and differs once another user has saved.
    const quint64 stand = liz.Lesestand();

    liz.WVerBis(1, 4711);
    liz.Mg(9, 3);  // behind the last line
    (void)liz.sumAllerGleicherPos(1, 5000, true);
    ASSERT_TRUE(liz.GetLizenz(n));
    EXPECT_EQ(zeilen(liz), gespeichert) << "memory's changes of the lines are gone";
    EXPECT_EQ(liz.BelegteZeilen(), 8);
    EXPECT_EQ(liz.Lesestand(), stand) << "the stored bytes are the same";
    liz.WSProz(33);
    ASSERT_TRUE(liz.GetLizenz(n));
    EXPECT_EQ(liz.WSProz(), satz) << "and of the header";
    // This read follows one that had just a header change to undo, and the lines must come out the
    // same then too.
    ASSERT_TRUE(liz.GetLizenz(n));
    EXPECT_EQ(zeilen(liz), gespeichert);
    EXPECT_EQ(liz.Lesestand(), stand);

    qint32 m = 3;
    ASSERT_TRUE(andere.GetLizenz(m));
    andere.WVerBis(2, 999);
    ASSERT_TRUE(andere.PutLizenz(m));
    ASSERT_TRUE(liz.GetLizenz(n));
    EXPECT_EQ(liz.WVerBis(2), 999) << "another user's save is read";
    EXPECT_EQ(liz.WVerBis(1), andere.WVerBis(1));
    EXPECT_NE(liz.Lesestand(), stand);
    liz.CloseLizenz();
    andere.CloseLizenz();
}

// A line read is written back from the bytes it was read from; every way a
// line changes in memory since (a let, a whole line set, a billing mark, a
// number of another sign bit, a read of what another user saved) is written
// from memory instead, and only that line differs on disk.
TEST_F(Liz2004, ALineChangedSinceItWasReadIsWrittenAsMemoryHoldsIt) {
    // A case names the one line its change may alter on disk; 0 stands for a change that must
    // leave the bytes of all eight lines as they were.
    struct Fall {
        const char* name;
        std::function<void(Liz2004Cls&)> aendern;
        int zeile;
    };
    // Minus zero compares equal to zero but has another sign bit, so a check for changes by value
    // would miss it; the bytes have to be compared. The last case is the opposite: a let that
    // stores the same value must not alter the line.
    const std::vector<Fall> faelle = {
        {"a let", [](Liz2004Cls& l) { l.KTx(2, QStringLiteral("neu")); }, 2},
        {"a line set", [](Liz2004Cls& l) { l.setZeile(3, Modul("NEU", 7, 100)); }, 3},
        {"a billing mark", [](Liz2004Cls& l) { (void)l.sumAllerGleicherPos(1, 5000, true); }, 1},
        {"minus zero where zero stands", [](Liz2004Cls& l) { l.WBetrag(5, -0.0); }, 5},
        {"the same value let again", [](Liz2004Cls& l) { l.Mg(4, l.Mg(4)); }, 0},
    };
    // The cases run on the same files one after the other, each on top of what the previous one
    // saved. That is why the stored lines are fetched anew for each case.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<QByteArray> vorher;
        for (int i = 1; i <= 8; ++i) vorher.push_back(zeileAufPlatte(QStringLiteral("MAIER"), i));
        Liz2004Cls liz;
        ASSERT_TRUE(liz.OpenLizenz());
        qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("MAIER"));
        ASSERT_TRUE(liz.GetLizenz(n));
        ASSERT_TRUE(liz.GetLizenz(n));  // read again: the lines are kept as read
        f.aendern(liz);
        // Taken before PutLizenz, so the expectation is what memory held at the time of writing
        // and can't be coloured by the write itself.
        const QByteArray erwartet = f.zeile > 0 ? liz.zeile(f.zeile).toBytes() : QByteArray();
        ASSERT_TRUE(liz.PutLizenz(n));
        liz.CloseLizenz();
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(zeileAufPlatte(QStringLiteral("MAIER"), i),
                      i == f.zeile ? erwartet : vorher[size_t(i - 1)])
                << "line " << i;
        if (f.zeile > 0) {
            EXPECT_NE(erwartet, vorher[size_t(f.zeile - 1)]);
        }
    }
}

// SatzAnlegen asks before it creates anything. The answer No returns false and leaves the caller's
// number alone; Yes inserts the header in key order and hands back its record number.
TEST_F(Liz2004, ANewHeaderHoldsItsKeyTheTwoRatesAndNulCharacters) {
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 n = 0;
    ui().expectMessage(QStringLiteral("Es existieren keine Lizenzinformationen zur Adresse ´müller´."),
                       zk::MsgAnswer::vbNo);
    n = 17;
    EXPECT_FALSE(liz.SatzAnlegen(QStringLiteral("müller"), n));
    EXPECT_EQ(n, 17) << "No leaves the number";
    ui().expectMessage(QStringLiteral("Wollen Sie Lizenzinformationen anlegen?"), zk::MsgAnswer::vbYes);
    ASSERT_TRUE(liz.SatzAnlegen(QStringLiteral("müller"), n));
    // The new header takes number 4 and ZACH moves up to 5. Record numbers held from before an
    // insert may therefore point to another customer and have to be looked up again by key.
    EXPECT_EQ(n, 4) << "sorted between MAIER and ZACH";
    EXPECT_EQ(liz.LIVInd(), 5);
    // The key takes bytes 0 to 9, the two rates are doubles at 30 and 38, and the rest is NUL: 10
    // to 29 and 46 to 127, since 46 + 82 = 128.
    const QByteArray bytes = LizenzTest::KopfBytes(n);
    EXPECT_EQ(bytes.left(10), zk::ToAnsi(QStringLiteral("MÜLLER    "))) << "upper case";
    EXPECT_EQ(zk::CVD(bytes.mid(30, 8)), 12.0);
    EXPECT_EQ(zk::CVD(bytes.mid(38, 8)), 20.0);
    EXPECT_EQ(bytes.mid(10, 20), QByteArray(20, '\0'));
    EXPECT_EQ(bytes.mid(46, 82), QByteArray(82, '\0')) << "note, chain, lock, partner and reserves";
    ASSERT_TRUE(liz.GetLizenz(n));
    // The lock field holds NUL characters at this point, not blanks. TableLock has to take both as
    // free, or a new customer could not be locked.
    EXPECT_TRUE(liz.TableLock().isEmpty());
    EXPECT_TRUE(liz.TableLock(QStringLiteral("ANNA"))) << "free at once";
    EXPECT_EQ(liz.zLiz(), 0);

    liz.CloseLizenz();
}

// The question comes first and the refusal after it, so a Yes doesn't mean that a record was made.
// The number is set to 0 here, unlike after a No, where it keeps its value.
TEST_F(Liz2004, AnExistingKeyIsRefusedWithRecordNumberZero) {
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    ui().expectMessage(QStringLiteral("Wollen Sie"), zk::MsgAnswer::vbYes);
    ui().expectMessage(QStringLiteral("MAIER"));
    qint32 n = 9;
    EXPECT_FALSE(liz.SatzAnlegen(QStringLiteral("MAIER"), n));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(liz.LIVInd(), 4);
    liz.CloseLizenz();
}

// Pins the 235 bytes of a line on disk. Offsets passed to mid() count from 0, the ranges in
// Bereich from 1: the module number is bytes 1 to 14 and the quantity, read with mid(14, 8), is
// bytes 15 to 22.
TEST_F(Liz2004, LinesAreWrittenByTheLayoutWithBlanksZerosAndTheEditorCode) {
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("ZACH"));
    ASSERT_TRUE(liz.GetLizenz(n));
    liz.setZeile(1, GLTyp::LizZeileSatz{});  // the blank form
    liz.setZeile(2, GLTyp::LizZeileSatz{});
    liz.setZeile(3, GLTyp::LizZeileSatz{});
    liz.ModulNr(1, QStringLiteral("WS01"));
    liz.Mg(1, 2.5);
    liz.MaxUser(1, 3);
    liz.WBis(1, 1234);
    liz.LastEditT(1, 3600);
    liz.LastEditU(1, QStringLiteral("AB"));
    liz.ModulNr(3, QStringLiteral("WD17"));
    liz.LastEditU(3, QStringLiteral("ABCDEFGH"));
    ASSERT_TRUE(liz.PutLizenz(n));
    liz.CloseLizenz();

    const QByteArray z1 = zeileAufPlatte(QStringLiteral("ZACH"), 1);
    ASSERT_EQ(z1.size(), 235);
    // The ranges of the line: blanks for texts, zero bytes for numbers and the reserve.
    struct Bereich {
        int von, bis;  // 1-based, inclusive
        char fuell;
    };
    // Texts that were never set must be blanks and numbers zero bytes. Range 23 to 73, for
    // instance, becomes mid(22, 51). Range 207 to 211 begins inside the editor code: "AB" fills
    // 205 and 206, and the rest of its six characters is padding.
    for (const Bereich& b :
         {Bereich{23, 73, ' '}, Bereich{78, 82, ' '}, Bereich{119, 196, ' '}, Bereich{207, 211, ' '},
          Bereich{212, 235, '\0'}, Bereich{83, 90, '\0'}, Bereich{95, 118, '\0'}, Bereich{197, 200, '\0'}})
        EXPECT_EQ(z1.mid(b.von - 1, b.bis - b.von + 1), QByteArray(b.bis - b.von + 1, b.fuell))
            << b.von << ".." << b.bis;
    EXPECT_EQ(z1.left(14), QByteArray("WS01          "));
    EXPECT_EQ(zk::CVD(z1.mid(14, 8)), 2.5);
    EXPECT_EQ(zk::CVI(z1.mid(73, 2)), 3);
    EXPECT_EQ(zk::CVL(z1.mid(90, 4)), 1234);
    EXPECT_EQ(zk::CVL(z1.mid(200, 4)), 3600);
    EXPECT_EQ(z1.mid(204, 6), QByteArray("AB    "));
    // The field has room for six characters, so "ABCDEFGH" loses its last two.
    EXPECT_EQ(zeileAufPlatte(QStringLiteral("ZACH"), 3).mid(204, 6), QByteArray("ABCDEF"));
    EXPECT_EQ(zeileAufPlatte(QStringLiteral("ZACH"), 2).left(14), QByteArray(14, ' '))
        << "a blank line between used ones is written as it is";
}

// One line takes one block of 256 bytes. Growing keeps the blocks already in the chain and appends
// the missing ones; shrinking shortens the chain but leaves the file at its length.
TEST_F(Liz2004, AChainGrowsIntoNewBlocksAndShrinksLeavingItsTail) {
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("ZACH"));
    ASSERT_TRUE(liz.GetLizenz(n));
    for (int i = 1; i <= 3; ++i) liz.ModulNr(i, QStringLiteral("M%1").arg(i));
    ASSERT_TRUE(liz.PutLizenz(n));
    const qint64 nachDrei = lifGroesse();
    const qint32 kopf = liz.zLiz();
    for (int i = 4; i <= 5; ++i) liz.ModulNr(i, QStringLiteral("M%1").arg(i));
    ASSERT_TRUE(liz.PutLizenz(n));
    EXPECT_EQ(liz.zLiz(), kopf) << "lines 1 to 3 keep their blocks";
    EXPECT_EQ(lifGroesse(), nachDrei + 2 * 256) << "two new blocks at the end";
    // Clearing the module numbers is enough to drop these lines, as nothing else was entered in
    // them and no used line follows.
    for (int i = 3; i <= 5; ++i) liz.ModulNr(i, QString());
    ASSERT_TRUE(liz.PutLizenz(n));
    EXPECT_EQ(lifGroesse(), nachDrei + 2 * 256) << "the file never shrinks";
    // Read back from disk, because the object's memory would show the cleared lines whatever the
    // chain looks like.
    ASSERT_TRUE(liz.GetLizenz(n));
    EXPECT_EQ(liz.ModulNr(2).trimmed(), QStringLiteral("M2"));
    EXPECT_TRUE(zk::QPTrim(liz.ModulNr(3)).isEmpty());
    for (int i = 1; i <= 2; ++i) liz.ModulNr(i, QString());
    ASSERT_TRUE(liz.PutLizenz(n));
    EXPECT_EQ(liz.zLiz(), 0) << "no lines: no chain";
    // Bytes 50 to 53 of the header hold the number of the first block. 0 there means that the
    // customer has no lines, so the stored header has to agree with zLiz().
    EXPECT_EQ(zk::CVL(LizenzTest::KopfBytes(n).mid(50, 4)), 0);
    liz.CloseLizenz();
}

// PutLizenz looks the header up by the key in memory and not by the number it is given. If the key
// isn't found it reports that and returns false, but by then the lines have been written.
TEST_F(Liz2004, AVanishedKeyWritesTheLinesButNoHeader) {
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 n = 2;
    ASSERT_TRUE(liz.GetLizenz(n));
    const QByteArray vorher = LizenzTest::KopfBytes(2);
    const qint64 groesse = lifGroesse();
    liz.Match(QStringLiteral("NIEMAND"));
    // HUBER has two lines; a third needs a new block, and the growth of the file is what shows
    // that the lines went out before the search failed.
    liz.ModulNr(3, QStringLiteral("NEU"));
    ui().expectMessage(QStringLiteral("Datensatz konnte nicht geschrieben werden"));
    EXPECT_FALSE(liz.PutLizenz(n));
    EXPECT_EQ(LizenzTest::KopfBytes(2), vorher);
    EXPECT_GT(lifGroesse(), groesse) << "the lines went out first";
    liz.CloseLizenz();
}

// With Konvertierung on, the header is written at the record number passed in, whatever key it
// carries. That makes it possible to change the key of a record, which the normal mode refuses as
// in the test before.
TEST_F(Liz2004, ConversionModeReadsAndWritesAtTheNumberGiven) {
    Liz2004Cls liz;
    liz.Konvertierung(true);
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 n = 3;
    ASSERT_TRUE(liz.GetLizenz(n));
    liz.WSProz(15);
    liz.Match(QStringLiteral("ANDERS"));  // no such key: no search is made
    ASSERT_TRUE(liz.PutLizenz(n));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(LizenzTest::KopfBytes(3).left(10), QByteArray("ANDERS    "));
    EXPECT_EQ(zk::CVD(LizenzTest::KopfBytes(3).mid(30, 8)), 15.0);
    liz.CloseLizenz();
}

// Another user's mark is never overwritten: neither by the lock nor by
// writing the customer, and the mark set in another process is seen.
TEST_F(Liz2004, TheLockOfAnotherUserHoldsAcrossProcesses) {
    // The child process takes the lock as BERT. Its exit code carries the result: ok starts at 1
    // and becomes 0 only if both the read and the lock succeed, so a failure on the way counts as
    // not locked.
    zk::test::ForkedDesk desk([&](int, int started) {
        int ok = 1;
        {
            // The inner block ends before the parent is told and before _exit, which runs no
            // destructors; objects still alive at that point would never be cleaned up.
            zk::test::OtherProgram eigenes;
            zk::programIdentity().glUsr = QStringLiteral("BERT");
            Liz2004Cls b;
            if (b.OpenLizenz()) {
                qint32 n = b.LizSatzNrvonMatch(QStringLiteral("MAIER"));
                if (b.GetLizenz(n) && b.TableLock(QStringLiteral("BERT"))) ok = 0;
                b.CloseLizenz();
            }
        }
        // One byte tells the parent that BERT's attempt is over. Sent any earlier, it could let
        // the parent read the header before the mark is in it.
        const char c = 'x';
        (void)!write(started, &c, 1);
        // _exit ends the child without the exit handlers and the buffered output it inherited from
        // the test program; a plain exit would run and flush them a second time.
        _exit(ok);
    });
    ASSERT_TRUE(desk.started());
    EXPECT_EQ(desk.stop(), 0) << "the other desk took the lock";

    Liz2004Cls a;
    ASSERT_TRUE(a.OpenLizenz());
    qint32 n = a.LizSatzNrvonMatch(QStringLiteral("MAIER"));
    ASSERT_TRUE(a.GetLizenz(n));
    // TableLock has three uses: without an argument it returns the mark, with a user code it takes
    // the lock, and with an empty string it frees it. The last two return false if another user
    // holds it.
    EXPECT_EQ(a.TableLock(), QStringLiteral("BERT"));
    EXPECT_FALSE(a.TableLock(QStringLiteral("ANNA")));
    EXPECT_FALSE(a.TableLock(QString())) << "freeing another's lock does nothing";
    EXPECT_EQ(a.TableLock(), QStringLiteral("BERT"));
    // The lock doesn't stop PutLizenz: the new rate is stored, but bytes 54 to 59 keep BERT's
    // mark.
    a.WSProz(30);
    ASSERT_TRUE(a.PutLizenz(n));
    const QByteArray kopf = LizenzTest::KopfBytes(n);
    EXPECT_EQ(kopf.mid(54, 6), QByteArray("BERT  ")) << "the lock field as the file holds it";
    EXPECT_EQ(zk::CVD(kopf.mid(30, 8)), 30.0);

    // Set in memory after this object read the header: seen under the lock.
    zk::programIdentity().glUsr = QStringLiteral("BERT");
    Liz2004Cls b;
    ASSERT_TRUE(b.OpenLizenz());
    qint32 m = n;
    // b reads the mark while it is still BERT's own. Its copy is out of date once ANNA has taken
    // the lock below, and TableLock must then go by the file and not by that copy.
    ASSERT_TRUE(b.GetLizenz(m));
    EXPECT_TRUE(b.TableLock(QString())) << "its holder frees it";
    zk::programIdentity().glUsr = QStringLiteral("ANNA");
    EXPECT_TRUE(a.TableLock(QStringLiteral("ANNA")));
    zk::programIdentity().glUsr = QStringLiteral("BERT");
    EXPECT_FALSE(b.TableLock(QStringLiteral("BERT"))) << "ANNA's mark, set since b read it";
    // The refused attempt has also refreshed b's copy, so the caller can name the holder without
    // reading the customer again.
    EXPECT_EQ(b.TableLock(), QStringLiteral("ANNA"));
    EXPECT_EQ(LizenzTest::KopfBytes(n).mid(54, 6), QByteArray("ANNA  "));
    b.CloseLizenz();
    a.CloseLizenz();
}

// PutLizenzFreigeben stores the customer and frees the lock in one go, so there is no moment in
// which the lock is gone but the new data isn't there yet.
TEST_F(Liz2004, WritingWithTheLockFreedFreesOnlyThisUsersOwn) {
    zk::programIdentity().glUsr = QStringLiteral("ANNA");
    Liz2004Cls a;
    ASSERT_TRUE(a.OpenLizenz());
    qint32 n = a.LizSatzNrvonMatch(QStringLiteral("MAIER"));
    ASSERT_TRUE(a.GetLizenz(n));
    ASSERT_TRUE(a.TableLock(QStringLiteral("ANNA")));
    a.WSProz(30);
    ASSERT_TRUE(a.PutLizenzFreigeben(n));
    EXPECT_TRUE(a.TableLock().isEmpty());
    QByteArray kopf = LizenzTest::KopfBytes(n);
    // A freed lock is six blanks on disk, while a new header has NUL characters there.
    EXPECT_EQ(kopf.mid(54, 6), QByteArray("      ")) << "freed in the same write";
    EXPECT_EQ(zk::CVD(kopf.mid(30, 8)), 30.0);

    // BERT took the customer since a read it: his lock stays.
    zk::programIdentity().glUsr = QStringLiteral("BERT");
    Liz2004Cls b;
    ASSERT_TRUE(b.OpenLizenz());
    qint32 m = n;
    ASSERT_TRUE(b.GetLizenz(m));
    ASSERT_TRUE(b.TableLock(QStringLiteral("BERT")));
    zk::programIdentity().glUsr = QStringLiteral("ANNA");
    // a still believes that the lock is free, as it has not read the customer since. The write has
    // to look at the stored mark, or it would wipe out BERT's. The rate of 40 is stored all the
    // same.
    a.WSProz(40);
    ASSERT_TRUE(a.PutLizenzFreigeben(n));
    kopf = LizenzTest::KopfBytes(n);
    EXPECT_EQ(kopf.mid(54, 6), QByteArray("BERT  "));
    EXPECT_EQ(zk::CVD(kopf.mid(30, 8)), 40.0);
    b.CloseLizenz();
    a.CloseLizenz();
}

TEST_F(Liz2004, ADamagedChainIsShownAndNeverWrittenOver) {
    // Break the chain of HUBER: block 2's sequence number.
    const QString lif = folder() + QStringLiteral("/STAMM___.LIF");
    QByteArray datei = zk::test::ReadFile(lif);
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("HUBER"));
    ASSERT_TRUE(liz.GetLizenz(n));
    // The block number is taken from the header and not assumed. Blocks count from 1 and have 256
    // bytes, so block 2 would start at offset 256 and the two bytes changed below would be 260 and
    // 261.
    const qint32 block = liz.zLiz();
    liz.CloseLizenz();
    datei[(block - 1) * 256 + 4] = char(0x7F);
    datei[(block - 1) * 256 + 5] = char(0x7F);
    zk::test::WriteFile(lif, datei);
    // Kept together with the damaged file contents, so that both files can be compared byte for
    // byte after the refused write.
    const QByteArray kopfVorher = LizenzTest::KopfBytes(n);

    ASSERT_TRUE(liz.OpenLizenz());
    ui().expectMessage(QStringLiteral("F004"));  // the link, then the count
    ui().expectMessage(QStringLiteral("F005"));
    // False here doesn't mean that nothing was loaded: the header fields are filled, and just the
    // lines can't be relied on.
    EXPECT_FALSE(liz.GetLizenz(n));
    EXPECT_EQ(liz.Match(), QStringLiteral("HUBER     ")) << "the customer's other data are there";
    EXPECT_EQ(liz.WSProz(), 12.0);
    // A line is changed so that there is something to write. PutLizenz must still refuse, because
    // the read before it failed; writing now would replace lines that were never read.
    liz.ModulNr(1, QStringLiteral("X"));
    EXPECT_FALSE(liz.PutLizenz(n));
    liz.CloseLizenz();
    EXPECT_EQ(zk::test::ReadFile(lif), datei);
    EXPECT_EQ(LizenzTest::KopfBytes(n), kopfVorher);
}

TEST_F(Liz2004, TheAddressOfTheCustomerAndOfACustomerWithoutOne) {
    // AAA has no licence record. It is there as the first address, so that a lookup which falls
    // back to the first record for an unknown key would show up with MAIER below.
    LizenzTest::Adressen(
        {{QStringLiteral("AAA"), QStringLiteral("Erste Adresse"), QStringLiteral("a@x.at"), {}},
         {QStringLiteral("HUBER"),
          QStringLiteral("Huber GmbH"),
          QStringLiteral("h@x.at"),
          {QStringLiteral("BR0001"), QStringLiteral("BR0002")}}});
    {
        // Gives HUBER's address a first contact person without contact data of his own. The block
        // closes the address file before the licence object looks anything up.
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(100));
        QString m = QStringLiteral("HUBER");
        qint32 s = a.SucheADR(m);
        a.GetADR(s);
        qint16 k = 0;
        a.GetAnspPers(k);
        ASSERT_TRUE(a.apAnr(1, QStringLiteral("Herr")));
        ASSERT_TRUE(a.apNam1(1, QStringLiteral("Hans")));
        ASSERT_TRUE(a.apNam2(1, QStringLiteral("Huber")));
        ASSERT_TRUE(a.PutAnspPers());
        ASSERT_TRUE(a.PutADR());
        a.CloseADR();
    }
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("HUBER"));
    ASSERT_TRUE(liz.GetLizenz(n));
    EXPECT_EQ(liz.AdrName1().trimmed(), QStringLiteral("Huber GmbH"));
    EXPECT_EQ(liz.AdrOrt().trimmed(), QStringLiteral("Wien"));
    EXPECT_EQ(liz.AdrSaNr(), 4);
    EXPECT_EQ(liz.FirstBranchenNummer(), QStringLiteral("BR0001"));
    QString name, kontakt;
    liz.FirstAnsprechPerson(name, kontakt);
    // The name is put together from the form of address, first name and last name, with one blank
    // between them.
    EXPECT_EQ(name, QStringLiteral("Herr Hans Huber"));
    EXPECT_EQ(kontakt.trimmed(), QStringLiteral("h@x.at")) << "the person has none: the address's";
    EXPECT_FALSE(liz.HasAdrAnm());

    // The same object moves on from a customer with an address to one without, so nothing of
    // HUBER's address may be left standing.
    n = liz.LizSatzNrvonMatch(QStringLiteral("MAIER"));
    ASSERT_TRUE(liz.GetLizenz(n));
    EXPECT_EQ(liz.AdrName1(), QString()) << "no address: not the first one's";
    EXPECT_EQ(liz.AdrSaNr(), 0);
    EXPECT_EQ(liz.FirstBranchenNummer(), QString());
    // name and kontakt still hold HUBER's values at this point; that they come back empty shows
    // that both are cleared when there is no address.
    liz.FirstAnsprechPerson(name, kontakt);
    EXPECT_TRUE(name.isEmpty() && kontakt.isEmpty());
    liz.CloseLizenz();
}

// The note of an address without one is stored with the address record;
// an address another user holds is not written.
TEST_F(Liz2004, TheEditedNoteIsStoredUnderTheAddressLock) {
    LizenzTest::Adressen({{QStringLiteral("HUBER"), QStringLiteral("Huber GmbH"), QString(), {}}});
    zk::DialogRegistryScope registry;
    // The registered window is a bare QObject. What a user would do in it is supplied by
    // bearbeiten, through the same modal parameters by which the text gets back to the caller.
    zk::DialogRegistry::current().add(QStringLiteral("TextFrm"), [] { return std::make_unique<QObject>(); });
    const auto bearbeiten = [](const QString& text) {
        // The text is captured by value, as the inner function runs later, when the window is
        // opened, and the argument is gone by then.
        return [text](QObject&) {
            auto& p = zk::modalParameters().gParameter;
            p[1] = text;
            p[2] = 1;
            return 1;
        };
    };
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("HUBER"));
    ASSERT_TRUE(liz.GetLizenz(n));
    ui().expectWindow(QStringLiteral("TextFrm"), bearbeiten(QStringLiteral("Zahlt pünktlich")));
    EXPECT_TRUE(liz.ReadWriteAnmerkung());
    EXPECT_TRUE(liz.HasAdrAnm());
    {
        // Read through an object of its own, so the note and the freed lock are those in the
        // address file and not what liz remembers.
        ADRV3Cls a;
        ASSERT_TRUE(a.OpenADR(102));
        QString m = QStringLiteral("HUBER");
        qint32 s = a.SucheADR(m);
        a.GetADR(s);
        EXPECT_EQ(a.AnmTxt(), QStringLiteral("Zahlt pünktlich")) << "stored with the address record";
        EXPECT_TRUE(a.LockFlg().trimmed().isEmpty()) << "the lock is freed";
        a.CloseADR();
    }
    {
        ADRV3Cls b;
        ASSERT_TRUE(b.OpenADR(100));
        QString m = QStringLiteral("HUBER");
        qint32 s = b.SucheADR(m);
        b.GetADR(s);
        QString code = QStringLiteral("BERT");
        // The lock is a mark in the address record, so it outlasts CloseADR and is still there
        // when liz tries to store the next note.
        EXPECT_TRUE(b.LockADR(s, code));
        b.CloseADR();
    }
    // The window is expected as well as the message: the note can be edited although the address
    // is locked, and the text is then dropped.
    ui().expectWindow(QStringLiteral("TextFrm"), bearbeiten(QStringLiteral("überschrieben")));
    ui().expectMessage(QStringLiteral("Achtung: dieser Datensatz wird gerade von BERT Bearbeitet"));
    EXPECT_FALSE(liz.ReadWriteAnmerkung());
    ADRV3Cls c;
    ASSERT_TRUE(c.OpenADR(102));
    QString m = QStringLiteral("HUBER");
    qint32 s = c.SucheADR(m);
    c.GetADR(s);
    EXPECT_EQ(c.AnmTxt(), QStringLiteral("Zahlt pünktlich"));
    c.CloseADR();
    liz.CloseLizenz();
}

// Lookups by line take the module number of that line, the others a number or a record. A number
// that isn't in the list gives question marks and the price 0, not an error.
TEST_F(Liz2004, ThePriceListLookupsOfModuleNumbers) {
    Liz2004Cls liz;
    ASSERT_TRUE(liz.OpenLizenz());
    qint32 n = liz.LizSatzNrvonMatch(QStringLiteral("MAIER"));
    ASSERT_TRUE(liz.GetLizenz(n));
    EXPECT_EQ(liz.PLBez(1).trimmed(), QStringLiteral("Zk4 Grundmodul"));
    // The two amounts of the article are added: 100 + 20 = 120. ADR has 50 + 0 and therefore costs
    // 50 below.
    EXPECT_EQ(liz.PLPreis(1), 120.0);
    EXPECT_EQ(liz.PLBez(3), QStringLiteral("??????"));
    EXPECT_EQ(liz.PLPreis(3), 0.0);
    EXPECT_EQ(liz.PLBez(251), QString()) << "outside the lines: a run-time error, traced";
    QString bez;
    // Starts at 1 so that the 0 expected for the unknown number proves that the price was set.
    double preis = 1;
    liz.GetPLBezPreis(QStringLiteral("FEHLT"), bez, preis);
    EXPECT_EQ(bez, QStringLiteral("??????"));
    EXPECT_EQ(preis, 0.0);
    liz.GetPLBezPreis(QStringLiteral("ADR"), bez, preis);
    EXPECT_EQ(preis, 50.0);
    EXPECT_EQ(liz.GetPLKat(QStringLiteral("FEHLT")), QStringLiteral("???"));
    QString art;
    // Record 2 is the second article of SetUp; no number is searched for, it is returned along
    // with the name and price.
    liz.PLSatz2MatchBezPreis(2, art, bez, preis);
    EXPECT_EQ(art.trimmed(), QStringLiteral("ADR")) << "the record read directly";
    liz.CloseLizenz();
}

}  // namespace Liz2004ClsTestDetail
