// Related data of an address: note and warning, contact persons, contacts,
// further addresses, branch numbers and the branch directory, outside ids.
#include <QFile>
#include <QFileInfo>

#include "addresses/core/ADRNotiz.h"
#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"

namespace ADRRelatedTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;

class Related : public AdrTest::AdrFixture {};

TEST(NoteWarning, CaptionAndMessageOfTheNote) {
    struct Case {
        const char16_t* note;
        const char16_t* capt;
        const char16_t* msg;
    };
    // The first brace pair counts, so "{A} {B}" gives A. With a complete title in brackets, the
    // text before it inside the braces is dropped: "Hinweis" disappears. A title bracket that is
    // not closed gives no title and the whole braced text with its braces as message. Without a
    // closing brace both results are empty.
    const Case cases[] = {
        {u"Stammkunde {[Achtung] Nur gegen Vorkasse}", u"Achtung", u"Nur gegen Vorkasse"},
        {u"{Bitte zuerst anrufen}", u"", u"Bitte zuerst anrufen"},
        {u"{Hinweis [Achtung] Text}", u"Achtung", u"Text"},
        {u"{[Achtung Nur bar}", u"", u"{[Achtung Nur bar}"},
        {u"Rabatt { offen", u"", u""},
        {u"ohne Klammer", u"", u""},
        {u"{A} {B}", u"", u"A"},
        {u"{\nZeile 1\nZeile 2\n}", u"", u"Zeile 1\nZeile 2"},
        // CR LF and a lone CR end a line as LF does.
        {u"x {[Achtung]\r\nZahlt schlecht\r\n} y", u"Achtung", u"Zahlt schlecht"},
        {u"{\r\nZeile 1\r\nZeile 2\r\n}", u"", u"Zeile 1\nZeile 2"},
        {u"{\rZeile 1\rZeile 2\r}", u"", u"Zeile 1\nZeile 2"},
    };
    for (const Case& c : cases) {
        QString capt, msg;
        ADRNotiz::WarnungAusNotiz(QString::fromUtf16(c.note), capt, msg, false);
        EXPECT_EQ(capt, QString::fromUtf16(c.capt)) << QString::fromUtf16(c.note).toStdString();
        EXPECT_EQ(msg, QString::fromUtf16(c.msg)) << QString::fromUtf16(c.note).toStdString();
    }
    QString capt, msg;
    // With the last argument true, line breaks inside the message become single blanks. CR LF
    // counts as one break, so "Zahlt", CR LF, "schlecht" has one blank between the words, and the
    // break before the closing brace leaves none.
    ADRNotiz::WarnungAusNotiz(QStringLiteral("{Zeile 1\nZeile 2}"), capt, msg, true);
    EXPECT_EQ(msg, QStringLiteral("Zeile 1 Zeile 2"));
    ADRNotiz::WarnungAusNotiz(QStringLiteral("x {[Achtung]\r\nZahlt\r\nschlecht\r\n} y"), capt, msg, true);
    EXPECT_EQ(capt, QStringLiteral("Achtung"));
    EXPECT_EQ(msg, QStringLiteral("Zahlt schlecht"));
}

TEST_F(Related, NoteIsWrittenInBlocksAndReadBack) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("K1"));
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    s.DimAnmTxtPtr();
    // 363 characters fill the text part of one block (384 bytes less 21 of header), so the umlauts
    // and the euro sign start the second block. The CR LF added when writing is missing from the
    // text read back.
    const QString note = QString(363, QLatin1Char('a')) + QStringLiteral("ÄÖÜ€ {[Achtung] Vorkasse}");
    ASSERT_TRUE(s.AnmTxt(note + QStringLiteral("\r\n")));
    // The note's blocks are written by AnmTxt, but their head belongs to the address. The address
    // is therefore stored too before it is loaded again.
    ASSERT_TRUE(s.PutADR());
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    EXPECT_GT(s.zAnm(), 1);
    EXPECT_EQ(s.AnmTxt(), note);
    QString capt, msg;
    s.GetWarnung(capt, msg, true);
    EXPECT_EQ(capt, QStringLiteral("Achtung"));
    EXPECT_EQ(msg, QStringLiteral("Vorkasse"));
    // Writing an empty note takes the chain off the address: its head becomes 0, the value for no
    // chain.
    ASSERT_TRUE(s.AnmTxt(QString()));
    EXPECT_EQ(s.zAnm(), 0);
}

TEST_F(Related, OverlongNoteIsRefusedAndTheOldNoteStays) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("K1"));
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    s.DimAnmTxtPtr();
    ASSERT_TRUE(s.AnmTxt(QStringLiteral("alte Notiz")));
    const qint32 head = s.zAnm();
    ui().expectMessage(QStringLiteral("K1"));
    // 363 * 1000 + 1 is one character more than a thousand full lines hold. The refusal must come
    // before the old chain is touched, since both its head and its text are compared afterwards.
    EXPECT_FALSE(s.AnmTxt(QString(363 * 1000 + 1, QLatin1Char('x'))));
    EXPECT_EQ(s.zAnm(), head);
    EXPECT_EQ(s.AnmTxt(), QStringLiteral("alte Notiz"));
}

