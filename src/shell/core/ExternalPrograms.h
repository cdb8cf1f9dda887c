// Handing work to other programs of the desktop: web pages, files, mail.
//
// Addresses open through the desktop's opener (only http, https, mailto and
// local files the program itself named); programs start with an argument list,
// never with a command line joined from text. Tests install a recorder so
// that nothing is ever started.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "base/core/ProcessWide.h"

namespace zk {

class ExternalPrograms {
public:
    virtual ~ExternalPrograms() = default;
    // Opens the address with the desktop's program for it; false when refused,
    // when the desktop has no program for it or when that failed.
    virtual bool openUrl(const QUrl& url);
    // Starts `program` with `arguments`, not waiting for it; false when it could not start.
    virtual bool startDetached(const QString& program, const QStringList& arguments);
    // What startAndWait answers besides an exit code (0..255).
    static constexpr int kNichtGestartet = -1;  // could not start, or ended by a signal
    static constexpr int kLaeuftNoch = -2;      // still running after the wait; left running
    // Starts `program` (a full path) with `arguments` and waits up to `msecs`
    // for its exit code. A program still running then keeps running, also
    // after this program ends.
    virtual int startAndWait(const QString& program, const QStringList& arguments, int msecs);
    // The full path of a program found in the search path, or empty text.
    virtual QString findProgram(const QString& name) const;

    static ExternalPrograms& current() { return ProcessWide<ExternalPrograms>::get(); }
};

// True for the addresses the program may hand to the desktop.
bool IsAllowedUrl(const QUrl& url);

}  // namespace zk
