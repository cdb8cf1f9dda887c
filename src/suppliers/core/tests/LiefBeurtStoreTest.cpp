// The address store's supplier assessments: the criteria table, the import
// of a sheet (file names, cells, existing keys, refusals), the list of one
// address with its averages, and deletion.
#include <QDir>

#include "base/core/DateUtil.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/records/AddressRecords.h"
#include "suppliers/core/tests/LieferantenFixture.h"
#include "testsupport/FaultyFileIo.h"

namespace LiefBeurtStoreTest {

namespace S = zk::adr::LiefBeurtSpalte;

// Tests of GetLiefBeuKritTab(), which reads ADRKriterien.INI. In the list it returns, the criteria
// start at index 1.
class Kriterien : public LieferantenTest::Fixture {};

TEST_F(Kriterien, TheCasesOfTheFile) {
    // One criteria file with the table expected from it. Weights are compared as text because the
    // table keeps them as written, with a point or a comma.
    struct Fall {
        QByteArray ini;
        const char* meldung;  // part of the one message expected, or none
        QStringList namen;
        QStringList gewichte;
    };
    // The first file holds the umlaut of its second name as a single ANSI byte, while the expected
    // name is UTF-8, so the decoding is checked as well. A wrong sum sets all weights to 0 but
    // keeps the names; a missing line count is reported, yet the line is still read with its
    // weight. An absent weight stays empty and is no error as long as the rest adds up to 100.
    const Fall faelle[] = {
        {"[KRITERIEN]\nAnzahlzeilen=3\nZ01=Termintreue|30\nZ02=Qualit\xe4t|30\nZ03=Preis|40\n",
         nullptr,
         {"Termintreue", "Qualität", "Preis"},
         {"30", "30", "40"}},
        // Summed in hundredths: no rounding error refuses these.
        {"[KRITERIEN]\nAnzahlzeilen=3\nZ01=A|33.4\nZ02=B|33.3\nZ03=C|33,3\n",
         nullptr,
         {"A", "B", "C"},
         {"33.4", "33.3", "33,3"}},
        {"[KRITERIEN]\nAnzahlzeilen=3\nZ01=A|33\nZ02=B|33\nZ03=C|33\n",
         "Summe der Gewichtungen",
         {"A", "B", "C"},
         {"0", "0", "0"}},
        {"[KRITERIEN]\nZ01=A|100\n", "Anzahl der Zeilen ist falsch", {"A"}, {"100"}},
        {"[KRITERIEN]\nAnzahlzeilen=2\nZ01=Sauberkeit\nZ02=Preis|100\n",
         nullptr,
         {"Sauberkeit", "Preis"},
         {"", "100"}},
        {"[KRITERIEN]\nAnzahlzeilen=2\nZ01=A|50|x\nZ02=B|abc\n",
         "Summe der Gewichtungen",
         {"A", "B"},
         {"0", "0"}},
    };
    for (const Fall& f : faelle) {
        kriterien(f.ini);
        // Expected messages are announced before the call that raises them; a case without one
        // announces nothing.
        if (f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        const QList<zk::adr::Kriterium> k = store->GetLiefBeuKritTab();
        // The element at index 0 is not a criterion, hence the minus 1.
        ASSERT_EQ(k.size() - 1, f.namen.size()) << f.ini.constData();
        for (int i = 1; i < k.size(); ++i) {
            EXPECT_EQ(k[i].name, f.namen[i - 1]);
            EXPECT_EQ(k[i].gewicht.toString(), f.gewichte[i - 1]) << f.ini.constData();
        }
    }
}

TEST_F(Kriterien, TwelveLinesGiveTen) {
    QByteArray ini = "[KRITERIEN]\nAnzahlzeilen=12\n";
    // Twelve weights of 10 make 120, but the ten that are kept make 100, so the limit is the one
    // thing reported.
    for (int i = 1; i <= 12; ++i)
        ini += QStringLiteral("Z%1=K%2|10\n").arg(i, 2, 10, QChar(u'0')).arg(i).toLatin1();
    kriterien(ini);
    ui().expectMessage(QStringLiteral("Maximal 10 Kriterien"));
    const QList<zk::adr::Kriterium> k = store->GetLiefBeuKritTab();
    // Ten criteria and the unused index 0.
    ASSERT_EQ(k.size(), 11);
    EXPECT_EQ(k[10].name, QStringLiteral("K10"));
}

TEST_F(Kriterien, AMissingOrUnreadableFile) {
    EXPECT_EQ(store->GetLiefBeuKritTab().size(), 2);  // one empty criterion, no message
    // A value longer than 255 characters is cut.
    kriterien("[KRITERIEN]\nAnzahlzeilen=1\nZ01=" + QByteArray(300, 'x') + "|100\n");
    // The cut falls inside the 300 letters, so the "|100" after them is lost as well. The
    // criterion is left without a weight and the sum is reported.
    ui().expectMessage(QStringLiteral("Summe"));
    EXPECT_EQ(store->GetLiefBeuKritTab()[1].name.size(), 255);
    QFile::remove(path(QStringLiteral("ADRKriterien.INI")));
    // A directory with the file's name exists but cannot be read as a file, which separates this
    // case from the missing file above. The file has to be removed first to free the name.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("ADRKriterien.INI")));
    ui().expectMessage(QStringLiteral("kann nicht gelesen werden"));
    const QList<zk::adr::Kriterium> k = store->GetLiefBeuKritTab();
    // After the message the result is the same as for a missing file: one empty criterion.
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[1].name, QString());
}

// Tests of the way from a workbook to the records of STAMM___.ADB. Record 1 is no assessment; the
// first one is record 2, so a file with n assessments has (n + 1) * 256 bytes.
class Import : public LieferantenTest::Fixture {};

TEST_F(Import, OnlySheetsNamedForIt) {
    const std::vector<zk::workbook::Row> z{
        zeile(QStringLiteral("MEIER"), QStringLiteral("A"), QStringLiteral("E"))};
    // The rows are the same each time, so the name alone decides: one name has no "_PLT", one has
    // it in small letters, and the last is accepted.
    for (const auto& [name, importiert] :
         {std::pair{"Bewertung.xlsx", false}, std::pair{"bau4711_plt.xlsx", false},
          std::pair{"Bau4711_PLT.xlsx", true}}) {
        const QString datei = blatt(z, QString::fromLatin1(name));
        zk::grid::GridModel ss;
        EXPECT_EQ(store->LiefBeurtAdrImportDatei(datei, ss), importiert) << name;
    }
    // The chooser offers both kinds of workbook; a cancelled choice imports nothing.
    ui().expectFile(std::nullopt);
    zk::grid::GridModel ss;
    EXPECT_FALSE(store->LiefBeurtAdrImport(ss));
}

TEST_F(Import, CellsAsTheSheetShowsThem) {
    // The cells mix real numbers with numbers typed as text, since a sheet may hold either.
    zk::workbook::Row r = zeile(QStringLiteral("meier"), QStringLiteral("Schule"), QStringLiteral("Elektro"),
                                {2, QStringLiteral("2,5"), QStringLiteral("abc"), 2.5},
                                QStringLiteral("2,35"), QStringLiteral("Gut."));
    // One date is a date cell and the other is text; both must end up as the same kind of day
    // number.
    r[8] = QDate(2024, 3, 5);
    r[10] = QStringLiteral("06.03.2024");
    // The key of the second row is nothing but blanks, so it gives no record, although the grid
    // still shows the row.
    const QString datei = blatt({r, zeile(QStringLiteral("   "), QStringLiteral("x"), QStringLiteral("y"))});
    zk::grid::GridModel ss;
    ASSERT_TRUE(store->LiefBeurtAdrImportDatei(datei, ss));
    EXPECT_EQ(ss.maxRows(), 2);  // the grid keeps the sheet
    EXPECT_EQ(ss.text(S::Note1 + 1, 1), QStringLiteral("2,5"));
    const GLTyp::ADBSatz s = GLTyp::ADBSatz::fromBytes(adb(2));
    EXPECT_EQ(s.AdrMatch, QStringLiteral("MEIER     "));  // upper-cased by the key
    EXPECT_EQ(s.Baust, QStringLiteral("Schule").leftJustified(43, u' '));
    // Notes are held in hundredths: 2 becomes 200.
    EXPECT_EQ(s.Note[0], 200);
    EXPECT_EQ(s.Note[1], 200);  // 2,5 taken as a whole number, halves to even
    // Text that is no number counts as 0 and does not refuse the row.
    EXPECT_EQ(s.Note[2], 0);
    EXPECT_EQ(s.Note[3], 200);
    // The total keeps its decimals, unlike the notes: 2,35 becomes 235.
    EXPECT_EQ(s.GesNote, 235);
    EXPECT_EQ(BIBModul01::NumToDate(s.Edat), QStringLiteral("05.03.2024"));
    EXPECT_EQ(BIBModul01::NumToDate(s.uDat), QStringLiteral("06.03.2024"));
    // A number above 1 shows that the text received a block of its own.
    EXPECT_GT(s.zText, 1);
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADB"))).size(),
              2 * 256);  // the blank row skipped
    const auto l = liste(QStringLiteral("MEIER"));
    EXPECT_EQ(l->text(S::Text, 1), QStringLiteral("Gut."));
    EXPECT_EQ(l->text(S::GesNote, 1), QStringLiteral("2,35"));
}

