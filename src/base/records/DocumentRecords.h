// Header records of the documents of a project, and the position line.
//
// One header per document in the header file of its kind: quotes, orders,
// invoices, purchase orders, delivery notes and appointments, each kept
// sorted by its 10-character document number. The header holds the first
// block of every chain of the document in the project's chain file; the
// positions are one such chain of position lines.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_ANBOTKOPF_FIELDS(X)                                                     \
    X(Nr, 0, 10, Text)                  /* quote number, the key */                \
    X(Tit, 10, 40, Text)                /* title */                                \
    X(KdNr, 50, 10, Text)               /* customer match code */                  \
    X(Adr1, 60, 40, Text)               /* name line 1 */                          \
    X(Adr2, 100, 40, Text)              /* name line 2 */                          \
    X(Adr3, 140, 40, Text)              /* name line 3 */                          \
    X(Str, 180, 40, Text)               /* street */                               \
    X(Plz, 220, 7, Text)                /* postcode */                             \
    X(Ort1, 227, 40, Text)              /* town line 1 */                          \
    X(Ort2, 267, 40, Text)              /* town line 2 */                          \
    X(Zei, 307, 10, Text)               /* sign */                                 \
    X(Dat, 317, 4, I32)                 /* quote date */                           \
    X(AOrt, 321, 15, Text)              /* place of issue */                       \
    X(ZuLo, 336, 8, F64)                /* surcharge percent on the wage share */  \
    X(ZuSo, 344, 8, F64)                /* surcharge percent on the other share */ \
    X(Mwst, 352, 8, F64)                /* VAT rate */                             \
    X(Waeh, 360, 2, I16)                /* currency option */                      \
    X(pa, 362, 2, I16)                  /* price display */                        \
    X(Rund, 364, 2, I16)                /* price rounding */                       \
    X(RabJN, 366, 2, I16)               /* discount calculation on */              \
    X(Bet, 368, 8, F64)                 /* total amount */                         \
    X(PtrTxA, 376, 4, I32)              /* chain "a": header text */               \
    X(PtrPos, 380, 4, I32)              /* chain "A": positions */                 \
    X(PtrDrOpt, 384, 4, I32)            /* chain: print options */                 \
    X(Stat, 388, 2, I16)                /* status */                               \
    X(RabShow, 390, 2, I16)             /* discounts shown on printouts */         \
    X(BauVorh, 392, 10, Text)           /* construction project reference */       \
    X(EriDat, 402, 4, I32)              /* a further date */                       \
    X(PtrNotiz, 406, 4, I32)            /* chain "n": note */                      \
    X(Bit, 410, 4, Bytes)               /* flag bits */                            \
    X(PtrGlob, 414, 4, I32)             /* chain "g": calculation variables */     \
    X(Lock, 418, 6, Text)               /* lock field */                           \
    X(Adr4, 424, 40, Text)              /* further address line */                 \
    X(PtrDrForm, 464, 4, I32)           /* chain: print form */                    \
    X(LandID, 468, 2, Text)             /* country code */                         \
    X(PtrCRM, 470, 4, I32)              /* chain: CRM opportunity id */            \
    X(FWaeh, 474, 3, Text)              /* foreign currency code */                \
    X(FWaehF, 477, 8, F64)              /* foreign currency factor */              \
    X(ZusNr, 485, 10, Text)             /* further reference number */             \
    X(ZusDat, 495, 4, I32)              /* further date */                         \
    X(Reserve, 499, 13, Reserve)
// clang-format on

struct AnbotKopf {
    ZK_ANBOTKOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(AnbotKopf, 512, ZK_ANBOTKOPF_FIELDS)
};

