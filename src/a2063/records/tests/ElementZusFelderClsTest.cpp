// The additional-field records of the price elements in a chain file:
// their lengths in lines with the NUL fill, the read rules of small
// numbers, blank records, blocks reused in place, positions no field covers
// kept, short stored records, the calls on the chain file handed at
// construction and a write without an open file.
#include <memory>

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include "a2063/records/ElementZusFelderCls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace ElementZusFelderClsTestDetail {

using zk::a2063::ElementZusatzSatz;

// Owner keys in these cases are padded to 15 characters, here five of text and ten blanks. A chain
// is stored under its owner, so the helpers take the same key for writing and reading.
const QString kBesitzer = QStringLiteral("M4711          ");

// Gives each case an open chain file of its own and the helpers to look at a chain either joined
// or as stored. kette_.letzter moves on as blocks are added, so the cases compare it before and
// after a write to see how many blocks it took.
class ElementZusFelderClsTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        // The path is kept in kette_ because a later case opens the same file a second time
        // through it.
        kette_.pfad = path(QStringLiteral("P.BMF"));
        ASSERT_TRUE(BIBModul01::DB_Open(kette_.pfad, 200, kette_.kanal, kette_.letzter, warOffen_));
    }
    void TearDown() override { BIBModul01::DB_Close(kette_.kanal, warOffen_); }

    // The record text of the chain at `anfang`, as the chain layer joins it.
    QString roh(qint32 anfang, const QString& besitzer = kBesitzer) {
        // Index 0 stays unused: the lines' blocks lie at 1 to 100 and the end mark takes 101,
        // hence 102 entries. The read starts from the block put at index 1.
        QList<qint32> bloecke(102, 0);
        bloecke[1] = anfang;
        QString text;
        // Mode 1 reads, mode 2 in the cases below writes. EXPECT is used because an ASSERT cannot
        // stand in a function that returns a value.
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, 102, QStringLiteral("F"), besitzer, kette_.kanal,
                                             kette_.letzter, bloecke, text, 0));
        return text;
    }

    // The chain's lines as stored, with their fill.
    QByteArray zeilen(qint32 anfang, qint16& anzahl, const QString& besitzer = kBesitzer) {
        QStringList z(101);
        QList<qint32> bloecke(102, 0);
        bloecke[1] = anfang;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), 102, QStringLiteral("F"), besitzer, kette_.kanal,
                                              kette_.letzter, z, bloecke, anzahl));
        QByteArray b;
        // Only indexes 1 to anzahl hold lines. ToAnsi gives one byte a character, so offsets into
        // the result are record positions less 1.
        for (int i = 1; i <= anzahl; ++i) b += zk::ToAnsi(z.at(i));
        return b;
    }

    // Hands over kette_.letzter itself, which the write raises for each new block. The returned
    // pointer replaces the one handed in, as a calling owner would store it.
    qint32 schreiben(ElementZusatzSatz& s, qint32 ptr, const QString& besitzer = kBesitzer) {
        return s.WriteZuatzFelder(besitzer, ptr, kette_.kanal, kette_.letzter);
    }
    void lesen(ElementZusatzSatz& s, qint32 ptr, const QString& besitzer = kBesitzer) {
        // The read takes the pointer before the owner, the write the owner before the pointer.
        s.ReadZuatzFelder(ptr, besitzer, kette_.kanal, kette_.letzter);
    }

    zk::office::ElementDatei kette_;
    bool warOffen_ = false;
};

// Any name other than BL, BA and BM gives the BG record, so a mistyped name in a case would not be
// noticed here.
std::unique_ptr<ElementZusatzSatz> neu(const std::string& klasse) {
    if (klasse == "BL") return std::make_unique<BLZusFelderCls>();
    if (klasse == "BA") return std::make_unique<BAZusFelderCls>();
    if (klasse == "BM") return std::make_unique<BMZusFelderCls>();
    return std::make_unique<BGZusFelderCls>();
}

