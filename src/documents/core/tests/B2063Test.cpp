// Reading a bill-of-quantities data carrier: the records it turns into rows,
// prices and long texts, its line ends and limits, and the import into a
// quote or invoice with the runs that leave the project as it was.
#include <QFile>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/storage/tests/RecordingProgress.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "documents/core/B2063Import.h"
#include "documents/core/B2063Leser.h"
#include "documents/core/tests/LVTestSupport.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace B2063TestDetail {

using modZk4_01::B2063Ergebnis;
using S = B2063Leser::Ergebnis::Status;

// A record of kind `art` with the values at their 1-based positions.
QByteArray Satz(char art, std::initializer_list<std::pair<int, const char*>> felder = {}) {
    // Blank-filled and exactly 88 characters long. The kind goes to index 12, which is position 13
    // when counted from 1.
    QByteArray s(88, ' ');
    s[12] = art;
    // `von` counts from 1, so {20, "Eins"} fills indexes 19 to 22. Fields are written after the
    // kind: a number at position 1 may have at most 12 characters, or it overwrites the kind.
    for (const auto& [von, wert] : felder) {
        const QByteArray w(wert);
        s.replace(von - 1, w.size(), w);
    }
    // A value that reaches past position 88 makes the array grow; the cut brings the record back
    // to its fixed length.
    return s.left(88);
}

// Puts the header record of kind 0 in front and ends every record with `ende`, the last one too.
// Tests that need a missing header or an open last line build their bytes by hand.
QByteArray Traeger(const QList<QByteArray>& saetze, const char* ende = "\r\n") {
    QByteArray d = Satz('0', {{1, "LV 2063"}}) + ende;
    for (const QByteArray& s : saetze) d += s + ende;
    return d;
}

// Quantities are given in hundredths, so the default "100" is read as 1. `wahl` lands at position
// 14, directly behind the kind.
QByteArray Position(const char* nr, const char* text, const char* menge = "100", const char* eh = "m2",
                    char wahl = ' ') {
    QByteArray s = Satz('N', {{1, nr}, {20, text}, {63, menge}, {74, eh}});
    s[13] = wahl;
    return s;
}

// Three amounts in hundredths. The reader puts the first into Lo and the sum of the other two into
// So, and EP is the total of all three.
QByteArray Preis(const char* p1, const char* p2, const char* p3) {
    return Satz('S', {{20, p1}, {32, p2}, {44, p3}});
}

// Blanks between digits are skipped, reading stops at the first character that no longer fits, and
// the result is divided by 100. So "  1 250" gives 1250 and then 12.5, "7x9" stops after the 7 and
// gives 0.07, and "1.2.3" stops at the second point and gives 0.012. Text without a leading number
// gives 0 and is no error.
TEST(B2063Leser, NumbersAreTheDigitsTheyBeginWithInHundredths) {
    const struct {
        const char* feld;
        double wert;
    } faelle[] = {{"500", 5}, {"  1 250", 12.5}, {"-75", -0.75}, {"12.5", 0.125},
                  {"", 0},    {"abc", 0},        {"7x9", 0.07},  {"1.2.3", 0.012},
                  {"+.", 0},  {".5", 0.005},     {"00012", 0.12}};
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(B2063Leser::Zahl(QString::fromLatin1(f.feld)), f.wert) << f.feld;
}

