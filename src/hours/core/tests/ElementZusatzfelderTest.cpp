// The additional-field records of the price elements in a chain file:
// their lengths in lines, the read rules of small numbers, blank records,
// blocks reused in place and positions no field covers kept.
#include <QList>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordFileStore.h"
#include "hours/core/ElementZusatzfelder.h"
#include "testsupport/Fixture.h"

namespace ElementZusatzfelderTestDetail {

using zk::hours::Zusatzfeld;

// The kind's letter and the key padded to 14 characters, 15 in all, the same form of owner the
// element lists use.
const QString kBesitzer = QStringLiteral("M4711          ");

// Works on a single chain file without any element lists. The record objects get a pointer to
// `kette_`, so they share its channel and its highest block number, and the tests can tell from
// `letzter` how many blocks a write took.
class ElementZusatzfelderTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        QString p = path(QStringLiteral("P.BMF"));
        ASSERT_TRUE(BIBModul01::DB_Open(p, 200, kette_.kanal, kette_.letzter, warOffen_));
        kette_.pfad = p;
    }
    // The flag filled by the opening call is handed back here, so closing knows whether the file
    // was open before.
    void TearDown() override { BIBModul01::DB_Close(kette_.kanal, warOffen_); }

    // The record text of the chain at `anfang`, as the chain layer joins it.
    QString roh(qint32 anfang, const QString& besitzer = kBesitzer) {
        // For reading, the start goes into index 1 and the call fills in the text. The owner has
        // to be the one the chain was written with, hence the parameter.
        QList<qint32> bloecke(102, 0);
        bloecke[1] = anfang;
        QString text;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, 102, QStringLiteral("F"), besitzer, kette_.kanal,
                                             kette_.letzter, bloecke, text, 0));
        return text;
    }

    zk::office::ElementDatei kette_;
    bool warOffen_ = false;
};

// A fresh record takes a fixed number of blocks by class, 1 to 3, and starts directly after the
// highest block so far.
TEST_F(ElementZusatzfelderTest, NewRecordsTakeTheirLinesAndReadBack) {
    struct Fall {
        const char* klasse;
        std::unique_ptr<zk::hours::ElementZusatzSatz> satz;
        int zeilen;
    };
    Fall faelle[] = {
        {"BL", std::make_unique<BLZusFelderCls>(&kette_), 1},
        {"BA", std::make_unique<BAZusFelderCls>(&kette_), 1},
        {"BM", std::make_unique<BMZusFelderCls>(&kette_), 3},
        {"BG", std::make_unique<BGZusFelderCls>(&kette_), 2},
    };
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.klasse);
        // The name has 43 characters and the field 40. The cut falls right after "than", which is
        // why the value read back ends there.
        f.satz->setBezeichnungZweitSprache(QStringLiteral("Name in the second language, longer than 40"));
        f.satz->setEinheitZweitSprache(QStringLiteral("h"));
        // Not every class has these two number fields. Where one is missing the call returns false
        // and changes nothing, so the table can treat all classes alike.
        f.satz->Setzen(Zusatzfeld::NebMat, QString(), 2.5);
        f.satz->Setzen(Zusatzfeld::AndKostenS, QString(), 3.5);
        const qint32 vorher = kette_.letzter;
        const qint32 anfang = f.satz->WriteZuatzFelder(kBesitzer, 0);
        EXPECT_EQ(anfang, vorher + 1);
        EXPECT_EQ(kette_.letzter, vorher + f.zeilen);

        std::unique_ptr<zk::hours::ElementZusatzSatz> neu;
        // A new object does the reading, so the values can only come from the file. The class name
        // is turned into a std::string because comparing two char pointers would compare
        // addresses.
        if (std::string(f.klasse) == "BL") neu = std::make_unique<BLZusFelderCls>(&kette_);
        if (std::string(f.klasse) == "BA") neu = std::make_unique<BAZusFelderCls>(&kette_);
        if (std::string(f.klasse) == "BM") neu = std::make_unique<BMZusFelderCls>(&kette_);
        if (std::string(f.klasse) == "BG") neu = std::make_unique<BGZusFelderCls>(&kette_);
        neu->ReadZuatzFelder(anfang, kBesitzer);
        EXPECT_EQ(neu->BezeichnungZweitSprache(), QStringLiteral("Name in the second language, longer than"));
        EXPECT_EQ(neu->EinheitZweitSprache(), QStringLiteral("h"));
    }
}

