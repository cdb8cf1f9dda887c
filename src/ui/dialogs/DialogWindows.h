// How the dialog wrappers find their windows: the window registered under
// its class name (DialogRegistry.h) by the subsystem that owns it.
#pragma once

#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace DialogWindows {

// The class names of the windows the wrappers open: the rich-text and the
// plain-text window, the calculation sheet, the print choice, the
// text-module search and the data-exchange control.
inline const QString kRtfTextWindow = QStringLiteral("Tq4RTFTextFrm");
inline const QString kTextWindow = QStringLiteral("TextFrm");
inline const QString kCalculationWindow = QStringLiteral("Tq4BerFrm");
inline const QString kPrintChoiceWindow = QStringLiteral("PPAuswahlFrm");
inline const QString kTextModuleSearchWindow = QStringLiteral("frmTBSuche");
inline const QString kExchangeWindow = QStringLiteral("ExImContrFrm");
// All of them, for the check that every window name resolves.
QStringList WrapperWindows();

// A fresh window of `className`, named after it; null when no subsystem
// registered one.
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
