// The library files: how texts are cut into blocks and rejoined, how modules
// are inserted and deleted, damaged chains, writers whose module another
// program moved or deleted meanwhile, and a pass over the directory read in
// runs of records.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <QFile>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"
#include "texts/core/TextbausteinDateien.h"
#include "texts/core/tests/TextbausteinTestSupport.h"

namespace TextbausteinDateienTestDetail {

using zk::texts::TextbausteinDateien;
using Zugriff = zk::texts::TextbausteinDateien::Zugriff;

class Bibliothek : public zk::test::Fixture {
protected:
    // The setting is a path without extension; the directory (.TBV) and the text file (.TBF) share
    // it. It has to be set before a test opens TextbausteinDateien.
    void SetUp() override { zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine")); }
    // Both files are read from disk anew on each call, so a check sees what has been written while
    // the library is still open.
    QByteArray tbv() const { return zk::test::ReadFile(path(QStringLiteral("Textbausteine.TBV"))); }
    QByteArray tbf() const { return zk::test::ReadFile(path(QStringLiteral("Textbausteine.TBF"))); }
    // The text piece of block `block` (bytes 22 to 128).
    QString stueck(int block) const { return zk::FromAnsi(tbf().mid((block - 1) * 128 + 21, 107)); }
};

TEST_F(Bibliothek, TextsAreCutIntoPiecesOf107AndRejoined) {
    const QString k3 = QString(3 * 107, QLatin1Char('r'));
    // `gelesen` is what comes back, which is not always what was written. Pieces are filled up
    // with blanks to 107, so blanks at the end of a text cannot be told from the filling; a final
    // form feed returns with one blank behind it.
    struct Fall {
        const char* name;
        QString text;
        int bloecke;
        QString gelesen;
    } const faelle[] = {
        {"107 x 1 characters", QString(107, QLatin1Char('a')), 1, QString(107, QLatin1Char('a'))},
        {"107 x 3 characters", k3, 3, k3},
        {"108 characters", QString(108, QLatin1Char('b')), 2, QString(108, QLatin1Char('b'))},
        {"trailing blanks are lost", QStringLiteral("Text   "), 1, QStringLiteral("Text")},
        {"an RTF text keeps its end", QStringLiteral("{\\rtf1 Text\\par\n}"), 1,
         QStringLiteral("{\\rtf1 Text\\par\n}")},
        {"trailing line ends are dropped", QStringLiteral("Zeile\r\n"), 1, QStringLiteral("Zeile")},
        {"a form feed at the end stays", QStringLiteral("Seite\f"), 1, QStringLiteral("Seite\f ")},
    };
    // The cases share one library, each under its own number, so every chain is appended behind
    // those of the cases before it.
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString nr = QString::number(++nummer);
        TextbausteinDateien d(Zugriff::Teilen);
        // Record 1 of the directory is the header, so the first module is record 2 and a smaller
        // result means that nothing was inserted.
        ASSERT_GE(d.anlegen(nr), 2);
        // The first four bytes of the text file hold the number of its last block. With only the
        // header block there it is 1, and the first chain starts at 2.
        const qint32 vorher = zk::CVL(tbf().left(4));
        QList<qint32> bloecke(TextbausteinDateien::kBlockListe, 0);
        // No chain start can equal this value, so the check below shows that textSchreiben has set
        // txPtr.
        qint32 txPtr = -5;
        ASSERT_TRUE(d.textSchreiben(nr, f.text, bloecke, txPtr));
        EXPECT_EQ(txPtr, vorher + 1);
        EXPECT_EQ(zk::CVL(tbf().left(4)), vorher + f.bloecke);
        // Key and chain start are enough to read a text. The record is built by hand because
        // textSchreiben only returns the start; storing it in the directory is a separate step,
        // not taken here.
        GLTyp::TBVSatz satz;
        satz.Nr = TextbausteinDateien::Schluessel(nr);
        satz.TxPtr = txPtr;
        QString text;
        ASSERT_TRUE(d.textLesen(satz, text));
        EXPECT_EQ(text, f.gelesen);
    }
    // The second block of the 108 characters: one character and 106 blanks;
    // every block carries "T" and the owner key.
    const int zweiter = 1 + 1 + 3 + 2;
    // The block number adds up the header, one block of the first case, three of the second and
    // the second block of the third: 7.
    EXPECT_EQ(stueck(zweiter), QStringLiteral("b") + QString(106, QLatin1Char(' ')));
    // Eleven bytes from offset 10: the letter, then the key filled up with blanks to ten
    // characters.
    EXPECT_EQ(tbf().mid((zweiter - 1) * 128 + 10, 11), QByteArray("T3         "));
}

TEST_F(Bibliothek, RewritingReusesTheChainsBlocks) {
    TextbausteinDateien d(Zugriff::Teilen);
    ASSERT_GE(d.anlegen(QStringLiteral("A")), 2);
    // The list carries the chain from reading to writing. All zeros mean that there are no blocks
    // to reuse, so the five blocks are appended as 2 to 6.
    QList<qint32> bloecke(TextbausteinDateien::kBlockListe, 0);
    qint32 txPtr = 0;
    ASSERT_TRUE(d.textSchreiben(QStringLiteral("A"), QString(5 * 107, QLatin1Char('5')), bloecke, txPtr));
    EXPECT_EQ(txPtr, 2);
    EXPECT_EQ(zk::CVL(tbf().left(4)), 6);

    GLTyp::TBVSatz satz;
    satz.Nr = TextbausteinDateien::Schluessel(QStringLiteral("A"));
    satz.TxPtr = txPtr;
    QString text;
    // Reading fills `bloecke` with the chain 2 to 6, and the next write takes its blocks from
    // there. Without this list the write could not know which blocks belong to the module.
    ASSERT_TRUE(d.textLesen(satz, text, bloecke));
    ASSERT_TRUE(d.textSchreiben(QStringLiteral("A"), QString(3 * 107, QLatin1Char('3')), bloecke, txPtr));
    EXPECT_EQ(txPtr, 2);
    EXPECT_EQ(zk::CVL(tbf().left(4)), 6) << "three blocks reused, two left unlinked";
    // The three new pieces went to blocks 2, 3 and 4. Block 6 is no longer part of the chain but
    // still holds its old text, as a shorter text does not clear what it leaves over.
    EXPECT_EQ(stueck(6), QString(107, QLatin1Char('5')));

    // A chain of 5 read back and rewritten with 8: five reused, three appended.
    ASSERT_GE(d.anlegen(QStringLiteral("B")), 2);
    GLTyp::TBVSatz b;
    b.Nr = TextbausteinDateien::Schluessel(QStringLiteral("B"));
    QList<qint32> bb(TextbausteinDateien::kBlockListe, 0);
    ASSERT_TRUE(d.textSchreiben(QStringLiteral("B"), QString(5 * 107, QLatin1Char('5')), bb, b.TxPtr));
    // A's chain ended at block 6 and the blocks it left over are not handed out again, so B starts
    // at 7.
    EXPECT_EQ(b.TxPtr, 7);
    ASSERT_TRUE(d.textLesen(b, text, bb));
    ASSERT_TRUE(d.textSchreiben(QStringLiteral("B"), QString(8 * 107, QLatin1Char('8')), bb, b.TxPtr));
    EXPECT_EQ(b.TxPtr, 7);
    // Blocks 7 to 11 are reused and 12 to 14 appended, which moves the last block from 11 to 14.
    EXPECT_EQ(zk::CVL(tbf().left(4)), 14);
    ASSERT_TRUE(d.textLesen(b, text, bb));
    EXPECT_EQ(text, QString(8 * 107, QLatin1Char('8')));
    // The list is filled from index 1, and a 0 follows the last block of the chain.
    EXPECT_EQ(QList<qint32>(bb.begin() + 1, bb.begin() + 10),
              (QList<qint32>{7, 8, 9, 10, 11, 12, 13, 14, 0}));

    // An empty text writes nothing and yields 0; the old chain stays.
    const QByteArray vorher = tbf();
    // txPtr is still 2 from the write above and `bloecke` is not empty, so the 0 below comes from
    // this call.
    ASSERT_TRUE(d.textSchreiben(QStringLiteral("A"), QString(), bloecke, txPtr));
    EXPECT_EQ(txPtr, 0);
    EXPECT_EQ(tbf(), vorher);
}

TEST_F(Bibliothek, ModulesAreInsertedSortedAndRefusedTwice) {
    {
        TextbausteinDateien d(Zugriff::Teilen);
        // Opening the library has already created the directory with its header, which counts as
        // record 1.
        EXPECT_EQ(d.letzterSatz(), 1);
        EXPECT_EQ(tbv().size(), 128) << "a new library is its header only";
        ASSERT_EQ(d.anlegen(QStringLiteral("abd")), 2);
        EXPECT_EQ(tbv().size(), 256);
        // The key sorts before "ABD", so it takes record 2 and the earlier module moves to record
        // 3. A record number is therefore good only until the next insertion.
        ASSERT_EQ(d.anlegen(QStringLiteral("abc")), 2);
        // The message is announced before the call that raises it. It names the key in capitals,
        // the form in which it is stored.
        ui().expectMessage(QStringLiteral("ABC"));
        EXPECT_EQ(d.anlegen(QStringLiteral("abc")), 0);
        EXPECT_EQ(d.letzterSatz(), 3);
    }
    // Both records are read from the file after the library object has gone out of scope.
    const QByteArray satz = TextbausteinTest::Satz(tbv(), 2);
    EXPECT_EQ(satz.left(10), QByteArray("ABC       "));
    EXPECT_EQ(TextbausteinTest::Satz(tbv(), 3).left(10), QByteArray("ABD       "));
    // A new record starts with a blank name of full length, the first seven flags set (-1), the
    // last three clear, and no text chain.
    const GLTyp::TBVSatz s = GLTyp::TBVSatz::fromBytes(satz);
    EXPECT_EQ(s.Bez, QString(30, QLatin1Char(' ')));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.Verwendung[i], -1) << i;
    for (int i = 7; i < 10; ++i) EXPECT_EQ(s.Verwendung[i], 0) << i;
    EXPECT_EQ(s.TxPtr, 0);
    EXPECT_EQ(s.Reserve, QByteArray(60, '\0'));
}

