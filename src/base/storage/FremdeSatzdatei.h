// The check of a record file from elsewhere before it is opened: its header
// against its size, so that a damaged source is refused with one message
// instead of reads beyond its end (each of which the storage layer would
// report) or a last record read half.
#pragma once

#include <QString>

namespace zk::storage {

// Why the record file at `pfad` with records of `satzLaenge` bytes cannot be
// read as a source: it ends inside a record, it is shorter than its header,
// its header names another record length, or its header's first or last
// record lies outside the file. Empty when it
// can be read, and when it does not exist (the opening reports that).
QString SatzdateiPruefen(const QString& pfad, qint32 satzLaenge);

}  // namespace zk::storage
