// The grid: rows of cell texts with column formats and sparse cell styles.
//
// Every grid window holds one GridModel; the grid widget shows it through a
// QTableView (the model is the view's QAbstractTableModel: model row i is
// grid row i + 1, model column j grid column j + 1). All calls take the
// column first and the row second, as the grid routines of the windows do:
// text(col, row), setText(col, row, text). A row's texts sit in one block
// (MaxCols + 1 cells, the row header first), made when the row is first
// written; rows a holder loads from a file may stay in the file's form until
// they are used (setUndecodedRows). Styles only where a cell, row or column
// has one. The geometry (widths, heights, top row, client size) lives here too,
// so the editing rules (which cell is visible, where the cell editor goes)
// work the same with and without a widget.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "grid/core/GridRowCells.h"
#include "grid/core/GridRowStore.h"
#include "grid/core/GridTypes.h"

namespace zk::grid {

// A caption cell and the columns and caption rows it covers.
struct HeaderSpan {
    int headerRow = 0;  // counted from 0, the first caption row
    int col = 1;
    int rows = 1;
    int cols = 1;
    bool operator==(const HeaderSpan&) const = default;
};

// A block of cells; -1 as column or row means all columns or all rows.
struct CellRange {
    int col = -1;
    int row = -1;
    int col2 = -1;
    int row2 = -1;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    // ---- Size ---------------------------------------------------------------
    int maxRows() const { return static_cast<int>(rows_.size()); }
    int maxCols() const { return maxCols_; }
    void setMaxRows(int rows);
    void setMaxCols(int cols);
    // Inserts `count` empty rows before `row` / deletes rows row..row+count-1;
    // MaxRows changes with them.
    void insertRows(int row, int count = 1);
    void deleteRows(int row, int count = 1);
    int colHeaderRows() const { return static_cast<int>(headers_.size()); }
    void setColHeaderRows(int count);  // at least 1
    // A header row kept out of the shown captions (it may hold descriptors
    // the grid tools read); `k` counts from 0, the first header row.
    bool headerRowHidden(int k) const;
    void setHeaderRowHidden(int k, bool hidden);
    // The tooltip of a column's caption (shown when the mouse rests on it).
    QString headerToolTip(int col) const;
    void setHeaderToolTip(int col, const QString& text);
    // The caption row whose cells show the tooltips (a cell spanning it
    // included); -1, the default: every caption row.
    int headerToolTipRow() const { return headerTipRow_; }
    void setHeaderToolTipRow(int k) { headerTipRow_ = k; }
    // A caption cell over several columns and caption rows: its text is the
    // text of its first cell (header row `k`, column `col`). Setting a span
    // takes away the spans it overlaps; 1 x 1 removes the span at (k, col).
    void setHeaderSpan(int k, int col, int cols, int rows = 1);
    // The span covering caption row `k` of `col`; a cell of its own when none does.
    HeaderSpan headerSpan(int k, int col) const;
    // The shown caption rows in their order (hidden ones left out).
    std::vector<int> shownHeaderRows() const;

    // ---- Texts --------------------------------------------------------------
    // The cell's text as written; row 0 or kHeaderRow + k is a header row,
    // column 0 the row header. Outside the grid: empty text, writes ignored.
    QString text(int col, int row) const;
    void setText(int col, int row, QString text);  // taken over, not copied, from a temporary
    // Writes texts[0], texts[1], ... into data row `row` from column `col` on,
    // as setText does cell by cell (the texts are taken over and left empty),
    // with one check, one change of the content revision and one announcement
    // for the row. Texts past MaxCols are ignored; a column below 1 or a row
    // outside 1..MaxRows writes nothing.
    void setRowTexts(int col, int row, std::span<QString> texts);
    // A data cell's text without a copy, for reading many cells in a row
    // (rows 1..MaxRows, columns 0..MaxCols); empty outside them.
    const QString& cellText(int col, int row) const;
    // The text as shown: number cells formatted with their decimals and
    // thousands separators, check boxes empty.
    QString displayText(int col, int row) const;
    // The number a float or number cell holds (0 for a text that is no number).
    double value(int col, int row) const;
    // Empties the texts (and cell styles) of a block.
    void clearBlock(const CellRange& range);
    // Rows kept in the holder's own form until they are used: makes rows
    // 1..`rows` (the rows there before go), row i standing for entry i - 1
    // of the holder's source. The first read or write of any cell of such a
    // row (a read of its row header, column 0, excepted) has
    // `decode(entry, cells)` fill its columns 1..MaxCols (cells[1] on); the
    // row then is an ordinary row. A long file thus loads without a
    // string per cell, and only the rows shown or worked on are decoded.
    // Rows keep their entry through sorting and the insertion and deletion
    // of others; a change of MaxCols decodes them all first.
    using RowDecoder = std::function<void(int entry, QString* cells)>;
    void setUndecodedRows(int rows, RowDecoder decode);
    // The entry of a row not decoded yet, -1 for any other row.
    int undecodedEntry(int row) const;
    // Length in characters of the longest shown text of a column, header rows included.
    double maxTextColWidth(int col) const;
    // A number that changes with every write to the data rows' texts or cell
    // styles, their number or their order: equal numbers read at two times
    // mean the data rows were left as they stood.
    quint64 contentRevision() const { return contentRevision_; }