TEST_F(Related, ContactPersonsUpToTheLastNamedOne) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("K1"));
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    // The table is cleared before it is filled for an address whose persons were not read first.
    // Entries left from another address would otherwise be written along with the new ones.
    s.DimAnspPers();
    s.apNam1(1, QStringLiteral("  Anna"));
    s.apNam2(1, QStringLiteral("Berger"));
    s.apGDat(1, QStringLiteral("29.02.1984"));
    s.apSex(1, QStringLiteral("w"));
    s.apZuo(1, 10, 3);
    s.apNam2(2, QStringLiteral("Czerny"));
    // A form of address counts like a name here, so entry 5 sets the count to 5 although it has
    // neither Nam1 nor Nam2. The blank entries 3 and 4 are kept as gaps so that the later index
    // does not shift.
    s.apAnr(5, QStringLiteral("Herr"));
    s.apTel1(7, QStringLiteral("0664 123"));  // no name after index 5: not written
    qint32 noteHead = 0;
    QString note = QStringLiteral("Notiz von Anna");
    // Mode 2 writes the person's note and hands its head back in noteHead; mode 1 further down
    // reads it. The head has to be put into the entry before PutAnspPers, or the stored person
    // would not lead to the note.
    ASSERT_TRUE(s.apAnmTxt(2, noteHead, note));
    s.apzAnm(1, noteHead);
    ASSERT_TRUE(s.PutAnspPers());
    ASSERT_TRUE(s.PutADR());

    // A second store reads the persons, so the values compared come from the files and not from
    // the table of the store that wrote them.
    ADRV3Cls r;
    Opened o2(r, 102);
    ASSERT_TRUE(Load(r, QStringLiteral("K1")));
    qint16 anz = 0;
    r.GetAnspPers(anz);
    EXPECT_EQ(anz, 5);
    EXPECT_EQ(r.apNam1(1), QStringLiteral("Anna"));
    EXPECT_EQ(r.apGDat(1), QStringLiteral("29.02.1984"));
    EXPECT_EQ(r.apZuo(1, 10), 3);
    EXPECT_EQ(r.apZuo(1, 0), 0);
    // An index out of range reads as the empty value and writes nothing.
    EXPECT_EQ(r.apZuo(1, 11), 0);
    EXPECT_FALSE(r.apZuo(1, 11, 1));
    EXPECT_FALSE(r.apZuo(0, 1, 1));
    EXPECT_EQ(r.apNam1(101), QString());
    EXPECT_EQ(r.apNam1(0), QString());
    EXPECT_FALSE(r.apNam1(101, QStringLiteral("Zu weit")));
    EXPECT_FALSE(r.apGDat(101, QStringLiteral("01.01.2000")));
    EXPECT_EQ(r.apzAnm(-1), 0);
    // Entry 2 had just Nam2 stored. This sets the table in memory, and without PutAnspPers the
    // file keeps its old entry.
    EXPECT_TRUE(r.apNam1(2, QStringLiteral("Berta")));
    EXPECT_EQ(r.apNam1(2), QStringLiteral("Berta"));
    EXPECT_EQ(r.apNam2(3), QString());
    EXPECT_EQ(r.apAnr(5), QStringLiteral("Herr"));
    EXPECT_EQ(r.apTel1(7), QString());
    qint32 head = r.apzAnm(1);
    QString back;
    ASSERT_TRUE(r.apAnmTxt(1, head, back));
    EXPECT_EQ(back, QStringLiteral("Notiz von Anna"));
    EXPECT_EQ(ADRV3Cls::AnspPersLogik(QStringLiteral("w")), zk::Txt(40520));
    EXPECT_EQ(ADRV3Cls::AnspPersLogik(QStringLiteral("M")), QString());
    EXPECT_EQ(ADRV3Cls::AnspPersLogik_2(QStringLiteral("m")), zk::Txt(40525));
}

// Every field of every contact-person entry as text, for comparing tables.
QStringList AnspTabelle(const ADRV3Cls& s) {
    // Each person takes 24 places: 14 fields, then the ten assignments. Field f of person i, with
    // f from 0, stands at (i - 1) * 24 + f, and tests below use this to pick single fields. A
    // field added or moved here shifts their indexes.
    QStringList t;
    for (int i = 1; i <= ADRV3Cls::kAnzAnspPers; ++i) {
        t << s.apAnr(i) << s.apNam1(i) << s.apNam2(i) << s.apFkt(i) << s.apAbt(i) << s.apGDat(i)
          << s.apTel1(i) << s.apTel2(i) << s.ApEmail(i) << s.apFax(i) << s.apSex(i) << s.apHob(i)
          << s.apKenn(i) << QString::number(s.apzAnm(i));
        for (int z = 1; z <= 10; ++z) t << QString::number(s.apZuo(i, z));
    }
    return t;
}

