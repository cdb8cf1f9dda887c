#include "shell/ui/MDIMain.h"

#include <QMdiArea>
#include <QStatusBar>

#include "base/core/Session.h"

namespace zk {

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIMain"));
    setWindowTitle(session().gProgName);
    setCentralWidget(mdi_);
    statusBar();
    resize(1024, 720);
}

}  // namespace zk
