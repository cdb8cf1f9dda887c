// The export of the price-element kinds, column by column: every column's
// value and type, long texts with their line breaks turned into blanks,
// surcharge indices and sums, the sub-row request and the equipment codes;
// the start of an element's component chain in each kind's record.
#include <QList>
#include <QtEndian>

#include <gtest/gtest.h>

#include "base/core/QuickPak.h"
#include "base/storage/ChainTexts.h"
#include "hours/core/ElementListen.h"
#include "hours/core/ElementZusatzfelder.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImElemente.h"
#include "testsupport/Fixture.h"

namespace ElementAusgebenTestDetail {

using zk::hours::ExImSatzRoutinen;
using zk::hours::Zusatzfeld;
using zk::office::ExImContrLogik;

// A plain literal would make an int or a double variant, and gleich also compares the type, so the
// exact field type is given here.
QVariant I(qint16 v) { return QVariant::fromValue<qint16>(v); }
QVariant F(float v) { return QVariant::fromValue<float>(v); }

// Sets up one set of element lists per test and a surcharge table with two entries. A test fills
// the record inside a control and reads it back column by column through the export routines. The
// controls borrow the lists by plain pointer, so they must not outlive listen_.
class ElementAusgebenTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        listen_ = std::make_unique<zk::hours::ElementListen>(path(QStringLiteral("Preise")));
        ASSERT_TRUE(listen_->offen());
        // Surcharge table: entry 3 at 5 %, entry 8 at 1.5 %.
        routinen_.Zuschlaege = [](int eintrag) { return eintrag == 3 ? 5.0 : eintrag == 8 ? 1.5 : 0.0; };
    }
    // The controls are locals of the test bodies and are gone by now, so none is left holding the
    // pointer to the lists.
    void TearDown() override { listen_.reset(); }

    // Writes `text` as a chain of `art` under `besitzer`; its first block.
    qint32 kette(const QString& art, const QString& besitzer, QString text) {
        // The file belongs to listen_ and is only borrowed. The text parameter is a copy, so the
        // caller's text stays as it is whatever the storage call does with it.
        zk::office::ElementDatei* d = listen_->Bestandteile();
        QList<qint32> bloecke(1002, 0);
        EXPECT_TRUE(BIBModul01::DB_TextLines(2, 102, art, besitzer, d->kanal, d->letzter, bloecke, text, 32));
        // Entry 1 is the first block; entry 0 is not used for a block. The records keep this
        // number as the start of their chain.
        return bloecke[1];
    }
    // Must run before aus, which takes its captions from the field table laid out here. The lists
    // are lent to the control, while the additional fields become its own object.
    void aufsetzen(ExImContrLogik& s, int art) {
        s.Aufsetzen(static_cast<qint16>(art), 1);
        s.Elemente = listen_.get();
        s.Zusatzfelder = listen_->NeueZusatzfelder(static_cast<qint16>(art));
    }
    QVariant aus(ExImContrLogik& s, int spalte) { return routinen_.ExportRecord(s, s.FeldNamen.at(spalte)); }
    // The type is compared separately because QVariant treats numbers of different types as equal:
    // a qint16 7 equals a double 7.0. It also tells an empty text from an invalid value. A
    // mismatch does not stop the test, so the remaining columns are still compared.
    static void gleich(const QVariant& ist, const QVariant& soll, int spalte) {
        SCOPED_TRACE(spalte);
        EXPECT_EQ(ist.typeId(), soll.typeId()) << ist.typeName();
        EXPECT_EQ(ist, soll) << ist.toString().toStdString();
    }
    std::unique_ptr<zk::hours::ElementListen> listen_;
    ExImSatzRoutinen routinen_;
};

