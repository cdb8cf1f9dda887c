// The project header: the project's own settings in the reserved records 2
// to 4 of its quote file <project>.Z5A (512-byte records).
//
// Record 2 (`ProjektKopfSatz`) holds the decimals, the amount mode, the
// currency and the customer-documents switch; records 3 and 4
// (`ProjektPfadSatz`) the structure-definition file and the target folder
// of the customer documents. A new project's records 2 to 5 are zero bytes.
#pragma once

#include "base/records/RecordLayout.h"

namespace GLTyp {

// clang-format off
#define ZK_PROJEKTKOPFSATZ_FIELDS(X)                                                \
    X(Nk, 0, 2, I16)                    /* decimals of the amounts */               \
    X(RabBerArt, 2, 2, I16)             /* amount mode, 1 or 2 */                   \
    X(Waehrung, 4, 3, Text)             /* currency code; blank reads as EUR */     \
    X(DokuSys, 7, 2, I16)               /* customer-documents link, -1 on, 0 off */ \
    X(Reserve, 9, 503, Reserve)
// clang-format on

struct ProjektKopfSatz {
    ZK_PROJEKTKOPFSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(ProjektKopfSatz, 512, ZK_PROJEKTKOPFSATZ_FIELDS)
};

// clang-format off
#define ZK_PROJEKTPFADSATZ_FIELDS(X)                                                \
    X(Pfad, 0, 255, Text)               /* file or folder path, blank-padded */     \
    X(Reserve, 255, 257, Reserve)
// clang-format on

struct ProjektPfadSatz {
    ZK_PROJEKTPFADSATZ_FIELDS(ZK_RECORD_MEMBER)
    ZK_RECORD_DECLARE(ProjektPfadSatz, 512, ZK_PROJEKTPFADSATZ_FIELDS)
};

}  // namespace GLTyp

// Where the header stands in the quote file, and its fields as the field
// routines address them (from the field tables above).
namespace ProjektKopfLayout {

inline constexpr qint16 kSatzLaenge = GLTyp::ProjektKopfSatz::kSize;  // record length of the quote file
inline constexpr qint32 kSatzEckdaten = 2;   // ProjektKopfSatz: decimals, amount mode, currency, link
inline constexpr qint32 kSatzStruktur = 3;   // ProjektPfadSatz: structure-definition file
inline constexpr qint32 kSatzZiel = 4;       // ProjektPfadSatz: target folder
inline constexpr qint32 kReserviertBis = 5;  // records 2..5 are reserved; documents start at 6

inline constexpr const GLTyp::FieldInfo& kNk = *GLTyp::FindField(GLTyp::ProjektKopfSatz::kFields, "Nk");
inline constexpr const GLTyp::FieldInfo& kRabBerArt =
    *GLTyp::FindField(GLTyp::ProjektKopfSatz::kFields, "RabBerArt");
inline constexpr const GLTyp::FieldInfo& kWaehrung =
    *GLTyp::FindField(GLTyp::ProjektKopfSatz::kFields, "Waehrung");
inline constexpr const GLTyp::FieldInfo& kDokuSys =
    *GLTyp::FindField(GLTyp::ProjektKopfSatz::kFields, "DokuSys");
inline constexpr const GLTyp::FieldInfo& kPfad = *GLTyp::FindField(GLTyp::ProjektPfadSatz::kFields, "Pfad");

static_assert(GLTyp::ProjektPfadSatz::kSize == kSatzLaenge, "records 2 to 4 are records of one file");

}  // namespace ProjektKopfLayout
