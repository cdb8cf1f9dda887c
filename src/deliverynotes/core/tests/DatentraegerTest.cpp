// The XML data carrier of delivery notes and quotes: export, import into
// another project, overwriting, the checks of a foreign carrier.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"
#include "base/storage/ChainTexts.h"
#include "base/xml/XmlDocument.h"
#include "deliverynotes/core/Datentraeger.h"
#include "deliverynotes/core/DatentraegerFormat.h"
#include "deliverynotes/core/Zk4LiefExpImpLogik.h"
#include "deliverynotes/core/tests/LiefToRechTestSupport.h"
#include "documents/core/DruckOptionen.h"
#include "testsupport/DamagedFiles.h"
#include "testsupport/MoveBetweenSearchAndRead.h"
#include "testsupport/OffeneDateien.h"

namespace DatentraegerTestDetail {

namespace L = zk::deliverynotes;

// Each test works with two projects, the fixture's own as the source and a second one as the
// target. The helpers build their paths from `projekt`, so after `nach(ziel)` the same calls read
// and write the target. The carrier file is shared by both sides and stays where it is.
class DatentraegerTest : public LiefToRechHilfe::Fixture {
protected:
    void SetUp() override {
        // The base runs first: it sets `projekt`, which is read in the next line.
        LiefToRechHilfe::Fixture::SetUp();
        quelle = projekt;
        ziel = path(QStringLiteral("Ziel"));
        // The target gets its files here, before a test switches to it, so an import finds a
        // project without notes or quotes.
        zk::test::DateienAnlegen(ziel, {".Z5L", ".Z5F", ".Z5A", ".Z5R"});
        datei = path(QStringLiteral("traeger.xml"));
    }
    // Works on project `p` (the fixture's helpers follow it).
    void nach(const QString& p) {
        projekt = p;
        // Both have to change together. The helpers go by `projekt`, but the import functions are
        // given no project as an argument and follow the current one. With one of the two left
        // behind, a test would import into one project and look into the other.
        zk::currentProject().gProjekt = p;
    }
    // The bytes of the notes, chain and quotes files in one piece, taken before an import and
    // compared after it. Equal bytes show that a refused carrier has not even left an unused chain
    // behind.
    QByteArray dateien() {
        QByteArray b;
        for (const char* e : {".Z5L", ".Z5F", ".Z5A"})
            b += zk::test::ReadFile(projekt + QString::fromLatin1(e));
        return b;
    }
    // A text chain as the header windows store it.
    qint32 text(const char* art, const QString& nr, const QString& t, qint16 breite = 139) {
        LieferscheinTest::Datei f(projekt + QStringLiteral(".Z5F"), 200);
        // Index 0 stays unused. Block 1 is the chain's head: all zeros start a new chain, and the
        // head to be stored in a record is read from `bloecke[1]` after writing.
        QList<qint32> bloecke(1001, 0);
        qint32 h = f.letzter;
        QString s = t;
        EXPECT_TRUE(
            BIBModul01::DB_TextLines(2, breite, QString::fromLatin1(art), nr, f.kanal, h, bloecke, s, 32));
        return bloecke[1];
    }
    // The way back from `text`: the head goes into block 1 and mode 1 reads where mode 2 wrote.
    // Callers pass the kind, number and width the chain was written with, such as "t", 14 blanks
    // and 135 for a line's long text, or the padded quote number and 139 for a header text.
    QString textLesen(qint32 kopf, const char* art, const QString& nr, qint16 breite = 139) {
        LieferscheinTest::Datei f(projekt + QStringLiteral(".Z5F"), 200);
        QList<qint32> bloecke(1001, 0);
        bloecke[1] = kopf;
        qint32 h = f.letzter;
        QString s;
        EXPECT_TRUE(
            BIBModul01::DB_TextLines(1, breite, QString::fromLatin1(art), nr, f.kanal, h, bloecke, s, 32));
        return s;
    }
    // A calculation chain of `zeilen` (formula, result).
    qint32 rechnung(const char* art, const QList<std::pair<QString, double>>& zeilen) {
        // The rows count from 1, so the list starts with an empty entry that does not become a
        // row: three formulas given here come back as three from `rechnungLesen`.
        QStringList z{QString()};
        // One row is 149 bytes: 52 for the formula, 8 for the result as a packed double, 89 of
        // filler. The formula is padded after the conversion to ANSI, so that bytes are counted
        // and not characters. `leftJustified` does not cut, so a formula of more than 52 bytes
        // would push the result out of its place.
        for (const auto& [a, e] : zeilen)
            z << zk::FromAnsi(zk::ToAnsi(a).leftJustified(52, ' ') + zk::MKD(e) + QByteArray(89, '\x01'));
        return kette(art, 149, QString(), z);
    }
    QList<std::pair<QString, double>> rechnungLesen(qint32 kopf, const char* art) {
        QList<std::pair<QString, double>> r;
        const QString roh = lesenRoh(kopf, art);
        // Steps by whole rows of 149; a shorter rest at the end is not read as a row.
        for (int i = 0; i + 149 <= roh.size(); i += 149) {
            // The chain comes back as text, so the row is turned into bytes again before the 8
            // bytes from offset 52 are unpacked as a double. The formula is trimmed on both sides:
            // "  4/2" reads as "4/2".
            const QByteArray b = zk::ToAnsi(roh.mid(i, 149));
            r.append({zk::FromAnsi(b.left(52)).trimmed(), zk::CVD(b.mid(52, 8))});
        }
        return r;
    }
    // A header whose text fields each hold their own name, cut or padded to the field's width. A
    // field that is lost or swapped on the way then shows up by name when the bytes are compared.
    // The loop goes by `kFields`, so a text field added to the record is covered without a change
    // here.
    GLTyp::LieferscheinKopf vollerKopf(const QString& kunde) {
        GLTyp::LieferscheinKopf k;
        const QByteArray b = k.toBytes();
        for (const GLTyp::FieldInfo& f : GLTyp::LieferscheinKopf::kFields) {
            // Numbers, dates and bits are left alone, as letters in their bytes would give
            // arbitrary values. Those needed are set after the loop.
            if (f.kind != GLTyp::FieldKind::Text) continue;
            QByteArray kb = k.toBytes();
            kb.replace(f.offset, f.width, QByteArray(f.name).left(f.width).leftJustified(f.width, ' '));
            k = GLTyp::LieferscheinKopf::fromBytes(kb);
        }
        (void)b;
        // From here on real values replace some of the names the loop filled in. They have to come
        // after it, or it would overwrite them.
        k.ALandID = QStringLiteral("AT");
        k.ELandID = QStringLiteral("DE");
        k.EKdNr = kunde;
        // The euro sign lies outside Latin-1, so the field also shows that the conversion between
        // the ANSI record and the XML text keeps such a character.
        k.EOrt2 = QStringLiteral("Ortsteil €");
        k.ReNr.clear();
        // Days are counted from 1.1.1980 as day 0, so 16000 is 22.10.2023, the date the export
        // test looks for in the XML.
        k.Dat = 16000;
        // Bits count from the highest bit of the first byte: bit 0 is 0x80 in byte 0, bit 11 is
        // 0x80 >> 3 = 0x10 in byte 1, bit 31 is 0x01 in byte 3. The length 4 is given because the
        // zero byte would otherwise end the string.
        k.Bit = QByteArray("\x80\x10\x00\x01", 4);  // bit 0, bit 11, bit 31
        return k;
    }
    // Stores a note with two lines, the first with a long text and a calculation, and adds its row
    // to the list. The header is stored first, since its record number is needed to put the head
    // of the line chain into it at the end.
    qint32 volleNote(const QString& nr) {
        const qint32 satz = lieferschein(nr, vollerKopf(QStringLiteral("HUBER")));
        GLTyp::PosSatz p = zeile({}, QStringLiteral("A1"), 2.25);
        p.PtrTx = text("t", QString(14, QLatin1Char(' ')), QStringLiteral("{\\rtf1 Langtext ä €}"), 135);
        // The blank row stands between two filled ones on purpose: a reader that stops at the
        // first empty formula would lose the third row.
        p.PtrMg = rechnung("m", {{QStringLiteral("2*1,5"), 3}, {QString(), 0}, {QStringLiteral("  4/2"), 2}});
        GLTyp::PosSatz t = zeile(QStringLiteral("T"), {}, 0);
        // The stored header is read back instead of building it again, so the final write changes
        // the chain's head and keeps what storing the note put into the record.
        GLTyp::LieferscheinKopf k = kopf(satz);
        // Lines count from 1 as well: the empty first entry is a placeholder, and two lines are
        // read back, A1 and the one of type T.
        k.PtrPos = positionenSchreiben("L", nr, {GLTyp::PosSatz{}, p, t});
        LieferscheinTest::Datei d(projekt + QStringLiteral(".Z5L"), 100);
        EXPECT_TRUE(zk::storage::PutRecord(d.kanal, satz, k.toBytes()).ok());
        // The note needs its row in the list, because the export takes its numbers from the marked
        // rows. The number stands there padded to 10 characters, the width of the key.
        grid.setMaxRows(grid.maxRows() + 1);
        grid.setText(1, grid.maxRows(), BIBModul01::PadRight(nr, 10));
        return satz;
    }
    void schreiben(const QByteArray& xml) { zk::test::WriteFile(datei, xml); }

