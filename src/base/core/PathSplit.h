// Splitting a file path into folder, name and extension, taking one of the
// program's own extensions off a path, and shortening a long path for display.
//
// Pure text routines; "/" separates folders.
#pragma once

#include <QString>
#include <QStringList>

namespace BIBModul01 {

// Splits `pfad`; every output starts empty.
// - ordner and name: at the last "/": the folder up to and including it, the
//   name the rest. A path without "/" (a bare name) leaves both empty.
// - nameOhneExt: the name up to its first point, or the whole name when it
//   has no point or only a leading one (".profile").
// - ext: what follows the last point of the name part (of the whole path
//   when it has no "/"), without the point; empty without a point.
// - laufwerk: always empty; paths here have no drive.
void PfadZerlegen(const QString& pfad, QString& ordner, QString& name, QString& ext, QString& laufwerk,
                  QString* nameOhneExt = nullptr);

// `pfad` without the one of `endungen` (each with its point: ".Z5A") that
// it ends in, letter case ignored; unchanged when it ends in none. Any other
// point belongs to the name: a name keeps every character of its file name.
// A file name that is an extension alone (".Z5A") keeps it.
QString OhneEndung(const QString& pfad, const QStringList& endungen);

// A path of at most 50 characters unchanged. A longer one: the first 50 - n
// characters of its folder (n the name's length, at most 50), ".....", "/"
// and the name; so about 56 characters, more when the name alone is longer.
// A long path without "/" stays unchanged.
QString PfadKuerzen(const QString& pfad);

}  // namespace BIBModul01