// The fourteen records give five rows and the closing one: the F group, the numbered L text and
// three positions. G, O and the L records without a number add to the long text of the row before
// them, S fills in its prices, and T and Z add no row.
TEST(B2063Leser, ItemsPricesAndLongTextsBecomeRows) {
    const QByteArray d = Traeger({
        Satz('F', {{1, "01"}, {20, "Erdarbeiten"}}),
        Satz('G', {{20, "Allgemeines zur Gruppe   "}}),
        Satz('L', {{1, "01.A"}, {20, "Vorbemerkung"}}),
        Satz('L', {{20, "zweite Zeile"}}),
        Satz('L', {{20, "dritte Zeile"}}),
        Position("01.01", "Aushub", "1 250", "   Kubikmeter"),
        Satz('O', {{20, "Boden l\x94sen"}}),
        Satz('P', {}),  // after a position: passed over
        Preis("500", "250", "125"),
        Position("01.02", "Abfuhr", "300", "t", 'X'),
        Position("01.03", "Verfüllen"),
        Preis("100", "0", "0"),
        Satz('T', {{27, "    0"}, {39, "0"}, {51, "0"}, {75, "0"}}),
        Satz('Z', {}),
    });
    // The flag changes just one thing in this carrier: whether the X at position 14 of 01.02 shows
    // up in Wp. The other expectations hold for both values.
    for (const bool anbot : {true, false}) {
        SCOPED_TRACE(anbot);
        const B2063Leser::Ergebnis e = B2063Leser::Lesen(d, anbot);
        ASSERT_EQ(e.status, S::Gelesen);
        EXPECT_FALSE(e.zuschlaege) << "all four values 0";
        ASSERT_EQ(e.zeilen.size(), 6);
        EXPECT_EQ(e.zeilen[0].pos.ZTyp, QStringLiteral("* "));
        // The number is padded with blanks to the width of its field, so it is compared with them;
        // the descriptions further down are trimmed first.
        EXPECT_EQ(e.zeilen[0].pos.ArtNr, QStringLiteral("01             "));
        // Trailing blanks of a long text record are dropped, and each line of it ends in CR LF
        // whatever the carrier itself uses.
        EXPECT_EQ(e.zeilen[0].langtext, QStringLiteral("Allgemeines zur Gruppe\r\n"));
        EXPECT_EQ(e.zeilen[1].pos.ZTyp, QStringLiteral("T "));
        EXPECT_EQ(e.zeilen[1].pos.ArtBez.trimmed(), QStringLiteral("Vorbemerkung"));
        EXPECT_EQ(e.zeilen[1].langtext, QStringLiteral("zweite Zeile\r\ndritte Zeile\r\n"));
        // Quantity "1 250" becomes 12.50. The unit loses its leading blanks before it is cut to
        // four characters, otherwise "   Kubikmeter" would leave a single K. The prices are 5.00
        // for Lo and 2.50 + 1.25 = 3.75 for So, together 8.75.
        const GLTyp::PosSatz& aushub = e.zeilen[2].pos;
        EXPECT_EQ(aushub.ZTyp, QStringLiteral("  "));
        EXPECT_EQ(aushub.Mg, 12.5);
        EXPECT_EQ(aushub.EH, QStringLiteral("Kubi"));
        EXPECT_EQ(aushub.Lo, 5.0);
        EXPECT_EQ(aushub.So, 3.75);
        EXPECT_EQ(aushub.EP, 8.75);
        EXPECT_EQ(e.zeilen[2].langtext, QStringLiteral("Boden lösen\r\n")) << "read as OEM";
        // 01.02 has no S record. The one that follows 01.03 must stay with 01.03, where it gives
        // 1.0, and must not reach back to this row.
        const GLTyp::PosSatz& abfuhr = e.zeilen[3].pos;
        EXPECT_EQ(abfuhr.Wp, anbot ? QStringLiteral("W") : QStringLiteral(" "));
        EXPECT_EQ(abfuhr.EP, 0.0) << "the next position's price record is not its own";
        EXPECT_EQ(e.zeilen[4].pos.EP, 1.0);
        EXPECT_EQ(e.zeilen[5].pos.ZTyp, QStringLiteral("SG"));
        EXPECT_EQ(e.zeilen[5].pos.ArtBez.trimmed(), QStringLiteral("GESAMTSUMME"));
    }
}