TEST_F(Bibliothek, DeletingTheFirstModuleMovesTheOthersDown) {
    TextbausteinTest::Anlegen({{QStringLiteral("1"), QStringLiteral("Eins")},
                               {QStringLiteral("2"), QStringLiteral("Zwei")},
                               {QStringLiteral("3"), QStringLiteral("Drei")}});
    // Anlegen has put the modules into records 2, 3 and 4. Deleting the first closes the gap, so
    // "2" is now in record 2 and "3" in record 3, and the file shrinks from 4 * 128 to 3 * 128
    // bytes.
    TextbausteinDateien d(Zugriff::Teilen);
    ASSERT_TRUE(d.loeschen(QStringLiteral("1")));
    EXPECT_EQ(d.letzterSatz(), 3);
    EXPECT_EQ(tbv().size(), 3 * 128);
    EXPECT_EQ(d.satz(2)->Nr, QStringLiteral("2         "));
    EXPECT_EQ(d.satz(3)->Bez.trimmed(), QStringLiteral("Drei"));
    EXPECT_FALSE(d.loeschen(QStringLiteral("1"))) << "a module that is gone is not deleted again";
    ASSERT_TRUE(d.loeschen(QStringLiteral("2")));
    ASSERT_TRUE(d.loeschen(QStringLiteral("3")));
    EXPECT_EQ(tbv().size(), 128) << "all deleted: the header only";
}

