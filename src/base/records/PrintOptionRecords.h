// The two lines of a document's print options.
//
// Quotes, orders, invoices, purchase orders and delivery notes keep 30 print
// options in a chain of two 149-character lines of the project's `.Z5F`
// file. `DruckOptZeile1` holds options 1 to 17, 24 and 28 (option 13 is not
// stored: its 8 bytes stay 0), `DruckOptZeile2` options 18 to 23, 25 to 27,
// 29 and 30. `OptN` is option N; a new line is the blank form (texts blank,
// all else 0).
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_DRUCKOPTZEILE1_FIELDS(X)                                                 \
    X(Opt1, 0, 2, I16)                  /* print the header part */                 \
    X(Opt2, 2, 2, I16)                  /* print the positions */                   \
    X(Opt3, 4, 2, I16)                  /* print the totals */                      \
    X(Opt4, 6, 2, I16)                  /* a ticked box: -1 on */                   \
    X(Opt5, 8, 2, I16)                  /* 0 to 2 */                                \
    X(Opt6, 10, 2, I16)                 /* line spacing */                          \
    X(Opt7, 12, 8, F64)                                                             \
    X(Opt8, 20, 8, F64)                                                             \
    X(Opt9, 28, 25, Text)               /* text of surcharge 1 */                   \
    X(Opt10, 53, 8, F64)                                                            \
    X(Opt11, 61, 25, Text)              /* text of surcharge 2 */                   \
    X(Opt12, 86, 8, F64)                                                            \
    X(Unbenannt94, 94, 8, Bytes)        /* option 13, not stored, 0 */              \
    X(Opt14, 102, 25, Text)             /* text of the reduction */                 \
    X(Opt15, 127, 8, F64)                                                           \
    X(Opt16, 135, 2, I16)                                                           \
    X(Opt17, 137, 2, I16)                                                           \
    X(Opt24, 139, 2, I16)               /* a ticked box: -1 on */                   \
    X(Opt28, 141, 2, I16)               /* -1 to 1 */                               \
    X(Reserve, 143, 6, Reserve)
// clang-format on

struct DruckOptZeile1 {
    ZK_DRUCKOPTZEILE1_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(DruckOptZeile1, 149, ZK_DRUCKOPTZEILE1_FIELDS)
};

// clang-format off
#define ZK_DRUCKOPTZEILE2_FIELDS(X)                                                 \
    X(Opt18, 0, 2, I16)                 /* payment term 1: days */                  \
    X(Opt19, 2, 8, F64)                 /* payment term 1: discount percent */      \
    X(Opt20, 10, 2, I16)                /* payment term 2: days */                  \
    X(Opt21, 12, 8, F64)                /* payment term 2: discount percent */      \
    X(Opt22, 20, 2, I16)                /* payment term 3: days */                  \
    X(Opt23, 22, 8, F64)                /* payment term 3: discount percent */      \
    X(Opt25, 30, 30, Text)              /* text of the deduction */                 \
    X(Opt26, 60, 8, F64)                                                            \
    X(Opt27, 68, 8, F64)                                                            \
    X(Opt29, 76, 25, Bytes)             /* a text, 0 bytes in a new line */         \
    X(Opt30, 101, 8, F64)               /* at most 1000 in size */                  \
    X(Reserve, 109, 40, Reserve)
// clang-format on

struct DruckOptZeile2 {
    ZK_DRUCKOPTZEILE2_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(DruckOptZeile2, 149, ZK_DRUCKOPTZEILE2_FIELDS)
};

static_assert(DruckOptZeile1::kSize == DruckOptZeile2::kSize, "both lines of a chain are of one width");

}  // namespace GLTyp
