// Records of a bill of quantities and its measurement sheets.
//
// `LVPosSatz` is one position or structure level of a bill of quantities
// (also of its price variant), `LVKopfSatz`, `LVProjektSatz`,
// `LVRechnungsSatz` and `LVAustauschSatz` its header records 2, 4, 8 and 17
// (each with its record number `kSatzNr`), `PAVSatz` one measurement sheet of
// the sheet directory, `FolgeZeile` one line of a measurement sheet or list-text table
// (kept in a chain, 109 characters), `ZahlenSatz` one entry of a position's
// quantity-version table, `LVZusatzangebotAuswahl` the number form of the
// billing selection of record 5, `UmrechnungsPeriode` and
// `UmrechnungsSatzNummer` the two forms of the number field of a conversion
// table's entry, `FormelWerteKopf` and `FormelWerteZeile` the head and the
// rows of a standard formula's value block, `LVZusatzfeldZeile` one
// additional field of the whole bill. Fields named `FeldN` are known by type only;
// `UnbenanntN` bytes are kept as read.
#pragma once

#include <array>

#include <QtGlobal>

#include "base/records/RecordLayout.h"

namespace GLTyp {

// Every record of a bill of quantities' file (".PLV", ".PVR") is one record
// length long: records 1 to 40 hold the header (2 `LVKopfSatz`, 4
// `LVProjektSatz`, 5 `LVAbrechnungsSatz`, 6 `LVBeurteilungsSatz`, 8
// `LVRechnungsSatz`, 9 `LVRechnungsSummenSatz`, 16
// `LVZuschlagSatz`, 17 `LVAustauschSatz`), the positions and structure levels
// (`LVPosSatz`) start at record 41.
inline constexpr qint16 kLVSatzLaenge = 384;
inline constexpr qint32 kLVKopfSaetze = 40;
inline constexpr qint32 kLVErsterPositionsSatz = kLVKopfSaetze + 1;
inline constexpr qint32 kLVKopfSatzNr = 2;
inline constexpr qint32 kLVProjektSatzNr = 4;
inline constexpr qint32 kLVAbrechnungsSatzNr = 5;
inline constexpr qint32 kLVBeurteilungsSatzNr = 6;
inline constexpr qint32 kLVRechnungsSatzNr = 8;
inline constexpr qint32 kLVRechnungsSummenSatzNr = 9;
inline constexpr qint32 kLVZuschlagSatzNr = 16;
inline constexpr qint32 kLVAustauschSatzNr = 17;

// clang-format off
#define ZK_LVPOSSATZ_FIELDS(X)                                                   \
    X(Kenn, 0, 2, Text)                 /* level code; blank for a position */   \
    X(SatzNr, 2, 4, I32)                /* own record number */                  \
    X(PosNr, 6, 14, Text)               /* position number, the key */           \
    X(Kurztext, 20, 43, Text)           /* short text */                         \
    X(Feld63, 63, 1, Text)              /* position kind letter */               \
    X(Feld64, 64, 2, Text)              /* variant code */                       \
    X(Feld66, 66, 1, Text)              /* variant group */                      \
    X(Einheit, 67, 4, Text)             /* unit */                               \
    X(Feld71, 71, 2, Text)              /* number code */                        \
    X(Feld73, 73, 2, Text)                                                       \
    X(Feld75, 75, 2, Text)              /* change number */                      \
    X(Feld77, 77, 6, Text)                                                       \
    X(Feld83, 83, 7, Text)              /* service-description number */         \
    X(Feld90, 90, 6, Text)              /* code */                               \
    X(Feld96, 96, 1, Text)                                                       \
    X(Feld97, 97, 2, I16)                                                        \
    X(Feld99, 99, 1, Text)                                                       \
    X(Feld100, 100, 8, Bytes)           /* flag bits */                          \
    X(Feld108, 108, 1, Text)                                                     \
    X(Menge, 109, 8, F64)               /* quantity */                           \
    X(Feld117, 117, 8, F64)             /* second quantity */                    \
    X(Feld125, 125, 8, F64)                                                      \
    X(Feld133, 133, 8, F64)             /* quantity 1 */                         \
    X(Feld141, 141, 8, F64)             /* quantity 2 */                         \
    X(Feld149, 149, 8, F64)             /* quantity 3 */                         \
    X(Feld157, 157, 8, F64)             /* quantity 4 */                         \
    X(Anteil1, 165, 8, F64)             /* price component 1 */                  \
    X(Anteil2, 173, 8, F64)             /* price component 2 */                  \
    X(Anteil3, 181, 8, F64)             /* price component 3 */                  \
    X(Anteil4, 189, 8, F64)             /* price component 4 */                  \
    X(Feld197, 197, 8, F64)             /* performance-report value */           \
    X(Feld205, 205, 8, F64)                                                      \
    X(Feld213, 213, 4, Text)                                                     \
    X(Feld217, 217, 4, I32)             /* chain "K": short-text continuation */ \
    X(Feld221, 221, 4, I32)             /* chain: comment */                     \
    X(Feld225, 225, 4, I32)             /* chain "L": long text */               \
    X(Feld229, 229, 4, I32)             /* chain: text */                        \
    X(Feld233, 233, 4, I32)             /* chain: changes */                     \
    X(Unbenannt237, 237, 12, Bytes)                                              \
    X(Feld249, 249, 4, I32)             /* chain "M": list-text lines */         \
    X(Feld253, 253, 4, I32)             /* chain: gap table */                   \
    X(Feld257, 257, 4, I32)             /* chain "N": list text */               \
    X(Unbenannt261, 261, 16, Bytes)                                              \
    X(Feld277, 277, 4, I32)             /* chain: quantity calculation */        \
    X(Unbenannt281, 281, 4, Bytes)                                               \
    X(PtrRechenblock, 285, 4, I32)      /* block of the calculation in the .PK7 */ \
    X(Unbenannt289, 289, 4, Bytes)                                               \
    X(Feld293, 293, 4, I32)             /* block of the bidder entries */        \
    X(Unbenannt297, 297, 52, Bytes)                                              \
    X(Feld349, 349, 4, I32)             /* chain: quantity-version table */      \
    X(Feld353, 353, 1, Text)            /* code letter */                        \
    X(Feld354, 354, 2, I16)             /* additional-offer number */            \
    X(Unbenannt356, 356, 4, Bytes)                                               \
    X(Feld360, 360, 4, I32)             /* additional-field record */            \
    X(Unbenannt364, 364, 4, Bytes)                                               \
    X(Feld368, 368, 4, I32)             /* chain "G": trade */                   \
    X(Reserve, 372, 12, Reserve)
// clang-format on

struct LVPosSatz {
    ZK_LVPOSSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVPosSatz, kLVSatzLaenge, ZK_LVPOSSATZ_FIELDS)
};