TEST_F(Import, AnExistingKeyIsKeptOnNoAndReplacedByKeyOnYes) {
    // Both sheets have the same key of address, site and trade; they differ in note, total and
    // text, which tells afterwards which one is stored.
    const QString erste = blatt({zeile(QStringLiteral("MEIER"), QStringLiteral("A"), QStringLiteral("E"), {1},
                                       1, QStringLiteral("alt"))},
                                QStringLiteral("Eins_PLT.xlsx"));
    const QString zweite = blatt({zeile(QStringLiteral("MEIER"), QStringLiteral("A"), QStringLiteral("E"),
                                        {4}, 4, QStringLiteral("neu"))},
                                 QStringLiteral("Zwei_PLT.xlsx"));
    zk::grid::GridModel ss;
    ASSERT_TRUE(store->LiefBeurtAdrImportDatei(erste, ss));
    // Two messages come in turn: one that names the key, then the question, here answered with No.
    ui().expectMessage(QStringLiteral("MEIER"))
        .expectMessage(QStringLiteral("überschreiben"), zk::MsgAnswer::vbNo);
    // The only row was declined, so the import reports that it stored nothing.
    EXPECT_FALSE(store->LiefBeurtAdrImportDatei(zweite, ss));
    EXPECT_EQ(GLTyp::ADBSatz::fromBytes(adb(2)).Note[0], 100);
    // While the question is open another user inserts an assessment before
    // it: the overwrite goes by the key, not by the number the insertion gave.
    const QString davor = blatt({zeile(QStringLiteral("ALT"), QStringLiteral("A"), QStringLiteral("E"))},
                                QStringLiteral("Davor_PLT.xlsx"));
    // Answers the store's messages during one import and, while the overwrite question is open,
    // runs a second import through a store object of its own.
    struct AndererBenutzer : zk::Interaction {
        QString datei;
        int gefragt = 0;
        int messageBox(const zk::MessageRequest& r) override {
            // Other messages just get OK; without this test each of them would start the second
            // import too.
            if (!r.text.contains(QStringLiteral("überschreiben"))) return zk::MsgAnswer::vbOK;
            ++gefragt;
            ADRV3Cls anderer;
            // Should the second store fail to open, no "ALT" is inserted and the check of record 2
            // below fails.
            if (anderer.OpenADR(100)) {
                zk::grid::GridModel ss2;
                anderer.LiefBeurtAdrImportDatei(datei, ss2);
                anderer.CloseADR();
            }
            return zk::MsgAnswer::vbYes;
        }
        std::optional<QString> inputBox(const zk::InputRequest&) override { return std::nullopt; }
        std::optional<QString> chooseFile(const zk::FileRequest&) override { return std::nullopt; }
        int runWindow(QObject&) override { return 0; }
    } benutzer;
    benutzer.datei = davor;
    {
        // The borrow lasts for this block, so benutzer answers this import and no later one.
        const zk::InteractionSlot::Borrow frage(benutzer);
        EXPECT_TRUE(store->LiefBeurtAdrImportDatei(zweite, ss));
    }
    // The inner import brings a new key and asks nothing, so the question comes once.
    EXPECT_EQ(benutzer.gefragt, 1);
    // An overwrite by the remembered number 2 would have replaced "ALT"; it has to be still there,
    // with the new note in record 3.
    EXPECT_EQ(GLTyp::ADBSatz::fromBytes(adb(2)).AdrMatch.trimmed(), QStringLiteral("ALT"));
    const GLTyp::ADBSatz s = GLTyp::ADBSatz::fromBytes(adb(3));
    EXPECT_EQ(s.Note[0], 400);
    EXPECT_EQ(liste(QStringLiteral("MEIER"))->text(S::Text, 1), QStringLiteral("neu"));
}

