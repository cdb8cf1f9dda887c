// Reading a packed project (<name>.Zk4PRJ) back into a projects folder: only
// the files of its one project, renamed to <name> (PackedProjectEntries.h).
//
// The project is replaced as a whole or not at all: every file of the
// existing project is claimed first (refused while another desk has one
// open); the archive is unpacked into a staging folder inside the projects
// folder (same file system), the old files are moved to backup names there,
// the new files are moved into place with rename, and only then the backups
// are removed. On any failure the old files are put back. A staging folder
// that a crash left behind is found by EinlesenReste and can be undone with
// EinlesenRueckgaengig.
#pragma once

#include <QString>
#include <QStringList>

namespace ProjektEinlesen {

// The prefix of the staging folders in a projects folder.
inline constexpr char kStagingPrefix[] = ".Zk4PRJ-einlesen-";

// Restores `archiv` into `ordner` (ending in "/") under the archive's name;
// an empty `ordner` is refused with a message.
// When any file of the project (or its document folder) exists the user is
// asked first. Every restore ends with a message: that it was read, or what
// failed (the old project then stands as it was); a No to the question ends
// it without one. True when the project was read.
bool Einlesen(const QString& archiv, const QString& ordner);

// The staging folders left in `ordner` by an interrupted restore (none for an empty one).
QStringList EinlesenReste(const QString& ordner);
// Reports the leftovers of `ordner` in one message; true when there were any.
bool EinlesenResteMelden(const QString& ordner);
// Puts the project files of an interrupted restore back as they were before it
// and removes the staging folder. True when nothing stayed behind.
bool EinlesenRueckgaengig(const QString& staging);

}  // namespace ProjektEinlesen
