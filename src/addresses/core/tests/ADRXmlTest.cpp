// The XML exchange of addresses: export, import, the round trip, and files
// crafted to break the import.
#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/xml/XmlDocument.h"
#include "testsupport/DamagedFiles.h"

namespace ADRXmlTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;

// SetUp writes no country table, so country codes are taken as they stand in the file. The test
// that needs the table writes it itself.
class Xml : public AdrTest::AdrFixture {
protected:
    void SetUp() override {
        AdrFixture::SetUp();
        zk::test::WriteFile(path(QStringLiteral("Velmar_Tavolin_V5_Adressen.xml")),
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Adressen Version=\"4.00\"/>");
    }

    // An address with every kind of related data.
    void fillFull(ADRV3Cls& s) {
        // Data goes in by kind: the plain fields through setters, then note, branches, persons,
        // further addresses and contacts, each put on its own, and PutADR last. Unlike a
        // full-width fill, the values are short, so that padding shows when they are read back.
        Add(s, QStringLiteral("VOLL"), QStringLiteral("Voll GmbH"), QStringLiteral("Wien"));
        ASSERT_TRUE(Load(s, QStringLiteral("VOLL")));
        s.UIDNr(QStringLiteral("ATU1234567890123"));
        s.LndKen(QStringLiteral("AT"));
        s.PLZ(QStringLiteral("1010"));
        s.s1t(14);
        s.s1p(2.5);
        s.ZA(QStringLiteral("B"));
        s.Herold(QStringLiteral("H1"));
        s.QKen(3);
        s.KdSeit(QStringLiteral("01.02.2020"));
        // The format has no place for these three fields. They are filled so that the round trip
        // can show that an import leaves them alone.
        s.Iban(QStringLiteral("AT611904300234573201"));
        s.Bic(QStringLiteral("BKAUATWW"));
        s.DeBiKtn(QStringLiteral("20001"));
        s.ExpOutL(1);
        s.DimAnmTxtPtr();
        ASSERT_TRUE(s.AnmTxt(QStringLiteral("Zeile 1\r\nZeile 2 mit € und <&>")));
        s.DimAdrBraPtr();
        ASSERT_TRUE(s.PutAdrBra(
            {QString(), QString(), QStringLiteral("000020"), QString(), QStringLiteral("000030")}));
        s.DimAnspPers();
        s.apNam1(1, QStringLiteral("Anna"));
        s.apNam2(1, QStringLiteral("Berger"));
        s.apGDat(1, QStringLiteral("29.02.1984"));
        // The write starts from head 0 and leaves the head of the new note in the variable, which
        // then goes into the person. Without that last step the person would have no link to its
        // note.
        qint32 head = 0;
        QString text = QStringLiteral("Notiz Anna");
        ASSERT_TRUE(s.apAnmTxt(2, head, text));
        s.apzAnm(1, head);
        ASSERT_TRUE(s.PutAnspPers());
        // Slot 0 is unused and lines run from 1 to 50.
        QList<zk::adr::WeitereAdresse> w(51);
        s.GetwAdr(w);
        w[1] = {QStringLiteral("ANDERE"), QStringLiteral("Lager")};
        w[3] = {QStringLiteral("DRITTE"), QStringLiteral("Büro")};
        ASSERT_TRUE(s.PutwAdr(w));
        qint16 anz = 0;
        s.GetKont(anz);
        s.koThem(1, QStringLiteral("Anruf"));
        s.koDat(1, QStringLiteral("03.04.2024"));
        qint32 kHead = 0;
        QString kText = QStringLiteral("Rückruf");
        ASSERT_TRUE(s.KoAnmTxt(2, kHead, kText));
        s.KozAnm(1, kHead);
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
    }

    QList<ADRXml::ExportZeile> rowsFor(ADRV3Cls& s, const QStringList& matches) {
        // The list starts with one empty placeholder row, so two match codes give three rows with
        // data in 1 and 2. Only the number is filled in here; a test that needs the match code in
        // the row sets it afterwards.
        QList<ADRXml::ExportZeile> rows(1);
        for (const QString& m : matches) {
            // The search works on a copy, so the caller's list keeps its codes whatever happens to
            // the key.
            QString key = m;
            rows.push_back({QStringLiteral("-1"), QString::number(s.SucheADR(key))});
        }
        return rows;
    }