// Four carriers with the same content in different shapes must give the same two rows, the
// position and the closing one. In the case of the lone CR the position becomes the overlong tail
// of the header record, so just the closing row is left.
TEST(B2063Leser, LineEndsRecordLengthsAndTheFirstRecord) {
    const QList<QByteArray> saetze{Position("1", "Eins"), Preis("200", "", "")};
    const QByteArray crlf = Traeger(saetze), lf = Traeger(saetze, "\n");
    // The header ends right after its kind at position 13. The position is cut after 40
    // characters, which keeps the text from position 20 but loses quantity and unit. The last
    // record has no line end at all.
    const QByteArray kurz =
        Satz('0').left(13) + "\n" + Position("1", "Eins").left(40) + "\n" + Preis("200", "", "");
    // Nine characters follow position 88 here; they must neither shift the next record nor get
    // into the fields.
    const QByteArray lang = Traeger({Position("1", "Eins") + "ueberlang", Preis("200", "", "")});
    for (const QByteArray* d : {&crlf, &lf, &kurz, &lang}) {
        const B2063Leser::Ergebnis e = B2063Leser::Lesen(*d, true);
        ASSERT_EQ(e.status, S::Gelesen);
        ASSERT_EQ(e.zeilen.size(), 2);
        EXPECT_EQ(e.zeilen[0].pos.ArtBez.trimmed(), QStringLiteral("Eins"));
        EXPECT_EQ(e.zeilen[0].pos.EP, 2.0);
    }
    // A lone CR ends no line.
    EXPECT_EQ(B2063Leser::Lesen(Satz('0') + "\r" + Position("1", "Eins"), true).zeilen.size(), 1);
    // No content, an empty first line, and a header that comes second: the first line itself has
    // to be the record of kind 0.
    for (const QByteArray& schlecht : {QByteArray(), QByteArray("\r\n"), Satz('N') + "\r\n" + Satz('0')})
        EXPECT_EQ(B2063Leser::Lesen(schlecht, true).status, S::Fehlerhaft);
    // A header without further records is a valid carrier, unlike an empty file.
    const B2063Leser::Ergebnis leer = B2063Leser::Lesen(Traeger({}), false);
    ASSERT_EQ(leer.status, S::Gelesen);
    ASSERT_EQ(leer.zeilen.size(), 1) << "the closing row alone";
}

// A surcharge sets the flag `zuschlaege` and adds no row, so the closing row stays the single one.
// The single digits at 27, 31, 39, 43, 51, 55, 75 and 79 probe the edges of the four value fields.
// The last case puts digits directly beside these fields, at 26, 32, 38 and so on, where they must
// not count.
TEST(B2063Leser, SurchargesAreNoticedNeverTaken) {
    const struct {
        QByteArray satz;
        bool gemerkt;
    } faelle[] = {
        {Satz('T', {{14, "2"}, {27, "    0"}, {39, "0"}, {51, "0"}, {75, "0"}}), false},
        {Satz('T', {{14, "2"}, {75, "  150"}}), true},
        {Satz('W', {{14, "2"}, {27, "1"}}), true},
        {Satz('U', {{14, "1"}, {27, "1"}}), false},
        // The four values are characters 27-31, 39-43, 51-55 and 75-79.
        {Satz('T', {{14, "2"}, {31, "1"}}), true},
        {Satz('T', {{14, "2"}, {39, "1"}}), true},
        {Satz('T', {{14, "2"}, {43, "1"}}), true},
        {Satz('T', {{14, "2"}, {51, "1"}}), true},
        {Satz('T', {{14, "2"}, {55, "1"}}), true},
        {Satz('T', {{14, "2"}, {75, "1"}}), true},
        {Satz('T', {{14, "2"}, {79, "1"}}), true},
        {Satz('T', {{14, "2"},
                    {26, "1"},
                    {32, "1"},
                    {38, "1"},
                    {44, "1"},
                    {50, "1"},
                    {56, "1"},
                    {74, "1"},
                    {80, "1"}}),
         false},
    };
    for (const auto& f : faelle) {
        const B2063Leser::Ergebnis e = B2063Leser::Lesen(Traeger({f.satz}), true);
        EXPECT_EQ(e.zuschlaege, f.gemerkt) << f.satz.constData();
        EXPECT_EQ(e.zeilen.size(), 1);
    }
}

// The closing row counts towards the limit: 998 records make 999 rows and pass, 999 would make
// 1000. A carrier that is too large returns no rows, not the first 999.
TEST(B2063Leser, AtMost999RowsWithTheClosingOne) {
    for (const int n : {998, 999}) {
        QList<QByteArray> saetze;
        // N and H records alternate, so that text rows are seen to count like positions. Each has
        // a number and starts a row of its own.
        for (int i = 0; i < n; ++i) saetze << Satz(i % 2 ? 'H' : 'N', {{1, "X"}});
        const B2063Leser::Ergebnis e = B2063Leser::Lesen(Traeger(saetze), true);
        EXPECT_EQ(e.status, n == 998 ? S::Gelesen : S::ZuGross);
        EXPECT_EQ(e.zeilen.size(), n == 998 ? 999 : 0);
    }
}