// clang-format off
#define ZK_AUFTRAGKOPF_FIELDS(X)                                                   \
    X(Nr, 0, 10, Text)                  /* order number, the key */                \
    X(Tit, 10, 40, Text)                /* title */                                \
    X(KdNr, 50, 10, Text)               /* customer match code */                  \
    X(UIDNr, 60, 14, Text)              /* VAT number of the customer */           \
    X(Adr1, 74, 40, Text)               /* name line 1 */                          \
    X(Adr2, 114, 40, Text)              /* name line 2 */                          \
    X(Adr3, 154, 40, Text)              /* name line 3 */                          \
    X(Adr4, 194, 40, Text)              /* name line 4 */                          \
    X(Str, 234, 40, Text)               /* street */                               \
    X(Plz, 274, 7, Text)                /* postcode */                             \
    X(Ort1, 281, 40, Text)              /* town line 1 */                          \
    X(Ort2, 321, 40, Text)              /* town line 2 */                          \
    X(Zei, 361, 10, Text)               /* sign */                                 \
    X(Dat, 371, 4, I32)                 /* order date */                           \
    X(AOrt, 375, 15, Text)              /* place of issue */                       \
    X(ZuLo, 390, 8, F64)                /* surcharge percent on the wage share */  \
    X(ZuSo, 398, 8, F64)                /* surcharge percent on the other share */ \
    X(Mwst, 406, 8, F64)                /* VAT rate */                             \
    X(Waeh, 414, 2, I16)                /* currency option */                      \
    X(pa, 416, 2, I16)                  /* price display */                        \
    X(Rund, 418, 2, I16)                /* price rounding */                       \
    X(RabJN, 420, 2, I16)               /* discount calculation on */              \
    X(Bet, 422, 8, F64)                 /* total amount */                         \
    X(PtrTxD, 430, 4, I32)              /* chain "d": header text */               \
    X(PtrPos, 434, 4, I32)              /* chain "G": positions */                 \
    X(PtrDrOpt, 438, 4, I32)            /* chain: print options */                 \
    X(Stat, 442, 2, I16)                /* status */                               \
    X(RabShow, 444, 2, I16)             /* discounts shown on printouts */         \
    X(BauVorh, 446, 10, Text)           /* construction project reference */       \
    X(PtrTxE, 456, 4, I32)              /* chain "e": second header text */        \
    X(Bit, 460, 4, Bytes)               /* flag bits */                            \
    X(Lock, 464, 6, Text)               /* lock field */                           \
    X(PtrDrForm, 470, 4, I32)           /* chain: print form */                    \
    X(LandID, 474, 2, Text)             /* country code */                         \
    X(PtrCRM, 476, 4, I32)              /* chain: CRM opportunity id */            \
    X(FWaeh, 480, 3, Text)              /* foreign currency code */                \
    X(FWaehF, 483, 8, F64)              /* foreign currency factor */              \
    X(Reserve, 491, 21, Reserve)
// clang-format on

struct AuftragKopf {
    ZK_AUFTRAGKOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(AuftragKopf, 512, ZK_AUFTRAGKOPF_FIELDS)
};

