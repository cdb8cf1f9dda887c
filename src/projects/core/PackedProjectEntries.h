// Which entries of an archive are the files of one project, and where each
// goes when the project is restored under another name.
//
// A packed project holds the files of one project <name>: its seven files
// <name>.Z5A ... <name>.Z5F at the top of the archive and its document
// folder <name>.tqdocs/ with what lies below it. Restored as <target> (the
// name the user restores it under), <name> becomes <target> in every entry;
// letter case of the name and the extensions does not matter, the targets
// carry the program's spelling. Any other entry (a file of another project,
// a path into another folder, a folder under a project file's name, a file
// under the document folder's name, an entry whose target another entry
// already has or needs as a folder) makes the whole archive refused, named
// by the first such entry. The same plan serves the packed project, the
// restore of the project administration and a version of the version
// archive (whose entries stand below the version's folder).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "base/archive/Archive.h"

namespace zk {

struct ProjectEntryPlan {
    // Per entry, in the archive's order: the path relative to the projects
    // folder it is restored to; empty for a folder entry (folders are made
    // for the files below them, the document folder itself for its entry).
    QStringList targets;
    // The first entry that is not a file of the project, and why.
    zk::archive::ArchiveResult refusal;

    bool ok() const { return refusal.ok(); }
};

// The plan for `entries` (names relative to the project's folder: for a
// version, with the version's folder taken off) restored under `target`, a
// project name; an empty `target` keeps the name of the archive's project
// (as its first entry spells it). An archive without any file is refused too.
ProjectEntryPlan PlanProjectEntries(const QList<zk::archive::EntryInfo>& entries, const QString& target);

}  // namespace zk
