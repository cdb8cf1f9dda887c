// The attachment list of the serial e-mail window: further files attached to
// every mail, in the order of adding.
//
// An entry keeps its path as chosen, and identity is that path compared
// exactly: on this platform paths that differ in letter case are different
// files (and a lower-cased path may name none).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::mail {

struct AttachmentEntry {
    QString name;    // the file name without folder
    QString folder;  // the folder, ending in a separator
    QString path;    // the full path: the identity and the file attached
};

class AttachmentList {
public:
    const QList<AttachmentEntry>& entries() const { return entries_; }
    int count() const { return int(entries_.size()); }
    bool contains(const QString& path) const;
    // Adds the chosen files in order; returns the paths already listed
    // (each warned with text 27555 and skipped).
    QStringList add(const QStringList& paths);
    // Removes the rows (0-based, any order).
    void remove(QList<int> rows);
    // The question before removing n rows: 0 for none, else 27560 or 27565.
    static int RemoveQuestion(int n) { return n <= 0 ? 0 : n == 1 ? 27560 : 27565; }

private:
    QList<AttachmentEntry> entries_;
};

}  // namespace zk::mail
