// Helpers of the measurement-sheet reader and the billing import on
// calculation lines and row codes: square and curly brackets of a free
// formula as parentheses, the refusal of a standard formula whose values
// reach beyond row 201, and the number of the BTC search-table entry
// (group "C" of the project's ".PST") a row code names.
#pragma once

#include <QString>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// "[" and "]" become "(" and ")" when both occur, then "{" and "}" alike.
QString NormalizeKlammern(const QString& text);

// One error message in `ergebnis` at the first value of the content's
// standard formula beyond row 201; nothing without a standard formula.
void CheckONormFormelFolgezeilen(const AbfComFormel& inhalt, AbfComValidationResults& ergebnis,
                                 const QString& blattNr, const QString& posNr, const QString& formelNr);

// The 10-character number of the BTC entry of `code` (trimmed in place):
// a code of up to 4 characters is the entry's number itself, a longer one
// the A 2063 number of the entry's additional fields (the first entry in
// key order). Empty when none matches. `pst` is open by record, `plt` by
// chain.
QString BTCSuchTabNummer(QString& code, qint16 pstKanal, qint32 pstLetzter, qint16& pltKanal,
                         qint32& pltIndex);

}  // namespace zk::a2063
