// The record of the older binary content file of a project's version archive.
//
// 448-byte records: record 1 is the header (version 100, the count of
// versions in the date field, the creator mark), records 2 to 9 are unused,
// version i is record 9 + i. Texts are blank-padded, the reserve blanks.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_PRJVERKONTSATZ_FIELDS(X)                                                 \
    X(Version, 0, 4, I32)               /* version number; 100 in the header */     \
    X(Datum, 4, 4, I32)                 /* day number; the count in the header */   \
    X(Zeit, 8, 4, I32)                  /* time of day */                           \
    X(Name, 12, 60, Text)               /* the version's name */                    \
    X(Ersteller, 72, 60, Text)          /* who made it; the mark in the header */   \
    X(Flag, 132, 2, I16)                /* -1: customer documents included */       \
    X(Projekt, 134, 256, Text)          /* project name */                          \
    X(Reserve, 390, 58, Reserve)
// clang-format on

struct PrjVerKontSatz {
    ZK_PRJVERKONTSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PrjVerKontSatz, 448, ZK_PRJVERKONTSATZ_FIELDS)
};

}  // namespace GLTyp
