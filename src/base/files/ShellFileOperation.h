// Copying, moving, deleting and renaming files and folders with the user's
// confirmation and error messages, as one operation over a list of sources.
//
// Sources (and, with several targets, targets) come as one text of paths
// separated by NUL characters; the last path of a source may name a folder
// followed by a pattern ("/x/*.*"). Questions and error messages go through
// the interaction layer as the option flags allow. Deleting removes at once
// (there is no recycle bin); a link is removed, never what it points to.
#pragma once

#include <QString>

namespace BIBModul01 {

// Operations.
namespace ShellOp {
enum : qint32 { FO_MOVE = 1, FO_COPY = 2, FO_DELETE = 3, FO_RENAME = 4 };
}

// Option flags; others are accepted and have no effect.
namespace ShellFlag {
enum : qint32 {
    FOF_MULTIDESTFILES = 0x1,   // one target per source
    FOF_SILENT = 0x4,           // no progress display; with FOF_NOERRORUI no error messages
    FOF_NOCONFIRMATION = 0x10,  // no questions: replace and delete without asking
    FOF_ALLOWUNDO = 0x40,       // deleting: to the trash where there is one
    FOF_NOERRORUI = 0x400,
};
}

// Results other than 0.
namespace ShellResult {
enum : qint32 {
    Ok = 0,
    NotFound = 2,             // a source does not exist
    WriteFault = 29,          // a copy, move or delete step failed
    InvalidArguments = 87,    // no source, or targets that do not fit the sources
    SameFile = 0x71,          // source and target are the same
    DestInsideSource = 0x76,  // a folder would be copied or moved into itself
    AlreadyExists = 183,      // the new name of a rename exists
    Cancelled = 1223,         // the user said no to deleting
};
}

// Runs the operation `operation` (ShellOp) on the NUL-separated sources
// `quelle` with the target `ziel` (with several targets also NUL-separated)
// and the flags `flags` (ShellFlag); `mehrereZiele` adds FOF_MULTIDESTFILES
// unless the operation is a delete. `fenster` (the owner window) is not used:
// the interaction layer places its questions itself. Returns 0 when the
// operation was done, else a ShellResult code.
qint32 ShellFileOperation(const QString& quelle, const QString& ziel, qint32 operation, qint32 fenster,
                          qint32 flags, bool mehrereZiele);

}  // namespace BIBModul01
