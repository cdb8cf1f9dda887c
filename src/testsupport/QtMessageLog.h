// What Qt prints while a test runs: a log that collects the messages of Qt
// and of qWarning() and the like for its life, so that a test can fail on a
// warning of the toolkit. Each message still goes on to the handler that was
// installed before. Logs nest; the innermost collects.
#pragma once

#include <QString>
#include <QStringList>
#include <QtMessageHandler>

namespace zk::test {

class QtMessageLog {
public:
    QtMessageLog();
    ~QtMessageLog();
    QtMessageLog(const QtMessageLog&) = delete;
    QtMessageLog& operator=(const QtMessageLog&) = delete;

    const QStringList& messages() const { return messages_; }
    // The messages that contain `part`.
    QStringList containing(const QString& part) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList messages_;
    QtMessageHandler previous_ = nullptr;
    QtMessageLog* outer_ = nullptr;
};

}  // namespace zk::test