// Header record 2 of a bill of quantities `.PLV`: its number, title lines,
// the titles of its price components, currency, VAT percent and sort mark.
// clang-format off
#define ZK_LVKOPFSATZ_FIELDS(X)                                                  \
    X(Nummer, 0, 12, Text)              /* number of the bill of quantities */   \
    X(Bez1, 12, 43, Text)               /* title line 1 */                       \
    X(Bez2, 55, 43, Text)               /* title line 2 */                       \
    X(Kennung, 98, 15, Text)                                                     \
    X(Anteil1Titel, 113, 10, Text)      /* title of price component 1 */         \
    X(Anteil2Titel, 123, 10, Text)      /* title of price component 2 */         \
    X(Anteil3Titel, 133, 10, Text)      /* title of price component 3 */         \
    X(Anteil4Titel, 143, 10, Text)      /* title of price component 4 */         \
    X(Waehrung, 153, 6, Text)           /* currency code */                      \
    X(StdNk, 159, 2, I16)               /* standard decimals, 0 to 3 */          \
    X(Mwst, 161, 8, F64)                /* VAT percent */                        \
    X(Feld169, 169, 1, Text)            /* "1" in an exported bill */            \
    X(Unbenannt170, 170, 11, Bytes)                                              \
    X(Angebotsfrist, 181, 10, Text)     /* the tender's closing date */          \
    X(Zuschlagsfrist, 191, 10, Text)    /* the award period */                   \
    X(Angebotsnummer, 201, 10, Text)    /* the tender's number */                \
    X(KopfText, 211, 10, Text)                                                   \
    X(Gliederung, 221, 14, Text)        /* numbering mask of the positions */    \
    X(PosNk, 235, 2, I16)               /* decimals of the positions, 2 to 3 */  \
    X(Unbenannt237, 237, 50, Bytes)                                              \
    X(Sortiert, 287, 2, I16)            /* items sorted by position number; 0 not */ \
    X(Unbenannt289, 289, 34, Bytes)                                              \
    X(Feld323, 323, 2, I16)             /* -1 once imported */                   \
    X(Unbenannt325, 325, 16, Bytes)                                              \
    X(PtrZusatzfelder, 341, 4, I32)     /* chain "i" of the .PLT: additional fields */ \
    X(Unbenannt345, 345, 25, Bytes)                                              \
    X(ProjNk, 370, 2, I16)              /* decimals of the project, 0 to 4 */    \
    X(Unbenannt372, 372, 4, Bytes)                                               \
    X(PtrZusatzangebote, 376, 4, I32)   /* chain "z": additional-offer register */ \
    X(Unbenannt380, 380, 4, Bytes)