// A store that read or filled contact persons before gives the same table
// as a fresh one: entries the next address does not have come back blank,
// however far up the earlier ones were set.
TEST_F(Related, ContactPersonTableIsBlankBeyondTheAddressesPersons) {
    ADRV3Cls s;
    Opened o(s);
    const struct {
        const char* match;
        int personen;
    } adressen[] = {{"K0", 0}, {"K2", 2}, {"K5", 5}};
    for (const auto& a : adressen) {
        Add(s, QString::fromLatin1(a.match));
        ASSERT_TRUE(Load(s, QString::fromLatin1(a.match)));
        // Without this clear the persons of the address before would still stand in the table, and
        // K2 or K5 would be stored with entries that are not theirs.
        s.DimAnspPers();
        for (int p = 1; p <= a.personen; ++p) {
            ASSERT_TRUE(s.apNam2(p, QStringLiteral("Person %1").arg(p)));
            ASSERT_TRUE(s.apTel1(p, QStringLiteral("0664 %1").arg(p)));
            ASSERT_TRUE(s.apZuo(p, 3, 1));
        }
        ASSERT_TRUE(s.PutAnspPers());
        ASSERT_TRUE(s.PutADR());
    }
    // Entries set by hand: beyond the persons of any address, up to the last one.
    const auto vonHand = [](ADRV3Cls& r) {
        // Entry 3 lies within the five persons of K5 but beyond the two of K2, and the others lie
        // beyond both. So the read has to overwrite set entries in one case and blank them in the
        // other.
        for (int i : {3, 7, 60, ADRV3Cls::kAnzAnspPers}) {
            ASSERT_TRUE(r.apNam1(i, QStringLiteral("Hand %1").arg(i)));
            ASSERT_TRUE(r.apGDat(i, QStringLiteral("01.02.1990")));
            ASSERT_TRUE(r.apZuo(i, 10, 7));
            ASSERT_TRUE(r.apzAnm(i, 99));
        }
    };
    ADRV3Cls benutzt;
    Opened ob(benutzt, 102);
    // The order goes from more persons to fewer and back again, so that leftovers of a longer
    // chain would show in a shorter or empty one.
    const char* folge[] = {"K5", "K2", "K0", "K5", "K0", "K2"};
    for (const char* m : folge) {
        vonHand(benutzt);
        ASSERT_TRUE(Load(benutzt, QString::fromLatin1(m)));
        // The count starts at -1 so that a call that leaves it unset cannot pass for the 0 persons
        // of K0.
        qint16 anz = -1;
        benutzt.GetAnspPers(anz);
        ADRV3Cls frisch;
        Opened of(frisch, 102);
        ASSERT_TRUE(Load(frisch, QString::fromLatin1(m)));
        qint16 anzFrisch = -1;
        frisch.GetAnspPers(anzFrisch);
        EXPECT_EQ(anz, anzFrisch) << m;
        EXPECT_EQ(AnspTabelle(benutzt), AnspTabelle(frisch)) << m;
    }
    // The clear of a new table forgets hand-set entries too.
    vonHand(benutzt);
    benutzt.DimAnspPers();
    // This store is never opened, so its table is the one a new object starts with.
    ADRV3Cls leer;
    EXPECT_EQ(AnspTabelle(benutzt), AnspTabelle(leer));
}

// What the chains of the current address give: contact persons, branch
// numbers with their names, the note.
struct Ketten {
    // The counts start at -1, a value no read chain gives, so an output that was left alone can be
    // told from an empty chain.
    qint16 ansp = -1;
    QStringList anspTabelle;
    qint16 branchen = -1;
    QStringList branchenNr;
    QString anmerkung;
    // The defaulted comparison covers each member, so a member added later is compared without a
    // change here.
    bool operator==(const Ketten&) const = default;
};

QStringList BranchenText(const QList<zk::adr::AdrBranche>& b) {
    QStringList t;
    // Number and name are joined as "000020|Tischler". The number comes first, so a test can cut
    // it off the front again.
    for (const zk::adr::AdrBranche& e : b) t << e.nr + QLatin1Char('|') + e.name;
    return t;
}

Ketten EinzelnGelesen(ADRV3Cls& s) {
    Ketten k;
    s.GetAnspPers(k.ansp);
    k.anspTabelle = AnspTabelle(s);
    // The caller provides the rows. Index 0 is unused, hence one more than the number of slots.
    QList<zk::adr::AdrBranche> b(ADRV3Cls::kBranchenSlots + 1);
    s.GetAdrBra(b, k.branchen);
    k.branchenNr = BranchenText(b);
    k.anmerkung = s.AnmTxt();
    return k;
}