// Gives each import test a fresh project path and carrier path, the export folder and a user name.
// `einlesen` hands the import the open list with its header channel, order, highest record and
// grid; the target document follows from the grid.
class B2063Import : public zk::test::Fixture {
protected:
    void SetUp() override {
        projekt = path(QStringLiteral("Bau"));
        traeger = path(QStringLiteral("lv.DTA"));
        // The folder is stored with its closing slash.
        zk::folderSettings().glExpPf = folder() + u'/';
        // A document held under a different name, such as XAVER further down, counts as locked for
        // this user.
        zk::programIdentity().glUsr = QStringLiteral("ICH");
    }
    B2063Ergebnis einlesen(LVTest::Liste& liste, const QString& art) {
        return modZk4_01::B2063Einlesen(art, liste.kopf, liste.folge, liste.hoechster, liste.grid);
    }
    // `projekt` has no extension; tests that touch the files directly append .Z5F, .Z5A or .Z5R.
    QString projekt, traeger;
};

// Runs the same carrier into a quote (A) and an invoice (R). The T record has a 5 at position 41,
// inside the second value field, which brings up the notice about surcharges although the import
// succeeds.
TEST_F(B2063Import, TheCarrierBecomesTheDocumentsPositions) {
    zk::test::WriteFile(traeger, Traeger({Satz('H', {{20, "Vorbemerkung"}}), Satz('I', {{20, "mit Text"}}),
                                          Position("1", "Eins", "200"), Preis("1000", "", ""),
                                          Satz('T', {{14, "2"}, {39, "  5"}})},
                                         "\n"));
    for (const char* art : {"A", "R"}) {
        SCOPED_TRACE(art);
        LVTest::Liste liste(projekt, QString::fromLatin1(art));
        liste.neu(QStringLiteral("0001"));
        // The document added last is the one that receives the import; 0001 is there to show that
        // its neighbour stays empty.
        liste.neu(QStringLiteral("0002"));
        zk::test::RecordingProgressScope fortschritt;
        ui().expectFile(traeger).expectMessage(
            QStringLiteral("Vorhandene Aufschläge bzw. Nachlässe wurden nicht eingelesen."));
        ASSERT_EQ(einlesen(liste, QString::fromLatin1(art)), B2063Ergebnis::Eingelesen);
        EXPECT_EQ(fortschritt->calls.front(),
                  (zk::test::ProgressCall{1, 1, 6, QStringLiteral("Datenträger wird eingelesen ...")}));
        EXPECT_EQ(fortschritt->calls.back().aktion, 3);
        // The list has one entry more than the carrier has rows, and the rows begin at index 1:
        // the H text, the position and the closing row.
        const QList<GLTyp::PosSatz> p = liste.positionen(QStringLiteral("0002"));
        ASSERT_EQ(p.size(), 4);
        EXPECT_EQ(p[1].ZTyp, QStringLiteral("T "));
        // PtrTx leads to the long text and is 0 for a row without one, as for the position below.
        ASSERT_GT(p[1].PtrTx, 0);
        EXPECT_TRUE(liste.langtext(p[1].PtrTx).contains(QStringLiteral("mit Text")));
        EXPECT_EQ(p[2].Mg, 2.0);
        EXPECT_EQ(p[2].EP, 10.0);
        EXPECT_EQ(p[2].PtrTx, 0);
        EXPECT_EQ(p[3].ZTyp, QStringLiteral("SG"));
        EXPECT_EQ(liste.kopfVon(QStringLiteral("0001")).i32(LVTest::R::Positionen), 0);
    }
}

