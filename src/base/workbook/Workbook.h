// The workbook layer: spreadsheet files written and read as plain data.
//
// A workbook is a list of sheets, a sheet a list of rows, a row a list of
// QVariant cells: a text (QString), a number (any numeric type, read back as
// double), a truth value (bool), a date (QDate, written as the formats' day
// number shown as a date) or empty (an invalid QVariant; an empty text
// counts as empty); writing takes any other value as its text. Writing makes
// an .xlsx workbook; a name ending in ".xls" is written as an .xlsx workbook
// under the name with ".xlsx" (XlsxPath).
// Reading takes .xlsx and the older .xls workbooks, told apart by their first
// bytes, never by the extension. Every failure comes back as a WorkbookResult
// with a German text; a file from outside never crashes the reader.
#pragma once

#include <vector>

#include <QDate>
#include <QString>
#include <QVariant>

namespace zk::workbook {

using Row = std::vector<QVariant>;

struct Sheet {
    QString name{};
    std::vector<Row> rows{};
    // Writing only: column widths in characters, from the first column on; a
    // width of 0 or less keeps the default width.
    std::vector<double> columnWidths{};
    // Writing only: the first row is set in bold (a title row).
    bool boldFirstRow = false;
    // Writing only: the number format code of each column from the first
    // ("@", "#,##0.00", "dd.mm.yyyy"); an empty code keeps the general format.
    std::vector<QString> columnFormats{};

    // The cell at row `row`, column `col` (both from 0); empty outside.
    QVariant cell(int row, int col) const;
};

struct Workbook {
    std::vector<Sheet> sheets;
    // Writing only: the font of every cell; an empty name or a size of 0
    // or less keeps the format's default (Calibri 11).
    QString fontName;
    double fontSize = 0;
};

// How reading gives a cell shown as a date (a whole day number in a date
// format): as that day number, or as the QDate.
enum class DateCells { AsDayNumbers, AsDates };

enum class WorkbookKind {
    Unknown,  // neither of the two kinds below, or the file cannot be read
    Xlsx,     // a zip package, starting with "PK"
    Xls,      // a compound file, starting with D0 CF 11 E0
};

enum class WorkbookError {
    None,
    Open,      // the file cannot be opened or read
    Kind,      // the file is no workbook of a known kind
    Damaged,   // the workbook's content is broken or incomplete
    Unsafe,    // the package holds what a workbook never needs (a DOCTYPE, an unsafe entry name, a link)
    TooLarge,  // beyond the limits below or those of the package
    Invalid,   // writing: the data does not fit into a workbook (too many rows, a text too long, ...)
    Write,     // writing: the file cannot be written
};

struct WorkbookResult {
    WorkbookError error = WorkbookError::None;
    QString message;  // what went wrong, in German (empty on success)

    bool ok() const { return error == WorkbookError::None; }
    explicit operator bool() const { return ok(); }
};

// Limits of a sheet (those of the .xlsx format) and of what reading keeps.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxCols = 16384;
inline constexpr int kMaxTextLength = 32767;               // characters of one text cell
inline constexpr qint64 kMaxReadCells = 5'000'000;         // cells kept by one reading, empty ones included
inline constexpr qint64 kMaxPartBytes = 64 * 1024 * 1024;  // one part of an .xlsx package, unpacked

// The kind of the file `path` by its first bytes.
WorkbookKind KindOfFile(const QString& path);
// The kind of a file that starts with `head`.
WorkbookKind KindOfBytes(const QByteArray& head);

// The name a workbook is written under: `path` with ".xls" (any case) at its
// end replaced by ".xlsx"; every other name unchanged.
QString XlsxPath(const QString& path);

// Writes `book` as an .xlsx workbook to XlsxPath(path) through a temporary
// file beside it that replaces an old file only when complete. `written`
// (when given) receives the name written to. A workbook without sheets gets
// one empty sheet.
WorkbookResult WriteWorkbook(const QString& path, const Workbook& book, QString* written = nullptr);

// Reads every sheet of the workbook `path` (.xlsx or .xls, by content). Rows
// end after their last cell that holds something, the sheet after its last
// row that holds something. Dates come back as day numbers of the workbook
// format (DateFromSerial turns them into dates), or with DateCells::AsDates
// a cell shown as a date as its QDate, told apart from the numbers; a date
// with a time of day stays a day number.
WorkbookResult ReadWorkbook(const QString& path, Workbook& book, DateCells dates = DateCells::AsDayNumbers);

// The workbook formats' day numbers: day 1 is 01.01.1900; as those formats
// count a 29.02.1900 as day 60, 01.03.1900 is day 61 and day 60 is no date.
double SerialFromDate(const QDate& date);
// The date of a day number (its fraction, the time of day, is dropped); an
// invalid date for day numbers before 1 or beyond 31.12.9999.
QDate DateFromSerial(double serial);

}  // namespace zk::workbook
