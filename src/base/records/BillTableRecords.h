// The table lines of a bill of quantities' header: one 117-character line
// of the chains "s" (the summary table) and "b" (the billing table) in the
// project's ".PLT", whose heads stand in record 8 of its ".PLV"; the lines of
// the header tables and of the surcharge and equipment-factor tables of its
// ".PK7", whose heads stand in record 4; and the payload of a position's
// calculation block in the ".PK7".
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

// One 117-character line of the cost-type table, chain "k" of the ".PK7"
// (its head in record 4 of the ".PLV", `PtrTabelleK`).
// clang-format off
#define ZK_LVKOSTENARTZEILE_FIELDS(X)                                               \
    X(Nr, 0, 2, I16)                    /* cost-type number */                      \
    X(Unbenannt2, 2, 4, Bytes)                                                      \
    X(Text, 6, 40, Text)                /* name */                                  \
    X(Unbenannt46, 46, 22, Bytes)                                                   \
    X(Satz, 68, 8, F64)                 /* rate */                                  \
    X(Unbenannt76, 76, 41, Bytes)
// clang-format on

struct LVKostenartZeile {
    ZK_LVKOSTENARTZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVKostenartZeile, 117, ZK_LVKOSTENARTZEILE_FIELDS)
};

// One 117-character line of the surcharge table, chain "Z" of the ".PK7"
// (its head in record 4 of the ".PLV", `PtrZuschlaege`).
// clang-format off
#define ZK_LVZUSCHLAGZEILE_FIELDS(X)                                                \
    X(Unbenannt0, 0, 6, Bytes)                                                      \
    X(Bez, 6, 40, Text)                 /* name */                                  \
    X(Satz, 46, 8, F64)                 /* surcharge rate */                        \
    X(Unbenannt54, 54, 8, Bytes)                                                    \
    X(Art, 62, 1, Text)                 /* kind letter */                           \
    X(Wert2, 63, 8, F64)                /* values 2 to 6 */                         \
    X(Wert3, 71, 8, F64)                                                            \
    X(Wert4, 79, 8, F64)                                                            \
    X(Wert5, 87, 8, F64)                                                            \
    X(Wert6, 95, 8, F64)                                                            \
    X(Unbenannt103, 103, 14, Bytes)
// clang-format on

struct LVZuschlagZeile {
    ZK_LVZUSCHLAGZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVZuschlagZeile, 117, ZK_LVZUSCHLAGZEILE_FIELDS)
};

// One 117-character line of the equipment-factor table, chain "G" of the
// ".PK7" (its head in record 4 of the ".PLV", `PtrGeraetefaktoren`).
// clang-format off
#define ZK_LVGERAETEFAKTORZEILE_FIELDS(X)                                           \
    X(Unbenannt0, 0, 6, Bytes)                                                      \
    X(Bez, 6, 40, Text)                 /* name */                                  \
    X(Art, 46, 1, Text)                 /* "L", "R", "V" or blank */                \
    X(Wert1, 47, 8, F64)                /* values 1 to 4 */                         \
    X(Wert2, 55, 8, F64)                                                            \
    X(Wert3, 63, 8, F64)                                                            \
    X(Wert4, 71, 8, F64)                                                            \
    X(Unbenannt79, 79, 38, Bytes)
// clang-format on

struct LVGeraetefaktorZeile {
    ZK_LVGERAETEFAKTORZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVGeraetefaktorZeile, 117, ZK_LVGERAETEFAKTORZEILE_FIELDS)
};

// The calculation block of a position (its `PtrRechenblock`) as the
// 117-character payload of its ".PK7" block: the position's value and the
// four price components of each of its two groups.
// clang-format off
#define ZK_LVRECHENBLOCKZEILE_FIELDS(X)                                             \
    X(Unbenannt0, 0, 17, Bytes)                                                     \
    X(Wert, 17, 8, F64)                 /* the position's value */                  \
    X(Gruppe1Anteil1, 25, 8, F64)       /* group 1: price components 1 to 4 */      \
    X(Gruppe1Anteil2, 33, 8, F64)                                                   \
    X(Gruppe1Anteil3, 41, 8, F64)                                                   \
    X(Gruppe1Anteil4, 49, 8, F64)                                                   \
    X(Gruppe2Anteil1, 57, 8, F64)       /* group 2: price components 1 to 4 */      \
    X(Gruppe2Anteil2, 65, 8, F64)                                                   \
    X(Gruppe2Anteil3, 73, 8, F64)                                                   \
    X(Gruppe2Anteil4, 81, 8, F64)                                                   \
    X(Unbenannt89, 89, 28, Bytes)
// clang-format on

struct LVRechenblockZeile {
    ZK_LVRECHENBLOCKZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVRechenblockZeile, 117, ZK_LVRECHENBLOCKZEILE_FIELDS)
};

// A 117-character line of the ".PK7" header tables as the office exchange's
// kind 4 takes it: its number and text, a one-character and a five-character
// field, two numbers and the first block of its long text (chain "b").
// clang-format off
#define ZK_LVTABELLENZEILEART4_FIELDS(X)                                            \
    X(Nr, 0, 2, I16)                    /* line number, owner of the long text */   \
    X(Unbenannt2, 2, 4, Bytes)                                                      \
    X(Text, 6, 40, Text)                /* the line's text */                       \
    X(Zeichen, 46, 1, Text)             /* one character; a 0 byte: none */         \
    X(Fuenf, 47, 5, Text)                                                           \
    X(Unbenannt52, 52, 16, Bytes)                                                   \
    X(Zahl69, 68, 8, F64)               /* read only */                             \
    X(Unbenannt76, 76, 16, Bytes)                                                   \
    X(Zahl93, 92, 8, F64)                                                           \
    X(Langtext, 100, 4, I32)            /* chain "b": first block of the long text */ \
    X(Unbenannt104, 104, 13, Bytes)
// clang-format on

struct LVTabellenZeileArt4 {
    ZK_LVTABELLENZEILEART4_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVTabellenZeileArt4, 117, ZK_LVTABELLENZEILEART4_FIELDS)
};

// The same line as the exchange's kinds 5 to 7 take it: its number and text,
// a number of three characters (kinds 6 and 7), eleven characters (kind 7)
// and two numbers.
// clang-format off
#define ZK_LVTABELLENZEILEART5BIS7_FIELDS(X)                                        \
    X(Nr, 0, 2, I16)                    /* line number */                           \
    X(Unbenannt2, 2, 4, Bytes)                                                      \
    X(Text, 6, 40, Text)                /* the line's text */                       \
    X(Drei, 46, 3, Text)                /* a number as text */                      \
    X(Unbenannt49, 49, 19, Bytes)                                                   \
    X(Zahl69, 68, 8, F64)               /* read only */                             \
    X(Unbenannt76, 76, 16, Bytes)                                                   \
    X(Zahl93, 92, 8, F64)                                                           \
    X(Unbenannt100, 100, 4, Bytes)                                                  \
    X(Elf, 104, 11, Text)               /* kept as given */                         \
    X(Unbenannt115, 115, 2, Bytes)
// clang-format on

struct LVTabellenZeileArt5bis7 {
    ZK_LVTABELLENZEILEART5BIS7_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVTabellenZeileArt5bis7, 117, ZK_LVTABELLENZEILEART5BIS7_FIELDS)
};

}  // namespace GLTyp
