// The document headers of the earlier file generation, as the conversion to
// the current files reads them.
//
// One type per kind (quote, invoice, purchase order, delivery note,
// appointment); each field is named after the field of the current header
// it becomes ("ZuLo to RabShow": a block of numbers that becomes those
// fields). Texts are narrower than today's; the reserve is not read.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_ANBOTKOPFV2_FIELDS(X)                                                      \
    X(Nr, 0, 10, Text)                                                                 \
    X(Tit, 10, 40, Text)                                                               \
    X(KdNr, 50, 10, Text)                                                              \
    X(Adr1, 60, 30, Text)                                                              \
    X(Adr2, 90, 30, Text)                                                              \
    X(Adr3, 120, 30, Text)                                                             \
    X(Str, 150, 30, Text)                                                              \
    X(Plz, 180, 7, Text)                                                               \
    X(Ort1, 187, 30, Text)                                                             \
    X(Ort2, 217, 30, Text)                                                             \
    X(Zei, 247, 10, Text)                                                              \
    X(Dat, 257, 4, Bytes)                                                              \
    X(AOrt, 261, 15, Text)                                                             \
    X(ZuLo, 276, 56, Bytes)             /* ZuLo to RabShow */                          \
    X(BauVorh, 332, 10, Text)                                                          \
    X(EriDat, 342, 8, Bytes)            /* EriDat to PtrNotiz */                       \
    X(Bit, 350, 4, Text)                                                               \
    X(PtrGlob, 354, 4, Bytes)                                                          \
    X(Reserve, 358, 154, Reserve)
// clang-format on

struct AnbotKopfV2 {
    ZK_ANBOTKOPFV2_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(AnbotKopfV2, 512, ZK_ANBOTKOPFV2_FIELDS)
};

// clang-format off
#define ZK_RECHNUNGKOPFV2_FIELDS(X)                                                   \
    X(Nr, 0, 10, Text)                                                                 \
    X(Tit, 10, 40, Text)                                                               \
    X(KdNr, 50, 10, Text)                                                              \
    X(UIDNr, 60, 12, Text)                                                             \
    X(RAdr1, 72, 30, Text)                                                             \
    X(RAdr2, 102, 30, Text)                                                            \
    X(RAdr3, 132, 30, Text)                                                            \
    X(RStr, 162, 30, Text)                                                             \
    X(RPlz, 192, 7, Text)                                                              \
    X(ROrt1, 199, 30, Text)                                                            \
    X(ROrt2, 229, 30, Text)                                                            \
    X(LKdNr, 259, 10, Text)                                                            \
    X(lADR1, 269, 30, Text)                                                            \
    X(lADR2, 299, 30, Text)                                                            \
    X(lADR3, 329, 30, Text)                                                            \
    X(LStr, 359, 30, Text)                                                             \
    X(LPlz, 389, 7, Text)                                                              \
    X(LOrt1, 396, 30, Text)                                                            \
    X(LOrt2, 426, 30, Text)                                                            \
    X(Zei, 456, 10, Text)                                                              \
    X(Dat, 466, 8, Bytes)               /* Dat to Dat2 */                              \
    X(Ort, 474, 15, Text)                                                              \
    X(ZuLo, 489, 32, Bytes)             /* ZuLo to RabJN */                            \
    X(Versa, 521, 10, Text)                                                            \
    X(RBet, 531, 34, Bytes)             /* RBet to ManMa */                            \
    X(PtrTxF, 565, 30, Bytes)           /* PtrTxF to ManDat */                         \
    X(BauVorh, 595, 10, Text)                                                          \
    X(Bit, 605, 2, Text)                                                               \
    X(RabShow, 607, 4, Bytes)           /* RabShow to ESch */                          \
    X(LZv, 611, 2, Text)                                                               \
    X(LZb, 613, 2, Text)                                                               \
    X(KstNr, 615, 20, Text)                                                            \
    X(PtrKd, 635, 4, Bytes)                                                            \
    X(Reserve, 639, 1, Reserve)
// clang-format on

struct RechnungKopfV2 {
    ZK_RECHNUNGKOPFV2_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(RechnungKopfV2, 640, ZK_RECHNUNGKOPFV2_FIELDS)
};

