// Records of the further key kinds of the keyed record files.
//
// `SatzN` is the record that the keyed insertion builds for key kind N in the
// file its caller names. Only the key, and where the insertion sets them the
// level and the day number, are known by name; `TextN` are text ranges that
// are blank in a new record, `UnbenanntN` bytes that are 0 in it.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_SATZ11_FIELDS(X)                                 \
    X(Schluessel, 0, 10, Text)          /* the key */       \
    X(Text10, 10, 47, Text)                                 \
    X(Unbenannt57, 57, 10, Bytes)                           \
    X(Text67, 67, 100, Text)                                \
    X(Unbenannt167, 167, 16, Bytes)                         \
    X(Text183, 183, 10, Text)                               \
    X(Unbenannt193, 193, 14, Bytes)                         \
    X(Text207, 207, 1, Text)                                \
    X(Unbenannt208, 208, 4, Bytes)                          \
    X(Text212, 212, 1, Text)                                \
    X(Unbenannt213, 213, 43, Bytes)
// clang-format on

struct Satz11 {
    ZK_SATZ11_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Satz11, 256, ZK_SATZ11_FIELDS)
};

// clang-format off
#define ZK_SATZ20_FIELDS(X)                                 \
    X(Schluessel, 0, 16, Text)          /* the key */       \
    X(Datum, 16, 4, I32)                /* day number */    \
    X(Text20, 20, 212, Text)                                \
    X(Unbenannt232, 232, 6, Bytes)                          \
    X(Text238, 238, 43, Text)                               \
    X(Unbenannt281, 281, 16, Bytes)                         \
    X(Text297, 297, 33, Text)                               \
    X(Unbenannt330, 330, 20, Bytes)                         \
    X(Text350, 350, 40, Text)                               \
    X(Unbenannt390, 390, 122, Bytes)
// clang-format on

struct Satz20 {
    ZK_SATZ20_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Satz20, 512, ZK_SATZ20_FIELDS)
};

// clang-format off
#define ZK_SATZ60_FIELDS(X)                                 \
    X(Schluessel, 0, 15, Text)          /* the key */       \
    X(Text15, 15, 217, Text)                                \
    X(Datum, 232, 4, I32)               /* day number */    \
    X(Text236, 236, 15, Text)                               \
    X(Unbenannt251, 251, 24, Bytes)                         \
    X(Text275, 275, 55, Text)                               \
    X(Unbenannt330, 330, 4, Bytes)                          \
    X(Text334, 334, 305, Text)                              \
    X(Unbenannt639, 639, 36, Bytes)                         \
    X(Text675, 675, 15, Text)                               \
    X(Unbenannt690, 690, 4, Bytes)                          \
    X(Text694, 694, 10, Text)                               \
    X(Unbenannt704, 704, 24, Bytes)                         \
    X(Text728, 728, 5, Text)                                \
    X(Unbenannt733, 733, 6, Bytes)                          \
    X(Text739, 739, 20, Text)                               \
    X(Unbenannt759, 759, 9, Bytes)
// clang-format on

struct Satz60 {
    ZK_SATZ60_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Satz60, 768, ZK_SATZ60_FIELDS)
};

// clang-format off
#define ZK_SATZ70_FIELDS(X)                                 \
    X(Schluessel, 0, 14, Text)          /* the key */       \
    X(Text14, 14, 47, Text)                                 \
    X(Unbenannt61, 61, 67, Bytes)
// clang-format on

struct Satz70 {
    ZK_SATZ70_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Satz70, 128, ZK_SATZ70_FIELDS)
};

// clang-format off
#define ZK_SATZ130_FIELDS(X)                                \
    X(Schluessel, 0, 8, Text)           /* the key */       \
    X(Unbenannt8, 8, 2, Bytes)                              \
    X(Text10, 10, 387, Text)                                \
    X(Unbenannt397, 397, 24, Bytes)                         \
    X(Text421, 421, 20, Text)                               \
    X(Unbenannt441, 441, 71, Bytes)
