// Reading .xls workbooks (compound files with BIFF records) through
// libfreexl. The library gives dates as texts; they are turned back into the
// formats' day numbers, so both readers give the same values. The library
// reads truth values as the numbers 1 and 0, and cannot read workbooks that
// are protected by a password. It runs in a child process (ChildRun.h).
#include <freexl.h>

#include <QDataStream>
#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include "base/workbook/ChildRun.h"
#include "base/workbook/WorkbookReaders.h"

namespace zk::workbook {

namespace XlsReadDetail {

// Closes the library's handle however reading ends.
class Handle {
public:
    // The handle stays null until freexl_open fills it through out(), so an object that was never
    // filled closes nothing.
    ~Handle() {
        if (handle_) freexl_close(handle_);
    }
    const void** out() { return &handle_; }
    const void* get() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

// Turns a library code into an error with its text; a code without a case of its own counts as
// damage and shows its number.
WorkbookResult Failure(int code) {
    if (code == FREEXL_FILE_NOT_FOUND)
        return {WorkbookError::Open, QStringLiteral("Die Arbeitsmappe kann nicht geöffnet werden.")};
    if (code == FREEXL_BIFF_WORKBOOK_NOT_FOUND)
        return {WorkbookError::Kind,
                QStringLiteral("Die Datei enthält keine Excel-Arbeitsmappe; eine mit einem "
                               "Kennwort verschlüsselte Arbeitsmappe kann nicht gelesen werden.")};
    if (code == FREEXL_INSUFFICIENT_MEMORY)
        return {WorkbookError::TooLarge, QStringLiteral("Die Arbeitsmappe ist zu groß.")};
    return {WorkbookError::Damaged, QStringLiteral("Die Arbeitsmappe ist beschädigt (Fehler %1).").arg(code)};
}

// The day number of the library's date and time texts: "yyyy-mm-dd",
// "yyyy-mm-dd hh:mm:ss" or "hh:mm:ss".
QVariant DateValue(const QString& text) {
    // Date and time are both optional: groups 1 to 3 are empty for a bare time, groups 4 to 6 for
    // a bare date. The code below tells the forms apart by groups 1 and 4.
    static const QRegularExpression form(
        QStringLiteral("^(?:(\\d{4})-(\\d{2})-(\\d{2}))?\\s*(?:(\\d{2}):(\\d{2}):(\\d{2}))?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch()) return text;
    double value = 0;
    if (!m.captured(1).isEmpty()) {
        const int y = m.captured(1).toInt();
        const int mo = m.captured(2).toInt();
        const int d = m.captured(3).toInt();
        // Caught before QDate is built, which rejects 29.02.1900 and would send the cell back as
        // text.
        if (y == 1900 && mo == 2 && d == 29) {
            value = 60;  // the formats' day that never was
        } else {
            const QDate date(y, mo, d);
            if (!date.isValid()) return text;
            value = SerialFromDate(date);
        }
    }
    const bool ganzerTag =
        m.captured(4).isEmpty() ||
        (m.captured(4).toInt() == 0 && m.captured(5).toInt() == 0 && m.captured(6).toInt() == 0);
    // A time of 00:00:00 counts as none, so "2024-03-01 00:00:00" becomes a QDate as well. Day 60
    // has no QDate and goes on as a number.
    if (!m.captured(1).isEmpty() && ganzerTag && value != 60) return DateFromSerial(value);
    // The time is added as a fraction of a day: "1900-03-01 06:00:00" gives 61 + 21600 / 86400 =
    // 61.25, and "18:00:00" alone gives 0.75.
    if (!m.captured(4).isEmpty())
        value +=
            (m.captured(4).toInt() * 3600 + m.captured(5).toInt() * 60 + m.captured(6).toInt()) / 86400.0;
    return value;
}

// Integers become doubles, so every number leaves here as one type. Texts are copied into a
// QString, and a null text pointer gives an empty cell, as does a type without a case.
QVariant CellValue(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT: return static_cast<double>(cell.value.int_value);
        case FREEXL_CELL_DOUBLE: return cell.value.double_value;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QVariant();
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return cell.value.text_value ? DateValue(QString::fromUtf8(cell.value.text_value)) : QVariant();
        default: return {};
    }
}

// Runs in the child and may return from the middle of the workbook: the Handle closes the library
// on each way out, and `book` then still holds the sheets finished before the failure.
WorkbookResult ReadInThisProcess(const QString& path, Workbook& book) {
    book = {};
    Handle xls;
    const int opened = freexl_open(QFile::encodeName(path).constData(), xls.out());
    // A null handle is refused even with FREEXL_OK; Failure has no case for that code and reports
    // damage.
    if (opened != FREEXL_OK || !xls.get()) return Failure(opened);
    unsigned int info = 0;
    // Only a clear answer that the workbook is protected ends reading; if the query itself fails,
    // reading goes on.
    if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
        info == FREEXL_BIFF_OBFUSCATED)
        return {WorkbookError::Damaged, QStringLiteral("Die Arbeitsmappe ist mit einem Kennwort geschützt.")};
    unsigned int count = 0;
    if (const int rc = freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &count); rc != FREEXL_OK)
        return Failure(rc);
    // One count for all sheets, handed to each SheetBuilder by reference, so kMaxReadCells limits
    // the whole workbook and not the single sheet.
    qint64 kept = 0;
    // The library takes the sheet index as unsigned short; beyond 65535 the cast would wrap round
    // to sheet 0.
    for (unsigned int s = 0; s < count && s < 65536; ++s) {
        Sheet sheet;
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xls.get(), static_cast<unsigned short>(s), &name) == FREEXL_OK && name)
            sheet.name = QString::fromUtf8(name);
        // The calls for dimensions and cell values name no sheet but work on the active one, so
        // the selection must come before them.
        if (const int rc = freexl_select_active_worksheet(xls.get(), static_cast<unsigned short>(s));
            rc != FREEXL_OK)
            return Failure(rc);
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (const int rc = freexl_worksheet_dimensions(xls.get(), &rows, &cols); rc != FREEXL_OK)
            return Failure(rc);
        SheetBuilder builder(sheet, kept);
        for (unsigned int r = 0; r < rows && r < static_cast<unsigned int>(kMaxRows); ++r) {
            for (unsigned short c = 0; c < cols && c < kMaxCols; ++c) {
                FreeXL_CellValue cell;
                // A cell the library cannot give is left as a gap; it does not fail the sheet.
                if (freexl_get_cell_value(xls.get(), r, c, &cell) != FREEXL_OK) continue;
                if (!builder.put(static_cast<int>(r), c, CellValue(cell))) return TooManyCells();
            }
        }
        builder.finish();
        book.sheets.push_back(std::move(sheet));
    }
    return {};
}

