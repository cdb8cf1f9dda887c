// External programs for tests: records what would be opened or started and
// starts nothing.
#pragma once

#include <QSet>
#include <QUrl>
#include <vector>

#include "shell/core/ExternalPrograms.h"

namespace zk::test {

// Stands in for the desktop's programs in tests: each call that would open or start something is
// logged in opened or started, and the answer comes from public fields the test can change first.
// findProgram logs nothing and answers from the installed names alone.
class RecordingPrograms : public ExternalPrograms {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        // The URL is already logged when it is judged, so a disallowed one appears in opened and
        // still answers false, even with openSucceeds set.
        return IsAllowedUrl(url) && openSucceeds;
    }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        started.push_back({program, arguments});
        return startSucceeds;
    }
    int startAndWait(const QString& program, const QStringList& arguments, int msecs) override {
        started.push_back({program, arguments});
        // exitCode counts only when the start succeeds; msecs is ignored, so nothing waits here.
        return startSucceeds ? exitCode : kNichtGestartet;
    }
    QString findProgram(const QString& name) const override {
        return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
    }

    QSet<QString> installed{QStringLiteral("xdg-open"), QStringLiteral("xdg-email")};
    bool openSucceeds = true;
    bool startSucceeds = true;
    int exitCode = 0;  // what a program started and waited for answers
    std::vector<QUrl> opened;
    std::vector<Start> started;
};

using RecordingProgramsScope = ProcessWide<ExternalPrograms>::Scope<RecordingPrograms>;

}  // namespace zk::test