// The refusals run on one list in turn, and the files are compared byte by byte with their state
// before the first attempt. Rows 1 to 3 of the grid are 0001, 0002 and 0003.
TEST_F(B2063Import, RefusalsShowTheirMessageAndLeaveTheFilesAsTheyWere) {
    zk::test::WriteFile(traeger, Traeger({Position("1", "Eins")}));
    LVTest::Liste liste(projekt, QStringLiteral("R"));
    liste.neu(QStringLiteral("0001"));
    liste.neu(QStringLiteral("0002"), QStringLiteral("XAVER"));
    liste.neu(QStringLiteral("0003"));
    const QString z5f = projekt + QStringLiteral(".Z5F"), z5r = projekt + QStringLiteral(".Z5R");
    // Taken after the three documents were added, so that any later difference comes from an
    // import attempt.
    const QByteArray f = zk::test::ReadFile(z5f), k = zk::test::ReadFile(z5r);
    const auto unveraendert = [&] {
        EXPECT_EQ(zk::test::ReadFile(z5f), f);
        EXPECT_EQ(zk::test::ReadFile(z5r), k);
    };
    // Two marked rows.
    liste.grid.setMarked(1, true);
    liste.grid.setMarked(3, true);
    ui().expectMessage(
        QStringLiteral("Um einen B2063 Datenträger einzulesen, markieren Sie bitte nur einen "
                       "Listeneintrag.\nDer Einlesevorgang wird abgebrochen!"));
    EXPECT_EQ(einlesen(liste, QStringLiteral("R")), B2063Ergebnis::Abgebrochen);
    // Undone before the next case, which would otherwise stop at the two marks again and never get
    // to the lock.
    liste.grid.setMarked(1, false);
    unveraendert();
    // Held by another user.
    liste.grid.setActiveCell(1, 2);
    ui().expectMessage(QStringLiteral("´XAVER´"));
    EXPECT_EQ(einlesen(liste, QStringLiteral("R")), B2063Ergebnis::Gesperrt);
    unveraendert();
    // No file chosen, a faulty and a too large carrier.
    liste.grid.setActiveCell(1, 3);
    // The user closes the file choice without a file; this ends the import without a message.
    ui().expectFile(std::nullopt);
    EXPECT_EQ(einlesen(liste, QStringLiteral("R")), B2063Ergebnis::Abgebrochen);
    zk::test::WriteFile(traeger, Position("1", "Eins") + "\r\n");
    ui().expectFile(traeger).expectMessage(
        QStringLiteral("´ ist fehlerhaft: Zeile 1 ist kein Kopfsatz (an Stelle 13 steht „N“, erwartet ist "
                       "die Satzart „0“).\nDer Einlesevorgang wird abgebrochen!"));
    EXPECT_EQ(einlesen(liste, QStringLiteral("R")), B2063Ergebnis::Abgebrochen);
    QList<QByteArray> viele;
    // 999 groups and the closing row make 1000 rows, one above the limit. Every group has a long
    // text, so an import that stored texts while still reading would show up in the file
    // comparison.
    for (int i = 0; i < 999; ++i) viele << Satz('F', {{20, "Gruppe"}}) << Satz('G', {{20, "Langtext"}});
    zk::test::WriteFile(traeger, Traeger(viele));
    ui().expectFile(traeger).expectMessage(
        QStringLiteral("Der gewählte Datenträger ist zu groß.\nDie Übernahme wird abgebrochen."));
    EXPECT_EQ(einlesen(liste, QStringLiteral("R")), B2063Ergebnis::Abgebrochen);
    EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbCritical);
    // One comparison covers the three cases since the last one: no file, a faulty carrier and one
    // that is too large.
    unveraendert();
    // A document with positions.
    zk::test::WriteFile(traeger, Traeger({Position("1", "Eins")}));
    ui().expectFile(traeger);
    ASSERT_EQ(einlesen(liste, QStringLiteral("R")), B2063Ergebnis::Eingelesen);
    ui().expectMessage(QStringLiteral(
        "Zu dieser Rechnung sind bereits Daten vorhanden.\nDer Einlesevorgang wird abgebrochen!"));
    // The import just before has changed the file, so the earlier copy no longer serves; the
    // second attempt is measured against this one.
    const QByteArray gefuellt = zk::test::ReadFile(z5f);
    EXPECT_EQ(einlesen(liste, QStringLiteral("R")), B2063Ergebnis::Abgebrochen);
    EXPECT_EQ(zk::test::ReadFile(z5f), gefuellt);
}