TEST_F(ElementZusFelderClsTest, NewRecordsTakeTheirLinesWithTheNulFillAndReadBack) {
    struct Fall {
        const char* klasse;
        int laenge, zeilen;
        int bezeichnung;  // position of the name in the second language
    };
    // Lines are 102 characters, so 44 takes one, 116 takes two (102 + 14) and 256 takes three (204
    // + 52).
    const Fall faelle[] = {{"BL", 44, 1, 1}, {"BA", 44, 1, 1}, {"BM", 256, 3, 197}, {"BG", 116, 2, 33}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.klasse);
        std::unique_ptr<ElementZusatzSatz> satz = neu(f.klasse);
        EXPECT_EQ(satz->satzLaenge(), f.laenge);
        // Five characters too many: without the cut they would run into the unit, which follows
        // the name directly.
        satz->setBezeichnungZweitSprache(QString(45, QLatin1Char('n')));  // cut to 40
        satz->setEinheitZweitSprache(QStringLiteral("h"));
        // Taken anew in each round, since the records of the rounds before stay in the file.
        const qint32 vorher = kette_.letzter;
        const qint32 anfang = schreiben(*satz, 0);
        EXPECT_EQ(anfang, vorher + 1);
        EXPECT_EQ(kette_.letzter, vorher + f.zeilen);

        qint16 anzahl = 0;
        const QByteArray b = zeilen(anfang, anzahl);
        EXPECT_EQ(anzahl, f.zeilen);
        EXPECT_EQ(b.size(), f.zeilen * 102);
        // The fill runs from the record's end to the end of its last line: 58 bytes for 44, 50 for
        // 256 and 88 for 116.
        EXPECT_EQ(b.mid(f.laenge), QByteArray(f.zeilen * 102 - f.laenge, '\0')) << "the last line's NUL fill";
        // The 44 bytes span the name's 40 and the unit's 4, so the check covers both the cut of
        // the name and the blank padding of "h".
        EXPECT_EQ(b.mid(f.bezeichnung - 1, 44), QByteArray(40, 'n') + QByteArray("h   "));

        // A second object reads, so the values can only come from the file and not from the
        // setters above.
        std::unique_ptr<ElementZusatzSatz> l = neu(f.klasse);
        lesen(*l, anfang);
        EXPECT_EQ(l->BezeichnungZweitSprache(), QString(40, QLatin1Char('n')));
        EXPECT_EQ(l->EinheitZweitSprache(), QStringLiteral("h"));
    }
}

TEST_F(ElementZusFelderClsTest, EquipmentNumbersAndTheirReadRules) {
    BGZusFelderCls g;
    g.setAVMin(-5.0);
    g.setAVMax(7.5);
    g.setmonAVProz(-5.0);
    g.setmonRepProz(0.00000005);
    g.setGemKostenAVP(1.0);
    g.setGemKostenRepLP(2.0);
    g.setGemKostenRepSP(3.0);
    g.setAndKostenL(4.0);
    g.setAndKostenS(5.0);
    const QString besitzer = QStringLiteral("G4711          ");
    const qint32 anfang = schreiben(g, 0, besitzer);
    ASSERT_GT(anfang, 0);
    const QByteArray bytes = zk::ToAnsi(roh(anfang, besitzer));
    // Four Doubles fill 1 to 32, the name and unit 33 to 76, and five more Doubles 77 to 116,
    // which is the record's length.
    const struct {
        int position;
        double wert;
    } lagen[] = {{1, -5.0}, {9, 7.5},  {17, -5.0}, {25, 0.00000005}, {77, 1.0},
                 {85, 2.0}, {93, 3.0}, {101, 4.0}, {109, 5.0}};
    // The write stores numbers as they are set, -5.0 and 0.00000005 included. The rule for small
    // numbers belongs to the read alone.
    for (const auto& l : lagen) EXPECT_EQ(bytes.mid(l.position - 1, 8), zk::MKD(l.wert)) << l.position;

    BGZusFelderCls l;
    lesen(l, anfang, besitzer);
    EXPECT_EQ(l.AVMin(), -5.0) << "read as stored";
    EXPECT_EQ(l.AVMax(), 7.5);
    // The rule compares with 0.0000001 and not with the absolute value, so -5.0 becomes 0 as well.
    // AVMin has no such rule and keeps the same -5.0.
    EXPECT_EQ(l.monAVProz(), 0.0) << "below 0.0000001";
    EXPECT_EQ(l.monRepProz(), 0.0);
    EXPECT_EQ(l.GemKostenAVP(), 1.0);
    EXPECT_EQ(l.GemKostenRepLP(), 2.0);
    EXPECT_EQ(l.GemKostenRepSP(), 3.0);
    EXPECT_EQ(l.AndKostenL(), 4.0);
    EXPECT_EQ(l.AndKostenS(), 5.0);

    // A chain start of 0 empties an object that read a record before.
    l.setBezeichnungZweitSprache(QStringLiteral("x"));
    // The object still holds -5.0, 5.0 and "x" here, so a field the read failed to reset would
    // show.
    lesen(l, 0, besitzer);
    EXPECT_EQ(l.AVMin(), 0.0);
    EXPECT_EQ(l.AndKostenS(), 0.0);
    EXPECT_EQ(l.BezeichnungZweitSprache(), QString());
}

