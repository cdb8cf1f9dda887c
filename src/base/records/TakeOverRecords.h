// The records of the take-over file that turns delivery-note lines into
// invoices: one record per line taken, in the layout of the detailed
// invoice (sorted by customer, note and line) or of the group-sum invoice
// (sorted by customer, article, note and line). The sort key is the record's
// leading part; the file has no header record.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_LIEFTORECHSATZ_FIELDS(X)                                              \
    X(KdNr, 0, 10, Text)                /* customer: the note's recipient */     \
    X(Leer, 10, 10, Text)               /* blank */                              \
    X(LiefNr, 20, 10, Text)             /* delivery-note number */               \
    X(ZeileNr, 30, 4, Text)             /* line in the note, "0001" */           \
    X(ArtNr, 34, 15, Text)              /* article number */                     \
    X(ZTyp, 49, 1, Text)                /* "*", "T", "O", "Z" or blank */        \
    X(ArtBez, 50, 43, Text)             /* article text */                       \
    X(Wp, 93, 1, Text)                  /* alternative-position flag */          \
    X(Mg, 94, 8, F64)                   /* quantity */                           \
    X(EH, 102, 4, Text)                 /* unit */                               \
    X(Rab, 106, 8, F64)                 /* discount percent */                   \
    X(PtrTx, 114, 4, I32)               /* chain "t": long text */               \
    X(PtrMg, 118, 4, I32)               /* chain "m": quantity calculation */    \
    X(VerArt, 122, 1, Text)             /* settlement kind */                    \
    X(Dat, 123, 4, I32)                 /* day number of the note's date */
// clang-format on

struct LiefToRechSatz {
    ZK_LIEFTORECHSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LiefToRechSatz, 127, ZK_LIEFTORECHSATZ_FIELDS)
    static constexpr int kSchluessel = 34;
};

// clang-format off
#define ZK_LIEFTORECHSUMMENSATZ_FIELDS(X)                                        \
    X(KdNr, 0, 10, Text)                /* customer: the note's recipient */     \
    X(Leer, 10, 10, Text)               /* blank */                              \
    X(ArtNr, 20, 15, Text)              /* article number */                     \
    X(LiefNr, 35, 10, Text)             /* delivery-note number */               \
    X(ZeileNr, 45, 4, Text)             /* line in the note, "0001" */           \
    X(ZTyp, 49, 1, Text)                /* "*", "T", "O", "Z" or blank */        \
    X(ArtBez, 50, 43, Text)             /* article text */                       \
    X(Wp, 93, 1, Text)                  /* alternative-position flag */          \
    X(Mg, 94, 8, F64)                   /* quantity */                           \
    X(EH, 102, 4, Text)                 /* unit */                               \
    X(Rab, 106, 8, F64)                 /* discount percent */                   \
    X(PtrTx, 114, 4, I32)               /* chain "t": long text */               \
    X(PtrMg, 118, 4, I32)               /* chain "m": quantity calculation */    \
    X(VerArt, 122, 1, Text)             /* settlement kind */
// clang-format on

struct LiefToRechSummenSatz {
    ZK_LIEFTORECHSUMMENSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LiefToRechSummenSatz, 123, ZK_LIEFTORECHSUMMENSATZ_FIELDS)
    static constexpr int kSchluessel = 49;
};

}  // namespace GLTyp
