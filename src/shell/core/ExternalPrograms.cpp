#include "shell/core/ExternalPrograms.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <vector>

namespace ExternalProgramsDetail {

// How long an address's opening waits for the opener's answer.
constexpr int kOeffnerWarteMs = 5000;

}  // namespace ExternalProgramsDetail

namespace zk {

bool IsAllowedUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto" ||
           (url.isLocalFile() && !url.toLocalFile().isEmpty());
}

bool ExternalPrograms::openUrl(const QUrl& url) {
    if (!IsAllowedUrl(url)) return false;
    const QString opener = findProgram(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return false;
    // One argument: the address in its encoded form, never read as an option.
    // The opener ends at once when the desktop has no program for the address
    // (3: none found, 4: it failed); one still busy has handed the address on.
    const int code =
        startAndWait(opener, {QString::fromUtf8(url.toEncoded())}, ExternalProgramsDetail::kOeffnerWarteMs);
    return code == 0 || code == kLaeuftNoch;
}

bool ExternalPrograms::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

// Not QProcess: a QProcess still running when its object goes is killed, and
// a mail program must outlive the wait. A go-between process starts the
// program, waits for it and writes the answer into a pipe; a program still
// running then belongs to the system, not to us, so no child is left behind
// and no other child's exit is ever taken. Between fork and exec only calls
// that are safe there are made.
int ExternalPrograms::startAndWait(const QString& program, const QStringList& arguments, int msecs) {
    std::vector<QByteArray> texte{QFile::encodeName(program)};
    for (const QString& a : arguments) texte.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& t : texte) argv.push_back(t.data());
    argv.push_back(nullptr);

    int kanal[2];
    if (pipe2(kanal, O_CLOEXEC) != 0) return kNichtGestartet;
    const int runden = std::max(msecs, 0) / 20;
    const pid_t mittler = fork();
    if (mittler == 0) {
        const auto melden = [&](int wert) {
            (void)!write(kanal[1], &wert, sizeof wert);
            _exit(0);
        };
        close(kanal[0]);
        const pid_t kind = fork();
        if (kind == 0) {
            execv(argv[0], argv.data());
            melden(kNichtGestartet);
        }
        if (kind < 0) melden(kNichtGestartet);
        for (int runde = 0;; ++runde) {
            int status = 0;
            const pid_t r = waitpid(kind, &status, WNOHANG);
            if (r == kind) melden(WIFEXITED(status) ? WEXITSTATUS(status) : kNichtGestartet);
            if (r < 0) melden(kNichtGestartet);
            if (runde >= runden) melden(kLaeuftNoch);
            const timespec pause{0, 20 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
    }
    close(kanal[1]);
    int antwort = kNichtGestartet;
    if (mittler > 0) {
        // The first answer counts: a failed exec reports before the go-between.
        if (read(kanal[0], &antwort, sizeof antwort) != static_cast<ssize_t>(sizeof antwort))
            antwort = kNichtGestartet;
        while (waitpid(mittler, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    close(kanal[0]);
    return antwort;
}

QString ExternalPrograms::findProgram(const QString& name) const {
    return QStandardPaths::findExecutable(name);
}

}  // namespace zk