    void exportTo(ADRV3Cls& s, const QStringList& matches, const QString& file) {
        // The message is announced before the export that raises it.
        ui().expectMessage(QStringLiteral("Export abgeschlossen"));
        ASSERT_TRUE(s.XML_Export(rowsFor(s, matches), file));
    }
};

TEST_F(Xml, ExportCarriesEverythingTheFormatHolds) {
    ADRV3Cls s;
    Opened o(s);
    fillFull(s);
    // In the format the quality marks sit inside the Branchen element. This address has a mark but
    // no branch, so the export must write that element for the mark alone.
    Add(s, QStringLiteral("OHNEBRA"), QStringLiteral("Ohne"));
    ASSERT_TRUE(Load(s, QStringLiteral("OHNEBRA")));
    s.Herold(QStringLiteral("Q-ONLY"));
    ASSERT_TRUE(s.PutADR());
    const QString file = path(QStringLiteral("out.xml"));
    exportTo(s, {QStringLiteral("VOLL"), QStringLiteral("OHNEBRA")}, file);
    const QByteArray xml = zk::test::ReadFile(file);
    EXPECT_TRUE(xml.contains("<UIDNr>ATU1234567890123</UIDNr>"));
    // The decimal sign in the file is a point, although German text would have a comma.
    EXPECT_TRUE(xml.contains("<p>2.5</p>"));
    EXPECT_TRUE(xml.contains("<ZeilenNr>2</ZeilenNr><Nummer>000020</Nummer>"));
    EXPECT_TRUE(xml.contains("<ZeilenNr>4</ZeilenNr><Nummer>000030</Nummer>"));
    EXPECT_TRUE(xml.contains("<Herold>Q-ONLY</Herold>"));  // quality marks without branches
    EXPECT_TRUE(xml.contains("&lt;&amp;&gt;"));
    EXPECT_FALSE(xml.contains("BKAUATWW"));  // the BIC is not part of the format
    // With its closing bracket the search text matches neither <Adressen> nor <Adressdaten>, so
    // this counts addresses only.
    EXPECT_EQ(xml.count("<Adresse>"), 2);
}

TEST_F(Xml, ExportFollowsRowsWhoseAddressAnotherUserMoved) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("MITTE"), QStringLiteral("Mitte"));
    Add(s, QStringLiteral("WEG"), QStringLiteral("Weg"));
    // The numbers are looked up now, before the other user changes the register, so they are out
    // of date by the time of the export.
    QList<ADRXml::ExportZeile> rows = rowsFor(s, {QStringLiteral("MITTE"), QStringLiteral("WEG")});
    // The match code in the row lets the export notice that a number now belongs to another
    // address.
    rows[1].match = QStringLiteral("MITTE");
    rows[2].match = QStringLiteral("WEG");
    {
        // The new address sorts before both others, so MITTE moves up by one number. The block
        // ends the other session before the export starts.
        ADRV3Cls other;  // another user inserts before both and deletes one
        Opened o2(other);
        Add(other, QStringLiteral("ANFANG"), QStringLiteral("Anfang"));
        QString m = QStringLiteral("WEG");
        qint32 n = other.SucheADR(m);
        other.GetADR(n);
        ASSERT_TRUE(other.DeleteADR(n));
    }
    const QString file = path(QStringLiteral("out.xml"));
    ui().expectMessage(QStringLiteral("Export abgeschlossen"));
    ASSERT_TRUE(s.XML_Export(rows, file));
    const QByteArray xml = zk::test::ReadFile(file);
    // MITTE is found again under its new number and WEG is left out because it is gone. The export
    // still succeeds, and it does not pick up ANFANG in place of a moved address.
    EXPECT_EQ(xml.count("<Adresse>"), 1);
    EXPECT_TRUE(xml.contains("<MATCH>MITTE</MATCH>"));
    EXPECT_FALSE(xml.contains("ANFANG"));
}

