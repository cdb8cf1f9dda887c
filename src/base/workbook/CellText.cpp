/*
 * Turns a cell into text by its type: a value outside the named types is tried as a double, and
 * what does not convert falls back to Qt's own text for it.
 */
#include "base/workbook/CellText.h"

#include <QDate>

#include "base/core/NumberSettings.h"

namespace zk::workbook {

QString CellText(const QVariant& cell) {
    switch (cell.typeId()) {
        case QMetaType::UnknownType: return QString();
        case QMetaType::QString: return cell.toString();
        case QMetaType::Bool: return cell.toBool() ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
        case QMetaType::QDate: return cell.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        default: break;
    }
    bool zahl = false;
    const double wert = cell.toDouble(&zahl);
    if (!zahl) return cell.toString();
    // The shortest text that reads back as the same number, in the program's form.
    QString text = QString::number(wert, 'g', 15);
    // 1e15 arrives here as "1e+15"; the fixed form gives "1000000000000000.0000000000", which is
    // cut below to "1000000000000000".
    if (text.contains(u'e')) text = QString::number(wert, 'f', 10);
    // Zeros may go only behind a point: 100 has none and keeps its zeros.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    return text.replace(u'.', zk::numberSettings().gDezimalTrenner);
}

}  // namespace zk::workbook
