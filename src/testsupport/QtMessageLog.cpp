/*
 * Collects Qt's messages through a static handler that finds its log in one global pointer; the
 * constructor saves the pointer and the handler it replaces and the destructor puts both back, so
 * the log made last must be destroyed first.
 */
#include "testsupport/QtMessageLog.h"

namespace QtMessageLogDetail {

// The log that collects now; Qt's handler is a plain function.
zk::test::QtMessageLog* current = nullptr;

}  // namespace QtMessageLogDetail

namespace zk::test {

QtMessageLog::QtMessageLog() : outer_(QtMessageLogDetail::current) {
    QtMessageLogDetail::current = this;
    previous_ = qInstallMessageHandler(&QtMessageLog::handle);
}

QtMessageLog::~QtMessageLog() {
    qInstallMessageHandler(previous_);
    QtMessageLogDetail::current = outer_;
}

// Case matters, and matches come in order of arrival.
QStringList QtMessageLog::containing(const QString& part) const {
    QStringList out;
    for (const QString& m : messages_)
        if (m.contains(part)) out << m;
    return out;
}

void QtMessageLog::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    QtMessageLog* log = QtMessageLogDetail::current;
    if (!log) return;
    log->messages_ << message;
    if (log->previous_) log->previous_(type, context, message);
}

}  // namespace zk::test
