// The directory's rows and commands: row texts, saving a row, creating and
// deleting modules, storing a text and changing the font of all texts; each
// writer against a module another program moved or deleted meanwhile.
#include <QTextDocument>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "richtext/core/RtfReader.h"
#include "testsupport/Fixture.h"
#include "texts/core/TBListeLogik.h"
#include "texts/core/TextbausteinDateien.h"
#include "texts/core/tests/TextbausteinTestSupport.h"

namespace TBListeLogikTestDetail {

using Modul = TextbausteinTest::Modul;
using zk::texts::TextbausteinDateien;

// Tests here work on two levels: TBListeLogik with its loaded rows, and the raw file bytes that
// tbv() and tbf() read anew on each call. In the directory file record 1 is the header, so a
// freshly loaded row i belongs to record i + 2. The two anderswo helpers change the file behind
// the loaded rows, after which that relation no longer holds.
class Liste : public zk::test::Fixture {
protected:
    void SetUp() override { zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine")); }
    QByteArray tbv() const { return zk::test::ReadFile(path(QStringLiteral("Textbausteine.TBV"))); }
    QByteArray tbf() const { return zk::test::ReadFile(path(QStringLiteral("Textbausteine.TBF"))); }
    // What another program does meanwhile.
    int anderswoAnlegen(const QString& nr) const {
        const QString datei = path(QStringLiteral("Textbausteine.TBV"));
        return StoreTest::InChild([datei, nr] {
            // Captured values are const inside the lambda, while the insert takes its key and
            // counters as variables it can change, so each gets a local one.
            QString key = nr;
            qint32 last = 0, recNo = 0;
            bool done = false;
            // 0 stands for success, as with an exit code; the tests compare with it before they
            // rely on the changed file.
            return BIBModul01::DB_InsertKey(datei, key, 111, 0, last, recNo, done) ? 0 : 1;
        });
    }
    int anderswoLoeschen(qint32 recNo) const {
        const QString datei = path(QStringLiteral("Textbausteine.TBV"));
        return StoreTest::InChild([datei, recNo] {
            qint32 r = recNo;
            return BIBModul01::DB_Delete(datei, r) ? 0 : 1;
        });
    }
};

TEST_F(Liste, RowTextsAndSavingARow) {
    TextbausteinTest::Anlegen(
        {Modul(QStringLiteral("0001"), QStringLiteral("Erster"), QStringLiteral("X  X  X"), QString(), 0),
         Modul(QStringLiteral("0002"), QStringLiteral("Zweiter"), QStringLiteral("XXXXXXX"), QString(),
               45000)});
    TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen);
    TBListeLogik l(d);
    l.laden();
    ASSERT_EQ(l.zeilen().size(), 2u);
    // The number and name keep the padding of the record, 10 and 30 characters, while the date and
    // the flags are turned into display texts: "X  X  X" gives an "X" at 0, 3 and 6 and empty
    // texts elsewhere.
    const TBListeLogik::Zeile& z = l.zeilen()[0];
    EXPECT_EQ(z.nr, QStringLiteral("0001      "));
    EXPECT_EQ(z.bez, QStringLiteral("Erster").leftJustified(30));
    EXPECT_EQ(z.datum, QString()) << "day 0 shows empty";
    EXPECT_EQ(z.flags, (std::array<QString, 7>{"X", "", "", "X", "", "", "X"}));
    EXPECT_EQ(l.zeilen()[1].datum, BIBModul01::NumToDate(45000));