Ketten ZusammenGelesen(ADRV3Cls& s, const ADRV3Cls::KettenWahl& wahl = {true, true, true}) {
    Ketten k;
    QList<zk::adr::AdrBranche> b(ADRV3Cls::kBranchenSlots + 1);
    s.GetKetten(wahl, k.ansp, b, k.branchen, k.anmerkung);
    // The table is taken from the store and not from an output of GetKetten. When the persons are
    // not chosen it shows what the store held before, so callers that leave them out must not
    // compare it.
    k.anspTabelle = AnspTabelle(s);
    k.branchenNr = BranchenText(b);
    return k;
}

// Addresses with every mix of chains: none, contact persons only (up to the
// most), branch numbers only, a note only (several lines, ending in a form
// feed), all three.
void KettenAdressenAnlegen(ADRV3Cls& s) {
    // The sizes sit at the edges of the blocks. The 60 numbers of E2, six characters each, take
    // 360 of the 363 characters of a line; E4 has as many persons as the table holds; the note of
    // E3 gets 800 letters in front further down and so needs three blocks.
    const struct {
        const char* match;
        int personen;
        int branchen;
        const char16_t* anmerkung;
    } adressen[] = {
        {"E0", 0, 0, u""},
        {"E1", 2, 0, u""},
        {"E2", 0, 60, u""},
        {"E3", 0, 0, u"Zeile\r\n\f"},
        {"E4", ADRV3Cls::kAnzAnspPers, 3, u"Ständiger Kunde {[Achtung] Vorkasse}   "},
        {"E5", 1, 1, u"x"},
    };
    for (const auto& a : adressen) {
        Add(s, QString::fromLatin1(a.match), QStringLiteral("Name"));
        ASSERT_TRUE(Load(s, QString::fromLatin1(a.match)));
        // The chains of the address just loaded were not read, so each one is reset by its Dim
        // call before it is filled. Tests that read a chain first write it back without that call.
        s.DimAnspPers();
        for (int p = 1; p <= a.personen; ++p) {
            ASSERT_TRUE(s.apAnr(p, QStringLiteral("Frau")));
            // The euro sign and the character 0x81 lie outside ASCII, so both ways of reading must
            // also agree on how such text is converted.
            ASSERT_TRUE(s.apNam2(p, QStringLiteral("Person %1 € ").arg(p) + QChar(0x81)));
            ASSERT_TRUE(s.apGDat(p, QStringLiteral("03.04.1975")));
        }
        ASSERT_TRUE(s.PutAnspPers());
        QStringList bra(ADRV3Cls::kBranchenSlots + 1);
        for (int b = 1; b <= a.branchen; ++b) bra[b] = QString::number(100 + b);
        s.DimAdrBraPtr();
        ASSERT_TRUE(s.PutAdrBra(bra));
        QString note = QString::fromUtf16(a.anmerkung);
        if (QLatin1String(a.match) == QLatin1String("E3")) note = QString(800, QLatin1Char('n')) + note;
        s.DimAnmTxtPtr();
        ASSERT_TRUE(s.AnmTxt(note));
        ASSERT_TRUE(s.PutADR());
    }
}

// The chains read together give what the reads one by one give, for any
// choice of chains and in any order of addresses through one store.
TEST_F(Related, ChainsReadTogetherAsOneByOne) {
    ADRV3Cls s;
    Opened o(s);
    KettenAdressenAnlegen(s);
    // E4 with its full table comes three times, once right before E0 with no chains, so anything
    // kept from the address before would show up.
    const char* folge[] = {"E4", "E0", "E1", "E4", "E2", "E3", "E5", "E4", "E1"};
    ADRV3Cls zusammen;
    Opened oz(zusammen, 102);
    ADRV3Cls einzeln;
    Opened oe(einzeln, 102);
    for (const char* m : folge) {
        ASSERT_TRUE(Load(zusammen, QString::fromLatin1(m)));
        ASSERT_TRUE(Load(einzeln, QString::fromLatin1(m)));
        const Ketten erwartet = EinzelnGelesen(einzeln);
        // Two separate stores are compared, so neither way of reading can profit from what the
        // other has left in memory. The next check reads the chains again without a new Load and
        // must get the same table.
        EXPECT_TRUE(ZusammenGelesen(zusammen) == erwartet) << m;
        EXPECT_EQ(ZusammenGelesen(zusammen).anspTabelle, erwartet.anspTabelle) << m;
        // One chain chosen: that one is read, the outputs of the others stay.
        Ketten nurNotiz;
        QList<zk::adr::AdrBranche> b(ADRV3Cls::kBranchenSlots + 1);
        // The result starts fresh with -1 and blank rows, which makes an output written by mistake
        // visible.
        zusammen.GetKetten({false, false, true}, nurNotiz.ansp, b, nurNotiz.branchen, nurNotiz.anmerkung);
        EXPECT_EQ(nurNotiz.anmerkung, erwartet.anmerkung) << m;
        EXPECT_EQ(nurNotiz.ansp, -1) << m;
        EXPECT_EQ(nurNotiz.branchen, -1) << m;
        EXPECT_EQ(BranchenText(b), BranchenText(QList<zk::adr::AdrBranche>(ADRV3Cls::kBranchenSlots + 1)));
        const Ketten nurBranchen = ZusammenGelesen(zusammen, {false, true, false});
        EXPECT_EQ(nurBranchen.branchen, erwartet.branchen) << m;
        EXPECT_EQ(nurBranchen.branchenNr, erwartet.branchenNr) << m;
        EXPECT_EQ(nurBranchen.anmerkung, QString()) << m;
    }
}