TEST_F(Import, BadSheetsAndValuesAreRefusedWithAMessage) {
    // A note beyond what the record holds refuses its row, named in the message.
    const QString datei =
        blatt({zeile(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("y"), {400}),
               zeile(QStringLiteral("B"), QStringLiteral("x"), QStringLiteral("y"), {}, 400),
               zeile(QStringLiteral("C"), QStringLiteral("x"), QStringLiteral("y"), {3})});
    zk::grid::GridModel ss;
    ui().expectMessage(QStringLiteral("Zeile 1")).expectMessage(QStringLiteral("Zeile 2"));
    // Refused rows do not stop the import: C is stored, and one stored row is enough for true.
    EXPECT_TRUE(store->LiefBeurtAdrImportDatei(datei, ss));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADB"))).size(), 2 * 256);
    EXPECT_EQ(GLTyp::ADBSatz::fromBytes(adb(2)).AdrMatch.trimmed(), QStringLiteral("C"));
    // A sheet of 10,000 columns; a text file named as a workbook.
    zk::workbook::Row breit(10000, QStringLiteral("x"));
    // The name is acceptable, so it is the width of the sheet that gets it refused.
    const QString breitDatei = blatt({breit}, QStringLiteral("Breit_PLT.xlsx"));
    ui().expectMessage(QStringLiteral("10000 Spalten"));
    EXPECT_FALSE(store->LiefBeurtAdrImportDatei(breitDatei, ss));
    const QString text = path(QStringLiteral("Text_PLT.xls"));
    // The name passes here as well; the content is what cannot be read.
    zk::test::WriteFile(text, "MEIER;A;E\r\n");
    ui().expectMessage(QStringLiteral("kann nicht gelesen werden"));
    EXPECT_FALSE(store->LiefBeurtAdrImportDatei(text, ss));
    // Neither refusal has touched the file: it still holds record 1 and C.
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADB"))).size(), 2 * 256);
    // A damaged assessment file: the storage layer reports it, nothing is
    // added to it and the list of an address stays empty.
    const QByteArray kaputt = "keine Beurteilungsdatei\r\n";
    // The content is shorter than a single record of 256 bytes.
    zk::test::WriteFile(path(QStringLiteral("STAMM___.ADB")), kaputt);
    errors().expect(zk::ErrAnswer::Cancel);
    // This is the sheet whose row C was stored before, so the refusal can come only from the
    // damaged file.
    EXPECT_FALSE(store->LiefBeurtAdrImportDatei(datei, ss));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("STAMM___.ADB"))), kaputt);
}