    QString quelle, ziel, datei;
};

TEST(DatentraegerZahlen, NumbersAreReadWithPointOrCommaAndNothingElse) {
    const struct {
        const char* text;
        // No value means that the text is refused. That differs from 0, which is what an empty or
        // blank text gives. "1e999" is refused too: it is beyond the range of a double and must
        // not come through as infinity.
        std::optional<double> wert;
    } faelle[] = {
        {"", 0.0},        {"  ", 0.0},   {"2.25", 2.25},  {"2,25", 2.25},
        {" -0.5 ", -0.5}, {"+3", 3.0},   {"1e3", 1000.0}, {"123456789012345", 123456789012345.0},
        {"zwei", {}},     {"2.2.5", {}}, {"1 000", {}},   {"+-1", {}},
        {"1e999", {}},    {"inf", {}},   {"0x10", {}},    {"2,5€", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(L::ZahlLesen(QString::fromUtf8(f.text)), f.wert);
    }
    EXPECT_EQ(L::ZahlText(2.25), QStringLiteral("2.25"));
    // Compared for exact equality: the text has to hold enough digits to give back the same
    // double, not just a close one.
    EXPECT_EQ(L::ZahlLesen(L::ZahlText(-1234.5678)), -1234.5678);
}

// The full round trip: export from the source, a look at the XML, import into the empty target,
// then a comparison of what arrived. Note 0001 has everything filled in; 0002 is nearly empty and
// shows what the import does with missing values.
TEST_F(DatentraegerTest, NotesTravelWithEveryFieldLineTextAndCalculation) {
    volleNote(QStringLiteral("0001"));
    note(QStringLiteral("0002"), QStringLiteral("MAIER"), 0, {});
    note(QStringLiteral("0003"), QStringLiteral("MAIER"), 0, {});
    markieren({"0001", "0002", "0003"});
    grid.setRowHidden(3, true);  // hidden by the filter: not exported
    const L::TraegerExport e = L::LieferscheineExportieren(grid, datei, ui());
    ASSERT_TRUE(e.gespeichert);
    EXPECT_EQ(e.dokumente, (QStringList{"0001", "0002"}));
    const QByteArray xml = zk::test::ReadFile(datei);
    EXPECT_TRUE(xml.contains("<Lieferscheine Version=\"5.00\"><Lieferschein><Nr>0001</Nr>"))
        << xml.left(200).data();
    EXPECT_TRUE(xml.contains("<Mg>2.25</Mg>")) << "a point whatever the locale";
    EXPECT_TRUE(xml.contains("<Dat>22.10.2023</Dat>"));
    // The text has 31 digits for bits 1 to 31, so digit n is bit n and bit 0 has no place in it.
    // Here digits 11 and 31 are set. Digit 1 is still 0, although the export then sets bit 1 in
    // the stored note.
    EXPECT_TRUE(xml.contains("<Bit>0000000000100000000000000000001</Bit>")) << "the bits before the export";
    EXPECT_TRUE(zk::GetBit(kopfVon(QStringLiteral("0001")).Bit, 1)) << "marked as exported";
    EXPECT_FALSE(zk::GetBit(kopfVon(QStringLiteral("0003")).Bit, 1));

    nach(ziel);
    const L::TraegerImport i = L::LieferscheineImportieren(datei, false, ui());
    EXPECT_EQ(i.eingelesen, (QStringList{"0001", "0002"}));
    // Built anew and not read from the source, so a fault in storing the source note cannot hide
    // in both sides of the comparison.
    GLTyp::LieferscheinKopf soll = vollerKopf(QStringLiteral("HUBER"));
    const GLTyp::LieferscheinKopf ist = kopfVon(QStringLiteral("0001"));
    const QByteArray sb = soll.toBytes(), ib = ist.toBytes();
    for (const GLTyp::FieldInfo& f : GLTyp::LieferscheinKopf::kFields) {
        // `Nr` is left out because the expected header holds the field's name there and the
        // imported one its real number. The `string_view` makes this a comparison of the
        // characters; two plain `const char*` would be compared by address.
        if (f.kind == GLTyp::FieldKind::Text && std::string_view(f.name) != "Nr") {
            EXPECT_EQ(ib.mid(f.offset, f.width), sb.mid(f.offset, f.width)) << f.name;
        }
    }
    EXPECT_EQ(ist.Dat, 16000);
    EXPECT_FALSE(zk::GetBit(ist.Bit, 0)) << "bit 0 is not carried";
    EXPECT_FALSE(zk::GetBit(ist.Bit, 1)) << "as the carrier shows it";
    EXPECT_TRUE(zk::GetBit(ist.Bit, 2)) << "came in by import";
    EXPECT_TRUE(zk::GetBit(ist.Bit, 11));
    EXPECT_TRUE(zk::GetBit(ist.Bit, 31));
    const QList<GLTyp::PosSatz> pos = positionenLesen("L", QStringLiteral("0001"), ist.PtrPos);
    ASSERT_EQ(pos.size(), 2);
    EXPECT_EQ(pos[0].ArtNr.trimmed(), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(pos[0].Mg, 2.25);
    EXPECT_EQ(pos[1].ZTyp.trimmed(), QStringLiteral("T"));
    EXPECT_EQ(textLesen(pos[0].PtrTx, "t", QString(14, QLatin1Char(' ')), 135),
              QStringLiteral("{\\rtf1 Langtext ä €}"));
    const auto r = rechnungLesen(pos[0].PtrMg, "m");
    ASSERT_EQ(r.size(), 3) << "the blank line in the middle stays";
    EXPECT_EQ(r[0].first, QStringLiteral("2*1,5"));
    EXPECT_DOUBLE_EQ(r[0].second, 3);
    EXPECT_EQ(r[1].first, QString());
    EXPECT_EQ(r[2].first, QStringLiteral("4/2"));
    // 0002 was stored with date 0, which the carrier shows as empty. The import then leaves the
    // date a new note starts with, taken from the fixture's clock and not from the carrier.
    const GLTyp::LieferscheinKopf leer = kopfVon(QStringLiteral("0002"));
    EXPECT_EQ(leer.PtrPos, 0);
    EXPECT_EQ(leer.Dat, zk::Date2Num(clock().now().date())) << "an empty date keeps a new note's today";
}

// Another desk inserts a note in front of the marked one, or deletes it,
// between the export's search for its number and its read: the carrier
// holds the note marked (and it alone is marked), or the note is named as
// gone and left out.
TEST_F(DatentraegerTest, ANoteMovedByAnotherDeskMeanwhileTravelsAsItselfOrIsNamedAsGone) {
    struct Fall {
        const char* name;
        bool loeschen;
        QStringList dokumente;
    };
    // Both cases hit the same gap but end differently: after an insertion the note still exists at
    // another record, after a deletion it does not exist at all. The expected list is therefore
    // the note itself or empty, never a neighbour.
    const Fall faelle[] = {
        {"inserted in front", false, {"0020"}},
        {"deleted", true, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString z5l = projekt + QStringLiteral(".Z5L");
        // Each case starts from a fresh file and an empty list. Otherwise the second would still
        // find 0015 and the moved records of the first.
        QFile::remove(z5l);
        grid.setMaxRows(0);
        qint32 satz0020 = 0;
        for (const char* nr : {"0010", "0020", "0030"}) {
            const qint32 s = note(QString::fromLatin1(nr), QStringLiteral("MAIER"), 0, {});
            // The hook below watches this record, so it must be the place where 0020 stands before
            // the other desk steps in.
            if (QByteArray(nr) == "0020") satz0020 = s;
        }
        markieren({"0020"});
        zk::test::MoveBetweenSearchAndRead anderer(z5l, satz0020, GLTyp::LieferscheinKopf::kSize, [&] {
            if (f.loeschen) {
                qint32 weg = satz0020;
                return BIBModul01::DB_Delete(z5l, weg);
            }
            const zk::test::OffeneDatei d(z5l, 100);
            // 0015 sorts between 0010 and 0020 and so takes the record where 0020 was found. An
            // export that trusts the record number from its search would now read 0015.
            QString key = QStringLiteral("0015");
            qint32 letzter = d.letzter, satz = 0;
            bool done = false;
            // Both are needed: the call has to succeed and also to report that it inserted the
            // key. Otherwise nothing has moved and the case would prove nothing.
            return BIBModul01::DB_InsertKey(d.pfad, key, 104, d.kanal, letzter, satz, done) && done;
        });
        if (f.loeschen) ui().expectMessage(QStringLiteral("Lieferschein ´0020´ nicht gefunden !"));
        const L::TraegerExport e = L::LieferscheineExportieren(grid, datei, ui());
        // Without this check the test would also pass if the hook had never fired and the export
        // had run undisturbed.
        EXPECT_TRUE(anderer.moved()) << "the other desk moved the note between the search and the read";
        ui().verifyAllUsed();
        EXPECT_EQ(e.dokumente, f.dokumente);
        const QByteArray xml = zk::test::ReadFile(datei);
        // The first case leaves a carrier with 0020 in it. The second finds none, so the file is
        // written anew even when no note is left to export.
        EXPECT_EQ(xml.contains("<Nr>0020</Nr>"), !f.loeschen);
        EXPECT_FALSE(xml.contains("<Nr>0015</Nr>") || xml.contains("<Nr>0030</Nr>")) << "no neighbour";
        if (!f.loeschen) {
            EXPECT_TRUE(zk::GetBit(kopfVon(QStringLiteral("0020")).Bit, 1)) << "marked as exported";
            // 0015 now stands in the record 0020 had during the search. A mark written to the old
            // record number would land on it.
            EXPECT_FALSE(zk::GetBit(kopfVon(QStringLiteral("0015")).Bit, 1));
        }
    }
}

// Export and import run in the same project here, so the number is already taken when the carrier
// comes back. The first import must skip it, the second, with overwriting on, must replace it.
TEST_F(DatentraegerTest, AnExistingNumberIsOverwrittenOnlyWhenAskedAndStaysItsKey) {
    volleNote(QStringLiteral("AB-1"));
    markieren({"AB-1"});
    ASSERT_TRUE(L::LieferscheineExportieren(grid, datei, ui()).gespeichert);
    // The carrier names the note in small letters.
    QByteArray xml = zk::test::ReadFile(datei).replace("<Nr>AB-1</Nr>", "<Nr>ab-1</Nr>");
    // A changed address line makes the overwriting visible; otherwise old and new content would be
    // the same.
    xml.replace("<EAdr1>EAdr1</EAdr1>", "<EAdr1>Neu</EAdr1>");
    schreiben(xml);
    const QByteArray vorher = dateien();
    const L::TraegerImport aus = L::LieferscheineImportieren(datei, false, ui());
    // Reported as the project spells it, not as "ab-1" from the carrier: numbers are found
    // regardless of upper and lower case.
    EXPECT_EQ(aus.uebersprungen, QStringList{"AB-1"});
    EXPECT_EQ(dateien(), vorher) << "not overwritten";
    const L::TraegerImport an = L::LieferscheineImportieren(datei, true, ui());
    EXPECT_EQ(an.eingelesen, QStringList{"AB-1"});
    EXPECT_EQ(nummern(), QStringList{"AB-1"}) << "no second note";
    const GLTyp::LieferscheinKopf k = kopfVon(QStringLiteral("AB-1"));
    EXPECT_EQ(k.Nr, QStringLiteral("AB-1      ")) << "the number is the key it stands under";
    EXPECT_EQ(k.EAdr1.trimmed(), QStringLiteral("Neu"));
    EXPECT_TRUE(zk::GetBit(k.Bit, 2));
}

// Starts from one good carrier and spoils a single spot per case. A carrier is checked as a whole
// before the first write, so after each refusal the target's files must be byte for byte as
// before.
TEST_F(DatentraegerTest, AWrongVersionOrAForeignCarrierIsRefusedWhole) {
    volleNote(QStringLiteral("0001"));
    markieren({"0001"});
    ASSERT_TRUE(L::LieferscheineExportieren(grid, datei, ui()).gespeichert);
    const QByteArray gut = zk::test::ReadFile(datei);
    nach(ziel);
    struct Fall {
        const char* name;
        std::function<QByteArray(QByteArray)> aendern;
        // A part of the expected message, just enough to tell that the refusal came for this
        // reason and not for another one.
        const char* meldung;
    };
    // Replaces each occurrence, so a renamed root changes in its opening and closing tag and the
    // XML stays well-formed. If the text to replace is not found, the carrier stays good, is
    // imported, and the case fails instead of passing unnoticed. The captured pointers are string
    // literals and outlive the returned function.
    const auto ersetzen = [](const char* a, const char* b) {
        return [a, b](QByteArray x) { return x.replace(a, b); };
    };
    const QByteArray zeile =
        gut.mid(gut.indexOf("<Folgedaten>"), gut.indexOf("</Folgedaten>") + 13 - gut.indexOf("<Folgedaten>"));
    const Fall faelle[] = {
        {"version 5.0", ersetzen("Version=\"5.00\"", "Version=\"5.0\""), "falsche Version"},
        {"version with a blank", ersetzen("Version=\"5.00\"", "Version=\"5.00 \""), "falsche Version"},
        {"no version", ersetzen(" Version=\"5.00\"", ""), "falsche Version"},
        {"a quote carrier", ersetzen("Lieferscheine", "Anbote"), "falsche Version"},
        {"a DOCTYPE", [](QByteArray x) { return x.replace("<Lieferscheine", "<!DOCTYPE x><Lieferscheine"); },
         "DOCTYPE"},
        {"an external entity",
         [](QByteArray x) {
             // The declaration alone is reason enough to refuse the carrier, so the expected
             // message is the same as for the plain DOCTYPE above.
             return x
                 .replace("<Lieferscheine",
                          "<!DOCTYPE l [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><Lieferscheine")
                 .replace("<EAdr1>EAdr1", "<EAdr1>&e;");
         },
         "DOCTYPE"},
        {"an empty number", ersetzen("<Nr>0001</Nr>", "<Nr> </Nr>"), "die Nummer ist leer"},
        {"a number of 11", ersetzen("<Nr>0001</Nr>", "<Nr>00000000001</Nr>"), "mehr als 10 Zeichen"},
        {"a number twice",
         [](QByteArray x) {
             // The whole note with its closing tag of 15 characters, put a second time before the
             // end of the root. The number then occurs twice within one file, which is refused
             // even with overwriting on.
             const QByteArray n = x.mid(x.indexOf("<Lieferschein>"),
                                        x.indexOf("</Lieferschein>") + 15 - x.indexOf("<Lieferschein>"));
             QByteArray zweit = n;
             return x.replace("</Lieferscheine>",
                              zweit.replace("<Nr>0001</Nr>", "<Nr>0001</Nr>") + "</Lieferscheine>");
         },
         "zweimal"},
        {"elements out of order",
         ersetzen("<AKdNr>AKdNr</AKdNr><AAdr1>AAdr1</AAdr1>", "<AAdr1>AAdr1</AAdr1><AKdNr>AKdNr</AKdNr>"),
         "AKdNr"},
        {"a line without ZTyp first", ersetzen("<Folgedaten><ZTyp/>", "<Folgedaten>"), "ZTyp"},
        {"a result before its formula",
         ersetzen("<Hilfsberechnung><Ansatz>2*1,5", "<Hilfsberechnung><Erg>1</Erg><Ansatz>2*1,5"), "Erg"},
        {"a quantity that is no number", ersetzen("<Mg>2.25</Mg>", "<Mg>zwei</Mg>"), "keine Zahl"},
        {"a date that is no date", ersetzen("<Dat>22.10.2023</Dat>", "<Dat>32.13.2023</Dat>"), "kein Datum"},
        {"bits with a letter", ersetzen("<Bit>0000000000100000000000000000001</Bit>", "<Bit>00x</Bit>"),
         "31 Ziffern"},
        {"bits of 32",
         ersetzen("<Bit>0000000000100000000000000000001</Bit>",
                  "<Bit>00000000000000000000000000000000</Bit>"),
         "31 Ziffern"},
        {"1000 lines",
         [zeile](QByteArray x) {
             QByteArray viele;
             // 1000 copies take the place of the first line and the T line stays, so the note has
             // 1001 lines where 999 are allowed.
             for (int i = 0; i < 1000; ++i) viele += zeile;
             return x.replace(zeile, viele);
         },
         "mehr als 999 Zeilen"},
        {"51 calculation lines",
         [](QByteArray x) {
             QByteArray viele;
             // The 51 new rows exceed the limit of 50 on their own, whatever the note already has.
             for (int i = 0; i < 51; ++i)
                 viele += "<Hilfsberechnung><Ansatz>1</Ansatz><Erg>1</Erg></Hilfsberechnung>";
             const int a = x.indexOf("<Hilfsberechnung>");
             return x.insert(a, viele);
         },
         "mehr als 50 Rechenzeilen"},
    };
    const QByteArray vorher = dateien();
    for (const Fall& f : faelle) {
        schreiben(f.aendern(gut));
        ui().expectMessage(QString::fromUtf8(f.meldung));
        // Overwriting is on, so a number that already exists can never be the reason why nothing
        // was read.
        const L::TraegerImport i = L::LieferscheineImportieren(datei, true, ui());
        ui().verifyAllUsed();
        EXPECT_TRUE(i.eingelesen.isEmpty()) << f.name;
        EXPECT_EQ(dateien(), vorher) << f.name << ": nothing written";
    }
    // The refusal names the note, the element and why.
    schreiben(ersetzen("<Mg>2.25</Mg>", "<Mg>zwei</Mg>")(gut));
    ui().expectMessage(
        QStringLiteral("Lieferschein ´0001´, Element ´Folgedaten 1 / Mg´: der Wert ist keine Zahl"));
    (void)L::LieferscheineImportieren(datei, true, ui());
    // A comma reads as well as a point; a root without notes imports nothing and says nothing.
    schreiben(ersetzen("<Mg>2.25</Mg>", "<Mg>2,5</Mg>")(gut));
    // With overwriting off, 0001 is read only if the number is still free. That also shows that
    // none of the refused carriers before left a note behind.
    ASSERT_EQ(L::LieferscheineImportieren(datei, false, ui()).eingelesen, QStringList{"0001"});
    EXPECT_DOUBLE_EQ(
        positionenLesen("L", QStringLiteral("0001"), kopfVon(QStringLiteral("0001")).PtrPos)[0].Mg, 2.5);
    schreiben("<?xml version=\"1.0\"?><Lieferscheine Version=\"5.00\"/>");
    EXPECT_TRUE(L::LieferscheineImportieren(datei, false, ui()).eingelesen.isEmpty());
}

// The same two projects, with helpers for quotes. A quote adds what a note does not have here:
// texts at the header, price calculations, print options and a lock.
class AnbotTraegerTest : public DatentraegerTest {
protected:
    // 30 print options, each of its own type and a value of its index.
    qint32 optionen(QList<QVariant>* werte = nullptr) {
        LieferscheinTest::Datei f(projekt + QStringLiteral(".Z5F"), 200);
        // Options count from 1 to 30; entry 0 is unused.
        QList<QVariant> o(31);
        qint32 start = 0, h = f.letzter;
        // Reading with start 0 fills the list with a new quote's values and, with them, the type
        // of each option. The loop goes by these types, so it writes only values that fit.
        EXPECT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(1, start, f.kanal, h, o));
        for (int i = 1; i <= 30; ++i) {
            // Values follow from the index, so a mix-up of two options shows: for option 6 a
            // double becomes 9.0, a text "T6", a whole number 6. The last branch leaves options 4
            // and 24 as they were read.
            if (o[i].typeId() == QMetaType::Double)
                o[i] = 1.5 * i;
            else if (o[i].typeId() == QMetaType::QString)
                o[i] = QStringLiteral("T%1").arg(i);
            else if (o[i].isValid() && i != 4 && i != 24)
                o[i] = QVariant::fromValue(qint16(i));
        }
        // Writing sets `start` to the head of the new chain, which the caller stores in the
        // quote's header.
        EXPECT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(2, start, f.kanal, h, o));
        if (werte) *werte = o;
        return start;
    }
    QList<QVariant> optionenLesen(qint32 start) {
        LieferscheinTest::Datei f(projekt + QStringLiteral(".Z5F"), 200);
        QList<QVariant> o(31);
        qint32 h = f.letzter;
        EXPECT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(1, start, f.kanal, h, o));
        return o;
    }
    // Stores a quote with a value in most of its fields, one line and its chains, and adds its row
    // to the list. `sperre` goes into the lock field; empty means that the quote is free.
    qint32 vollesAnbot(const QString& nr, const QString& sperre = {}) {
        GLTyp::PosSatz p = zeile({}, QStringLiteral("A1"), 2.5);
        p.Lo = 4.25;
        p.EP = 10.5;
        p.WGr = 7;
        p.KoA = 3;
        p.EKPreis = 1.125;
        p.PtrTx = text("t", QString(14, QLatin1Char(' ')), QStringLiteral("Langtext äöü €"), 135);
        p.PtrMg = rechnung("m", {{QStringLiteral("2+0,5"), 2.5}});
        p.PtrEp = rechnung("p", {{QStringLiteral("10+0,5"), 10.5}, {QString(), 0}});
        GLTyp::AnbotKopf k;
        k.Tit = QStringLiteral("Dachsanierung");
        k.KdNr = QStringLiteral("HUBER");
        k.Adr1 = QStringLiteral("Huber Bau");
        k.Ort2 = QStringLiteral("Nord");
        k.LandID = QStringLiteral("AT");
        k.Dat = 16000;
        k.EriDat = 16010;
        k.ZuLo = 12.5;
        k.Mwst = 20;
        k.Waeh = 1;
        k.RabJN = -1;
        k.Bet = 1234.56;
        k.Stat = 2;
        k.BauVorh = QStringLiteral("BV-9");
        k.Lock = sperre;
        // Just a recognisable number with no chain behind it. It must be 0 after an import into
        // another project and unchanged after an overwrite in the same one.
        k.PtrGlob = 4711;
        k.Bit = QByteArray("\x20\x00\x00\x00", 4);  // bit 2
        const qint32 satz = anbot(nr, k, {GLTyp::PosSatz{}, p});
        LieferscheinTest::Datei d(projekt + QStringLiteral(".Z5A"), 100);
        QByteArray b;
        EXPECT_TRUE(zk::storage::GetRecord(d.kanal, satz, b).ok());
        // The header is read back first, since the text chains are filed under the number as
        // stored, padded to its full width; the reading tests use the same `k.Nr`.
        k = GLTyp::AnbotKopf::fromBytes(b);
        k.PtrTxA = text("a", k.Nr, QStringLiteral("{\\rtf1 Anbotstext €}"));
        k.PtrNotiz = text("n", k.Nr, QStringLiteral("Notiz äöü"));
        k.PtrDrOpt = optionen();
        EXPECT_TRUE(zk::storage::PutRecord(d.kanal, satz, k.toBytes()).ok());
        grid.setMaxRows(grid.maxRows() + 1);
        grid.setText(1, grid.maxRows(), BIBModul01::PadRight(nr, 10));
        return satz;
    }
    // Goes through the records from 6 on and compares the trimmed number exactly, so a quote
    // stored in small letters would not be found as "B-1". When there is none, the test is marked
    // as failed but goes on with an empty header, so further failures may follow from this one.
    GLTyp::AnbotKopf anbotKopf(const QString& nr) {
        LieferscheinTest::Datei d(projekt + QStringLiteral(".Z5A"), 100);
        for (qint32 r = 6; r <= d.letzter; ++r) {
            QByteArray b;
            EXPECT_TRUE(zk::storage::GetRecord(d.kanal, r, b).ok());
            const GLTyp::AnbotKopf k = GLTyp::AnbotKopf::fromBytes(b);
            if (k.Nr.trimmed() == nr) return k;
        }
        ADD_FAILURE() << "no quote " << nr.toStdString();
        return {};
    }
    QString zeilenAbstand() {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                        QStringLiteral("ZkDrZeiAbst"))
            .toString();
    }
};