// clang-format on

struct Satz130 {
    ZK_SATZ130_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Satz130, 512, ZK_SATZ130_FIELDS)
};

// clang-format off
#define ZK_SATZ150_FIELDS(X)                                   \
    X(Schluessel, 0, 10, Text)          /* the key */          \
    X(Ebene, 10, 2, I16)                /* level of the key */ \
    X(Text12, 12, 63, Text)                                    \
    X(Unbenannt75, 75, 44, Bytes)                              \
    X(Datum, 119, 4, I32)               /* day number */       \
    X(Text123, 123, 46, Text)                                  \
    X(Unbenannt169, 169, 87, Bytes)
// clang-format on

struct Satz150 {
    ZK_SATZ150_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Satz150, 256, ZK_SATZ150_FIELDS)
};

// clang-format off
#define ZK_SATZ160_FIELDS(X)                                \
    X(Schluessel, 0, 10, Text)          /* the key */       \
    X(Text10, 10, 270, Text)                                \
    X(Unbenannt280, 280, 4, Bytes)                          \
    X(Text284, 284, 90, Text)                               \
    X(Unbenannt374, 374, 138, Bytes)
// clang-format on

struct Satz160 {
    ZK_SATZ160_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Satz160, 512, ZK_SATZ160_FIELDS)
};

// clang-format off
#define ZK_SATZ170_FIELDS(X)                                   \
    X(Schluessel, 0, 10, Text)          /* the key */          \
    X(Ebene, 10, 2, I16)                /* level of the key */ \
    X(Text12, 12, 43, Text)                                    \
    X(Unbenannt55, 55, 28, Bytes)                              \
    X(Datum, 83, 4, I32)                /* day number */       \
    X(Text87, 87, 1, Text)                                     \
    X(Unbenannt88, 88, 40, Bytes)
// clang-format on

struct Satz170 {
    ZK_SATZ170_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Satz170, 128, ZK_SATZ170_FIELDS)
};

// clang-format off
#define ZK_SATZ180_FIELDS(X)                                \
    X(Schluessel, 0, 4, Text)           /* the key */       \
    X(Text4, 4, 40, Text)                                   \
    X(Unbenannt44, 44, 980, Bytes)
// clang-format on

struct Satz180 {
    ZK_SATZ180_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Satz180, 1024, ZK_SATZ180_FIELDS)
};

// clang-format off
#define ZK_SATZ190_FIELDS(X)                                \
    X(Schluessel, 0, 6, Text)           /* the key */       \
    X(Text6, 6, 6, Text)                                    \
    X(Unbenannt12, 12, 14, Bytes)                           \
    X(Text26, 26, 160, Text)                                \
    X(Unbenannt186, 186, 8, Bytes)                          \
    X(Text194, 194, 30, Text)                               \
    X(Unbenannt224, 224, 4, Bytes)                          \
    X(Text228, 228, 30, Text)                               \
    X(Unbenannt258, 258, 4, Bytes)                          \
    X(Text262, 262, 70, Text)                               \
    X(Unbenannt332, 332, 12, Bytes)                         \
    X(Text344, 344, 170, Text)                              \
    X(Unbenannt514, 514, 254, Bytes)
// clang-format on

struct Satz190 {
    ZK_SATZ190_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Satz190, 768, ZK_SATZ190_FIELDS)
};

// The blank form of each: texts blank, every other byte 0.
void Satz11Leeren(Satz11& satz);
void Satz20Leeren(Satz20& satz);
void Satz60Leeren(Satz60& satz);
void Satz70Leeren(Satz70& satz);
void Satz130Leeren(Satz130& satz);
void Satz150Leeren(Satz150& satz);
void Satz160Leeren(Satz160& satz);
void Satz170Leeren(Satz170& satz);
void Satz180Leeren(Satz180& satz);
void Satz190Leeren(Satz190& satz);

}  // namespace GLTyp