// Each write of the rows of an import of three failing in turn: one report,
// and the file holds only whole assessments of the sheet, none twice and no
// blank one.
TEST_F(Import, AFailureAtAnyStepLeavesOnlyWholeAssessments) {
    // The total follows from the letter, A 1, B 2 and C 3, so each record can be checked on its
    // own for belonging together. C has no text, which covers rows with and without one.
    const QString datei = blatt(
        {zeile(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("y"), {1}, 1, QStringLiteral("eins")),
         zeile(QStringLiteral("B"), QStringLiteral("x"), QStringLiteral("y"), {2}, 2, QStringLiteral("zwei")),
         zeile(QStringLiteral("C"), QStringLiteral("x"), QStringLiteral("y"), {3}, 3)});
    const QString adbPfad = path(QStringLiteral("STAMM___.ADB"));
    // A run without failures counts the writes and so gives the last step at which one can be made
    // to fail.
    int aenderungen = 0;
    {
        zk::test::FaultyFileIoScope io;
        zk::grid::GridModel ss;
        ASSERT_TRUE(store->LiefBeurtAdrImportDatei(datei, ss));
        aenderungen = io->count(zk::test::FaultyFileIo::Op::Write);
    }
    // Fewer writes than rows would mean that the count missed some, and the loop below would prove
    // little.
    ASSERT_GE(aenderungen, 3);
    // The writes that create the empty file come first; the rows' writes follow.
    int anlegen = 0;
    {
        QFile::remove(adbPfad);
        zk::test::FaultyFileIoScope io;
        // Opening creates the missing file, so these writes are the ones that belong to no row.
        store->OpenLiefBeuAdr();
        store->CloseLiefBeuAdr();
        anlegen = io->count(zk::test::FaultyFileIo::Op::Write);
    }
    // If creating took 2 writes and the whole import 8, the failures would go through writes 3 to
    // 8.
    for (int k = anlegen + 1; k <= aenderungen; ++k) {
        SCOPED_TRACE(testing::Message() << "failure at change " << k);
        // Each round starts without the file; rows left from the round before would bring up the
        // overwrite question.
        QFile::remove(adbPfad);
        errors().expect(zk::ErrAnswer::Cancel);
        {
            // The scope ends before the file is examined, so the checks below read without the
            // failure in place.
            zk::test::FaultyFileIoScope io;
            io->failAt(zk::test::FaultyFileIo::Op::Write, k, EIO);
            zk::grid::GridModel ss;
            (void)store->LiefBeurtAdrImportDatei(datei, ss);
        }
        // Makes sure in each round that the failure was reported and not passed over.
        errors().verifyAllUsed();
        const QByteArray inhalt = zk::test::ReadFile(adbPfad);
        QStringList gesehen;
        // Starts at record 2 and stops at the last complete record: with 700 bytes, record 2 ends
        // at 512 and is checked, while the rest is not a whole record.
        for (qint32 n = 2; n * 256 <= inhalt.size(); ++n) {
            const GLTyp::ADBSatz s = GLTyp::ADBSatz::fromBytes(adb(n));
            const QString m = s.AdrMatch.trimmed();
            EXPECT_TRUE(m == u"A" || m == u"B" || m == u"C") << m.toStdString();
            // For B this is ('B' - 'A' + 1) * 100 = 200; any other total would mean a record mixed
            // from two rows or half filled.
            EXPECT_EQ(s.GesNote, (m.at(0).unicode() - u'A' + 1) * 100) << m.toStdString();
            EXPECT_FALSE(gesehen.contains(m));
            gesehen << m;
        }
    }
}

