// Tab-separated text files of the customer administration: Windows-1252,
// TAB between columns, CR LF after each row, written to a temporary file
// beside the target and renamed over it when complete, so an old file is
// never left half-replaced.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::intern {

// Writes `zeilen` (each a row of cells, taken as they are). False when the
// file could not be written; `fehler` then says why. The old file stays.
bool TextDateiSchreiben(const QString& pfad, const QList<QStringList>& zeilen, QString* fehler = nullptr);
// Writes `inhalt` whole in the same way.
bool DateiGanzSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler = nullptr);

}  // namespace zk::intern
