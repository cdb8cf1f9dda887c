#include "shell/ui/Application.h"

#include <QMetaEnum>

#include <exception>

#include "base/diag/CommandGuard.h"

namespace zk {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

QString EreignisOrt(const QObject* receiver, const QEvent* event) {
    QString wer = receiver ? receiver->objectName() : QString();
    if (wer.isEmpty() && receiver) wer = QString::fromLatin1(receiver->metaObject()->className());
    QString was;
    if (event) {
        const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        was = name ? QString::fromLatin1(name) : QString::number(static_cast<int>(event->type()));
    }
    return wer + u'.' + was;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // The last resort: a handler that hands its command over through
    // RunCommand (CommandGuard.h) never lets an exception get this far.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception(), EreignisOrt(receiver, event));
    }
    return false;
}

}  // namespace zk