    // Only exactly "X" sets a flag; a date after 2069 keeps its whole day number.
    TBListeLogik::Zeile neu = l.zeilen()[1];
    neu.bez = QStringLiteral("Zweiter, neu");
    // Only indexes 0 and 4 are exactly "X". The small letter and the one with a space in front
    // must both be stored as not set.
    neu.flags = {"X", "x", " X", "", "X", "", ""};
    neu.datum = QStringLiteral("01.01.2080");
    // The row does not show Reserve, so saving has to carry these bytes over from the record on
    // disk instead of clearing them. They are read before the save for the comparison below.
    const QByteArray reserveVorher = GLTyp::TBVSatz::fromBytes(TextbausteinTest::Satz(tbv(), 3)).Reserve;
    ASSERT_TRUE(l.speichern(1, neu));
    const GLTyp::TBVSatz s = GLTyp::TBVSatz::fromBytes(TextbausteinTest::Satz(tbv(), 3));
    EXPECT_EQ(s.Bez, QStringLiteral("Zweiter, neu").leftJustified(30));
    EXPECT_EQ(s.Datum, BIBModul01::DateToNum(QStringLiteral("01.01.2080")));
    // 32767 is the largest signed 16-bit number, so a day number cut to 16 bits would fail here.
    EXPECT_GT(s.Datum, 32767);
    // A set flag is stored as -1 and an unset one as 0.
    EXPECT_EQ(s.Verwendung[0], -1);
    EXPECT_EQ(s.Verwendung[1], 0);
    EXPECT_EQ(s.Verwendung[2], 0);
    EXPECT_EQ(s.Verwendung[4], -1);
    EXPECT_EQ(s.Reserve, reserveVorher);
    EXPECT_EQ(s.Nr, QStringLiteral("0002      "));
}

// The rows are loaded while B is in record 2 and D in record 3. Inserting A moves them to 3 and 4,
// so saving row 1 by its old position would write "Dachrinne" over B. The save has to look the
// module up by its number.
TEST_F(Liste, SavingARowFollowsItsModuleOrWritesNothing) {
    TextbausteinTest::Anlegen({Modul(QStringLiteral("B"), QStringLiteral("Bau")),
                               Modul(QStringLiteral("D"), QStringLiteral("Dach"))});
    TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen);
    TBListeLogik l(d);
    l.laden();
    TBListeLogik::Zeile z = l.zeilen()[1];
    z.bez = QStringLiteral("Dachrinne");
    ASSERT_EQ(anderswoAnlegen(QStringLiteral("A")), 0);  // "B" and "D" move down
    ASSERT_TRUE(l.speichern(1, z));
    EXPECT_EQ(GLTyp::TBVSatz::fromBytes(TextbausteinTest::Satz(tbv(), 3)).Bez.trimmed(),
              QStringLiteral("Bau"))
        << "the module now in the old record keeps its name";
    EXPECT_EQ(GLTyp::TBVSatz::fromBytes(TextbausteinTest::Satz(tbv(), 4)).Bez.trimmed(),
              QStringLiteral("Dachrinne"));

    // Record 4 is D by now. With its number gone there is no record to write to: the save reports
    // this, returns false and leaves every byte of the directory alone.
    ASSERT_EQ(anderswoLoeschen(4), 0);
    const QByteArray vorher = tbv();
    ui().expectMessage(QStringLiteral("„D“ ist nicht mehr vorhanden"));
    EXPECT_FALSE(l.speichern(1, z));
    EXPECT_EQ(tbv(), vorher);
}

// anlegen returns the row at which the new module stands in the sorted list, or -1 if nothing was
// created. The proposal follows the highest number and does not fill gaps: after 0001 and 0009 it
// is 0010, not 0002.
TEST_F(Liste, CreateProposesTheNextNumberAndFindsItsSortedRow) {
    TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen);
    TBListeLogik l(d);
    l.laden();
    EXPECT_EQ(l.vorschlag(), QStringLiteral("0001"));
    EXPECT_EQ(l.anlegen(QStringLiteral("0001")), 0);
    EXPECT_EQ(l.anlegen(QStringLiteral("0009")), 1);
    EXPECT_EQ(l.vorschlag(), QStringLiteral("0010"));
    EXPECT_EQ(l.anlegen(QStringLiteral("0005")), 1) << "between the others";
    EXPECT_EQ(l.zeilen()[2].nr.trimmed(), QStringLiteral("0009"));
    // An expected message is registered before the call that raises it. The number already exists,
    // so the row count stays at 3.
    ui().expectMessage(QStringLiteral("0005"));
    EXPECT_EQ(l.anlegen(QStringLiteral("0005")), -1);
    EXPECT_EQ(l.zeilen().size(), 3u);
    // An empty number is refused as well, here without an expected message.
    EXPECT_EQ(l.anlegen(QString()), -1);
}

