// Article records of price lists and material lists, the header records of
// a price list and of a material list (`BMKopf`), and the chain lines of a
// price list (groups, categories, auxiliary calculations, components).
//
// All four are 220 bytes, start with a kind letter and the 14-character
// article number (the key) and share their first fields: `PLSatz` is a
// price-list or wage-list article ("L"), `BMSatzM` a material element ("M"),
// `BMSatzG` an equipment element ("G"), `BMSatzA` a BA element ("A"). Fields
// named `FeldN` are known by type only; `UnbenanntN` bytes are kept as read.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_PLSATZ_FIELDS(X)                                                         \
    X(Kenn, 0, 1, Text)                 /* kind letter */                           \
    X(ArtNr, 1, 14, Text)               /* article number, the key */               \
    X(Reserve1, 15, 2, Text)            /* not used */                              \
    X(ArtBez, 17, 40, Text)             /* short text */                            \
    X(EH, 57, 4, Text)                  /* unit; "--" marks a text row */           \
    X(Datum, 61, 2, I16)                /* price date, day number */                \
    X(Anleger, 63, 6, Text)             /* user code of the creator */              \
    X(Reserve2, 69, 4, Text)            /* not used, 0 bytes when new */            \
    X(Reserve3, 73, 8, F64)             /* not used */                              \
    X(Reserve4, 81, 8, F64)             /* not used */                              \
    X(PtrTx, 89, 4, I32)                /* chain "T": long text */                  \
    X(PtrAnm, 93, 4, I32)               /* chain "A": internal note */              \
    X(PtrHbLo, 97, 4, I32)              /* chain "L": calculation of the wage */    \
    X(PtrHbSo, 101, 4, I32)             /* chain "S": calculation of other costs */ \
    X(Reserve5, 105, 4, I32)            /* not used */                              \
    X(Reserve6, 109, 2, I16)            /* not used, -1 when new */                 \
    X(Reserve7, 111, 2, I16)            /* not used, -1 when new */                 \
    X(Reserve8, 113, 2, I16)            /* not used, -1 when new */                 \
    X(KoA, 115, 2, I16)                 /* cost type */                             \
    X(WGr, 117, 2, I16)                 /* goods group */                           \
    X(Kat, 119, 6, Text)                /* category number */                       \
    X(Lo, 125, 8, F64)                  /* wage part of the list price */           \
    X(So, 133, 8, F64)                  /* other part of the list price */          \
    X(LiPrLief, 141, 8, F64)            /* supplier's list price */                 \
    X(EKPreis, 149, 8, F64)             /* purchase price */                        \
    X(UstGr, 157, 2, I16)               /* VAT group */                             \
    X(RGr, 159, 2, I16)                 /* discount group */                        \
    X(Reserve9, 161, 8, F64)            /* not used */                              \
    X(Art, 169, 1, Text)                /* article kind code */                     \
    X(Reserve10, 170, 4, I32)           /* not used */                              \
    X(Reserve11, 174, 46, Reserve)
// clang-format on

struct PLSatz {
    ZK_PLSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PLSatz, 220, ZK_PLSATZ_FIELDS)
};

// Record 1 of a price list's article file (.ZMP), 220 bytes. Its first 64
// bytes are the storage layer's header (DB_Kopfsatz): callers change the
// price-list fields by field writes, never by writing this record back.
// clang-format off
#define ZK_PLKOPF_FIELDS(X)                                                         \
    X(Kopfsatz, 0, 64, Bytes)           /* the storage header, kept as read */     \
    X(Unbenutzt64, 64, 35, Bytes)       /* not used, zero */                       \
    X(PtrRGr, 99, 4, I32)               /* chain "r": discount groups */           \
    X(WaehrNr, 103, 2, I16)             /* currency number, 4 when created */      \
    X(PtrWGr, 105, 4, I32)              /* chain "w": goods groups */              \
    X(PtrKoA, 109, 4, I32)              /* chain "k": cost types */                \
    X(Nachkomma, 113, 2, I16)           /* decimals of the prices, 2 or 3 */       \
    X(PtrUstGr, 115, 4, I32)            /* chain "u": VAT groups */                \
    X(Waehrung, 119, 3, Text)           /* currency code; blank reads as EUR */    \
    X(PtrKat, 122, 4, I32)              /* chain "o": categories */                \
    X(Reserve, 126, 94, Reserve)
