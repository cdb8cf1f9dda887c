// Shell sorts of text lists: by a key taken from each text, and by whole texts.
//
// Index convention: a list index is the QStringList position; the lower bound
// is 0 and the upper bound size() - 1. Callers that count from 1 leave entry 0
// unused and pass 1 as the first index (the record sort puts record n at
// index n). Texts are compared by their UTF-16 code units, case-sensitive.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "base/platform/MessageRequest.h"

namespace BIBModul01 {

// Sorts the entries ersterIndex..letzterIndex in place by the key of each
// entry: `laenge` characters from position `start` (counted from 1),
// upper-cased through the one-byte table when `grossSchreiben` is set, then
// trimmed by `trimmen` ("L" leading blanks, "R" trailing, "B" both, any other
// code leaves the key). Ascending unless `absteigend`. A first index below 0
// is raised to 0 and a last index above the upper bound lowered to it, in the
// caller's variables. The gaps start at letzterIndex / 2 and halve down to 1.
// Reports its passes through zk::Progress (start, one step a gap, end).
void ShellSortStringMid(QStringList& liste, qint32& ersterIndex, qint32& letzterIndex, qint32 start,
                        qint32 laenge, bool absteigend, const QString& trimmen, bool grossSchreiben = false);

// Sorts the whole list ascending by whole entries and returns nothing.
// Indices are 16-bit: a list with an upper bound above 32767 is left unchanged
// and the overflow comes back as the message the caller shows ("Error: 6.
// Overflow", titled "ShellSortString").
[[nodiscard]] std::optional<zk::MessageRequest> ShellSortString(QStringList& liste);

}  // namespace BIBModul01

namespace ShellSortDetail {

// The sort key of `text` as ShellSortStringMid builds it.
QString SortKey(const QString& text, qint32 start, qint32 laenge, const QString& trimmen,
                bool grossSchreiben);
// The number of passes the progress display shows for a last index:
// log2(letzterIndex) rounded to the nearest whole number (halves to even), 0
// for a last index of 1 or less.
qint32 ExpectedPasses(qint64 letzterIndex);

}  // namespace ShellSortDetail
