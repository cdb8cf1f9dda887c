// The commands of the delivery-note list over a project's files: create,
// copy, delete and the note made from a quote, with the cases every simple
// list runs (KopfDateiSchritteFaelle.h).
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "deliverynotes/core/tests/LieferscheinTestSupport.h"
#include "documents/core/tests/KopfDateiSchritteFaelle.h"

namespace LieferscheinBefehleTestDetail {

using zk::deliverynotes::LieferscheinBefehle;

// Runs the list's commands with scripted answers and compares the files before and after. A test
// fills the project through lieferschein() or anbot(), opens the list, announces the expected
// input or message with ui(), runs one command and reads the new note back by its number. Commands
// that must not touch a file are checked by comparing its bytes with a copy taken earlier. The
// second half adapts this fixture to the shared cases, which reach the commands only through the
// names LieferscheinArt gives them.
class LieferscheinBefehleTest : public LieferscheinTest::Fixture {
protected:
    // Fills block A completely and adds recipient, invoice number, Bit and date, so that a test
    // can tell what a command takes over from what it must leave out.
    GLTyp::LieferscheinKopf absender(const QString& name) {
        GLTyp::LieferscheinKopf k;
        k.AKdNr = QStringLiteral("LAGER");
        k.AAdr1 = name;
        k.AAdr2 = QStringLiteral("Halle 2");
        k.AAdr3 = QStringLiteral("Tor 3");
        k.AStr = QStringLiteral("Industriestraße 4");
        k.APlz = QStringLiteral("2100");
        k.AOrt1 = QStringLiteral("Korneuburg");
        k.AOrt2 = QStringLiteral("Nord");
        k.ALandID = QStringLiteral("AT");
        k.EKdNr = QStringLiteral("HUBER");
        k.EAdr1 = QStringLiteral("Huber Bau");
        k.EOrt2 = QStringLiteral("Ortsteil");
        k.ReNr = QStringLiteral("R-9");
        // The length is given because the second byte is 0; without it the array would end after
        // the first byte.
        k.Bit = QByteArray("\x05\x00\x80\x01", 4);
        k.Dat = 15000;
        return k;
    }
    // Expected dates come from the fixture's clock(), not from a fixed number.
    qint32 heute() { return zk::Date2Num(clock().now().date()); }
};

// The sender comes from "0007", the highest number, and not from "0001", the neighbour in front of
// the new note. The proposal 0008 is overruled by typing 0003, which separates the number used
// from the number proposed.
TEST_F(LieferscheinBefehleTest, CreateProposesTheNextNumberAndTakesTheSenderOfTheNewestNote) {
    lieferschein(QStringLiteral("0001"), absender(QStringLiteral("Altes Lager")));
    lieferschein(QStringLiteral("0007"), absender(QStringLiteral("Neues Lager")));
    LieferscheinTest::Liste liste(projekt);
    LieferscheinBefehle b(liste.d, umgebung());
    EXPECT_EQ(b.NummerVorschlag(), QStringLiteral("0008"));
    ui().expectInput(QStringLiteral("Neue Lieferscheinnummer eingeben"), QStringLiteral("0003"));
    const zk::deliverynotes::AnlegenErgebnis e = b.LieferscheinAnlegen();
    ui().verifyAllUsed();
    ASSERT_EQ(ui().askedInputs().size(), 1u);
    EXPECT_EQ(ui().askedInputs().back().title, QStringLiteral("Lieferschein anlegen"));
    EXPECT_EQ(ui().askedInputs().back().defaultText, QStringLiteral("0008"));
    ASSERT_TRUE(e.angelegt());
    EXPECT_EQ(nummern(), (QStringList{"0001", "0003", "0007"})) << "inserted at its sorted place";
    // Records up to 5 are reserved, so the three notes lie at 6, 7 and 8: "0003" is the second of
    // them, and the last record is 8.
    EXPECT_EQ(e.satzNr, 7);
    EXPECT_EQ(liste.d.letzter, 8);
    const GLTyp::LieferscheinKopf k = kopfVon(QStringLiteral("0003"));
    EXPECT_EQ(k.AAdr1.trimmed(), QStringLiteral("Neues Lager"))
        << "block A of the note with the highest number";
    EXPECT_EQ(k.AKdNr.trimmed(), QStringLiteral("LAGER"));
    EXPECT_EQ(k.AOrt2.trimmed(), QStringLiteral("Nord"));
    EXPECT_TRUE(k.ALandID.trimmed().isEmpty()) << "the sender's country code is not taken";
    EXPECT_TRUE(k.EKdNr.trimmed().isEmpty());
    EXPECT_TRUE(k.EAdr1.trimmed().isEmpty());
    EXPECT_TRUE(k.ReNr.trimmed().isEmpty());
    EXPECT_EQ(k.Dat, heute());
    EXPECT_EQ(k.Bit, QByteArray(4, '\0'));
    EXPECT_EQ(k.PtrPos, 0);
}

TEST_F(LieferscheinBefehleTest, CreateOnAnEmptyFileProposesTheFirstNumberAndTakesNoSender) {
    LieferscheinTest::Liste liste(projekt);
    LieferscheinBefehle b(liste.d, umgebung());
    EXPECT_EQ(b.NummerVorschlag(), QStringLiteral("0001"));
    ui().expectInput(QStringLiteral("Neue Lieferscheinnummer eingeben"), QStringLiteral("0001"));
    ASSERT_TRUE(b.LieferscheinAnlegen().angelegt());
    const GLTyp::LieferscheinKopf k = kopfVon(QStringLiteral("0001"));
    // Nothing of the reserved record 5 (all 0 bytes) in block A.
    EXPECT_EQ(k.toBytes().mid(10, 257), GLTyp::LieferscheinKopf{}.toBytes().mid(10, 257));
    EXPECT_FALSE(k.AAdr1.contains(QChar(0)));
}

TEST_F(LieferscheinBefehleTest, CopyGivesTheNoteChainsOfItsOwnAndLeavesTheSourceAlone) {
    // The source has an invoice number and a second recipient town, so the checks for empty fields
    // in the copy have something that could wrongly come along.
    const qint32 quelle = lieferschein(QStringLiteral("0001"), absender(QStringLiteral("Lager")), 3);
    const GLTyp::LieferscheinKopf q = kopf(quelle);
    const QByteArray quellSatz = q.toBytes();
    LieferscheinTest::Liste liste(projekt);
    LieferscheinBefehle b(liste.d, umgebung());
    ui().expectInput(QStringLiteral("Neue Lieferscheinnummer eingeben"), QStringLiteral("0002"));
    const zk::deliverynotes::KopieErgebnis e = b.LieferscheinKopieren(zeile(QStringLiteral("0001")));
    ui().verifyAllUsed();
    EXPECT_EQ(ui().askedInputs().back().title, QStringLiteral("Lieferschein ´0001´ kopieren"));
    ASSERT_TRUE(e.kopiert);
    EXPECT_EQ(kopf(quelle).toBytes(), quellSatz) << "the source is unchanged";
    const GLTyp::LieferscheinKopf k = kopfVon(QStringLiteral("0002"));
    EXPECT_EQ(k.Dat, heute());
    EXPECT_TRUE(k.EOrt2.trimmed().isEmpty());
    EXPECT_TRUE(k.ReNr.trimmed().isEmpty()) << "a copy of an invoiced note is open";
    EXPECT_EQ(k.Bit, q.Bit);
    EXPECT_EQ(k.EAdr1, q.EAdr1);
    EXPECT_EQ(k.ALandID, q.ALandID);
    // Own print chains with the source's lines.
    EXPECT_NE(k.PtrDrOpt, q.PtrDrOpt);
    EXPECT_NE(k.PtrDrForm, q.PtrDrForm);
    EXPECT_EQ(lesen(k.PtrDrOpt, " ", 149, {}), lesen(q.PtrDrOpt, " ", 149, {}));
    EXPECT_EQ(lesen(k.PtrDrForm, " ", 149, {}), lesen(q.PtrDrForm, " ", 149, {}));
    // Own positions, long texts and calculations; no price calculation.
    ASSERT_NE(k.PtrPos, q.PtrPos);
    // The positions are read under the number of the note they belong to, "0001" for the source
    // and "0002" for the copy.
    const QList<GLTyp::PosSatz> alt = positionenLesen("L", QStringLiteral("0001"), q.PtrPos);
    const QList<GLTyp::PosSatz> neu = positionenLesen("L", QStringLiteral("0002"), k.PtrPos);
    ASSERT_EQ(neu.size(), 3);
    const QString t14(14, QLatin1Char(' '));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(neu[i].ArtNr, alt[i].ArtNr);
        EXPECT_EQ(neu[i].Mg, alt[i].Mg);
        // A different start together with equal content, compared below, shows a real copy. With a
        // shared chain, changing or deleting one note would affect the other.
        EXPECT_NE(neu[i].PtrTx, alt[i].PtrTx);
        EXPECT_NE(neu[i].PtrMg, alt[i].PtrMg);
        EXPECT_EQ(neu[i].PtrEp, 0);
        EXPECT_EQ(lesen(neu[i].PtrTx, "t", 135, t14), lesen(alt[i].PtrTx, "t", 135, t14));
        EXPECT_EQ(lesen(neu[i].PtrMg, "m", 149, {}), lesen(alt[i].PtrMg, "m", 149, {}));
        // Two empty lists would also compare equal, so the text must be shown to exist.
        EXPECT_FALSE(lesen(neu[i].PtrTx, "t", 135, t14).isEmpty());
    }
    // A number that exists: nothing written.
    const QByteArray z5l = datei(".Z5L"), z5f = datei(".Z5F");
    ui().expectInput(QStringLiteral("Neue Lieferscheinnummer eingeben"), QStringLiteral("0002"));
    ui().expectMessage(QStringLiteral("bereits vorhanden"));
    EXPECT_FALSE(b.LieferscheinKopieren(zeile(QStringLiteral("0001"))).kopiert);
    ui().verifyAllUsed();
    EXPECT_EQ(datei(".Z5L"), z5l);
    EXPECT_EQ(datei(".Z5F"), z5f);
}

