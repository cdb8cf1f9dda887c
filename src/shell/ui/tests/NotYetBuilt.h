// The names used before their target is built, as the folders under src/
// list them in their NotYetBuilt.txt (one name a line, "#" starts a
// comment): the program keeps a menu entry running one disabled, and a
// quick-menu item running one says the function is not there yet.
#pragma once

#include <map>

#include <QString>
#include <QStringList>

namespace zk::test {

struct NotYetBuiltList {
    // Each name with the list it stands in (src/<folder>/NotYetBuilt.txt).
    std::map<QString, QString> names;
    // A name listed a second time, with both lists; a list that cannot be read.
    QStringList problems;
};

// The lists of all folders of the source tree `src`.
NotYetBuiltList ReadNotYetBuilt(const QString& src);

// The source tree of these tests.
QString SourceTree();

}  // namespace zk::test