// clang-format on

struct LVKopfSatz {
    ZK_LVKOPFSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVKopfSatz, kLVSatzLaenge, ZK_LVKOPFSATZ_FIELDS)
    static constexpr qint32 kSatzNr = kLVKopfSatzNr;
};

// Header record 16 of a `.PLV`: the surcharge of the whole bill, on the price
// components or on the total.
// clang-format off
#define ZK_LVZUSCHLAGSATZ_FIELDS(X)                                              \
    X(Anteil1, 0, 8, F64)               /* on price component 1 */               \
    X(Anteil2, 8, 8, F64)               /* on price component 2 */               \
    X(Anteil3, 16, 8, F64)              /* on price component 3 */               \
    X(Anteil4, 24, 8, F64)              /* on price component 4 */               \
    X(Gesamt, 32, 8, F64)               /* on the total */                       \
    X(Art, 40, 1, Text)                 /* "P"; "B" an amount */                 \
    X(Unbenannt41, 41, 166, Bytes)                                               \
    X(Netto, 207, 8, F64)               /* total net */                          \
    X(Alternativen, 215, 8, F64)        /* total of the alternatives */          \
    X(MitNachlass, 223, 8, F64)         /* total after the reduction */          \
    X(Brutto, 231, 8, F64)              /* total gross */                        \
    X(Nachlass, 239, 8, F64)            /* the reduction */                      \
    X(Unbenannt247, 247, 76, Bytes)                                              \
    X(Umsatzsteuer, 323, 8, F64)        /* VAT */                                \
    X(Unbenannt331, 331, 53, Bytes)
// clang-format on

struct LVZuschlagSatz {
    ZK_LVZUSCHLAGSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVZuschlagSatz, kLVSatzLaenge, ZK_LVZUSCHLAGSATZ_FIELDS)
    static constexpr qint32 kSatzNr = kLVZuschlagSatzNr;
};

// Header record 17 of a `.PLV`: the price-component flag and the A 2063
// version year of an exchanged bill of quantities.
// clang-format off
#define ZK_LVAUSTAUSCHSATZ_FIELDS(X)                                             \
    X(Unbenannt0, 0, 94, Bytes)                                                  \
    X(NUProjekt, 94, 30, Text)          /* subcontractor management: project */  \
    X(NUBauvorhaben, 124, 30, Text)     /* its building project */               \
    X(NUAbgabetermin, 154, 10, Text)    /* its closing date */                   \
    X(Unbenannt164, 164, 4, Bytes)                                               \
    X(NUGewerk, 168, 40, Text)          /* its current trade */                  \
    X(Unbenannt208, 208, 6, Bytes)                                               \
    X(MehrerePreisanteile, 214, 2, I16) /* 1: positions with several components */ \
    X(A2063Version, 216, 2, I16)        /* 2009, 2015, 2021; 0 none */           \
    X(Unbenannt218, 218, 166, Bytes)
// clang-format on

struct LVAustauschSatz {
    ZK_LVAUSTAUSCHSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVAustauschSatz, kLVSatzLaenge, ZK_LVAUSTAUSCHSATZ_FIELDS)
    static constexpr qint32 kSatzNr = kLVAustauschSatzNr;
};

// Header record 4 of a `.PLV`: the project name and the heads of the chains
// of the four header tables in the `.PK7` (letters "H", "g", "k" and "B").
// clang-format off
#define ZK_LVPROJEKTSATZ_FIELDS(X)                                               \
    X(Projektname, 0, 43, Text)         /* project name */                       \
    X(MaterialListe2, 43, 43, Text)     /* second material list, master data */  \
    X(KopfText2, 86, 15, Text)                                                   \
    X(RechenNk, 101, 2, I16)            /* decimals of calculations, 4 to 8 */   \
    X(Rundung, 103, 1, Text)            /* rounding letter; blank reads "D" */   \
    X(AnteilIndex, 104, 20, I16s)       /* price-component numbers 1 to 10 */    \
    X(PtrZuschlaege, 124, 4, I32)       /* chain "Z": surcharge table */         \
    X(PtrGeraetefaktoren, 128, 4, I32)  /* chain "G": equipment factors */       \
    X(Unbenannt132, 132, 4, Bytes)                                               \
    X(PtrTabelleH, 136, 4, I32)         /* chain "H" */                          \
    X(PtrTabelleG, 140, 4, I32)         /* chain "g" */                          \
    X(PtrTabelleK, 144, 4, I32)         /* chain "k" */                          \
    X(PtrTabelleB, 148, 4, I32)         /* chain "B" */                          \
    X(Unbenannt152, 152, 61, Bytes)                                              \
    X(NkZusatz, 213, 2, I16)            /* decimals of the additional values */  \
    X(UmrText, 215, 20, Text)           /* text of the conversion */             \
    X(UmrFaktor, 235, 8, F64)           /* conversion factor */                  \
    X(UmrWaehrung, 243, 6, Text)        /* currency of the conversion */         \
    X(Unbenannt249, 249, 83, Bytes)                                              \
    X(Feld332, 332, 2, I16)             /* mode, first part */                   \
    X(KopfInt, 334, 2, I16)                                                      \
    X(Unbenannt336, 336, 18, Bytes)                                              \
    X(Feld354, 354, 2, I16)             /* mode, second part; 2 after an exchange */ \
    X(LVArt, 356, 2, I16)               /* kind of the bill, 1 to 10 */          \
    X(Unbenannt358, 358, 2, Bytes)                                               \
    X(SymmRunden, 360, 2, I16)          /* symmetric rounding */                 \
    X(Unbenannt362, 362, 22, Bytes)
