#include "grid/core/GridCells.h"

#include <cmath>

#include "grid/core/GridSort.h"

namespace BIBModul01 {

using zk::grid::CellRange;
using zk::grid::CellStyle;
using zk::grid::GridModel;

namespace GridCellsDetail {

bool Truthy(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        return !t.isEmpty() && t != QStringLiteral("0") &&
               t.compare(QStringLiteral("false"), Qt::CaseInsensitive) != 0;
    }
    return v.toDouble() != 0.0 || v.toBool();
}

bool ReadDouble(const QVariant& v, double& out) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort: out = v.toDouble(); return true;
        case QMetaType::Bool: out = v.toBool() ? -1.0 : 0.0; return true;
        case QMetaType::QString: return zk::grid::GridSort::ReadNumber(v.toString(), out);
        default: return false;
    }
}

}  // namespace GridCellsDetail

qint16 GetSSVisibleRows(GridModel& grid, int col) {
    grid.setMaxRows(grid.maxRows());
    qint16 n = 0;
    for (int r = grid.topRow(); r <= grid.maxRows(); ++r) {
        if (!grid.isCellFullyVisible(col, r)) break;
        ++n;
    }
    return n;
}

void SetSSAutoColWidth(GridModel& grid) {
    const bool was = grid.redraw();
    grid.setRedraw(false);
    const int current = grid.col();
    for (int c = 1; c <= grid.maxCols(); ++c) {
        if (grid.colHidden(c)) continue;
        grid.setCol(c);
        grid.setColWidth(c, 50);
        double w = grid.maxTextColWidth(c);
        if (grid.colFormat(c).cellType == zk::grid::CellType::Float) w += 1;
        grid.setColWidth(c, w);
    }
    grid.setCol(current);
    grid.setRedraw(was);
}

double GetSSColWidthSum(const GridModel& grid, int first, int last) {
    double sum = 0.0;
    for (int c = first; c <= last; ++c) sum += grid.colWidth(c) * zk::grid::kTwipsPerCharUnit;
    return sum <= 10.0 ? grid.clientWidthTwips() : sum;
}

void SetSSFillColumn(GridModel& grid, int col) {
    const bool was = grid.redraw();
    grid.setRedraw(false);
    const double client = grid.clientWidthTwips();
    float sum = 0.0f;
    int count = 0;
    for (int c = 0; c <= grid.maxCols(); ++c) {
        const double w = grid.colHidden(c) ? 0.0 : grid.colWidth(c);
        if (w > 0) {
            sum += static_cast<float>(w);
            ++count;
        }
    }
    const double total =
        std::round(sum * zk::grid::kTwipsPerCharUnit + (count - 2) * zk::grid::kTwipsPerPixel);
    const double diff = client - total;
    const double correction = diff < 0 ? -0.1 : 0.0;
    const double sign = diff < 0 ? -1.0 : 1.0;
    const double converted = std::abs(diff) / zk::grid::kTwipsPerCharUnit * sign;
    const double width = grid.colWidth(col) + converted + correction;
    grid.setColWidth(col, width > 3 ? width : 3.0);
    grid.setRedraw(was);
}

QVariant GetSSDisplayValue(const QVariant& value) {
    double v = 0.0;
    if (!GridCellsDetail::ReadDouble(value, v)) return QString();
    // Beyond 1E20 a value shows empty; the caller's value is not touched.
    if (std::abs(v) > 1e20) return QString();
    if (std::abs(v) >= 1e-9) return value;
    return QString();
}

