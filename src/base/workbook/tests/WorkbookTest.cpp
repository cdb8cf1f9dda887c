/*
 * Checks the workbook layer by writing sample workbooks into the fixture's folder and reading them
 * back, once with ReadWorkbook and once with openpyxl, so that an error made alike in writer and
 * reader still shows. Further tests cover the helpers around this round trip: telling the kind
 * from the content, the change of .xls names to .xlsx, day numbers and sheet names. The last ones
 * cover failures: a refused write must keep the old file, and an unreadable file must give a
 * matching error. Tests build their own files, so they do not depend on each other's order.
 */
#include <zip.h>

#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "base/workbook/Workbook.h"
#include "base/workbook/tests/Biff8File.h"
#include "base/workbook/tests/OpenpyxlRead.h"
#include "testsupport/Fixture.h"

namespace zk::workbook {
namespace {

// Sample() is shared by several tests that check cells by row and column, so a change to its rows
// moves the indexes they expect.
class WorkbookTest : public test::Fixture {
protected:
    // Two sheets with texts, umlauts, numbers, truth values and gaps.
    static Workbook Sample() {
        Workbook book;
        Sheet preise;
        preise.name = QStringLiteral("Preisliste");
        preise.boldFirstRow = true;
        preise.columnWidths = {30, 0, 12.5};
        // The rows differ in length on purpose: three cells, three, four, none, four. The empty
        // row must survive the round trip, or the last row would move from index 4 to 3.
        preise.rows = {
            {QStringLiteral("Bezeichnung"), QStringLiteral("Menge"), QStringLiteral("Preis")},
            {QStringLiteral("Gärtnerei Müller & Söhne"), 3, 1234.5},
            {QStringLiteral("Straße <Süd> \"Nord\""), QVariant(), -0.25, true},
            {},
            {QString(), QStringLiteral(" "), QVariant(), false},
        };
        Sheet zweite;
        zweite.name = QStringLiteral("Übersicht");
        // The last text joins two hard cases. XML 1.0 cannot hold character 1, so it needs an
        // escape such as _x0001_. The literal "_x0041_" already looks like one and would come back
        // as "A" if the writer did not escape it too.
        zweite.rows = {{QStringLiteral("€ 12,00"), 1e15, QStringLiteral("Zeile\nzwei\tTab"),
                        QStringLiteral("a") + QChar(1) + QStringLiteral("b_x0041_")}};
        book.sheets = {preise, zweite};
        return book;
    }
};

TEST_F(WorkbookTest, KindIsToldByContentNotByName) {
    struct Case {
        QByteArray head;
        WorkbookKind kind;
    };
    // The first case gives its length, 8, because the head is binary data. A signature counts only
    // when complete: the first three of the eight compound file bytes are Unknown, like an empty
    // head.
    const Case cases[] = {
        {QByteArray("PK\x03\x04rest", 8), WorkbookKind::Xlsx},
        {QByteArray::fromHex("d0cf11e0a1b11ae1"), WorkbookKind::Xls},
        {QByteArray("Name;Ort\r\n"), WorkbookKind::Unknown},
        {QByteArray::fromHex("d0cf11"), WorkbookKind::Unknown},
        {QByteArray(), WorkbookKind::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KindOfBytes(c.head), c.kind) << c.head.toHex().constData();
        // The same bytes under names that claim the other kinds.
        for (const QString& name :
             {QStringLiteral("a.xls"), QStringLiteral("a.xlsx"), QStringLiteral("a.txt")}) {
            test::WriteFile(path(name), c.head);
            EXPECT_EQ(KindOfFile(path(name)), c.kind) << name.toStdString();
        }
    }
    // A missing file has no error of its own here; it is Unknown, just like a file of another
    // kind.
    EXPECT_EQ(KindOfFile(path("fehlt.xlsx")), WorkbookKind::Unknown);
}

TEST_F(WorkbookTest, XlsNamesAreWrittenAsXlsx) {
    // The extension is matched without regard to case and only at the very end, so "Liste.xls.bak"
    // stays as it is.
    EXPECT_EQ(XlsxPath(QStringLiteral("/e/Zk4_Rechnungsstatistik.XLS")),
              QStringLiteral("/e/Zk4_Rechnungsstatistik.xlsx"));
    EXPECT_EQ(XlsxPath(QStringLiteral("/e/Liste.xls")), QStringLiteral("/e/Liste.xlsx"));
    EXPECT_EQ(XlsxPath(QStringLiteral("/e/Liste.xlsx")), QStringLiteral("/e/Liste.xlsx"));
    EXPECT_EQ(XlsxPath(QStringLiteral("/e/Branchen")),
              QStringLiteral("/e/Branchen"));  // no extension is added
    EXPECT_EQ(XlsxPath(QStringLiteral("/e/Liste.xls.bak")), QStringLiteral("/e/Liste.xls.bak"));

    // The path written can differ from the path asked for, so a caller that wants to open or show
    // the file needs the third argument.
    QString written;
    ASSERT_TRUE(WriteWorkbook(path("Export.XLS"), Sample(), &written));
    EXPECT_EQ(written, path("Export.xlsx"));
    EXPECT_FALSE(QFile::exists(path("Export.XLS")));
    EXPECT_EQ(KindOfFile(written), WorkbookKind::Xlsx);
}

TEST_F(WorkbookTest, DayNumbersOfTheFormats) {
    struct Case {
        QDate date;
        double serial;
    };
    // The day numbers count a 29 February 1900 that never existed. 28 February is day 59 and 1
    // March is day 61, so dates from March 1900 on are one higher than a true count from 1 January
    // 1900 as day 1.
    const Case cases[] = {
        {QDate(1900, 1, 1), 1},     {QDate(1900, 2, 28), 59},   {QDate(1900, 3, 1), 61},
        {QDate(1980, 1, 1), 29221}, {QDate(2024, 1, 1), 45292}, {QDate(9999, 12, 31), 2958465},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SerialFromDate(c.date), c.serial) << c.date.toString().toStdString();
        EXPECT_EQ(DateFromSerial(c.serial), c.date);
        EXPECT_EQ(DateFromSerial(c.serial + 0.75), c.date);  // the time of day is dropped
    }
    EXPECT_FALSE(DateFromSerial(60).isValid());  // 29.02.1900
    EXPECT_FALSE(DateFromSerial(0).isValid());
    // One past 31.12.9999, which is 2958465 and the last day accepted.
    EXPECT_FALSE(DateFromSerial(2958466).isValid());
    // An invalid date gives 0, which DateFromSerial rejects in turn, so "no date" stays "no date"
    // in both directions.
    EXPECT_EQ(SerialFromDate(QDate()), 0);
}

TEST_F(WorkbookTest, WrittenWorkbookReadsBackWithOurReader) {
    ASSERT_TRUE(WriteWorkbook(path("runde.xlsx"), Sample()));
    Workbook book;
    const WorkbookResult read = ReadWorkbook(path("runde.xlsx"), book);
    ASSERT_TRUE(read) << read.message.toStdString();
    // The counts are asserted, not just expected, because the lines below index into the sheets
    // and rows.
    ASSERT_EQ(book.sheets.size(), 2u);
    const Sheet& s = book.sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("Preisliste"));
    ASSERT_EQ(s.rows.size(), 5u);
    EXPECT_EQ(s.cell(0, 2).toString(), QStringLiteral("Preis"));
    EXPECT_EQ(s.cell(1, 0).toString(), QStringLiteral("Gärtnerei Müller & Söhne"));
    // The sample holds the integer 3, but the file has one number type, so it comes back as a
    // double. Callers cannot tell integers from doubles after reading.
    EXPECT_EQ(s.cell(1, 1).typeId(), QMetaType::Double);
    EXPECT_EQ(s.cell(1, 1).toDouble(), 3.0);
    EXPECT_EQ(s.cell(1, 2).toDouble(), 1234.5);
    EXPECT_EQ(s.cell(2, 0).toString(), QStringLiteral("Straße <Süd> \"Nord\""));
    // A gap is an invalid value, not an empty text or 0, and the cells to its right keep their
    // columns.
    EXPECT_FALSE(s.cell(2, 1).isValid());
    EXPECT_EQ(s.cell(2, 2).toDouble(), -0.25);
    // The type is checked as well as the value, since a 1 would also pass toBool().
    EXPECT_EQ(s.cell(2, 3).typeId(), QMetaType::Bool);
    EXPECT_TRUE(s.cell(2, 3).toBool());
    EXPECT_TRUE(s.rows[3].empty());
    EXPECT_FALSE(s.cell(4, 0).isValid());                     // an empty text is an empty cell
    EXPECT_EQ(s.cell(4, 1).toString(), QStringLiteral(" "));  // a blank is kept
    EXPECT_EQ(s.cell(4, 3).typeId(), QMetaType::Bool);
    EXPECT_FALSE(s.cell(4, 3).toBool());
    const Sheet& z = book.sheets[1];
    EXPECT_EQ(z.name, QStringLiteral("Übersicht"));
    EXPECT_EQ(z.cell(0, 0).toString(), QStringLiteral("€ 12,00"));
    EXPECT_EQ(z.cell(0, 1).toDouble(), 1e15);
    EXPECT_EQ(z.cell(0, 2).toString(), QStringLiteral("Zeile\nzwei\tTab"));
    // A control character and a text that looks like the format's escapes.
    EXPECT_EQ(z.cell(0, 3).toString(), QStringLiteral("a") + QChar(1) + QStringLiteral("b_x0041_"));
}