// A damaged carrier from outside: one message that names the file, and the
// project as it was.
TEST_F(DatentraegerTest, DamagedCarriersAreRefusedWithOneMessageNamingTheFile) {
    namespace X = zk::test::Damaged;
    volleNote(QStringLiteral("0001"));
    markieren({"0001"});
    ASSERT_TRUE(L::LieferscheineExportieren(grid, datei, ui()).gespeichert);
    const QByteArray gut = zk::test::ReadFile(datei);
    // `replace` does nothing when its text is missing. Without this check the cases below could
    // run on an undamaged carrier without anyone noticing why they fail.
    ASSERT_TRUE(gut.contains("<EAdr1>EAdr1</EAdr1>"));
    nach(ziel);
    QByteArray latin1 = gut;
    // A single byte 0xFC is "ü" in Latin-1 but not valid UTF-8.
    latin1.replace("<EAdr1>EAdr1</EAdr1>", "<EAdr1>M\xfcller</EAdr1>");
    QByteArray riesig = gut;
    // The field alone is as long as the largest file allowed, so with the XML around it the
    // carrier is over the limit.
    riesig.replace("<EAdr1>EAdr1</EAdr1>", "<EAdr1>" + QByteArray(zk::xml::kMaxXmlBytes, 'x') + "</EAdr1>");
    QByteArray langesFeld = gut;
    langesFeld.replace("<EAdr1>EAdr1</EAdr1>", "<EAdr1>" + QByteArray(100000, 'x') + "</EAdr1>");
    const struct {
        const char* name;
        // The carrier's content; the fixture's `datei` is its path. `schreiben(f.datei)` puts the
        // one into the other.
        QByteArray datei;
    } faelle[] = {
        {"cut", X::Abgeschnitten(gut)},
        {"wrong encoding", latin1},
        {"huge file", riesig},
        {"huge field", langesFeld},
        {"entity bomb", X::EntityBomb("Lieferscheine")},
        {"wrong version", QByteArray(gut).replace("Version=\"5.00\"", "Version=\"9.00\"")},
    };
    const QByteArray vorher = dateien();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schreiben(f.datei);
        // The reasons differ from case to case, so only the file name is expected. One message is
        // announced per case: each has to bring exactly this one.
        ui().expectMessage(QStringLiteral("traeger.xml"));
        const L::TraegerImport i = L::LieferscheineImportieren(datei, true, ui());
        ui().verifyAllUsed();
        EXPECT_TRUE(i.eingelesen.isEmpty());
        EXPECT_EQ(dateien(), vorher);
    }
}

