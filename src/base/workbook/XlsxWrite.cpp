// Writing .xlsx workbooks through libxlsxwriter, into a temporary file
// beside the target that is renamed over it once the workbook is complete.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <xlsxwriter.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "base/workbook/Workbook.h"

namespace zk::workbook {

namespace XlsxWriteDetail {

// A sheet name the format accepts: the characters []:*?/\ become "_",
// apostrophes at either end are dropped, the name is cut to 31 characters;
// an empty name becomes "Tabelle" and the sheet's number, and a name taken
// already (in any case), or the name "History" that the spreadsheet program
// keeps for itself, gets " (2)", " (3)", ... within the 31 characters.
QString SheetName(const QString& wanted, int number, const QStringList& taken) {
    QString name = wanted;
    for (QChar& c : name)
        if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('\''))) name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\''))) name.chop(1);
    name = name.trimmed().left(31);
    if (name.isEmpty()) name = QStringLiteral("Tabelle%1").arg(number);
    const QString stem = name;
    for (int n = 2; taken.contains(name, Qt::CaseInsensitive); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        name = stem.left(31 - suffix.size()) + suffix;
    }
    return name;
}

bool IsNumber(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong: return true;
        default: return false;
    }
}

// The text as the format stores it: a "_" that starts something looking like
// the format's escape "_xHHHH_" is itself escaped, so the text reads back as
// it was (the library escapes control characters itself).
QString Stored(const QString& text) {
    if (!text.contains(QLatin1String("_x"))) return text;
    static const QRegularExpression escape(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
    QString out = text;
    return out.replace(escape, QStringLiteral("_x005F_"));
}

QString CellName(size_t row, size_t col) {
    QString letters;
    for (size_t c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + static_cast<char16_t>((c - 1) % 26)));
    return letters + QString::number(row + 1);
}

// Checks the data before anything is written, so a refusal leaves no file.
WorkbookResult Check(const Workbook& book) {
    for (const Sheet& sheet : book.sheets) {
        if (sheet.rows.size() > static_cast<size_t>(kMaxRows))
            return {WorkbookError::Invalid,
                    QStringLiteral("Die Tabelle \"%1\" hat zu viele Zeilen.").arg(sheet.name)};
        for (size_t r = 0; r < sheet.rows.size(); ++r) {
            const Row& row = sheet.rows[r];
            if (row.size() > static_cast<size_t>(kMaxCols))
                return {WorkbookError::Invalid,
                        QStringLiteral("Die Tabelle \"%1\" hat zu viele Spalten.").arg(sheet.name)};
            for (size_t c = 0; c < row.size(); ++c) {
                const QVariant& v = row[c];
                if (IsNumber(v) && !std::isfinite(v.toDouble()))
                    return {WorkbookError::Invalid,
                            QStringLiteral("Die Zelle %1 der Tabelle \"%2\" hält keine gültige Zahl.")
                                .arg(CellName(r, c), sheet.name)};
                if (v.typeId() == QMetaType::QString && v.toString().size() > kMaxTextLength)
                    return {
                        WorkbookError::Invalid,
                        QStringLiteral("Der Text der Zelle %1 der Tabelle \"%2\" ist länger als %3 Zeichen.")
                            .arg(CellName(r, c), sheet.name)
                            .arg(kMaxTextLength)};
            }
        }
    }
    return {};
}

WorkbookResult WriteFailure(lxw_error error) {
    return {WorkbookError::Write, QStringLiteral("Die Arbeitsmappe kann nicht geschrieben werden: %1")
                                      .arg(QString::fromUtf8(lxw_strerror(error)))};
}

inline constexpr const char* kDateFormat = "dd.mm.yyyy";

// The cell formats of one workbook, one per bold flag and number format,
// each in the workbook's font; nullptr stands for the default format.
class Formats {
public:
    Formats(lxw_workbook* wb, const Workbook& book)
        : wb_(wb), font_(book.fontName.toUtf8()), size_(book.fontSize) {}

    lxw_format* get(bool bold, const QString& numberFormat) {
        if (!bold && numberFormat.isEmpty() && font_.isEmpty() && size_ <= 0) return nullptr;
        for (const Entry& e : entries_)
            if (e.bold == bold && e.numberFormat == numberFormat) return e.format;
        lxw_format* f = workbook_add_format(wb_);
        if (!f) return nullptr;
        if (bold) format_set_bold(f);
        if (!numberFormat.isEmpty()) format_set_num_format(f, numberFormat.toUtf8().constData());
        if (!font_.isEmpty()) format_set_font_name(f, font_.constData());
        if (size_ > 0) format_set_font_size(f, size_);
        entries_.push_back({bold, numberFormat, f});
        return f;
    }

private:
    struct Entry {
        bool bold;
        QString numberFormat;
        lxw_format* format;
    };
    lxw_workbook* wb_;
    QByteArray font_;
    double size_;
    std::vector<Entry> entries_;
};

