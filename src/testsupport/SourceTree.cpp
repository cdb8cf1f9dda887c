// Where the source tree lies; the build passes it to this file only.
#include "testsupport/SourceTree.h"

namespace zk::test {

QString SourcePath(const char* relative) {
    return QStringLiteral(ZK_SOURCE_ROOT "/") + QString::fromUtf8(relative);
}

}  // namespace zk::test
