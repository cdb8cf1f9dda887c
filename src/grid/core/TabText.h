// Tab-separated text files: one line per row, cells joined by a tab,
// Windows-1252, CR LF. A tab, CR or LF inside a cell becomes a blank. The
// file is written through a temporary file that replaces the old one only
// when it is complete.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::grid {

class GridModel;

struct TabTextErgebnis {
    bool ok = false;
    QString fehler;  // why the file was not written
};

// The bytes of `zeilen` as a tab-separated text.
QByteArray TabTextBytes(const QList<QStringList>& zeilen);

// Writes `zeilen` to `pfad`; the old file stays as it was when this fails.
TabTextErgebnis TabTextSchreiben(const QString& pfad, const QList<QStringList>& zeilen);

// The cell texts of rows 1 .. maxRows, columns 1 .. maxCols of `grid`.
QList<QStringList> TabTextZeilen(const GridModel& grid);

// An amount as these files hold it: two decimals with the session's decimal
// separator, no thousands separators, a leading "-" when negative.
QString TabTextZahl(double betrag);

}  // namespace zk::grid