TEST_F(LieferscheinBefehleTest, ANoteFromAQuoteTakesItsAddressAndPositionsWithoutSumRows) {
    GLTyp::AnbotKopf a;
    a.KdNr = QStringLiteral("MAIER");
    a.Adr1 = QStringLiteral("Maier & Söhne");
    a.Adr2 = QStringLiteral("Bau");
    a.Adr3 = QStringLiteral("z. H. Maier");
    a.Str = QStringLiteral("Gasse 1");
    a.Plz = QStringLiteral("8010");
    a.Ort1 = QStringLiteral("Graz");
    a.Ort2 = QStringLiteral("Süd");
    a.LandID = QStringLiteral("AT");
    // Entry 0 is a placeholder, so A1 is pos[1] and A2 is pos[3].
    QList<GLTyp::PosSatz> pos(1);
    pos << position(QStringLiteral("A1"), QString(), 3)
        << position(QStringLiteral("S1"), QStringLiteral("SZ"), 0)
        << position(QStringLiteral("A2"), QStringLiteral("T"), 5)
        << position(QStringLiteral("S2"), QStringLiteral("SG"), 0);
    // A2 carries a mark in the quote that must be gone in the note.
    pos[3].Wp = QStringLiteral("W");
    anbot(QStringLiteral("0100"), a, pos);
    // The chosen quote is the second in the file, so taking the first one regardless of the number
    // would not go unnoticed in its positions' chains alone; number and record are both passed on
    // below.
    const qint32 satz = anbot(QStringLiteral("0200"), a, pos);
    const QByteArray z5a = datei(".Z5A");
    struct Fall {
        bool mengen, mengenBer;
    };
    int n = 0;
    // The two flags are switched together: first neither quantities nor their calculations are
    // taken, then both.
    for (const Fall f : {Fall{false, false}, Fall{true, true}}) {
        SCOPED_TRACE(n);
        LieferscheinTest::Datei anbote(projekt + QStringLiteral(".Z5A"), 100);
        LieferscheinTest::Liste liste(projekt);
        LieferscheinBefehle b(liste.d, umgebung());
        const QString nummer = QStringLiteral("L-%1").arg(++n);
        const zk::deliverynotes::AusAnbotErgebnis e =
            b.AusAnbot({satz, QStringLiteral("0200"), nummer, f.mengen, f.mengenBer}, anbote.kanal);
        ASSERT_EQ(e.stand, zk::deliverynotes::AusAnbotStand::Angelegt);
        const GLTyp::LieferscheinKopf k = kopfVon(nummer);
        EXPECT_EQ(k.EKdNr.trimmed(), QStringLiteral("MAIER"));
        EXPECT_EQ(k.EAdr3.trimmed(), QStringLiteral("z. H. Maier"));
        EXPECT_EQ(k.EOrt2.trimmed(), QStringLiteral("Süd"));
        EXPECT_EQ(k.ELandID, QStringLiteral("AT"));
        EXPECT_TRUE(k.AAdr1.trimmed().isEmpty()) << "block A stays blank";
        EXPECT_EQ(k.Dat, heute());
        const QList<GLTyp::PosSatz> l = positionenLesen("L", nummer, k.PtrPos);
        ASSERT_EQ(l.size(), 2) << "the sum rows are not taken";
        EXPECT_EQ(l[0].ArtNr.trimmed(), QStringLiteral("A1"));
        EXPECT_EQ(l[1].ArtNr.trimmed(), QStringLiteral("A2"));
        EXPECT_TRUE(l[1].Wp.trimmed().isEmpty()) << "no alternative mark";
        // The line is kept even when its quantity is not taken over; it then stands at 0 instead
        // of 3 or 5, while its price stays 12.5.
        EXPECT_EQ(l[0].Mg, f.mengen ? 3 : 0);
        EXPECT_EQ(l[1].Mg, f.mengen ? 5 : 0);
        EXPECT_EQ(l[0].EP, 12.5);
        const QString t14(14, QLatin1Char(' '));
        for (const GLTyp::PosSatz& p : l) {
            EXPECT_GT(p.PtrTx, 0);
            // The long text needs a chain of its own. Its content is compared with the quote's
            // after the loop.
            EXPECT_NE(p.PtrTx, pos[1].PtrTx);
            EXPECT_EQ(p.PtrEp, 0);
            // A calculation chain may exist only when it was asked for; otherwise the start has to
            // be 0.
            EXPECT_EQ(p.PtrMg > 0, f.mengenBer);
        }
        EXPECT_EQ(lesen(l[0].PtrTx, "t", 135, t14), lesen(pos[1].PtrTx, "t", 135, t14));
    }
    EXPECT_EQ(datei(".Z5A"), z5a) << "the quote is unchanged";
}