TEST_F(Xml, RoundTripOntoTheSameRegisterLosesNothing) {
    ADRV3Cls s;
    Opened o(s);
    fillFull(s);
    const QString file = path(QStringLiteral("out.xml"));
    exportTo(s, {QStringLiteral("VOLL")}, file);
    ASSERT_TRUE(Load(s, QStringLiteral("VOLL")));
    // This is a copy, not a reference, so the change made next does not reach it.
    const GLTyp::ADRSatz before = s.Satz();

    // Another user changed the address meanwhile; the import brings the exported state back.
    s.Nam1(QStringLiteral("Geändert"));
    ASSERT_TRUE(s.PutADR());
    const ADRXml::ImportProtokoll log = s.XML_Import(file, 1, 1, 0);
    EXPECT_TRUE(log.gelesen);
    // An address that already exists is logged as updated, not as new. Match codes in this list
    // are padded with blanks to ten characters.
    EXPECT_EQ(log.aktualisiert, QStringList{QStringLiteral("VOLL      ")});
    EXPECT_TRUE(log.verworfen.isEmpty());

    // A second instance reads the result, so the checks see what was stored and not what the
    // importing instance still holds in memory.
    ADRV3Cls r;
    Opened o2(r, 102);
    r.BRAVerzInit();
    ASSERT_TRUE(Load(r, QStringLiteral("VOLL")));
    const GLTyp::ADRSatz& after = r.Satz();
    EXPECT_EQ(r.Nam1(), QStringLiteral("Voll GmbH"));
    EXPECT_EQ(r.UIDNr(), QStringLiteral("ATU1234567890123"));
    EXPECT_EQ(after.s1p, 2.5);
    EXPECT_EQ(after.s1t, 14);
    // The field is two characters wide, so "B" comes back with a blank.
    EXPECT_EQ(r.ZA(), QStringLiteral("B "));
    EXPECT_EQ(after.KdSeit, before.KdSeit);
    EXPECT_EQ(after.ExpOutL, 1);
    EXPECT_EQ(r.LndKen(), QStringLiteral("AT"));  // no country table here: the code is taken as written
    // Fields the format does not carry stay as they were.
    EXPECT_EQ(r.Iban(), QStringLiteral("AT611904300234573201"));
    EXPECT_EQ(r.Bic(), QStringLiteral("BKAUATWW"));
    EXPECT_EQ(r.DeBiKtn(), QStringLiteral("20001"));
    EXPECT_EQ(r.AnmTxt(), QStringLiteral("Zeile 1\r\nZeile 2 mit € und <&>"));
    QList<zk::adr::AdrBranche> bra(11);
    qint16 anz = 0;
    r.GetAdrBra(bra, anz);
    EXPECT_EQ(anz, 2);
    EXPECT_EQ(bra[2].nr, QStringLiteral("000020"));
    EXPECT_EQ(bra[4].nr, QStringLiteral("000030"));
    r.GetAnspPers(anz);
    ASSERT_EQ(anz, 1);
    EXPECT_EQ(r.apGDat(1), QStringLiteral("29.02.1984"));
    // The note is reached in two steps: the person gives the head, and mode 1 reads the text that
    // starts there.
    qint32 head = r.apzAnm(1);
    QString text;
    r.apAnmTxt(1, head, text);
    EXPECT_EQ(text, QStringLiteral("Notiz Anna"));
    QList<zk::adr::WeitereAdresse> w(51);
    r.GetwAdr(w);
    // Match code and remark can come back padded to the width of their fields, hence the trimming.
    EXPECT_EQ(w[3].match.trimmed(), QStringLiteral("DRITTE"));
    EXPECT_EQ(w[3].bez.trimmed(), QStringLiteral("Büro"));
    r.GetKont(anz);
    ASSERT_EQ(anz, 1);
    EXPECT_EQ(r.koDat(1), QStringLiteral("03.04.2024"));
    head = r.KozAnm(1);
    r.KoAnmTxt(1, head, text);
    EXPECT_EQ(text, QStringLiteral("Rückruf"));
}