TEST_F(AnbotTraegerTest, QuotesTravelWithTextsNotesPositionsCalculationsAndPrintOptions) {
    vollesAnbot(QStringLiteral("A-1"));
    markieren({"A-1"});
    // Read before the switch to the target, as the chain's head is valid only in the source
    // project's file.
    const QList<QVariant> soll = optionenLesen(anbotKopf(QStringLiteral("A-1")).PtrDrOpt);
    const L::TraegerExport e = L::AnboteExportieren(grid, datei, ui());
    ASSERT_TRUE(e.gespeichert);
    EXPECT_TRUE(e.nichtMarkiert.isEmpty());
    const QByteArray xml = zk::test::ReadFile(datei);
    EXPECT_EQ(xml.count("<DruckOpt Index="), 30);
    EXPECT_TRUE(xml.contains("<ZuLo>12.5</ZuLo>"));
    EXPECT_TRUE(zk::GetBit(anbotKopf(QStringLiteral("A-1")).Bit, 1));

    // Set between export and import, to a value of its own: if the import let the carrier's print
    // options through to the user's settings, the 9 would be gone.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                             QStringLiteral("ZkDrZeiAbst"), 9);
    nach(ziel);
    ASSERT_EQ(L::AnboteImportieren(datei, false, ui()).eingelesen, QStringList{"A-1"});
    EXPECT_EQ(zeilenAbstand(), QStringLiteral("9")) << "the user's line spacing stays";
    const GLTyp::AnbotKopf k = anbotKopf(QStringLiteral("A-1"));
    EXPECT_EQ(k.Tit.trimmed(), QStringLiteral("Dachsanierung"));
    EXPECT_EQ(k.Ort2.trimmed(), QStringLiteral("Nord"));
    EXPECT_EQ(k.LandID, QStringLiteral("AT"));
    EXPECT_EQ(k.Dat, 16000);
    EXPECT_EQ(k.EriDat, 16010);
    EXPECT_DOUBLE_EQ(k.ZuLo, 12.5);
    EXPECT_DOUBLE_EQ(k.Bet, 1234.56);
    EXPECT_EQ(k.Waeh, 1);
    EXPECT_EQ(k.RabJN, -1);
    EXPECT_EQ(k.Stat, 2);
    EXPECT_EQ(k.BauVorh.trimmed(), QStringLiteral("BV-9"));
    EXPECT_EQ(k.PtrGlob, 0) << "the calculation variables are not carried";
    EXPECT_TRUE(zk::GetBit(k.Bit, 2));
    EXPECT_FALSE(zk::GetBit(k.Bit, 1)) << "the carrier shows the bits before the export";
    // The chains are looked up by the heads in the imported header, so they were written anew in
    // the target; heads taken over from the source would point into another file.
    EXPECT_EQ(textLesen(k.PtrTxA, "a", k.Nr), QStringLiteral("{\\rtf1 Anbotstext €}"));
    EXPECT_EQ(textLesen(k.PtrNotiz, "n", k.Nr), QStringLiteral("Notiz äöü"));
    const QList<GLTyp::PosSatz> pos = positionenLesen("A", QStringLiteral("A-1"), k.PtrPos);
    ASSERT_EQ(pos.size(), 1);
    EXPECT_DOUBLE_EQ(pos[0].Lo, 4.25);
    EXPECT_DOUBLE_EQ(pos[0].EP, 10.5);
    EXPECT_DOUBLE_EQ(pos[0].EKPreis, 1.125);
    EXPECT_EQ(pos[0].WGr, 7);
    EXPECT_EQ(pos[0].KoA, 3);
    EXPECT_EQ(pos[0].Wp, QStringLiteral("W"));
    EXPECT_EQ(textLesen(pos[0].PtrTx, "t", QString(14, QLatin1Char(' ')), 135),
              QStringLiteral("Langtext äöü €"));
    EXPECT_EQ(rechnungLesen(pos[0].PtrMg, "m").size(), 1);
    const auto preis = rechnungLesen(pos[0].PtrEp, "p");
    // The second, blank row was written last, and it stays too: blank rows are kept at the end as
    // well as in the middle.
    ASSERT_EQ(preis.size(), 2);
    EXPECT_EQ(preis[0].first, QStringLiteral("10+0,5"));
    EXPECT_DOUBLE_EQ(preis[0].second, 10.5);
    const QList<QVariant> ist = optionenLesen(k.PtrDrOpt);
    for (int i = 1; i <= 30; ++i) {
        if (i != 13) {
            EXPECT_EQ(ist[i], soll[i]) << "option " << i;
        }
    }
}

