/*
 * Both ways of reporting end in the same storage error handler: Run gets there through
 * ReportFailure with the status of a failed step, ReportInternal with an error filled in here from
 * a number and a message.
 */
#include "base/storage/StepWithRetry.h"

#include "base/diag/Trace.h"
#include "base/platform/StorageErrorHandler.h"

namespace StepWithRetry {

bool Run(const std::function<zk::storage::IoStatus()>& step, const QString& path, const QString& buttons) {
    for (;;) {
        const zk::storage::IoStatus status = step();
        if (status.ok()) return true;
        if (status.reported) return false;
        const int answer = zk::storage::ReportFailure(status, path, buttons);
        if (answer == zk::ErrAnswer::Retry) continue;
        // Reached for cancel and ignore alike; a failure answered with retry leaves no trace from
        // here.
        BIBModul01::Trace2(QStringLiteral("BIBModul01"), QStringLiteral("Fehler {1} in {2}"), status.err,
                           zk::CurrentOperation::text(), 2);
        return false;
    }
}

int ReportInternal(int number, const QString& message, const QString& buttons) {
    zk::StorageError error;
    error.intErrNr = number;
    error.intErrMld = message;
    error.errInProc = zk::CurrentOperation::text();
    error.errInModul = QStringLiteral("BIBModul01");
    error.buttons = buttons;
    BIBModul01::Trace2(QStringLiteral("BIBModul01"), QStringLiteral("Fehler {1}: {2}"), number, message, 2);
    return zk::StorageErrorHandler::current().handle(error);
}

}  // namespace StepWithRetry
