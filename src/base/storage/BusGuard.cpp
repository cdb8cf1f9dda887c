#include "base/storage/BusGuard.h"

#include <setjmp.h>
#include <signal.h>

#include <atomic>
#include <cerrno>

namespace zk::storage {

namespace BusGuardDetail {

// The guarded region of this thread, if it is inside one.
struct Region {
    sigjmp_buf jump;
    const char* from = nullptr;
    const char* to = nullptr;
};
thread_local Region* tRegion = nullptr;

struct sigaction gPrevious {};

void OnBus(int sig, siginfo_t* info, void* context) {
    Region* region = tRegion;
    const auto* at = static_cast<const char*>(info != nullptr ? info->si_addr : nullptr);
    if (region != nullptr && at >= region->from && at < region->to) {
        tRegion = nullptr;
        siglongjmp(region->jump, 1);
    }
    // Not ours: as if this handler were not installed.
    if ((gPrevious.sa_flags & SA_SIGINFO) != 0 && gPrevious.sa_sigaction != nullptr) {
        gPrevious.sa_sigaction(sig, info, context);
        return;
    }
    if (gPrevious.sa_handler != SIG_DFL && gPrevious.sa_handler != SIG_IGN &&
        gPrevious.sa_handler != nullptr) {
        gPrevious.sa_handler(sig);
        return;
    }
    // The default action: the faulting access runs again and ends the process.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(SIGBUS, &dfl, nullptr);
}

bool Installed() {
    static const bool installed = [] {
        struct sigaction sa {};
        sa.sa_sigaction = OnBus;
        sigemptyset(&sa.sa_mask);
        // SA_NODEFER: the jump out of the handler leaves SIGBUS unblocked
        // without saving and restoring the signal mask at every copy.
        sa.sa_flags = SA_SIGINFO | SA_NODEFER;
        return ::sigaction(SIGBUS, &sa, &gPrevious) == 0;
    }();
    return installed;
}

}  // namespace BusGuardDetail

int GuardedRun(const char* from, size_t count, void (*reads)(void*), void* context) {
    namespace D = BusGuardDetail;
    if (count == 0) return 0;
    if (!D::Installed()) return EIO;
    D::Region region;
    region.from = from;
    region.to = from + count;
    if (sigsetjmp(region.jump, 0) != 0) return EIO;  // the handler jumped out: tRegion is reset
    D::tRegion = &region;
    std::atomic_signal_fence(std::memory_order_seq_cst);  // the reads stay inside the region
    reads(context);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    D::tRegion = nullptr;
    return 0;
}

}  // namespace zk::storage
