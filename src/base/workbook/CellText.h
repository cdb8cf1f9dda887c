// A read cell as the sheet shows it: the text of a text cell, a number in the
// program's number form (decimal comma, no thousands separators, as many
// decimals as it has), a date as "dd.mm.yyyy", a truth value as "WAHR" or
// "FALSCH", and an empty cell as an empty text. Read the workbook with
// DateCells::AsDates so that date cells come as dates.
#pragma once

#include <QString>
#include <QVariant>

namespace zk::workbook {

QString CellText(const QVariant& cell);

}  // namespace zk::workbook
