// Records of the statistics work file.
//
// `StatistikGruppenSatz` is one position of the goods-group and cost-type
// statistics (kept sorted by its first 44 bytes: the two keys, the document
// number and the article), `StatistikArtikelSatz` one position of the article
// statistics (sorted by its first 34 bytes: article, document and customer).
// The statistics build them afresh for every run; they have no clear routine.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_STATISTIKGRUPPENSATZ_FIELDS(X)                                           \
    X(Schluessel1, 0, 10, Text)         /* customer or group, by the sort order */  \
    X(Schluessel2, 10, 10, Text)        /* group or customer */                     \
    X(Nr, 20, 10, Text)                 /* document number */                       \
    X(Artikel, 30, 14, Text)            /* article key */                           \
    X(Text, 44, 40, Text)               /* article text */                          \
    X(Mg, 84, 8, F64)                   /* quantity */                              \
    X(EH, 92, 4, Text)                  /* unit */                                  \
    X(EP, 96, 8, F64)                   /* unit price */                            \
    X(EKPreis, 104, 8, F64)             /* purchase price */                        \
    X(Rab, 112, 8, F64)                 /* discount percent */                      \
    X(Rabatt, 120, 8, F64)              /* discount amount */                       \
    X(Netto, 128, 8, F64)               /* net amount */
// clang-format on

struct StatistikGruppenSatz {
    ZK_STATISTIKGRUPPENSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(StatistikGruppenSatz, 136, ZK_STATISTIKGRUPPENSATZ_FIELDS)
};

// clang-format off
#define ZK_STATISTIKARTIKELSATZ_FIELDS(X)                                           \
    X(Artikel, 0, 14, Text)             /* article key */                           \
    X(Nr, 14, 10, Text)                 /* document number */                       \
    X(KdNr, 24, 10, Text)               /* customer */                              \
    X(Text, 34, 40, Text)               /* article text */                          \
    X(Mg, 74, 8, F64)                   /* quantity */                              \
    X(EH, 82, 4, Text)                  /* unit */                                  \
    X(EP, 86, 8, F64)                   /* unit price */                            \
    X(Rab, 94, 8, F64)                  /* discount percent */                      \
    X(Rabatt, 102, 8, F64)              /* discount amount */                       \
    X(Netto, 110, 8, F64)               /* net amount */                            \
    X(Dat, 118, 4, I32)                 /* document day number */                   \
    X(Zweiter, 122, 10, Text)           /* second match code */
// clang-format on

struct StatistikArtikelSatz {
    ZK_STATISTIKARTIKELSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(StatistikArtikelSatz, 132, ZK_STATISTIKARTIKELSATZ_FIELDS)
};

}  // namespace GLTyp
