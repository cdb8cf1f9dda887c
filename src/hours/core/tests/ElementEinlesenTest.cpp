// The import of the price-element kinds, column by column: every entry of
// the tables of wage (1), material (2), equipment (3) and "A" elements (41)
// with its rule, the take-over options, captions that differ a little,
// conversion failures and cells from outside (line breaks, very long
// texts, letters where a number stands).
#include <initializer_list>
#include <utility>

#include <QSet>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "hours/core/ElementSatzTabellen.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImElemente.h"
#include "office/core/ExImFeldTabelle.h"
#include "testsupport/Fixture.h"

namespace ElementEinlesenTestDetail {

using zk::hours::ExImSatzRoutinen;
using zk::hours::Zusatzfeld;
using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

// A byte change of the record: bytes at an offset.
using Aenderung = std::pair<int, QByteArray>;

// The text is padded with blanks to the field's width and, because of the last argument, cut when
// longer. Text("ABC", 2) gives "AB", so an expected value always fills its whole field and no byte
// of it is left unchecked.
QByteArray Text(const char* t, int breite) { return QByteArray(t).leftJustified(breite, ' ', true); }

// Gives the tests a blank record, the options for a new line and one call that imports a single
// cell. The record itself belongs to each test, which can therefore keep it across several cells;
// only the import routines in r_ are shared.
class ElementEinlesenTest : public zk::test::Fixture {
protected:
    // A blank record of kind `art`, as the run gives every line.
    void leeren(ExImContrLogik& s, int art) {
        // The kind has to be set first: ElementLeeren receives nothing but s, and the captions in
        // s.FeldNamen that the tests look up belong to the kind as well.
        s.Aufsetzen(static_cast<qint16>(art), 0);
        zk::office::ElementLeeren(s);
    }
    // Only the option for new records is set. Without kVorhanden the line counts as new, so every
    // column is stored without being selected one by one.
    static UebernahmeOptionen neue() {
        UebernahmeOptionen o;
        o.set(UebernahmeOptionen::kNeueImportieren, true);
        return o;
    }
    // The cell `zelle` into column `spalte` of a blank record.
    zk::hours::Umwandlung einlesen(ExImContrLogik& s, int art, int spalte, const QString& zelle,
                                   const UebernahmeOptionen& o) {
        // The record is blanked on each call, so nothing a test put into it before survives. A
        // test that prepares field contents or imports several cells into one record calls
        // r_.Einlesen directly.
        leeren(s, art);
        // Einlesen takes the cell by reference and may rewrite it, for example "abc" in a number
        // column becomes "0". The copy keeps the caller's cell unchanged.
        QString w = zelle;
        // A column is found by its caption, not by its number. The number is turned into the
        // caption of the current kind here, so the same number can mean another field in another
        // kind.
        return r_.Einlesen(s, s.FeldNamen.at(spalte), o, w);
    }
    ExImSatzRoutinen r_;
};

// Each table names every column of the kind's field table once, in order,
// with the caption the field table carries there; captions are distinct.
TEST_F(ElementEinlesenTest, EachTableCoversItsFieldTable) {
    // The parameter is generic so that one check serves all four tables. An ASSERT inside the
    // lambda leaves only the lambda, so a wrong size in one kind still lets the following kinds be
    // checked.
    const auto pruefen = [](int art, auto tabelle) {
        SCOPED_TRACE(art);
        const auto feldtabelle = zk::office::FeldTabelleBauen(art);
        // The sizes must agree before the loop starts, since the loop uses the table's index to
        // read the field table's captions and would otherwise run past their end.
        ASSERT_EQ(static_cast<int>(tabelle.size()), feldtabelle.size());
        QSet<QString> gesehen;
        for (size_t i = 0; i < tabelle.size(); ++i) {
            // The position in the table is itself the column number. An entry inserted in the
            // middle without renumbering the later ones shows up here.
            EXPECT_EQ(tabelle[i].spalte, static_cast<int>(i));
            const QString titel = zk::hours::SpaltenTitel(tabelle[i].textNr, tabelle[i].suffix);
            EXPECT_EQ(titel, feldtabelle.FeldNamen.at(static_cast<int>(i))) << i;
            EXPECT_FALSE(titel.trimmed().isEmpty());
            // Einlesen finds the entry by caption alone, so two columns with the same caption
            // could not be told apart.
            EXPECT_FALSE(gesehen.contains(titel)) << titel.toStdString();
            gesehen.insert(titel);
        }
    };
    pruefen(1, zk::hours::LohnTabelle());
    pruefen(2, zk::hours::MaterialTabelle());
    pruefen(3, zk::hours::GeraeteTabelle());
    pruefen(41, zk::hours::ATabelle());
}

// Every entry with its rule: the record's bytes afterwards are the blank
// record's with the listed changes, and nothing else.
TEST_F(ElementEinlesenTest, EveryEntryStoresByItsRule) {
    // Dates are stored as a day number in two bytes. The same value serves all three kinds that
    // have a date column in the list, each time at offset 61.
    const QByteArray m15 = zk::MKI(static_cast<qint16>(zk::EDate2Num(QStringLiteral("15.03.2024"))));
    // An empty date cell is stored as the current date, so this expected value has to be computed
    // at run time and cannot be a constant.
    const QByteArray heute = zk::MKI(static_cast<qint16>(zk::Date2Num()));
    // Flag bits are counted from 0, starting at the highest bit of the first byte. Bit 20 is
    // therefore in byte 20 / 8 = 2, at place 4 from the top, which is 0x08; bit 21 is 0x04 in the
    // same byte.
    const QByteArray bit20 = QByteArray::fromHex("00000800");
    struct Fall {
        int art, spalte;
        QString zelle;
        // Offsets count from 0 within the bytes of the record. An empty list says that the record
        // must stay blank, either because the rule stores nothing or because the value goes to an
        // additional field outside these bytes.
        std::initializer_list<Aenderung> aenderungen;
    };
    // Some rules show only in pairs of cases. Whole numbers round a half to the even neighbour:
    // 12,5 gives 12 and 13,5 gives 14. Columns 5 and 11 of material keep hundredths, so 12,5
    // becomes 1250 and 0,125 becomes 12. In wage column 8 "j" stores 1, while "J " and an empty
    // cell store 2. In column 13 a blank cell changes nothing, but "0" is stored. An equipment
    // number of the form 1.2.34.5678 loses its dots and sets bit 20; 1-2.34.5678 is kept as it
    // stands.
    const Fall faelle[] = {
        // Wage elements.
        {1, 0, QStringLiteral("4711"), {{1, Text("4711", 14)}}},
        {1, 0, QStringLiteral("  ab"), {{1, Text("  ab", 14)}}},
        {1, 1, QStringLiteral("Mauerwerk"), {{17, Text("Mauerwerk", 40)}}},
        {1, 3, QStringLiteral("m2"), {{57, Text("m2", 4)}}},
        {1, 3, QStringLiteral("Stunde"), {{57, Text("Stun", 4)}}},
        {1, 4, QStringLiteral("1.234,5"), {{125, zk::MKD(1234.5)}}},
        {1, 5, QStringLiteral("2,5"), {{133, zk::MKD(2.5)}}},
        {1, 6, QStringLiteral("3"), {{141, zk::MKD(3)}}},
        {1, 7, QStringLiteral("-4,25"), {{149, zk::MKD(-4.25)}}},
        {1, 8, QStringLiteral("j"), {{157, zk::MKI(1)}}},
        {1, 8, QStringLiteral("n"), {}},
        {1, 8, QStringLiteral("J "), {{157, zk::MKI(2)}}},
        {1, 8, QString(), {{157, zk::MKI(2)}}},
        {1, 9, QStringLiteral("0,1234"), {{73, zk::MKD(0.1234)}}},
        {1, 10, QStringLiteral("15.03.2024"), {{61, m15}}},
        {1, 10, QString(), {{61, heute}}},
        {1, 10, QStringLiteral("01.01.1980"), {}},
        {1, 11, QStringLiteral("12,5"), {{115, zk::MKI(12)}}},
        {1, 11, QStringLiteral("13,5"), {{115, zk::MKI(14)}}},
        {1, 12, QStringLiteral("7"), {{117, zk::MKI(7)}}},
        {1, 13, QString(), {}},
        {1, 13, QStringLiteral("   "), {}},
        {1, 13, QStringLiteral("0"), {{109, zk::MKI(0)}}},
        {1, 14, QStringLiteral("abc"), {{111, zk::MKI(0)}}},
        {1, 15, QStringLiteral("5"), {{113, zk::MKI(5)}}},
        {1, 16, QStringLiteral("5"), {}},
        {1, 18, QStringLiteral("J"), {}},
        {1, 19, QStringLiteral("J"), {}},
        {1, 22, QStringLiteral("  AB  "), {{63, Text("AB", 6)}}},
        {1, 22, QStringLiteral("ABCDEFGH"), {{63, Text("ABCDEF", 6)}}},
        // Material elements.
        {2, 4, QStringLiteral("3,5"), {{119, zk::MKD(3.5)}}},
        {2, 5, QStringLiteral("12,5"), {{127, zk::MKI(1250)}}},
        {2, 5, QStringLiteral("0,125"), {{127, zk::MKI(12)}}},
        {2, 6, QStringLiteral("abcde"), {{203, Text("ABCD", 4)}}},
        {2, 6, QStringLiteral(" ab"), {{203, Text(" AB", 4)}}},
        {2, 7, QStringLiteral("1"), {{129, zk::MKD(1)}}},
        {2, 9, QStringLiteral("2"), {{137, zk::MKD(2)}}},
        {2, 11, QStringLiteral("1,5"), {{153, zk::MKI(150)}}},
        {2, 12, QStringLiteral("0,5"), {{155, zk::MKS(0.5F)}}},
        {2, 12, QStringLiteral("abc"), {}},
        {2, 13, QStringLiteral("0,25"), {{159, zk::MKS(0.25F)}}},
        {2, 14, QStringLiteral("ABCDEFGHIJ"), {{173, Text("ABCDEFGH", 8)}}},
        {2, 15, QStringLiteral("1,0001"), {{183, zk::MKD(1.0001)}}},
        {2, 16, QStringLiteral("j"), {{69, QByteArray::fromHex("02000000")}}},
        {2, 16, QStringLiteral("ja"), {}},
        {2, 16, QString(), {}},
        {2, 17, QStringLiteral("J"), {{69, QByteArray::fromHex("04000000")}}},
        {2, 18, QStringLiteral("Lieferant"), {{163, Text("Lieferant", 10)}}},
        {2, 19, QStringLiteral("9"), {{73, zk::MKD(9)}}},
        {2, 20, QStringLiteral("15.03.2024"), {{61, m15}}},
        {2, 21, QStringLiteral("1234"), {{115, zk::MKI(1234)}}},
        {2, 22, QStringLiteral("123"), {{117, zk::MKI(123)}}},
        {2, 23, QStringLiteral("2"), {{109, zk::MKI(2)}}},
        {2, 24, QStringLiteral("3"), {{111, zk::MKI(3)}}},
        {2, 25, QStringLiteral("4"), {{113, zk::MKI(4)}}},
        {2, 26, QStringLiteral("4"), {}},
        {2, 28, QStringLiteral("4"), {}},
        {2, 29, QStringLiteral("J"), {}},
        {2, 32, QStringLiteral("XY"), {{63, Text("XY", 6)}}},
        // Equipment elements.
        {3, 4, QStringLiteral("100"), {{131, zk::MKD(100)}}},
        {3, 5, QStringLiteral("10"), {{139, zk::MKD(10)}}},
        {3, 6, QStringLiteral("5"), {{147, zk::MKD(5)}}},
        {3, 7, QStringLiteral("ABC"), {{202, Text("AB", 2)}}},
        {3, 8, QStringLiteral("xy"), {{156, Text("x", 1)}}},
        {3, 9, QStringLiteral("z"), {{157, Text("z", 1)}}},
        {3, 10, QStringLiteral("0,5"), {{158, zk::MKS(0.5F)}}},
        {3, 11, QStringLiteral("1,5"), {{166, zk::MKS(1.5F)}}},
        {3, 12, QStringLiteral("GL-4711"), {{119, Text("GL-4711", 12)}}},
        {3, 12, QStringLiteral(" 1.2.34.5678"), {{119, Text("12345678", 12)}, {69, bit20}}},
        {3, 12, QStringLiteral("1.2.34.5678-99-ABCDE"), {{119, Text("1234567899AB", 12)}, {69, bit20}}},
        {3, 12, QStringLiteral("1-2.34.5678"), {{119, Text("1-2.34.5678", 12)}}},
        {3, 13, QStringLiteral("1"), {{73, zk::MKD(1)}}},
        {3, 14, QStringLiteral("2,5"), {{170, zk::MKD(2.5)}}},
        {3, 15, QStringLiteral("1000"), {{115, zk::MKI(1000)}}},
        {3, 16, QStringLiteral("2000"), {{204, zk::MKI(2000)}}},
        {3, 17, QStringLiteral("3000"), {{206, zk::MKI(3000)}}},
        {3, 18, QStringLiteral("1"), {{109, zk::MKI(1)}}},
        {3, 19, QStringLiteral("2"), {{111, zk::MKI(2)}}},
        {3, 20, QStringLiteral("3"), {{113, zk::MKI(3)}}},
        {3, 21, QStringLiteral("5"), {}},
        {3, 23, QStringLiteral("5"), {}},
        {3, 24, QStringLiteral("J"), {}},
        {3, 25, QStringLiteral("5"), {{69, bit20}}},
        {3, 26, QStringLiteral("5"), {{69, bit20}}},
        {3, 27, QStringLiteral("1"), {}},
        {3, 27, QStringLiteral("2"), {{69, QByteArray::fromHex("00000400")}}},
        {3, 27, QStringLiteral("0"), {{69, bit20}}},
        {3, 27, QString(), {{69, bit20}}},
        {3, 28, QStringLiteral("5"), {{69, bit20}}},
        {3, 29, QStringLiteral("5"), {{69, bit20}}},
        {3, 32, QStringLiteral("15.03.2024"), {{61, m15}}},
        {3, 33, QStringLiteral("XY"), {{63, Text("XY", 6)}}},
        {3, 34, QStringLiteral("5"), {}},
        // "A" elements.
        {41, 0, QStringLiteral("A-1"), {{1, Text("A-1", 14)}}},
        {41, 1, QStringLiteral("Text"), {{17, Text("Text", 40)}}},
        {41, 3, QStringLiteral("St"), {{57, Text("St", 4)}}},
        {41, 4, QStringLiteral("1,5"), {{73, zk::MKD(1.5)}}},
        {41, 5, QStringLiteral("1,5"), {}},
        {41, 8, QStringLiteral(" XY "), {{63, Text("XY", 6)}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << f.art << " column " << f.spalte << " cell '"
                                        << f.zelle.toStdString() << "'");
        ExImContrLogik s;
        leeren(s, f.art);
        // The expectation starts from the blank record of the same kind. The import below blanks
        // the record again, so both sides have the same starting point.
        QByteArray erwartet = zk::office::ElementBytes(s);
        // As many bytes are replaced as are put in. The record keeps its length, and the offsets
        // of further changes in the same case stay valid.
        for (const Aenderung& a : f.aenderungen) erwartet.replace(a.first, a.second.size(), a.second);
        ASSERT_TRUE(einlesen(s, f.art, f.spalte, f.zelle, neue()).ok);
        // The whole record is compared, so a value that spills into a neighbouring field is
        // noticed too. Hex text makes the differing bytes readable in the failure message.
        EXPECT_EQ(zk::office::ElementBytes(s).toHex().toStdString(), erwartet.toHex().toStdString());
    }
}

// The flag bits a column sets leave the other bits of the field as they were.
TEST_F(ElementEinlesenTest, FlagBitsKeepTheOtherBits) {
    ExImContrLogik s;
    leeren(s, 2);
    // With all bits set, a column that wrote the whole field instead of its own bit would be
    // noticed. On a blank record, where the other bits are not set, it could go unseen.
    s.MaterialSatz.Feld69 = QByteArray::fromHex("ffffffff");
    QString w = QStringLiteral("N");
    ASSERT_TRUE(r_.Einlesen(s, s.FeldNamen.at(16), neue(), w).ok);
    // "N" clears the one bit that "j" sets in this column, 0x02 of the first byte: ff becomes fd.
    EXPECT_EQ(s.MaterialSatz.Feld69.toHex(), QByteArray("fdffffff"));

    leeren(s, 3);
    s.GeraeteSatz.Feld69 = QByteArray::fromHex("ffffffff");
    w = QStringLiteral("1");
    ASSERT_TRUE(r_.Einlesen(s, s.FeldNamen.at(27), neue(), w).ok);
    // The value "1" clears bits 20 and 21 together, 0x08 and 0x04 of the third byte: ff becomes
    // f3.
    EXPECT_EQ(s.GeraeteSatz.Feld69.toHex(), QByteArray("fffff3ff"));
}

// Number cells are rewritten with the text the zero rule gives.
TEST_F(ElementEinlesenTest, NumberCellsAreRewrittenByTheZeroRule) {
    ExImContrLogik s;
    leeren(s, 1);
    QString w = QStringLiteral("abc");
    ASSERT_TRUE(r_.Einlesen(s, s.FeldNamen.at(4), neue(), w).ok);
    // Letters in a number column are no failure. They count as zero, and the caller gets the cell
    // back with the text of the value that was used.
    EXPECT_EQ(w, QStringLiteral("0"));
    w = QStringLiteral("Text");
    ASSERT_TRUE(r_.Einlesen(s, s.FeldNamen.at(1), neue(), w).ok);
    EXPECT_EQ(w, QStringLiteral("Text"));
}

// These columns put their value into the object behind s.Zusatzfelder and not into the record's
// bytes, so the value is read back through that object. Texts lose their outer blanks, and a
// number cell with letters gives 0.
TEST_F(ElementEinlesenTest, AdditionalFieldsTakeTrimmedTextsAndNumbers) {
    struct Fall {
        int art, spalte;
        QString zelle;
        Zusatzfeld feld;
        // The type matters as well as the value: text columns are expected to give a QString,
        // number columns a double.
        QVariant wert;
    };
    const Fall faelle[] = {
        {1, 20, QStringLiteral("  Brickwork "), Zusatzfeld::BezeichnungZweitSprache,
         QStringLiteral("Brickwork")},
        {1, 21, QStringLiteral("h"), Zusatzfeld::EinheitZweitSprache, QStringLiteral("h")},
        {2, 8, QStringLiteral("12,5"), Zusatzfeld::MatGemKosten, 12.5},
        {2, 10, QStringLiteral("abc"), Zusatzfeld::NebMat, 0.0},
        {2, 30, QStringLiteral("Brick"), Zusatzfeld::BezeichnungZweitSprache, QStringLiteral("Brick")},
        {2, 31, QStringLiteral("pc"), Zusatzfeld::EinheitZweitSprache, QStringLiteral("pc")},
        {3, 25, QStringLiteral("-5"), Zusatzfeld::AVMin, -5.0},
        {3, 26, QStringLiteral("7"), Zusatzfeld::AVMax, 7.0},
        {3, 28, QStringLiteral("1,5"), Zusatzfeld::monAVProz, 1.5},
        {3, 29, QStringLiteral("2,5"), Zusatzfeld::monRepProz, 2.5},
        {3, 30, QStringLiteral("Digger"), Zusatzfeld::BezeichnungZweitSprache, QStringLiteral("Digger")},
        {3, 31, QStringLiteral("h"), Zusatzfeld::EinheitZweitSprache, QStringLiteral("h")},
        {3, 34, QStringLiteral("1"), Zusatzfeld::GemKostenAVP, 1.0},
        {3, 35, QStringLiteral("2"), Zusatzfeld::GemKostenRepLP, 2.0},
        {3, 36, QStringLiteral("3"), Zusatzfeld::GemKostenRepSP, 3.0},
        {3, 37, QStringLiteral("4"), Zusatzfeld::AndKostenL, 4.0},
        {3, 38, QStringLiteral("5"), Zusatzfeld::AndKostenS, 5.0},
        {41, 6, QStringLiteral("Item"), Zusatzfeld::BezeichnungZweitSprache, QStringLiteral("Item")},
        {41, 7, QStringLiteral("pc"), Zusatzfeld::EinheitZweitSprache, QStringLiteral("pc")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << f.art << " column " << f.spalte);
        ExImContrLogik s;
        ASSERT_TRUE(einlesen(s, f.art, f.spalte, f.zelle, neue()).ok);
        // Each case has a fresh s, so the object must come from this one import. The cast gives
        // null both for a missing object and for one of another type, and the check below catches
        // either.
        auto* z = dynamic_cast<zk::hours::ZusatzfeldZugriff*>(s.Zusatzfelder.get());
        ASSERT_NE(z, nullptr) << "made at the first additional field";
        EXPECT_EQ(z->Wert(f.feld), f.wert);
    }
}

// The take-over rule: which cells of a line are stored.
TEST_F(ElementEinlesenTest, TakeOverOptionsDecideWhichColumnsAreStored) {
    using U = UebernahmeOptionen;
    // The three switches describe the run and the line, `feld` the one selected field, and
    // `gespeichert` whether the cell may change the record.
    struct Fall {
        const char* wie;
        bool neue, unveraendert, vorhanden;
        int feld;  // the field selected for updating, 0 none
        int spalte;
        bool gespeichert;
    };
    // Together the cases give the order of the rules. The key in column 0 is stored even if the
    // rest of the line is not. On an existing line, keeping it unchanged wins over a selected
    // field; otherwise only a selected field is stored. A new line stores its columns if new
    // records are taken, and a selected field even if they are not.
    const Fall faelle[] = {
        {"new line, new records taken", true, false, false, 0, 1, true},
        {"new line, new records ignored", false, false, false, 0, 1, false},
        {"new line, new records ignored: the key", false, false, false, 0, 0, true},
        {"existing line, field selected", true, false, true, 1, 1, true},
        {"existing line, another field selected", true, false, true, 3, 1, false},
        {"existing line, no field selected", true, false, true, 0, 1, false},
        {"existing line kept unchanged", true, true, true, 1, 1, false},
        {"existing line kept unchanged: the key", true, true, true, 0, 0, true},
        {"new line ignored, field selected", false, false, false, 1, 1, true},
        {"option 10 + i selects column i only", true, false, true, 11, 11, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        U o;
        o.set(U::kNeueImportieren, f.neue);
        o.set(U::kVorhandeneUnveraendert, f.unveraendert);
        o.set(U::kVorhanden, f.vorhanden);
        // With 0 no field is selected at all; the number is not passed on as a field of its own.
        if (f.feld > 0) o.setFeld(f.feld, true);
        ExImContrLogik s;
        leeren(s, 1);
        const QByteArray vorher = zk::office::ElementBytes(s);
        // The cell "7" suits the text columns 0 and 1 as well as number column 11, and it differs
        // from the blank content of each. A stored cell therefore always shows as a change.
        ASSERT_TRUE(einlesen(s, 1, f.spalte, QStringLiteral("7"), o).ok);
        EXPECT_EQ(zk::office::ElementBytes(s) != vorher, f.gespeichert);
    }
}

// A caption is compared exactly: another case or a blank more finds nothing.
TEST_F(ElementEinlesenTest, CaptionsDifferingInCaseOrByABlankMatchNothing) {
    ExImContrLogik s;
    leeren(s, 2);
    // The caption is copied before the loop, because the record is set up anew in every round and
    // the variants must all come from the same text.
    const QString text = s.FeldNamen.at(1);
    const QString captions[] = {text.toUpper(),          text.toLower(), text + QLatin1Char(' '),
                                QLatin1Char(' ') + text, QString(),      zk::Txt(6300)};
    for (const QString& c : captions) {
        SCOPED_TRACE(c.toStdString());
        leeren(s, 2);
        const QByteArray vorher = zk::office::ElementBytes(s);
        QString w = QStringLiteral("Neu");
        // A caption that matches no column is not a failure: the call reports ok and leaves the
        // record alone. Only a cell that cannot be converted gives ok = false.
        ASSERT_TRUE(r_.Einlesen(s, c, neue(), w).ok);
        EXPECT_EQ(zk::office::ElementBytes(s), vorher);
        // Export looks the caption up in the same strict way and answers an unknown one with an
        // invalid value, which differs from an empty text.
        EXPECT_FALSE(r_.ExportRecord(s, c).isValid());
    }
}

// A number outside an Integer field fails: nothing is stored, and the
// failure reaches the control.
TEST_F(ElementEinlesenTest, ConversionFailuresStoreNothingAndAreReturned) {
    struct Fall {
        int art, spalte;
        QString zelle;
    };
    // The limits apply to the value as stored, after scaling and rounding. 327,68 in a column of
    // hundredths is 32768, one more than two signed bytes hold; -400 becomes -40000; -32768,6
    // rounds to -32769. The dots in 1.000.000 separate thousands. The date fails because its day
    // number does not fit either.
    const Fall faelle[] = {
        {1, 11, QStringLiteral("40000")},      {1, 12, QStringLiteral("-32768,6")},
        {1, 13, QStringLiteral("32768")},      {2, 5, QStringLiteral("327,68")},
        {2, 11, QStringLiteral("-400")},       {3, 16, QStringLiteral("1.000.000")},
        {1, 10, QStringLiteral("01.01.2100")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << f.art << " column " << f.spalte);
        ExImContrLogik s;
        leeren(s, f.art);
        const QByteArray vorher = zk::office::ElementBytes(s);
        const zk::hours::Umwandlung u = einlesen(s, f.art, f.spalte, f.zelle, neue());
        EXPECT_FALSE(u.ok);
        // The failure text must name the column by its caption, so that it can be told which cell
        // of a line was refused.
        EXPECT_TRUE(u.fehler.contains(s.FeldNamen.at(f.spalte)));
        EXPECT_EQ(zk::office::ElementBytes(s), vorher);

        leeren(s, f.art);
        QString w = f.zelle;
        // The same cell goes through ImportRecord, which hands the failure over in s.FeldFehler
        // instead of returning it. The record is blanked first so that the comparison with
        // `vorher` holds for this path alone.
        r_.ImportRecord(s, s.FeldNamen.at(f.spalte), neue(), w);
        EXPECT_EQ(s.FeldFehler, u.fehler);
        EXPECT_EQ(zk::office::ElementBytes(s), vorher);
    }
    ExImContrLogik s;
    leeren(s, 1);
    // A failure left over from an earlier cell is put in by hand. If a successful import did not
    // clear it, a later valid cell would appear to have failed.
    s.FeldFehler = QStringLiteral("alt");
    QString w = QStringLiteral("12");
    r_.ImportRecord(s, s.FeldNamen.at(11), neue(), w);
    EXPECT_TRUE(s.FeldFehler.isEmpty()) << "a stored cell clears the failure of an earlier one";
}

// Cells from outside: line breaks, 10,000 characters, letters for a number.
TEST_F(ElementEinlesenTest, BadCellsStayWithinTheirField) {
    const QString lang(10000, QLatin1Char('x'));
    ExImContrLogik s;
    leeren(s, 2);
    // One record takes all the following cells, and the expectation grows along with it. The
    // single comparison at the end therefore also shows whether a later cell damaged an earlier
    // field.
    QByteArray erwartet = zk::office::ElementBytes(s);
    QString w = QStringLiteral("eins\r\nzwei");
    ASSERT_TRUE(r_.Einlesen(s, s.FeldNamen.at(1), neue(), w).ok);
    // The line break is kept as two ordinary characters of the field: 10 characters of text, then
    // 30 blanks.
    erwartet.replace(17, 40, Text("eins\r\nzwei", 40));
    w = lang;
    ASSERT_TRUE(r_.Einlesen(s, s.FeldNamen.at(18), neue(), w).ok);
    // Of the 10,000 characters only the first 10 fit this field; the rest must not reach the bytes
    // from offset 173 on.
    erwartet.replace(163, 10, Text("xxxxxxxxxx", 10));
    w = lang;
    ASSERT_TRUE(r_.Einlesen(s, s.FeldNamen.at(4), neue(), w).ok);  // 0, as before
    w = QStringLiteral("zwölf");
    ASSERT_TRUE(r_.Einlesen(s, s.FeldNamen.at(21), neue(), w).ok);
    // A number written as a word is stored as 0, and the call still reports ok. Only a number that
    // is too large or too small is refused.
    erwartet.replace(115, 2, zk::MKI(0));
    w = lang;
    ASSERT_TRUE(r_.Einlesen(s, s.FeldNamen.at(23), neue(), w).ok);
    erwartet.replace(109, 2, zk::MKI(0));
    w = lang;
    // This text goes to an additional field, so nothing is added to the expected bytes. The
    // comparison below confirms that the record stays untouched by it.
    ASSERT_TRUE(r_.Einlesen(s, s.FeldNamen.at(30), neue(), w).ok);
    EXPECT_EQ(zk::office::ElementBytes(s).toHex().toStdString(), erwartet.toHex().toStdString());
    auto* z = dynamic_cast<zk::hours::ZusatzfeldZugriff*>(s.Zusatzfelder.get());
    ASSERT_NE(z, nullptr);
    // The additional field is compared after AufBreite has brought it to 40 characters. The test
    // thus fixes the text at that width, not the length in which the object holds it.
    QString art = zk::hours::AufBreite(z->Wert(Zusatzfeld::BezeichnungZweitSprache).toString(), 40);
    EXPECT_EQ(art, QString(40, QLatin1Char('x')));
}

// Calls the bit rule directly on an equipment record, without a caption, options or a run around
// it.
TEST_F(ElementEinlesenTest, EquipmentCodeBits) {
    struct Fall {
        QString text;
        bool b20, b21;
    };
    // Only "1" and "2", with or without outer blanks in the case of "1", have a meaning of their
    // own: no bit, or bit 21. Zero, letters and an empty text all give bit 20. The two bits are
    // never set together.
    const Fall faelle[] = {
        {QStringLiteral("1"), false, false}, {QStringLiteral(" 1 "), false, false},
        {QStringLiteral("2"), false, true},  {QStringLiteral("0"), true, false},
        {QStringLiteral("x"), true, false},  {QString(), true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        GLTyp::BMSatzG g;
        GLTyp::ArtikelGLeeren(g);
        // 0x3c in the third byte sets bits 18 to 21. Both bits under test start as set, so the
        // call has to clear the one that does not apply, and bits 18 and 19 reveal a write that
        // reaches too far.
        g.Feld69 = QByteArray::fromHex("00003c00");
        ExImSatzRoutinen::SetEquipmentCodeBits(g, f.text);
        EXPECT_EQ(zk::GetBit(g.Feld69, 20), f.b20);
        EXPECT_EQ(zk::GetBit(g.Feld69, 21), f.b21);
        EXPECT_TRUE(zk::GetBit(g.Feld69, 18) && zk::GetBit(g.Feld69, 19)) << "other bits stay";
    }
}

}  // namespace ElementEinlesenTestDetail