// After the chains are read together, writing them back reuses their
// blocks, as after the reads one by one: the related-data file keeps its size.
TEST_F(Related, ChainsReadTogetherAreWrittenBackInTheirBlocks) {
    ADRV3Cls s;
    Opened o(s);
    KettenAdressenAnlegen(s);
    const QString adf = folder() + QStringLiteral("/STAMM___.ADF");
    const qint64 groesse = QFileInfo(adf).size();
    ASSERT_GT(groesse, 0);
    for (const char* m : {"E4", "E5"}) {
        ASSERT_TRUE(Load(s, QString::fromLatin1(m)));
        const Ketten vorher = ZusammenGelesen(s);
        // The changes need no more blocks than the chains already have: one field of an existing
        // person, one branch number instead of three or one, and a note of unchanged length. If
        // the store had not kept the blocks it read, new ones would be added and the file would
        // grow.
        ASSERT_TRUE(s.apNam1(1, QStringLiteral("Neu")));
        ASSERT_TRUE(s.PutAnspPers());
        QStringList bra(ADRV3Cls::kBranchenSlots + 1);
        bra[1] = QStringLiteral("777");
        ASSERT_TRUE(s.PutAdrBra(bra));
        // One character is exchanged for one, in a copy, so "x" becomes "Y" and the number of
        // lines stays the same.
        ASSERT_TRUE(s.AnmTxt(QString(vorher.anmerkung).replace(0, 1, QLatin1Char('Y'))));
        ASSERT_TRUE(s.PutADR());
        EXPECT_EQ(QFileInfo(adf).size(), groesse) << m;
        ASSERT_TRUE(Load(s, QString::fromLatin1(m)));
        const Ketten nachher = EinzelnGelesen(s);
        // Position 1 is Nam1 of person 1, while position 1 of the branch rows is the first number,
        // as row 0 is unused.
        EXPECT_EQ(nachher.anspTabelle.at(1), QStringLiteral("Neu")) << m;
        EXPECT_EQ(nachher.branchenNr.at(1).left(3), QStringLiteral("777")) << m;
        EXPECT_TRUE(nachher.anmerkung.startsWith(QLatin1Char('Y'))) << m;
    }
}

// Persons read together and written back untouched or with one field
// changed: every other field of every person stays as stored, whether it was
// looked at before or not, also after another address's persons were read.
TEST_F(Related, ChainsReadTogetherWriteBackEveryPersonWhole) {
    ADRV3Cls s;
    Opened o(s);
    KettenAdressenAnlegen(s);
    ADRV3Cls einzeln;
    Opened oe(einzeln, 102);
    // The expected table is read one by one through another store, before the store under test
    // changes anything.
    ASSERT_TRUE(Load(einzeln, QStringLiteral("E4")));
    const Ketten vorher = EinzelnGelesen(einzeln);
    ASSERT_TRUE(Load(s, QStringLiteral("E1")));
    (void)ZusammenGelesen(s);
    ASSERT_TRUE(Load(s, QStringLiteral("E4")));
    qint16 anzahl = 0, branchen = 0;
    QList<zk::adr::AdrBranche> b(ADRV3Cls::kBranchenSlots + 1);
    QString notiz;
    s.GetKetten({true, false, false}, anzahl, b, branchen, notiz);
    ASSERT_EQ(anzahl, ADRV3Cls::kAnzAnspPers);
    // 2 * 24 + 2 = 50 is Nam2 of person 3 in the table from AnspTabelle.
    EXPECT_EQ(s.apNam2(3), vorher.anspTabelle.at(2 * 24 + 2));  // person 3 looked at, from its field
    ASSERT_TRUE(s.apTel1(2, QStringLiteral("0664 1")));         // person 2 changed, never looked at
    ASSERT_TRUE(s.PutAnspPers());
    ASSERT_TRUE(s.PutADR());
    ASSERT_TRUE(Load(einzeln, QStringLiteral("E4")));
    QStringList erwartet = vorher.anspTabelle;
    // 24 + 6 = 30 is Tel1 of person 2, the one place where the table may differ from the one read
    // before.
    erwartet[24 + 6] = QStringLiteral("0664 1");
    EXPECT_EQ(EinzelnGelesen(einzeln).anspTabelle, erwartet);
}