// Another copy inserts a quote in front of the marked one while the user
// chooses the carrier: the header is found again by its number.
TEST_F(B2063Import, AHeaderMovedWhileChoosingIsFoundAgain) {
    zk::test::WriteFile(traeger, Traeger({Position("1", "Eins")}));
    LVTest::Liste liste(projekt, QStringLiteral("A"));
    liste.neu(QStringLiteral("0005"));
    liste.neu(QStringLiteral("0009"));
    // Row 1 is 0005. The insert below puts 0001 in front of it while the import is already under
    // way.
    liste.grid.setActiveCell(1, 1);
    // Stands in for the user and the other copy at once: the file choice is the moment at which
    // the import waits, so the insert is done there.
    struct Andere : zk::Interaction {
        QString datei, projekt;
        int messageBox(const zk::MessageRequest&) override { return 1; }
        std::optional<QString> inputBox(const zk::InputRequest&) override { return std::nullopt; }
        int runWindow(QObject&) override { return 0; }
        // Opens the header file on a channel of its own, as a second program would, and closes it
        // again before it returns. The import then goes on with a record number that may no longer
        // belong to its document.
        std::optional<QString> chooseFile(const zk::FileRequest&) override {
            qint16 kanal = 0;
            qint32 letzter = 0, satz = 0;
            bool offen = false, done = false;
            QString key = QStringLiteral("0001"), pfad = projekt;
            EXPECT_TRUE(BIBModul01::DB_Open(pfad, 101, kanal, letzter, offen));
            EXPECT_TRUE(BIBModul01::DB_InsertKey(pfad, key, 100, kanal, letzter, satz, done));
            BIBModul01::DB_Close(kanal, offen);
            return datei;
        }
    } andere;
    andere.datei = traeger;
    andere.projekt = projekt + QStringLiteral(".Z5A");
    const zk::InteractionSlot::Borrow borgen(andere);
    ASSERT_EQ(einlesen(liste, QStringLiteral("A")), B2063Ergebnis::Eingelesen);
    // 0001 now stands where 0005 was, so it is the document that a write to the remembered record
    // would hit.
    EXPECT_EQ(liste.kopfVon(QStringLiteral("0001")).i32(LVTest::R::Positionen), 0);
    EXPECT_EQ(liste.kopfVon(QStringLiteral("0009")).i32(LVTest::R::Positionen), 0);
    // The position, the closing row and the unused entry at index 0.
    EXPECT_EQ(liste.positionen(QStringLiteral("0005")).size(), 3);
}

// Round k lets the k-th change to a file fail with EIO, so the failure moves one step further each
// time. The loop ends with the first round that finishes before its failure is due, and that round
// must succeed. The rounds can share one document because a failed import leaves its position
// count at 0; otherwise the next round would be refused for existing data.
TEST_F(B2063Import, AWriteFailureAtAnyStepLeavesTheHeaderUnwritten) {
    zk::test::WriteFile(traeger, Traeger({Satz('H', {{20, "Text"}}), Satz('I', {{20, "Langtext"}}),
                                          Position("1", "Eins"), Satz('O', {{20, "Langtext"}})}));
    LVTest::Liste liste(projekt, QStringLiteral("A"));
    liste.neu(QStringLiteral("0001"));
    // The comparison after each failed round shows that the import closed the channels it had
    // opened.
    const auto offen = channels().openChannels();
    for (int k = 1; k < 100; ++k) {
        SCOPED_TRACE(k);
        StoreTest::CountingHandler handler;
        zk::test::RecordingProgressScope fortschritt;
        B2063Ergebnis e;
        int fehler = 0;
        {
            // The handler and the failing file access live just in this block, so the header is
            // read back below through normal access. The failure count has to be fetched before
            // the block ends.
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            zk::test::FaultyFileIoScope io;
            io->failAt(zk::test::FaultyFileIo::Op::AnyChange, k, EIO);
            ui().expectFile(traeger);
            e = einlesen(liste, QStringLiteral("A"));
            fehler = io->failures();
        }
        if (fehler == 0) {
            EXPECT_EQ(e, B2063Ergebnis::Eingelesen);
            EXPECT_GT(k, 3) << "the long texts, the positions and the header were written";
            break;
        }
        EXPECT_EQ(e, B2063Ergebnis::Fehler);
        EXPECT_GE(handler.count, 1) << "the user is told";
        EXPECT_EQ(liste.kopfVon(QStringLiteral("0001")).i32(LVTest::R::Positionen), 0);
        ASSERT_FALSE(fortschritt->calls.empty());
        // The progress display must be closed on the way out of a failure as well.
        EXPECT_EQ(fortschritt->calls.back().aktion, zk::StatusAction::EndProgress);
        EXPECT_EQ(channels().openChannels(), offen);
    }
}