// Tests of the list of one address as the store puts it into a grid, and of deletion as seen
// through that list.
class Liste : public LieferantenTest::Fixture {};

TEST_F(Liste, RowsInKeyOrderAndAveragesWithoutZeros) {
    // The rows come out of key order, and "MEIERHOF" begins with the address asked for but must
    // not be listed. The zeros stand for notes and totals not given.
    const QString datei =
        blatt({zeile(QStringLiteral("MEIER"), QStringLiteral("B"), QStringLiteral("E"), {2, 1}, 2),
               zeile(QStringLiteral("MEIERHOF"), QStringLiteral("X"), QStringLiteral("E"), {5}, 5),
               zeile(QStringLiteral("MEIER"), QStringLiteral("A"), QStringLiteral("E"), {0, 3},
                     QStringLiteral("1,5")),
               zeile(QStringLiteral("MEIER"), QStringLiteral("C"), QStringLiteral("E"), {4}, 0)});
    zk::grid::GridModel ss;
    ASSERT_TRUE(store->LiefBeurtAdrImportDatei(datei, ss));
    zk::grid::GridModel l;
    l.setMaxRows(2);  // runs out: the row count grows
    // The caller opens and closes the assessment file around filling the list.
    store->OpenLiefBeuAdr();
    store->LiefBeurtAdrToSS(l, QStringLiteral("MEIER"));
    store->CloseLiefBeuAdr();
    // Three assessments of MEIER and the average row.
    ASSERT_EQ(l.maxRows(), 4);
    EXPECT_EQ(l.text(S::Baust, 1), QStringLiteral("A"));
    EXPECT_EQ(l.text(S::Baust, 3), QStringLiteral("C"));
    EXPECT_EQ(l.text(S::Note1, 1), QString());  // 0 shows empty
    // A was imported last but one and still has the lowest record number: records are kept in key
    // order.
    EXPECT_EQ(l.text(S::SatzNr, 1), QStringLiteral("2"));
    EXPECT_EQ(l.text(S::Baust, 4), zk::Txt(40480));
    EXPECT_EQ(l.text(S::Note1, 4), QStringLiteral("3"));       // 2 and 4; the 0 not counted
    EXPECT_EQ(l.text(S::Note1 + 1, 4), QStringLiteral("2"));   // 1 and 3
    // C has the total 0 and does not count: (2 + 1,5) / 2 = 1,75.
    EXPECT_EQ(l.text(S::GesNote, 4), QStringLiteral("1,75"));  // 2 and 1,5
    // A criterion without a single note has an empty average, not 0.
    EXPECT_EQ(l.text(S::Note1 + 2, 4), QString());
    EXPECT_TRUE(l.locked(S::Baust, 4));
}

