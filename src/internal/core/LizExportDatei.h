// Saving the exports' work grid: rows 1 .. MaxRows (row 1 the headings),
// columns 1 .. MaxCols, as an Excel workbook (".xlsx" in place of ".xls",
// sheet "Lizenzen") or as a tab-separated text file (every cell enclosed in
// "'", an apostrophe in a value doubled, TAB, CR and LF in a value written as
// a blank, TAB between columns, CR LF after each row, Windows-1252). An
// existing file is replaced only when the new one is complete. One line per
// run goes to the log in the per-user data folder: time, rows written, file.
#pragma once

#include <QString>

namespace zk::grid {
class GridModel;
}

namespace zk::intern {

// The number as plain text in the program's number format (its decimal
// separator, no thousands separator).
QString ZahlText(double v);

// Columns from `ersteZahl` on hold numbers (an empty cell stays empty).
// `datei`, the name given without the ending, receives the name written.
// A file under that name is replaced only when the user says so. False when
// not written (traced and said, or the file kept).
bool ExportSpeichern(const zk::grid::GridModel& grid, int ersteZahl, const QString& pfad, bool xls,
                     const QString& logName, QString& datei);

// The per-user data folder's log `logName`.
QString ExportLog(const QString& logName);

}  // namespace zk::intern
