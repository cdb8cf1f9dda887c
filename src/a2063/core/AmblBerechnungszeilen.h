// The stored rows of measurement sheets and position quantity calculations
// (128-byte blocks of the ".PAF") as calculation lines of the exchange
// library: text rows as comments or free formulas, formula rows as ÖNORM
// standard formulas with their values, number 900 as the long free formula
// of the row's chain "Ö", and the numbers above 900 as extra lines.
//
// A record that cannot be read, or formula values outside the value table,
// end the conversion as a failure (`*fehler` set, the next row 0); the
// lines made so far stay.
#pragma once

#include <memory>

#include <QString>

#include "a2063/library/AbfComTypes.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

// The ".PAF" as the caller opened it twice: by record (128 bytes) and by
// chain.
struct PafKanaele {
    qint16 kanR = 0;
    qint16 kan = 0;
    qint32 ind = 0;
};

// The row at block `fPtr` as one line, or Nothing (a row that gives no
// line, or whose lines went to `extra`, a new calculation each call);
// `fPtr` takes the block of the next row (0: none), `PrF` the row flag.
std::shared_ptr<AbfComBerechnungszeile> BerechnungszeileLesen(qint32& fPtr, QString& PrF, bool bVarAufloesen,
                                                              PafKanaele& paf,
                                                              std::shared_ptr<AbfComMengenberechnung>& extra,
                                                              bool* fehler = nullptr);

// The same for a row whose block payload a chain read of its sheet already
// gave as `zeile` (unchanged since): the row's block is not read again.
std::shared_ptr<AbfComBerechnungszeile> BerechnungszeileAusZeile(
    const GLTyp::FolgeZeile& zeile, qint32& fPtr, QString& PrF, bool bVarAufloesen, PafKanaele& paf,
    std::shared_ptr<AbfComMengenberechnung>& extra, bool* fehler = nullptr);

// The lines of the calculation whose first row is at `ZAr` (Nothing for 0
// or less), a comment line before each run of formula 128 or 129 lines.
std::shared_ptr<AbfComMengenberechnung> BerechnungszeilenLesen(qint32 ZAr, bool bVarAufloesen,
                                                               PafKanaele& paf, bool* fehler = nullptr);

}  // namespace zk::a2063