TEST_F(Liste, DeleteTakesTheRowsModuleWhereverItStands) {
    TextbausteinTest::Anlegen({Modul(QStringLiteral("B"), QStringLiteral("Bau")),
                               Modul(QStringLiteral("D"), QStringLiteral("Dach"))});
    TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen);
    TBListeLogik l(d);
    l.laden();
    ASSERT_EQ(anderswoAnlegen(QStringLiteral("A")), 0);
    // Row 0 still shows B, but record 2 now holds A. Deleting by the old position would remove the
    // other program's module.
    ASSERT_TRUE(l.loeschen(0)) << "row 0 shows B, now in record 3";
    l.laden();
    ASSERT_EQ(l.zeilen().size(), 2u);
    EXPECT_EQ(l.zeilen()[0].nr.trimmed(), QStringLiteral("A"));
    EXPECT_EQ(l.zeilen()[1].nr.trimmed(), QStringLiteral("D"));

    ASSERT_EQ(anderswoLoeschen(3), 0);  // D
    ui().expectMessage(QStringLiteral("„D“"));
    // Row 1 is D, which is already gone. The failed delete still brings the rows up to date: one
    // row is left without a call of laden, and row 0 is A for the next delete.
    EXPECT_FALSE(l.loeschen(1));
    ASSERT_EQ(l.zeilen().size(), 1u);
    ASSERT_TRUE(l.loeschen(0));
    EXPECT_TRUE(l.zeilen().empty());
    EXPECT_EQ(tbv().size(), 128) << "the only module deleted: the header only";
}

// textSpeichern takes the Text that textLesen gave, so the test reads again after each successful
// store. The writer has to find B by its number, since A has taken over its old record.
TEST_F(Liste, StoringATextWritesOnlyTxPtrOfTheModule) {
    TextbausteinTest::Anlegen({Modul(QStringLiteral("B"), QStringLiteral("Bau"), QStringLiteral("XXXXXXX"),
                                     QStringLiteral("alt"))});
    TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen);
    TBListeLogik l(d);
    l.laden();
    std::optional<TBListeLogik::Text> t = l.textLesen(0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text, QStringLiteral("alt"));
    ASSERT_EQ(anderswoAnlegen(QStringLiteral("A")), 0);
    EXPECT_EQ(l.textSpeichern(0, QStringLiteral("{\\rtf1 neu\\par\n}"), *t),
              TBListeLogik::Speicherung::Gespeichert);
    const GLTyp::TBVSatz b = GLTyp::TBVSatz::fromBytes(TextbausteinTest::Satz(tbv(), 3));
    EXPECT_EQ(b.Nr.trimmed(), QStringLiteral("B"));
    // The new text starts in the same block as "alt" did, so the old chain is used again and not
    // left behind as waste.
    EXPECT_EQ(b.TxPtr, 2) << "the chain's blocks reused";
    EXPECT_EQ(GLTyp::TBVSatz::fromBytes(TextbausteinTest::Satz(tbv(), 2)).TxPtr, 0) << "A got nothing";

    // An emptied text stores TxPtr 0.
    t = l.textLesen(0);
    EXPECT_EQ(t->text, QStringLiteral("{\\rtf1 neu\\par\n}"));
    EXPECT_EQ(l.textSpeichern(0, QString(), *t), TBListeLogik::Speicherung::Gespeichert);
    EXPECT_EQ(GLTyp::TBVSatz::fromBytes(TextbausteinTest::Satz(tbv(), 3)).TxPtr, 0);

    // Too long: refused, the module keeps its text.
    t = l.textLesen(0);
    ui().expectMessage(QStringLiteral("zu lang"));
    // 107 * 10001 = 1,070,107 characters. The refusal has to come before anything is written, so
    // TxPtr keeps its 0.
    EXPECT_EQ(l.textSpeichern(0, QString(107 * 10001, QLatin1Char('x')), *t),
              TBListeLogik::Speicherung::ZuLang);
    EXPECT_EQ(GLTyp::TBVSatz::fromBytes(TextbausteinTest::Satz(tbv(), 3)).TxPtr, 0);

    // B is in record 3 since A was inserted. A module deleted meanwhile gives the result Weg,
    // distinct from ZuLang, so the caller can tell the two failures apart.
    ASSERT_EQ(anderswoLoeschen(3), 0);
    ui().expectMessage(QStringLiteral("„B“"));
    EXPECT_EQ(l.textSpeichern(0, QStringLiteral("weg"), *t), TBListeLogik::Speicherung::Weg);
}

