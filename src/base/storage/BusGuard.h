// Copying out of a file mapping so that a read error becomes a failure value.
//
// Reading a mapped page the system cannot read (a disk error, a page beyond
// the end of a file that another program cut) raises SIGBUS instead of
// returning EIO. GuardedCopy touches the mapping only inside a guarded
// region: the SIGBUS handler, installed once for the process with
// SA_NODEFER|SA_SIGINFO, jumps out of a region of the faulting thread (when
// the faulting address lies in the bytes it copies) and the copy returns
// EIO, which goes the normal way of a failed read (the storage error
// handler). A SIGBUS outside a guarded region goes to the handler that was
// installed before (or the default action), as if this one were not there.
// Nothing but the copy runs inside the region, so the jump skips no
// destructor.
#pragma once

#include <cstddef>

namespace zk::storage {

// Copies `length` bytes from `source` (inside a mapping) to `dest`: 0, or EIO
// when reading the mapping raised SIGBUS (`dest` then holds a part at most).
[[nodiscard]] int GuardedCopy(void* dest, const void* source, size_t length);

}  // namespace zk::storage