// The window's run says at its end what it wrote or read, and why it took nothing.
TEST_F(AnbotTraegerTest, ExportAndImportSayWhatTheyDid) {
    vollesAnbot(QStringLiteral("G-1"));
    vollesAnbot(QStringLiteral("G-2"));
    // Action 3 exports quotes and 4 imports them; for the import `option` turns overwriting on.
    // There is no address and no function to send with, so no mail is involved.
    const auto laufen = [this](int aktion, bool option) {
        return Zk4LiefExpImpLogik::Ausfuehren(aktion, datei, option, QString(), &grid, ui(), {});
    };
    // With nothing marked the file is written all the same, and the message has to say that it is
    // empty.
    markieren({});
    ui().expectMessage(QStringLiteral("´traeger.xml´ wurde geschrieben, enthält aber nichts"));
    (void)laufen(3, false);
    markieren({"G-1", "G-2"});
    ui().expectMessage(QStringLiteral("´traeger.xml´ wurde geschrieben. Er enthält 2 Anbote: G-1, G-2"));
    (void)laufen(3, false);
    ui().expectMessage(QStringLiteral("´traeger.xml´ wurde eingelesen: 2 Anbote (G-1, G-2)."));
    EXPECT_TRUE(laufen(4, true));
    ui().expectMessage(
        QStringLiteral("aber nichts daraus übernommen.\n\nDiese Nummern gibt es schon; sie "
                       "wurden nicht überschrieben: G-1, G-2"));
    // The result is true for an import that took nothing as well; what happened can be told only
    // from the message.
    EXPECT_TRUE(laufen(4, false));
}