// The modules 1 to 4 are in records 2 to 5: an RTF text, no text, a plain text and one that is
// damaged below. One run has to treat each kind differently and must not stop at the damaged one.
TEST_F(Liste, TheFontChangeReachesEveryTextLeavesDamagedOnesAndRunsTwiceAlike) {
    TextbausteinTest::Anlegen({
        Modul(QStringLiteral("1"), QStringLiteral("Rtf"), QStringLiteral("XXXXXXX"),
              QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b fett} normal\\par zweite}")),
        Modul(QStringLiteral("2"), QStringLiteral("ohne Text")),
        Modul(QStringLiteral("3"), QStringLiteral("Plain"), QStringLiteral("XXXXXXX"),
              QStringLiteral("Nur Text")),
        Modul(QStringLiteral("4"), QStringLiteral("Kaputt"), QStringLiteral("XXXXXXX"),
              QString(300, QLatin1Char('k'))),
    });
    // The chain of module 4 gets a wrong letter in its second block.
    TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen);
    const qint32 kaputt = d.satz(5)->TxPtr;
    {
        QByteArray f = tbf();
        // Blocks of 128 bytes are counted from 1, so block n starts at (n - 1) * 128. The second
        // block of the chain is kaputt + 1; with kaputt at 6 the changed byte would be at 6 * 128
        // + 10 = 778.
        f[(kaputt + 1 - 1) * 128 + 10] = 'X';
        zk::test::WriteFile(path(QStringLiteral("Textbausteine.TBF")), f);
    }
    // The three blocks of the damaged chain, copied after the damage was done, so the comparison
    // shows whether the run touched them.
    const QByteArray kaputtVorher = tbf().mid((kaputt - 1) * 128, 3 * 128);
    TBListeLogik l(d);
    l.laden();
    // Both messages have to be registered before the run, and once more before the second run,
    // which meets the same damage again.
    ui().expectMessage(QStringLiteral("F002"));
    ui().expectMessage(QStringLiteral("F005"));
    QList<qint32> fortschritt;
    const QStringList uebergangen =
        l.schriftAendern(QStringLiteral("Times New Roman"), [&fortschritt](qint32 r) { fortschritt << r; });
    // The return value lists the numbers of the modules that were passed over, not their records:
    // "4", although it stands in record 5.
    EXPECT_EQ(uebergangen, QStringList{"4"});
    EXPECT_EQ(tbf().mid((kaputt - 1) * 128, 3 * 128), kaputtVorher) << "the damaged text is left as it is";
    EXPECT_EQ(d.satz(5)->TxPtr, kaputt);
    EXPECT_EQ(d.satz(3)->TxPtr, 0) << "no text, none made";
    // Records 2 and 4 hold the RTF and the plain text. Both must come out as RTF in the new font,
    // so the plain text is converted, and the old font must have left the font table.
    for (qint32 r : {2, 4}) {
        QString text;
        ASSERT_TRUE(d.textLesen(*d.satz(r), text));
        EXPECT_TRUE(text.startsWith(QStringLiteral("{\\rtf"))) << r;
        EXPECT_TRUE(text.contains(QStringLiteral("Times New Roman"))) << r;
        EXPECT_FALSE(text.contains(QStringLiteral("Arial;"))) << r;
    }
    QString eins;
    d.textLesen(*d.satz(2), eins);
    EXPECT_TRUE(eins.contains(QStringLiteral("\\b"))) << "the other formats stay";

    // A second run: the same bytes.
    const QByteArray erste = tbf(), ersteTbv = tbv();
    ui().expectMessage(QStringLiteral("F002"));
    ui().expectMessage(QStringLiteral("F005"));
    l.schriftAendern(QStringLiteral("Times New Roman"));
    EXPECT_EQ(tbf(), erste);
    EXPECT_EQ(tbv(), ersteTbv);
}

TEST_F(Liste, TheFontChangeEndsWithOneParagraphEnd) {
    // The RTF ends with its paragraph end right before the brace, so a
    // second run adds no empty paragraph.
    const QString eins =
        TBListeLogik::SchriftSetzen(QStringLiteral("{\\rtf1 a\\par b}"), QStringLiteral("Arial"));
    // Setting the same font on its own result must give the identical string, otherwise the texts
    // would grow with every font change.
    EXPECT_EQ(TBListeLogik::SchriftSetzen(eins, QStringLiteral("Arial")), eins);
    QTextDocument doc;
    zk::rtf::Read(zk::ToAnsi(eins), doc);
    // "a" and "b" are the two paragraphs; the closing paragraph end must not be read as the start
    // of a third, empty one.
    EXPECT_EQ(doc.blockCount(), 2);
}

}  // namespace TBListeLogikTestDetail
