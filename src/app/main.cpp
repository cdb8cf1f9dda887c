// Program start: installs the real implementations of the process-wide
// interfaces and hands over to the start-up sequence, which shows the main
// window and runs the event loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "base/core/FolderSettings.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/ui/Error01Handler.h"
#include "shell/ui/Application.h"
#include "shell/ui/DesktopIdentity.h"
#include "shell/ui/Startup.h"
#include "ui/widgets/QtDesktop.h"
#include "ui/widgets/QtInteraction.h"

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
    // Whatever an event handler lets escape is reported there and the program goes on.
    zk::Application app(argc, argv);
    // Names and icon; no display name, which the toolkit would append to every window title.
    zk::DesktopIdentitaetSetzen();

    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // The program folder: the read-only share folder of the installation, or
    // the one the build assembles when started by `make run`.
    const QString programDir = qEnvironmentVariable("ZK4_PROGRAM_DIR");
    zk::folderSettings().glExePf =
        !programDir.isEmpty() ? programDir
                              : QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zk4");

    zk::QtDesktop desktop;
    zk::DesktopSlot::Borrow useDesktop(desktop);
    zk::QtInteraction interaction;
    zk::InteractionSlot::Borrow useInteraction(interaction);
    zk::Error01Handler errorDialog;
    zk::StorageErrorHandlerSlot::Borrow useErrorDialog(errorDialog);

    return modZk4_01::Main(app);
}