// clang-format on

struct LVProjektSatz {
    ZK_LVPROJEKTSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVProjektSatz, kLVSatzLaenge, ZK_LVPROJEKTSATZ_FIELDS)
    static constexpr qint32 kSatzNr = kLVProjektSatzNr;
};

// Header record 5 of a `.PLV`: the decimals and texts of the billing.
// clang-format off
#define ZK_LVABRECHNUNGSSATZ_FIELDS(X)                                           \
    X(AbrNk, 0, 2, I16)                 /* decimals of the billing, 2 or 3 */    \
    X(AbrWert, 2, 2, I16)                                                        \
    X(Unbenannt4, 4, 105, Bytes)                                                 \
    X(VonLZ, 109, 2, I16)               /* billing selection: from, to ... */    \
    X(BisLZ, 111, 2, I16)                                                        \
    X(VonAZ, 113, 2, I16)                                                        \
    X(BisAZ, 115, 2, I16)                                                        \
    X(VonBTCode, 117, 4, Text)                                                   \
    X(BisBTCode, 121, 4, Text)                                                   \
    X(PosAuswahl1, 125, 14, Bytes)      /* by PosUmfang: from position, mark or number */ \
    X(BisPos, 139, 14, Text)            /* to position */                        \
    X(VonAMBlatt, 153, 8, Text)         /* measurement sheets from, to */        \
    X(BisAMBlatt, 161, 8, Text)                                                  \
    X(VonFa, 169, 2, I16)                                                        \
    X(BisFa, 171, 2, I16)                                                        \
    X(VonPa, 173, 2, I16)                                                        \
    X(BisPa, 175, 2, I16)                                                        \
    X(VonVo, 177, 2, I16)                                                        \
    X(BisVo, 179, 2, I16)                                                        \
    X(VonTa, 181, 2, I16)                                                        \
    X(BisTa, 183, 2, I16)                                                        \
    X(Unbenannt185, 185, 18, Bytes)                                              \
    X(AbrText1, 203, 30, Text)          /* billing text 1 */                     \
    X(AbrText2, 233, 30, Text)          /* billing text 2 */                     \
    X(Unbenannt263, 263, 42, Bytes)                                              \
    X(VarAufloesen, 305, 2, I16)        /* variables resolved; 0 not */          \
    X(PosUmfang, 307, 2, I16)           /* positions: 0 range, 1 mark, 3 number */ \
    X(Unbenannt309, 309, 75, Bytes)
// clang-format on

struct LVAbrechnungsSatz {
    ZK_LVABRECHNUNGSSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVAbrechnungsSatz, kLVSatzLaenge, ZK_LVABRECHNUNGSSATZ_FIELDS)
    static constexpr qint32 kSatzNr = kLVAbrechnungsSatzNr;
};

// The selection `PosAuswahl1` of record 5 when `PosUmfang` is 3: the number
// of the additional offer whose positions are billed.
// clang-format off
#define ZK_LVZUSATZANGEBOTAUSWAHL_FIELDS(X)                                     \
    X(ZANr, 0, 2, I16)                  /* number of the additional offer */     \
    X(Unbenannt2, 2, 12, Bytes)
// clang-format on

struct LVZusatzangebotAuswahl {
    ZK_LVZUSATZANGEBOTAUSWAHL_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVZusatzangebotAuswahl, Field<LVAbrechnungsSatz>("PosAuswahl1").width,
                      ZK_LVZUSATZANGEBOTAUSWAHL_FIELDS)
};

