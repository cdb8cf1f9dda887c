/*
 * Holds a grid's texts, styles, marks, sizes and scroll position and serves them to Qt views as a
 * table model. Grid rows and columns count from 1, with column 0 for the row headers, while Qt's
 * indexes count from 0, so each crossing shifts by one. A row may be blank, may stand for an entry
 * not yet decoded, or may hold cells; cellAt and cellsOf hide the difference. Cell changes raise
 * contentRevision_ and are announced only while redraw_ is on; setRedraw(true) then announces the
 * grid as a whole.
 */
#include "grid/core/GridModel.h"

#include <QMetaMethod>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/core/InputSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/Wingdings.h"
#include "grid/core/GridSort.h"
#include "ui/core/InputMaskRules.h"

namespace zk::grid {

namespace GridModelDetail {

bool IsNumeric(int cellType) { return cellType == CellType::Float || cellType == CellType::Number; }

// Thousands with two decimals give "#,##0.00", neither of them gives "0".
QString NumberFormat(const ColumnFormat& f) {
    QString fmt = f.thousands ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (f.decimals > 0) fmt += u'.' + QString(f.decimals, u'0');
    return fmt;
}

// Fills only what is still unset, so the source merged first wins.
template <class T>
void Merge(std::optional<T>& into, const std::optional<T>& from) {
    if (!into && from) into = from;
}

// Works property by property: a cell that sets only bold can still take its background from the
// row. A property added to CellStyle needs its line here too, or the row, column and sheet levels
// never pass it on.
void MergeStyle(CellStyle& into, const CellStyle& from) {
    Merge(into.locked, from.locked);
    Merge(into.bold, from.bold);
    Merge(into.italic, from.italic);
    Merge(into.underline, from.underline);
    Merge(into.strikeOut, from.strikeOut);
    Merge(into.fontSize, from.fontSize);
    Merge(into.fontName, from.fontName);
    Merge(into.background, from.background);
    Merge(into.foreground, from.foreground);
    Merge(into.hAlign, from.hAlign);
    Merge(into.borderTop, from.borderTop);
    Merge(into.borderBottom, from.borderBottom);
    Merge(into.borderRight, from.borderRight);
    Merge(into.borderLeft, from.borderLeft);
    Merge(into.borderRightDotted, from.borderRightDotted);
    Merge(into.maxLength, from.maxLength);
}

// Reads one entry of a column layout text: the text up to the next "|".
// Without a "|" left, the last entry read is used again.
double NextLayoutEntry(QString& rest, double& last) {
    const qsizetype bar = rest.indexOf(u'|');
    if (bar < 0) return last;
    QString entry = rest.left(bar).trimmed();
    rest = rest.mid(bar + 1);
    double v = 0.0;
    // An entry that is neither -1 nor a number leaves `last` alone, so its column repeats the
    // value before it.
    if (entry == QStringLiteral("-1")) {
        last = -1.0;
    } else if (GridSort::ReadNumber(entry, v)) {
        last = v;
    }
    return last;
}

// Puts rows and their cells in the given order: afterwards position i holds
// what stood at order[i] (`at(i)` is the row at position i). Each cycle of
// the permutation is followed once, so every row moves once (and one row per
// cycle twice, through a spare).
template <class RowT, class At>
void Permute(At&& at, const std::vector<size_t>& order) {
    // `order` must hold each position exactly once; with a duplicate the walk below might never
    // come back to its start.
    std::vector<bool> done(order.size(), false);
    for (size_t start = 0; start < order.size(); ++start) {
        if (done[start] || order[start] == start) continue;
        RowT spareRow = std::move(at(start));
        size_t to = start;
        // With order {2, 0, 1}, row 0 goes to the spare, row 2 moves to 0, row 1 moves to 2, and
        // the spare ends up at 1.
        for (size_t from = order[to]; from != start; to = from, from = order[to]) {
            at(to) = std::move(at(from));
            done[to] = true;
        }
        at(to) = std::move(spareRow);
        done[to] = true;
    }
}

}  // namespace GridModelDetail

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {
    // Index 0 of cols_ and of each caption row belongs to the row header, so both hold one item
    // even without columns.
    cols_.resize(1);
    cols_[0].width = kDefaultRowHeaderWidth;
    headers_.resize(1, std::vector<QString>(1));
    font_ = QFont(QStringLiteral("Arial"), 8);
}

GridModel::~GridModel() = default;

// ---- Size -------------------------------------------------------------------

void GridModel::setMaxRows(int rows) {
    rows = std::max(0, rows);
    const int old = maxRows();
    if (rows == old) return;
    ++contentRevision_;
    if (old == 0) {
        // Rows into an empty grid: a view takes them as a new model, which
        // for a long list costs it far less than as rows inserted (its
        // header lays out every row either way, but in one go).
        beginResetModel();
        rows_.resize(static_cast<size_t>(rows));
        endResetModel();
    } else if (rows > old) {
        beginInsertRows({}, old, rows - 1);
        rows_.resize(static_cast<size_t>(rows));
        endInsertRows();
    } else {
        // Qt's range counts from 0: going from 10 rows to 7 removes 7 to 9, which are grid rows 8
        // to 10.
        beginRemoveRows({}, rows, old - 1);
        // The marks are counted off while the rows still exist; afterRowsGone in turn needs the
        // new row count.
        unmarkGoing(rows + 1, old);
        rows_.resize(static_cast<size_t>(rows));
        afterRowsGone();
        endRemoveRows();
    }
}

void GridModel::setMaxCols(int cols) {
    cols = std::max(0, cols);
    if (cols == maxCols_) return;
    ++contentRevision_;
    const bool more = cols > maxCols_;
    if (more)
        beginInsertColumns({}, maxCols_, cols - 1);
    else
        beginRemoveColumns({}, cols, maxCols_ - 1);
    // Cells per row including column 0. Going from 5 columns to 3 keeps min(6, 4) = 4 of them,
    // columns 0 to 3.
    const size_t oldStride = stride(), newStride = static_cast<size_t>(cols) + 1;
    const size_t kept = std::min(oldStride, newStride);
    if (rows_.anySourced()) rows_.makeAll();  // an entry decodes for the columns it was made for
    rows_.forEachMade([&](size_t, Row& r) {
        // Has to come before maxCols_ changes, because decode sizes and fills the cells for the
        // old number of columns.
        decode(r);
        if (!r.cells) return;
        auto cells = GridRowCells(newStride);
        std::move(r.cells.get(), r.cells.get() + kept, cells.get());
        r.cells = std::move(cells);
    });
    maxCols_ = cols;
    cols_.resize(newStride);
    // While rowStylesUsed_ is false no row has styles, and the walk over the rows can be skipped.
    if (!more && rowStylesUsed_)
        rows_.forEachMade([&](size_t, Row& r) {
            if (r.styles) r.styles->erase(r.styles->upper_bound(cols), r.styles->end());
        });
    for (auto& h : headers_) h.resize(static_cast<size_t>(cols) + 1);
    if (more)
        endInsertColumns();
    else
        endRemoveColumns();
    emit columnsLayoutChanged();
}

void GridModel::insertRows(int row, int count) {
    // A row one past the end is allowed and appends.
    if (count <= 0 || row < 1 || row > maxRows() + 1) return;
    ++contentRevision_;
    beginInsertRows({}, row - 1, row + count - 2);
    rows_.insert(static_cast<size_t>(row) - 1, static_cast<size_t>(count));
    // markedFrom_ is a lower bound: no marked row lies above it. It has to move along when rows
    // are put in at or above it, though staying put would only make later searches start too
    // early.
    if (markedCount_ > 0 && markedFrom_ >= row) markedFrom_ += count;
    endInsertRows();
}

void GridModel::deleteRows(int row, int count) {
    if (row < 1 || row > maxRows()) return;
    count = std::min(count, maxRows() - row + 1);
    if (count <= 0) return;
    ++contentRevision_;
    // Deleting 3 rows from row 4 on is 3 to 5 in Qt's count.
    beginRemoveRows({}, row - 1, row + count - 2);
    unmarkGoing(row, row + count - 1);
    // Keeps markedFrom_ a lower bound. With rows 4 to 6 deleted, a bound of 10 becomes 7, and a
    // bound of 5, inside the gap, becomes 4, where the first row after the gap now stands.
    rows_.erase(static_cast<size_t>(row) - 1, static_cast<size_t>(count));
    // The rows after the gap move up into it.
    if (markedFrom_ >= row + count)
        markedFrom_ -= count;
    else if (markedFrom_ > row)
        markedFrom_ = row;
    afterRowsGone();
    endRemoveRows();
}

void GridModel::setColHeaderRows(int count) {
    count = std::max(1, count);
    // Caption rows that stay keep their texts; added ones start empty, with a place for column 0.
    headers_.resize(static_cast<size_t>(count), std::vector<QString>(static_cast<size_t>(maxCols_) + 1));
    if (redraw_) emit headerDataChanged(Qt::Horizontal, 0, std::max(0, maxCols_ - 1));
    emit columnsLayoutChanged();
}

// Lowers the count for marked rows about to be removed; their flags vanish with the rows, so this
// must run before the removal. Rows never made cannot be marked and are not made here either.
void GridModel::unmarkGoing(int first, int last) {
    if (markedCount_ == 0) return;
    for (int r = std::max(first, markedFrom_); r <= last; ++r)
        if (const Row* p = rows_.find(static_cast<size_t>(r) - 1); p && p->marked) --markedCount_;
}

// Brings the shortcuts back to their starting values once nothing is left that needs them: the
// mark bound without marks, the style flag without rows.
void GridModel::afterRowsGone() {
    if (markedCount_ == 0) markedFrom_ = 1;
    if (!rows_.empty()) return;
    rowStylesUsed_ = false;
}

// The writable form makes a row that was only standing in as blank or for an entry. Readers use
// the const form, which leaves such rows unmade.
GridModel::Row* GridModel::rowAt(int row) {
    return row >= 1 && row <= maxRows() ? &rows_.get(static_cast<size_t>(row) - 1) : nullptr;
}

const GridModel::Row* GridModel::rowAt(int row) const {
    return row >= 1 && row <= maxRows() ? &rowRef(row) : nullptr;
}

// Expects a row from 1 to maxRows(). All rows never made share one blank object, so the address
// does not identify a row.
const GridModel::Row& GridModel::rowRef(int row) const {
    // Never written: it has no entry, so reading decodes nothing into it. A
    // row never made that stands for an entry is blank too but for its
    // entry, which only decoding asks for (cellAt).
    static const Row blank;
    const Row* r = rows_.find(static_cast<size_t>(row) - 1);
    return r ? *r : blank;
}

// Row 0 and kHeaderRow both name the first caption row, kHeaderRow + 1 the second; -1 means that
// the row is no caption row.
int GridModel::headerIndex(int row) const {
    if (row == 0) return 0;
    const int k = row - kHeaderRow;
    return k >= 0 && k < colHeaderRows() ? k : -1;
}

// ---- Texts ------------------------------------------------------------------

QString GridModel::text(int col, int row) const {
    if (col < 0 || col > maxCols_) return {};
    if (const int h = headerIndex(row); h >= 0)
        return headers_[static_cast<size_t>(h)][static_cast<size_t>(col)];
    return row >= 1 && row <= maxRows() ? cellAt(row, col) : QString();
}

// Serves body cells only: a caption row gives the empty text here, unlike in text(). The reference
// points into the row's own cells, so do not keep it across changes to the cell, the rows or the
// columns.
const QString& GridModel::cellText(int col, int row) const {
    static const QString leer;
    if (col < 0 || col > maxCols_ || row < 1 || row > maxRows()) return leer;
    return cellAt(row, col);
}

// Checks no ranges; callers make sure that the row is in the body and the column is from 0 to
// maxCols_. Reading can decode an entry, so a const call may still fill the row.
const QString& GridModel::cellAt(int row, int col) const {
    static const QString leer;
    const size_t i = static_cast<size_t>(row) - 1;
    // A cell of a row standing for an entry decodes it, which makes the row.
    const Row& r = col > 0 && rows_.sourced(i) ? rows_.get(i) : rowRef(row);
    if (col > 0) decode(r);  // the row header is no cell of the source: headers shown decode nothing
    return r.cells ? r.cells[static_cast<size_t>(col)] : leer;
}

QString* GridModel::cellsOf(int row) {
    Row& r = rows_.get(static_cast<size_t>(row) - 1);
    if (r.cells && r.entry < 0) return r.cells.get();  // the usual case: written before
    // Decoded before the cells are handed out for writing, since a later decoding would overwrite
    // what the caller put there.
    decode(r);
    if (!r.cells) r.cells = GridRowCells(stride());
    return r.cells.get();
}

// Runs the decoder at most once for an entry. It is const because readers trigger it, and it
// changes only the row's cells and entry number.
void GridModel::decode(const Row& r) const {
    if (r.entry < 0) return;
    const int entry = r.entry;
    // Cleared before the decoder runs: should the decoder read this same row, it finds no entry
    // pending and does not start again.
    r.entry = -1;
    if (!r.cells) r.cells = GridRowCells(stride());
    if (decoder_) decoder_(entry, r.cells.get());
}

void GridModel::setUndecodedRows(int rows, RowDecoder decode) {
    // The old rows go while the old decoder is still in place, as their entry numbers mean nothing
    // to the new one.
    setMaxRows(0);
    ++contentRevision_;
    decoder_ = std::move(decode);
    rows = std::max(0, rows);
    if (rows == 0) return;
    beginResetModel();  // into the empty grid, as setMaxRows does
    // Row r stands for entry r - 1 until it is decoded or made.
    rows_.assignSourced(static_cast<size_t>(rows));
    endResetModel();
}

int GridModel::undecodedEntry(int row) const {
    if (row < 1 || row > maxRows()) return -1;
    const size_t i = static_cast<size_t>(row) - 1;
    // A made row carries its own entry number, or -1 once decoded. Only a row not yet made takes
    // the number from its position.
    if (const Row* r = rows_.find(i)) return r->entry;
    return rows_.sourced(i) ? static_cast<int>(i) : -1;
}

void GridModel::setText(int col, int row, QString text) {
    if (col < 0 || col > maxCols_) return;
    if (row < 1 || row > maxRows()) {  // a header row or none
        if (const int h = headerIndex(row); h >= 0) {
            headers_[static_cast<size_t>(h)][static_cast<size_t>(col)] = std::move(text);
            // Column 0 has no section in Qt's horizontal header, so its caption text changes
            // without a signal.
            if (redraw_ && col > 0) emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        }
        return;
    }
    ++contentRevision_;
    cellsOf(row)[col] = std::move(text);
    if (!redraw_) {
        // Remembered for announceAll, which otherwise leaves the vertical header out.
        if (col == 0) rowHeadersWritten_ = true;
        return;
    }
    if (col == 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else
        announceCells(col, row, col, row);
}

void GridModel::setRowTexts(int col, int row, std::span<QString> texts) {
    if (col < 1 || row < 1 || row > maxRows() || texts.empty()) return;
    // Texts beyond the last column are left with the caller: five texts from column 4 of a grid
    // with 6 columns give last = min(6, 8) = 6, and only three are moved.
    const int last = static_cast<int>(std::min<qsizetype>(maxCols_, col + std::ssize(texts) - 1));
    if (last < col) return;
    ++contentRevision_;
    QString* cells = cellsOf(row);
    for (int c = col; c <= last; ++c) cells[c] = std::move(texts[static_cast<size_t>(c - col)]);
    // One signal covers the whole stretch, where a setText for each cell would send one apiece.
    if (redraw_) announceCells(col, row, last, row);
}

QString GridModel::cellTip(int col, int row) const {
    if (col < 1 || col > maxCols_ || row < 1 || row > maxRows()) return {};
    // A tip source set by the window goes before the general switch, even when it returns an empty
    // text.
    if (cellTipSource_) return cellTipSource_(col, row);
    return cellTips_ ? displayText(col, row).trimmed() : QString();
}

QString GridModel::displayText(int col, int row) const {
    const QString t = text(col, row);
    if (row < 1 || col < 1) return t;
    const ColumnFormat& f = colFormat(col);
    // A check box shows its state through Qt::CheckStateRole; a text here would put the stored "1"
    // beside the box.
    if (f.cellType == CellType::CheckBox) return {};
    if (!GridModelDetail::IsNumeric(f.cellType)) return t;
    double v = 0.0;
    // Text that is no number stays visible as it was entered; mere blanks show as nothing.
    if (!GridSort::ReadNumber(t, v)) return t.trimmed().isEmpty() ? QString() : t;
    return InputMaskRules::FormatZahl(v, GridModelDetail::NumberFormat(f));
}

// Gives 0.0 for an empty cell as well as for text that is no number, so a caller who must tell
// these from a real 0 has to look at the text.
double GridModel::value(int col, int row) const {
    double v = 0.0;
    // A body cell is read where it stands; an empty one (most of them) is no number.
    if (col >= 0 && col <= maxCols_ && row >= 1 && row <= maxRows() && headerIndex(row) < 0) {
        const QString& t = cellAt(row, col);
        return !t.isEmpty() && GridSort::ReadNumber(t, v) ? v : 0.0;
    }
    return GridSort::ReadNumber(text(col, row), v) ? v : 0.0;
}

void GridModel::clearBlock(const CellRange& range) {
    // A negative column or row in the range stands for all of them. An end before the start counts
    // as the start: col 3 with col2 0 clears column 3 alone.
    const int c1 = range.col < 0 ? 1 : range.col,
              c2 = range.col < 0 ? maxCols_ : std::max(range.col, range.col2);
    const int r1 = range.row < 0 ? 1 : range.row,
              r2 = range.row < 0 ? maxRows() : std::max(range.row, range.row2);
    ++contentRevision_;
    for (int r = std::max(1, r1); r <= std::min(r2, maxRows()); ++r) {
        const size_t i = static_cast<size_t>(r) - 1;
        if (!rows_.find(i) && !rows_.sourced(i)) continue;  // a blank row: nothing to clear
        Row& row = rows_.get(i);
        // Without this, an entry still pending would bring the old texts back at the next read.
        decode(row);
        // A row without cells has nothing to clear but its styles.
        QString* cells = row.cells.get();
        // Starts at column 1 at the least, so row header texts survive even when all columns are
        // cleared.
        for (int c = std::max(1, c1); c <= std::min(c2, maxCols_); ++c) {
            if (cells) cells[c].clear();
            if (row.styles) row.styles->erase(c);
        }
    }
    announceCells(std::max(1, c1), std::max(1, r1), std::min(c2, maxCols_), std::min(r2, maxRows()));
}

// Gives a number of characters, not a measured width. Every row is read, hidden ones too, so a
// list of undecoded entries is decoded in full for any column but the row header.
double GridModel::maxTextColWidth(int col) const {
    qsizetype longest = 0;
    for (int h = 0; h < colHeaderRows(); ++h) longest = std::max(longest, text(col, kHeaderRow + h).size());
    const bool numeric = col >= 1 && GridModelDetail::IsNumeric(colFormat(col).cellType);
    for (int r = 1; r <= maxRows(); ++r) {
        // Number columns are measured as shown, since thousands separators and added decimals can
        // make the shown form longer than the stored text.
        if (numeric)
            longest = std::max(longest, displayText(col, r).size());
        else
            longest = std::max(longest, cellAt(r, col).size());
    }
    return static_cast<double>(longest);
}

// ---- Columns and rows ---------------------------------------------------------

double GridModel::colWidth(int col) const {
    return col >= 0 && col <= maxCols_ ? cols_[static_cast<size_t>(col)].width : 0.0;
}

void GridModel::setColWidth(int col, double width) {
    // -1 means all columns except the row header.
    if (col < -1 || col > maxCols_) return;
    width = std::max(0.0, width);
    std::vector<int> changed;
    for (int c = col == -1 ? 1 : col; c <= (col == -1 ? maxCols_ : col); ++c) {
        double& w = cols_[static_cast<size_t>(c)].width;
        if (w != width) changed.push_back(c);
        w = width;
    }
    emit columnsLayoutChanged();
    // Sent after all widths are set, so a receiver asking for another column already gets its new
    // width. Columns whose width stayed the same raise no colWidthChanged.
    for (const int c : changed) emit colWidthChanged(c, width);
}

bool GridModel::colHidden(int col) const {
    return col >= 0 && col <= maxCols_ && cols_[static_cast<size_t>(col)].hidden;
}

void GridModel::setColHidden(int col, bool hidden) {
    if (col < 0 || col > maxCols_) return;
    cols_[static_cast<size_t>(col)].hidden = hidden;
    emit columnsLayoutChanged();
}

bool GridModel::rowHidden(int row) const {
    const Row* r = rowAt(row);
    return r && r->hidden;
}

void GridModel::setRowHidden(int row, bool hidden) {
    Row* r = rowAt(row);
    if (!r || r->hidden == hidden) return;
    r->hidden = hidden;
    rowLayoutsCustomised_ = true;
    if (redraw_) emit rowsLayoutChanged(row, row);
}

double GridModel::rowHeightTwips(int row) const {
    // All caption rows share the one height in headerHeight_.
    if (row == 0 || headerIndex(row) >= 0) return headerHeight_;
    const Row* r = rowAt(row);
    if (!r || r->hidden) return 0.0;
    // A stored height of 0 means the default, so setRowHeightTwips with 0 or less resets a row; to
    // make it vanish, it has to be hidden.
    return r->height > 0.0 ? r->height : kDefaultRowHeightTwips;
}

void GridModel::setRowHeightTwips(int row, double twips) {
    if (row == 0 || headerIndex(row) >= 0) {
        headerHeight_ = std::max(1.0, twips);
        emit columnsLayoutChanged();
        return;
    }
    Row* r = rowAt(row);
    if (!r) return;
    r->height = std::max(0.0, twips);
    rowLayoutsCustomised_ = true;
    if (redraw_) emit rowsLayoutChanged(row, row);
}

// Outside the grid this returns a shared default format, so callers need no range check of their
// own.
const ColumnFormat& GridModel::colFormat(int col) const {
    static const ColumnFormat kNone;
    return col >= 0 && col <= maxCols_ ? cols_[static_cast<size_t>(col)].format : kNone;
}

void GridModel::setColFormat(int col, const ColumnFormat& format) {
    ++contentRevision_;  // the sort keys and shown forms follow the cell type
    if (col < 0 || col > maxCols_) return;
    cols_[static_cast<size_t>(col)].format = format;
    if (col > 0 && maxRows() > 0) announceCells(col, 1, col, maxRows());
}

// The type belongs to the column; the row is ignored.
int GridModel::cellType(int col, int) const { return colFormat(col).cellType; }

int GridModel::sortIndicator(int col) const {
    return col >= 0 && col <= maxCols_ ? cols_[static_cast<size_t>(col)].sortIndicator : 0;
}

void GridModel::setSortIndicator(int col, int order) {
    if (col < 0 || col > maxCols_) return;
    cols_[static_cast<size_t>(col)].sortIndicator = order;
    if (redraw_ && col > 0) emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
}

// ---- Styles -------------------------------------------------------------------

CellStyle GridModel::effectiveStyle(int col, int row) const {
    // The finest level is taken first and the coarser ones only fill gaps: cell, row, column,
    // sheet. A cell set to bold in a column that is not bold but has a red background comes out
    // bold on red.
    CellStyle s;
    if (const Row* r = rowAt(row)) {
        if (r->styles) {
            if (auto it = r->styles->find(col); it != r->styles->end()) s = it->second;
        }
        if (r->rowStyle) GridModelDetail::MergeStyle(s, *r->rowStyle);
    }
    if (col >= 0 && col <= maxCols_) GridModelDetail::MergeStyle(s, cols_[static_cast<size_t>(col)].style);
    GridModelDetail::MergeStyle(s, sheetStyle_);
    return s;
}

// `set` writes the property at the level the range names: sheet, column, row or cell. `clear` must
// remove the same property from finer styles, because effectiveStyle prefers those and an older
// cell setting would hide the new one.
void GridModel::applyStyle(const CellRange& range, const std::function<void(CellStyle&)>& set,
                           const std::function<void(CellStyle&)>& clear) {
    ++contentRevision_;
    const bool allCols = range.col < 0, allRows = range.row < 0;
    if (allCols && allRows) {
        set(sheetStyle_);
        for (auto& c : cols_) clear(c.style);
        if (rowStylesUsed_)
            rows_.forEachMade([&](size_t, Row& r) {
                if (r.rowStyle) clear(*r.rowStyle);
                if (r.styles)
                    for (auto& [c, s] : *r.styles) clear(s);
            });
        announceAll();
        return;
    }
    const int c1 = allCols ? 1 : range.col, c2 = allCols ? maxCols_ : std::max(range.col, range.col2);
    const int r1 = allRows ? 1 : range.row, r2 = allRows ? maxRows() : std::max(range.row, range.row2);
    if (allRows) {  // whole columns
        // Column 0 can be styled only by naming it, because a range over all columns starts at 1.
        for (int c = std::max(0, c1); c <= std::min(c2, maxCols_); ++c)
            set(cols_[static_cast<size_t>(c)].style);
        if (rowStylesUsed_)
            rows_.forEachMade([&](size_t, Row& r) {
                if (!r.styles) return;
                for (auto& [c, s] : *r.styles)
                    if (c >= c1 && c <= c2) clear(s);
            });
    } else {
        // Raised before any row gets a style, and only if the range meets a row at all; the walks
        // over row styles elsewhere rely on it.
        if (r1 <= std::min(r2, maxRows())) rowStylesUsed_ = true;
        for (int rr = std::max(1, r1); rr <= std::min(r2, maxRows()); ++rr) {
            Row& r = rows_.get(static_cast<size_t>(rr) - 1);
            if (allCols) {
                if (!r.rowStyle) r.rowStyle = std::make_unique<CellStyle>();
                set(*r.rowStyle);
                if (r.styles)
                    for (auto& [c, s] : *r.styles) clear(s);
                continue;
            }
            if (!r.styles) r.styles = std::make_unique<std::map<int, CellStyle>>();
            // The map makes an empty style for a column it does not hold yet, so `set` has
            // something to write to.
            for (int c = std::max(0, c1); c <= std::min(c2, maxCols_); ++c) set((*r.styles)[c]);
        }
    }
    announceCells(std::max(1, c1), std::max(1, r1), std::min(c2, maxCols_), std::min(r2, maxRows()));
}

QFont GridModel::cellFont(int col, int row) const {
    const CellStyle s = effectiveStyle(col, row);
    // Starts from the grid's font and changes only what the merged style sets.
    QFont f = font_;
    if (s.fontName) f.setFamily(*s.fontName);
    if (s.fontSize) f.setPointSizeF(*s.fontSize);
    if (s.bold) f.setBold(*s.bold);
    if (s.italic) f.setItalic(*s.italic);
    if (s.underline) f.setUnderline(*s.underline);
    if (s.strikeOut) f.setStrikeOut(*s.strikeOut);
    return f;
}

void GridModel::setDefaultFont(const QFont& font) {
    font_ = font;
    announceAll();
}

// ---- Cursor, view and selection --------------------------------------------------

void GridModel::setActiveCell(int col, int row) {
    // Stored without a range check. A position outside the grid becomes the active cell too, but
    // nothing scrolls to it.
    activeCol_ = col;
    activeRow_ = row;
    // The active cell is scrolled into view.
    if (row >= 1 && row <= maxRows()) {
        if (row < topRow_) {
            setTopRow(row);
        } else if (!rowFullyVisible(row)) {
            // The lowest top row that shows `row` whole: the rows from it down
            // to `row` fit into the room, found in one walk up from `row`.
            const double room = clientHeight_ - headerHeightTwips();
            // No top row can show a row taller than the room whole, so the walk below does not
            // apply. The view moves down one row at a time instead and stops when a step changes
            // nothing or no row fits whole.
            if (rowHeightTwips(row) > room) {
                while (topRow_ < row && !rowFullyVisible(row)) {
                    const int before = topRow_;
                    setTopRow(topRow_ + 1);
                    if (topRow_ == before || fullyVisibleRows() == 0) break;
                }
            } else {
                // With rows of 300 twips and a room of 1000, the walk takes 300, 600 and 900 and
                // stops before 1200, so the top becomes row - 2. Hidden rows count 0 and are
                // passed over freely.
                double used = rowHeightTwips(row);
                int top = row;
                while (top - 1 > topRow_ && used + rowHeightTwips(top - 1) <= room) {
                    --top;
                    used += rowHeightTwips(top);
                }
                setTopRow(top);
            }
        }
    }
    scrollColIntoView(col);
    // Comes last, so receivers that place something over the cell find the final scroll position.
    // It is sent even when the cell is the same as before.
    emit activeCellChanged(col, row);
}

void GridModel::scrollColIntoView(int col) {
    // Frozen columns do not scroll, so there is nothing to bring into view.
    if (col <= frozenCols_ || col > maxCols_) return;
    if (col < leftCol_) setLeftCol(col);
    // A column whose left edge is in view is not scrolled to: a wide
    // column does not push the columns before it out of view.
    while (leftCol_ < col && !colFullyVisible(col) && !colStartVisible(col)) {
        // setLeftCol clamps its argument; a step without effect has to end the loop, or it would
        // run forever.
        const int before = leftCol_;
        setLeftCol(leftCol_ + 1);
        if (leftCol_ == before) break;
    }
}

void GridModel::setFrozenCols(int count) {
    // At least one column stays free to scroll: asking for 7 in a grid of 5 columns freezes 4, and
    // leftCol_ then becomes 5.
    count = std::clamp(count, 0, std::max(0, maxCols_ - 1));
    if (count == frozenCols_) return;
    frozenCols_ = count;
    // The first scrolled column always lies behind the frozen ones.
    if (leftCol_ <= count) {
        leftCol_ = count + 1;
        emit leftColChanged(leftCol_);
    }
    emit columnsLayoutChanged();
}

void GridModel::setTopRow(int row) {
    // An empty grid keeps top row 1, and row 50 of 20 becomes 20.
    row = std::clamp(row, 1, std::max(1, maxRows()));
    if (row == topRow_) return;
    topRow_ = row;
    emit topRowChanged(row);
}

void GridModel::setLeftCol(int col) {
    // The lower bound is itself held to the last column, because std::clamp needs a lower bound no
    // greater than the upper one, even in a grid without columns.
    col = std::clamp(col, std::min(frozenCols_ + 1, std::max(1, maxCols_)), std::max(1, maxCols_));
    if (col == leftCol_) return;
    leftCol_ = col;
    emit leftColChanged(col);
}

void GridModel::showRowInMiddle(int row) {
    // If 9 rows fit, half is 4 and the top goes up past four shown rows: row 20 gives top row 16
    // when none is hidden. The count is taken at the present top row, so differing row heights
    // make the middle approximate.
    const int half = std::max(1, fullyVisibleRows()) / 2;
    int top = row;
    for (int n = 0; n < half && top > 1;) {
        --top;
        if (!rowHidden(top)) ++n;
    }
    setTopRow(top);
}

bool GridModel::marked(int row) const {
    const Row* r = rowAt(row);
    return r && r->marked;
}

void GridModel::setMarked(int row, bool marked) {
    Row* r = rowAt(row);
    // Setting a mark that already stands must not count it twice, nor raise a signal.
    if (!r || r->marked == marked) return;
    r->marked = marked;
    if (marked) {
        // The bound moves up the grid with each earlier mark, but unmarking the first marked row
        // leaves it where it is; markedRows tightens it later.
        markedFrom_ = markedCount_ == 0 ? row : std::min(markedFrom_, row);
        ++markedCount_;
    } else if (--markedCount_ == 0) {
        markedFrom_ = 1;
    }
    // Inside a batch the change is only noted, and the end of the outermost batch reports it.
    if (markingBatches_ > 0)
        markingChanged_ = true;
    else if (redraw_)
        emit markedChanged();
}

void GridModel::markOnly(int row) {
    const MarkingBatch batch(*this);
    // markedRows returns a list of its own, so unmarking inside the loop does not disturb it. The
    // wanted row is left out, and if it was already the only one marked, nothing changes and no
    // signal goes out.
    for (const int r : markedRows())
        if (r != row) setMarked(r, false);
    if (row >= 1 && row <= maxRows()) setMarked(row, true);
}

// Batches may be nested: only the last one to end reports, and only if some mark really changed.
// With redrawing off the note is dropped, as announceAll sends markedChanged anyway.
GridModel::MarkingBatch::~MarkingBatch() {
    if (--grid_.markingBatches_ > 0 || !grid_.markingChanged_) return;
    grid_.markingChanged_ = false;
    if (grid_.redraw_) emit grid_.markedChanged();
}

std::vector<int> GridModel::markedRows() const {
    std::vector<int> out;
    if (markedCount_ == 0) return out;
    out.reserve(static_cast<size_t>(markedCount_));
    // Runs from the lower bound and stops as soon as markedCount_ rows are found, so a few marks
    // near the top of a long list cost little.
    for (int r = markedFrom_; r <= maxRows() && std::ssize(out) < markedCount_; ++r)
        if (const Row* p = rows_.find(static_cast<size_t>(r) - 1); p && p->marked) out.push_back(r);
    // Now the first marked row is known exactly, and the next search starts there.
    if (!out.empty()) markedFrom_ = out.front();
    return out;
}

// Does nothing without a filler or outside the body, so callers may call it for any row.
void GridModel::fillRow(int row) {
    if (rowFiller_ && row >= 1 && row <= maxRows()) rowFiller_(row);
}

// For callers that go on to read the marked rows: each one has been through the row filler before
// the list is returned.
std::vector<int> GridModel::markedRowsFilled() {
    std::vector<int> out = markedRows();
    for (const int row : out) fillRow(row);
    return out;
}

// ---- Geometry ---------------------------------------------------------------------

void GridModel::setClientSizeTwips(double width, double height) {
    // Only stores the size; the scroll position stays, and no signal is sent.
    clientWidth_ = width;
    clientHeight_ = height;
}

double GridModel::colWidthTwips(int col) const {
    if (col < 0 || col > maxCols_ || colHidden(col)) return 0.0;
    return colWidth(col) * kTwipsPerCharUnit;
}

double GridModel::headerHeightTwips() const {
    // Counts one caption row even if all are hidden, so the body never starts at 0.
    return headerHeight_ * std::max<size_t>(1, shownHeaderRows().size());
}

int GridModel::fullyVisibleRows() const {
    // The height left below the captions. With a room of 1000 and rows of 300 twips the result is
    // 3; a first row taller than the room gives 0.
    const double room = clientHeight_ - headerHeightTwips();
    double used = 0.0;
    int n = 0;
    for (int r = topRow_; r <= maxRows(); ++r) {
        const double h = rowHeightTwips(r);
        if (h <= 0.0) continue;
        if (used + h > room) break;
        used += h;
        ++n;
    }
    return n;
}

bool GridModel::rowFullyVisible(int row) const {
    if (row < topRow_ || row > maxRows() || rowHidden(row)) return false;
    // The rows shown above it, counted no further than the view holds.
    const int room = fullyVisibleRows();
    int n = 0;
    for (int r = topRow_; r < row && n < room; ++r)
        if (!rowHidden(r)) ++n;
    return n < room;
}

// The left edge counted from the left of the view, or nothing for a column that is hidden or
// scrolled out on the left. The edge may lie beyond the right border, so callers compare it with
// clientWidth_.
std::optional<double> GridModel::colLeftTwips(int col) const {
    if (col < 1 || col > maxCols_ || colHidden(col)) return std::nullopt;
    const bool frozen = col <= frozenCols_;
    if (!frozen && col < leftCol_) return std::nullopt;
    // With 1 frozen column and leftCol_ 4, the edge of column 5 is the row header plus columns 1
    // and 4; columns 2 and 3 are scrolled out.
    double x = colWidthTwips(0);
    for (int c = 1; c <= std::min(frozenCols_, col - 1); ++c) x += colWidthTwips(c);
    if (!frozen)
        for (int c = std::max(leftCol_, frozenCols_ + 1); c < col; ++c) x += colWidthTwips(c);
    return x;
}

bool GridModel::colFullyVisible(int col) const {
    const std::optional<double> x = colLeftTwips(col);
    if (!x) return false;
    // The first column in view counts as visible however wide it is.
    const int first = frozenCols_ > 0 ? 1 : leftCol_;
    return *x + colWidthTwips(col) <= clientWidth_ || col == first;
}

bool GridModel::colStartVisible(int col) const {
    const std::optional<double> x = colLeftTwips(col);
    return x && *x < clientWidth_;
}

bool GridModel::isCellFullyVisible(int col, int row) const {
    return col >= 1 && rowFullyVisible(row) && colFullyVisible(col);
}

// A cell that starts inside the view but runs over its border still gets its full, uncut
// rectangle; one that starts outside gets none.
std::optional<QRect> GridModel::cellRectTwips(int col, int row) const {
    const std::optional<double> x = colLeftTwips(col);
    if (!x || row < topRow_ || row > maxRows() || rowHidden(row)) return std::nullopt;
    double y = headerHeightTwips();
    for (int r = topRow_; r < row; ++r) y += rowHeightTwips(r);
    if (y >= clientHeight_ || *x >= clientWidth_) return std::nullopt;
    return QRect(static_cast<int>(std::lround(*x)), static_cast<int>(std::lround(y)),
                 static_cast<int>(std::lround(colWidthTwips(col))),
                 static_cast<int>(std::lround(rowHeightTwips(row))));
}

// ---- Drawing ------------------------------------------------------------------------

void GridModel::setRedraw(bool on) {
    // A plain switch, not a counter: code that turns redrawing off should keep the old value and
    // restore it, as GridHeaderSort::sort does, or it turns drawing on too early for its caller.
    if (on == redraw_) return;
    redraw_ = on;
    if (on) announceAll();
}

void GridModel::announceCells(int col, int row, int col2, int row2) {
    // Empty or reversed ranges end here, so callers can pass clamped bounds unchecked.
    if (!redraw_ || col2 < col || row2 < row || row < 1 || col < 1) return;
    // A grid nobody shows or watches (a logic's or an export's) makes no
    // indexes for nobody: a fill of many cells costs their texts alone.
    static const QMetaMethod changed = QMetaMethod::fromSignal(&QAbstractItemModel::dataChanged);
    if (!isSignalConnected(changed)) return;
    emit dataChanged(index(row - 1, col - 1), index(row2 - 1, col2 - 1));
}

// Stands in for the signals held back while redrawing was off, which were not recorded one by one.
// A new signal that depends on redraw_ needs its counterpart here.
void GridModel::announceAll() {
    if (!redraw_) return;
    if (maxRows() > 0 && maxCols_ > 0) emit dataChanged(index(0, 0), index(maxRows() - 1, maxCols_ - 1));
    if (maxCols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, maxCols_ - 1);
    // The row headers show their numbers unless a text was written into one.
    if (maxRows() > 0 && rowHeadersWritten_) emit headerDataChanged(Qt::Vertical, 0, maxRows() - 1);
    rowHeadersWritten_ = false;
    emit columnsLayoutChanged();
    emit rowsLayoutChanged(1, maxRows());
    emit markedChanged();
}

// ---- Sorting and layout memory ------------------------------------------------------

void GridModel::sortRows(const std::vector<SortKey>& keys, int first, int last) {
    std::vector<SortKey> used;
    for (const SortKey& k : keys)
        if (k.col >= 1 && k.col <= maxCols_) used.push_back(k);
    if (first < 1) first = 1;
    // A negative or too large last row means down to the end.
    if (last < 0 || last > maxRows()) last = maxRows();
    if (used.empty() || last - first < 1) return;

    const size_t n = static_cast<size_t>(last - first + 1);
    const size_t nk = used.size();
    std::vector<bool> numeric(nk);
    for (size_t j = 0; j < nk; ++j) numeric[j] = GridModelDetail::IsNumeric(colFormat(used[j].col).cellType);
    // Key j of row i is key i * nk + j.
    GridSort::KeyTable k;
    k.reserve(n * nk, n * nk * 16);
    std::vector<int> types(nk);
    for (size_t j = 0; j < nk; ++j) types[j] = colFormat(used[j].col).cellType;
    for (size_t i = 0; i < n; ++i) {
        const int zeile = first + static_cast<int>(i);
        for (size_t j = 0; j < nk; ++j) {
            // Reading the key decodes each row in the range that still stands for an entry.
            const QString& cell = cellAt(zeile, used[j].col);
            if (types[j] == CellType::Date)
                k.addDate(cell);
            else if (types[j] == CellType::Time)
                k.addTime(cell);
            else
                k.add(cell, numeric[j]);
        }
    }
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    // Tells whether row a belongs before row b. Descending, "5", "" and "9" become "9", "5", "".
    // Rows equal in all keys give false both ways, which std::stable_sort requires and which keeps
    // their present order.
    const auto vor = [&](size_t a, size_t b) {
        for (size_t j = 0; j < nk; ++j) {
            const size_t ka = a * nk + j, kb = b * nk + j;
            const bool emptyA = k.empty(ka), emptyB = k.empty(kb);
            if (emptyA != emptyB) return emptyB;  // empties last in both directions
            if (emptyA) continue;
            const int c = k.compare(ka, kb);
            if (c != 0) return used[j].order == 2 ? c > 0 : c < 0;
        }
        return false;
    };
    // Rows already in order stay as they are (the sort is stable): one pass tells it.
    if (!std::is_sorted(order.begin(), order.end(), vor)) std::stable_sort(order.begin(), order.end(), vor);

    ++contentRevision_;
    emit layoutAboutToBeChanged();
    // Until now a row not yet made may take its entry number from its position; it must own that
    // number before it moves, or it would later decode the wrong entry.
    rows_.makeAll();
    // Whole rows move, so marks, styles, heights and hidden states go with their texts, while the
    // active row and the top row stay at their positions.
    GridModelDetail::Permute<Row>(
        [&](size_t i) -> Row& { return rows_.get(static_cast<size_t>(first - 1) + i); }, order);
    // A marked row may have moved up to the first sorted one.
    if (markedCount_ > 0 && markedFrom_ > first && markedFrom_ <= last) markedFrom_ = first;
    emit layoutChanged();
    if (redraw_) emit rowsLayoutChanged(first, last);
}

// Widths 4 and 10.5 followed by a hidden column give "4|10,5|-1|" when the decimal separator is a
// comma. Column 0 comes first, each entry ends with a bar, and the width of a hidden column is not
// kept.
QString GridModel::columnLayoutText() const {
    QString out;
    const QString dec = numberSettings().gDezimalTrenner;
    for (int c = 0; c <= maxCols_; ++c) {
        if (colHidden(c)) {
            out += QStringLiteral("-1|");
            continue;
        }
        QString w = QString::number(static_cast<float>(colWidth(c)), 'g', 7);
        w.replace(u'.', dec);
        out += w.trimmed() + u'|';
    }
    return out;
}

void GridModel::applyColumnLayoutText(const QString& text) {
    // A blank text means that no layout was stored, and the present widths stay.
    if (text.trimmed().isEmpty()) return;
    QString rest = text;
    double last = 0.0;
    // Starts at column 0, in step with columnLayoutText; starting elsewhere would shift each width
    // by a column.
    for (int c = 0; c <= maxCols_; ++c) {
        const double entry = GridModelDetail::NextLayoutEntry(rest, last);
        Column& col = cols_[static_cast<size_t>(c)];
        if (entry == -1.0) {
            col.width = 0.0;
            col.hidden = true;
        } else {
            col.width = std::max(0.0, entry);  // a column the window hid stays hidden
        }
    }
    emit columnsLayoutChanged();
}

// ---- QAbstractTableModel ------------------------------------------------------------

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : maxRows(); }

// A table has no children, so only the invalid root index has columns.
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : maxCols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int col = index.column() + 1, row = index.row() + 1;
    switch (role) {
        case Qt::DisplayRole: {
            // Symbols in the "Wingdings" font are shown as their Unicode twins.
            const QString t = displayText(col, row);
            return IstWingdings(cellFont(col, row).family()) ? WingdingsText(t) : t;
        }
        // The text as stored, without the number format that the display role applies.
        case Qt::EditRole: return text(col, row);
        case Qt::CheckStateRole: {
            if (cellType(col, row) != CellType::CheckBox) return {};
            // "1", or "-1" (true as the data files and the exports write it), is ticked.
            const QString wert = text(col, row).trimmed();
            return wert == u"1" || wert == u"-1" ? Qt::Checked : Qt::Unchecked;
        }
        case Qt::BackgroundRole: {
            const CellStyle s = effectiveStyle(col, row);
            // A background set by style wins over the colour for locked cells, which applies only
            // while lockColours_ is on. The text colour below follows the same rule.
            if (s.background) return *s.background;
            if (lockColours_ && s.locked.value_or(false)) return FromOleColour(inputSettings().glHfgE);
            return {};
        }
        case Qt::ForegroundRole: {
            const CellStyle s = effectiveStyle(col, row);
            if (s.foreground) return *s.foreground;
            if (lockColours_ && s.locked.value_or(false)) return FromOleColour(inputSettings().glVfgE);
            return {};
        }
        case Qt::FontRole: {
            QFont f = cellFont(col, row);
            // Has to go together with the display role, which has turned the symbols into Unicode
            // characters; in the old font these would come out as something else.
            if (IstWingdings(f.family())) f.setFamily(QString::fromLatin1(kWingdingsErsatzSchrift));
            return f;
        }
        case Qt::TextAlignmentRole: {
            const CellStyle s = effectiveStyle(col, row);
            // An alignment set by style wins; otherwise numbers stand right and everything else
            // left.
            int h = s.hAlign.value_or(GridModelDetail::IsNumeric(cellType(col, row)) ? HAlign::Right
                                                                                     : HAlign::Left);
            const Qt::Alignment a = h == HAlign::Right    ? Qt::AlignRight
                                    : h == HAlign::Centre ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
            return QVariant::fromValue(a | Qt::AlignVCenter);
        }
        default: return {};
    }
}

