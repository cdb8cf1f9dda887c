// The checks of the start-up: what every later window needs, and the
// environment queries other parts ask later.
//
// On this platform: no terminal-server case; the .NET test answers "not
// available"; a second running copy for the same user is found through a lock
// file in the user's runtime folder; "Arial" counts as installed when it
// resolves to an allowed metric-compatible family, "Wingdings" when a font
// with its glyphs is there; no screen is refused for its resolution; PDF output
// is always available, so a machine without a printer starts.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "base/core/ProcessWide.h"

namespace zk {

// The fonts of the desktop as the checks see them.
class FontCatalogue {
public:
    virtual ~FontCatalogue() = default;
    // The family the desktop draws with when `requested` is asked for.
    virtual QString resolvedFamily(const QString& requested) const = 0;
    // All installed families.
    virtual QStringList families() const = 0;
};

// The families that stand in for `name`: the name and its metric-compatible
// twins of the program's font allow-list (FontAllowList.h), for "Wingdings"
// also the fonts holding its glyphs.
QStringList AllowedFamilies(const QString& name);

// True when `name` counts as installed.
bool FontInstalled(const QString& name, const FontCatalogue& fonts);

// The lock of the running copies of one user: each copy holds a shared lock on
// one file in the user's runtime folder for its whole run.
class InstanceLock {
public:
    // `file`: the lock file; empty for the default in the runtime folder.
    explicit InstanceLock(QString file = {});
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes this copy's lock; true when another copy holds one.
    bool acquireAndCheckOthers();
    QString file() const { return file_; }

    static QString DefaultFile();

private:
    QString file_;
    int fd_ = -1;
};

// Message 1 of the start-up: true when the user wants to start all the same.
bool ZweiteKopieTrotzdemStarten();

// A user code proposed from a login name: its letters and digits, upper-cased,
// at most 6 characters ("USER" when none are left).
QString BenutzerkuerzelVorschlag(const QString& login);

// When glUsr is empty, asks for a user code (proposed from the login name)
// until one is given and stores it; false when the user cancels.
bool BenutzerkuerzelSicherstellen(const QString& login);

// Waits on the injected clock until more than 2 seconds have passed since
// `beginn`; no wait when that time has passed.
void SplashMinimumAbwarten(const QDateTime& beginn);

}  // namespace zk

namespace BIBModul01 {

// Sets gTerminalServer (never on this platform).
void IsTerminalserver();

// Always false here: there is no .NET Framework on this platform.
bool IsDotNetFrameworkAvailable();

// True when every font of the list counts as installed; the first missing one
// is traced and shown (message 2) and false returned: the caller ends the program.
bool PrüfeSchriftArten(const QStringList& fonts, const zk::FontCatalogue& katalog);

// Every screen passes: the desktop scales for its resolution.
bool PrüfeSchriftGrade(int dotsPerInch);

}  // namespace BIBModul01
