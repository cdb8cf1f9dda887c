// The record routines of exchange kind 300: one cell of an imported line
// into the current person of SECls, one output column of it.
//
// The columns are a table read by both directions (SatzTabelle.h): the
// number always, the other columns under the take-over rule; the two rates
// by the zero rule, as every number column of the further kinds.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "hours/core/SatzTabelle.h"
#include "hours/core/SatzWerte.h"
#include "office/core/UebernahmeOptionen.h"

namespace zk::hours {

class ExImSatzRoutinen;
class SECls;

// `feldNamen` is the control's field table of kind 300 (with its positions
// where the control is at hand).
[[nodiscard]] Umwandlung ImportPersonnelRecord(SECls& se, FeldListe feldNamen, const QString& feld,
                                               const office::UebernahmeOptionen& optionen, QString& wert);
QVariant ExportPersonnelRecord(SECls& se, FeldListe feldNamen, const QString& feld);

// Installs kind 300 on `routinen`: the routines above on the personnel file
// the control holds (ExImContrLogik::Personal, an SECls); without one a cell
// changes nothing and an output column is empty.
void PersonalArtEinrichten(ExImSatzRoutinen& routinen);

}  // namespace zk::hours