TEST_F(WorkbookTest, WrittenWorkbookReadsBackWithOpenpyxl) {
    ASSERT_TRUE(WriteWorkbook(path("runde.xlsx"), Sample()));
    QJsonArray sheets;
    QString problem;
    ASSERT_TRUE(test::ReadWithOpenpyxl(path("runde.xlsx"), sheets, problem))
        << "python3-openpyxl is needed: " << problem.toStdString();
    ASSERT_EQ(sheets.size(), 2);
    const QJsonObject s = sheets[0].toObject();
    EXPECT_EQ(s["name"].toString(), QStringLiteral("Preisliste"));
    const QJsonArray rows = s["rows"].toArray();
    ASSERT_EQ(rows.size(), 5);
    // Addresses a cell as row and column, both from 0, in the JSON that openpyxl's answer was
    // turned into.
    auto cell = [&](int r, int c) { return rows[r].toArray()[c].toObject(); };
    EXPECT_EQ(cell(0, 0)["v"].toString(), QStringLiteral("Bezeichnung"));
    EXPECT_TRUE(cell(0, 0)["b"].toBool());  // the title row is bold
    EXPECT_FALSE(cell(1, 0)["b"].toBool());
    EXPECT_EQ(cell(1, 0)["v"].toString(), QStringLiteral("Gärtnerei Müller & Söhne"));
    EXPECT_EQ(cell(1, 2)["v"].toDouble(), 1234.5);
    // The gap must be an explicit JSON null. A cell absent from the array would be undefined, for
    // which isNull() is false.
    EXPECT_TRUE(cell(2, 1)["v"].isNull());
    EXPECT_TRUE(cell(2, 3)["v"].isBool());
    EXPECT_TRUE(cell(2, 3)["v"].toBool());
    EXPECT_EQ(cell(4, 1)["v"].toString(), QStringLiteral(" "));
    const QJsonObject widths = s["widths"].toObject();
    // A difference of up to 1 is accepted, since the width stored in the file need not be exactly
    // the one asked for.
    EXPECT_NEAR(widths["A"].toDouble(), 30, 1);
    EXPECT_FALSE(widths.contains("B"));  // width 0 keeps the default
    EXPECT_NEAR(widths["C"].toDouble(), 12.5, 1);
    EXPECT_EQ(sheets[1].toObject()["name"].toString(), QStringLiteral("Übersicht"));
    const QJsonArray zweite = sheets[1].toObject()["rows"].toArray()[0].toArray();
    EXPECT_EQ(zweite[2].toObject()["v"].toString(), QStringLiteral("Zeile\nzwei\tTab"));
}

