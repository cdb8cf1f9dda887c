// The two tables of a bill of quantities that its ".PK7" holds as chains,
// their first blocks in header record 4 of the ".PLV": the surcharge rates
// (chain "Z", head at position 125, entries 1 to 200 of gLVZuschlaege) and
// the equipment factors (chain "G", head at 129, entries 1 to 100 of
// gLVGeraetefaktoren).
//
// A head of 1 or beyond the ".PK7"'s highest block is set to 0 in the header
// with a warning, and the table is then loaded as without a chain. A chain
// longer than its table is read up to the table's end and reported.
#pragma once

#include <QtGlobal>

namespace zk::a2063 {

// The ".PK7" open for its chains.
struct LVKettenDatei {
    qint16 kanal = 0;
    qint32 hoechster = 0;
};

// Entry 0 blank with rate 0; entries 1 to 200 the chain's lines, blank
// without a chain (the entries the chain does not reach too).
void LVZuschlaegeLesen(qint16 plvKanal, LVKettenDatei& pk7);

// Entries 1 to 100 from the chain's lines: kind "L" or "R" with a fourth
// value below 0.001 in magnitude takes 170, kind "V" takes 1, any other kind
// (a line the chain does not hold too) is a blank entry with the fourth
// value 1. Entry 0 is not touched.
void LVGeraetefaktorenLesen(qint16 plvKanal, LVKettenDatei& pk7);

}  // namespace zk::a2063
