// The tests' and the benchmark's mail server: mailserver.py beside this file,
// run as a child process on 127.0.0.1 with a port of its own. It stops when
// this object goes (its standard input closes) and by itself after its
// lifetime. Received messages land in its folder as msg-NNNNN.eml.
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include "testsupport/SourceTree.h"

namespace zk::test {

class TestMailServer {
public:
    struct Options {
        bool tls = true;
        QString user{}, password{};
        QStringList refuseSenders{}, refuseRecipients{};
        bool closeOnData = false;
        bool pop3 = false;
        int lifetimeSeconds = 60;
    };

    TestMailServer(const QString& folder, const Options& o)
        : TestMailServer(SourcePath("src/base/mail/tests/mailserver.py"), folder, o) {}
    // With the script's path given (the benchmark, which has no source-tree helper).
    TestMailServer(const QString& script, const QString& folder, const Options& o) : folder_(folder) {
        QStringList args{script, QStringLiteral("--dir"), folder, QStringLiteral("--lifetime"),
                         QString::number(o.lifetimeSeconds)};
        if (!o.tls) args << QStringLiteral("--no-tls");
        if (!o.user.isEmpty())
            args << QStringLiteral("--user") << o.user << QStringLiteral("--password") << o.password;
        for (const QString& s : o.refuseSenders) args << QStringLiteral("--refuse-sender") << s;
        for (const QString& s : o.refuseRecipients) args << QStringLiteral("--refuse-rcpt") << s;
        if (o.closeOnData) args << QStringLiteral("--close-on-data");
        if (o.pop3) args << QStringLiteral("--pop3");
        process_.start(QStringLiteral("/usr/bin/python3"), args);
        if (!process_.waitForStarted(5000)) return;
        while (!process_.canReadLine() && process_.waitForReadyRead(15000)) {
        }
        const QJsonObject j = QJsonDocument::fromJson(process_.readLine()).object();
        smtpPort_ = j.value(QStringLiteral("smtp")).toInt();
        pop3Port_ = j.value(QStringLiteral("pop3")).toInt();
        ca_ = j.value(QStringLiteral("ca")).toString();
        otherCa_ = j.value(QStringLiteral("otherca")).toString();
    }
    ~TestMailServer() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }
    TestMailServer(const TestMailServer&) = delete;
    TestMailServer& operator=(const TestMailServer&) = delete;

    bool running() const { return smtpPort_ > 0; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(smtpPort_); }
    QString pop3Host() const { return QStringLiteral("127.0.0.1:%1").arg(pop3Port_); }
    QString caFile() const { return ca_; }
    QString otherCaFile() const { return otherCa_; }

    // The messages received so far, in order of arrival.
    QList<QByteArray> messages() const {
        QList<QByteArray> out;
        const QStringList names =
            QDir(folder_).entryList({QStringLiteral("msg-*.eml")}, QDir::Files, QDir::Name);
        for (const QString& n : names) {
            QFile f(QDir(folder_).filePath(n));
            if (f.open(QIODevice::ReadOnly)) out.append(f.readAll());
        }
        return out;
    }
    // The connections the clients opened (a STARTTLS upgrade is the same one).
    int connections() const {
        QStringList peers = notes(QStringLiteral("connections.txt"));
        peers.removeDuplicates();
        return int(peers.size());
    }
    // The lines of one of the server's notes (connections.txt, auth.txt,
    // pop3.txt, envelopes.txt).
    QStringList notes(const QString& name) const {
        QFile f(QDir(folder_).filePath(name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString folder_;
    QProcess process_;
    int smtpPort_ = 0, pop3Port_ = 0;
    QString ca_, otherCa_;
};

}  // namespace zk::test
