// The record layouts of the generation-2 program's price-list and
// text-module files, which the conversions read: the article file (.ZS),
// its text file (.ZSF), the discount groups (.RAB), the text-module
// directory (.ZT) and its text file (.ZTF). Record 1 of .ZS and .ZT holds the
// number of the last record. Texts are stored in the OEM code page 850.
#pragma once

#include "base/records/RecordLayout.h"

namespace zk::pricelist {

// clang-format off
#define ZK_ZK2KOPF_FIELDS(X)                                                        \
    X(Letzter, 0, 2, I16)               /* number of the last record */             \
    X(Reserve, 2, 34, Reserve)

#define ZK_ZK2ARTIKEL_FIELDS(X)                                                     \
    X(ArtNr, 0, 8, Text)                /* article number */                        \
    X(ArtBez, 8, 30, Text)              /* article text, OEM */                     \
    X(EH, 38, 2, Text)                  /* unit, OEM */                             \
    X(Lo, 40, 8, F64)                   /* wage price */                            \
    X(So, 48, 8, F64)                   /* other price */                           \
    X(Unbenutzt1, 56, 18, Bytes)        /* not taken over */                        \
    X(PtrTx, 74, 4, I32)                /* first record of the long text, .ZSF */   \
    X(Unbenutzt2, 78, 11, Bytes)        /* not taken over */                        \
    X(PtrAnm, 89, 4, I32)               /* first record of the note, .ZSF */        \
    X(RGr, 93, 2, I16)                  /* discount group */                        \
    X(Tag, 95, 2, Text)                 /* price date: day */                       \
    X(Monat, 97, 2, Text)               /* month */                                 \
    X(Jahr, 99, 2, Text)                /* two-digit year */                        \
    X(Reserve, 101, 91, Reserve)

#define ZK_ZK2TEXTZEILE_FIELDS(X)                                                   \
    X(Unbenutzt, 0, 4, Bytes)           /* not taken over */                        \
    X(Naechster, 4, 4, I32)             /* next record of the chain */              \
    X(Zeile, 8, 43, Text)               /* one line, OEM */                         \
    X(Reserve, 51, 8, Reserve)

#define ZK_ZK2RABATT_FIELDS(X)                                                      \
    X(Name, 0, 30, Text)                /* group name, OEM */                       \
    X(Proz, 30, 8, F64)                 /* percent */

#define ZK_ZK2TEXTMODUL_FIELDS(X)                                                   \
    X(Nr, 0, 4, Text)                   /* module number */                         \
    X(Titel, 4, 28, Text)               /* title, OEM */                            \
    X(TxPtr, 32, 4, I32)                /* first record of the text, .ZTF */

#define ZK_ZK2MODULZEILE_FIELDS(X)                                                  \
    X(Unbenutzt, 0, 4, Bytes)           /* not taken over */                        \
    X(Naechster, 4, 4, I32)             /* next record of the chain */              \
    X(Zeile, 8, 60, Text)               /* one line, OEM */
// clang-format on

// Record 1 of a directory file (.ZS, .ZT); only its first bytes count, so it
// is read from the first 36 bytes of either.
struct Zk2Kopf {
    ZK_ZK2KOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Zk2Kopf, 36, ZK_ZK2KOPF_FIELDS)
};
// An article of the .ZS, record 2 on.
struct Zk2Artikel {
    ZK_ZK2ARTIKEL_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Zk2Artikel, 192, ZK_ZK2ARTIKEL_FIELDS)
};
// A line of an article's text chain in the .ZSF.
struct Zk2TextZeile {
    ZK_ZK2TEXTZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Zk2TextZeile, 59, ZK_ZK2TEXTZEILE_FIELDS)
};
// Record n (2 to 300) of the .RAB: discount group n - 1.
struct Zk2Rabatt {
    ZK_ZK2RABATT_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Zk2Rabatt, 38, ZK_ZK2RABATT_FIELDS)
};
// A text module of the .ZT, record 2 on.
struct Zk2TextModul {
    ZK_ZK2TEXTMODUL_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Zk2TextModul, 36, ZK_ZK2TEXTMODUL_FIELDS)
};
// A line of a module's text chain in the .ZTF.
struct Zk2ModulZeile {
    ZK_ZK2MODULZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(Zk2ModulZeile, 68, ZK_ZK2MODULZEILE_FIELDS)
};

}  // namespace zk::pricelist
