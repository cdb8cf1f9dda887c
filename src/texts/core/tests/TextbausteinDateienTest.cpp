// The library files: how texts are cut into blocks and rejoined, how modules
// are inserted and deleted, damaged chains, and writers whose module another
// program moved or deleted meanwhile.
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
    void SetUp() override { zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine")); }
    QByteArray tbv() const { return zk::test::ReadFile(path(QStringLiteral("Textbausteine.TBV"))); }
    QByteArray tbf() const { return zk::test::ReadFile(path(QStringLiteral("Textbausteine.TBF"))); }
    // The text piece of block `block` (bytes 22 to 128).
    QString stueck(int block) const { return zk::FromAnsi(tbf().mid((block - 1) * 128 + 21, 107)); }
};

TEST_F(Bibliothek, TextsAreCutIntoPiecesOf107AndRejoined) {
    const QString k3 = QString(3 * 107, QLatin1Char('r'));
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
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString nr = QString::number(++nummer);
        TextbausteinDateien d(Zugriff::Teilen);
        ASSERT_GE(d.anlegen(nr), 2);
        const qint32 vorher = zk::CVL(tbf().left(4));
        QList<qint32> bloecke(TextbausteinDateien::kBlockListe, 0);
        qint32 txPtr = -5;
        ASSERT_TRUE(d.textSchreiben(nr, f.text, bloecke, txPtr));
        EXPECT_EQ(txPtr, vorher + 1);
        EXPECT_EQ(zk::CVL(tbf().left(4)), vorher + f.bloecke);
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
    EXPECT_EQ(stueck(zweiter), QStringLiteral("b") + QString(106, QLatin1Char(' ')));
    EXPECT_EQ(tbf().mid((zweiter - 1) * 128 + 10, 11), QByteArray("T3         "));
}

TEST_F(Bibliothek, RewritingReusesTheChainsBlocks) {
    TextbausteinDateien d(Zugriff::Teilen);
    ASSERT_GE(d.anlegen(QStringLiteral("A")), 2);
    QList<qint32> bloecke(TextbausteinDateien::kBlockListe, 0);
    qint32 txPtr = 0;
    ASSERT_TRUE(d.textSchreiben(QStringLiteral("A"), QString(5 * 107, QLatin1Char('5')), bloecke, txPtr));
    EXPECT_EQ(txPtr, 2);
    EXPECT_EQ(zk::CVL(tbf().left(4)), 6);

    GLTyp::TBVSatz satz;
    satz.Nr = TextbausteinDateien::Schluessel(QStringLiteral("A"));
    satz.TxPtr = txPtr;
    QString text;
    ASSERT_TRUE(d.textLesen(satz, text, bloecke));
    ASSERT_TRUE(d.textSchreiben(QStringLiteral("A"), QString(3 * 107, QLatin1Char('3')), bloecke, txPtr));
    EXPECT_EQ(txPtr, 2);
    EXPECT_EQ(zk::CVL(tbf().left(4)), 6) << "three blocks reused, two left unlinked";
    EXPECT_EQ(stueck(6), QString(107, QLatin1Char('5')));

    // A chain of 5 read back and rewritten with 8: five reused, three appended.
    ASSERT_GE(d.anlegen(QStringLiteral("B")), 2);
    GLTyp::TBVSatz b;
    b.Nr = TextbausteinDateien::Schluessel(QStringLiteral("B"));
    QList<qint32> bb(TextbausteinDateien::kBlockListe, 0);
    ASSERT_TRUE(d.textSchreiben(QStringLiteral("B"), QString(5 * 107, QLatin1Char('5')), bb, b.TxPtr));
    EXPECT_EQ(b.TxPtr, 7);
    ASSERT_TRUE(d.textLesen(b, text, bb));
    ASSERT_TRUE(d.textSchreiben(QStringLiteral("B"), QString(8 * 107, QLatin1Char('8')), bb, b.TxPtr));
    EXPECT_EQ(b.TxPtr, 7);
    EXPECT_EQ(zk::CVL(tbf().left(4)), 14);
    ASSERT_TRUE(d.textLesen(b, text, bb));
    EXPECT_EQ(text, QString(8 * 107, QLatin1Char('8')));
    EXPECT_EQ(QList<qint32>(bb.begin() + 1, bb.begin() + 10),
              (QList<qint32>{7, 8, 9, 10, 11, 12, 13, 14, 0}));

    // An empty text writes nothing and yields 0; the old chain stays.
    const QByteArray vorher = tbf();
    ASSERT_TRUE(d.textSchreiben(QStringLiteral("A"), QString(), bloecke, txPtr));
    EXPECT_EQ(txPtr, 0);
    EXPECT_EQ(tbf(), vorher);
}