TEST_F(Xml, ImportCreatesNewAddressesAndChecksMatchCodes) {
    ADRV3Cls s;
    Opened o(s);
    const QString file = path(QStringLiteral("in.xml"));
    // Five elements test the match code. " abc " is trimmed and put in capitals, A_B passes, ÄRGER
    // fails on its umlaut and ELFZEICHEN1 on its eleventh character. The last is ABC again, now an
    // address that the same file has just created.
    zk::test::WriteFile(
        file,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><A Version=\"3.00\">"
        "<Adresse><Adressdaten><MATCH> abc </MATCH><Nam1>Erste</Nam1><AdressArt>2</AdressArt></Adressdaten>"
        "<Anmerkungen><Zahlungsbedingungen><s1><t>10</t><p>3,5</p></s1></Zahlungsbedingungen></Anmerkungen>"
        "</Adresse>"
        "<Adresse><Adressdaten><MATCH>A_B</MATCH></Adressdaten></Adresse>"
        "<Adresse><Adressdaten><MATCH>\xc3\x84RGER</MATCH></Adressdaten></Adresse>"
        "<Adresse><Adressdaten><MATCH>ELFZEICHEN1</MATCH></Adressdaten></Adresse>"
        "<Adresse><Adressdaten><MATCH>abc</MATCH><Nam2>Zweite</Nam2></Adressdaten></Adresse>"
        "</A>");
    const ADRXml::ImportProtokoll log = s.XML_Import(file, 1, 1, 0);
    // ABC is in both lists, first as new and then as updated. Refused codes are logged as they
    // were written, without padding.
    EXPECT_EQ(log.neu, (QStringList{QStringLiteral("ABC       "), QStringLiteral("A_B       ")}));
    EXPECT_EQ(log.aktualisiert, QStringList{QStringLiteral("ABC       ")});
    EXPECT_EQ(log.ungueltig, (QStringList{QStringLiteral("ÄRGER"), QStringLiteral("ELFZEICHEN1")}));
    ASSERT_TRUE(Load(s, QStringLiteral("ABC")));
    // The second element has no Nam1, and a missing element leaves the stored value instead of
    // clearing it.
    EXPECT_EQ(s.Nam1(), QStringLiteral("Erste"));  // the second element updates, keeping the first's data
    EXPECT_EQ(s.Nam2(), QStringLiteral("Zweite"));
    // The file says "3,5". The import takes a comma as the decimal sign as well as the point that
    // the export writes.
    EXPECT_EQ(s.Satz().s1p, 3.5);
    // The element holds 2, but an element is read only if the version named at the root knows it,
    // so the field stays 0.
    EXPECT_EQ(s.AdrArt(), 0);  // a 4.00 element in a 3.00 file
    EXPECT_TRUE(Load(s, QStringLiteral("A_B")));
}

TEST_F(Xml, OutOfRangeIndexesAreSkippedAndLogged) {
    ADRV3Cls s;
    Opened o(s);
    QByteArray xml =
        "<?xml version=\"1.0\"?><A Version=\"4.00\"><Adresse><Adressdaten><MATCH>K1</MATCH>"
        "</Adressdaten><Branchen><Branche><ZeilenNr>61</ZeilenNr><Nummer>000099</Nummer></Branche>"
        "<Branche><ZeilenNr>-1</ZeilenNr><Nummer>000098</Nummer></Branche>"
        "<Branche><ZeilenNr>2</ZeilenNr><Nummer>000010</Nummer></Branche></Branchen>"
        "<weiterenAdressen><weiterenAdresse><ZeilenNr>51</ZeilenNr><MATCH>X</MATCH></weiterenAdresse>"
        "<weiterenAdresse><ZeilenNr>2</ZeilenNr><MATCH>Y</MATCH></weiterenAdresse></weiterenAdressen>"
        "<Ansprechpersonen>";
    for (int i = 1; i <= 101; ++i)
        xml += "<Ansprechperson><AnPe_Nam2>P" + QByteArray::number(i) + "</AnPe_Nam2></Ansprechperson>";
    xml += "</Ansprechpersonen></Adresse></A>";
    const QString file = path(QStringLiteral("in.xml"));
    zk::test::WriteFile(file, xml);
    const ADRXml::ImportProtokoll log = s.XML_Import(file, 1, 1, 1);
    // Two branch lines, one further address and one person.
    EXPECT_EQ(log.verworfen.size(), 4);
    const auto sections = ADRXml::ProtokollAbschnitte(log);
    // Only lists with entries get a section: new codes, new branches and refused entries. Nothing
    // was updated or locked here.
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections[0].caption, QStringLiteral("neue MATCH-Codes"));
    EXPECT_EQ(sections[1].caption, QStringLiteral("neue Branchen"));
    EXPECT_EQ(sections[2].entries, log.verworfen);
    // A refused line still brings its number into the branch directory, so all three are logged,
    // in the order of the file.
    EXPECT_EQ(log.neueBranchen,
              (QStringList{QStringLiteral("000099"), QStringLiteral("000098"), QStringLiteral("000010")}));
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    QList<zk::adr::AdrBranche> bra(61);
    qint16 anz = 0;
    s.GetAdrBra(bra, anz);
    EXPECT_EQ(anz, 1);
    EXPECT_EQ(bra[2].nr, QStringLiteral("000010"));
    s.GetAnspPers(anz);
    EXPECT_EQ(anz, 100);
    // The hundredth person is kept and the one after it dropped, so nobody is overwritten.
    EXPECT_EQ(s.apNam2(100), QStringLiteral("P100"));
    QList<zk::adr::WeitereAdresse> w(51);
    s.GetwAdr(w);
    EXPECT_EQ(w[2].match.trimmed(), QStringLiteral("Y"));
    QList<zk::adr::BranchenEintrag> verz;
    s.GetBRA(verz);
    // Slot 0 and the three new branches. The file had them as 99, 98, 10, and the directory holds
    // them in ascending order.
    ASSERT_EQ(verz.size(), 4);
    EXPECT_EQ(verz[1].nr, QStringLiteral("000010"));  // sorted
    EXPECT_EQ(verz[3].nr, QStringLiteral("000099"));
}