TEST_F(ElementZusFelderClsTest, BlankRecordsWriteNothing) {
    for (const char* klasse : {"BA", "BL", "BM"}) {
        SCOPED_TRACE(klasse);
        std::unique_ptr<ElementZusatzSatz> a = neu(klasse);
        // A text of blanks counts like one never set.
        a->setBezeichnungZweitSprache(QStringLiteral("   "));
        const qint32 vorher = kette_.letzter;
        // 0 tells the owner that it has no record, and the unchanged highest block shows that none
        // was taken on the way. For BM this holds although its record also has two numbers, left
        // unset here.
        EXPECT_EQ(schreiben(*a, 0), 0);
        EXPECT_EQ(kette_.letzter, vorher);
    }
}

TEST_F(ElementZusFelderClsTest, RewritesReuseTheBlocksAndKeepUncoveredPositions) {
    // A material record whose references and reserved positions another
    // part of the program filled.
    QString text = QStringLiteral("REF-4711").leftJustified(139) + QStringLiteral("RESERVIERT-18-ZEI") +
                   QStringLiteral("X");
    // Filled to the full 256 characters so that the chain already has its three lines. A shorter
    // one would need new blocks at the rewrite and spoil the count below.
    text = text.leftJustified(256);
    QList<qint32> bloecke(102, 0);
    // With index 1 at 0 the write starts a new chain and leaves its first block there.
    ASSERT_TRUE(BIBModul01::DB_TextLines(2, 102, QStringLiteral("F"), kBesitzer, kette_.kanal, kette_.letzter,
                                         bloecke, text, 0));
    const qint32 anfang = bloecke[1];
    const qint32 hoechster = kette_.letzter;

    BMZusFelderCls m;
    lesen(m, anfang);
    EXPECT_EQ(m.Artikelnummer(), QStringLiteral("REF-4711"));
    m.setMatGemKosten(12.5);
    m.setNebMat(0.00000005);
    EXPECT_EQ(schreiben(m, anfang), anfang);
    // A fresh object that never read the record writes it in place too.
    BMZusFelderCls w;
    w.setArtikelnummer(QStringLiteral("NEU"));
    // The object w knows nothing of the stored record, so the write itself has to find the chain's
    // blocks and the characters outside its fields.
    EXPECT_EQ(schreiben(w, anfang), anfang);
    EXPECT_EQ(kette_.letzter, hoechster) << "the record's blocks are reused in place";

    const QString danach = roh(anfang);
    // The new text covers all 15 places. Without the padding the end of the old one would remain,
    // as in "NEU-4711".
    EXPECT_EQ(danach.left(15), QStringLiteral("NEU").leftJustified(15));
    // These are positions 140 to 157, between ReferenznummerKuerzel (127 to 139) and
    // Herstellertype (158 on).
    EXPECT_EQ(danach.mid(139, 18), QStringLiteral("RESERVIERT-18-ZEIX"));
    BMZusFelderCls l;
    lesen(l, anfang);
    // The 12.5 stored by m is gone: a write puts in every field of its object, also those never
    // set. To change one field, read the record first.
    EXPECT_EQ(l.MatGemKosten(), 0.0) << "the fresh object's fields replaced the stored ones";
    EXPECT_EQ(l.NebMat(), 0.0);
}

