/*
 * Puts together .xlsx packages by hand, so that the tests control the XML down to the single
 * attribute, and checks what ReadWorkbook returns for them. SheetXml wraps rows into a sheet part,
 * Package adds the surrounding parts and relationships, and pack zips the result into the
 * fixture's folder. Some tests read unusual but valid markup and compare cells; others alter one
 * detail of a good package and expect a certain WorkbookError.
 */
#include <zip.h>

#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include "base/workbook/Workbook.h"
#include "testsupport/Fixture.h"

namespace zk::workbook {
namespace {

// Parts of a hand-made package, by entry name.
using Parts = QMap<QString, QByteArray>;

// The helpers do not check the XML they are given, so a test can pass broken content on purpose.
// Package returns its parts by value, and a test may add or remove entries before it calls pack.
class XlsxReadTest : public test::Fixture {
protected:
    // Writes `parts` as a zip package to `name` and returns its path.
    QString pack(const QString& name, const Parts& parts) {
        const QString file = path(name);
        int code = 0;
        // ZIP_TRUNCATE drops what an earlier package of the same name held, so one file name can
        // serve several cases in a loop.
        zip_t* za = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        EXPECT_NE(za, nullptr);
        // The expectation above has already failed the test; returning here only avoids using a
        // null archive.
        if (!za) return file;
        for (auto it = parts.begin(); it != parts.end(); ++it) {
            const QByteArray& bytes = it.value();
            // libzip does not copy the buffer. It reads it when the archive is closed and, because
            // of the final 1 below, releases it with free(), so the bytes must come from malloc
            // and not belong to the QByteArray. The extra byte keeps the request above zero for an
            // empty part.
            void* copy = malloc(static_cast<size_t>(bytes.size()) + 1);
            memcpy(copy, bytes.constData(), static_cast<size_t>(bytes.size()));
            zip_source_t* src = zip_source_buffer(za, copy, static_cast<zip_uint64_t>(bytes.size()), 1);
            EXPECT_GE(zip_file_add(za, it.key().toUtf8().constData(), src, ZIP_FL_ENC_UTF_8), 0);
        }
        // The entries are written to disk only here; before this call the returned path has no
        // finished package behind it.
        EXPECT_EQ(zip_close(za), 0);
        return file;
    }

    // A minimal package around one sheet part, with optional shared strings
    // and styles and attributes of the workbook element <workbookPr>.
    static Parts Package(const QByteArray& sheet, const QByteArray& strings = {},
                         const QByteArray& styles = {}, const QByteArray& workbookPr = {}) {
        Parts p;
        // The type list names no parts, so a reader has to find them through the relationships
        // below.
        p[QStringLiteral("[Content_Types].xml")] = "<?xml version=\"1.0\"?><Types/>";
        p[QStringLiteral("_rels/.rels")] =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
            "Target=\"xl/workbook.xml\"/></Relationships>";
        p[QStringLiteral("xl/workbook.xml")] =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<workbookPr " +
            workbookPr +
            "/>"
            "<sheets><sheet name=\"Blatt Ä\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        // Left open without its end tag, because the shared strings and styles add their own
        // relationships only when a test supplies them.
        QByteArray rels =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
            "Target=\"worksheets/sheet1.xml\"/>";
        // The target here is absolute, with a leading slash, while the sheet and the styles use
        // targets relative to xl/. Both forms have to resolve to an entry of the package.
        if (!strings.isEmpty()) {
            rels +=
                "<Relationship Id=\"rId2\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                "Target=\"/xl/sharedStrings.xml\"/>";
            p[QStringLiteral("xl/sharedStrings.xml")] = strings;
        }
        if (!styles.isEmpty()) {
            rels +=
                "<Relationship Id=\"rId3\" "
                "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                "Target=\"styles.xml\"/>";
            p[QStringLiteral("xl/styles.xml")] = styles;
        }
        p[QStringLiteral("xl/_rels/workbook.xml.rels")] = rels + "</Relationships>";
        p[QStringLiteral("xl/worksheets/sheet1.xml")] = sheet;
        return p;
    }

