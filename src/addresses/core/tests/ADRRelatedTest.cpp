// Related data of an address: note and warning, contact persons, contacts,
// further addresses, branch numbers and the branch directory, outside ids.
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
    const QString note = QString(363, QLatin1Char('a')) + QStringLiteral("ÄÖÜ€ {[Achtung] Vorkasse}");
    ASSERT_TRUE(s.AnmTxt(note + QStringLiteral("\r\n")));
    ASSERT_TRUE(s.PutADR());
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    EXPECT_GT(s.zAnm(), 1);
    EXPECT_EQ(s.AnmTxt(), note);
    QString capt, msg;
    s.GetWarnung(capt, msg, true);
    EXPECT_EQ(capt, QStringLiteral("Achtung"));
    EXPECT_EQ(msg, QStringLiteral("Vorkasse"));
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
    EXPECT_FALSE(s.AnmTxt(QString(363 * 1000 + 1, QLatin1Char('x'))));
    EXPECT_EQ(s.zAnm(), head);
    EXPECT_EQ(s.AnmTxt(), QStringLiteral("alte Notiz"));
}

TEST_F(Related, ContactPersonsUpToTheLastNamedOne) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("K1"));
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    s.DimAnspPers();
    s.apNam1(1, QStringLiteral("  Anna"));
    s.apNam2(1, QStringLiteral("Berger"));
    s.apGDat(1, QStringLiteral("29.02.1984"));
    s.apSex(1, QStringLiteral("w"));
    s.apZuo(1, 10, 3);
    s.apNam2(2, QStringLiteral("Czerny"));
    s.apAnr(5, QStringLiteral("Herr"));
    s.apTel1(7, QStringLiteral("0664 123"));  // no name after index 5: not written
    qint32 noteHead = 0;
    QString note = QStringLiteral("Notiz von Anna");
    ASSERT_TRUE(s.apAnmTxt(2, noteHead, note));
    s.apzAnm(1, noteHead);
    ASSERT_TRUE(s.PutAnspPers());
    ASSERT_TRUE(s.PutADR());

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
    const QByteArray p = block.mid(21);
    EXPECT_EQ(p.mid(0, 20), QByteArray("Frau").leftJustified(20, ' '));
    EXPECT_EQ(p.mid(50, 30), QByteArray("Berger").leftJustified(30, ' '));
    EXPECT_EQ(p.mid(110, 4), QByteArray("\x01\x00\x00\x00", 4));  // day 1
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
    QList<zk::adr::WeitereAdresse> w(51);
    s.GetwAdr(w);
    w[1] = {QStringLiteral("ZIEL"), QStringLiteral("Baustelle")};
    w[3] = {QStringLiteral("K1"), QStringLiteral("selbst")};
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
    s.EigenerMatch(QStringLiteral("K1"));
    QList<zk::adr::BranchenEintrag> verz;
    s.GetBRA(verz);
    EXPECT_EQ(verz.size(), 1);
    verz = {{},
            {QStringLiteral("000010"), QStringLiteral("Maurer"), QStringLiteral("")},
            {QStringLiteral("000020"), QStringLiteral("Tischler"), QStringLiteral("Holz")},
            {QStringLiteral("000010"), QStringLiteral("Doppelt"), QString()}};
    ui().expectMessage(QStringLiteral("000010"));
    ASSERT_TRUE(s.PutBRA(verz));
    EXPECT_EQ(s.EigenerMatch(), QStringLiteral("K1"));
    EXPECT_EQ(s.GetBrBez(QStringLiteral("000010  ")), QStringLiteral("Maurer"));
    EXPECT_EQ(s.GetBrBez(QStringLiteral("  000010")), QString());
    QList<zk::adr::AdrBranche> all;
    s.GetBrNrBez(all);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[2].name, QStringLiteral("Tischler"));

    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    s.DimAdrBraPtr();
    ASSERT_TRUE(s.PutAdrBra({QString(), QStringLiteral("000020"), QString(), QStringLiteral("999999")}));
    ASSERT_TRUE(s.PutADR());
    ASSERT_TRUE(Load(s, QStringLiteral("K1")));
    QList<zk::adr::AdrBranche> bra(81);
    qint16 anz = 0;
    s.GetAdrBra(bra, anz);
    EXPECT_EQ(anz, 2);
    EXPECT_EQ(bra[1].name, QStringLiteral("Tischler"));
    EXPECT_EQ(bra[3].nr, QStringLiteral("999999"));
    EXPECT_EQ(bra[3].name, QString());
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
    ASSERT_TRUE(s.CRMId(2, none));
    EXPECT_EQ(s.Satz().zCRM, 0);
}

}  // namespace ADRRelatedTest
