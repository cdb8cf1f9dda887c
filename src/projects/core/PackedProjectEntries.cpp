#include "projects/core/PackedProjectEntries.h"

#include <optional>
#include <utility>

#include <QSet>

#include "projects/core/ProjektDateien.h"

namespace zk {

namespace PackedProjectEntriesDetail {

const QString kDocs = QStringLiteral(".tqdocs");

// The project and the extension (in the program's spelling) of a file entry
// at the top of the archive that is one of a project's seven files.
std::optional<std::pair<QString, QString>> ProjectFileOf(const QString& name) {
    if (name.contains(QLatin1Char('/'))) return std::nullopt;
    for (const QString& ext : ProjektDateien::Endungen())
        if (name.size() > ext.size() && name.endsWith(ext, Qt::CaseInsensitive))
            return std::make_pair(name.chopped(ext.size()), ext);
    return std::nullopt;
}

// The project of an entry below a document folder "<project>.tqdocs/".
std::optional<QString> DocumentProjectOf(const QString& name) {
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < 0) return std::nullopt;
    const QString top = name.left(slash);
    if (top.size() <= kDocs.size() || !top.endsWith(kDocs, Qt::CaseInsensitive)) return std::nullopt;
    return top.chopped(kDocs.size());
}

// The folders a target needs: every path before one of its "/".
QStringList FoldersOf(const QString& target) {
    QStringList folders;
    for (qsizetype at = target.indexOf(QLatin1Char('/')); at > 0;
         at = target.indexOf(QLatin1Char('/'), at + 1))
        folders << target.left(at);
    return folders;
}

}  // namespace PackedProjectEntriesDetail

ProjectEntryPlan PlanProjectEntries(const QList<zk::archive::EntryInfo>& entries, const QString& target) {
    namespace D = PackedProjectEntriesDetail;
    ProjectEntryPlan plan;
    const auto refuse = [&plan](const zk::archive::EntryInfo& entry, const QString& why) {
        plan.targets.clear();
        plan.refusal = {zk::archive::ArchiveError::Foreign, why, entry.name};
        return plan;
    };
    const QString foreign = QStringLiteral("Der Eintrag gehört nicht zu den Dateien des Projekts.");
    const QString inTheWay =
        QStringLiteral("Der Eintrag steht einer Datei oder einem Ordner des Projekts im Weg.");
    QString project;  // the archive's project, as its first entry names it
    const auto ofProject = [&project](const QString& name) {
        if (project.isEmpty()) project = name;
        return name.compare(project, Qt::CaseInsensitive) == 0;
    };
    QSet<QString> files;
    QSet<QString> folders;
    for (const zk::archive::EntryInfo& entry : entries) {
        QString to;
        if (const auto file = D::ProjectFileOf(entry.name)) {
            if (!ofProject(file->first)) return refuse(entry, foreign);
            to = (target.isEmpty() ? project : target) + file->second;
        } else if (const auto docs = D::DocumentProjectOf(entry.name)) {
            if (!ofProject(*docs)) return refuse(entry, foreign);
            to = (target.isEmpty() ? project : target) + D::kDocs +
                 entry.name.mid(entry.name.indexOf(QLatin1Char('/')));
        } else {
            return refuse(entry, foreign);
        }
        // No file where another entry needs a folder, and the reverse.
        if (!entry.isFolder && (files.contains(to) || folders.contains(to))) return refuse(entry, inTheWay);
        for (const QString& f : D::FoldersOf(to)) {
            if (files.contains(f)) return refuse(entry, inTheWay);
            folders.insert(f);
        }
        if (!entry.isFolder) files.insert(to);
        plan.targets << to;
    }
    if (files.isEmpty()) {
        plan.targets.clear();
        plan.refusal = {zk::archive::ArchiveError::Foreign,
                        QStringLiteral("Das Archiv enthält keine Datei eines Projekts."),
                        {}};
    }
    return plan;
}

}  // namespace zk
