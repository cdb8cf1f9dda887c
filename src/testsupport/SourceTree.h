// Paths into the source tree for tests that read checked-in files (fixtures,
// resources, fuzz seeds). Test targets get their data folder as a path
// relative to the tree's root (ZK_TEST_DATA_DIR), and this unit alone knows
// where the root lies, so every other test object is the same in each clone.
#pragma once

#include <QString>

namespace zk::test {

// The absolute path of `relative`, a path from the root of the source tree.
QString SourcePath(const char* relative);

}  // namespace zk::test