TEST_F(Xml, RefusedDocumentsWriteNothing) {
    ADRV3Cls s;
    Opened o(s);
    // The snapshot is taken after the register is opened, so a later difference can only come from
    // the imports. One comparison at the end covers all three of them.
    const QByteArray before = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    const QString file = path(QStringLiteral("in.xml"));
    // The match code alone would be acceptable. The file is refused as a whole for its document
    // type declaration, so K1 is not created either.
    zk::test::WriteFile(file,
                        "<?xml version=\"1.0\"?><!DOCTYPE A [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                        "<A Version=\"4.00\"><Adresse><Adressdaten><MATCH>K1</MATCH><Nam1>&x;</Nam1>"
                        "</Adressdaten></Adresse></A>");
    ui().expectMessage(QString());
    EXPECT_FALSE(s.XML_Import(file, 1, 1, 1).gelesen);
    // An unexpected attribute at the root is enough for a refusal, even though the version is a
    // known one.
    zk::test::WriteFile(file, "<?xml version=\"1.0\"?><A Version=\"4.00\" x=\"1\"><Adresse/></A>");
    ui().expectMessage(QStringLiteral("Üngültige XML-Datei"));
    EXPECT_FALSE(s.XML_Import(file, 1, 1, 1).gelesen);
    zk::test::WriteFile(file, "<?xml version=\"1.0\"?><A Version=\"5.00\"><Adresse/></A>");
    ui().expectMessage(QStringLiteral("Üngültige XML-Datei"));
    EXPECT_FALSE(s.XML_Import(file, 1, 1, 1).gelesen);
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR"))), before);
}

// A damaged file from outside: one message that names the file, and the
// register as it was.
TEST_F(Xml, DamagedFilesAreRefusedWithOneMessageNamingTheFile) {
    namespace X = zk::test::Damaged;
    ADRV3Cls s;
    Opened o(s);
    const QByteArray vorher = zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR")));
    // A good file with three addresses, from which most cases are made by damaging one place. K1
    // stands before the damage in the long field and the oversized file, so an import that stored
    // addresses while still reading would change the register and fail the comparison.
    const QByteArray heil =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><A Version=\"4.00\">"
        "<Adresse><Adressdaten><MATCH>K1</MATCH><Nam1>Erste</Nam1></Adressdaten></Adresse>"
        "<Adresse><Adressdaten><MATCH>K2</MATCH><Nam1>Zweite</Nam1></Adressdaten></Adresse>"
        "<Adresse><Adressdaten><MATCH>K3</MATCH><Nam1>Dritte</Nam1></Adressdaten></Adresse></A>";
    QByteArray latin1 = heil;
    // The byte \xfc cannot occur in UTF-8, so the text contradicts the declared encoding.
    latin1.replace("Erste", "M\xfcller");  // declared UTF-8, written in a one-byte code page
    QByteArray langesFeld = heil;
    langesFeld.replace("Zweite", QByteArray(300 * 1024, 'x'));
    QByteArray riesig = heil;
    // The name alone is as long as the limit for a whole file, so the tags around it push the file
    // over.
    riesig.replace("Dritte", QByteArray(zk::xml::kMaxXmlBytes, 'x'));
    struct Fall {
        const char* name;
        QByteArray datei;
    } const faelle[] = {
        {"truncated", X::Abgeschnitten(heil)},
        {"wrong encoding", latin1},
        {"huge field", langesFeld},
        {"huge file", riesig},
        {"entity bomb", X::EntityBomb("A")},
        {"unknown version", QByteArray(heil).replace("4.00", "9.00")},
    };
    const QString file = path(QStringLiteral("Lieferanten.xml"));
    for (const Fall& f : faelle) {
        // Names the case in a failure message, since all cases run through the same lines.
        SCOPED_TRACE(f.name);
        zk::test::WriteFile(file, f.datei);
        ui().expectMessage(QStringLiteral("Lieferanten.xml"));
        EXPECT_FALSE(s.XML_Import(file, 1, 1, 1).gelesen);
        // Compared in each round, so that a change to the register is put down to the case that
        // caused it.
        EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR"))), vorher);
    }
}

