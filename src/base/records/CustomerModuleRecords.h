// The customer header record of the customer-module file.
//
// One `LizKopfSatz` per customer, kept sorted by the customer's address match
// code; the module lines live in a chain of the companion file.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_LIZKOPFSATZ_FIELDS(X)                                                  \
    X(Match, 0, 10, Text)               /* match code of the customer, the key */ \
    X(Reserve10, 10, 20, Text)          /* reserved, carried unchanged */         \
    X(WSProz, 30, 8, F64)               /* maintenance percent, software */       \
    X(WDProz, 38, 8, F64)               /* maintenance percent, data */           \
    X(zAnm, 46, 4, I32)                 /* note chain */                          \
    X(zLiz, 50, 4, I32)                 /* chain of the module lines */           \
    X(TableLock, 54, 6, Text)           /* user code of the editing user */       \
    X(VPartner, 60, 10, Text)           /* sales partner code */                  \
    X(Reserve70, 70, 4, Text)           /* reserved, carried unchanged */         \
    X(Reserve74, 74, 26, Text)          /* reserved, carried unchanged */         \
    X(Reserve, 100, 28, Reserve)
// clang-format on

struct LizKopfSatz {
    ZK_LIZKOPFSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LizKopfSatz, 128, ZK_LIZKOPFSATZ_FIELDS)
};

}  // namespace GLTyp
