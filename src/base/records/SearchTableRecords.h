// The entry record of the search tables.
//
// One `PSTSatz` per entry, kept sorted by the group letter followed by the
// 10-character entry number. New entries are formed by the keyed insertion
// itself; this record type has no clear routine.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_PSTSATZ_FIELDS(X)                                                       \
    X(Art, 0, 1, Text)                  /* group letter, key part 1 */             \
    X(Nr, 1, 10, Text)                  /* entry number, key part 2 */             \
    X(Bez, 11, 40, Text)                /* entry text */                           \
    X(Reserve51, 51, 4, I32)            /* reserved, 0 */                          \
    X(Reserve55, 55, 4, I32)            /* reserved, 0 */                          \
    X(Reserve59, 59, 34, Bytes)         /* reserved, 0 bytes */                    \
    X(Datum, 93, 6, Text)               /* group L: period yyyymm, else 0 bytes */ \
    X(ZusFelderBlock, 99, 4, I32)       /* group C: chain of additional fields */  \
    X(Flags, 103, 1, Bytes)             /* flag bits */                            \
    X(Reserve, 104, 24, Reserve)
// clang-format on

struct PSTSatz {
    ZK_PSTSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PSTSatz, 128, ZK_PSTSATZ_FIELDS)
};

}  // namespace GLTyp
