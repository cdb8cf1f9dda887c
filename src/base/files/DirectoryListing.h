// Listing the files of a folder tree by a Windows file pattern.
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "base/files/FileError.h"

namespace BIBModul01 {

// Lists the files of `ordner` + `unterordner` whose names match `muster`
// ("*.*", "*.htm"), with `rekursiv` also those of every subfolder. Returns
// their number; `liste` then holds their paths relative to `ordner` at indexes
// 1 to the number (index 0 unused). When no file is found `liste` stays as it
// was. A folder that cannot be read is reported through the common error
// report and gives 0.
qint32 DirectoryGetFiles(const QString& ordner, const QString& unterordner, const QString& muster,
                         QStringList& liste, bool rekursiv);

// The worker of DirectoryGetFiles: appends to `gefunden` the paths (relative to
// `ordner`) of the matching files of `ordner` + `unterordner`, entries sorted
// by name, each subfolder scanned at its place in that order. The pattern
// applies to files only: with `rekursiv` every subfolder is entered. Links to
// folders are not entered, so the scan never leaves the tree. Returns the
// first failure; what was found until then stays in `gefunden`.
std::optional<zk::FileFailure> DirectoryScan(const QString& ordner, const QString& unterordner,
                                             const QString& muster, bool rekursiv,
                                             std::vector<QString>& gefunden);

}  // namespace BIBModul01