// clang-format off
#define ZK_BESTELLUNGKOPFV2_FIELDS(X)                                                 \
    X(Nr, 0, 10, Text)                                                                 \
    X(Tit, 10, 40, Text)                                                               \
    X(KdNr, 50, 10, Text)                                                              \
    X(Adr1, 60, 30, Text)                                                              \
    X(Adr2, 90, 30, Text)                                                              \
    X(Adr3, 120, 30, Text)                                                             \
    X(Str, 150, 30, Text)                                                              \
    X(Plz, 180, 7, Text)                                                               \
    X(Ort1, 187, 30, Text)                                                             \
    X(Ort2, 217, 30, Text)                                                             \
    X(LKdNr, 247, 10, Text)                                                            \
    X(LUIDNr, 257, 12, Text)                                                           \
    X(LAdr1, 269, 30, Text)                                                            \
    X(LAdr2, 299, 30, Text)                                                            \
    X(LAdr3, 329, 30, Text)                                                            \
    X(LStr, 359, 30, Text)                                                             \
    X(LPlz, 389, 7, Text)                                                              \
    X(LOrt1, 396, 30, Text)                                                            \
    X(LOrt2, 426, 30, Text)                                                            \
    X(WKdNr, 456, 10, Text)                                                            \
    X(WUIDNr, 466, 12, Text)                                                           \
    X(WAdr1, 478, 30, Text)                                                            \
    X(WAdr2, 508, 30, Text)                                                            \
    X(WAdr3, 538, 30, Text)                                                            \
    X(WStr, 568, 30, Text)                                                             \
    X(WPlz, 598, 7, Text)                                                              \
    X(WOrt1, 605, 30, Text)                                                            \
    X(WOrt2, 635, 30, Text)                                                            \
    X(Zei, 665, 10, Text)                                                              \
    X(Dat, 675, 8, Bytes)               /* Dat to Dat2 */                              \
    X(Ort0, 683, 15, Text)                                                             \
    X(AOrt, 698, 15, Text)                                                             \
    X(ZuLo, 713, 32, Bytes)             /* ZuLo to RabJN */                            \
    X(Ref, 745, 10, Text)                                                              \
    X(Bet, 755, 32, Bytes)              /* Bet to RabShow */                           \
    X(Reserve, 787, 13, Reserve)
// clang-format on

struct BestellungKopfV2 {
    ZK_BESTELLUNGKOPFV2_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(BestellungKopfV2, 800, ZK_BESTELLUNGKOPFV2_FIELDS)
};

// clang-format off
#define ZK_LIEFERSCHEINKOPFV2_FIELDS(X)                                               \
    X(Nr, 0, 10, Text)                                                                 \
    X(AKdNr, 10, 10, Text)                                                             \
    X(AAdr1, 20, 30, Text)                                                             \
    X(AAdr2, 50, 30, Text)                                                             \
    X(AAdr3, 80, 30, Text)                                                             \
    X(AStr, 110, 30, Text)                                                             \
    X(APlz, 140, 7, Text)                                                              \
    X(AOrt1, 147, 30, Text)                                                            \
    X(AOrt2, 177, 30, Text)                                                            \
    X(EKdNr, 207, 10, Text)                                                            \
    X(EAdr1, 217, 30, Text)                                                            \
    X(EAdr2, 247, 30, Text)                                                            \
    X(EAdr3, 277, 30, Text)                                                            \
    X(EStr, 307, 30, Text)                                                             \
    X(EPlz, 337, 7, Text)                                                              \
    X(EOrt1, 344, 30, Text)                                                            \
    X(EOrt2, 374, 30, Text)                                                            \
    X(RKdNr, 404, 10, Text)                                                            \
    X(RAdr1, 414, 30, Text)                                                            \
    X(RAdr2, 444, 30, Text)                                                            \
    X(RAdr3, 474, 30, Text)                                                            \
    X(RStr, 504, 30, Text)                                                             \
    X(RPlz, 534, 7, Text)                                                              \
    X(ROrt1, 541, 30, Text)                                                            \
    X(ROrt2, 571, 30, Text)                                                            \
    X(Dat, 601, 4, Bytes)                                                              \
    X(Vers, 605, 10, Text)                                                             \
    X(Bearb, 615, 10, Text)                                                            \
    X(PtrPos, 625, 8, Bytes)            /* PtrPos to PtrDrOpt */                       \
    X(Baust, 633, 10, Text)                                                            \
    X(ReNr, 643, 10, Text)                                                             \
    X(Bit, 653, 4, Text)                                                               \
    X(Reserve, 657, 111, Reserve)
// clang-format on

struct LieferscheinKopfV2 {
    ZK_LIEFERSCHEINKOPFV2_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(LieferscheinKopfV2, 768, ZK_LIEFERSCHEINKOPFV2_FIELDS)
};

// clang-format off
#define ZK_TERMINKOPFV2_FIELDS(X)                                                     \
    X(Nr, 0, 10, Text)                                                                 \
    X(KdNr, 10, 10, Text)                                                              \
    X(Name1, 20, 30, Text)                                                             \
    X(Name2, 50, 30, Text)                                                             \
    X(ZHd, 80, 30, Text)                                                               \
    X(Str, 110, 30, Text)                                                              \
    X(Plz, 140, 7, Text)                                                               \
    X(Ort1, 147, 30, Text)                                                             \
    X(Tel, 177, 30, Text)                                                              \
    X(Fax, 207, 30, Text)                                                              \
    X(BStatus, 237, 4, Bytes)           /* BStatus to VStatus */                       \
    X(ADat, 241, 8, Bytes)              /* ADat to AZeit */                            \
    X(Zei, 249, 20, Text)                                                              \
    X(TDat, 269, 8, Bytes)              /* TDat to TZeit */                            \
    X(TLaenge, 277, 30, Text)                                                          \
    X(TErl, 307, 30, Text)                                                             \
    X(TTref, 337, 30, Text)                                                            \
    X(PtrTxU, 367, 4, Bytes)                                                           \
    X(Reserve, 371, 397, Reserve)
// clang-format on

struct TerminKopfV2 {
    ZK_TERMINKOPFV2_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(TerminKopfV2, 768, ZK_TERMINKOPFV2_FIELDS)
};

}  // namespace GLTyp
