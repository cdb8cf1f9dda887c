// Pictures of a phase stored as files: a graphic's identifier and folder
// come from outside (a carrier or phase) and enter a path only as plain
// names, and a picture is written only inside the folder it is meant for,
// never through a link.
#pragma once

#include <QString>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// True for 1 to 64 letters, digits, "_", "-" and "." other than "." and "..".
bool IstSchlichterName(const QString& name);

// The file of `grafik` below `ordner`: ordner[/Ordner]/Id; empty when the
// identifier or the folder name is not a plain name.
QString GrafikPfad(const QString& ordner, const AbfComGrafik& grafik);

// Writes the picture's bytes to its file below `ordner` (a refused name, a
// link on the way or a failed write: an internal warning in `ergebnis` and
// false).
bool SaveToFolder(const AbfComGrafik& grafik, const QString& ordner, AbfComValidationResults& ergebnis);

}  // namespace zk::a2063