// Chains read together for one address and then for another with fewer
// lines: writing the second one's longer chains back never takes the blocks
// of the first one's.
TEST_F(Related, ChainsReadTogetherKeepNoBlocksOfTheAddressBefore) {
    ADRV3Cls s;
    Opened o(s);
    KettenAdressenAnlegen(s);
    ADRV3Cls einzeln;
    Opened oe(einzeln, 102);
    const auto gelesen = [&](const char* m) {
        // EXPECT is used because a failing ASSERT returns without a value, which does not compile
        // in a lambda that returns one.
        EXPECT_TRUE(Load(einzeln, QString::fromLatin1(m)));
        return EinzelnGelesen(einzeln);
    };
    const Ketten e3 = gelesen("E3"), e4 = gelesen("E4");
    for (const char* vorher : {"E3", "E4"}) {
        ASSERT_TRUE(Load(s, QString::fromLatin1(vorher)));
        (void)ZusammenGelesen(s);
        ASSERT_TRUE(Load(s, QStringLiteral("E5")));
        (void)ZusammenGelesen(s);
        // E5 starts with one person and a note of one character. Five persons and a note of 702
        // characters, which takes two blocks, need more room in the first round. Blocks remembered
        // from E3 or E4 would be taken here, and their contents compared below would change.
        for (int p = 1; p <= 5; ++p) ASSERT_TRUE(s.apNam2(p, QStringLiteral("Neu %1").arg(p)));
        ASSERT_TRUE(s.PutAnspPers());
        // The note ends in the code of the address read before, so the second round cannot pass
        // with the text stored by the first.
        const QString note = QString(700, QLatin1Char('y')) + QString::fromLatin1(vorher);
        ASSERT_TRUE(s.AnmTxt(note));
        ASSERT_TRUE(s.PutADR());
        EXPECT_TRUE(gelesen("E3") == e3) << vorher;
        EXPECT_TRUE(gelesen("E4") == e4) << vorher;
        const Ketten e5 = gelesen("E5");
        EXPECT_EQ(e5.ansp, 5) << vorher;
        EXPECT_EQ(e5.anmerkung, note) << vorher;
    }
}

// A damaged chain: the chains read together are read one by one after all,
// which shows the check's message, and give what those reads give.
TEST_F(Related, ChainsReadTogetherFallBackOnADamagedChain) {
    ADRV3Cls s;
    Opened o(s);
    KettenAdressenAnlegen(s);
    ASSERT_TRUE(Load(s, QStringLiteral("E5")));
    qint16 anz = 0;
    s.GetAnspPers(anz);
    ASSERT_EQ(anz, 1);
    const qint32 anmKopf = s.zAnm();
    ASSERT_GT(anmKopf, 1);
    // The store is closed before the file is changed from outside and opened again after it, so
    // the damaged byte is read from the file.
    s.CloseADR();
    {
        // The type letter of the note's first block.
        QFile f(folder() + QStringLiteral("/STAMM___.ADF"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // A block has 384 bytes: four for the count, four for the next block, two for the
        // position, one letter, ten for the owner and 363 of text. Block numbers start at 1, so
        // block 5 begins at 4 * 384 = 1536 and its letter is at 1546.
        const qint64 block = 11 + 10 + GLTyp::kADFZeilenBreite;
        ASSERT_TRUE(f.seek((anmKopf - 1) * block + 10));
        ASSERT_EQ(f.write("X", 1), 1);
    }
    ASSERT_TRUE(s.OpenADR(102));
    ASSERT_TRUE(Load(s, QStringLiteral("E5")));
    ui().expectMessage(QStringLiteral("F002"));
    const Ketten zusammen = ZusammenGelesen(s);
    // The message is expected anew for each read: one from the fallback and one from the reads one
    // by one. The damaged note comes back empty in both, while the person is still given.
    ui().expectMessage(QStringLiteral("F002"));
    const Ketten einzeln = EinzelnGelesen(s);
    EXPECT_TRUE(zusammen == einzeln);
    EXPECT_EQ(zusammen.ansp, 1);
    EXPECT_EQ(zusammen.anmerkung, QString());
    // Without the note the others are read together, with no message.
    const Ketten ohneNotiz = ZusammenGelesen(s, {true, true, false});
    EXPECT_EQ(ohneNotiz.anspTabelle, einzeln.anspTabelle);
    EXPECT_EQ(ohneNotiz.branchenNr, einzeln.branchenNr);
}

// The block of a contact person in the related-data file, byte for byte.
TEST_F(Related, ContactPersonBlockLayout) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("K1"));
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    s.DimAnspPers();
    s.apAnr(1, QStringLiteral("Frau"));
    s.apNam2(1, QStringLiteral("Berger"));
    s.apGDat(1, QStringLiteral("02.01.1980"));
    s.apZuo(1, 2, 7);
    // Four different bytes make the byte order visible: the lowest one, 04, comes first in the
    // file.
    s.apzAnm(1, 0x01020304);
    ASSERT_TRUE(s.PutAnspPers());
    const qint32 head = s.Satz().zAnsp;
    ASSERT_GT(head, 1);
    const QByteArray adf = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADF")));
    const QByteArray block = adf.mid((head - 1) * 384, 384);
    ASSERT_EQ(block.size(), 384);
    EXPECT_EQ(block.mid(0, 4), QByteArray("\x01\x00\x00\x00", 4));  // one line in the chain
    EXPECT_EQ(block.mid(4, 4), QByteArray(4, '\0'));                // no next block
    EXPECT_EQ(block.mid(8, 2), QByteArray("\x01\x00", 2));          // position 1
    EXPECT_EQ(block.mid(10, 11), QByteArray("AK1        "));        // letter and owner
    // After the 21 bytes of header the person's 363 bytes begin, and the offsets below count from
    // there.
    const QByteArray p = block.mid(21);
    EXPECT_EQ(p.mid(0, 20), QByteArray("Frau").leftJustified(20, ' '));
    EXPECT_EQ(p.mid(50, 30), QByteArray("Berger").leftJustified(30, ' '));
    EXPECT_EQ(p.mid(110, 4), QByteArray("\x01\x00\x00\x00", 4));  // day 1
    // The ten assignments take two bytes each from 291 on, so number 2 is at 293 and the tenth
    // ends at 311, where the note's head follows. With its four bytes and 48 zero bytes the text
    // part is full: 315 + 48 = 363.
    EXPECT_EQ(p.mid(293, 2), QByteArray("\x07\x00", 2));          // flag 2
    EXPECT_EQ(p.mid(311, 4), QByteArray("\x04\x03\x02\x01", 4));
    EXPECT_EQ(p.mid(315, 48), QByteArray(48, '\0'));
}