TEST_F(ElementZusFelderClsTest, MaterialReferencesAtTheirPositions) {
    struct Feld {
        const char* name;
        int position, breite;
        // The getter as a member pointer, so that one loop can compare the field by its getter, by
        // its name and by its bytes.
        QString (BMZusFelderCls::*lesen)() const;
    };
    const Feld felder[] = {
        {"Artikelnummer", 1, 15, &BMZusFelderCls::Artikelnummer},
        {"EANnummer", 16, 18, &BMZusFelderCls::EANnummer},
        {"AlternativArtikelnummer", 34, 15, &BMZusFelderCls::AlternativArtikelnummer},
        {"AlternativArtikelnummernKuerzel", 49, 13, &BMZusFelderCls::AlternativArtikelnummernKuerzel},
        {"Herstellernummer", 62, 35, &BMZusFelderCls::Herstellernummer},
        {"HerstellernummernKuerzel", 97, 13, &BMZusFelderCls::HerstellernummernKuerzel},
        {"Referenznummer", 110, 17, &BMZusFelderCls::Referenznummer},
        {"ReferenznummerKuerzel", 127, 13, &BMZusFelderCls::ReferenznummerKuerzel},
        {"Herstellertype", 158, 35, &BMZusFelderCls::Herstellertype},
        {"DatumDerLetztenSynch", 193, 4, &BMZusFelderCls::DatumDerLetztenSynch},
    };
    BMZusFelderCls m;
    // The loop variable has to be a reference: the letter comes from its distance to the array's
    // start, "a" for the first field up to "j" for the tenth.
    for (const Feld& f : felder) {
        // Each field filled beyond its width with its own letter.
        const QChar c(u'a' + static_cast<int>(&f - felder));
        // Three characters more than fit, so a missing cut would carry a letter into the following
        // field.
        ASSERT_TRUE(m.Setzen(QLatin1StringView(f.name), QString(f.breite + 3, c), 0.0));
    }
    m.setNebMat(2.5);
    EXPECT_FALSE(m.Setzen(QLatin1StringView("AVMin"), QString(), 1.0)) << "not a material field";
    const qint32 anfang = schreiben(m, 0);
    ASSERT_GT(anfang, 1);
    const QString satz = roh(anfang);
    EXPECT_EQ(satz.mid(139, 18), QString(18, u' ')) << "reserved positions of a new record are blank";
    // NebMat is the record's last field, at 249 to 256.
    EXPECT_EQ(zk::ToAnsi(satz.mid(248, 8)), zk::MKD(2.5));
    BMZusFelderCls l;
    lesen(l, anfang);
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.position);
        const QString erwartet(f.breite, QChar(u'a' + static_cast<int>(&f - felder)));
        EXPECT_EQ(satz.mid(f.position - 1, f.breite), erwartet);
        EXPECT_EQ((l.*f.lesen)(), erwartet);
        EXPECT_EQ(l.Wert(QLatin1StringView(f.name)).toString(), erwartet);
    }
    EXPECT_EQ(l.NebMat(), 2.5);
}

