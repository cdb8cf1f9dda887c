// The workbook helpers of the exchange: a workbook held in memory, reached
// cell by cell the way the exchange reads and writes a worksheet.
//
// `ExcelOpen` adds a new workbook or reads a file into memory, `ExcelQuit`
// drops it; cells are read and written through `ExcelGetValue` and
// `ExcelSetValue` by row and column from 1; `ExcelRange` gives the range
// address of a cell or a column. Saving goes through the workbook layer.
#pragma once

#include <memory>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "base/workbook/Workbook.h"

namespace modExpImp {

// One workbook: its sheets and the active one (the first).
struct ExcelMappe {
    zk::workbook::Workbook buch;
    int aktivesBlatt = 0;
    QString datei;  // the file it was read from; empty for a new workbook
    // The number format of each column of the active sheet, from column A
    // on; empty: the default. Kept for the workbook layer's writer.
    std::vector<QString> spaltenFormate;

    zk::workbook::Sheet& aktiv();
    const zk::workbook::Sheet* aktiv() const;
};

// The application: the workbooks opened through it.
struct ExcelAnwendung {
    std::vector<std::shared_ptr<ExcelMappe>> mappen;
};

// The state of a file that tells a change: its size and the time of its
// last change (invalid when the file is not there).
struct DateiStand {
    qint64 groesse = -1;
    QDateTime geaendert;
    bool operator==(const DateiStand&) const = default;
    static DateiStand Von(const QString& datei);
};

// A workbook read before (the captions of an import's field mapping), with
// the state of its file over the whole read: the run's ExcelOpen of the same
// file takes it while the file stands so, instead of reading it again.
struct VorgeleseneMappe {
    std::shared_ptr<ExcelMappe> mappe;
    DateiStand stand;
};

// Sets `mappe` to a new workbook (without `datNam`) or to the workbook of
// the file `datNam`; starts `xlAnw` when it is empty. False after a failure
// (traced, text 42520 shown); `mappe` is then empty.
bool ExcelOpen(std::shared_ptr<ExcelAnwendung>& xlAnw, std::shared_ptr<ExcelMappe>& mappe,
               const QString& datNam = {});
// The same, where `vorgelesen` holds the workbook of `datNam` read before
// and the file still stands as it stood then: that workbook is taken (and
// `vorgelesen` emptied) instead of reading the file again.
bool ExcelOpen(std::shared_ptr<ExcelAnwendung>& xlAnw, std::shared_ptr<ExcelMappe>& mappe,
               const QString& datNam, VorgeleseneMappe& vorgelesen);
// Drops the workbook and the application.
void ExcelQuit(std::shared_ptr<ExcelAnwendung>& xlAnw, std::shared_ptr<ExcelMappe>& mappe);

// The range address of a cell ("C7:C7") or, for row -1, of a whole column
// ("C:C"); columns 1 to 702 (A to ZZ).
QString ExcelRange(qint32 row, qint32 col);

// The version class: 2, the workbook layer reaching cells by range address.
qint16 ExcelGetVersion();
// The version text of the workbook layer ("16.0"), which offers ".XLSX".
QString ExcelGetVersionExact();

// The text of a cell value: a text as it stands, a number in the program's
// locale (decimal comma, no grouping, the shortest digits that read back to
// the same value), a date "dd.mm.yyyy", a truth value "WAHR"/"FALSCH".
QString ZellText(const QVariant& wert);

// The cell at `row`, `col` of the active sheet as text without blanks at
// either end. Modes 1 and 2 reach the cell; every other mode gives "". A
// cell outside the sheet's limits shows the error and gives "".
QString ExcelGetValue(const ExcelMappe& obj, qint32 row, qint32 col, qint16 mode);
// Writes `wert` unchanged into the cell (modes 1 and 2; others write
// nothing). A cell outside the limits or a text longer than a cell holds
// shows the error and writes nothing.
void ExcelSetValue(ExcelMappe& obj, qint32 row, qint32 col, const QVariant& wert, qint16 mode);
// The same, moving `wert` into the cell (left as it was where nothing is written).
void ExcelSetValue(ExcelMappe& obj, qint32 row, qint32 col, QVariant&& wert, qint16 mode);

// The number format of the whole column `spalte` (from 1) of the active sheet.
void SpaltenFormatSetzen(ExcelMappe& obj, qint32 spalte, const QString& format);
// The column format a type code of a field table asks for: "@" for texts,
// the code up to its first ";" for numbers, "dd.mm.yyyy" for dates, empty
// for yes/no flags and empty codes.
QString SpaltenFormatVonTyp(const QString& typ);

}  // namespace modExpImp

namespace BIBModul01 {

// Whether `mappe` is a price workbook: at least two sheets, the first named
// text 30320 or "ANGEBOTSPREISE", the second text 31145 or
// "ZUSAMMENSTELLUNG" (trimmed, letter case ignored).
bool ExcelPreisblattPruefen(const modExpImp::ExcelMappe& mappe);

}  // namespace BIBModul01