TEST_F(Related, ContactsUpToTheLastDatedOrTitledOne) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("K1"));
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    qint16 anz = 0;
    s.GetKont(anz);
    EXPECT_EQ(anz, 0);
    // Entries 1 to 3 stay blank but are counted, as the count is the index of the last entry with
    // a date or title, here 4. The kind alone in entry 6 does not extend it and is lost on
    // reloading.
    s.koThem(4, QStringLiteral("  Angebot besprochen"));
    s.koDat(4, QStringLiteral("02.05.2024"));
    s.koZeit(4, QStringLiteral("14:30"));
    s.koStat(4, 2);
    s.koArt(6, 3);  // only a kind at the end: not written
    ASSERT_TRUE(s.PutKont());
    ASSERT_TRUE(s.PutADR());
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    s.GetKont(anz);
    EXPECT_EQ(anz, 4);
    EXPECT_EQ(s.koThem(4), QStringLiteral("Angebot besprochen"));
    EXPECT_EQ(s.koDat(4), QStringLiteral("02.05.2024"));
    // A time given without seconds reads back with them.
    EXPECT_EQ(s.koZeit(4), QStringLiteral("14:30:00"));
    EXPECT_EQ(s.koStat(4), 2);
    EXPECT_EQ(s.koThem(1), QString());
    EXPECT_EQ(s.koArt(6), 0);
    EXPECT_EQ(s.KontaktArten(9), QString());
    EXPECT_EQ(s.KontaktStatus(5), QString());
    EXPECT_EQ(s.KontaktArten(10), QString());
    EXPECT_EQ(s.KontaktArten(-1), QString());
    EXPECT_EQ(s.KontaktStatus(6), QString());
    EXPECT_EQ(s.koThem(101), QString());
    EXPECT_EQ(s.koStat(0), 0);
    EXPECT_FALSE(s.koThem(101, QStringLiteral("Zu weit")));
    EXPECT_FALSE(s.koStat(0, 1));
    EXPECT_FALSE(s.KozAnm(101, 7));
    EXPECT_EQ(s.koThem(4), QStringLiteral("Angebot besprochen"));
}

TEST_F(Related, FurtherAddressesAndTheirDescription) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("ZIEL"), QStringLiteral("Muster"), QStringLiteral("Wien"));
    Add(s, QStringLiteral("K1"));
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    // Row 0 is unused, so 51 rows stand for 50 further addresses.
    QList<zk::adr::WeitereAdresse> w(51);
    s.GetwAdr(w);
    w[1] = {QStringLiteral("ZIEL"), QStringLiteral("Baustelle")};
    w[3] = {QStringLiteral("K1"), QStringLiteral("selbst")};
    // A row without a code is not kept: its description reads back empty. The gap at row 2 stays,
    // so the address of row 3 does not move up.
    w[4] = {QString(), QStringLiteral("ohne Code")};
    ASSERT_TRUE(s.PutwAdr(w));
    ASSERT_TRUE(s.PutADR());
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    QList<zk::adr::WeitereAdresse> r(51);
    s.GetwAdr(r);
    EXPECT_EQ(r[1].match, QStringLiteral("ZIEL      "));
    EXPECT_EQ(r[2].match.trimmed(), QString());
    EXPECT_EQ(r[3].bez.trimmed(), QStringLiteral("selbst"));
    EXPECT_EQ(r[4].bez, QString());
    std::array<QString, 4> bez;
    QString m = QStringLiteral("ZIEL");
    s.wAdrBez(m, bez);
    // The name comes back in a fixed width of eight, so "Muster" gets two blanks.
    EXPECT_EQ(bez[1], QStringLiteral("Muster  "));
    EXPECT_EQ(bez[3].trimmed(), QStringLiteral("Wien"));
    // A list without all rows is refused and the stored rows stay.
    EXPECT_FALSE(s.PutwAdr(QList<zk::adr::WeitereAdresse>(10)));
    QList<zk::adr::WeitereAdresse> kept(51);
    s.GetwAdr(kept);
    EXPECT_EQ(kept[1].match, QStringLiteral("ZIEL      "));
}