TEST_F(ElementZusatzfelderTest, EquipmentNumbersAndTheirReadRules) {
    BGZusFelderCls g(&kette_);
    g.Setzen(Zusatzfeld::AVMin, QString(), -5.0);
    g.Setzen(Zusatzfeld::AVMax, QString(), 7.5);
    // The same -5.0 that `AVMin` keeps comes back as 0.0 from this percentage.
    g.Setzen(Zusatzfeld::monAVProz, QString(), -5.0);
    // 0.00000005 is so small that it is read as 0.0.
    g.Setzen(Zusatzfeld::monRepProz, QString(), 0.00000005);
    g.Setzen(Zusatzfeld::GemKostenAVP, QString(), 1.0);
    g.Setzen(Zusatzfeld::GemKostenRepLP, QString(), 2.0);
    g.Setzen(Zusatzfeld::GemKostenRepSP, QString(), 3.0);
    g.Setzen(Zusatzfeld::AndKostenL, QString(), 4.0);
    g.Setzen(Zusatzfeld::AndKostenS, QString(), 5.0);
    const qint32 anfang = g.WriteZuatzFelder(QStringLiteral("G4711          "), 0);
    ASSERT_GT(anfang, 0);
    const QByteArray bytes = zk::ToAnsi(roh(anfang, QStringLiteral("G4711          ")));
    // The numbers are stored as packed 8-byte doubles. `AVMin` takes the first eight bytes and
    // `AndKostenS` those from 108 to 115, which pins the layout independently of the class's own
    // reader.
    EXPECT_EQ(bytes.mid(0, 8), zk::MKD(-5.0));
    EXPECT_EQ(bytes.mid(108, 8), zk::MKD(5.0));

    BGZusFelderCls l(&kette_);
    l.ReadZuatzFelder(anfang, QStringLiteral("G4711          "));
    EXPECT_EQ(l.AVMin(), -5.0);
    EXPECT_EQ(l.AVMax(), 7.5);
    EXPECT_EQ(l.monAVProz(), 0.0);
    EXPECT_EQ(l.monRepProz(), 0.0);
    EXPECT_EQ(l.GemKostenAVP(), 1.0);
    EXPECT_EQ(l.GemKostenRepLP(), 2.0);
    EXPECT_EQ(l.GemKostenRepSP(), 3.0);
    EXPECT_EQ(l.AndKostenL(), 4.0);
    EXPECT_EQ(l.AndKostenS(), 5.0);

    // A chain start of 0 empties an object that read a record before.
    l.ReadZuatzFelder(0, QStringLiteral("G4711          "));
    EXPECT_EQ(l.AVMin(), 0.0);
    EXPECT_EQ(l.AndKostenS(), 0.0);
    EXPECT_EQ(l.BezeichnungZweitSprache(), QString());
}

TEST_F(ElementZusatzfelderTest, BlankRecordsWriteNothing) {
    BAZusFelderCls a(&kette_);
    // Blanks alone do not count as content. The write then returns 0, the value a record holds
    // when it has no chain, and takes no block.
    a.setBezeichnungZweitSprache(QStringLiteral("   "));
    const qint32 vorher = kette_.letzter;
    EXPECT_EQ(a.WriteZuatzFelder(QStringLiteral("A4711          "), 0), 0);
    EXPECT_EQ(kette_.letzter, vorher);
}