// Writes the cells of `sheet` into `ws`: every column with its width and
// number format, every cell in the workbook's font.
lxw_error WriteSheet(lxw_worksheet* ws, const Sheet& sheet, Formats& formats) {
    const size_t columns = std::min(std::max(sheet.columnWidths.size(), sheet.columnFormats.size()),
                                    static_cast<size_t>(kMaxCols));
    for (size_t c = 0; c < columns; ++c) {
        const double width = c < sheet.columnWidths.size() ? sheet.columnWidths[c] : 0;
        const QString code = c < sheet.columnFormats.size() ? sheet.columnFormats[c] : QString();
        lxw_format* format = formats.get(false, code);
        if (width > 0 || format) {
            const auto col = static_cast<lxw_col_t>(c);
            if (const lxw_error e = worksheet_set_column(
                    ws, col, col, width > 0 ? std::min(width, 255.0) : LXW_DEF_COL_WIDTH, format))
                return e;
        }
    }
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        const bool bold = sheet.boldFirstRow && r == 0;
        const Row& row = sheet.rows[r];
        for (size_t c = 0; c < row.size(); ++c) {
            const QVariant& v = row[c];
            const auto wr = static_cast<lxw_row_t>(r);
            const auto wc = static_cast<lxw_col_t>(c);
            const QString code = c < sheet.columnFormats.size() ? sheet.columnFormats[c] : QString();
            lxw_format* format = formats.get(bold, code);
            lxw_error e = LXW_NO_ERROR;
            if (!v.isValid() || v.isNull()) continue;
            if (v.typeId() == QMetaType::Bool) {
                e = worksheet_write_boolean(ws, wr, wc, v.toBool() ? 1 : 0, format);
            } else if (v.typeId() == QMetaType::QDate) {
                // A date shows as one: in its column's format, else (no format, or
                // the text format) as day.month.year.
                const double serial = SerialFromDate(v.toDate());
                lxw_format* date = code.isEmpty() || code == QStringLiteral("@")
                                       ? formats.get(bold, QString::fromLatin1(kDateFormat))
                                       : format;
                if (serial >= 1)
                    e = worksheet_write_number(ws, wr, wc, serial, date);
                else if (v.toDate().isValid())  // before the formats' first day: as its text
                    e = worksheet_write_string(
                        ws, wr, wc, v.toDate().toString(QStringLiteral("dd.MM.yyyy")).toUtf8().constData(),
                        format);
            } else if (IsNumber(v)) {
                e = worksheet_write_number(ws, wr, wc, v.toDouble(), format);
            } else {
                const QString text = v.toString();
                if (text.isEmpty()) continue;
                e = worksheet_write_string(ws, wr, wc, Stored(text).toUtf8().constData(), format);
            }
            if (e) return e;
        }
    }
    return LXW_NO_ERROR;
}

}  // namespace XlsxWriteDetail

WorkbookResult WriteWorkbook(const QString& path, const Workbook& book, QString* written) {
    using namespace XlsxWriteDetail;
    const QString target = XlsxPath(path);
    if (written) *written = target;
    if (WorkbookResult checked = Check(book); !checked) return checked;

    const QFileInfo info(target);
    if (info.isDir()) return {WorkbookError::Write, QStringLiteral("\"%1\" ist ein Ordner.").arg(target)};
    if (!QFileInfo(info.absolutePath()).isDir())
        return {WorkbookError::Write,
                QStringLiteral("Den Ordner \"%1\" gibt es nicht.").arg(info.absolutePath())};
    QByteArray temp = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                        QStringLiteral(".zkpart-XXXXXX"));
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return {
            WorkbookError::Write,
            QStringLiteral("In den Ordner \"%1\" kann nicht geschrieben werden.").arg(info.absolutePath())};
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    ::close(fd);

    lxw_workbook_options options = {};
    lxw_workbook* wb = workbook_new_opt(temp.constData(), &options);
    if (!wb) {
        ::unlink(temp.constData());
        return {WorkbookError::Write, QStringLiteral("Die Arbeitsmappe kann nicht angelegt werden.")};
    }
    Formats formats(wb, book);

    const Sheet blank;
    std::vector<const Sheet*> sheets;
    for (const Sheet& sheet : book.sheets) sheets.push_back(&sheet);
    if (sheets.empty()) sheets.push_back(&blank);
    QStringList taken{QStringLiteral("History")};
    WorkbookResult result;
    for (size_t s = 0; s < sheets.size() && result; ++s) {
        const Sheet& sheet = *sheets[s];
        const QString name = SheetName(sheet.name, static_cast<int>(s) + 1, taken);
        taken << name;
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.toUtf8().constData());
        if (!ws) {
            result = {WorkbookError::Invalid,
                      QStringLiteral("Der Tabellenname \"%1\" ist nicht zulässig.").arg(name)};
            break;
        }
        if (const lxw_error e = WriteSheet(ws, sheet, formats)) result = WriteFailure(e);
    }
    // The workbook is closed in every case: that frees it (and writes it).
    const lxw_error closed = workbook_close(wb);
    if (result && closed) result = WriteFailure(closed);
    if (result && ::rename(temp.constData(), QFile::encodeName(target).constData()) != 0)
        result = {WorkbookError::Write,
                  QStringLiteral("Die Datei \"%1\" kann nicht ersetzt werden.").arg(target)};
    if (!result) ::unlink(temp.constData());
    return result;
}

}  // namespace zk::workbook