// A record stored shorter than its length (another program's) reads the
// missing characters as blanks, and a write makes it whole.
TEST_F(ElementZusFelderClsTest, ShortStoredRecordsReadAsBlanksAndAreMadeWhole) {
    // 37 characters in all: the name starts at 33, and everything from 38 on is missing.
    QString text = QStringLiteral("AB").leftJustified(32) + QStringLiteral("Walze");
    QList<qint32> bloecke(102, 0);
    const QString besitzer = QStringLiteral("G0815          ");
    ASSERT_TRUE(BIBModul01::DB_TextLines(2, 102, QStringLiteral("F"), besitzer, kette_.kanal, kette_.letzter,
                                         bloecke, text, 0));
    const qint32 anfang = bloecke[1];
    BGZusFelderCls g;
    lesen(g, anfang, besitzer);
    EXPECT_EQ(g.BezeichnungZweitSprache(), QStringLiteral("Walze"));
    // This Double lies at 77 to 84, past the stored 37 characters.
    EXPECT_EQ(g.GemKostenAVP(), 0.0) << "bytes not all there";
    EXPECT_EQ(g.AndKostenS(), 0.0);
    g.setAndKostenS(9.0);
    const qint32 hoechster = kette_.letzter;
    const qint32 neuAnfang = schreiben(g, anfang, besitzer);
    EXPECT_EQ(neuAnfang, anfang);
    EXPECT_EQ(kette_.letzter, hoechster + 1) << "the second line of the whole record is new";
    qint16 anzahl = 0;
    const QByteArray b = zeilen(anfang, anzahl, besitzer);
    EXPECT_EQ(anzahl, 2);
    // "AB" and six blanks are the 8 bytes of AVMin. It is read as stored, without the rule for
    // small numbers, so the same bytes come back at the write.
    EXPECT_EQ(b.left(2), QByteArray("AB"));
    EXPECT_EQ(b.mid(72, 4), QByteArray("    "));
    EXPECT_EQ(b.mid(108, 8), zk::MKD(9.0));
    EXPECT_EQ(b.mid(116), QByteArray(88, '\0'));
}

TEST_F(ElementZusFelderClsTest, CallsOnTheChainFileOfTheConstructionAndWithoutAFile) {
    BLZusFelderCls l(&kette_);
    l.setBezeichnungZweitSprache(QStringLiteral("Maurer"));
    const qint32 vorher = kette_.letzter;
    // The form with two arguments uses the chain file given to the constructor and raises its
    // highest block in kette_ directly.
    const qint32 anfang = l.WriteZuatzFelder(QStringLiteral("L1             "), 0);
    EXPECT_EQ(anfang, vorher + 1);
    EXPECT_EQ(kette_.letzter, vorher + 1);
    BLZusFelderCls r(&kette_);
    r.ReadZuatzFelder(anfang, QStringLiteral("L1             "));
    EXPECT_EQ(r.BezeichnungZweitSprache(), QStringLiteral("Maurer"));

    // Without a chain file nothing is read or written: the pointer stays.
    BLZusFelderCls ohne;
    ohne.setBezeichnungZweitSprache(QStringLiteral("Maurer"));
    EXPECT_EQ(ohne.WriteZuatzFelder(QStringLiteral("L1             "), 17), 17);
    EXPECT_EQ(ohne.WriteZuatzFelder(QStringLiteral("L1             "), 0), 0);
    // The read still resets the fields when there is no file, so "Maurer" does not survive it.
    ohne.ReadZuatzFelder(anfang, QStringLiteral("L1             "));
    EXPECT_EQ(ohne.BezeichnungZweitSprache(), QString());
    EXPECT_EQ(kette_.letzter, vorher + 1);
}

// A write the chain file refuses ends with the pointer it was handed and
// leaves the stored record as it was.
TEST_F(ElementZusFelderClsTest, ARefusedWriteKeepsThePointerAndTheRecord) {
    BMZusFelderCls m;
    m.setArtikelnummer(QStringLiteral("ALT"));
    const qint32 anfang = schreiben(m, 0);
    ASSERT_GT(anfang, 1);
    zk::office::ElementDatei nurLesen;
    nurLesen.pfad = kette_.pfad;
    bool offen = false;
    // A second channel on the same file, opened with 202 where the fixture uses 200. Writes
    // through it are refused.
    ASSERT_TRUE(BIBModul01::DB_Open(nurLesen.pfad, 202, nurLesen.kanal, nurLesen.letzter, offen));
    m.setArtikelnummer(QStringLiteral("NEU"));
    // Has to stand before the write, which reports its failure while it runs.
    errors().expect(zk::ErrAnswer::Cancel);
    EXPECT_EQ(m.WriteZuatzFelder(kBesitzer, anfang, nurLesen.kanal, nurLesen.letzter), anfang);
    BIBModul01::DB_Close(nurLesen.kanal, offen);
    BMZusFelderCls l;
    // Reads through the fixture's own channel, so the check sees what the file holds and not what
    // the refused write had in hand.
    lesen(l, anfang);
    EXPECT_EQ(l.Artikelnummer(), QStringLiteral("ALT"));
}

}  // namespace ElementZusFelderClsTestDetail
