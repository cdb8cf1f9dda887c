// One I/O step of a chain or field routine, repeated while the user asks to.
//
// A failed step goes to the storage error handler with the current-operation
// text and the routine's button mask; retry runs the step again. Cancel and
// ignore both end the step as failed: the chain and field routines cannot
// skip a read or a write without leaving a chain or record half done, so an
// ignored step still makes the routine return failure.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include <QString>

#include "base/storage/StorageFailure.h"

namespace StepWithRetry {

// Runs `step` until it succeeds (true) or the handler answers other than
// retry (false). A failure the user was already asked about (a refused lock)
// is not asked again.
bool Run(const std::function<zk::storage::IoStatus()>& step, const QString& path, const QString& buttons);

// Takes a data lock of type `Lock` (DataLocks.h) and asks about a refusal
// the lock did not ask about itself (a channel that is not open or is open
// for reading only); nothing when the lock was not had.
template <class Lock, class... Args>
std::optional<Lock> Acquire(const QString& path, const QString& buttons, Args&&... args) {
    for (;;) {
        Lock lock(args...);
        if (lock.ok()) return std::optional<Lock>(std::move(lock));
        if (lock.status().reported) return std::nullopt;
        if (zk::storage::ReportFailure(lock.status(), path, buttons) != zk::ErrAnswer::Retry)
            return std::nullopt;
    }
}

// Reports an error the routine found itself (internal number and message)
// with the current-operation text; returns the handler's answer.
int ReportInternal(int number, const QString& message, const QString& buttons);

}  // namespace StepWithRetry
