// The directory record of the text-module library.
//
// One `TBVSatz` per text module, kept sorted by its 10-character number; the
// module's text is a chain of the companion file.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_TBVSATZ_FIELDS(X)                                              \
    X(Nr, 0, 10, Text)                  /* module number, the key */      \
    X(Bez, 10, 30, Text)                /* module name */                 \
    X(Datum, 40, 4, I32)                /* day number */                  \
    X(Verwendung, 44, 20, I16s)         /* usage flags 1 to 10, -1 yes */ \
    X(TxPtr, 64, 4, I32)                /* chain "T": module text */      \
    X(Reserve, 68, 60, Reserve)
// clang-format on

struct TBVSatz {
    ZK_TBVSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(TBVSatz, 128, ZK_TBVSATZ_FIELDS)
};

// Blank directory record: texts blank, date, flags and text chain 0, the
// reserve 0 bytes.
void TBVSatzLeeren(TBVSatz& satz);

}  // namespace GLTyp
