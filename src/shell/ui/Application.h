// The program's application object. It delivers every event as QApplication
// does and is the last resort for an exception that an event handler (or a
// slot it runs) lets escape, so that none reaches Qt's event loop: the error
// goes to the common error report (GlobalErrorMessage) with the receiver and
// the event as its place, the event counts as not handled, and the program
// goes on. Such an exception has passed through Qt's frames, which skip their
// cleanup; commands are therefore handed over through RunCommand
// (base/diag/CommandGuard.h), which catches them before any Qt frame.
#pragma once

#include <QApplication>

namespace zk {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The place of an escaped error as the report shows it: the receiver's
// object name (its class name when it has none) and the event's type name,
// "Zk4ProjVerwFrm.MouseButtonRelease".
QString EreignisOrt(const QObject* receiver, const QEvent* event);

}  // namespace zk
