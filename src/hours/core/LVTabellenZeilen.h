// The record routines of the header tables of a bill of quantities, the
// exchange kinds 4 ("B" table), 5 ("H"), 6 ("g") and 7 ("k"): one column of
// a 117-character table line (the control's AktuelleZeile) in and out.
//
// Positions below count from 1 in the line; numbers are packed into its
// characters as the record files pack them. The key (column 0) is the line
// number, an Integer at 1-2; a key cell that is no number or lies outside
// the Integer range is a conversion failure and stores nothing. Texts are
// written from their first position on, as far as the value reaches (a
// shorter value leaves the rest of the field). The long text of a "B" line
// is a chain "b" of the ".PK7" (113 characters a line, owner key the line
// number as "0000") whose first block the line keeps at 101-104; a new text
// reuses that block.
#pragma once

#include <QString>
#include <QVariant>

#include "hours/core/SatzWerte.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/UebernahmeOptionen.h"

namespace zk::hours {

[[nodiscard]] Umwandlung ImportKind4Record(office::ExImContrLogik& s, QString& zeile, const QString& feld,
                                           const office::UebernahmeOptionen& optionen, QString& wert);
QVariant ExportKind4Record(office::ExImContrLogik& s, const QString& zeile, const QString& feld);

// Kinds 5 to 7 by the control's kind; the export by `art`, which gives an
// empty cell for any other kind.
[[nodiscard]] Umwandlung ImportKind5to7Record(office::ExImContrLogik& s, QString& zeile, const QString& feld,
                                              const office::UebernahmeOptionen& optionen, QString& wert);
QVariant ExportKind5to7Record(office::ExImContrLogik& s, const QString& zeile, const QString& feld, int art);

// A number read as plain text: a point separates the decimals, reading
// stops at the first character that cannot continue the number, no digits
// give 0.
double ZahlGelesen(const QString& text);

}  // namespace zk::hours
