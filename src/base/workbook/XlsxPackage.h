// The zip package of an .xlsx workbook, read part by part into memory.
//
// Opening checks every entry with the archive layer's rules before any part
// is read: unsafe names and links are refused, the entry count and the total
// size are capped, and so is each part (kMaxPartBytes) and its compression
// ratio. Part names are compared without regard to case, as the package
// format wants.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "base/archive/ArchiveZip.h"
#include "base/workbook/Workbook.h"

namespace zk::workbook {

class XlsxPackage {
public:
    WorkbookResult open(const QString& path);
    bool has(const QString& name) const { return entries_.contains(name.toLower()); }
    // The bytes of part `name` (no leading "/").
    WorkbookResult part(const QString& name, QByteArray& bytes) const;

private:
    archive::ArchiveZip::Handle zip_;
    QHash<QString, archive::EntryInfo> entries_;  // by lower-case name
};

}  // namespace zk::workbook
