// The escalation index tables: the file bytes, full precision through load
// and save, the checks before writing, switching, and files that do not read.
#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "internal/core/GleitungstabelleDatei.h"
#include "internal/core/GleitungstabelleFormat.h"
#include "internal/core/LizGleitTabLogik.h"
#include "testsupport/Fixture.h"

namespace LizGleitTabTestDetail {

// The tests compare complete files byte by byte, since the sheet shows rounded or blank cells
// where the file must keep the exact value. Cells are addressed column first, then row: column 1
// is the type, 2 the month and 3 to 5 the numbers.
class GleitTab : public zk::test::Fixture {
protected:
    // Table paths are built from glAdrPf, so it has to point to the test's folder before a table
    // is loaded or saved.
    void SetUp() override { zk::folderSettings().glAdrPf = folder() + QStringLiteral("/"); }
    QString datei(const char* code) const {
        return Gleitungstabelle::Pfad(zk::folderSettings().glAdrPf, QString::fromLatin1(code));
    }
    static QByteArray Kopf() {
        // \xFC is the ü as a single ANSI byte. The p after it ends the escape, as it is no hex
        // digit.
        return QByteArray("\"Typ\",\"Monat\",\"Index\",\"Verkn\xFCpfungsfaktor\",\"Index_Neu\"\r\n");
    }
};

// Texts are padded to their field, the type to two characters and the month to seven, while
// numbers get neither padding nor trailing zeros.
TEST_F(GleitTab, OneRowIsWrittenAsItsBytesAndNumbersInTheirShortestForm) {
    const QByteArray b =
        Gleitungstabelle::Bytes({{QStringLiteral("W"), QStringLiteral("2024-1"), 123.46, 1, 0}});
    EXPECT_EQ(b, Kopf() + "\"W \",\"2024-1 \",123.46,1,0\r\n");
    struct Fall {
        double v;
        const char* text;
    } const faelle[] = {{0, "0"}, {0.5, "0.5"}, {1234567.125, "1234567.125"}, {-2.25, "-2.25"}, {0.1, "0.1"}};
    for (const Fall& f : faelle) EXPECT_EQ(Gleitungstabelle::ZahlText(f.v), QByteArray(f.text)) << f.v;
}

TEST_F(GleitTab, ValuesKeepTheirFullPrecisionThroughLoadAndSave) {
    // The input is deliberately uneven, with .5 lacking its zero and blanks around the commas;
    // saving brings it into the standard form.
    zk::test::WriteFile(datei("WB"), Kopf() +
                                         "\"WB\",\"2024-01\",123.46,.5,101.234567\r\n"
                                         " \"WB\" , \"2024-02\" , 0 , 1 , 7\r\n");
    LizGleitTabLogik l;
    ASSERT_TRUE(l.LoadEscalationTable(QStringLiteral("WB")));
    EXPECT_EQ(l.SS.maxRows(), 3) << "one empty row under the data";
    EXPECT_EQ(l.SS.displayText(3, 1), QStringLiteral("123,5")) << "shown with one decimal";
    EXPECT_EQ(l.SS.value(3, 1), 123.46);
    EXPECT_TRUE(l.SS.text(3, 2).isEmpty()) << "zero shows blank";
    EXPECT_EQ(l.pfad(), datei("WB"));
    // Had the shown text been saved, 123.46 would come back as 123.5 and the blank cell would lose
    // its 0.
    ASSERT_TRUE(l.Ok(0));  // written and read back
    EXPECT_EQ(zk::test::ReadFile(datei("WB")),
              Kopf() + "\"WB\",\"2024-01\",123.46,0.5,101.234567\r\n\"WB\",\"2024-02\",0,1,7\r\n");
    EXPECT_EQ(l.SS.value(5, 1), 101.234567);
}

TEST_F(GleitTab, ARowWithValuesButNoTypeIsRefusedAndNothingWritten) {
    zk::test::WriteFile(datei("WB"), Kopf() + "\"WB\",\"2024-01\",1,1,1\r\n");
    LizGleitTabLogik l;
    ASSERT_TRUE(l.LoadEscalationTable(QStringLiteral("WB")));
    // Row 2 is the empty row under the data. It now has a month but no type, which is what the
    // save must refuse.
    l.SS.setText(2, 2, QStringLiteral("2024-02"));
    l.ZelleGeaendert(2, 2);
    EXPECT_EQ(l.SS.maxRows(), 3) << "typing into the last row adds one";
    // A complete type in row 3 puts the faulty row between others, so it can't pass as the unused
    // last row.
    l.SS.setText(1, 3, QStringLiteral("WB"));
    const QByteArray vorher = zk::test::ReadFile(datei("WB"));
    ui().expectMessage(QStringLiteral("In Zeile 2 fehlt der Typ"));
    EXPECT_FALSE(l.SaveEscalationTable());
    EXPECT_EQ(zk::test::ReadFile(datei("WB")), vorher);
}

TEST_F(GleitTab, SixHundredRowsAreKeptWhole) {
    QByteArray b = Kopf();
    // The rows are built in exactly the form the save writes, and each has its own index, so a
    // lost, doubled or swapped row breaks the comparison.
    for (int i = 0; i < 600; ++i) b += "\"WG\",\"2000-01\"," + QByteArray::number(i) + ",1,2\r\n";
    zk::test::WriteFile(datei("WG"), b);
    LizGleitTabLogik l;
    ASSERT_TRUE(l.LoadEscalationTable(QStringLiteral("WG")));
    EXPECT_EQ(l.SS.maxRows(), 601);
    ASSERT_TRUE(l.SaveEscalationTable());
    EXPECT_EQ(zk::test::ReadFile(datei("WG")), b);
}

// A missing file is no failure: after the message the load returns true with one empty row, and
// the table can be filled in and saved under that code.
TEST_F(GleitTab, MissingOrHeaderOnlyFilesAndOkSwitching) {
    ui().expectMessage(QStringLiteral("Konnte die Gleitungstabelle WB nicht Laden"));
    LizGleitTabLogik l;
    ASSERT_TRUE(l.LoadEscalationTable(QStringLiteral("WB")));
    EXPECT_EQ(l.SS.maxRows(), 1);
    zk::test::WriteFile(datei("WG"), Kopf());
    l.SS.setText(1, 1, QStringLiteral("W"));
    l.SS.setText(3, 1, QStringLiteral("5"));
    ASSERT_TRUE(l.Ok(1));  // "WB" written, "WG" shown without a message
    EXPECT_EQ(l.code(), QStringLiteral("WG"));
    EXPECT_EQ(l.SS.maxRows(), 1);
    // The month was left empty and becomes seven blanks; the two numbers not entered are written
    // as 0.
    EXPECT_EQ(zk::test::ReadFile(datei("WB")), Kopf() + "\"W \",\"       \",5,0,0\r\n");
}

TEST_F(GleitTab, AFileThatDoesNotReadNamesTheLineAndChangesNothing) {
    zk::test::WriteFile(datei("WB"), Kopf() + "\"WB\",\"2024-01\",1,1,1\r\n");
    LizGleitTabLogik l;
    ASSERT_TRUE(l.LoadEscalationTable(QStringLiteral("WB")));
    for (const char* kaputt : {"\"WG\",\"2024-01\",1,1\r\n", "\"WG\",\"2024-01\",1,abc,1\r\n"}) {
        zk::test::WriteFile(datei("WG"), Kopf() + "\"WG\",\"2024-01\",1,1,1\r\n" + kaputt);
        ui().expectMessage(QStringLiteral("Zeile 3 ist fehlerhaft"));
        EXPECT_FALSE(l.LoadEscalationTable(QStringLiteral("WG")));
        EXPECT_EQ(l.code(), QStringLiteral("WB"));
        // The good WG row ahead of the faulty one would show here if rows went into the sheet
        // before the whole file had been checked.
        EXPECT_EQ(l.SS.text(1, 1), QStringLiteral("WB"));
    }
    const Gleitungstabelle::Gelesen g = Gleitungstabelle::Lesen(datei("WB"));
    EXPECT_EQ(g.stand, Gleitungstabelle::Gelesen::Ok);
}

}  // namespace LizGleitTabTestDetail
