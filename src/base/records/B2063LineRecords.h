// The lines of a bill-of-quantities data carrier (a `.DTA` text file): one
// record a line, 88 characters, the record's kind in character 13.
//
// `B2063ItemZeile` is a heading, text item or position (kinds F, H, J, L,
// N), `B2063LangtextZeile` a line of an item's long text, `B2063PreisZeile`
// the price record after a position (kind S), `B2063ZuschlagZeile` a
// surcharge or discount record (kinds T to W). Offsets count characters from
// 0; the reader takes a line's characters at these places.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_B2063ITEMZEILE_FIELDS(X)                                                 \
    X(Nr, 0, 12, Text)                  /* the item's number */                     \
    X(Satzart, 12, 1, Text)             /* the record's kind */                     \
    X(Kennung, 13, 1, Text)             /* a position's mark, blank for none */     \
    X(Frei14, 14, 5, Text)                                                          \
    X(Text, 19, 43, Text)               /* short text */                            \
    X(Menge, 62, 11, Text)              /* a position's quantity */                 \
    X(Einheit, 73, 15, Text)            /* a position's unit */
// clang-format on

struct B2063ItemZeile {
    ZK_B2063ITEMZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(B2063ItemZeile, 88, ZK_B2063ITEMZEILE_FIELDS)
};

// clang-format off
#define ZK_B2063LANGTEXTZEILE_FIELDS(X)                                             \
    X(Nr, 0, 12, Text)                                                              \
    X(Satzart, 12, 1, Text)             /* the record's kind */                     \
    X(Frei13, 13, 6, Text)                                                          \
    X(Text, 19, 43, Text)               /* a line of the long text */               \
    X(Frei62, 62, 26, Text)
// clang-format on

struct B2063LangtextZeile {
    ZK_B2063LANGTEXTZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(B2063LangtextZeile, 88, ZK_B2063LANGTEXTZEILE_FIELDS)
};

// clang-format off
#define ZK_B2063PREISZEILE_FIELDS(X)                                                \
    X(Nr, 0, 12, Text)                                                              \
    X(Satzart, 12, 1, Text)             /* the record's kind */                     \
    X(Frei13, 13, 6, Text)                                                          \
    X(Preis1, 19, 12, Text)             /* price share 1, the wage */               \
    X(Preis2, 31, 12, Text)             /* price share 2 */                         \
    X(Preis3, 43, 12, Text)             /* price share 3 */                         \
    X(Frei55, 55, 33, Text)
// clang-format on

struct B2063PreisZeile {
    ZK_B2063PREISZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(B2063PreisZeile, 88, ZK_B2063PREISZEILE_FIELDS)
};

// clang-format off
#define ZK_B2063ZUSCHLAGZEILE_FIELDS(X)                                             \
    X(Nr, 0, 12, Text)                                                              \
    X(Satzart, 12, 1, Text)             /* the record's kind */                     \
    X(Kennung, 13, 1, Text)             /* "2": a record of percentages */          \
    X(Frei14, 14, 12, Text)                                                         \
    X(Wert1, 26, 5, Text)               /* value 1 */                               \
    X(Frei31, 31, 7, Text)                                                          \
    X(Wert2, 38, 5, Text)               /* value 2 */                               \
    X(Frei43, 43, 7, Text)                                                          \
    X(Wert3, 50, 5, Text)               /* value 3 */                               \
    X(Frei55, 55, 19, Text)                                                         \
    X(Wert4, 74, 5, Text)               /* value 4 */                               \
    X(Frei79, 79, 9, Text)
// clang-format on

struct B2063ZuschlagZeile {
    ZK_B2063ZUSCHLAGZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(B2063ZuschlagZeile, 88, ZK_B2063ZUSCHLAGZEILE_FIELDS)
};

}  // namespace GLTyp
