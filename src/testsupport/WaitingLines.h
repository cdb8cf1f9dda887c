// A test's way past the interval for which a channel trusts that it found a
// file's waiting line empty (kLineLookMs, DataLocks.h): every channel of this
// process looks at the line again at its next lock request, as it would once
// that interval passed. A test that let another desk into the line goes on
// at once, and that desk comes next, without waiting out real time.
#pragma once

#include "base/storage/ChannelTable.h"

namespace zk::test {

inline void LookAtWaitingLinesAgain() {
    zk::storage::ChannelTable& table = zk::storage::ChannelTable::current();
    for (qint16 channel = 1; channel <= zk::storage::kChannelCount; ++channel)
        table.setLineSeenEmpty(channel, 0);
}

}  // namespace zk::test
