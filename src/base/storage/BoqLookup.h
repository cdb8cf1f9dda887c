// Lookups in a bill of quantities (".PLV", 384-byte records, positions from
// record 41): a position by its 14-character number, the numbering mode and
// three values of the header records.
#pragma once

#include <QString>

#include "base/records/BillOfQuantitiesRecords.h"

namespace BIBModul01 {

// The record number of the position `positionsNr` in `projektPfad` + ".PLV",
// or 0 when it is not there or the file cannot be opened. `positionsNr` is
// padded with blanks or cut to 14 characters in the caller's variable and is
// not upper-cased; a stored number is compared without its leading blanks,
// padded to 14 again and upper-cased. A file whose record 2 holds -1 at
// positions 288-289 is searched by halving, any other by a scan from record
// 41. `letzterSatz` receives the file's last record number. The file is
// opened with mode 102 and closed again.
// `suchModus` -1 is the exact search. Any other mode answers a position that
// is not there with the record where it would be inserted: in a sorted file
// the record after the last smaller one, in an unsorted file the last record
// number + 1.
qint32 PLV_PositionSuchen(QString& positionsNr, const QString& projektPfad, qint16 suchModus,
                          qint32& letzterSatz);

// The numbering mode 1, 2 or 3 of the bill of quantities open on `kanal`,
// from the 16-bit values at positions 333 and 355 of record 4: the second when
// it is 1, 2 or 3; when it is 0, 3 for a first value of 1, else 1; any other
// second value gives 1. The values are read as stored bytes, whether the
// channel is open by record (`satzweise`) or by byte position; a read that
// fails gives 1.
qint16 PLV_LiesModus(qint32 kanal, bool satzweise);

// Reads record 4 of the current project's ".PLV" (gProjekt): the 20-character
// text at position 216, the factor (double) at 236, where a magnitude below
// 0.0000001 gives 1, and the 6-character text at 244, the texts without
// trailing blanks. When the file cannot be opened or read the texts are empty
// and the factor is 1.
void PLV_KopfWerteLesen(QString& text20, double& faktor, QString& text6);

}  // namespace BIBModul01

namespace BoqLookupDetail {

inline constexpr qint16 kRecordLength = GLTyp::kLVSatzLaenge;
inline constexpr qint32 kFirstPosition = GLTyp::kLVErsterPositionsSatz;
inline constexpr int kNumberOffset =
    GLTyp::Field<GLTyp::LVPosSatz>("PosNr").offset;  // position number (offset from 0)
inline constexpr int kNumberWidth = GLTyp::Field<GLTyp::LVPosSatz>("PosNr").width;
inline constexpr qint32 kFlagRecord = GLTyp::LVKopfSatz::kSatzNr;  // record of the sorted flag
inline constexpr int kSortedFlagOffset =
    GLTyp::Field<GLTyp::LVKopfSatz>("Sortiert").offset;                 // -1 when sorted by number
inline constexpr qint32 kHeaderRecord = GLTyp::LVProjektSatz::kSatzNr;  // the mode and the conversion values
inline constexpr int kModeFirstOffset = GLTyp::Field<GLTyp::LVProjektSatz>("Feld332").offset;
inline constexpr int kModeSecondOffset = GLTyp::Field<GLTyp::LVProjektSatz>("Feld354").offset;
inline constexpr int kText20Offset = GLTyp::Field<GLTyp::LVProjektSatz>("UmrText").offset;
inline constexpr int kFactorOffset = GLTyp::Field<GLTyp::LVProjektSatz>("UmrFaktor").offset;
inline constexpr int kText6Offset = GLTyp::Field<GLTyp::LVProjektSatz>("UmrWaehrung").offset;

}  // namespace BoqLookupDetail
