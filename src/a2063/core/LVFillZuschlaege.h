// Surcharges and discounts of a filled phase: the values of the whole bill
// of quantities (record 16 of the ".PLV") into the header, and the values
// of the heading levels the header's options name into their entries. A
// value holder is made only where a value is set; zeroing touches only a
// holder that exists.
#pragma once

#include <array>

#include <QString>

#include "a2063/library/AbfComTypes.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

// The five values of record 16: components 1 to 4 and the total.
using LVZuschlagWerte = std::array<double, 5>;
LVZuschlagWerte LVZuschlagWerteAus(const QByteArray& satz16);

// The header's LV-level values, when its options let the LV carry them.
void LVZuschlaegeSetzen(AbfComHeader& kopf, LVZuschlagWerte w, qint16 anzahlAnteile, bool kostenVariante);

// True when the level of `kenn` ("HG", "OG", "LG", "UG", "U1", "U2") may
// carry values by the header's options.
bool EbeneMitZuschlaegen(const AbfComHeader& kopf, const QString& kenn);

// A heading's values put back (components 1 and 2, the total) when it has them.
void UeberschriftZuruecksetzen(const QString& kenn, AbfComPosition& pos);

// A heading's values from its record: components (fields 165 to 189) and
// the total (field 109), as the header's settings allow.
void ZuNaWerteSetzen(const AbfComHeader& kopf, const GLTyp::LVPosSatz& satz, qint16 anzahlAnteile,
                     bool kostenVariante, AbfComPosition& pos);

}  // namespace zk::a2063