TEST_F(Bibliothek, ADamagedChainGivesTheTextSoFarAndFalse) {
    // The 264 characters fill blocks 2, 3 and 4: all "a", all "b", then 50 times "c". The damage
    // is in block 3, so the "a" piece must survive and the "c" piece must not be reached.
    TextbausteinTest::Anlegen(
        {{QStringLiteral("1"), QStringLiteral("Eins"), QStringLiteral("XXXXXXX"),
          QString(107, QLatin1Char('a')) + QString(107, QLatin1Char('b')) + QString(50, QLatin1Char('c'))}});
    const QString datei = path(QStringLiteral("Textbausteine.TBF"));
    const QByteArray heil = tbf();
    struct Fall {
        const char* name;
        // `block` counts from 1, `offset` from 0 within the block. Offset 4 is the link to the
        // next block, offset 10 the letter "T" that every text block carries.
        int block, offset;
        QByteArray bytes;
        std::vector<const char*> meldungen;
    } const faelle[] = {
        {"wrong letter in the second block", 3, 10, "X", {"F002", "F005"}},
        {"the second block links back to the first", 3, 4, zk::MKL(2), {"F001"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from the whole file, so the damage of one case does not carry over into
        // the next.
        QByteArray kaputt = heil;
        kaputt.replace((f.block - 1) * 128 + f.offset, f.bytes.size(), f.bytes);
        zk::test::WriteFile(datei, kaputt);
        for (const char* m : f.meldungen) ui().expectMessage(QString::fromLatin1(m));
        // Opened only after the damaged file has been written, so this object reads nothing of the
        // whole one.
        TextbausteinDateien d(Zugriff::Lesen);
        QString text;
        EXPECT_FALSE(d.textLesen(*d.satz(2), text));
        // Only the first and the last piece are checked; whether the "b" piece is still delivered
        // may differ between the two kinds of damage.
        EXPECT_TRUE(text.startsWith(QString(107, QLatin1Char('a'))));
        EXPECT_FALSE(text.contains(QLatin1Char('c')));
    }
}

TEST_F(Bibliothek, AWriterFollowsItsModuleOrFindsItGone) {
    TextbausteinTest::Anlegen(
        {{QStringLiteral("B"), QStringLiteral("Bau")}, {QStringLiteral("D"), QStringLiteral("Dach")}});
    TextbausteinDateien d(Zugriff::Teilen);
    qint32 gehalten = 3;  // "D" while the window showed it
    const QString tbvPfad = d.verzeichnisPfad();
    // The insertion goes straight through DB_InsertKey on the same path, not through `d`, which is
    // open meanwhile. "A" takes record 2, "B" moves to 3 and "D" to 4, while `gehalten` still says
    // 3.
    ASSERT_EQ(StoreTest::InChild([tbvPfad] {
                  QString key = QStringLiteral("A");
                  qint32 last = 0, recNo = 0;
                  bool done = false;
                  return BIBModul01::DB_InsertKey(tbvPfad, key, 111, 0, last, recNo, done) ? 0 : 1;
              }),
              0);
    const auto name = [](GLTyp::TBVSatz& s) {
        s.Bez = QStringLiteral("Dachrinne").leftJustified(30);
        return true;
    };
    // The key decides, not the number: record 3 is now "B", so aendern looks up "D", writes to
    // record 4 and puts the new number into `gehalten`. Going by the number alone would have
    // renamed "B".
    EXPECT_EQ(d.aendern(gehalten, QStringLiteral("D"), name), TextbausteinDateien::Aenderung::Geschrieben);
    EXPECT_EQ(gehalten, 4);
    EXPECT_EQ(d.satz(3)->Bez.trimmed(), QStringLiteral("Bau")) << "the module now at the old number is kept";
    EXPECT_EQ(d.satz(4)->Bez.trimmed(), QStringLiteral("Dachrinne"));

    // This time the module itself is removed, at the number where it now stands.
    ASSERT_EQ(StoreTest::InChild([tbvPfad] {
                  qint32 recNo = 4;
                  return BIBModul01::DB_Delete(tbvPfad, recNo) ? 0 : 1;
              }),
              0);
    const QByteArray vorher = tbv();
    // With the key gone there is nothing to write: the result is Weg, the number becomes 0 and the
    // directory stays the same byte for byte.
    EXPECT_EQ(d.aendern(gehalten, QStringLiteral("D"), name), TextbausteinDateien::Aenderung::Weg);
    EXPECT_EQ(gehalten, 0);
    EXPECT_EQ(tbv(), vorher);
}

}  // namespace TextbausteinDateienTestDetail

namespace TextbausteinDateienTestDetail {

// The records from `von` to `bis` as satz reads them one by one, up to the
// first it cannot read; and as the pass gives them, up to `hoechstens`.
using Gelesen = std::vector<std::pair<qint32, QByteArray>>;
// The reference for the pass. It begins at record 2 at the earliest, because record 1 is the
// header and no module.
Gelesen EinzelnGelesen(const TextbausteinDateien& d, qint32 von, qint32 bis) {
    Gelesen g;
    for (qint32 r = std::max(von, 2); r <= bis; ++r) {
        const std::optional<GLTyp::TBVSatz> s = d.satz(r);
        if (!s) break;
        g.emplace_back(r, s->toBytes());
    }
    return g;
}
// The callback stores the record first and then says whether to go on, so the record at which the
// pass ends is part of the result. A limit of 1 gives exactly one record, as long as the range has
// any.
Gelesen AmStueck(const TextbausteinDateien& d, qint32 von, qint32 bis, size_t hoechstens = SIZE_MAX) {
    Gelesen g;
    d.saetze(von, bis, [&](qint32 r, const GLTyp::TBVSatz& s) {
        g.emplace_back(r, s.toBytes());
        return g.size() < hoechstens;
    });
    return g;
}

// 600 modules, read in runs of records: every part of the directory, runs
// and their borders, a range past its end, as one read per record gives it;
// a pass its caller ends stops there.
TEST_F(Bibliothek, APassGivesTheRecordsAsReadOneByOne) {
    // 600 modules and the header make 601 records. Names and flags vary, so that a record
    // delivered under a wrong number would show.
    std::vector<TextbausteinTest::Modul> module;
    for (int i = 0; i < 600; ++i)
        module.emplace_back(QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0')),
                            QStringLiteral("Modul %1").arg(i),
                            i % 3 ? QStringLiteral("X") : QStringLiteral("XXXXXXX"));
    TextbausteinTest::Anlegen(module);
    const TextbausteinDateien d(Zugriff::Lesen);
    const qint32 letzter = d.letzterSatz();
    ASSERT_EQ(letzter, 601);
    // A start at 0 must leave out the header, 5 to 4 is an empty range, and 590 to 641 must end at
    // record 601 after twelve records.
    const std::pair<qint32, qint32> bereiche[] = {
        {2, letzter}, {0, letzter},       {2, 2}, {250, 270},
        {257, 258},   {letzter, letzter}, {5, 4}, {590, letzter + 40},
    };
    for (const auto& [von, bis] : bereiche) {
        SCOPED_TRACE(std::to_string(von) + ".." + std::to_string(bis));
        EXPECT_EQ(AmStueck(d, von, bis), EinzelnGelesen(d, von, bis));
    }
    const Gelesen alle = EinzelnGelesen(d, 2, letzter);
    // The limits 255, 256 and 257 end the pass just before, at and just after 256 records; 599
    // ends it one record short of the whole directory.
    for (const size_t n : {size_t(1), size_t(255), size_t(256), size_t(257), size_t(599)})
        EXPECT_EQ(AmStueck(d, 2, letzter, n), Gelesen(alle.begin(), alle.begin() + qsizetype(n))) << n;
}

// A directory cut inside its last record (a copy killed while it grew the
// file): the pass ends before it, as the record read alone is none.
TEST_F(Bibliothek, APassEndsBeforeARecordTheFileHoldsInPart) {
    std::vector<TextbausteinTest::Modul> module;
    for (int i = 0; i < 300; ++i)
        module.emplace_back(QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0')), QString());
    TextbausteinTest::Anlegen(module);
    {
        QFile f(path(QStringLiteral("Textbausteine.TBV")));
        // The 301 records take 38528 bytes. Without the last 20, record 301 keeps only 108 of its
        // 128 bytes, while record 300 is still whole.
        ASSERT_TRUE(f.resize(f.size() - 20));
    }
    const TextbausteinDateien d(Zugriff::Lesen);
    const Gelesen einzeln = EinzelnGelesen(d, 2, 301);
    // Records 2 to 300 are 299. Fixing the count here keeps the comparison below from passing with
    // two results that are both too short.
    ASSERT_EQ(einzeln.size(), 299u);
    EXPECT_EQ(AmStueck(d, 2, 301), einzeln);
}

}  // namespace TextbausteinDateienTestDetail
