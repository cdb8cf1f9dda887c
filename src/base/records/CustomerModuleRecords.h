// The customer header record of the customer-module file, and a module line.
//
// One `LizKopfSatz` per customer, kept sorted by the customer's address match
// code; the module lines (`LizZeileSatz`, the 235-byte payload of a block)
// live in a chain of the companion file.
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

// clang-format off
#define ZK_LIZZEILESATZ_FIELDS(X)                                                   \
    X(ModulNr, 0, 14, Text)             /* module number, blank: an empty line */   \
    X(Mg, 14, 8, F64)                   /* quantity */                              \
    X(KTx, 22, 50, Text)                /* short text */                            \
    X(LizTyp, 72, 1, Text)              /* kind of the customer's module */         \
    X(MaxUser, 73, 2, I16)              /* named users */                           \
    X(ConcUser, 75, 2, I16)             /* concurrent users */                      \
    X(WartTyp, 77, 1, Text)             /* maintenance kind, blank: none */         \
    X(Gleitung, 78, 2, Text)            /* escalation table of the fee */           \
    X(PakZuo, 80, 2, Text)              /* package, blank: none */                  \
    X(InstDatum, 82, 4, I32)            /* installation date */                     \
    X(WAb, 86, 4, I32)                  /* maintenance from */                      \
    X(WBis, 90, 4, I32)                 /* maintenance until, 0 open-ended */       \
    X(WVerBis, 94, 4, I32)              /* maintenance billed up to */              \
    X(Preisbasis, 98, 4, I32)           /* price basis of the escalation */         \
    X(WBetrag, 102, 8, F64)             /* maintenance base amount */               \
    X(ffliz, 110, 8, F64)               /* price factor */                          \
    X(VerNr, 118, 8, Text)              /* installed version */                     \
    X(LizNr, 126, 20, Text)             /* licence number */                        \
    X(LizUsr, 146, 40, Text)            /* licence user name */                     \
    X(ReNr, 186, 10, Text)              /* invoice the line came from */            \
    X(LastEditD, 196, 4, I32)           /* date of the last edit */                 \
    X(LastEditT, 200, 4, I32)           /* time of the last edit */                 \
    X(LastEditU, 204, 6, Text)          /* user code of the last editor */          \
    X(DelF, 210, 1, Text)               /* deletion mark */                         \
    X(Reserve, 211, 24, Reserve)
// clang-format on

struct LizZeileSatz {
    ZK_LIZZEILESATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LizZeileSatz, 235, ZK_LIZZEILESATZ_FIELDS)
};

}  // namespace GLTyp
