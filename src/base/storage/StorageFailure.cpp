/*
 * Turns the status of a failed storage step into the error the user is asked about. StorageErrorOf
 * picks the number and text by the failure code; ReportFailure adds the running operation and the
 * buttons and hands the result to the installed handler.
 */
#include "base/storage/StorageFailure.h"

#include <cerrno>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/files/FileError.h"

namespace zk::storage {

namespace StorageFailureDetail {

// Appends the path after a colon, whereas Internal takes a message that already has the path
// filled in.
StorageError RunTime(int number, const QString& text, const QString& path) {
    StorageError e;
    e.hasErrObj = true;
    e.errNumber = number;
    e.errDescription = text + QStringLiteral(": ") + path;
    return e;
}

StorageError Internal(const QString& message) {
    StorageError e;
    e.hasErrObj = false;
    e.intErrNr = 0;
    e.intErrMld = message;
    return e;
}

}  // namespace StorageFailureDetail

StorageError StorageErrorOf(const IoStatus& status, const QString& path) {
    namespace D = StorageFailureDetail;
    StorageError e;
    switch (status.err) {
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        // Where both names have the same value, this label would be a duplicate case and fail to
        // compile.
        case EWOULDBLOCK:
#endif
            e = D::RunTime(70, Txt(91500), path);
            break;
        case EIO: e = D::RunTime(57, Txt(91505), path); break;
        case EFBIG: e = D::RunTime(75, Txt(91510), path); break;
        case EMFILE:
        case ENFILE: e = D::RunTime(67, Txt(91515), path); break;
        case EBADF:
        case StoreErr::NoChannel: e = D::RunTime(52, Txt(91520), path); break;
        case StoreErr::ReadOnly: e = D::RunTime(75, Txt(91525), path); break;
        case StoreErr::Missing: e = D::RunTime(53, Txt(91545), path); break;
        case StoreErr::Damaged: e = D::Internal(AppHelper::FillPlaceholders(Txt(91530), {path})); break;
        case StoreErr::InUse: e = D::Internal(AppHelper::FillPlaceholders(Txt(91535), {path})); break;
        case StoreErr::NestedLock: e = D::Internal(AppHelper::FillPlaceholders(Txt(91540), {path})); break;
        // Codes without a label above, other errno values among them, get their number and text
        // from FileFailureOf.
        default: {
            const FileFailure f = FileFailureOf(status.err, path, FileSide::Source);
            e.hasErrObj = true;
            e.errNumber = f.number;
            e.errDescription = f.description;
            break;
        }
    }
    // Set after the switch, because the labelled cases assign a whole new StorageError to `e` and
    // would wipe anything set before.
    e.code = status.err;
    e.path = path;
    return e;
}

int ReportFailure(const IoStatus& status, const QString& path, const QString& buttons) {
    StorageError e = StorageErrorOf(status, path);
    e.errInProc = CurrentOperation::text();
    e.errInModul = QStringLiteral("BIBModul01");
    e.buttons = buttons;
    return StorageErrorHandler::current().handle(e);
}

}  // namespace zk::storage