// The number field of an entry of a bill of quantities' conversion table,
// in its two forms: in a group's entry the group's start period, in a rate's
// entry the rate's number as two characters.
// clang-format off
#define ZK_UMRECHNUNGSPERIODE_FIELDS(X)                                          \
    X(Periode, 0, 2, I16)               /* start period of the group */
#define ZK_UMRECHNUNGSSATZNUMMER_FIELDS(X)                                       \
    X(Nummer, 0, 2, Bytes)              /* number of the rate, as text */
// clang-format on

struct UmrechnungsPeriode {
    ZK_UMRECHNUNGSPERIODE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(UmrechnungsPeriode, 2, ZK_UMRECHNUNGSPERIODE_FIELDS)
};

struct UmrechnungsSatzNummer {
    ZK_UMRECHNUNGSSATZNUMMER_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(UmrechnungsSatzNummer, UmrechnungsPeriode::kSize, ZK_UMRECHNUNGSSATZNUMMER_FIELDS)
};

// Header record 6 of a `.PLV`: the head of the project's supplier assessments.
// clang-format off
#define ZK_LVBEURTEILUNGSSATZ_FIELDS(X)                                          \
    X(Unbenannt0, 0, 32, Bytes)                                                  \
    X(BVNummer, 32, 10, Text)           /* number of the building project */     \
    X(BVPlz, 42, 5, Text)               /* its postcode */                       \
    X(Bauherr, 47, 30, Text)            /* the client */                         \
    X(BauherrNummer, 77, 10, Text)      /* the client's number */                \
    X(BauherrPlz, 87, 5, Text)          /* the client's postcode */              \
    X(Bauort, 92, 30, Text)             /* the building site's town */           \
    X(PtrBeurteilungen, 122, 4, I32)    /* chain "l" of the .PLT */              \
    X(Unbenannt126, 126, 258, Bytes)
// clang-format on

struct LVBeurteilungsSatz {
    ZK_LVBEURTEILUNGSSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVBeurteilungsSatz, kLVSatzLaenge, ZK_LVBEURTEILUNGSSATZ_FIELDS)
    static constexpr qint32 kSatzNr = kLVBeurteilungsSatzNr;
};

// Header record 8 of a `.PLV`: the invoice identification of the bill and
// its surcharges.
// clang-format off
#define ZK_LVRECHNUNGSSATZ_FIELDS(X)                                             \
    X(Unbenannt0, 0, 4, Bytes)                                                   \
    X(RechnungsNr, 4, 20, Text)         /* invoice number */                     \
    X(ReKennung, 24, 20, Text)          /* invoice identification (its date) */  \
    X(Rechnungstext, 44, 50, Text)      /* invoice text */                       \
    X(Unbenannt94, 94, 4, Bytes)                                                 \
    X(ZuschlagWert, 98, 8, F64)         /* value of the surcharges */            \
    X(Unbenannt106, 106, 44, Bytes)                                              \
    X(PtrZuschlaege, 150, 4, I32)       /* chain "V" of the ".PAF": surcharges */ \
    X(Unbenannt154, 154, 16, Bytes)                                              \
    X(Brutto, 170, 8, F64)              /* total gross */                        \
    X(Netto, 178, 8, F64)               /* total net */                          \
    X(MitNachlass, 186, 8, F64)         /* total after the reduction */          \
    X(Nachlass, 194, 8, F64)            /* the reduction */                      \
    X(Haftruecklass, 202, 8, F64)       /* retention for defects */              \
    X(Anzahlungen, 210, 8, F64)         /* payments on account */                \
    X(Abzuege, 218, 8, F64)             /* deductions */                         \
    X(Deckungsruecklass, 226, 8, F64)   /* retention for cover */                \
    X(PtrSummentabelle, 234, 4, I32)    /* chain "s" of the .PLT: the summary table */ \
    X(Unbenannt238, 238, 18, Bytes) \
    X(Umsatzsteuer, 256, 8, F64)        /* VAT percent */                        \
    X(UmsatzsteuerBetrag, 264, 8, F64)  /* VAT amount */                         \
    X(Unbenannt272, 272, 105, Bytes) \
    X(PtrAbrechnungstabelle, 377, 4, I32) /* chain "b" of the .PLT: the billing table */ \
    X(Unbenannt381, 381, 3, Bytes)
// clang-format on

struct LVRechnungsSatz {
    ZK_LVRECHNUNGSSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVRechnungsSatz, kLVSatzLaenge, ZK_LVRECHNUNGSSATZ_FIELDS)
    static constexpr qint32 kSatzNr = kLVRechnungsSatzNr;
};

