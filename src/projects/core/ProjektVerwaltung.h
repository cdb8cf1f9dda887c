// The logic of the project administration: the projects of a folder with
// their document counts and sizes, deleting, renaming and changing to a
// project. (Reading a packed project back is in ProjektEinlesen.h.)
//
// Deleting and renaming first claim every file of the project: while another
// desk has one of them open nothing is changed. Renaming checks every target
// first and renames all files or none. Deleting or renaming the current
// project clears or moves the current project and its setting along.
#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QString>

namespace ProjektVerwaltung {

struct ProjektZeile {
    QString name;  // project name (file name without its extension)
    // Documents per header extension: the last record number - 5; 0 when the
    // file is missing; nothing when it exists but cannot be read (damaged).
    std::array<std::optional<qint32>, 6> anzahl{};
    qint64 groesse = 0;  // bytes of the project's seven files
};

// The folder the project administration works in (ending in "/"): that of
// the current project; without one that of the last project (setting ZkProj,
// kept when a damaged file kept the project from opening at the start), else
// the projects folder glPrjPf. Empty when none is known: never the
// process's current folder.
QString ArbeitsOrdner();

// The projects of `ordner` (ending in "/"; empty: none), sorted by name: those that have a
// file of the header extension with the most files (the earlier one on a tie).
// Reopens the current project afterwards so that its header is read anew.
// A damaged file is counted as unknown, without the error dialog.
QList<ProjektZeile> ProjekteListen(const QString& ordner);

// The total size of the rows in KB: all bytes added, then divided by 1024 and
// rounded once, halves to the even number.
qint64 GesamtGroesseKB(const QList<ProjektZeile>& zeilen);

// Asks, claims every file of <ordner><name> and deletes them. Refused (with a
// message, nothing deleted) while another desk has a file open. Files that
// could not be deleted are named in a message. The current project, when it
// is the deleted one, is cleared together with the setting ZkProj. True when
// every file is gone.
bool ProjektLoeschen(const QString& ordner, const QString& name);

// Renames the files of <ordner><alt> to <ordner><neu>: refused when `neu` is
// no project name, when a target exists or while a file is in use; a failure
// half-way renames the files back. The current project follows the rename.
// True when renamed (also when `neu` equals `alt`).
bool ProjektUmbenennen(const QString& ordner, const QString& alt, const QString& neu);

// Makes <ordner><name> the current project and stores it as setting ZkProj.
// A project with a damaged file is refused with a message (the current
// project stays); false then.
bool ZuProjektWechseln(const QString& ordner, const QString& name);

}  // namespace ProjektVerwaltung