    // ---- Columns and rows ---------------------------------------------------
    double colWidth(int col) const;  // character units
    void setColWidth(int col, double width);
    bool colHidden(int col) const;
    void setColHidden(int col, bool hidden);
    bool rowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    double rowHeightTwips(int row) const;  // 0 for a hidden row; row 0: the header rows' height
    // False while no row was ever hidden or given a height of its own: every
    // row then stands at the default height, and a view need not ask them.
    bool rowLayoutsCustomised() const { return rowLayoutsCustomised_; }
    void setRowHeightTwips(int row, double twips);  // row 0: the header rows
    const ColumnFormat& colFormat(int col) const;
    void setColFormat(int col, const ColumnFormat& format);
    int cellType(int col, int row) const;  // the column's type
    int sortIndicator(int col) const;
    void setSortIndicator(int col, int order);

    // ---- Styles -------------------------------------------------------------
    CellStyle effectiveStyle(int col, int row) const;
    bool locked(int col, int row) const { return effectiveStyle(col, row).locked.value_or(false); }
    void setLocked(const CellRange& range, bool locked) { setStyle(&CellStyle::locked, range, locked); }
    template <class T>
    void setStyle(std::optional<T> CellStyle::*field, const CellRange& range, const T& value) {
        applyStyle(
            range, [&](CellStyle& s) { s.*field = value; }, [&](CellStyle& s) { s.*field = std::nullopt; });
    }
    QFont cellFont(int col, int row) const;
    QFont defaultFont() const { return font_; }
    void setDefaultFont(const QFont& font);

    // ---- Cursor, view and selection ----------------------------------------
    // The current cell addresses cell properties; the active cell is where the
    // cell cursor stands.
    int col() const { return curCol_; }
    int row() const { return curRow_; }
    void setCurrentCell(int col, int row) { curCol_ = col, curRow_ = row; }
    void setCol(int col) { curCol_ = col; }
    void setRow(int row) { curRow_ = row; }
    int activeCol() const { return activeCol_; }
    int activeRow() const { return activeRow_; }
    void setActiveCell(int col, int row);
    int topRow() const { return topRow_; }
    void setTopRow(int row);
    // The first column in view right of the frozen columns.
    int leftCol() const { return leftCol_; }
    void setLeftCol(int col);
    // Columns 1 to `count` stay in view while the grid scrolls sideways; the
    // left column is then always beyond them.
    int frozenCols() const { return frozenCols_; }
    void setFrozenCols(int count);
    // Scrolls sideways until the column is in view (frozen columns always are).
    void scrollColIntoView(int col);
    // Scrolls the row into the middle of the view.
    void showRowInMiddle(int row);
    int operationMode() const { return operationMode_; }
    void setOperationMode(int mode) {
        if (mode == operationMode_) return;
        operationMode_ = mode;
        emit operationModeChanged(mode);
    }
    int selectBlockOptions() const { return selectBlockOptions_; }
    void setSelectBlockOptions(int options) { selectBlockOptions_ = options; }
    bool marked(int row) const;  // selected in the multi-row selection
    // Marks or unmarks one row; markedChanged follows at once, or once at the
    // end of an open MarkingBatch.
    void setMarked(int row, bool marked);
    // Unmarks every marked row and marks `row` alone (none when it is out of
    // the grid): one markedChanged for the lot.
    void markOnly(int row);
    // Unmarks every marked row: one markedChanged for the lot.
    void unmarkAll() { markOnly(0); }
    // While one lives, the marks set on the grid are announced once, when the
    // last batch ends (and only if some mark changed): a selection of many
    // rows costs its listeners one call, not one a row.
    class MarkingBatch {
    public:
        explicit MarkingBatch(GridModel& grid) : grid_(grid) { ++grid_.markingBatches_; }
        ~MarkingBatch();
        MarkingBatch(const MarkingBatch&) = delete;
        MarkingBatch& operator=(const MarkingBatch&) = delete;

