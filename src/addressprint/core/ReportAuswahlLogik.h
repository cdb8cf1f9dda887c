// The report choice without widgets: the report folder of a report kind,
// the report files it lists and the file a choice gives. Only names the
// listing returned are taken, always inside the chosen folder.
#pragma once

#include <QString>
#include <QStringList>

namespace ReportAuswahlLogik {

// glBerichtPf followed by "001/" .. "004/" for the kinds 0 .. 3; another
// kind gives an empty folder (no reports).
QString Ordner(int reportArt);

// The report files of `ordner`: names ending in ".RPT" in either case, not
// hidden (a name beginning with "."), in name order. Empty when the folder
// cannot be read.
QStringList Berichte(const QString& ordner);

// The chosen file: the folder joined with `name` when `name` is one of
// `liste`, else empty.
QString BerichtFile(const QString& ordner, const QStringList& liste, const QString& name);

}  // namespace ReportAuswahlLogik