TEST_F(ElementAusgebenTest, MaterialElementColumns) {
    ExImContrLogik s;
    aufsetzen(s, 2);
    GLTyp::BMSatzM& m = s.MaterialSatz;
    GLTyp::ArtikelMLeeren(m);
    m.ArtNr = QStringLiteral("M-4711").leftJustified(14);
    m.ArtBez = QStringLiteral("Ziegel").leftJustified(40);
    m.EH = QStringLiteral("Stk ");
    m.Feld119 = 3.5;
    // A whole number of hundredths: 1250 is expected as 12.5, and the 150 below as 1.5.
    m.Feld127 = 1250;
    m.Feld203 = QStringLiteral("AB  ");
    m.Feld129 = 1.25;
    m.Feld137 = 2.0;
    m.Feld153 = 150;
    m.Feld155 = 0.5F;
    m.Feld159 = 0.25F;
    m.Feld173 = QStringLiteral("Liefer  ");
    m.Feld183 = 1.0001;
    // Bit 0 is the highest of the first byte, so in 0x0a the 8 is bit 4 and the 2 is bit 6.
    m.Feld69 = QByteArray::fromHex("0a000000");  // bits 4 and 6
    m.Feld163 = QStringLiteral("Hersteller");
    m.Feld73 = 9.0;
    // Days are counted from 01.01.1980 as 0, which makes this 16145 and leaves it within the
    // Integer range.
    m.Datum = static_cast<qint16>(zk::EDate2Num(QStringLiteral("15.03.2024")));
    m.Feld115 = 1234;
    m.Feld117 = 123;
    // An index names the table entry one above it: 2 reads entry 3 (5.0) and 7 reads entry 8
    // (1.5), which makes the sum 6.5. The -1 adds nothing and leaves its own cell an empty text.
    m.Feld109 = 2;
    m.Feld111 = -1;
    m.Feld113 = 7;
    // The owner key is the kind's letter and the padded number, so ArtNr must be set before this.
    // The line break of two characters comes out as one blank.
    m.PtrTx = kette(QStringLiteral("T"), QStringLiteral("M") + m.ArtNr, QStringLiteral("Zwei\r\nZeilen"));
    m.PtrAnm = kette(QStringLiteral("A"), QStringLiteral("M") + m.ArtNr, QStringLiteral("Notiz"));
    m.Anleger = QStringLiteral("AB    ");
    // The control holds the object under another type, so the cast goes across to the access
    // interface. The pointer is valid only while the control keeps that object.
    auto* z = dynamic_cast<zk::hours::ZusatzfeldZugriff*>(s.Zusatzfelder.get());
    z->Setzen(Zusatzfeld::MatGemKosten, QString(), 12.5);
    z->Setzen(Zusatzfeld::BezeichnungZweitSprache, QStringLiteral("Brick"), 0);
    z->Setzen(Zusatzfeld::EinheitZweitSprache, QStringLiteral("pc"), 0);

    // Stands in column order, since the loop below uses the column's position as the index.
    const QVariant soll[] = {
        QStringLiteral("M-4711"),
        QStringLiteral("Ziegel"),
        QStringLiteral("Zwei Zeilen"),
        QStringLiteral("Stk"),
        3.5,
        12.5,
        QStringLiteral("AB  "),
        1.25,
        12.5,
        2.0,
        0.0,
        1.5,
        F(0.5F),
        F(0.25F),
        QStringLiteral("Liefer"),
        1.0001,
        QStringLiteral("J"),
        QStringLiteral("N"),
        QStringLiteral("Hersteller"),
        9.0,
        QStringLiteral("15.03.2024"),
        I(1234),
        I(123),
        I(2),
        QString(),
        I(7),
        6.5,
        QStringLiteral("Notiz"),
        QVariant(),
        QStringLiteral("J"),
        QStringLiteral("Brick"),
        QStringLiteral("pc"),
        QStringLiteral("AB    "),
    };
    // Ends the test on a different count, because the loop would otherwise read past the end of
    // the expected values.
    ASSERT_EQ(std::size(soll), static_cast<size_t>(s.FeldNamen.size()));
    for (int i = 0; i < s.FeldNamen.size(); ++i) {
        // Cleared for every column: a request left over from column 28 would make the columns
        // after it fail.
        s.ZusatzZeilen = false;
        gleich(aus(s, i), soll[i], i);
        EXPECT_EQ(s.ZusatzZeilen, i == 28) << "only the sub-row column asks for the calculation rows";
    }
}

TEST_F(ElementAusgebenTest, TheComponentChainStartsAtByte101OfEveryKind) {
    for (const int art : {1, 2, 3, 41}) {
        ExImContrLogik s;
        aufsetzen(s, art);
        // The offset counts from 0, and blanks surround the number. Reading one byte too early
        // would take in a 0x20: for kind 1 that gives 0x02030120 instead of 0x01020301. Adding the
        // kind makes each expected number different.
        QByteArray satz(220, ' ');
        qToLittleEndian<qint32>(0x01020300 + art, satz.data() + 101);
        zk::office::ElementSetzen(s, satz);
        EXPECT_EQ(listen_->BestandteilAnfang(s), 0x01020300 + art) << art;
    }
}