// Header record 9 of a `.PLV`: the order the bill is invoiced on and further
// amounts of the invoice's totals block, with its nine partial amounts.
// clang-format off
#define ZK_LVRECHNUNGSSUMMENSATZ_FIELDS(X)                                        \
    X(Unbenannt0, 0, 170, Bytes)                                                 \
    X(Auftragsnummer, 170, 12, Text)    /* order number */                       \
    X(Auftragsdatum, 182, 12, Text)     /* order date */                         \
    X(NettoOhneVorleistungen, 194, 8, F64) /* total net less prior work */       \
    X(AnzahlungenBrutto, 202, 8, F64)   /* payments on account, gross */         \
    X(Unbenannt210, 210, 99, Bytes)                                              \
    X(Teilbetrag1, 309, 8, F64)         /* partial amounts 1 to 9 */             \
    X(Teilbetrag2, 317, 8, F64)                                                  \
    X(Teilbetrag3, 325, 8, F64)                                                  \
    X(Teilbetrag4, 333, 8, F64)                                                  \
    X(Teilbetrag5, 341, 8, F64)                                                  \
    X(Teilbetrag6, 349, 8, F64)                                                  \
    X(Teilbetrag7, 357, 8, F64)                                                  \
    X(Teilbetrag8, 365, 8, F64)                                                  \
    X(Teilbetrag9, 373, 8, F64)                                                  \
    X(Unbenannt381, 381, 3, Bytes)
// clang-format on

struct LVRechnungsSummenSatz {
    ZK_LVRECHNUNGSSUMMENSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVRechnungsSummenSatz, kLVSatzLaenge, ZK_LVRECHNUNGSSUMMENSATZ_FIELDS)
    static constexpr qint32 kSatzNr = kLVRechnungsSummenSatzNr;
};

// clang-format off
#define ZK_PAVSATZ_FIELDS(X)                                            \
    X(Kenn, 0, 1, Text)                 /* record letter "V" */         \
    X(Nr, 1, 8, Text)                   /* sheet number, the key */     \
    X(Bez, 9, 30, Text)                 /* sheet title */               \
    X(Feld39, 39, 4, Text)              /* sheet key */                 \
    X(Feld43, 43, 2, I16)               /* service-period number */     \
    X(Feld45, 45, 2, I16)               /* AZ number */                 \
    X(Feld47, 47, 2, Bytes)             /* flag field */                \
    X(Feld49, 49, 2, I16)                                               \
    X(Feld51, 51, 2, I16)                                               \
    X(Feld53, 53, 2, I16)                                               \
    X(Feld55, 55, 2, I16)                                               \
    X(Feld57, 57, 2, I16)                                               \
    X(Feld59, 59, 4, I32)               /* chain "F": sheet lines */    \
    X(Feld63, 63, 4, I32)                                               \
    X(Datum, 67, 2, I16)                /* day number */                \
    X(Feld69, 69, 2, I16)                                               \
    X(Anleger, 71, 6, Text)             /* user code */                 \
    X(Feld77, 77, 6, Text)                                              \
    X(Feld83, 83, 8, F64)                                               \
    X(Feld91, 91, 8, F64)                                               \
    X(Feld99, 99, 8, F64)                                               \
    X(Feld107, 107, 2, I16)                                             \
    X(Feld109, 109, 2, I16)                                             \
    X(Feld111, 111, 2, I16)                                             \
    X(Unbenannt113, 113, 8, Bytes)                                      \
    X(Feld121, 121, 4, I32)             /* chain: additional fields */  \
    X(Feld125, 125, 3, Text)            /* 0 bytes in the blank form */
// clang-format on

struct PAVSatz {
    ZK_PAVSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PAVSatz, 128, ZK_PAVSATZ_FIELDS)
};

// The chain line holds the first 108 characters and a 0 byte in place of
// `Abschluss`.
// clang-format off
#define ZK_FOLGEZEILE_FIELDS(X)                                            \
    X(Nummer, 0, 14, Text)              /* number */                       \
    X(Kennbuchstabe, 14, 1, Text)       /* kind letter */                  \
    X(Ganzzahl, 15, 2, I16)                                                \
    X(Text, 17, 52, Text)                                                  \
    X(Zahl, 69, 8, F64)                                                    \
    X(Lang1, 77, 4, I32)                                                   \
    X(Lang2, 81, 4, I32)                                                   \
    X(Text4, 85, 4, Text)                                                  \
    X(Flagnummer1, 89, 2, I16)                                             \
    X(Flagnummer2, 91, 2, I16)                                             \
    X(Flagnummer3, 93, 2, I16)                                             \
    X(Marke, 95, 1, Text)               /* marker */                       \
    X(Zeichen2, 96, 2, Text)            /* 0 bytes in the blank form */    \
    X(Ganzzahl2, 98, 2, I16)                                               \
    X(Lang3, 100, 4, I32)                                                  \
    X(Lang4, 104, 4, I32)                                                  \
    X(Abschluss, 108, 1, Text)          /* not stored in the chain line */
