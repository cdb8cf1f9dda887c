/*
 * Keeps the chosen files in one list, where adding skips paths already present and removal goes by
 * row number.
 */
#include "mail/core/MailAnlagen.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zk::mail {

bool AttachmentList::contains(const QString& path) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const AttachmentEntry& e) { return e.path == path; });
}

QStringList AttachmentList::add(const QStringList& paths) {
    QStringList listed;
    for (const QString& p : paths) {
        if (p.isEmpty()) continue;
        // Entries are appended as the loop runs, so a path given twice in one call is also
        // reported as listed.
        if (contains(p)) {
            listed.append(p);
            continue;
        }
        const QFileInfo fi(p);
        QString folder = QDir::toNativeSeparators(fi.path());
        if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
        entries_.append({fi.fileName(), folder, p});
    }
    return listed;
}

void AttachmentList::remove(QList<int> rows) {
    // Removing from the highest row down keeps the remaining numbers valid, and unique stops a
    // repeated row from taking its neighbour: 1, 3, 1 becomes 3, 1.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int r : rows)
        if (r >= 0 && r < entries_.size()) entries_.removeAt(r);
}

}  // namespace zk::mail
