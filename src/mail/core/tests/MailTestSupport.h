// What the serial e-mail tests share: a text server whose letter n reads
// "Brief für Empfänger n", a view that records what the run showed, and the
// logic wired to the tests' mail server.
#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>

#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/mail/tests/TestMailServer.h"
#include "base/platform/Registry.h"
#include "mail/core/ADRMailLogik.h"
#include "shell/core/ExternalPrograms.h"
#include "textserver/core/TextServer.h"

namespace zk::mail::test {

class LetterSink : public zk::textserver::TextServerSink {
public:
    explicit LetterSink(zk::textserver::TextServer& s) : server(s) { server.Bind(this); }
    ~LetterSink() override { server.Unbind(this); }
    void BeforePrintingLetter(int letter, zk::print::PrintEngine*) override {
        server.Document().setPlainText(QStringLiteral("Brief für Empfänger %1").arg(letter));
    }
    zk::textserver::TextServer& server;
};

class RecordingView : public NoMailView {
public:
    void showCounters(const QString& d, const QString& s, const QString& f, const QString& k) override {
        counters = QStringList{d, s, f, k};
    }
    void showStatus(const QString& c) override { status = c; }
    void setRunButtons(Buttons b) override {
        buttons.append(b);
        if (onButtons) onButtons(b);
    }
    void selectTab(const QString& key) override { tabs.append(key); }
    void processEvents() override {
        if (onEvents) onEvents();
    }
    void logButton(bool on) override { logEnabled = on; }
    QStringList counters, tabs;
    QString status;
    QList<Buttons> buttons;
    bool logEnabled = false;
    std::function<void(Buttons)> onButtons;
    std::function<void()> onEvents;
};

// The desktop's mail command, recorded: each call's arguments; the exit
// status of the calls; `onCall` runs after each call.
class RecordingMailProgram : public zk::ExternalPrograms {
public:
    QString findProgram(const QString&) const override { return QStringLiteral("/usr/bin/xdg-email"); }
    int startAndWait(const QString&, const QStringList& args, int) override {
        calls.append(args);
        if (onCall) onCall();
        return code;
    }
    QList<QStringList> calls;
    int code = 0;
    std::function<void()> onCall;
};

// The program's temporary folder `tmp` (made here) and the sender of the
// current user, "Büro Huber" <office@firma.at>.
inline void PrepareUser(const QString& tmp) {
    zk::folderSettings().glTmpPf = tmp;
    QDir().mkpath(tmp);
    const QString common = zk::programIdentity().gCommonKey;
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, common, QStringLiteral("UsrName"),
                             QStringLiteral("Büro Huber"));
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, common, QStringLiteral("UserEmail"),
                             QStringLiteral("office@firma.at"));
}

inline SendEngines::SmtpFactory FactoryFor(const zk::test::TestMailServer& server) {
    const QString ca = server.caFile();
    return [ca] {
        auto e = std::make_unique<SmtpEngine>();
        e->setCaFileForTests(ca);
        e->setTimeoutSeconds(10);
        return e;
    };
}

}  // namespace zk::mail::test
