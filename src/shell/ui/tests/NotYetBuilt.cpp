/*
 * Reads one optional list file per direct subfolder of a source tree and merges them into a single
 * name-to-list map. Unreadable lists and repeated names are collected as problems, so reading goes
 * on to the last folder.
 */
#include "shell/ui/tests/NotYetBuilt.h"
#include "testsupport/SourceTree.h"

#include <QDir>
#include <QFile>

namespace zk::test {

NotYetBuiltList ReadNotYetBuilt(const QString& src) {
    NotYetBuiltList list;
    const QDir root(src);
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString where = folder + QStringLiteral("/NotYetBuilt.txt");
        QFile file(root.filePath(where));
        if (!file.exists()) continue;
        if (!file.open(QIODevice::ReadOnly)) {
            list.problems << where + QStringLiteral(": cannot be read");
            continue;
        }
        for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
            // "Foo # later" gives "Foo"; trimming also drops the "\r" of a CRLF line.
            const QString name = raw.section(u'#', 0, 0).trimmed();
            if (name.isEmpty()) continue;
            // emplace keeps the first entry, so it->second still names the earlier list.
            const auto [it, added] = list.names.emplace(name, where);
            if (!added)
                list.problems << name + QStringLiteral(" stands in ") + it->second + QStringLiteral(" and ") +
                                     where;
        }
    }
    return list;
}

QString SourceTree() { return QDir::cleanPath(zk::test::SourcePath(ZK_TEST_DATA_DIR "/../../../..")); }

}  // namespace zk::test