    private:
        GridModel& grid_;
    };
    int markedCount() const { return markedCount_; }  // SelModeSelCount
    // The marked rows in ascending order, every row of every selected block.
    // The grid keeps their count and a row at or above the first of them, so
    // this reads the rows from the first marked one to the last, not the
    // whole grid: a list of many rows with one marked answers at once.
    std::vector<int> markedRows() const;
    // A grid whose rows are filled from their records as they come into view
    // names the routine that fills one row (it returns at once for a row
    // filled already). fillRow runs it; markedRowsFilled fills every marked
    // row before handing the list back, so none of them reads as empty.
    void setRowFiller(std::function<void(int row)> filler) { rowFiller_ = std::move(filler); }
    void fillRow(int row);
    std::vector<int> markedRowsFilled();
    bool leftButtonDown() const { return leftButtonDown_; }
    void setLeftButtonDown(bool down) { leftButtonDown_ = down; }

    // ---- Geometry (twips) ----------------------------------------------------
    double clientWidthTwips() const { return clientWidth_; }
    double clientHeightTwips() const { return clientHeight_; }
    void setClientSizeTwips(double width, double height);
    double colWidthTwips(int col) const;  // 0 for a hidden column
    // The left edge of a column in view (frozen or from the left column on),
    // from the grid's left edge, row header included; none for a column
    // scrolled out to the left or hidden.
    std::optional<double> colLeftTwips(int col) const;
    double headerHeightTwips() const;
    // The number of rows from the top row on that are fully in view, hidden
    // rows passed over.
    int fullyVisibleRows() const;
    bool isCellFullyVisible(int col, int row) const;
    bool rowFullyVisible(int row) const;
    bool colFullyVisible(int col) const;
    // Whether the column's left edge is in view.
    bool colStartVisible(int col) const;
    // The cell's rectangle relative to the grid, when any part of it is in view.
    std::optional<QRect> cellRectTwips(int col, int row) const;
    // Locked cells drawn in the locked-field colours (glHfgE, glVfgE).
    bool lockColours() const { return lockColours_; }
    void setLockColours(bool on) { lockColours_ = on; }
    bool hasBorder() const { return border_; }
    void setBorder(bool border) { border_ = border; }

    // Print orientation of the grid's printout: 0 default, 1 portrait, 2 landscape.
    int printOrientation() const { return printOrientation_; }
    void setPrintOrientation(int orientation) { printOrientation_ = orientation; }

    // ---- Cell tips ------------------------------------------------------------
    // The tip of a data cell, shown when the mouse rests on it (the grid
    // widget waits kCellTipDelayMs): the tip source's text when one is set,
    // else with cell tips on the cell's own shown text; empty: no tip. Off
    // and without a source, the default, no cell shows a tip.
    bool cellTips() const { return cellTips_; }
    void setCellTips(bool on) { cellTips_ = on; }
    void setCellTipSource(std::function<QString(int col, int row)> source) {
        cellTipSource_ = std::move(source);
    }
    QString cellTip(int col, int row) const;

    // ---- Drawing and hooks --------------------------------------------------
    // Off: changes are not announced one by one; on again: one announcement of all.
    bool redraw() const { return redraw_; }
    void setRedraw(bool on);
    // What the window's widget does for the edit routines (no-ops without one).
    std::function<void()> processEvents;
    std::function<void()> focusGrid;

    // ---- Sorting and layout memory ------------------------------------------
    // Sorts rows first..last (-1: all) by up to three keys; each row keeps its
    // cells, styles, marks and hidden state. See GridSort.h for the order.
    void sortRows(const std::vector<SortKey>& keys, int first = -1, int last = -1);
    // "w0|w1|...|" for columns 0..MaxCols, "-1" for a hidden column.
    QString columnLayoutText() const;
    void applyColumnLayoutText(const QString& text);