    // `rows` goes in unescaped, as markup.
    static QByteArray SheetXml(const QByteArray& rows) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
               "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
               rows + "</sheetData></worksheet>";
    }
};

TEST_F(XlsxReadTest, CellKindsOfOtherWriters) {
    // Three shared strings, addressed by index 0 to 2: a plain one, one in two formatted runs
    // whose texts are joined while the phonetic text in <rPh> is left out, and one with the escape
    // _x000D_, which stands for a carriage return.
    const QByteArray strings =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><t>Müller</t></si>"
        "<si><r><rPr><b/></rPr><t>Fett</t></r><r><t xml:space=\"preserve\"> und mager</t></r>"
        "<rPh><t>ignoriert</t></rPh></si>"
        "<si><t>Linie_x000D_Ende</t></si></sst>";
    // Row 3 is left out, and must still appear as an empty row so that row 4 lands at index 3. E4
    // carries a style but no value.
    const QByteArray sheet = SheetXml(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" "
        "t=\"s\"><v>2</v></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Straße</t></is></c><c r=\"B2\"><v>12.5</v></c>"
        "<c r=\"C2\" t=\"n\"><v>-3E2</v></c><c r=\"D2\" t=\"b\"><v>1</v></c><c r=\"E2\" "
        "t=\"b\"><v>0</v></c></row>"
        "<row r=\"4\"><c r=\"B4\" t=\"str\"><f>A1&amp;\"x\"</f><v>Müllerx</v></c><c r=\"C4\" "
        "t=\"e\"><v>#DIV/0!</v></c>"
        "<c r=\"D4\" t=\"d\"><v>2024-01-01T12:00:00</v></c><c r=\"E4\" s=\"1\"/></row>");
    Workbook book;
    const WorkbookResult r = ReadWorkbook(pack("andere.xlsx", Package(sheet, strings)), book);
    ASSERT_TRUE(r) << r.message.toStdString();
    ASSERT_EQ(book.sheets.size(), 1u);
    const Sheet& s = book.sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("Blatt Ä"));
    EXPECT_EQ(s.cell(0, 0).toString(), QStringLiteral("Müller"));
    EXPECT_EQ(s.cell(0, 1).toString(), QStringLiteral("Fett und mager"));
    EXPECT_EQ(s.cell(0, 2).toString(), QStringLiteral("Linie\rEnde"));
    EXPECT_EQ(s.cell(1, 0).toString(), QStringLiteral("Straße"));
    EXPECT_EQ(s.cell(1, 1).toDouble(), 12.5);
    EXPECT_EQ(s.cell(1, 2).toDouble(), -300.0);
    // Truth values keep their type here, unlike in the old binary format, where they come back as
    // numbers.
    EXPECT_EQ(s.cell(1, 3), QVariant(true));
    EXPECT_EQ(s.cell(1, 4), QVariant(false));
    EXPECT_TRUE(s.rows[2].empty());
    EXPECT_EQ(s.cell(3, 1).toString(), QStringLiteral("Müllerx"));  // the formula's last result
    EXPECT_EQ(s.cell(3, 2).toString(), QStringLiteral("#DIV/0!"));
    // An ISO date becomes a day number: 45292 for 01.01.2024 plus 0.5 for noon.
    EXPECT_EQ(s.cell(3, 3).toDouble(), 45292.5);
    EXPECT_EQ(s.rows[3].size(), 4u);  // the styled cell without a value ends nothing
}

TEST_F(XlsxReadTest, CellsWithoutReferencesAndPrefixedElements) {
    // A cell without a reference follows the one before it. In the second row C2 sets the column
    // to index 2, so the next cell lands at index 3, and A2 stays unset. The x: prefix checks that
    // elements are recognised whatever prefix their namespace has.
    const QByteArray sheet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData>"
        "<x:row><x:c><x:v>1</x:v></x:c><x:c><x:v>2</x:v></x:c></x:row>"
        "<x:row><x:c r=\"C2\"><x:v>3</x:v></x:c><x:c><x:v>4</x:v></x:c></x:row>"
        "</x:sheetData></x:worksheet>";
    Workbook book;
    ASSERT_TRUE(ReadWorkbook(pack("praefix.xlsx", Package(sheet)), book));
    const Sheet& s = book.sheets[0];
    EXPECT_EQ(s.cell(0, 0).toDouble(), 1.0);
    EXPECT_EQ(s.cell(0, 1).toDouble(), 2.0);
    EXPECT_FALSE(s.cell(1, 0).isValid());
    EXPECT_EQ(s.cell(1, 2).toDouble(), 3.0);
    EXPECT_EQ(s.cell(1, 3).toDouble(), 4.0);
}