// The other desk: inserts quotes "0001", "0002", ... in front of this desk's
// ones until `stop` is readable; tells `started` after the first.
[[noreturn]] void AndererPlatz(const QString& z5a, int stop, int started) {
    // Exit codes for the waiting test: 1 an insert failed, 2 the file did not open, 3 the start
    // could not be told. `_exit` runs no destructors, so the inner block ends first and releases
    // what it holds.
    int code = 0;
    {
        // This process needs a channel table, an error handler and an interaction of its own
        // instead of those copied from the parent. Retry makes it wait for locks the importing
        // desk holds.
        zk::storage::ChannelTable table;
        const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
        StoreTest::CountingHandler handler(zk::ErrAnswer::Retry);
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        zk::NoUserInteraction niemand;
        const zk::InteractionSlot::Borrow useNiemand(niemand);
        StoreTest::Opened o = StoreTest::Open(z5a, 100);
        if (o.channel <= 0) ::_exit(2);
        for (int n = 1; n < 9999; ++n) {
            struct pollfd p {
                stop, POLLIN, 0
            };
            // A timeout of 0 just looks whether `stop` is readable and does not wait. The byte is
            // not read, so the last poll below also returns at once when the loop ended here.
            if (::poll(&p, 1, 0) != 0) break;
            // Four digits with leading zeros, so 7 becomes "0007". Digits sort before Z, which
            // puts each new quote in front of the other desk's.
            QString key = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
            qint32 last = 0, satz = 0;
            bool done = false;
            if (!BIBModul01::DB_InsertKey(z5a, key, 100, o.channel, last, satz, done) || !done) {
                code = 1;
                break;
            }
            // Told after the first insert and not before it, so that the imports begin when the
            // other desk is known to be at work.
            if (n == 1 && ::write(started, "o", 1) != 1) code = 3;
        }
        // Stays until told, also when it ran out of numbers first, so that it
        // never ends before this desk has done its imports.
        struct pollfd p {
            stop, POLLIN, 0
        };
        (void)::poll(&p, 1, -1);
        StoreTest::Close(o);
    }
    ::_exit(code);
}

// Twenty imports run while a second process keeps moving the headers. A header written by an
// outdated record number would give positions to a foreign quote or leave one of this desk's
// without them; both are checked at the end.
TEST_F(B2063Import, AnotherDeskInsertingMeanwhileNeverGetsThePositions) {
    zk::test::WriteFile(traeger, Traeger({Satz('H', {{20, "Text"}}), Satz('I', {{20, "Langtext"}}),
                                          Position("1", "Eins"), Preis("100", "", "")}));
    LVTest::Liste liste(projekt, QStringLiteral("A"));
    liste.neu(QStringLiteral("Z000"));
    zk::test::ForkedDesk platz(
        [&](int stop, int started) { AndererPlatz(projekt + QStringLiteral(".Z5A"), stop, started); });
    ASSERT_TRUE(platz.started()) << "the other desk did not start";
    // A lock the other desk holds is waited for.
    StoreTest::CountingHandler warten(zk::ErrAnswer::Retry);
    // Set after the other desk was started, which has installed its own handler.
    const zk::StorageErrorHandlerSlot::Borrow useWarten(warten);
    QStringList nummern;
    for (int t = 1; t <= 20; ++t) {
        // Z001 to Z020 sort behind every number of the other desk, so its inserts keep shifting
        // them.
        const QString nr = QStringLiteral("Z%1").arg(t, 3, 10, QLatin1Char('0'));
        liste.neu(nr);
        nummern << nr;
        ui().expectFile(traeger);
        EXPECT_EQ(einlesen(liste, QStringLiteral("A")), B2063Ergebnis::Eingelesen) << nr.toStdString();
    }
    // Stopped before the counting, so that the file no longer changes while its records are read.
    // Status 0 also shows that no insert of the other desk failed.
    const int status = platz.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Each of this desk's quotes holds its rows; none of the other desk's has any.
    for (const QString& nr : nummern) EXPECT_EQ(liste.positionen(nr).size(), 4) << nr.toStdString();
    // The other process has added headers this list does not know of; the index is read again so
    // that `letzter` covers them.
    ASSERT_TRUE(BIBModul01::DB_GetIndex(liste.letzter, liste.kopf));
    int fremde = 0;
    for (qint32 r = 6; r <= liste.letzter; ++r) {
        const modZk4_01::DokumentKopf k(liste.art(), liste.satzBytes(r));
        // This desk's own quotes, Z000 among them, are passed over.
        if (k.text(LVTest::R::Nr).startsWith(u'Z')) continue;
        ++fremde;
        EXPECT_EQ(k.i32(LVTest::R::Positionen), 0) << k.text(LVTest::R::Nr).toStdString();
    }
    // Without a single foreign quote the loop above would have checked nothing.
    EXPECT_GT(fremde, 0);
    std::printf("the other desk inserted %d quotes meanwhile\n", fremde);
}

}  // namespace B2063TestDetail