    // ---- QAbstractTableModel ------------------------------------------------
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Check-box cells show "1" and "-1" ticked; those not locked take a click: "1" ticked, "0" not.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void columnsLayoutChanged();                  // widths or hidden columns
    void colWidthChanged(int col, double width);  // a column took a new width (character units)
    void rowsLayoutChanged(int first, int last);  // heights or hidden rows
    void activeCellChanged(int col, int row);
    void topRowChanged(int row);
    void leftColChanged(int col);
    void markedChanged();
    void operationModeChanged(int mode);
    // The rows were sorted by a click on the caption of `col`
    // (GridHeaderSort); `activeRow` is the row of the active cell now.
    void headerSorted(int col, int activeRow);

private:
    // What a row has besides its texts.
    struct Row {
        // The row header and columns 1..MaxCols, made when the row is first
        // written: the rows of a long list are filled as they come into view.
        // Made on reading too while the row stands for an entry not
        // decoded yet (`entry` >= 0), hence mutable.
        mutable GridRowCells cells;
        std::unique_ptr<std::map<int, CellStyle>> styles;  // by column
        std::unique_ptr<CellStyle> rowStyle;
        double height = 0.0;     // 0: default
        mutable int entry = -1;  // of the holder's source, while not decoded
        bool hidden = false;
        bool marked = false;
    };
    struct Column {
        double width = kDefaultColWidth;
        bool hidden = false;
        ColumnFormat format;
        CellStyle style;
        int sortIndicator = 0;
    };

    // The row (1-based), none outside 1..MaxRows. Asking for a row to change
    // makes it; a row read that was never made is a blank row.
    Row* rowAt(int row);
    const Row* rowAt(int row) const;
    // Data row `row` (1-based, in range) for reading.
    const Row& rowRef(int row) const;
    size_t stride() const { return static_cast<size_t>(maxCols_) + 1; }
    // The cells of data row `row` (1-based, in range): the row header, then
    // columns 1..MaxCols; made (empty) when the row has none yet.
    QString* cellsOf(int row);
    // One cell of data row `row` (1-based, in range) for reading: empty in a row without cells.
    const QString& cellAt(int row, int col) const;
    // Decodes a row that still stands for an entry of the holder's source.
    void decode(const Row& r) const;
    int headerIndex(int row) const;  // -1 when `row` is no header row
    void applyStyle(const CellRange& range, const std::function<void(CellStyle&)>& set,
                    const std::function<void(CellStyle&)>& clear);
    void announceCells(int col, int row, int col2, int row2);
    void announceAll();
    // The marks of rows first..last, which are about to go, leave the count.
    void unmarkGoing(int first, int last);
    // After rows went: with none left, nothing is marked or styled.
    void afterRowsGone();

    GridRowStore<Row> rows_;
    std::vector<Column> cols_;                   // 0..maxCols
    std::vector<std::vector<QString>> headers_;  // [header row][column]
    std::vector<bool> hiddenHeaders_;            // by header row; missing: shown
    std::map<int, QString> headerTips_;          // by column
    std::vector<HeaderSpan> headerSpans_;
    std::function<void(int)> rowFiller_;
    RowDecoder decoder_;
    std::function<QString(int, int)> cellTipSource_;
    bool cellTips_ = false;
    int frozenCols_ = 0;
    int headerTipRow_ = -1;
    int maxCols_ = 0;
    CellStyle sheetStyle_;
    QFont font_;
    double headerHeight_ = kDefaultRowHeightTwips;
    int curCol_ = 1, curRow_ = 1;
    int activeCol_ = 1, activeRow_ = 1;
    int topRow_ = 1, leftCol_ = 1;
    int operationMode_ = OperationMode::Normal;
    int selectBlockOptions_ = 0;
    bool leftButtonDown_ = false;
    double clientWidth_ = 4815.0, clientHeight_ = 1455.0;
    bool border_ = true;
    bool lockColours_ = false;
    int printOrientation_ = 0;
    bool redraw_ = true;
    // Open MarkingBatch scopes, and whether a mark changed inside them.
    int markingBatches_ = 0;
    bool markingChanged_ = false;
    bool rowLayoutsCustomised_ = false;
    // Some row was given a style of its own or of a cell once (since the
    // grid last had no rows): only then do the styles of whole columns and
    // of the sheet look through the rows for the styles they take over.
    bool rowStylesUsed_ = false;
    // A row header text was written while the drawing was off: turning it on
    // again announces the row headers (a long list's are its row numbers).
    bool rowHeadersWritten_ = false;
    // The number of marked rows, and a row at or above the first of them
    // (any while none is marked).
    int markedCount_ = 0;
    mutable int markedFrom_ = 1;
    quint64 contentRevision_ = 0;
};

}  // namespace zk::grid