// clang-format on

struct PLKopf {
    ZK_PLKOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PLKopf, 220, ZK_PLKOPF_FIELDS)
};

// One group-table entry: the first 50 characters of a 117-character line of
// the chains "r", "w", "k" and "u" of the .ZMF.
// clang-format off
#define ZK_PLGRUPPE_FIELDS(X)                                                       \
    X(Nr, 0, 2, I16)                    /* group number */                          \
    X(Bez, 2, 40, Text)                 /* name */                                  \
    X(Proz, 42, 8, F64)                 /* percentage; 0 bytes in goods groups */
// clang-format on

struct PLGruppe {
    ZK_PLGRUPPE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PLGruppe, 50, ZK_PLGRUPPE_FIELDS)
};

// One category: the first 70 characters of a 117-character line of the
// chain "o". A blank number is no category.
// clang-format off
#define ZK_PLKATEGORIE_FIELDS(X)                                                    \
    X(Nummer, 0, 10, Text)              /* category number, matched against Kat */  \
    X(Bezeichnung, 10, 40, Text)        /* name */                                  \
    X(Zuordnung, 50, 20, Text)          /* assignment */
// clang-format on

struct PLKategorie {
    ZK_PLKATEGORIE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PLKategorie, 70, ZK_PLKATEGORIE_FIELDS)
};

// Record 1 of a material list (.BML): the list's currency, its decimals and
// its percentage switch.
// clang-format off
#define ZK_BMKOPF_FIELDS(X)                                                         \
    X(Unbenannt0, 0, 70, Bytes)                                                     \
    X(Waehrung, 70, 4, Text)            /* currency code; blank or "ÖS" mended */   \
    X(Nk, 74, 2, I16)                   /* decimals of the prices, 2 to 4 */        \
    X(Schalter, 76, 2, I16)             /* prices with percentages */               \
    X(Unbenannt78, 78, 142, Bytes)
// clang-format on

struct BMKopf {
    ZK_BMKOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(BMKopf, 220, ZK_BMKOPF_FIELDS)
};

// One line of an article's auxiliary calculation, chains "L" (wage) and "S"
// (other costs) of the .ZMF: a 102-character line.
// clang-format off
#define ZK_PLHILFSZEILE_FIELDS(X)                                                   \
    X(Text, 0, 52, Text)                /* the calculation as written */            \
    X(Wert, 52, 8, F64)                 /* its result */                            \
    X(Reserve, 60, 42, Reserve)
// clang-format on

struct PLHilfsZeile {
    ZK_PLHILFSZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PLHilfsZeile, 102, ZK_PLHILFSZEILE_FIELDS)
};

// One line of an article's components, chain "K" of the .ZMF, as
// BIBModul01::DB_FolgedatenSatzTabelle keeps a record: a 102-character line.
// Its blank form is the line a write starts from: blanks up to `Zahl1`, 0
// bytes from there on but for the blank in `Feld78`.
// clang-format off
#define ZK_FOLGEDATENSATZZEILE_FIELDS(X)                                            \
    X(Nummer, 0, 15, Text)              /* code; its first character the kind */    \
    X(Feld15, 15, 1, Text)              /* a blank */                               \
    X(Text, 16, 40, Text)                                                           \
    X(Kurztext, 56, 4, Text)            /* short text, e.g. the unit */             \
    X(Zahl1, 60, 8, F64)                                                            \
    X(Zahl2, 68, 8, F64)                                                            \
    X(Ganzzahl, 76, 2, I16)                                                         \
    X(Feld78, 78, 1, Text)              /* a blank */                               \
    X(Feld79, 79, 8, Bytes)             /* 0 bytes */                               \
    X(Lang, 87, 4, I32)                                                             \
    X(Reserve, 91, 11, Reserve)
// clang-format on

