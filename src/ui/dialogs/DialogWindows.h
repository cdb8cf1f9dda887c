// How the dialog wrappers find the windows of later subsystems: a window
// registered under its class name, else the toolkit's plain window.
#pragma once

#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace DialogWindows {

// A fresh window of `className`: the registered one, else the plain one;
// null for a class that has neither.
std::unique_ptr<QObject> Oeffnen(const QString& className);

// An OK flag read from a window: -1 for a true value or a non-zero number, else 0.
qint16 OkFlag(const QVariant& value);

// Shows the busy pointer on the program's main window while it lives.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QPointer<QWidget> window_;
};

}  // namespace DialogWindows