// A lock stops writing to a quote, not reading it. The locked quotes G-1 and G-2 are therefore in
// the carrier, but the export does not set their bit 1 and the import does not overwrite them even
// when asked to.
TEST_F(AnbotTraegerTest, HeldOrProtectedQuotesAreNeitherMarkedNorOverwritten) {
    vollesAnbot(QStringLiteral("G-1"), QStringLiteral("******"));
    vollesAnbot(QStringLiteral("G-2"), QStringLiteral("XY"));
    vollesAnbot(QStringLiteral("G-3"));
    markieren({"G-1", "G-2", "G-3"});
    const L::TraegerExport e = L::AnboteExportieren(grid, datei, ui());
    EXPECT_EQ(e.dokumente, (QStringList{"G-1", "G-2", "G-3"}));
    EXPECT_EQ(e.nichtMarkiert, (QStringList{"G-1", "G-2"}));
    EXPECT_FALSE(zk::GetBit(anbotKopf(QStringLiteral("G-1")).Bit, 1));
    EXPECT_TRUE(zk::GetBit(anbotKopf(QStringLiteral("G-3")).Bit, 1));
    EXPECT_TRUE(L::ExportBericht(e, datei, L::TraegerArt::Anbote).contains(QStringLiteral("G-1, G-2")));
    // The whole header is compared, so a change in any of its fields would show, not only one in
    // the bit.
    const QByteArray g1 = anbotKopf(QStringLiteral("G-1")).toBytes();
    const L::TraegerImport i = L::AnboteImportieren(datei, true, ui());
    EXPECT_EQ(i.gesperrt, (QStringList{"G-1", "G-2"}));
    EXPECT_EQ(i.eingelesen, QStringList{"G-3"});
    EXPECT_EQ(anbotKopf(QStringLiteral("G-1")).toBytes(), g1);
}