bool GridModel::headerRowHidden(int k) const {
    // A caption row that was never given a setting counts as shown.
    return k >= 0 && static_cast<size_t>(k) < hiddenHeaders_.size() && hiddenHeaders_[static_cast<size_t>(k)];
}

void GridModel::setHeaderRowHidden(int k, bool hidden) {
    if (k < 0) return;
    // The list grows on demand, so a caption row can be hidden before setColHeaderRows creates it.
    if (static_cast<size_t>(k) >= hiddenHeaders_.size())
        hiddenHeaders_.resize(static_cast<size_t>(k) + 1, false);
    hiddenHeaders_[static_cast<size_t>(k)] = hidden;
    if (redraw_ && maxCols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, maxCols_ - 1);
}

QString GridModel::headerToolTip(int col) const {
    const auto it = headerTips_.find(col);
    return it == headerTips_.end() ? QString() : it->second;
}

// An empty text removes the tip, so the map holds only columns that have one.
void GridModel::setHeaderToolTip(int col, const QString& text) {
    if (text.isEmpty())
        headerTips_.erase(col);
    else
        headerTips_[col] = text;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal) {
        const QString tip = headerToolTip(section + 1);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) {
        const QString t = text(0, section + 1);
        // A row header without a text of its own shows the row number, counted from 1.
        return t.isEmpty() ? QString::number(section + 1) : t;
    }
    // One line for each shown caption row. Empty texts keep their line, so the captions of
    // neighbouring columns stay level.
    QStringList lines;
    for (int h = 0; h < colHeaderRows(); ++h)
        if (!headerRowHidden(h)) lines << text(section + 1, kHeaderRow + h);
    return lines.join(u'\n');
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = index.column() + 1, row = index.row() + 1;
    // A box can be ticked only if the cell is not locked and the operation mode is not above
    // Normal. setData asks for this flag, so both share one rule.
    if (cellType(col, row) == CellType::CheckBox && !locked(col, row) &&
        operationMode_ <= OperationMode::Normal)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Ticking a box is the only change a view can make here; edits of texts are refused and reach
    // the grid through setText.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) return false;
    const bool on = value.toInt() == Qt::Checked;
    // Goes through setText, so the revision and the signals are handled as for any other write.
    setText(index.column() + 1, index.row() + 1, on ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}

}  // namespace zk::grid