struct FolgedatenSatzZeile {
    ZK_FOLGEDATENSATZZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(FolgedatenSatzZeile, 102, ZK_FOLGEDATENSATZZEILE_FIELDS)
};

// clang-format off
#define ZK_BMSATZM_FIELDS(X)                                                  \
    X(Kenn, 0, 1, Text)                 /* kind letter */                     \
    X(ArtNr, 1, 14, Text)               /* article number, the key */         \
    X(Feld15, 15, 2, Text)                                                    \
    X(ArtBez, 17, 40, Text)             /* text */                            \
    X(EH, 57, 4, Text)                  /* unit */                            \
    X(Datum, 61, 2, I16)                /* day number */                      \
    X(Anleger, 63, 6, Text)             /* user code of the creator */        \
    X(Feld69, 69, 4, Bytes)             /* flag field */                      \
    X(Feld73, 73, 8, F64)               /* number with four decimals */       \
    X(Feld81, 81, 8, F64)                                                     \
    X(PtrTx, 89, 4, I32)                /* chain "T": long text */            \
    X(PtrAnm, 93, 4, I32)               /* chain "A": note */                 \
    X(Feld97, 97, 4, I32)                                                     \
    X(PtrBestandteile, 101, 4, I32)     /* chain "K" of the .BMF: components */ \
    X(Feld105, 105, 4, I32)                                                   \
    X(Feld109, 109, 2, I16)             /* two-digit code, -1 none */         \
    X(Feld111, 111, 2, I16)             /* two-digit code, -1 none */         \
    X(Feld113, 113, 2, I16)             /* two-digit code, -1 none */         \
    X(Feld115, 115, 2, I16)             /* four-digit code */                 \
    X(Feld117, 117, 2, I16)             /* three-digit code */                \
    X(Feld119, 119, 8, F64)             /* list price */                      \
    X(Feld127, 127, 2, I16)             /* discount percent in hundredths */  \
    X(Feld129, 129, 8, F64)             /* first additional cost */           \
    X(Feld137, 137, 8, F64)             /* second additional cost */          \
    X(Feld145, 145, 8, F64)                                                   \
    X(Feld153, 153, 2, I16)             /* surcharge percent in hundredths */ \
    X(Feld155, 155, 4, F32)             /* number with four decimals */       \
    X(Feld159, 159, 4, F32)             /* number with four decimals */       \
    X(Feld163, 163, 10, Text)                                                 \
    X(Feld173, 173, 8, Text)                                                  \
    X(Feld181, 181, 2, Text)                                                  \
    X(Feld183, 183, 8, F64)             /* number with four decimals */       \
    X(Unbenannt191, 191, 12, Bytes)                                           \
    X(Feld203, 203, 4, Text)            /* code in upper case */              \
    X(Feld207, 207, 4, I32)             /* additional-field record */         \
    X(Reserve, 211, 9, Reserve)
// clang-format on

struct BMSatzM {
    ZK_BMSATZM_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(BMSatzM, 220, ZK_BMSATZM_FIELDS)
};

