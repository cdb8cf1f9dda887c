/*
 * Turns an exception into an error report: RunCommand catches whatever the command throws and
 * passes it on as an exception pointer, and ReportException throws it again inside its own try
 * block to tell the types apart.
 */
#include "base/diag/CommandGuard.h"

#include <new>
#include <stdexcept>

#include "base/diag/ErrorReport.h"

namespace CommandGuardDetail {

constexpr long kOutOfMemory = 7;
constexpr long kOutOfRange = 9;
constexpr long kInternal = 51;

}  // namespace CommandGuardDetail

namespace zk {

void ReportException(const std::exception_ptr& e, const QString& place) {
    namespace D = CommandGuardDetail;
    // Rethrowing a null pointer is undefined, so it has to be sorted out first.
    if (!e) return;
    try {
        // Handlers are tried in order, so the two special types must stand before std::exception,
        // their base.
        std::rethrow_exception(e);
    } catch (const std::bad_alloc& x) {
        BIBModul01::GlobalErrorMessage(D::kOutOfMemory, QString::fromLocal8Bit(x.what()), place);
    } catch (const std::out_of_range& x) {
        BIBModul01::GlobalErrorMessage(D::kOutOfRange, QString::fromLocal8Bit(x.what()), place);
    } catch (const std::exception& x) {
        BIBModul01::GlobalErrorMessage(D::kInternal, QString::fromLocal8Bit(x.what()), place);
    } catch (...) {
        BIBModul01::GlobalErrorMessage(D::kInternal, QStringLiteral("Unbekannter Fehler"), place);
    }
}

bool RunCommand(const QString& place, const std::function<void()>& command) {
    try {
        // Calling an empty function would throw; it is skipped and counts as run.
        if (command) command();
        return true;
    } catch (...) {
        ReportException(std::current_exception(), place);
    }
    return false;
}

}  // namespace zk
