// Copying out of a file mapping so that a read error becomes a failure value.
//
// Reading a mapped page the system cannot read (a disk error, a page beyond
// the end of a file that another program cut) raises SIGBUS instead of
// returning EIO. The store touches a mapping only inside a guarded region
// (GuardedRun): the SIGBUS handler, installed once for the process with
// SA_NODEFER|SA_SIGINFO, jumps out of a region of the faulting thread (when
// the faulting address lies in the bytes it copies) and the copy returns
// EIO, which goes the normal way of a failed read (the storage error
// handler). A SIGBUS outside a guarded region goes to the handler that was
// installed before (or the default action), as if this one were not there.
// What runs inside a region creates no object with a destructor, so the jump
// skips none.
#pragma once

#include <cstddef>

namespace zk::storage {

// Runs `reads(context)`, which reads only the bytes [from, from + count) of a
// mapping and creates no object with a destructor: 0, or EIO when a read
// raised SIGBUS (the run then stopped at that read).
[[nodiscard]] int GuardedRun(const char* from, size_t count, void (*reads)(void*), void* context);

}  // namespace zk::storage
