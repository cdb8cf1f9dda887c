// How the storage layer and the file routines ask the user about a failure.
//
// A failed step is reported with what went wrong and which answers the caller
// allows; the handler answers cancel, retry or ignore. The program installs
// the error dialog; tests install a scripted handler.
#pragma once

#include <QString>

#include <utility>

#include "base/core/ProcessWide.h"

namespace zk {

struct StorageError {
    // A run-time error (number and description), or an error the routine found
    // itself (internal number and message).
    bool hasErrObj = false;
    int errNumber = 0;
    QString errDescription;
    int intErrNr = 0;
    QString intErrMld;

    // What failed, for a handler that treats some failures on its own: the
    // errno or the storage layer's own code (0 when the report has none), and
    // the file concerned.
    int code = 0;
    QString path;

    QString errInProc;                         // the current-operation text ("|" separates its lines)
    QString errInModul;                        // module in which the error arose
    QString buttons = QStringLiteral("1101");  // cancel, retry, ignore, print: "1" enables
};

namespace ErrAnswer {
enum : int { Cancel = 0, Retry = 1, Ignore = 2 };
}

class StorageErrorHandler {
public:
    virtual ~StorageErrorHandler() = default;
    // Returns ErrAnswer::Cancel, Retry or Ignore.
    virtual int handle(const StorageError& error) = 0;

    static StorageErrorHandler& current();
};

// Cancels every failure; in place until the program installs its dialog.
class CancellingErrorHandler : public StorageErrorHandler {
public:
    int handle(const StorageError&) override { return ErrAnswer::Cancel; }
};

using StorageErrorHandlerSlot = ProcessWide<StorageErrorHandler, CancellingErrorHandler>;
inline StorageErrorHandler& StorageErrorHandler::current() { return StorageErrorHandlerSlot::get(); }

// The storage layer's current-operation text: names the operation in progress
// ("DB_Open | <path> | <mode>", "D_FileCopy | <path>", ...). Each storage and
// file routine sets it when it starts; the error dialog shows it.
// The text it replaced is kept, so a run that takes turns between two
// routines on one file gets its text back (`turn`) without making it anew.
class CurrentOperation {
public:
    static void set(const QString& text) { texte().previous = std::exchange(texte().now, text); }
    static const QString& text() { return texte().now; }
    static const QString& previous() { return texte().previous; }
    // The text before the present one becomes the present one, and back.
    static void turn() { std::swap(texte().now, texte().previous); }

private:
    struct Texte {
        QString now;
        QString previous;
    };
    static Texte& texte() {
        static Texte value;
        return value;
    }
};

}  // namespace zk
