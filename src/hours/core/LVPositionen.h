// The record routines of the exchange kind 100: one column of a position of
// the project's bill of quantities (the control's LVPosition) in and out,
// with its text chains in the project's ".PLT" and its additional fields.
//
// The texts of a position are chains of 103 characters a line under the
// owner key of 14 blanks: "K" the short text beyond its first 43
// characters (217), "L" the long text (225), "N" the text at 257, and in
// the exchange mode (gLVModus 2) the long text once more as RTF under a
// blank letter, its first block in the additional fields. A text the
// storage layer refuses keeps the former first block. The additional fields
// (LVZusFelderCls, the control's LvZusatzfelder) are made when a column
// needs them, read from the position's record at byte 360; the save writes
// them. Quantities are rounded to the bill's quantity decimals
// (gLVPosNk), price components to the project decimals (gProjNk).
#pragma once

#include <QString>
#include <QVariant>

#include "base/records/BillOfQuantitiesRecords.h"
#include "hours/core/SatzWerte.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/UebernahmeOptionen.h"

class LVZusFelderCls;

namespace zk::hours {

[[nodiscard]] Umwandlung ImportLVRecord(office::ExImContrLogik& s, GLTyp::LVPosSatz& satz,
                                        const QString& feld, const office::UebernahmeOptionen& optionen,
                                        QString& wert);
QVariant ExportLVRecord(office::ExImContrLogik& s, GLTyp::LVPosSatz& satz, const QString& feld);

// The position's additional fields on the control, made and read from the
// record at byte 360 of `satz` when there are none yet.
LVZusFelderCls& LVZusatzfelder(office::ExImContrLogik& s, const GLTyp::LVPosSatz& satz);

// The RTF copy of a long text: the text without trailing blanks in the
// long-text print font at 10 points.
QByteArray LangtextRtf(const QString& text);

}  // namespace zk::hours