TEST_F(Liste, AnAddressWithoutAssessmentsHasTheAverageRowOnly) {
    // Nothing has been imported, so this also covers a store without any assessment.
    const auto l = liste(QStringLiteral("NIEMAND"));
    ASSERT_EQ(l->maxRows(), 1);
    EXPECT_EQ(l->text(S::Baust, 1), zk::Txt(40480));
    // With no total to average, the cell stays empty.
    EXPECT_EQ(l->text(S::GesNote, 1), QString());
}

TEST_F(Liste, DeletionByNumberAndByKey) {
    const QString datei = blatt({zeile(QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("E")),
                                 zeile(QStringLiteral("M"), QStringLiteral("B"), QStringLiteral("E")),
                                 zeile(QStringLiteral("M"), QStringLiteral("C"), QStringLiteral("E")),
                                 zeile(QStringLiteral("M"), QStringLiteral("D"), QStringLiteral("E"))});
    zk::grid::GridModel ss;
    ASSERT_TRUE(store->LiefBeurtAdrImportDatei(datei, ss));
    // Record 2 is A. The records behind it move up by one, so B takes its number and any number
    // noted before is out of date.
    EXPECT_TRUE(store->LiefBeurtAdrDel(2));
    EXPECT_EQ(GLTyp::ADBSatz::fromBytes(adb(2)).Baust.trimmed(), QStringLiteral("B"));
    // The key needs all three parts, address, site and trade, since the four records differ in the
    // site alone.
    EXPECT_TRUE(store->LiefBeurtAdrDel(QStringLiteral("M"), QStringLiteral("D"), QStringLiteral("E")));
    // A key that does not exist gives false and deletes nothing, as the list below confirms.
    EXPECT_FALSE(store->LiefBeurtAdrDel(QStringLiteral("M"), QStringLiteral("Z"), QStringLiteral("E")));
    const auto l = liste(QStringLiteral("M"));
    // B, C and the average row.
    ASSERT_EQ(l->maxRows(), 3);
    EXPECT_EQ(l->text(S::Baust, 1), QStringLiteral("B"));
    EXPECT_EQ(l->text(S::Baust, 2), QStringLiteral("C"));
}

}  // namespace LiefBeurtStoreTest
