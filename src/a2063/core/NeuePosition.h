// A new position record in a project's bill of quantities: a blank record
// with the position number, inserted at its place in number order.
#pragma once

#include <QString>

namespace zk::a2063 {

// Inserts a blank position record with `posNr` (padded to 14 characters)
// into the ".PLV" open for writing on `kanal`, after the last record whose
// number is smaller (first position record 41 when there is none), the
// records behind moved up under the structure lock; its own record number
// at offset 2. The header's sorted flag stays as it is. The new record's
// number; 0 when the file is in use or cannot be changed.
qint32 LVNeuePosition(qint16 kanal, const QString& posNr);

}  // namespace zk::a2063