// clang-format on

struct FolgeZeile {
    ZK_FOLGEZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(FolgeZeile, 109, ZK_FOLGEZEILE_FIELDS)
};

// The value block of a standard formula of a measurement line (chain "Ö"
// of the line): the head with the row count, then one `FormelWerteZeile` of
// the formula's five columns for each row.
// clang-format off
#define ZK_FORMELWERTEKOPF_FIELDS(X)                                             \
    X(Zeilen, 0, 2, I16)                /* rows that follow */
#define ZK_FORMELWERTEZEILE_FIELDS(X)                                            \
    X(Spalte1, 0, 8, F64)                                                        \
    X(Spalte2, 8, 8, F64)                                                        \
    X(Spalte3, 16, 8, F64)                                                       \
    X(Spalte4, 24, 8, F64)                                                       \
    X(Spalte5, 32, 8, F64)
// clang-format on

struct FormelWerteKopf {
    ZK_FORMELWERTEKOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(FormelWerteKopf, 2, ZK_FORMELWERTEKOPF_FIELDS)
};

struct FormelWerteZeile {
    ZK_FORMELWERTEZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(FormelWerteZeile, 40, ZK_FORMELWERTEZEILE_FIELDS)
};

// Packed without gaps: two integers, five doubles, a 32-bit integer and a
// 57-character field.
// clang-format off
#define ZK_ZAHLENSATZ_FIELDS(X)                                                   \
    X(Angebot, 0, 2, I16)               /* additional-offer number + 1; 0 free */ \
    X(Stand, 2, 2, I16)                 /* status 0 to 3 */                       \
    X(Menge, 4, 8, F64)                 /* quantity */                            \
    X(Anteil1, 12, 8, F64)              /* price component 1 */                   \
    X(Anteil2, 20, 8, F64)              /* price component 2 */                   \
    X(Anteil3, 28, 8, F64)              /* price component 3 */                   \
    X(Anteil4, 36, 8, F64)              /* price component 4 */                   \
    X(Feld44, 44, 4, I32)                                                         \
    X(Feld48, 48, 57, Bytes)
// clang-format on

struct ZahlenSatz {
    ZK_ZAHLENSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(ZahlenSatz, 105, ZK_ZAHLENSATZ_FIELDS)
};

// One surcharge line of the billing, chain "V" of the ".PAF" (its head in
// `LVRechnungsSatz::PtrZuschlaege`), 109 characters.
// clang-format off
#define ZK_PAFZUSCHLAGZEILE_FIELDS(X)                                            \
    X(Name, 0, 43, Text)                /* name */                               \
    X(Wert, 43, 8, F64)                 /* value */                              \
    X(Art, 51, 1, Text)                 /* "B" an amount, "%" a percentage */    \
    X(Unbenannt52, 52, 57, Bytes)
// clang-format on

struct PAFZuschlagZeile {
    ZK_PAFZUSCHLAGZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PAFZuschlagZeile, 109, ZK_PAFZUSCHLAGZEILE_FIELDS)
};

// One line of the additional-offer register, chain "z" of the ".PLT" (its
// head in `LVKopfSatz::PtrZusatzangebote`).
// clang-format off
#define ZK_ZUSATZANGEBOTZEILE_FIELDS(X)                                          \
    X(Nummer, 0, 2, I16)                /* number of the additional offer */     \
    X(Titel, 2, 43, Text)               /* title */                              \
    X(Kennung, 45, 1, Text)             /* code letter */                        \
    X(Datum, 46, 4, I32)                /* day number */                         \
    X(Reserve, 50, 67, Reserve)
// clang-format on

struct ZusatzangebotZeile {
    ZK_ZUSATZANGEBOTZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(ZusatzangebotZeile, 117, ZK_ZUSATZANGEBOTZEILE_FIELDS)
};

// Blank position: texts blank, numbers 0, flag bits and reserve 0 bytes.
void LVPositionLeeren(LVPosSatz& satz);
// Blank sheet: texts blank (the record letter too), numbers 0, the flag field
// and the closing 3 characters 0 bytes.
void PAVSatzLeeren(PAVSatz& satz);
// Blank line: texts blank, numbers 0, `Zeichen2` and `Abschluss` 0 bytes.
void FolgeZeileLeeren(FolgeZeile& zeile);