// The form in which a reading crosses the pipe: error, message and sheet count, then for each
// sheet its name and row count, and for each row its cell count and cells. A QVariant is streamed
// with its type, so dates, numbers and texts stay distinct. Of a sheet only name and rows are
// sent; a field added to the reading must be added here and in Deserialized, in the same order.
QByteArray Serialized(const WorkbookResult& result, const Workbook& book) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << static_cast<qint32>(result.error) << result.message << static_cast<quint32>(book.sheets.size());
    for (const Sheet& sheet : book.sheets) {
        out << sheet.name << static_cast<quint32>(sheet.rows.size());
        for (const Row& row : sheet.rows) {
            out << static_cast<quint32>(row.size());
            for (const QVariant& v : row) out << v;
        }
    }
    return bytes;
}

// Reads back what Serialized wrote. Each loop also checks the stream, so a count larger than the
// data behind it ends at the first failed read. On false, `result` and `book` may be partly filled
// and must not be used.
bool Deserialized(const QByteArray& bytes, WorkbookResult& result, Workbook& book) {
    QDataStream in(bytes);
    qint32 error = 0;
    quint32 sheets = 0;
    in >> error >> result.message >> sheets;
    result.error = static_cast<WorkbookError>(error);
    for (quint32 s = 0; s < sheets && in.status() == QDataStream::Ok; ++s) {
        Sheet sheet;
        quint32 rows = 0;
        in >> sheet.name >> rows;
        for (quint32 r = 0; r < rows && in.status() == QDataStream::Ok; ++r) {
            quint32 cells = 0;
            in >> cells;
            Row row;
            for (quint32 c = 0; c < cells && in.status() == QDataStream::Ok; ++c) {
                QVariant v;
                in >> v;
                row.push_back(std::move(v));
            }
            sheet.rows.push_back(std::move(row));
        }
        book.sheets.push_back(std::move(sheet));
    }
    // Bytes left over mean that the two sides disagree about the form, so they count as failure
    // too.
    return in.status() == QDataStream::Ok && in.atEnd();
}

}  // namespace XlsReadDetail

// The library is not safe against every broken file, so it reads in a child
// process: a file that crashes it, or keeps it busy for minutes, is reported
// as damaged instead of taking the program down.
WorkbookResult ReadXls(const QString& path, Workbook& book) {
    using namespace XlsReadDetail;
    book = {};
    // The child works on its own copy of the memory: what it puts into `read` reaches the parent
    // only as the returned bytes. `path` can be captured by reference because RunInChild does not
    // return before the child has ended.
    const ChildRun run = RunInChild([&path]() {
        Workbook read;
        const WorkbookResult result = ReadInThisProcess(path, read);
        return Serialized(result, read);
    });
    WorkbookResult result;
    // This covers a child that crashed, hung or sent a broken stream. An error the reader itself
    // reported arrives as a whole stream and keeps its own text in `result`.
    if (!run.finished || !Deserialized(run.output, result, book)) {
        book = {};
        return {WorkbookError::Damaged,
                QStringLiteral("Die Arbeitsmappe ist beschädigt und kann nicht gelesen werden.")};
    }
    // A reported failure can come with the sheets read before it, which are dropped here.
    if (!result) book = {};
    return result;
}

}  // namespace zk::workbook