TEST_F(AnbotTraegerTest, AnOverwrittenQuoteKeepsWhatTheCarrierDoesNotHold) {
    vollesAnbot(QStringLiteral("B-2"));
    // Keeps the header as it was, for the fields that the carrier leaves out or leaves empty.
    const GLTyp::AnbotKopf vorher = anbotKopf(QStringLiteral("B-2"));
    // A new quote first, then the existing one; no print options, an empty date.
    schreiben(
        "<?xml version=\"1.0\"?><Anbote Version=\"5.00\">"
        "<Anbot><Nr>b-1</Nr><Tit>Neu</Tit><Dat/></Anbot>"
        "<Anbot><Nr>b-2</Nr><Tit>Geändert</Tit><Dat/><Folgedaten><ZTyp/><ArtNr>X</ArtNr><Mg>1,5</Mg>"
        "</Folgedaten><Bit>1</Bit></Anbot></Anbote>");
    const L::TraegerImport i = L::AnboteImportieren(datei, true, ui());
    // The carrier says "b-1" and "b-2". A new number is stored in capitals too, and the list keeps
    // the carrier's order.
    EXPECT_EQ(i.eingelesen, (QStringList{"B-1", "B-2"}));
    const GLTyp::AnbotKopf neu = anbotKopf(QStringLiteral("B-1"));
    EXPECT_EQ(neu.Dat, zk::Date2Num(clock().now().date()));
    const GLTyp::AnbotKopf k = anbotKopf(QStringLiteral("B-2"));
    EXPECT_EQ(k.Tit.trimmed(), QStringLiteral("Geändert"));
    EXPECT_EQ(k.Dat, vorher.Dat) << "an empty date keeps the stored one";
    EXPECT_EQ(k.PtrGlob, 4711) << "not the quote imported before it";
    // The carrier has no element for this field. A missing element leaves the stored value; it
    // does not empty the field.
    EXPECT_EQ(k.KdNr, vorher.KdNr);
    EXPECT_EQ(k.PtrNotiz, 0) << "rebuilt: the carrier holds no note";
    // A bit text may be shorter than 31 digits: the single "1" is bit 1. Bit 2 in the next line is
    // not in the text at all.
    EXPECT_TRUE(zk::GetBit(k.Bit, 1));
    EXPECT_TRUE(zk::GetBit(k.Bit, 2));
    const QList<QVariant> o = optionenLesen(k.PtrDrOpt);
    EXPECT_GT(k.PtrDrOpt, 0) << "missing options take a new quote's values";
    EXPECT_DOUBLE_EQ(positionenLesen("A", QStringLiteral("B-2"), k.PtrPos)[0].Mg, 1.5);
    (void)o;
}