// clang-format off
#define ZK_RECHNUNGKOPF_FIELDS(X)                                                  \
    X(Nr, 0, 10, Text)                  /* invoice number, the key */              \
    X(Tit, 10, 40, Text)                /* title */                                \
    X(KdNr, 50, 10, Text)               /* customer match code */                  \
    X(UIDNr, 60, 12, Text)              /* VAT number, characters 1-12 */          \
    X(RAdr1, 72, 40, Text)              /* invoice address, name line 1 */         \
    X(RAdr2, 112, 40, Text)             /* name line 2 */                          \
    X(RAdr3, 152, 40, Text)             /* name line 3 */                          \
    X(RStr, 192, 40, Text)              /* street */                               \
    X(RPlz, 232, 7, Text)               /* postcode */                             \
    X(ROrt1, 239, 40, Text)             /* town line 1 */                          \
    X(ROrt2, 279, 40, Text)             /* town line 2 */                          \
    X(LKdNr, 319, 10, Text)             /* match code of the second address */     \
    X(lADR1, 329, 40, Text)             /* second address, name line 1 */          \
    X(lADR2, 369, 40, Text)             /* name line 2 */                          \
    X(lADR3, 409, 40, Text)             /* name line 3 */                          \
    X(LStr, 449, 40, Text)              /* street */                               \
    X(LPlz, 489, 7, Text)               /* postcode */                             \
    X(LOrt1, 496, 40, Text)             /* town line 1 */                          \
    X(LOrt2, 536, 40, Text)             /* town line 2 */                          \
    X(Zei, 576, 10, Text)               /* sign */                                 \
    X(Dat, 586, 4, I32)                 /* invoice date */                         \
    X(Dat2, 590, 4, I32)                /* second date */                          \
    X(Ort, 594, 15, Text)               /* place of issue */                       \
    X(ZuLo, 609, 8, F64)                /* surcharge percent on the wage share */  \
    X(ZuSo, 617, 8, F64)                /* surcharge percent on the other share */ \
    X(Mwst, 625, 8, F64)                /* VAT rate */                             \
    X(Waeh, 633, 2, I16)                /* currency option */                      \
    X(pa, 635, 2, I16)                  /* price display */                        \
    X(Rund, 637, 2, I16)                /* price rounding */                       \
    X(RabJN, 639, 2, I16)               /* discount calculation on */              \
    X(Versa, 641, 10, Text)                                                        \
    X(RBet, 651, 8, F64)                /* invoice amount */                       \
    X(ZBet, 659, 8, F64)                /* amount paid */                          \
    X(SKo, 667, 8, F64)                 /* cash discount written off */            \
    X(PDat, 675, 4, I32)                /* payment date */                         \
    X(IDat, 679, 4, I32)                /* further date of the payment state */    \
    X(ManMa, 683, 2, I16)               /* dunning mark, -1 marked */              \
    X(PtrTxF, 685, 4, I32)              /* chain "f": text "Für" */                \
    X(PtrTxL, 689, 4, I32)              /* chain "l": service period text */       \
    X(PtrTxV, 693, 4, I32)              /* chain "v": contract basis text */       \
    X(PtrTxR, 697, 4, I32)              /* chain "r": invoice documents text */    \
    X(PtrPos, 701, 4, I32)              /* chain "R": positions */                 \
    X(PtrDrOpt, 705, 4, I32)            /* chain: print options */                 \
    X(ReArt, 709, 2, I16)               /* invoice kind */                         \
    X(ManStuf, 711, 2, I16)             /* dunning level */                        \
    X(ManDat, 713, 2, I16)              /* dunning day number */                   \
    X(BauVorh, 715, 10, Text)           /* construction project reference */       \
    X(Bit, 725, 2, Bytes)               /* flag bits; bit 1 cancelled */           \
    X(RabShow, 727, 2, I16)             /* discounts shown on printouts */         \
    X(ESch, 729, 2, I16)                                                           \
    X(LZv, 731, 2, Text)                /* "0" when new */                         \
    X(LZb, 733, 2, Text)                /* "0" when new */                         \
    X(KstNr, 735, 20, Text)             /* cost centre number */                   \
    X(PtrKd, 755, 4, I32)               /* chain: customer data */                 \
    X(Lock, 759, 6, Text)               /* lock field */                           \
    X(UIDNr2, 765, 4, Text)             /* VAT number, characters 13-16 */         \
    X(RAdr4, 769, 40, Text)             /* invoice address, name line 4 */         \
    X(PtrDrForm, 809, 4, I32)           /* chain: print form */                    \
    X(RLndCode, 813, 2, Text)           /* country code of the invoice address */  \
    X(LLndCode, 815, 2, Text)           /* country code of the second address */   \
    X(BasAnb, 817, 10, Text)            /* quote the invoice was made from */      \
    X(VersFlag, 827, 2, I16)            /* sent flag, -1 sent */                   \
    X(PtrCRM, 829, 4, I32)              /* chain: CRM opportunity id */            \
    X(FWaeh, 833, 3, Text)              /* foreign currency code */                \
    X(FWaehF, 836, 8, F64)              /* foreign currency factor */              \
    X(NrVerweis, 844, 10, Text)         /* referenced invoice */                   \
    X(Feld854, 854, 6, Text)            /* blank when new */                       \
    X(Stunden, 860, 8, F64)             /* hours of work, 0 when new */            \
    X(Reserve, 868, 28, Reserve)
// clang-format on

struct RechnungKopf {
    ZK_RECHNUNGKOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(RechnungKopf, 896, ZK_RECHNUNGKOPF_FIELDS)
};