// A sheet in the font Arial 10 with a text, a number and a date column, as
// an export sets it up.
Workbook FormattedSample() {
    Workbook book;
    book.fontName = QStringLiteral("Arial");
    book.fontSize = 10;
    Sheet s;
    s.name = QStringLiteral("Daten");
    s.boldFirstRow = true;
    // Formats go by column position: text, number and date, then an empty entry for a column
    // without a format.
    s.columnFormats = {QStringLiteral("@"), QStringLiteral("#,##0.00"), QStringLiteral("dd.mm.yyyy"),
                       QString()};
    // Row 1 has a date in the column without a format, and row 2 a plain number, 45292, in the
    // date column. The two cases show whether the cell's value or the column's format makes a
    // date. "0815" would lose its zero if it were stored as a number.
    s.rows = {
        {QStringLiteral("Nr"), QStringLiteral("Preis"), QStringLiteral("Datum"), QStringLiteral("Tag")},
        {QStringLiteral("0815"), 12.5, QDate(2024, 2, 29), QDate(1980, 1, 1)},
        {QStringLiteral("A2"), 3.0, 45292.0, QDate()},
    };
    book.sheets = {s};
    return book;
}

TEST_F(WorkbookTest, FontColumnFormatsAndDatesReadBackWithOurReader) {
    ASSERT_TRUE(WriteWorkbook(path("format.xlsx"), FormattedSample()));
    // The same file is read twice, so differences between the two results come from the DateCells
    // argument alone.
    Workbook tage, daten;
    ASSERT_TRUE(ReadWorkbook(path("format.xlsx"), tage));
    ASSERT_TRUE(ReadWorkbook(path("format.xlsx"), daten, DateCells::AsDates));
    const Sheet& t = tage.sheets[0];
    const Sheet& d = daten.sheets[0];
    // Day numbers by default, as before; told apart when asked for.
    EXPECT_EQ(t.cell(1, 2).typeId(), QMetaType::Double);
    EXPECT_EQ(DateFromSerial(t.cell(1, 2).toDouble()), QDate(2024, 2, 29));
    EXPECT_EQ(d.cell(1, 2).typeId(), QMetaType::QDate);
    EXPECT_EQ(d.cell(1, 2).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(d.cell(1, 3).toDate(), QDate(1980, 1, 1)) << "a date outside a date column still shows as one";
    EXPECT_EQ(d.cell(2, 2).toDate(), QDate(2024, 1, 1)) << "a number in a date column shows as a date";
    EXPECT_EQ(d.cell(1, 1).typeId(), QMetaType::Double) << "a number format is no date";
    // The digits stay a text with their leading zero.
    EXPECT_EQ(d.cell(1, 0).toString(), QStringLiteral("0815"));
    EXPECT_FALSE(d.cell(2, 3).isValid()) << "an invalid date is an empty cell";
}

TEST_F(WorkbookTest, FontColumnFormatsAndDatesReadBackWithOpenpyxl) {
    ASSERT_TRUE(WriteWorkbook(path("format.xlsx"), FormattedSample()));
    QJsonArray sheets;
    QString problem;
    // Without a result from openpyxl this test is skipped, whereas
    // WrittenWorkbookReadsBackWithOpenpyxl fails.
    if (!test::ReadWithOpenpyxl(path("format.xlsx"), sheets, problem))
        GTEST_SKIP() << "python3-openpyxl is not installed: " << problem.toStdString();
    const QJsonArray rows = sheets[0].toObject()["rows"].toArray();
    auto cell = [&](int r, int c) { return rows[r].toArray()[c].toObject(); };
    // The title row is included: it takes the workbook's font and size like the other rows and
    // differs only in being bold.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(cell(r, c)["f"].toString(), QStringLiteral("Arial")) << r << "," << c;
            EXPECT_EQ(cell(r, c)["z"].toDouble(), 10.0) << r << "," << c;
            EXPECT_EQ(cell(r, c)["b"].toBool(), r == 0);
        }
    EXPECT_EQ(cell(1, 0)["n"].toString(), QStringLiteral("@"));
    EXPECT_EQ(cell(1, 1)["n"].toString(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(cell(1, 2)["n"].toString(), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(cell(1, 2)["v"].toString(), QStringLiteral("2024-02-29"));
    // The column has no format, so the writer itself must have given the date cell one; otherwise
    // it would show as a bare day number.
    EXPECT_EQ(cell(1, 3)["n"].toString(), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(cell(1, 3)["v"].toString(), QStringLiteral("1980-01-01"));
    EXPECT_EQ(cell(1, 1)["v"].toDouble(), 12.5);
}

TEST_F(WorkbookTest, SheetNamesAreMadeAcceptable) {
    Workbook book;
    // Each name breaks another rule, except the first, which the second repeats in other case.
    for (const QString& name :
         {QStringLiteral("Anbote"), QStringLiteral("anbote"), QString(),
          QStringLiteral("Q1/2024: [Entwurf]?"), QStringLiteral("'Zitat'"),
          QStringLiteral("Eine sehr lange Bezeichnung einer Tabelle"), QStringLiteral("history")}) {
        Sheet s;
        s.name = name;
        book.sheets.push_back(s);
    }
    ASSERT_TRUE(WriteWorkbook(path("namen.xlsx"), book));
    Workbook read;
    ASSERT_TRUE(ReadWorkbook(path("namen.xlsx"), read));
    QStringList names;
    for (const Sheet& s : read.sheets) names << s.name;
    // Names are compared without regard to case, so "anbote" gets a number. The empty name takes
    // its position, 3. Each forbidden character becomes one underscore, outer apostrophes go, and
    // the long name is cut to 31 characters. "history" is numbered although no other sheet has
    // that name, because Excel reserves it.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Anbote"), QStringLiteral("anbote (2)"),
                                  QStringLiteral("Tabelle3"), QStringLiteral("Q1_2024_ _Entwurf__"),
                                  QStringLiteral("Zitat"), QStringLiteral("Eine sehr lange Bezeichnung ein"),
                                  QStringLiteral("history (2)")}));

    // A workbook without sheets gets one empty sheet.
    ASSERT_TRUE(WriteWorkbook(path("leer.xlsx"), Workbook{}));
    // The target still holds the seven sheets read before; a size of 1 afterwards shows that
    // reading replaces the content and does not append.
    ASSERT_TRUE(ReadWorkbook(path("leer.xlsx"), read));
    ASSERT_EQ(read.sheets.size(), 1u);
    EXPECT_EQ(read.sheets[0].name, QStringLiteral("Tabelle1"));
    EXPECT_TRUE(read.sheets[0].rows.empty());
}

TEST_F(WorkbookTest, ARefusedWriteLeavesTheOldFileAndNoTemporaryFile) {
    ASSERT_TRUE(WriteWorkbook(path("alt.xlsx"), Sample()));
    // Kept to compare byte for byte after each refused write.
    const QByteArray before = test::ReadFile(path("alt.xlsx"));

    struct Case {
        const char* what;
        Workbook book;
        WorkbookError error;
    };
    // Each of the three workbooks breaks one limit, the two sizes by exactly one. The cells of the
    // wide row hold no values, so empty cells count towards the width too.
    Workbook langerText;
    langerText.sheets.push_back({QStringLiteral("T"), {{QString(kMaxTextLength + 1, u'x')}}, {}, false});
    Workbook keineZahl;
    keineZahl.sheets.push_back({QStringLiteral("T"), {{std::nan("")}}, {}, false});
    Workbook zuBreit;
    zuBreit.sheets.push_back({QStringLiteral("T"), {Row(kMaxCols + 1)}, {}, false});
    const Case cases[] = {
        {"text too long", langerText, WorkbookError::Invalid},
        {"not a number", keineZahl, WorkbookError::Invalid},
        {"too many columns", zuBreit, WorkbookError::Invalid},
    };
    for (const Case& c : cases) {
        const WorkbookResult r = WriteWorkbook(path("alt.xlsx"), c.book);
        EXPECT_EQ(r.error, c.error) << c.what;
        EXPECT_FALSE(r.message.isEmpty()) << c.what;
        EXPECT_EQ(test::ReadFile(path("alt.xlsx")), before) << c.what;
    }
    // A missing folder is not created. This and a target that is itself a folder are Write errors,
    // while unsuitable content is Invalid.
    const WorkbookResult noFolder = WriteWorkbook(path("fehlt/neu.xlsx"), Sample());
    EXPECT_EQ(noFolder.error, WorkbookError::Write);
    const WorkbookResult onFolder = WriteWorkbook(folder(), Sample());
    EXPECT_EQ(onFolder.error, WorkbookError::Write);

    // A write that succeeds replaces the old file.
    Workbook neu;
    neu.sheets.push_back({QStringLiteral("Neu"), {{QStringLiteral("neu")}}, {}, false});
    ASSERT_TRUE(WriteWorkbook(path("alt.xlsx"), neu));
    Workbook read;
    ASSERT_TRUE(ReadWorkbook(path("alt.xlsx"), read));
    EXPECT_EQ(read.sheets[0].cell(0, 0).toString(), QStringLiteral("neu"));
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show. By
    // now the folder has seen refused, failed and successful writes.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alt.xlsx")});
}

TEST_F(WorkbookTest, ReadingFilesThatAreNoWorkbooks) {
    Workbook book;
    // The sheet put in here must be gone after the failed read, so a caller never takes old
    // content for the file's.
    book.sheets.resize(1);
    EXPECT_EQ(ReadWorkbook(path("fehlt.xlsx"), book).error, WorkbookError::Open);
    EXPECT_TRUE(book.sheets.empty());
    test::WriteFile(path("text.xlsx"), "Name;Ort\r\nMüller;Wien\r\n");
    EXPECT_EQ(ReadWorkbook(path("text.xlsx"), book).error, WorkbookError::Kind);
    // The signature is enough to pass as .xlsx, so the failure comes later, when the archive is
    // opened: Damaged, not Kind.
    test::WriteFile(path("kaputt.xlsx"), QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x'));
    EXPECT_EQ(ReadWorkbook(path("kaputt.xlsx"), book).error, WorkbookError::Damaged);
    // Another kind of zip archive.
    Workbook ohne;
    ASSERT_TRUE(WriteWorkbook(path("echt.xlsx"), ohne));
    // A real workbook is copied under another name and loses two parts below, which leaves an
    // intact archive that is no workbook.
    test::WriteFile(path("liste.zip"), test::ReadFile(path("echt.xlsx")));
    {
        int code = 0;
        zip_t* za = zip_open(QFile::encodeName(path("liste.zip")).constData(), 0, &code);
        ASSERT_NE(za, nullptr);
        // libzip only marks entries as deleted and rewrites the archive in zip_close, so the close
        // must succeed before the file is read.
        zip_delete(za, static_cast<zip_uint64_t>(zip_name_locate(za, "xl/workbook.xml", 0)));
        zip_delete(za, static_cast<zip_uint64_t>(zip_name_locate(za, "_rels/.rels", 0)));
        ASSERT_EQ(zip_close(za), 0);
    }
    // The archive opens without trouble but lacks the workbook part, hence Kind and not Damaged.
    EXPECT_EQ(ReadWorkbook(path("liste.zip"), book).error, WorkbookError::Kind);
    test::WriteFile(path("kaputt.xls"), QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(600, '\x7f'));
    // The signature is right and the rest is filler. Only a failure with a message is required
    // here; the error value is left open.
    const WorkbookResult r = ReadWorkbook(path("kaputt.xls"), book);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.message.isEmpty());
}

TEST_F(WorkbookTest, AnXlsxUnderAnXlsNameAndAnXlsUnderAnXlsxNameAreRead) {
    ASSERT_TRUE(WriteWorkbook(path("echt.xlsx"), Sample()));
    // Renaming keeps the bytes, so only the misleading extension could lead the reader astray.
    ASSERT_TRUE(QFile::rename(path("echt.xlsx"), path("falsch.xls")));
    Workbook book;
    ASSERT_TRUE(ReadWorkbook(path("falsch.xls"), book));
    EXPECT_EQ(book.sheets[0].cell(1, 0).toString(), QStringLiteral("Gärtnerei Müller & Söhne"));

    // The opposite case: BIFF8 bytes under an .xlsx name. The cell's braces hold row, column,
    // value and the date mark.
    test::WriteFile(
        path("alt.xlsx"),
        test::Biff8Workbook({{QStringLiteral("Alt"), {{0, 0, QStringLiteral("Wörter"), false}}}}));
    ASSERT_TRUE(ReadWorkbook(path("alt.xlsx"), book));
    EXPECT_EQ(book.sheets[0].cell(0, 0).toString(), QStringLiteral("Wörter"));
}

}  // namespace
}  // namespace zk::workbook
