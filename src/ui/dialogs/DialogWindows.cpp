/*
 * Creates windows by class name through the dialog registry, turns their answers into -1/0 flags
 * and shows a wait cursor while a wrapper runs one.
 */
#include "ui/dialogs/DialogWindows.h"

#include <QApplication>
#include <QWidget>

#include "ui/core/DialogRegistry.h"

namespace DialogWindows {

QStringList WrapperWindows() {
    return {kRtfTextWindow,          kTextWindow,    kCalculationWindow, kPrintChoiceWindow,
            kTextModuleSearchWindow, kExchangeWindow};
}

std::unique_ptr<QObject> Oeffnen(const QString& className) {
    return zk::DialogRegistry::current().create(className);
}

qint16 OkFlag(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? -1 : 0;
    return value.toInt() != 0 ? -1 : 0;
}

BusyPointer::BusyPointer() {
    window_ = QApplication::activeWindow();
    if (window_) window_->setCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer() {
    // window_ is a QPointer and turns null if the window was destroyed meanwhile, so a dead window
    // is not touched.
    if (window_) window_->unsetCursor();
}

}  // namespace DialogWindows