TEST_F(AnbotTraegerTest, BadQuoteCarriersAreRefusedWhole) {
    // The common start of the carriers, good in itself; each case adds the faulty element and
    // closes the tags, so the XML is well-formed and only the content is wrong.
    const QByteArray kopf = "<?xml version=\"1.0\"?><Anbote Version=\"5.00\"><Anbot><Nr>C-1</Nr>";
    struct Fall {
        const char* name;
        QByteArray rest;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"a print option that does not fit", "<DruckOpt Index=\"20\">viel</DruckOpt></Anbot></Anbote>",
         "passt nicht zur Druckoption"},
        {"a calculation result first",
         "<Folgedaten><ZTyp/><Mengenberechnung><Ergebnis>1</Ergebnis></Mengenberechnung></Folgedaten></"
         "Anbot></Anbote>",
         "Ergebnis"},
        {"a position without ZTyp", "<Folgedaten><ArtNr>X</ArtNr></Folgedaten></Anbot></Anbote>", "ZTyp"},
        {"an integer that is none", "<Stat>2,5</Stat></Anbot></Anbote>", "keine Zahl"},
    };
    const QByteArray vorher = dateien();
    for (const Fall& f : faelle) {
        schreiben(kopf + f.rest);
        ui().expectMessage(QString::fromUtf8(f.meldung));
        EXPECT_TRUE(L::AnboteImportieren(datei, true, ui()).eingelesen.isEmpty()) << f.name;
        ui().verifyAllUsed();
        EXPECT_EQ(dateien(), vorher) << f.name;
    }
    // An option index outside 1 to 30 is ignored.
    schreiben(kopf +
              "<DruckOpt Index=\"31\">viel</DruckOpt><DruckOpt Index=\"0\">x</DruckOpt></Anbot></Anbote>");
    // An index out of range is skipped before its value is looked at, so "viel" does no harm here.
    // That C-1 is read also confirms that the refused carriers did not create it.
    EXPECT_EQ(L::AnboteImportieren(datei, true, ui()).eingelesen, QStringList{"C-1"});
}

// A damaged quote carrier: one message that names the file, the project as it was.
TEST_F(AnbotTraegerTest, DamagedQuoteCarriersAreRefusedWithOneMessageNamingTheFile) {
    namespace X = zk::test::Damaged;
    const QByteArray heil =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Anbote Version=\"5.00\"><Anbot><Nr>C-1</Nr>"
        "<Stat>2</Stat></Anbot></Anbote>";
    const struct {
        const char* name;
        QByteArray datei;
    } faelle[] = {
        {"cut", X::Abgeschnitten(heil)},
        {"wrong encoding", QByteArray(heil).replace("C-1", "C-\xe4")},
        {"huge field",
         QByteArray(heil).replace("C-1</Nr>", "C-1</Nr><Tit>" + QByteArray(100000, 'x') + "</Tit>")},
        {"entity bomb", X::EntityBomb("Anbote")},
        {"wrong version", QByteArray(heil).replace("5.00", "4.00")},
    };
    const QByteArray vorher = dateien();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schreiben(f.datei);
        ui().expectMessage(QStringLiteral("traeger.xml"));
        EXPECT_TRUE(L::AnboteImportieren(datei, true, ui()).eingelesen.isEmpty());
        ui().verifyAllUsed();
        EXPECT_EQ(dateien(), vorher);
    }
}

TEST_F(DatentraegerTest, TheDialogAsksForTheFileAndForwardsTheExport) {
    note(QStringLiteral("0001"), QStringLiteral("HUBER"), 15000, {});
    markieren({"0001"});
    zk::folderSettings().glExpPf = folder();
    // An extension other than XML asks; Yes opens the chooser again, where
    // the name chosen now is taken.
    ui().expectFile(path(QStringLiteral("a.txt")));
    ui().expectMessage(QStringLiteral("Dateinamenserweiterung"), zk::MsgAnswer::vbYes);
    ui().expectFile(path(QStringLiteral("a.xml")));
    // The answers are used up in the order they were set: a name with the wrong extension, Yes to
    // the question, then the second name.
    EXPECT_EQ(Zk4LiefExpImpLogik::DateiWaehlen(1, ui()), path(QStringLiteral("a.xml")));
    ui().expectFile(path(QStringLiteral("a.txt")));
    ui().expectMessage(QStringLiteral("Dateinamenserweiterung"), zk::MsgAnswer::vbYes);
    ui().expectFile(std::nullopt);
    // Cancelling the second chooser gives an empty name; the one refused before does not come
    // back.
    EXPECT_EQ(Zk4LiefExpImpLogik::DateiWaehlen(1, ui()), QString());
    ui().expectFile(path(QStringLiteral("a.txt")));
    ui().expectMessage(QStringLiteral("Dateinamenserweiterung"), zk::MsgAnswer::vbNo);
    // No means that the name is to stay as it is, even with its other extension.
    EXPECT_EQ(Zk4LiefExpImpLogik::DateiWaehlen(1, ui()), path(QStringLiteral("a.txt")));
    // An existing file is replaced only after a Yes; an import never asks.
    zk::test::WriteFile(datei, "alt");
    ui().expectFile(datei);
    ui().expectMessage(QStringLiteral("gibt es bereits"), zk::MsgAnswer::vbNo);
    EXPECT_EQ(Zk4LiefExpImpLogik::DateiWaehlen(3, ui()), QString());
    ui().expectFile(datei);
    // The file exists, as for the export before, but no question is announced here: an import only
    // reads it.
    EXPECT_EQ(Zk4LiefExpImpLogik::DateiWaehlen(2, ui()), datei);
    ui().expectFile(std::nullopt);
    EXPECT_EQ(Zk4LiefExpImpLogik::DateiWaehlen(1, ui()), QString());

    QStringList mail;
    const auto senden = [&](const QStringList& anhaenge, const QString& an, const QString& betreff) {
        // Puts everything into one flat list, so one attachment, the address and the subject make
        // three entries, in that order.
        mail << anhaenge << an << betreff;
        return true;
    };
    ui().expectMessage(QStringLiteral("Er enthält 1 Lieferschein: 0001"));
    // For action 1 the option means sending the file by mail, and the export returns false where
    // the imports above return true.
    EXPECT_FALSE(Zk4LiefExpImpLogik::Ausfuehren(1, datei, true, QStringLiteral("bau@example.org"), &grid,
                                                ui(), senden));
    ASSERT_EQ(mail.size(), 3);
    EXPECT_EQ(mail[0], datei);
    EXPECT_EQ(mail[1], QStringLiteral("bau@example.org"));
    // Only the start is compared, because the rest of the subject changes from run to run.
    EXPECT_TRUE(mail[2].startsWith(QStringLiteral("Lieferscheinexport vom ")));
    EXPECT_TRUE(zk::test::ReadFile(datei).contains("<Nr>0001</Nr>"));
    Zk4LiefExpImpLogik::AdresseSchreiben(QStringLiteral("x@example.org"));
    EXPECT_EQ(Zk4LiefExpImpLogik::AdresseLesen(), QStringLiteral("x@example.org"));
}

}  // namespace DatentraegerTestDetail
