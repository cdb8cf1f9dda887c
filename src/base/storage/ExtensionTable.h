// The extension table of the record files: record length and first data record
// by the last four characters of a path.
//
// The table decides the record length of a new file and the first data record
// of every channel; for an existing file the record length in its header wins.
#pragma once

#include <optional>
#include <span>

#include <QString>

namespace zk::storage {

struct DateiArt {
    const char* extension;  // the dot and three characters, as the table writes them
    qint16 firstRecord;     // first data record b
    qint16 recordLength;    // record length L
};

// All 76 rows.
std::span<const DateiArt> ExtensionTable();

// The row of `path`, looked up by its last four characters upper-cased (so
// "x.z5a" and "x.ZKF" find ".Z5A" and ".ZkF"); nothing for an unknown one.
std::optional<DateiArt> LookupExtension(const QString& path);

}  // namespace zk::storage