TEST_F(Xml, Windows1252DeclaredAsIso88591KeepsTheEuroSign) {
    ADRV3Cls s;
    Opened o(s);
    const QString file = path(QStringLiteral("in.xml"));
    // Byte \x80 is the euro sign in Windows-1252 but a control character in ISO-8859-1, the
    // declared encoding. The import has to read such a file as Windows-1252; \xe4 is ä in both.
    zk::test::WriteFile(file,
                        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><A Version=\"4.00\"><Adresse>"
                        "<Adressdaten><MATCH>EURO</MATCH><Nam1>100 \x80 Rabatt \xe4</Nam1></Adressdaten>"
                        "</Adresse></A>");
    s.XML_Import(file, 1, 1, 0);
    ASSERT_TRUE(Load(s, QStringLiteral("EURO")));
    EXPECT_EQ(s.Nam1(), QStringLiteral("100 € Rabatt ä"));
}

TEST_F(Xml, AnAddressUnderAnotherUsersEditLockIsSkipped) {
    ADRV3Cls s, other;
    Opened o(s), o2(other);
    Add(s, QStringLiteral("K1"), QStringLiteral("Alt"));
    ASSERT_TRUE(Load(other, QStringLiteral("K1")));
    QString anna = QStringLiteral("ANNA");
    // The other instance stays open until the end of the test, so its lock is held during the
    // whole import.
    ASSERT_TRUE(other.LockADR(3, anna));
    const QString file = path(QStringLiteral("in.xml"));
    zk::test::WriteFile(file,
                        "<?xml version=\"1.0\"?><A Version=\"4.00\"><Adresse><Adressdaten><MATCH>K1</MATCH>"
                        "<Nam1>Neu</Nam1></Adressdaten></Adresse></A>");
    const ADRXml::ImportProtokoll log = s.XML_Import(file, 1, 1, 0);
    // The locked address is logged in a list of its own and not as updated. Loading it again below
    // shows that the stored name did not change.
    EXPECT_EQ(log.gesperrt, QStringList{QStringLiteral("K1        ")});
    EXPECT_TRUE(log.aktualisiert.isEmpty());
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    EXPECT_EQ(s.Nam1(), QStringLiteral("Alt"));
}

}  // namespace ADRXmlTest

namespace ADRXmlTest {

TEST_F(Xml, CountryCodesGoThroughTheCountryTable) {
    zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")),
                        "Code;Austria;ISO 3166 ALPHA-3\nAT;\xd6sterreich;AUT\nDE;Deutschland;DEU\n");
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("K1"));
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    // The address gets a known code first, so that the unknown XX in the file has something it
    // could wrongly replace.
    s.LndKen(QStringLiteral("DE"));
    ASSERT_TRUE(s.PutADR());
    const QString file = path(QStringLiteral("in.xml"));
    // K1 brings a code that the table lacks. K2 brings "aut", the three-letter code in small
    // letters, which is found in the third column of the Austrian row and stored as the two-letter
    // AT.
    zk::test::WriteFile(file,
                        "<?xml version=\"1.0\"?><A Version=\"4.00\">"
                        "<Adresse><Adressdaten><MATCH>K1</MATCH><LandID>XX</LandID></Adressdaten></Adresse>"
                        "<Adresse><Adressdaten><MATCH>K2</MATCH><LandID>aut</LandID></Adressdaten></Adresse>"
                        "</A>");
    s.XML_Import(file, 1, 1, 0);
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    EXPECT_EQ(s.LndKen(), QStringLiteral("DE"));  // an unknown code leaves the stored one
    ASSERT_TRUE(Load(s, QStringLiteral("K2")));
    EXPECT_EQ(s.LndKen(), QStringLiteral("AT"));
}

}  // namespace ADRXmlTest