TEST_F(ElementAusgebenTest, SurchargeIndicesAndSums) {
    struct Fall {
        qint16 i1, i2, i3;
        QVariant z1, z2, z3, summe;
    };
    // The cell and the sum follow different rules. An index of -1 means no surcharge, so its cell
    // is empty and the sum goes on; three of them give 0.0. With -2 or 200 the sum itself becomes
    // an empty text. The same index twice counts twice: 2 and 2 give 10.0, while 199 is in range
    // and adds 0.
    const Fall faelle[] = {
        {2, -1, 7, I(2), QString(), I(7), 6.5},        {-1, -1, -1, QString(), QString(), QString(), 0.0},
        {0, 5, 200, I(0), I(5), QString(), QString()}, {-2, 0, 0, QString(), I(0), I(0), QString()},
        {199, 2, 2, I(199), I(2), I(2), 10.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.i1 << " " << f.i2 << " " << f.i3);
        ExImContrLogik s;
        aufsetzen(s, 1);
        GLTyp::ArtikelLLeeren(s.ArtikelSatz);
        s.ArtikelSatz.Reserve6 = f.i1;
        s.ArtikelSatz.Reserve7 = f.i2;
        s.ArtikelSatz.Reserve8 = f.i3;
        gleich(aus(s, 13), f.z1, 13);
        gleich(aus(s, 14), f.z2, 14);
        gleich(aus(s, 15), f.z3, 15);
        gleich(aus(s, 16), f.summe, 16);
    }
    // Without a surcharge table every rate is 0.
    ExImSatzRoutinen ohne;
    ExImContrLogik s;
    aufsetzen(s, 3);
    GLTyp::ArtikelGLeeren(s.GeraeteSatz);
    // With the fixture's table this index would stand for 5.0, so the 0.0 comes from the table
    // that was never set.
    s.GeraeteSatz.Feld109 = 2;
    gleich(ohne.ExportRecord(s, s.FeldNamen.at(21)), 0.0, 21);
}

TEST_F(ElementAusgebenTest, WageElementColumns) {
    ExImContrLogik s;
    aufsetzen(s, 1);
    GLTyp::PLSatz& l = s.ArtikelSatz;
    GLTyp::ArtikelLLeeren(l);
    l.ArtNr = QStringLiteral("L1").leftJustified(14);
    l.Lo = 1.0;
    l.So = 2.0;
    l.LiPrLief = 3.0;
    l.EKPreis = 4.0;
    l.Reserve3 = 0.5;
    l.KoA = 11;
    l.WGr = 12;
    // The flags are kept in a text here; four zero characters give it its width with every bit off
    // before bit 4 is set.
    l.Reserve2 = QString(4, QChar(u'\0'));
    zk::SetBit(l.Reserve2, 4, true);
    const struct {
        int spalte;
        QVariant soll;
    } faelle[] = {{0, QStringLiteral("L1")},
                  {2, QString()},
                  {4, 1.0},
                  {5, 2.0},
                  {6, 3.0},
                  {7, 4.0},
                  {8, QStringLiteral("N")},
                  {9, 0.5},
                  {10, QString()},
                  {11, I(11)},
                  {12, I(12)},
                  {17, QString()},
                  {18, QVariant()},
                  {19, QStringLiteral("J")},
                  {22, QStringLiteral("      ")}};
    for (const auto& f : faelle) gleich(aus(s, f.spalte), f.soll, f.spalte);
    // The cleared record gave "N" for 0. The code 1 gives "J", and 2 gives an invalid value, not
    // an empty text.
    l.UstGr = 1;
    gleich(aus(s, 8), QStringLiteral("J"), 8);
    l.UstGr = 2;
    gleich(aus(s, 8), QVariant(), 8);
}