// clang-format off
#define ZK_BESTELLUNGKOPF_FIELDS(X)                                                         \
    X(Nr, 0, 10, Text)                  /* purchase-order number, the key */                \
    X(Tit, 10, 40, Text)                /* title */                                         \
    X(KdNr, 50, 10, Text)               /* supplier match code */                           \
    X(Adr1, 60, 40, Text)               /* name line 1 */                                   \
    X(Adr2, 100, 40, Text)              /* name line 2 */                                   \
    X(Adr3, 140, 40, Text)              /* name line 3 */                                   \
    X(Str, 180, 40, Text)               /* street */                                        \
    X(Plz, 220, 7, Text)                /* postcode */                                      \
    X(Ort1, 227, 40, Text)              /* town line 1 */                                   \
    X(Ort2, 267, 40, Text)              /* town line 2 */                                   \
    X(LKdNr, 307, 10, Text)             /* delivery address: match code */                  \
    X(LUIDNr, 317, 12, Text)            /* VAT number, characters 1-12 */                   \
    X(LAdr1, 329, 40, Text)             /* name line 1 */                                   \
    X(LAdr2, 369, 40, Text)             /* name line 2 */                                   \
    X(LAdr3, 409, 40, Text)             /* name line 3 */                                   \
    X(LStr, 449, 40, Text)              /* street */                                        \
    X(LPlz, 489, 7, Text)               /* postcode */                                      \
    X(LOrt1, 496, 40, Text)             /* town line 1 */                                   \
    X(LOrt2, 536, 40, Text)             /* town line 2 */                                   \
    X(WKdNr, 576, 10, Text)             /* third address: match code */                     \
    X(WUIDNr, 586, 12, Text)            /* VAT number, characters 1-12 */                   \
    X(WAdr1, 598, 40, Text)             /* name line 1 */                                   \
    X(WAdr2, 638, 40, Text)             /* name line 2 */                                   \
    X(WAdr3, 678, 40, Text)             /* name line 3 */                                   \
    X(WStr, 718, 40, Text)              /* street */                                        \
    X(WPlz, 758, 7, Text)               /* postcode */                                      \
    X(WOrt1, 765, 40, Text)             /* town line 1 */                                   \
    X(WOrt2, 805, 40, Text)             /* town line 2 */                                   \
    X(Zei, 845, 10, Text)               /* sign */                                          \
    X(Dat, 855, 4, I32)                 /* purchase-order date */                           \
    X(Dat2, 859, 4, I32)                /* second date */                                   \
    X(Ort0, 863, 15, Text)                                                                  \
    X(AOrt, 878, 15, Text)              /* place of issue */                                \
    X(ZuLo, 893, 8, F64)                /* surcharge percent on the wage share */           \
    X(ZuSo, 901, 8, F64)                /* surcharge percent on the other share */          \
    X(Mwst, 909, 8, F64)                /* VAT rate */                                      \
    X(Waeh, 917, 2, I16)                /* currency option */                               \
    X(pa, 919, 2, I16)                  /* price display */                                 \
    X(Rund, 921, 2, I16)                /* price rounding */                                \
    X(RabJN, 923, 2, I16)               /* discount calculation on */                       \
    X(Ref, 925, 10, Text)                                                                   \
    X(Bet, 935, 8, F64)                 /* total amount */                                  \
    X(PtrTxI, 943, 4, I32)              /* chain "i": delivery dates text */                \
    X(PtrTxB, 947, 4, I32)              /* chain "b": order basis text */                   \
    X(PtrTxO, 951, 4, I32)              /* chain "o": site description text */              \
    X(PtrPos, 955, 4, I32)              /* chain "B": positions */                          \
    X(PtrDrOpt, 959, 4, I32)            /* chain: print options */                          \
    X(Stat, 963, 2, I16)                /* status */                                        \
    X(RabShow, 965, 2, I16)             /* discounts shown on printouts */                  \
    X(Lock, 967, 6, Text)               /* lock field */                                    \
    X(LUIDNr2, 973, 4, Text)            /* delivery address VAT number, characters 13-16 */ \
    X(WUIDNr2, 977, 4, Text)            /* third address VAT number, characters 13-16 */    \
    X(PtrDrForm, 981, 4, I32)           /* chain: print form */                             \
    X(LandID, 985, 2, Text)             /* country code of the ordering address */          \
    X(LLandID, 987, 2, Text)            /* country code of the delivery address */          \
    X(WLandID, 989, 2, Text)            /* country code of the third address */             \
    X(FWaeh, 991, 3, Text)              /* foreign currency code */                         \
    X(FWaehF, 994, 8, F64)              /* foreign currency factor */                       \
    X(Reserve, 1002, 22, Reserve)
// clang-format on

struct BestellungKopf {
    ZK_BESTELLUNGKOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(BestellungKopf, 1024, ZK_BESTELLUNGKOPF_FIELDS)
};

