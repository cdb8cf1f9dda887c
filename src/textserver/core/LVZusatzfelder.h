// The additional fields of a bill of quantities: name and value pairs in
// chain "i" of the current project's ".PLT" (no owner key, lines of 117
// characters: name 1-30, value 31-90), whose first block the caller keeps
// in header record 2 of the ".PLV" (position 342).
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace BIBModul01 {

using LVZusatzfeld = QPair<QString, QString>;  // name, value

// Mode 1 reads and mode 2 writes the fields; n = bloecke.size() - 1 fields
// (bloecke[1] the chain's first block). Reading a chain head below 1 empties
// every row of `felder`; else rows 1..n get the chain's lines, trailing
// blanks removed, rows the chain does not hold empty ones; a missing ".PLT"
// reads as an empty chain and is not created. Writing writes rows 1 up to
// the last one that is not blank (names and values cut to their widths) and
// puts the chain's head into bloecke[1] (0 for no rows). False when the
// file or the chain cannot be read or written, or for another mode.
bool LVZusatzfelder(qint16 modus, QList<qint32>& bloecke, QList<LVZusatzfeld>& felder);

}  // namespace BIBModul01
