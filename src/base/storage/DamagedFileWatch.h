// Noting damaged record files instead of showing the error dialog for them.
//
// A file shorter than its reserved records, or with a header that cannot
// describe it, stays damaged however often it is retried. A routine that
// looks at many files (a list of projects, the check of a project before it
// is made current) sets up a watch while it opens them: for the life of the
// watch the storage layer's reports of damaged files are answered with
// cancel and noted here, and the routine tells the user once, in its own
// words, or shows the file as unknown. Every other failure still goes to the
// handler installed before the watch (the error dialog), as it would without it.
#pragma once

#include <QStringList>

#include "base/platform/StorageErrorHandler.h"

namespace zk::storage {

class DamagedFileWatch : public StorageErrorHandler {
public:
    DamagedFileWatch();  // takes over the reports until it ends
    DamagedFileWatch(const DamagedFileWatch&) = delete;
    DamagedFileWatch& operator=(const DamagedFileWatch&) = delete;

    int handle(const StorageError& error) override;

    // The damaged files reported so far, each once, in order.
    const QStringList& damaged() const { return damaged_; }
    bool isDamaged(const QString& path) const { return damaged_.contains(path); }

private:
    StorageErrorHandler& previous_;
    QStringList damaged_;
    StorageErrorHandlerSlot::Borrow borrow_;
};

}  // namespace zk::storage
