// Records of the hour reports and of the personnel master file.
//
// `PBTSatz` is the header of one daily hour report (its hour lines are a chain
// of the companion file); only its key, date and chain head are known by
// name, its other bytes are kept as read. `PersonalstammSatz` is one person of
// the personnel master file, kept sorted by the 8-character personnel number;
// the personnel class forms its new records, so it has no clear routine here.
// `StundenZeileSatz` and `BASZeileSatz` are the lines of a report's chains.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_PBTSATZ_FIELDS(X)                                         \
    X(Nr, 0, 6, Text)                   /* report number, the key */ \
    X(Datum, 6, 4, I32)                 /* creation day number */    \
    X(Unbenannt10, 10, 2, Bytes)                                     \
    X(Text12, 12, 30, Text)                                          \
    X(Unbenannt42, 42, 4, Bytes)                                     \
    X(Text46, 46, 310, Text)                                         \
    X(Unbenannt356, 356, 104, Bytes)                                 \
    X(Feld460, 460, 4, I32)             /* chain "S": hour lines */  \
    X(Unbenannt464, 464, 48, Bytes)
// clang-format on

struct PBTSatz {
    ZK_PBTSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PBTSatz, 512, ZK_PBTSATZ_FIELDS)
};

// clang-format off
#define ZK_PERSONALSTAMMSATZ_FIELDS(X)                                    \
    X(Nr, 0, 8, Text)                   /* personnel number, the key */   \
    X(Reserve8, 8, 10, Text)            /* reserved, carried unchanged */ \
    X(Betr, 18, 4, Text)                /* works code */                  \
    X(Name, 22, 40, Text)               /* name */                        \
    X(Qual, 62, 8, Text)                /* qualification code */          \
    X(KVLo, 70, 8, F64)                 /* first rate */                  \
    X(KVMLo, 78, 8, F64)                /* second rate */                 \
    X(KsNr, 86, 20, Text)               /* cost-centre number */          \
    X(AdrMatch, 106, 10, Text)          /* match code of the address */   \
    X(Reserve, 116, 76, Reserve)
// clang-format on

struct PersonalstammSatz {
    ZK_PERSONALSTAMMSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PersonalstammSatz, 192, ZK_PERSONALSTAMMSATZ_FIELDS)
};

// Blank report header: key and texts blank, every other byte 0.
void PBTSatzLeeren(PBTSatz& satz);

// One hour line of a report (chain "S" of the companion file, owner the
// report number) and one BAS line of an hour line (chain "b"), 111
// characters each; the rest of a line is 0 bytes.
// clang-format off
#define ZK_STUNDENZEILESATZ_FIELDS(X)                                   \
    X(PersNr, 0, 18, Text)              /* personnel number */          \
    X(Partie, 18, 4, Text)              /* gang */                      \
    X(SummeHr, 22, 8, F64)              /* hours of the line */         \
    X(PtrBAS, 30, 4, I32)               /* chain "b": BAS lines */      \
    X(PtrLOA, 34, 4, I32)               /* chain: wage kinds */         \
    X(Reserve, 38, 73, Reserve)
// clang-format on

struct StundenZeileSatz {
    ZK_STUNDENZEILESATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(StundenZeileSatz, 111, ZK_STUNDENZEILESATZ_FIELDS)
};

// clang-format off
#define ZK_BASZEILESATZ_FIELDS(X)                                       \
    X(BASNr, 0, 4, Text)                /* BAS number */                \
    X(BASStd, 4, 8, F64)                /* hours */                     \
    X(Reserve, 12, 99, Reserve)
// clang-format on

struct BASZeileSatz {
    ZK_BASZEILESATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(BASZeileSatz, 111, ZK_BASZEILESATZ_FIELDS)
};

}  // namespace GLTyp