TEST_F(Bibliothek, ModulesAreInsertedSortedAndRefusedTwice) {
    {
        TextbausteinDateien d(Zugriff::Teilen);
        EXPECT_EQ(d.letzterSatz(), 1);
        EXPECT_EQ(tbv().size(), 128) << "a new library is its header only";
        ASSERT_EQ(d.anlegen(QStringLiteral("abd")), 2);
        EXPECT_EQ(tbv().size(), 256);
        ASSERT_EQ(d.anlegen(QStringLiteral("abc")), 2);
        ui().expectMessage(QStringLiteral("ABC"));
        EXPECT_EQ(d.anlegen(QStringLiteral("abc")), 0);
        EXPECT_EQ(d.letzterSatz(), 3);
    }
    const QByteArray satz = TextbausteinTest::Satz(tbv(), 2);
    EXPECT_EQ(satz.left(10), QByteArray("ABC       "));
    EXPECT_EQ(TextbausteinTest::Satz(tbv(), 3).left(10), QByteArray("ABD       "));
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
    TextbausteinTest::Anlegen(
        {{QStringLiteral("1"), QStringLiteral("Eins"), QStringLiteral("XXXXXXX"),
          QString(107, QLatin1Char('a')) + QString(107, QLatin1Char('b')) + QString(50, QLatin1Char('c'))}});
    const QString datei = path(QStringLiteral("Textbausteine.TBF"));
    const QByteArray heil = tbf();
    struct Fall {
        const char* name;
        int block, offset;
        QByteArray bytes;
        std::vector<const char*> meldungen;
    } const faelle[] = {
        {"wrong letter in the second block", 3, 10, "X", {"F002", "F005"}},
        {"the second block links back to the first", 3, 4, zk::MKL(2), {"F001"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QByteArray kaputt = heil;
        kaputt.replace((f.block - 1) * 128 + f.offset, f.bytes.size(), f.bytes);
        zk::test::WriteFile(datei, kaputt);
        for (const char* m : f.meldungen) ui().expectMessage(QString::fromLatin1(m));
        TextbausteinDateien d(Zugriff::Lesen);
        QString text;
        EXPECT_FALSE(d.textLesen(*d.satz(2), text));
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
    EXPECT_EQ(d.aendern(gehalten, QStringLiteral("D"), name), TextbausteinDateien::Aenderung::Geschrieben);
    EXPECT_EQ(gehalten, 4);
    EXPECT_EQ(d.satz(3)->Bez.trimmed(), QStringLiteral("Bau")) << "the module now at the old number is kept";
    EXPECT_EQ(d.satz(4)->Bez.trimmed(), QStringLiteral("Dachrinne"));

    ASSERT_EQ(StoreTest::InChild([tbvPfad] {
                  qint32 recNo = 4;
                  return BIBModul01::DB_Delete(tbvPfad, recNo) ? 0 : 1;
              }),
              0);
    const QByteArray vorher = tbv();
    EXPECT_EQ(d.aendern(gehalten, QStringLiteral("D"), name), TextbausteinDateien::Aenderung::Weg);
    EXPECT_EQ(gehalten, 0);
    EXPECT_EQ(tbv(), vorher);
}

}  // namespace TextbausteinDateienTestDetail
