/*
 * Turns one grid row into a line of text and back, with tabs between cells. Outward, Copy hands
 * RowText's line to the clipboard. Inward, ClipboardCells reads the text and Cells splits it, and
 * Paste writes the resulting list.
 */
#include "grid/core/GridRowClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "grid/core/GridModel.h"

namespace zk::grid::GridRowClipboard {

QString RowText(const GridModel& grid, int row) {
    QStringList cells;
    for (int c = 1; c <= grid.maxCols(); ++c) {
        QString t = grid.text(c, row);
        for (QChar& ch : t)
            if (ch == u'\t' || ch == u'\r' || ch == u'\n') ch = u' ';
        cells << t;
    }
    return cells.join(u'\t');
}

QStringList Cells(const QString& text) {
    // "a\tb\r\nc" gives "a" and "b": the cut at the line feed leaves a carriage return to drop.
    QStringView line(text);
    const qsizetype end = line.indexOf(u'\n');
    if (end >= 0) line = line.left(end);
    if (line.endsWith(u'\r')) line.chop(1);
    QStringList cells;
    for (QStringView part : line.split(u'\t')) cells << part.toString();
    return cells;
}

void Copy(const GridModel& grid, int row) {
    if (QClipboard* cb = QGuiApplication::clipboard()) cb->setText(RowText(grid, row));
}

QStringList ClipboardCells() {
    const QClipboard* cb = QGuiApplication::clipboard();
    if (!cb) return {};
    const QString text = cb->text();
    // Splitting an empty text would give one empty cell, and pasting that would blank column 1.
    return text.isEmpty() ? QStringList{} : Cells(text);
}

void Paste(GridModel& grid, int row, const QStringList& cells) {
    if (row < 1 || row > grid.maxRows()) return;
    const int n = std::min<int>(static_cast<int>(cells.size()), grid.maxCols());
    for (int c = 1; c <= n; ++c) grid.setText(c, row, cells[c - 1]);
}

}  // namespace zk::grid::GridRowClipboard
