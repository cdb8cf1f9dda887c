// The entries of one folder, sorted by name, with what each of them is.
//
// The listing routines and the file operations read folders through this one
// place, so they see the same entries in the same order. Names are sorted
// with letter case ignored (ties by exact comparison), so results are the same
// on every file system.
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "base/files/FileError.h"

namespace zk {

struct FolderEntry {
    enum Kind {
        File,          // regular file
        Folder,        // folder (not through a link)
        LinkToFile,    // symbolic link to a regular file
        LinkToFolder,  // symbolic link to a folder
        OtherLink,     // symbolic link to anything else, or to nothing
        Other,         // pipe, socket, device
    };
    QString name;
    Kind kind = File;
};

// Lists the entries of `ordner` ("." and ".." left out) into `entries`. A
// folder that does not exist (or is no folder) has no entries; a folder that
// cannot be read is a failure.
std::optional<FileFailure> ReadFolder(const QString& ordner, std::vector<FolderEntry>& entries);

}  // namespace zk
