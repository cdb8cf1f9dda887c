// The entry record of the mail book.
//
// One `PBUSatz` per incoming or outgoing item, kept sorted by its 16-character
// key of entry date and running number; the memo is a chain of the companion
// file. `PBAltKopf` is record 1 of the older outgoing and incoming books the
// conversion reads, `PBAltSatz` one of their entries.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_PBUSATZ_FIELDS(X)                                                       \
    X(Schluessel, 0, 16, Text)          /* yyyymmdd and running number, the key */ \
    X(typ, 16, 1, Text)                 /* "A" outgoing, "E" incoming */           \
    X(Art, 17, 2, I16)                  /* kind of post */                         \
    X(AdrMatch, 19, 10, Text)           /* match code of the correspondent */      \
    X(Adr, 29, 40, Text)                /* addressee */                            \
    X(Pers, 69, 40, Text)               /* contact person */                       \
    X(PLZ, 109, 7, Text)                /* postcode */                             \
    X(Inh, 116, 30, Text)               /* content */                              \
    X(Zei, 146, 10, Text)               /* reference sign */                       \
    X(Del, 156, 2, I16)                 /* -1 marked as deleted */                 \
    X(zMemo, 158, 4, I32)               /* chain "F": memo */                      \
    X(Reserve, 162, 94, Reserve)
// clang-format on

struct PBUSatz {
    ZK_PBUSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PBUSatz, 256, ZK_PBUSATZ_FIELDS)
};

// Blank entry: key and texts blank, numbers 0, the reserve 0 bytes.
void PBUSatzLeeren(PBUSatz& satz);

// clang-format off
#define ZK_PBALTKOPF_FIELDS(X)                                                     \
    X(Letzter, 0, 4, I32)               /* highest record of the older book */     \
    X(Reserve, 4, 196, Reserve)
// clang-format on

struct PBAltKopf {
    ZK_PBALTKOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PBAltKopf, 200, ZK_PBALTKOPF_FIELDS)
};

// clang-format off
#define ZK_PBALTSATZ_FIELDS(X)                                                     \
    X(Feld0, 0, 4, Bytes)               /* not read */                             \
    X(Tag, 4, 4, I32)                   /* entry date, day number */               \
    X(Art, 8, 10, Text)                 /* kind of post as text */                 \
    X(Match, 18, 10, Text)              /* match code of the correspondent */      \
    X(Name, 28, 30, Text)               /* addressee */                            \
    X(Person, 58, 30, Text)             /* contact person */                       \
    X(Plz, 88, 7, Text)                 /* postcode */                             \
    X(Inhalt, 95, 30, Text)             /* content */                              \
    X(Zeichen, 125, 10, Text)           /* reference sign */                       \
    X(Reserve, 135, 65, Reserve)
// clang-format on

struct PBAltSatz {
    ZK_PBALTSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PBAltSatz, 200, ZK_PBALTSATZ_FIELDS)
};

}  // namespace GLTyp