// clang-format off
#define ZK_BMSATZG_FIELDS(X)                                            \
    X(Kenn, 0, 1, Text)                 /* kind letter */               \
    X(ArtNr, 1, 14, Text)               /* article number, the key */   \
    X(Feld15, 15, 2, Text)                                              \
    X(ArtBez, 17, 40, Text)             /* text */                      \
    X(EH, 57, 4, Text)                  /* unit */                      \
    X(Datum, 61, 2, I16)                /* day number */                \
    X(Anleger, 63, 6, Text)             /* user code of the creator */  \
    X(Feld69, 69, 4, Bytes)             /* flag field */                \
    X(Feld73, 73, 8, F64)               /* number with four decimals */ \
    X(Feld81, 81, 8, F64)                                               \
    X(PtrTx, 89, 4, I32)                /* chain "T": long text */      \
    X(PtrAnm, 93, 4, I32)               /* chain "A": note */           \
    X(Feld97, 97, 4, I32)                                               \
    X(PtrBestandteile, 101, 4, I32)     /* chain "K": components */     \
    X(Feld105, 105, 4, I32)                                             \
    X(Feld109, 109, 2, I16)             /* two-digit code, -1 none */   \
    X(Feld111, 111, 2, I16)             /* two-digit code, -1 none */   \
    X(Feld113, 113, 2, I16)             /* two-digit code, -1 none */   \
    X(Feld115, 115, 2, I16)             /* four-digit code */           \
    X(Feld117, 117, 2, I16)                                             \
    X(Feld119, 119, 12, Text)           /* equipment-list number */     \
    X(Feld131, 131, 8, F64)             /* base amount */               \
    X(Feld139, 139, 8, F64)             /* first derived amount */      \
    X(Feld147, 147, 8, F64)             /* second derived amount */     \
    X(Feld155, 155, 1, Text)            /* old one-character code */    \
    X(Feld156, 156, 1, Text)            /* code letter */               \
    X(Feld157, 157, 1, Text)            /* code letter */               \
    X(Feld158, 158, 4, F32)             /* number with four decimals */ \
    X(Unbenannt162, 162, 4, Bytes)                                      \
    X(Feld166, 166, 4, F32)             /* number with two decimals */  \
    X(Feld170, 170, 8, F64)             /* number with one decimal */   \
    X(Unbenannt178, 178, 8, Bytes)                                      \
    X(Unbenannt186, 186, 8, Bytes)                                      \
    X(Unbenannt194, 194, 8, Bytes)                                      \
    X(Feld202, 202, 2, Text)            /* code */                      \
    X(Feld204, 204, 2, I16)             /* four-digit code */           \
    X(Feld206, 206, 2, I16)             /* four-digit code */           \
    X(Feld208, 208, 4, I32)             /* additional-field record */   \
    X(Reserve, 212, 8, Reserve)
// clang-format on

struct BMSatzG {
    ZK_BMSATZG_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(BMSatzG, 220, ZK_BMSATZG_FIELDS)
};

// clang-format off
#define ZK_BMSATZA_FIELDS(X)                                            \
    X(Kenn, 0, 1, Text)                 /* kind letter */               \
    X(ArtNr, 1, 14, Text)               /* article number, the key */   \
    X(Feld15, 15, 2, Text)                                              \
    X(ArtBez, 17, 40, Text)             /* text */                      \
    X(EH, 57, 4, Text)                  /* unit */                      \
    X(Datum, 61, 2, I16)                /* day number */                \
    X(Anleger, 63, 6, Text)             /* user code of the creator */  \
    X(Feld69, 69, 4, Bytes)             /* flag field */                \
    X(Feld73, 73, 8, F64)               /* number with four decimals */ \
    X(Feld81, 81, 8, F64)                                               \
    X(PtrTx, 89, 4, I32)                /* chain "T": long text */      \
    X(Unbenannt93, 93, 8, Bytes)                                        \
    X(PtrBestandteile, 101, 4, I32)     /* chain "K": components */     \
    X(Unbenannt105, 105, 4, Bytes)                                      \
    X(Feld109, 109, 4, Text)                                            \
    X(Unbenannt113, 113, 8, Bytes)                                      \
    X(Feld121, 121, 4, I32)             /* additional-field record */   \
    X(Unbenannt125, 125, 87, Bytes)                                     \
    X(Feld212, 212, 8, Text)            /* 0 bytes in the blank form */
// clang-format on

struct BMSatzA {
    ZK_BMSATZA_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(BMSatzA, 220, ZK_BMSATZA_FIELDS)
};

// The blank articles: texts blank, numbers 0, the kind letter in byte 0.
// An article ("L") also has 0 bytes in `Reserve2` and -1 in `Reserve6` to
// `Reserve8`; a material element ("M") -1 in its three two-digit codes and
// 0 bytes in its upper-case code; an equipment element ("G") -1 in its three
// two-digit codes; a BA element ("A") 0 bytes in its closing 8 characters.
void ArtikelLLeeren(PLSatz& satz);
void ArtikelMLeeren(BMSatzM& satz);
void ArtikelGLeeren(BMSatzG& satz);
void ArtikelALeeren(BMSatzA& satz);

}  // namespace GLTyp