// The request carries record and number, and the number decides. A record number alone goes stale
// as soon as another desk inserts or deletes a quote.
TEST_F(LieferscheinBefehleTest, ANoteFromAQuoteFindsTheChosenQuoteByItsNumber) {
    GLTyp::AnbotKopf a;
    a.KdNr = QStringLiteral("RECHTS");
    QList<GLTyp::PosSatz> pos(1);
    pos << position(QStringLiteral("A1"), QString(), 1);
    const qint32 gewaehlt = anbot(QStringLiteral("0200"), a, pos);
    // Another desk inserts a quote before it after the dialog listed the quotes.
    GLTyp::AnbotKopf b;
    b.KdNr = QStringLiteral("FALSCH");
    // "0100" sorts before "0200" and takes over its record, so gewaehlt now points at the quote of
    // "FALSCH".
    anbot(QStringLiteral("0100"), b, pos);
    LieferscheinTest::Datei anbote(projekt + QStringLiteral(".Z5A"), 100);
    LieferscheinTest::Liste liste(projekt);
    LieferscheinBefehle befehle(liste.d, umgebung());
    zk::deliverynotes::AusAnbotErgebnis e =
        befehle.AusAnbot({gewaehlt, QStringLiteral("0200"), QStringLiteral("L-1"), true, true}, anbote.kanal);
    ASSERT_EQ(e.stand, zk::deliverynotes::AusAnbotStand::Angelegt);
    EXPECT_EQ(kopfVon(QStringLiteral("L-1")).EKdNr.trimmed(), QStringLiteral("RECHTS"));
    // A quote gone meanwhile creates nothing.
    const QByteArray z5l = datei(".Z5L");
    ui().expectMessage(QStringLiteral("´0300´ ist nicht mehr vorhanden"));
    // The record passed along still holds a quote, only not "0300". A command that trusted the
    // record would create a note here instead of reporting AnbotFehlt.
    e = befehle.AusAnbot({gewaehlt, QStringLiteral("0300"), QStringLiteral("L-2"), true, true}, anbote.kanal);
    ui().verifyAllUsed();
    EXPECT_EQ(e.stand, zk::deliverynotes::AusAnbotStand::AnbotFehlt);
    EXPECT_EQ(datei(".Z5L"), z5l);
}

