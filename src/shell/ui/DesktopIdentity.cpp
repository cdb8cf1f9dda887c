#include "shell/ui/DesktopIdentity.h"

#include <QApplication>

#include "base/core/ProgramIdentity.h"

// Resources of a static library must be registered by hand, outside any namespace.
static void zkProgramIconInitResource() { Q_INIT_RESOURCE(programicon); }

namespace zk {

QIcon ProgrammSymbol() {
    zkProgramIconInitResource();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zk4-%1.png").arg(size), QSize(size, size));
    return icon;
}

void DesktopIdentitaetSetzen() {
    QApplication::setOrganizationName(QStringLiteral("Velmar"));
    QApplication::setApplicationName(programIdentity().gExeName);
    QGuiApplication::setDesktopFileName(kDesktopEntryName);
    QApplication::setWindowIcon(ProgrammSymbol());
}

}  // namespace zk
