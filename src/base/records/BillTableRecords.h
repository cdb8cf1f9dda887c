// The table lines of a bill of quantities' header: one 117-character line
// of the chains "s" (the summary table) and "b" (the billing table) in the
// project's ".PLT", whose heads stand in record 8 of its ".PLV".
//
// A line whose name is "-" is a rule line. The flags are -1 when set.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_LVTABELLENZEILE_FIELDS(X)                                                \
    X(Name, 0, 40, Text)                /* text of column 1 */                      \
    X(Wert1, 40, 18, Text)              /* texts of columns 2 to 4 */               \
    X(Wert2, 58, 18, Text)                                                          \
    X(Wert3, 76, 18, Text)                                                          \
    X(FlagA, 94, 2, I16)                /* bold */                                  \
    X(FlagB, 96, 2, I16)                /* a rule below */                          \
    X(FlagC, 98, 2, I16)                /* the second character attribute */        \
    X(Format, 100, 4, I32)              /* the text-format number */                \
    X(FlagD, 104, 2, I16)               /* the third attribute, columns 2 to 4 */   \
    X(Reserve, 106, 11, Reserve)
// clang-format on

struct LVTabellenZeile {
    ZK_LVTABELLENZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVTabellenZeile, 117, ZK_LVTABELLENZEILE_FIELDS)
};

// One 117-character line of the header tables kept in the chains "H", "g",
// "k" and "B" of a project's ".PK7": its line number and its text.
// clang-format off
#define ZK_LVKOPFTABELLENZEILE_FIELDS(X)                                            \
    X(Nr, 0, 2, I16)                    /* line number */                           \
    X(Unbenannt2, 2, 4, Bytes)                                                      \
    X(Text, 6, 40, Text)                /* the line's text */                       \
    X(Unbenannt46, 46, 71, Bytes)
// clang-format on

struct LVKopfTabellenZeile {
    ZK_LVKOPFTABELLENZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVKopfTabellenZeile, 117, ZK_LVKOPFTABELLENZEILE_FIELDS)
};

}  // namespace GLTyp
