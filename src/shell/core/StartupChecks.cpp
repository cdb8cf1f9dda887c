/*
 * Holds the checks made around program start: required fonts, other running copies, the user's
 * short sign and the minimum time of the splash screen. Font checks resolve a name through
 * AllowedFamilies and FontInstalled, and PrüfeSchriftArten reports the first one missing.
 * InstanceLock detects other copies by a lock it keeps while it lives, and
 * ZweiteKopieTrotzdemStarten asks whether to go on regardless. Results are returned or stored in
 * the program identity; ending the program is left to the caller.
 */
#include "shell/core/StartupChecks.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "base/core/Clock.h"
#include "base/core/FontAllowList.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/core/Wingdings.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/OfdLock.h"

namespace StartupChecksDetail {

const QString kModul = QStringLiteral("BIBModul01");

// One byte lock on the lock file, open-file-description kind (it excludes
// between descriptors of one process too, and is not dropped when another
// descriptor of the file is closed).
bool Lock(int fd, short type) { return zk::storage::TryOfdLock(fd, 0, 1, type) == 0; }

}  // namespace StartupChecksDetail

namespace zk {

QStringList AllowedFamilies(const QString& name) {
    QStringList families = fonts::TwinFamilies(name);
    if (IstWingdings(name)) families += fonts::WingdingsStandIns();
    return families;
}

bool FontInstalled(const QString& name, const FontCatalogue& fonts) {
    const QStringList allowed = AllowedFamilies(name);
    const auto allowedFamily = [&](const QString& family) {
        for (const QString& a : allowed)
            if (family.compare(a, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    // For an ordinary font only the family the name resolves to counts; an allowed family that is
    // merely present in the catalogue is not enough.
    if (allowedFamily(fonts.resolvedFamily(name))) return true;
    // A font holding the glyphs need not be the one the name resolves to.
    if (IstWingdings(name))
        for (const QString& f : fonts.families())
            if (allowedFamily(f)) return true;
    return false;
}

InstanceLock::InstanceLock(QString file) : file_(file.isEmpty() ? DefaultFile() : std::move(file)) {}

InstanceLock::~InstanceLock() {
    // Closing the descriptor gives up the lock. The file itself stays behind, so its existence
    // says nothing about a running copy.
    if (fd_ >= 0) ::close(fd_);
}

QString InstanceLock::DefaultFile() {
    return BIBModul01::PfadVerbinden(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                                     programIdentity().gExeName + QStringLiteral(".lock"));
}

bool InstanceLock::acquireAndCheckOthers() {
    using namespace StartupChecksDetail;
    // Opened once and kept, so a repeated call tests again on the same descriptor. O_CLOEXEC keeps
    // programs started from here from inheriting the descriptor and holding the lock after this
    // one has ended.
    if (fd_ < 0) fd_ = ::open(QFile::encodeName(file_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return false;  // no runtime folder: no copy can be found
    // Alone when the exclusive lock can be had; then keep a shared one, which
    // keeps every later copy from the exclusive lock.
    const bool alone = Lock(fd_, F_WRLCK);
    // Example: the first copy gets the exclusive lock and turns it into a shared one, returning
    // false. The second is refused the exclusive lock by that shared one, takes a shared lock
    // beside it and returns true.
    Lock(fd_, F_RDLCK);
    return !alone;
}

bool ZweiteKopieTrotzdemStarten() {
    const QString nl = QStringLiteral("\n");
    const QString text =
        QStringLiteral("Das Programm ") + programIdentity().gProgName +
        QStringLiteral(" wird mehrmals auf diesem Computer ausgeführt.") + nl +
        QStringLiteral("Dies kann zu Problemen beim gleichzeitigen Zugriff auf gleiche Projekte führen.") +
        nl + nl + QStringLiteral("Soll das Programm trotzdem gestartet werden?");
    return MsgBox(text, MsgStyle::vbExclamation | MsgStyle::vbYesNo, QStringLiteral("Achtung")) ==
           MsgAnswer::vbYes;
}

// Keeps ASCII letters and digits only, in capitals and at most six: "büro-1234" becomes "BRO1234"
// and then "BRO123". A login with none of them gives "USER".
QString BenutzerkuerzelVorschlag(const QString& login) {
    QString v;
    for (const QChar c : login)
        if (c.isLetterOrNumber() && c.unicode() < 128) v += c.toUpper();
    v.truncate(6);
    return v.isEmpty() ? QStringLiteral("USER") : v;
}

// Relies on glUsr having been read by ReadSettings; a sign already there is kept without asking.
// Cancelling returns false and stores nothing, while a blank answer brings a message and the
// question again.
bool BenutzerkuerzelSicherstellen(const QString& login) {
    if (!zk::programIdentity().glUsr.trimmed().isEmpty()) return true;
    InputRequest frage;
    frage.prompt = Txt(93000);
    frage.title = zk::programIdentity().gProgName;
    frage.defaultText = BenutzerkuerzelVorschlag(login);
    frage.maxLength = 6;
    for (;;) {
        const std::optional<QString> antwort = Interaction::current().inputBox(frage);
        if (!antwort) return false;
        // The length is enforced here too, so the limit does not depend on the input box keeping
        // to maxLength.
        const QString kuerzel = antwort->trimmed().left(6);
        if (!kuerzel.isEmpty()) {
            zk::programIdentity().glUsr = kuerzel;
            // Stored under the same key and name that ReadSettings reads, so the question does not
            // return at the next start.
            BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                                     QStringLiteral("glUsr"), kuerzel);
            return true;
        }
        MsgBox(Txt(93005), MsgStyle::vbExclamation, zk::programIdentity().gProgName);
    }
}

void SplashMinimumAbwarten(const QDateTime& beginn) {
    Clock& clock = Clock::current();
    const qint64 vergangen = beginn.msecsTo(clock.now());
    // Waits until just over two seconds have passed since `beginn`: after 1500 ms it sleeps 501
    // ms, after 2000 ms still 1 ms, and from 2001 ms on not at all.
    if (vergangen <= 2000) clock.sleepMs(static_cast<int>(2001 - vergangen));
}

}  // namespace zk

namespace BIBModul01 {

void IsTerminalserver() {
    using namespace StartupChecksDetail;
    Trace(kModul, QStringLiteral("IsTerminalserver()"), 1);
    zk::programIdentity().gTerminalServer = false;
    Trace1(kModul, QStringLiteral("IsTerminalServer={1}"), 0, 4);
}

bool IsDotNetFrameworkAvailable() {
    using namespace StartupChecksDetail;
    Trace(kModul, QStringLiteral("IsDotNetFrameworkAvailable()"), 1);
    // The answer is worked out once per session; later calls return the stored one. It is false on
    // this platform, without a search.
    if (zk::programIdentity().gDotNetGeprueft) return zk::programIdentity().gDotNetVorhanden;
    Trace(kModul, QStringLiteral("Searching for .NET Framework"), 4);
    zk::programIdentity().gDotNetVorhanden = false;
    zk::programIdentity().gDotNetGeprueft = true;
    Trace1(kModul, QStringLiteral("IsDotNetFrameworkInstalled={1}"), QStringLiteral("Falsch"), 4);
    return false;
}

bool PrüfeSchriftArten(const QStringList& fonts, const zk::FontCatalogue& katalog) {
    using namespace StartupChecksDetail;
    Trace(kModul, QStringLiteral("PrüfeSchriftArten()"), 1);
    Trace1(kModul, QStringLiteral("Fonts count={1}"), katalog.families().size(), 4);
    // Stops at the first missing font, so the user sees one message even if several are missing.
    // An empty list passes.
    for (const QString& name : fonts) {
        if (zk::FontInstalled(name, katalog)) continue;
        Trace1(kModul, QStringLiteral("Error: Missing font {1}"), name, 2);
        zk::MsgBox(QStringLiteral("Die Systemschriftart '") + name +
                       QStringLiteral("' ist nicht installiert!") +
                       QStringLiteral(" Ohne diese Schriftart kann das Programm nicht ausgeführt werden."),
                   zk::MsgStyle::vbCritical, QStringLiteral("ACHTUNG !!!"));
        return false;
    }
    return true;
}

// Only notes the resolution in the trace; no value is refused.
bool PrüfeSchriftGrade(int dotsPerInch) {
    using namespace StartupChecksDetail;
    Trace(kModul, QStringLiteral("PrüfeSchriftGrade()"), 1);
    Trace1(kModul, QStringLiteral("Screen dpi={1}"), dotsPerInch, 4);
    return true;
}

}  // namespace BIBModul01
