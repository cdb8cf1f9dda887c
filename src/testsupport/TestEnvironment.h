// Sets up the process of a test binary: a pinned German/Austrian locale, and
// temporary folders for settings of both scopes, user data and runtime files,
// so that no test writes outside them.
#pragma once

namespace zk::test {

// Call first in main(), before any Qt application object exists.
void PrepareTestProcess();

}  // namespace zk::test