TEST_F(ElementZusatzfelderTest, RewritesReuseTheBlocksAndKeepUncoveredPositions) {
    // A material record whose references (positions 1 to 196) another part
    // of the program filled.
    QString text = QStringLiteral("REF-4711").leftJustified(139) + QStringLiteral("RESERVIERT-18-ZEI") +
                   QStringLiteral("X");
    // The 17 characters and the "X" fill offsets 139 to 156, which are positions 140 to 157 and
    // belong to no field. The rest is padded to 256 characters.
    text = text.leftJustified(256);
    QList<qint32> bloecke(102, 0);
    ASSERT_TRUE(BIBModul01::DB_TextLines(2, 102, QStringLiteral("F"), kBesitzer, kette_.kanal, kette_.letzter,
                                         bloecke, text, 0));
    const qint32 anfang = bloecke[1];
    const qint32 hoechster = kette_.letzter;

    BMZusFelderCls m(&kette_);
    // The reading has to come first: "REF-4711" lies in a field of the class, and an object that
    // had not read it would write that field blank.
    m.ReadZuatzFelder(anfang, kBesitzer);
    m.Setzen(Zusatzfeld::MatGemKosten, QString(), 12.5);
    m.Setzen(Zusatzfeld::NebMat, QString(), 0.00000005);
    EXPECT_EQ(m.WriteZuatzFelder(kBesitzer, anfang), anfang);
    // The second write shows that repeating it neither moves the start nor makes the file grow.
    EXPECT_EQ(m.WriteZuatzFelder(kBesitzer, anfang), anfang);
    EXPECT_EQ(kette_.letzter, hoechster) << "the record's blocks are reused in place";

    const QString danach = roh(anfang);
    EXPECT_EQ(danach.left(8), QStringLiteral("REF-4711"));
    EXPECT_EQ(danach.mid(139, 18), QStringLiteral("RESERVIERT-18-ZEIX"));
    BMZusFelderCls l(&kette_);
    l.ReadZuatzFelder(anfang, kBesitzer);
    EXPECT_EQ(l.MatGemKosten(), 12.5);
    EXPECT_EQ(l.NebMat(), 0.0);
}

TEST_F(ElementZusatzfelderTest, MaterialReferencesAtTheirPositions) {
    // Positions count from 1, as in the record's layout; `lesen` is the getter that has to return
    // the same field.
    struct Feld {
        Zusatzfeld feld;
        int position, breite;
        QString (BMZusFelderCls::*lesen)() const;
    };
    // The fields follow each other without a gap up to position 139, for example 1 + 15 = 16 and
    // 16 + 18 = 34. After the 18 reserved positions they go on at 158 and end at 193 + 4 - 1 =
    // 196.
    const Feld felder[] = {
        {Zusatzfeld::Artikelnummer, 1, 15, &BMZusFelderCls::Artikelnummer},
        {Zusatzfeld::EANnummer, 16, 18, &BMZusFelderCls::EANnummer},
        {Zusatzfeld::AlternativArtikelnummer, 34, 15, &BMZusFelderCls::AlternativArtikelnummer},
        {Zusatzfeld::AlternativArtikelnummernKuerzel, 49, 13,
         &BMZusFelderCls::AlternativArtikelnummernKuerzel},
        {Zusatzfeld::Herstellernummer, 62, 35, &BMZusFelderCls::Herstellernummer},
        {Zusatzfeld::HerstellernummernKuerzel, 97, 13, &BMZusFelderCls::HerstellernummernKuerzel},
        {Zusatzfeld::Referenznummer, 110, 17, &BMZusFelderCls::Referenznummer},
        {Zusatzfeld::ReferenznummerKuerzel, 127, 13, &BMZusFelderCls::ReferenznummerKuerzel},
        {Zusatzfeld::Herstellertype, 158, 35, &BMZusFelderCls::Herstellertype},
        {Zusatzfeld::DatumDerLetztenSynch, 193, 4, &BMZusFelderCls::DatumDerLetztenSynch},
    };
    BMZusFelderCls m(&kette_);
    for (const Feld& f : felder) {
        // Each field filled beyond its width with its own letter.
        const QChar c(u'a' + static_cast<int>(&f - felder));
        ASSERT_TRUE(m.Setzen(f.feld, QString(f.breite + 3, c), 0.0));
    }
    const qint32 anfang = m.WriteZuatzFelder(kBesitzer, 0);
    ASSERT_GT(anfang, 1);
    const QString satz = roh(anfang);
    EXPECT_EQ(satz.mid(139, 18), QString(18, u' ')) << "reserved positions of a new record are blank";
    BMZusFelderCls l(&kette_);
    l.ReadZuatzFelder(anfang, kBesitzer);
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.position);
        const QString erwartet(f.breite, QChar(u'a' + static_cast<int>(&f - felder)));
        // The raw text is checked as well as the getter, since a writer and a reader with the same
        // wrong position would agree with each other.
        EXPECT_EQ(satz.mid(f.position - 1, f.breite), erwartet);
        EXPECT_EQ((l.*f.lesen)(), erwartet);
        EXPECT_TRUE(zk::hours::ZusatzfeldIstText(f.feld));
    }
}

}  // namespace ElementZusatzfelderTestDetail