TEST_F(Related, BranchDirectoryAndBranchNumbers) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("K1"));
    // The own code is set before the directory is read and written, to show that both calls leave
    // it as it was.
    s.EigenerMatch(QStringLiteral("K1"));
    QList<zk::adr::BranchenEintrag> verz;
    s.GetBRA(verz);
    // With no directory stored the list still has its unused row 0.
    EXPECT_EQ(verz.size(), 1);
    verz = {{},
            {QStringLiteral("000010"), QStringLiteral("Maurer"), QStringLiteral("")},
            {QStringLiteral("000020"), QStringLiteral("Tischler"), QStringLiteral("Holz")},
            {QStringLiteral("000010"), QStringLiteral("Doppelt"), QString()}};
    // The second entry with number 000010 is reported, yet PutBRA succeeds. The first one stays,
    // so the number is later found as "Maurer", and the full list has row 0 and two entries.
    ui().expectMessage(QStringLiteral("000010"));
    ASSERT_TRUE(s.PutBRA(verz));
    EXPECT_EQ(s.EigenerMatch(), QStringLiteral("K1"));
    // A number is looked up without the blanks and NULs at its end, nothing else cut.
    const struct {
        QString nr;
        QString name;
    } namen[] = {{QStringLiteral("000010  "), QStringLiteral("Maurer")},
                 {QStringLiteral("000020") + QChar(0) + QLatin1Char(' '), QStringLiteral("Tischler")},
                 {QStringLiteral("  000010"), QString()},
                 {QStringLiteral("000010\t"), QString()},
                 {QStringLiteral(" \t "), QString()},
                 {QString(), QString()}};
    for (const auto& n : namen) EXPECT_EQ(s.GetBrBez(n.nr), n.name) << n.nr.toStdString();
    QList<zk::adr::AdrBranche> all;
    s.GetBrNrBez(all);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[2].name, QStringLiteral("Tischler"));

    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    s.DimAdrBraPtr();
    // Row 2 is a gap and 999999 is not in the directory. The gap keeps its row but is not counted,
    // which gives 2, and the unknown number is kept with an empty name.
    ASSERT_TRUE(s.PutAdrBra({QString(), QStringLiteral("000020"), QString(), QStringLiteral("999999")}));
    ASSERT_TRUE(s.PutADR());
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    QList<zk::adr::AdrBranche> bra(81);
    qint16 anz = 0;
    s.GetAdrBra(bra, anz);
    EXPECT_EQ(anz, 2);
    EXPECT_EQ(bra[1].name, QStringLiteral("Tischler"));
    EXPECT_EQ(bra[2].nr, QStringLiteral("      "));
    EXPECT_EQ(bra[2].name, QString());
    EXPECT_EQ(bra[3].nr, QStringLiteral("999999"));
    EXPECT_EQ(bra[3].name, QString());
    // One line of 363 characters holds 60 numbers of six, 360 in all. The three characters left
    // over appear as row 61, and row 62 gets nothing.
    EXPECT_EQ(bra[60].nr, QStringLiteral("      "));
    EXPECT_EQ(bra[61].nr, QStringLiteral("   "));
    EXPECT_EQ(bra[62].nr, QString());
}

TEST_F(Related, OutsideIds) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("K1"));
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    QString ids = QStringLiteral("crm-4711");
    ASSERT_TRUE(s.CRMId(2, ids));
    QString outl;
    // Mode 1 reads and mode 2 writes. Reading succeeds even though no id has been stored for this
    // address yet.
    ASSERT_TRUE(s.OutlookID(1, outl));
    outl = QStringLiteral("outlook-1");
    ASSERT_TRUE(s.OutlookID(2, outl));
    ASSERT_TRUE(s.PutADR());
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    QString back;
    ASSERT_TRUE(s.CRMId(1, back));
    EXPECT_EQ(back, QStringLiteral("crm-4711"));
    ASSERT_TRUE(s.OutlookID(1, back));
    EXPECT_EQ(back, QStringLiteral("outlook-1"));
    QString none;
    // Writing an empty id removes it: the head in the record goes back to 0.
    ASSERT_TRUE(s.CRMId(2, none));
    EXPECT_EQ(s.Satz().zCRM, 0);
}

}  // namespace ADRRelatedTest