TEST_F(XlsxReadTest, DatesOfA1904WorkbookAreCountedFrom1900) {
    // A cell's s attribute is an index into cellXfs: 0 has no date format, 1 uses the built-in
    // date format 14, and 2 uses format 164, which is a date only by its format code above.
    const QByteArray styles =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/></numFmts>"
        "<cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf "
        "numFmtId=\"164\"/></cellXfs></styleSheet>";
    const QByteArray sheet = SheetXml(
        "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>43830</v></c><c r=\"B1\" s=\"2\"><v>43830</v></c>"
        "<c r=\"C1\" s=\"0\"><v>43830</v></c></row>");
    Workbook book;
    ASSERT_TRUE(ReadWorkbook(pack("mac.xlsx", Package(sheet, {}, styles, "date1904=\"1\"")), book));
    const Sheet& s = book.sheets[0];
    // Both date cells are shifted, 43830 + 1462 = 45292, which is 01.01.2024.
    EXPECT_EQ(DateFromSerial(s.cell(0, 0).toDouble()), QDate(2024, 1, 1));
    EXPECT_EQ(DateFromSerial(s.cell(0, 1).toDouble()), QDate(2024, 1, 1));
    EXPECT_EQ(s.cell(0, 2).toDouble(), 43830.0);  // no date: the number as it stands

    // The same sheet without date1904 keeps 43830, so the shift depends on the workbook's
    // attribute. The book is reused, and its old content must be replaced.
    ASSERT_TRUE(ReadWorkbook(pack("pc.xlsx", Package(sheet, {}, styles)), book));
    EXPECT_EQ(book.sheets[0].cell(0, 0).toDouble(), 43830.0);
}

TEST_F(XlsxReadTest, UnsafePackagesAreRefused) {
    const QByteArray plain = SheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    // `what` only labels a failed expectation, as all cases run through the same loop.
    struct Case {
        const char* what;
        Parts parts;
        WorkbookError error;
    };
    // The cell's text refers to an entity that points to a local file. The DOCTYPE itself must
    // lead to the refusal, and as Unsafe, not as Damaged.
    Parts doctype = Package(
        "<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&x;</t></is></c></row>"
        "</sheetData></worksheet>");
    Parts outside = Package(plain);
    outside[QStringLiteral("../ausserhalb.xml")] = "<x/>";
    Parts absolute = Package(plain);
    absolute[QStringLiteral("/etc/cron.d/x")] = "x";
    Parts missing = Package(plain);
    // The workbook's relationship still points to the removed part.
    missing.remove(QStringLiteral("xl/worksheets/sheet1.xml"));
    // Index 7 into a table with one string.
    Parts badIndex = Package(SheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>"),
                             "<?xml version=\"1.0\"?><sst><si><t>a</t></si></sst>");
    Parts badNumber = Package(SheetXml("<row r=\"1\"><c r=\"A1\"><v>zwölf</v></c></row>"));
    // XFD is column 24 * 676 + 6 * 26 + 4 = 16384, the last one; XFE would be 16385.
    Parts badRef = Package(SheetXml("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"));
    // The end tag of the cell is left out.
    Parts broken = Package(SheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></row>"));
    const Case cases[] = {
        {"DOCTYPE", doctype, WorkbookError::Unsafe},
        {"entry with ..", outside, WorkbookError::Unsafe},
        {"absolute entry", absolute, WorkbookError::Unsafe},
        {"sheet part missing", missing, WorkbookError::Damaged},
        {"shared string index", badIndex, WorkbookError::Damaged},
        {"number", badNumber, WorkbookError::Damaged},
        {"column beyond XFD", badRef, WorkbookError::Damaged},
        {"not well-formed", broken, WorkbookError::Damaged},
    };
    for (const Case& c : cases) {
        Workbook book;
        // Starts with one sheet in the book, so that the check for an empty book below shows that
        // a refusal clears it.
        book.sheets.resize(1);
        const WorkbookResult r = ReadWorkbook(pack(QStringLiteral("fall.xlsx"), c.parts), book);
        EXPECT_EQ(r.error, c.error) << c.what << ": " << r.message.toStdString();
        EXPECT_FALSE(r.message.isEmpty()) << c.what;
        EXPECT_TRUE(book.sheets.empty()) << c.what;
    }
    EXPECT_FALSE(QFile::exists(path("ausserhalb.xml")));
}

TEST_F(XlsxReadTest, FarAwayCellsCannotExhaustMemory) {
    // 400 rows with a cell in the last column would keep 6.5 million cells.
    QByteArray rows;
    // A row is kept from column 0 to its last cell, so each of these single cells costs 16384
    // entries, and 400 rows make 6,553,600.
    for (int r = 1; r <= 400; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"XFD" + QByteArray::number(r) +
                "\"><v>1</v></c></row>";
    Workbook book;
    const WorkbookResult r = ReadWorkbook(pack("weit.xlsx", Package(SheetXml(rows))), book);
    EXPECT_EQ(r.error, WorkbookError::TooLarge);

    // One such cell is fine.
    ASSERT_TRUE(ReadWorkbook(
        pack("einzeln.xlsx", Package(SheetXml("<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>"))),
        book));
    // The rows before it are empty and cost no cells, so the last possible row and column can be
    // read: only one row of 16384 entries is filled.
    EXPECT_EQ(book.sheets[0].cell(kMaxRows - 1, kMaxCols - 1).toDouble(), 1.0);
}

}  // namespace
}  // namespace zk::workbook
