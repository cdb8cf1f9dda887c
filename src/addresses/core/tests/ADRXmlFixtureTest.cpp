// The XML exchange of addresses against a fixed document: the export of an
// address with every field the format carries, each text filled to its full
// width, gives exactly the bytes of the fixture, and the fixture imported into
// an empty register exports to the same bytes again. A tag spelt otherwise, a
// field read or written at another width, or a field left out in one direction
// changes the bytes.
#include "addresses/core/tests/ADRXmlFixture.h"
#include "addresses/core/tests/AdrTestSupport.h"

namespace ADRXmlFixtureTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;

// `tag` filled up to `width` characters with a pattern, so that a value cut
// anywhere shows.
QString Voll(const QString& tag, int width) {
    // The loop counts from the end of the tag, so the pattern starts at `a` whatever the tag, and
    // wraps to `a` after `z`: "P" at width 7 gives "Pabcdef". A tag longer than the width skips
    // the loop and is cut by left().
    QString v = tag;
    for (int i = 0; v.size() < width; ++i) v += QChar(u'a' + i % 26);
    return v.left(width);
}

// Both tests share this setup and these helpers: one fills the address through the program's own
// setters, the other exports it and returns the raw bytes. The fixture document must change
// together with fillEveryField, since each value there has its counterpart in it.
class XmlFixture : public AdrTest::AdrFixture {
protected:
    void SetUp() override {
        AdrFixture::SetUp();
        zk::test::WriteFile(path(QStringLiteral("Velmar_Tavolin_V5_Adressen.xml")),
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Adressen Version=\"4.00\"/>");
        // \xd6 is a single-byte Ö, so this table is not UTF-8. The DE row supplies the country
        // name "Deutschland" in the export, for which the address itself holds only the code.
        zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")),
                            "Code;Austria;ISO 3166 ALPHA-3\nAT;\xd6sterreich;AUT\nDE;Deutschland;DEU\n");
    }

    // Fills the address VOLL with a value in every field the format carries.
    void fillEveryField(ADRV3Cls& s) {
        // The ASSERT macros leave a function with a plain return, so this helper has to stay void.
        Add(s, QStringLiteral("VOLL"));
        ASSERT_TRUE(Load(s, QStringLiteral("VOLL")));
        GLTyp::ADRSatz& r = s.Satz();
        r.KdNr = Voll(QStringLiteral("K"), 10);
        r.Anr = Voll(QStringLiteral("Anr"), 30);
        s.UIDNr(QStringLiteral("ATU1234567890123"));
        // The tag has 11 characters, so 29 pattern characters follow. It holds the three
        // characters that XML must escape and two that take several bytes in UTF-8, so the width
        // counts characters and not bytes of the file.
        r.Nam1 = Voll(QStringLiteral("Nam1 <&> \u00e4\u20ac"), 40);
        r.Nam2 = Voll(QStringLiteral("Nam2"), 40);
        r.Nam3 = Voll(QStringLiteral("Nam3"), 40);
        r.Str = Voll(QStringLiteral("Str"), 40);
        r.pf = Voll(QStringLiteral("pf"), 20);
        r.PLZ = Voll(QStringLiteral("P"), 7);
        r.Ort = Voll(QStringLiteral("Ort"), 40);
        r.LndKen = QStringLiteral("DE");
        r.Tel1 = Voll(QStringLiteral("Tel1"), 40);
        r.Tel2 = Voll(QStringLiteral("Tel2"), 40);
        r.Fax = Voll(QStringLiteral("Fax"), 40);
        r.Email = Voll(QStringLiteral("Email"), 60);
        r.www = Voll(QStringLiteral("www"), 60);
        r.ExpOutL = 1;
        r.ImpOutL = 1;
        r.AdrArt = 2;
        r.BaNa = Voll(QStringLiteral("BaNa"), 40);
        r.Blz = Voll(QStringLiteral("Blz"), 10);
        r.Ktn = Voll(QStringLiteral("Ktn"), 16);
        r.s1t = 14;
        r.s1p = 2.5;
        r.s2t = 30;
        r.s2p = 1.25;
        r.s3t = 60;
        // A zero percentage is still written, as <p>0</p>, and not left out.
        r.s3p = 0;
        r.ZA = QStringLiteral("BZ");
        r.KuKa = Voll(QStringLiteral("Ku"), 6);
        r.ReMatch = Voll(QStringLiteral("RE"), 10);
        r.MtgNr = Voll(QStringLiteral("Mtg"), 10);
        r.KoStNr = Voll(QStringLiteral("KoSt"), 10);
        r.Herold = Voll(QStringLiteral("He"), 8);
        r.KSV = Voll(QStringLiteral("KSV"), 8);
        r.FBNr = Voll(QStringLiteral("FB"), 8);
        r.LiefNr = Voll(QStringLiteral("Lief"), 10);
        r.Bon = 7;
        r.FGr = 123456;
        r.QKen = 3;
        s.KdSeit(QStringLiteral("01.02.2020"));
        s.DimAnmTxtPtr();
        // XML parsers reduce CR LF to a single LF, so the second test gets the same bytes only if
        // the import puts the CR back.
        ASSERT_TRUE(s.AnmTxt(QStringLiteral("Zeile 1\r\nZeile 2 mit \u20ac und <&>")));
        // Entry 0 is a placeholder and the branches start at 1. The directory supplies the names
        // that the export writes beside the numbers.
        QList<zk::adr::BranchenEintrag> verz(1);
        verz.push_back({QStringLiteral("000020"), QStringLiteral("Maurer"), QString()});
        verz.push_back({QStringLiteral("000030"), QStringLiteral("Dachdecker"), QString()});
        ASSERT_TRUE(s.PutBRA(verz));
        s.DimAdrBraPtr();
        ASSERT_TRUE(s.PutAdrBra(
            {QString(), QString(), QStringLiteral("000020"), QString(), QStringLiteral("000030")}));
        s.DimAnspPers();
        for (int i = 1; i <= 2; ++i) {
            const QString n = QString::number(i);
            s.apAnr(i, Voll(QStringLiteral("Anr") + n, 20));
            s.apNam1(i, Voll(QStringLiteral("Vor") + n, 30));
            s.apNam2(i, Voll(QStringLiteral("Nach") + n, 30));
            s.apFkt(i, Voll(QStringLiteral("Fkt") + n, 20));
            s.apAbt(i, Voll(QStringLiteral("Abt") + n, 10));
            // The file carries the date as days since 1 January 1980: 1461 days up to 1984 plus 59
            // up to 29 February give 1520.
            s.apGDat(i, QStringLiteral("29.02.1984"));
            s.apTel1(i, Voll(QStringLiteral("T1-") + n, 30));
            s.apTel2(i, Voll(QStringLiteral("T2-") + n, 30));
            s.ApEmail(i, Voll(QStringLiteral("Mail") + n, 50));
            s.apFax(i, Voll(QStringLiteral("Fax") + n, 30));
            s.apSex(i, i == 1 ? QStringLiteral("w") : QStringLiteral("m"));
            s.apHob(i, Voll(QStringLiteral("Hob") + n, 30));
            s.apKenn(i, Voll(QStringLiteral("K") + n, 6));
            // Mode 1 reads a note and mode 2 writes one. The head that the write leaves behind is
            // then stored with the person, which ties the note to that person.
            qint32 head = 0;
            QString text;
            s.apAnmTxt(1, head, text);  // a new chain: no blocks of the previous note
            text = QStringLiteral("Notiz ") + n + QStringLiteral("\r\nzweite Zeile");
            ASSERT_TRUE(s.apAnmTxt(2, head, text));
            s.apzAnm(i, head);
        }
        ASSERT_TRUE(s.PutAnspPers());
        QList<zk::adr::WeitereAdresse> w(ADRV3Cls::kAnzWAdr + 1);
        s.GetwAdr(w);
        w[1] = {QStringLiteral("ANDERE"), Voll(QStringLiteral("Lager"), 40)};
        w[3] = {QStringLiteral("DRITTE"), QStringLiteral("B\u00fcro")};
        ASSERT_TRUE(s.PutwAdr(w));
        qint16 anz = 0;
        s.GetKont(anz);
        for (int i = 1; i <= 2; ++i) {
            const QString n = QString::number(i);
            // Dates count in days from 1 January 1980, so this one becomes 16164, and times count
            // in seconds from midnight: 10:30 is 37800.
            s.koDat(i, QStringLiteral("03.04.2024"));
            s.koZeit(i, QStringLiteral("10:30"));
            s.koArt(i, static_cast<qint16>(i));
            s.koThem(i, Voll(QStringLiteral("Thema") + n, 50));
            s.koAnsp(i, Voll(QStringLiteral("Ansp") + n, 30));
            s.koWer(i, Voll(QStringLiteral("Wer") + n, 30));
            s.konxtD(i, QStringLiteral("05.06.2024"));
            s.konxtZ(i, QStringLiteral("14:15"));
            s.konxtArt(i, 3);
            s.konxtAnsp(i, Voll(QStringLiteral("Next") + n, 30));
            s.koStat(i, 2);
            qint32 head = 0;
            QString text;
            s.KoAnmTxt(1, head, text);  // a new chain: no blocks of the previous note
            text = QStringLiteral("R\u00fcckruf ") + n;
            ASSERT_TRUE(s.KoAnmTxt(2, head, text));
            s.KozAnm(i, head);
        }
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
    }

    QByteArray exportVoll(ADRV3Cls& s) {
        QString key = QStringLiteral("VOLL");
        // Row 0 is an empty placeholder. The address follows in row 1, given by its number as
        // text.
        const QList<ADRXml::ExportZeile> rows{{}, {QStringLiteral("-1"), QString::number(s.SucheADR(key))}};
        const QString file = path(QStringLiteral("out.xml"));
        ui().expectMessage(QStringLiteral("Export abgeschlossen"));
        // EXPECT and not ASSERT, because an ASSERT cannot return from a function that has a
        // result.
        EXPECT_TRUE(s.XML_Export(rows, file));
        return zk::test::ReadFile(file);
    }
};

TEST_F(XmlFixture, ExportWritesTheFixtureByteForByte) {
    ADRV3Cls s;
    Opened o(s);
    fillEveryField(s);
    EXPECT_EQ(exportVoll(s), QByteArray(ADRXmlFixture::kVollExport));
}

TEST_F(XmlFixture, TheFixtureImportedExportsToTheSameBytes) {
    ADRV3Cls s;
    Opened o(s);
    const QString file = path(QStringLiteral("in.xml"));
    zk::test::WriteFile(file, ADRXmlFixture::kVollExport);
    // The register has no branch directory yet, so the names Maurer and Dachdecker reach the
    // second export only if the import stored them from the file.
    const ADRXml::ImportProtokoll log = s.XML_Import(file, 1, 1, 1);
    EXPECT_EQ(log.neu, QStringList{QStringLiteral("VOLL      ")});
    EXPECT_TRUE(log.verworfen.isEmpty());
    EXPECT_EQ(exportVoll(s), QByteArray(ADRXmlFixture::kVollExport));
}

}  // namespace ADRXmlFixtureTest
