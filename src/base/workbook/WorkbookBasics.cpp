// The small pieces of the workbook layer: cells by position, the kind of a
// file, the written name and the formats' day numbers.
#include <cmath>

#include <QFile>

#include "base/workbook/Workbook.h"

namespace zk::workbook {

QVariant Sheet::cell(int row, int col) const {
    if (row < 0 || col < 0 || row >= static_cast<int>(rows.size())) return {};
    const Row& r = rows[static_cast<size_t>(row)];
    if (col >= static_cast<int>(r.size())) return {};
    return r[static_cast<size_t>(col)];
}

WorkbookKind KindOfBytes(const QByteArray& head) {
    if (head.startsWith("PK")) return WorkbookKind::Xlsx;
    if (head.startsWith(QByteArray::fromHex("d0cf11e0"))) return WorkbookKind::Xls;
    return WorkbookKind::Unknown;
}

WorkbookKind KindOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return WorkbookKind::Unknown;
    return KindOfBytes(file.read(8));
}

QString XlsxPath(const QString& path) {
    if (path.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        return path.left(path.size() - 4) + QStringLiteral(".xlsx");
    return path;
}

namespace WorkbookBasicsDetail {
// 01.03.1900, the first day the formats count right.
const QDate kMaerz1900(1900, 3, 1);
}  // namespace WorkbookBasicsDetail

double SerialFromDate(const QDate& date) {
    if (!date.isValid() || date.year() < 1900) return 0;
    if (date < WorkbookBasicsDetail::kMaerz1900) return static_cast<double>(QDate(1899, 12, 31).daysTo(date));
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

QDate DateFromSerial(double serial) {
    if (!std::isfinite(serial) || serial < 1 || serial >= 2958466) return {};
    const qint64 tag = static_cast<qint64>(std::floor(serial));
    if (tag < 60) return QDate(1899, 12, 31).addDays(tag);
    if (tag == 60) return {};  // the formats' 29.02.1900, a day that never was
    return QDate(1899, 12, 30).addDays(tag);
}

}  // namespace zk::workbook