// clang-format off
#define ZK_LIEFERSCHEINKOPF_FIELDS(X)                                             \
    X(Nr, 0, 10, Text)                  /* delivery-note number, the key */       \
    X(AKdNr, 10, 10, Text)              /* address A: match code */               \
    X(AAdr1, 20, 40, Text)              /* name line 1 */                         \
    X(AAdr2, 60, 40, Text)              /* name line 2 */                         \
    X(AAdr3, 100, 40, Text)             /* name line 3 */                         \
    X(AStr, 140, 40, Text)              /* street */                              \
    X(APlz, 180, 7, Text)               /* postcode */                            \
    X(AOrt1, 187, 40, Text)             /* town line 1 */                         \
    X(AOrt2, 227, 40, Text)             /* town line 2 */                         \
    X(EKdNr, 267, 10, Text)             /* address E: match code */               \
    X(EAdr1, 277, 40, Text)             /* name line 1 */                         \
    X(EAdr2, 317, 40, Text)             /* name line 2 */                         \
    X(EAdr3, 357, 40, Text)             /* name line 3 */                         \
    X(EStr, 397, 40, Text)              /* street */                              \
    X(EPlz, 437, 7, Text)               /* postcode */                            \
    X(EOrt1, 444, 40, Text)             /* town line 1 */                         \
    X(EOrt2, 484, 40, Text)             /* town line 2 */                         \
    X(RKdNr, 524, 10, Text)             /* address R: match code */               \
    X(RAdr1, 534, 40, Text)             /* name line 1 */                         \
    X(RAdr2, 574, 40, Text)             /* name line 2 */                         \
    X(RAdr3, 614, 40, Text)             /* name line 3 */                         \
    X(RStr, 654, 40, Text)              /* street */                              \
    X(RPlz, 694, 7, Text)               /* postcode */                            \
    X(ROrt1, 701, 40, Text)             /* town line 1 */                         \
    X(ROrt2, 741, 40, Text)             /* town line 2 */                         \
    X(Dat, 781, 4, I32)                 /* delivery date */                       \
    X(Vers, 785, 10, Text)                                                        \
    X(Bearb, 795, 10, Text)             /* clerk */                               \
    X(PtrPos, 805, 4, I32)              /* chain "L": positions */                \
    X(PtrDrOpt, 809, 4, I32)            /* chain: print options */                \
    X(Baust, 813, 10, Text)             /* construction site reference */         \
    X(ReNr, 823, 10, Text)              /* invoice made from the delivery note */ \
    X(Bit, 833, 4, Bytes)               /* flag bits */                           \
    X(PtrDrForm, 837, 4, I32)           /* chain: print form */                   \
    X(ALandID, 841, 2, Text)            /* country code of address A */           \
    X(ELandID, 843, 2, Text)            /* country code of address E */           \
    X(Reserve, 845, 179, Reserve)
// clang-format on

struct LieferscheinKopf {
    ZK_LIEFERSCHEINKOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LieferscheinKopf, 1024, ZK_LIEFERSCHEINKOPF_FIELDS)
};

// clang-format off
#define ZK_TERMINKOPF_FIELDS(X)                                                \
    X(Nr, 0, 10, Text)                  /* appointment number, the key */      \
    X(KdNr, 10, 10, Text)               /* customer match code */              \
    X(Name1, 20, 40, Text)              /* name line 1 */                      \
    X(Name2, 60, 40, Text)              /* name line 2 */                      \
    X(Name3, 100, 40, Text)             /* name line 3 */                      \
    X(ZHd, 140, 40, Text)               /* attention line */                   \
    X(Str, 180, 40, Text)               /* street */                           \
    X(Plz, 220, 7, Text)                /* postcode */                         \
    X(Ort1, 227, 40, Text)              /* town line 1 */                      \
    X(Ort2, 267, 40, Text)              /* town line 2 */                      \
    X(Tel, 307, 40, Text)               /* telephone */                        \
    X(Fax, 347, 40, Text)               /* fax */                              \
    X(BStatus, 387, 2, I16)             /* work status */                      \
    X(VStatus, 389, 2, I16)             /* settlement status */                \
    X(ADat, 391, 4, I32)                /* day the appointment was entered */  \
    X(AZeit, 395, 4, I32)               /* time the appointment was entered */ \
    X(Zei, 399, 20, Text)               /* sign */                             \
    X(TDat, 419, 4, I32)                /* appointment date */                 \
    X(TZeit, 423, 4, I32)               /* appointment time */                 \
    X(TLaenge, 427, 30, Text)           /* duration */                         \
    X(TErl, 457, 30, Text)              /* person who carries it out */        \
    X(TTref, 487, 50, Text)             /* meeting point */                    \
    X(PtrTxU, 537, 4, I32)              /* chain "u": note */                  \
    X(LandID, 541, 2, Text)             /* country code */                     \
    X(Reserve, 543, 225, Reserve)