TEST_F(ElementAusgebenTest, EquipmentCodesAndAdditionalFields) {
    ExImContrLogik s;
    aufsetzen(s, 3);
    GLTyp::BMSatzG& g = s.GeraeteSatz;
    GLTyp::ArtikelGLeeren(g);
    // Zero characters stand for a field never written, which lets the older one-character code
    // take effect.
    g.Feld202 = QString(2, QChar(u'\0'));
    g.Feld155 = QStringLiteral("X");
    g.Feld119 = QStringLiteral("GL-4711").leftJustified(12);
    g.Feld156 = QStringLiteral("a");
    g.Feld158 = 0.5F;
    // An old one-character code is taken over into the two-character field.
    gleich(aus(s, 7), QStringLiteral("X"), 7);
    // Exporting this column changes the record: the code moves into the wider field, padded, and
    // the old field is blanked. The steps below therefore depend on their order.
    EXPECT_EQ(g.Feld202, QStringLiteral("X "));
    EXPECT_EQ(g.Feld155, QStringLiteral(" "));
    // Two "0" digits count as no code as well, so the old field is used again; a real code such as
    // "AB" is given as it stands.
    g.Feld202 = QStringLiteral("00");
    g.Feld155 = QStringLiteral("Y");
    gleich(aus(s, 7), QStringLiteral("Y"), 7);
    g.Feld202 = QStringLiteral("AB");
    gleich(aus(s, 7), QStringLiteral("AB"), 7);
    gleich(aus(s, 8), QStringLiteral("a"), 8);
    gleich(aus(s, 10), F(0.5F), 10);
    gleich(aus(s, 12), QStringLiteral("GL-4711"), 12);

    const struct {
        bool b20, b21;
        QVariant soll;
    } codes[] = {{true, false, QStringLiteral("0")},
                 {false, false, QStringLiteral("1")},
                 {false, true, QStringLiteral("2")},
                 {true, true, QVariant()}};
    // Both bits are written each round, so nothing carries over from the round before. They lie in
    // the third byte, as 0x08 and 0x04.
    for (const auto& c : codes) {
        zk::SetBit(g.Feld69, 20, c.b20);
        zk::SetBit(g.Feld69, 21, c.b21);
        gleich(aus(s, 27), c.soll, 27);
    }

    auto* z = dynamic_cast<zk::hours::ZusatzfeldZugriff*>(s.Zusatzfelder.get());
    const struct {
        int spalte;
        Zusatzfeld feld;
    } zusatz[] = {
        {25, Zusatzfeld::AVMin},          {26, Zusatzfeld::AVMax},        {28, Zusatzfeld::monAVProz},
        {29, Zusatzfeld::monRepProz},     {34, Zusatzfeld::GemKostenAVP}, {35, Zusatzfeld::GemKostenRepLP},
        {36, Zusatzfeld::GemKostenRepSP}, {37, Zusatzfeld::AndKostenL},   {38, Zusatzfeld::AndKostenS}};
    // Each member gets a different number, 1.0 to 9.0, so a column that reads a member set in an
    // earlier round is noticed.
    double wert = 1.0;
    for (const auto& f : zusatz) {
        z->Setzen(f.feld, QString(), wert);
        gleich(aus(s, f.spalte), wert, f.spalte);
        wert += 1.0;
    }
}

// Kind 41 reads the additional fields of its element from the chain when
// the control holds no object for it.
TEST_F(ElementAusgebenTest, AElementsReadTheirAdditionalFieldsFromTheChain) {
    ExImContrLogik s;
    aufsetzen(s, 41);
    GLTyp::ArtikelALeeren(s.ASatz);
    s.ASatz.ArtNr = QStringLiteral("A1").leftJustified(14);
    s.ASatz.Anleger = QStringLiteral("XY    ");
    BAZusFelderCls a(listen_->Bestandteile());
    a.setBezeichnungZweitSprache(QStringLiteral("Item"));
    a.setEinheitZweitSprache(QStringLiteral("pc"));
    // Writes the chain under the kind's letter and the padded number, and keeps its start in the
    // record, from where the export can find it again.
    s.ASatz.Feld121 = a.WriteZuatzFelder(QStringLiteral("A") + s.ASatz.ArtNr, 0);
    // Drops the object that aufsetzen made; its empty members would otherwise stand in for the
    // chain.
    s.Zusatzfelder.reset();
    gleich(aus(s, 6), QStringLiteral("Item"), 6);
    gleich(aus(s, 7), QStringLiteral("pc"), 7);
    gleich(aus(s, 8), QStringLiteral("XY    "), 8);
    s.ZusatzZeilen = false;
    gleich(aus(s, 5), QVariant(), 5);
    EXPECT_TRUE(s.ZusatzZeilen);
}

}  // namespace ElementAusgebenTestDetail