// The five values of a row of a formula's value block, column 1 first, and
// the row of five values.
std::array<double, 5> FormelWerte(const FormelWerteZeile& zeile);
FormelWerteZeile FormelWerteZeileAus(const std::array<double, 5>& werte);
// Blank entry: every number 0, the 57 characters 0 bytes.
void ZahlenSatzLeeren(ZahlenSatz& satz);

// The front of record 2 of a bill of quantities' bidder-prices file
// (".PVF"): the number of bidders. The file's records are of the length the
// file states; only this front is known by name.
// clang-format off
#define ZK_PVFKOPF_FIELDS(X)                                                      \
    X(Unbenannt0, 0, 28, Bytes)                                                   \
    X(BieterAnzahl, 28, 2, I16)         /* bidders in the file */
// clang-format on

struct PVFKopf {
    ZK_PVFKOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PVFKopf, 30, ZK_PVFKOPF_FIELDS)
};

// A position's record of the ".PVF" holds one entry per bidder, the entry of
// bidder n at `kPVFEintraegeAb` + n * `PVFBieterEintrag::kSize`; of an entry
// only the start of its text chain ("P" in the ".PLT") is known by name.
inline constexpr int kPVFEintraegeAb = 12;
// clang-format off
#define ZK_PVFBIETEREINTRAG_FIELDS(X)                                             \
    X(Unbenannt0, 0, 49, Bytes)                                                   \
    X(PtrText, 49, 4, I32)              /* chain "P": the entry's text */
// clang-format on

struct PVFBieterEintrag {
    ZK_PVFBIETEREINTRAG_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PVFBieterEintrag, 53, ZK_PVFBIETEREINTRAG_FIELDS)
};

// The additional fields of one position: one record of 282 characters, kept
// as a chain of letter "F" in the bill's ".PLT" (3 lines of 103), whose first
// block the position holds. The blank form is blanks, with 0 bytes for the
// Excel row and the four chain starts.
// clang-format off
#define ZK_LVZUSATZFELDERSATZ_FIELDS(X)                                             \
    X(AuftragsNummer, 0, 30, Text)      /* order number of outside customer 1 */    \
    X(BestellNummer, 30, 30, Text)      /* its purchase-order number */             \
    X(SDAuftrag, 60, 30, Text)          /* SD order of outside customer 2 */        \
    X(SDAuftragPos, 90, 30, Text)       /* its SD order position */                 \
    X(SAPBestellnr, 120, 30, Text)      /* its SAP purchase-order number */         \
    X(ZizoGliederung, 150, 2, Text)     /* ZIZO: structure */                       \
    X(Unbenannt152, 152, 8, Text)                                                   \
    X(ZizoPNr, 160, 14, Text)           /* ZIZO: position number */                 \
    X(Unbenannt174, 174, 6, Text)                                                   \
    X(ZizoVariante, 180, 1, Text)       /* ZIZO: variant */                         \
    X(Unbenannt181, 181, 9, Text)                                                   \
    X(ZizoExcelZeile, 190, 4, I32)      /* ZIZO: Excel row; four blanks read 0 */   \
    X(COAuftrag, 194, 30, Text)         /* CO order of outside customer 2 */        \
    X(PtrKommentar, 224, 4, I32)        /* chain: comment */                        \
    X(PtrLangtext, 228, 4, I32)         /* chain: long text */                      \
    X(PtrAenderungen, 232, 4, I32)      /* chain: changes */                        \
    X(PtrLangtextZwSpr, 236, 4, I32)    /* chain: long text, second language */     \
    X(VidivuPsp, 240, 15, Text)         /* VIDIVU: project structure element */     \
    X(VidivuStatus, 255, 2, Text)       /* VIDIVU: status */                        \
    X(VidivuRisk, 257, 2, Text)         /* VIDIVU: risk */                          \
    X(LBErweiterung, 259, 23, Text)     /* extension of the LB number */
// clang-format on

struct LVZusatzfelderSatz {
    ZK_LVZUSATZFELDERSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVZusatzfelderSatz, 282, ZK_LVZUSATZFELDERSATZ_FIELDS)
};

// One additional field of a whole bill of quantities: a line of chain "i"
// of the bill's ".PLT" (no owner key), whose first block header record 2
// holds (`PtrZusatzfelder`). The rest of the line is blanks.
// clang-format off
#define ZK_LVZUSATZFELDZEILE_FIELDS(X)                                              \
    X(Name, 0, 30, Text)                /* name of the field */                     \
    X(Wert, 30, 60, Text)               /* its value */                             \
    X(Unbenannt90, 90, 27, Text)
// clang-format on

struct LVZusatzfeldZeile {
    ZK_LVZUSATZFELDZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LVZusatzfeldZeile, 117, ZK_LVZUSATZFELDZEILE_FIELDS)
};

}  // namespace GLTyp