// clang-format on

struct TerminKopf {
    ZK_TERMINKOPF_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(TerminKopf, 768, ZK_TERMINKOPF_FIELDS)
};

// clang-format off
#define ZK_POSSATZ_FIELDS(X)                                                        \
    X(ArtNr, 0, 15, Text)               /* article or position number */            \
    X(ArtBez, 15, 43, Text)             /* short text */                            \
    X(Wp, 58, 1, Text)                  /* "W" an alternative position */           \
    X(Mg, 59, 8, F64)                   /* quantity */                              \
    X(EH, 67, 4, Text)                  /* unit */                                  \
    X(Lo, 71, 8, F64)                   /* wage share of the unit price */          \
    X(So, 79, 8, F64)                   /* other share of the unit price */         \
    X(EP, 87, 8, F64)                   /* unit price */                            \
    X(WGr, 95, 2, I16)                  /* goods-group number */                    \
    X(Rab, 97, 8, F64)                  /* discount in percent */                   \
    X(PtrTx, 105, 4, I32)               /* chain "t": long text, 0 none */          \
    X(PtrMg, 109, 4, I32)               /* chain "m": quantity calculation */       \
    X(PtrEp, 113, 4, I32)               /* chain "p": price calculation */          \
    X(KoA, 117, 2, I16)                 /* cost-type number */                      \
    X(VerArt, 119, 1, Text)             /* settlement kind */                       \
    X(EKPreis, 120, 8, F64)             /* purchase price per unit */               \
    X(UstGr, 128, 2, I16)               /* VAT group, 0 to 99 */                    \
    X(Art, 130, 1, Text)                /* kind code of the position */             \
    X(ZTyp, 131, 2, Text)               /* row type: blanks, "*", "T", "Z", "U", "SZ", "SG" */
// clang-format on

// One position of a quote, order, invoice, purchase order or delivery note:
// the packed line of the document's positions chain (133 bytes; the chain
// payload adds 6 bytes of value 0) and the form in which windows and
// printers hold it. A document's positions are a list with index 1 upward.
struct PosSatz {
    ZK_POSSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PosSatz, 133, ZK_POSSATZ_FIELDS)
};
using PosZeile = PosSatz;

// One line of a position's calculation chains in the ".Z5F" (the quantity
// calculation "m", the price calculation "p"), 149 characters: the formula
// and its result.
// clang-format off
#define ZK_POSRECHENZEILE_FIELDS(X)                                                 \
    X(Ansatz, 0, 52, Text)              /* the formula as entered */                \
    X(Ergebnis, 52, 8, F64)             /* its result */                            \
    X(Unbenannt60, 60, 89, Bytes)
// clang-format on

struct PosRechenZeile {
    ZK_POSRECHENZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(PosRechenZeile, 149, ZK_POSRECHENZEILE_FIELDS)
};

// The customer data of an invoice: the front of the one 149-character line
// of its chain in the ".Z5F" (the rest of the line is 0 bytes).
// clang-format off
#define ZK_KUNDENDATENZEILE_FIELDS(X)                                              \
    X(Nummer, 0, 2, I16)                /* customer-data number */                  \
    X(Kategorie, 2, 6, Text)            /* category */                              \
    X(Seit, 8, 4, I32)                  /* since, day number; 0 none */
// clang-format on

struct KundenDatenZeile {
    ZK_KUNDENDATENZEILE_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(KundenDatenZeile, 12, ZK_KUNDENDATENZEILE_FIELDS)
};

}  // namespace GLTyp

namespace modZk4_01 {

// The blank header of each kind: every text blank (the invoice's `LZv` and
// `LZb` hold "0"), every number 0, the bit fields and the reserve 0 bytes.
void AnbotKopfLeeren(GLTyp::AnbotKopf& kopf);
void AuftragKopfLeeren(GLTyp::AuftragKopf& kopf);
void RechnungKopfLeeren(GLTyp::RechnungKopf& kopf);
void BestellungKopfLeeren(GLTyp::BestellungKopf& kopf);
void LieferscheinKopfLeeren(GLTyp::LieferscheinKopf& kopf);
void TerminKopfLeeren(GLTyp::TerminKopf& kopf);

// The blank position: every text blank, every number and chain start 0.
void PositionLeeren(GLTyp::PosSatz& position);

}  // namespace modZk4_01
