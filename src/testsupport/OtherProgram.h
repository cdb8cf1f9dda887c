// What another copy of the program has of its own, for a test that forks one:
// a channel table (so its locks are not the parent's), a clock, a storage
// error handler that answers "retry" and no user to ask. Made in the child
// right after the fork; it is in force until it goes out of scope, which the
// child's code lets happen before it calls _exit.
#pragma once

#include <sys/types.h>

#include <functional>

#include "base/core/Clock.h"
#include "base/core/ProcessWide.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"

namespace zk::test {

// Answers every storage error with "retry", as a user at another desk who
// waits for the file would.
class RetryingErrorHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Retry; }
};

class OtherProgram {
public:
    OtherProgram() = default;
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

private:
    zk::storage::ChannelTable table_;
    const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable_{table_};
    zk::Clock clock_;
    const zk::ProcessWide<zk::Clock>::Borrow useClock_{clock_};
    RetryingErrorHandler handler_;
    const zk::StorageErrorHandlerSlot::Borrow useHandler_{handler_};
    zk::NoUserInteraction nobody_;
    const zk::InteractionSlot::Borrow useNobody_{nobody_};
};

// Another desk as a forked child: it runs `body(stop, started)`, which ends
// the child with _exit, writes one byte to `started` once it is at work and
// stops when `stop` becomes readable (poll it: its write end is closed to
// stop it). The child first makes an OtherProgram of its own where the body
// asks for one.
class ForkedDesk {
public:
    explicit ForkedDesk(const std::function<void(int stop, int started)>& body);
    ForkedDesk(const ForkedDesk&) = delete;
    ForkedDesk& operator=(const ForkedDesk&) = delete;
    ~ForkedDesk();

    // Waits for the child's first byte; false when it ended without one.
    bool started();
    // Closes the stop pipe and waits for the child; its wait status, or -1.
    int stop();

private:
    pid_t pid_ = -1;
    int stop_ = -1;
    int started_ = -1;
    int status_ = -1;
};

}  // namespace zk::test