void SetSSBlockType(GridModel& grid, qint16 kind, const QVariant& value, int row1, int row2, int col1,
                    int col2, const QVariant& value2) {
    const int curCol = grid.col(), curRow = grid.row();
    const int firstCol = col1 < 0 ? 1 : col1, firstRow = row1 < 0 ? 1 : row1;
    grid.setCurrentCell(firstCol, firstRow);
    const CellStyle first = grid.effectiveStyle(firstCol, firstRow);
    const CellRange block{col1, row1, col2 < 0 && col1 >= 0 ? grid.maxCols() : col2,
                          row2 < 0 && row1 >= 0 ? grid.maxRows() : row2};
    const bool on = GridCellsDetail::Truthy(value);
    const double header = grid.rowHeightTwips(0);
    switch (kind) {
        case 1: {
            const int options = grid.selectBlockOptions();
            grid.setLocked(block, on);
            grid.setSelectBlockOptions(options);
            break;
        }
        case 2:
            if (on != first.bold.value_or(false)) grid.setStyle(&CellStyle::bold, block, on);
            break;
        case 3:
        case 31: {
            const bool was = grid.redraw();
            grid.setRedraw(false);
            grid.setStyle(&CellStyle::bold, block, false);
            grid.setStyle(&CellStyle::borderTop, block, on);
            if (kind == 3) grid.setRowHeightTwips(firstRow, on ? 1.5 * header : header);
            if (was) grid.setRedraw(true);
            break;
        }
        case 4: grid.setStyle(&CellStyle::borderBottom, block, on); break;
        case 5:
            if (value2.isValid()) {
                grid.setStyle(&CellStyle::background, block,
                              zk::grid::FromOleColour(static_cast<quint32>(value2.toLongLong())));
            } else {
                grid.setStyle(&CellStyle::background, block,
                              zk::grid::FromOleColour(on ? 0x8000000Du : 0x80000005u));
                grid.setStyle(&CellStyle::foreground, block,
                              zk::grid::FromOleColour(on ? 0x8000000Eu : 0x80000008u));
            }
            break;
        case 6: grid.setRowHeightTwips(firstRow, 1.5 * header); break;
        case 7: grid.clearBlock(block); break;
        case 8: grid.setStyle(&CellStyle::maxLength, block, value2.toInt()); break;
        case 9: grid.setStyle(&CellStyle::hAlign, block, value2.toInt()); break;
        case 21:
            if (on != first.italic.value_or(false)) grid.setStyle(&CellStyle::italic, block, on);
            break;
        case 22:
            if (on != first.strikeOut.value_or(false)) grid.setStyle(&CellStyle::strikeOut, block, on);
            break;
        case 23: grid.setStyle(&CellStyle::underline, block, on); break;
        case 24: grid.setStyle(&CellStyle::fontSize, block, value2.toDouble()); break;
        case 51:
            grid.setStyle(&CellStyle::foreground, block,
                          zk::grid::FromOleColour(static_cast<quint32>(value2.toLongLong())));
            break;
        default: break;
    }
    grid.setCurrentCell(curCol, curRow);
}

void SetSSColType(GridModel& grid, qint16 col, qint16 size, int cellType, int charCase) {
    grid.setCol(col);
    zk::grid::ColumnFormat f = grid.colFormat(col);
    f.cellType = cellType;
    f.charCase = zk::grid::CharCase::AsTyped;
    switch (cellType) {
        case zk::grid::CellType::Edit:
            f.maxLength = size;
            f.charCase = charCase;
            break;
        case zk::grid::CellType::Float:
            f.decimals = size;
            f.thousands = true;
            break;
        case zk::grid::CellType::CheckBox:
            grid.setStyle(&CellStyle::hAlign, CellRange{col, -1, col, -1}, int{zk::grid::HAlign::Centre});
            break;
        case zk::grid::CellType::Number:
            f.decimals = size;
            f.thousands = true;
            f.maxValue = 999999999999.0;
            break;
        default: break;
    }
    grid.setColFormat(col, f);
}

void SetSSCellProperty(GridModel& grid, int col, int row, const QString& name, const QVariant& value) {
    grid.setCurrentCell(col, row);
    if (name == QStringLiteral("TypeHAlign"))
        grid.setStyle(&CellStyle::hAlign, CellRange{col, row, col, row}, value.toInt());
}

bool GetSSCellLocked(GridModel& grid, int col, int row) { return grid.locked(col, row); }

bool IsSSCellEditable(GridModel& grid, int col, int row, bool restore) {
    if (grid.operationMode() > 1) return true;
    const int keptCol = grid.col(), keptRow = grid.row();
    grid.setCurrentCell(col, row);
    const bool editable = !grid.rowHidden(row) && !grid.locked(col, row) && !grid.colHidden(col) &&
                          grid.cellType(col, row) != zk::grid::CellType::Combo;
    if (restore) {
        grid.setCurrentCell(keptCol, keptRow);
        if (!editable) grid.setActiveCell(keptCol, keptRow);
    }
    return editable;
}

bool CheckSSCellEditable(GridModel& grid, int& col, int& row, bool restore) {
    bool ok = false;
    if (row <= 0) {
        grid.setLeftButtonDown(false);
    } else {
        ok = IsSSCellEditable(grid, col, row, restore);
    }
    if (!ok) {
        col = grid.col();
        row = grid.row();
    }
    return ok;
}

}  // namespace BIBModul01