// The cases the commands of the simple lists run alike, for the delivery-note list.
struct LieferscheinArt {
    // Gives the fixture's helpers the neutral names by which the shared cases call them.
    class Basis : public LieferscheinTest::Fixture {
    protected:
        // One position is enough to give the document a lines chain; the sender stays blank.
        void dokument(const QString& nr) { lieferschein(nr, {}, 1); }
        QStringList alle() { return nummern(); }
        zk::ListenZeile zeileVon(const QString& nr) { return zeile(nr); }
        QByteArray satzVon(const QString& nr) { return kopfVon(nr).toBytes(); }
        QByteArray dateiInhalt(const char* endung) { return datei(endung); }
    };
    using Liste = LieferscheinTest::Liste;
    using Befehle = LieferscheinBefehle;
    static constexpr const char* kEndung = ".Z5L";
    static constexpr const char* kNummernFrage = "Neue Lieferscheinnummer eingeben";
    static constexpr const char* kNrWort = "Lieferscheinnummer";
    static constexpr const char* kFrageMehrere = "Wollen Sie die markierten Lieferscheine wirklich löschen?";
    static constexpr bool kKleinGefaltet = false;
    static constexpr const char* kAnlegen[3] = {"AB-1", "AB-2", "AB-3"};
    static constexpr const char* kNummern[4] = {"0001", "0002", "0003", "0004"};
    static QString FrageEinzeln(const QString& nr) {
        return QStringLiteral("Wollen Sie den Lieferschein ´") + nr + QStringLiteral("´ wirklich löschen?");
    }
    // The commands are named differently from list to list, so the shared cases call them through
    // these member pointers.
    static constexpr auto kAnlegenBefehl = &Befehle::LieferscheinAnlegen;
    static constexpr auto kLoeschenBefehl = &Befehle::LieferscheineLoeschen;
};

}  // namespace LieferscheinBefehleTestDetail

namespace KopfDateiSchritteFaelle {
// Has to stand in this namespace, because the macro uses names that the registration of the suite
// defined here.
INSTANTIATE_TYPED_TEST_SUITE_P(Lieferschein, KopfDateiBefehle,
                               LieferscheinBefehleTestDetail::LieferscheinArt);
}  // namespace KopfDateiSchritteFaelle
