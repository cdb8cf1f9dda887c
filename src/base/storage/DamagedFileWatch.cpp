/*
 * Sorts storage errors by code: a damaged file is noted once per path and answered with cancel,
 * anything else goes on to the earlier handler.
 */
#include "base/storage/DamagedFileWatch.h"

#include "base/diag/Trace.h"
#include "base/storage/StorageFailure.h"

namespace zk::storage {

// previous_ must be read before borrow_ installs this object, or handle() would forward to itself.
DamagedFileWatch::DamagedFileWatch() : previous_(StorageErrorHandler::current()), borrow_(*this) {}

int DamagedFileWatch::handle(const StorageError& error) {
    if (error.code != StoreErr::Damaged) return previous_.handle(error);
    if (!damaged_.contains(error.path)) {
        damaged_.append(error.path);
        BIBModul01::Trace1(QStringLiteral("DamagedFileWatch"), QStringLiteral("damaged: {1}"), error.path, 2);
    }
    return ErrAnswer::Cancel;
}

}  // namespace zk::storage
