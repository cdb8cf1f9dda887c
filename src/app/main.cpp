// Program start: installs the real implementations of the process-wide
// interfaces, shows the main window and runs the event loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "base/core/Session.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/RecordFileStore.h"
#include "base/ui/Error01Handler.h"
#include "shell/ui/MDIMain.h"
#include "ui/widgets/QtInteraction.h"

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmar"));
    QApplication::setApplicationName(zk::session().gExeName);
    QApplication::setApplicationDisplayName(zk::session().gProgName);

    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // The program folder: the read-only share folder of the installation, or
    // the source tree's resources when started by `make run`.
    const QString programDir = qEnvironmentVariable("ZK4_PROGRAM_DIR");
    zk::session().glExePf = !programDir.isEmpty()
                                ? programDir
                                : QCoreApplication::applicationDirPath() + QStringLiteral("/../share/zk4");

    zk::QtInteraction interaction;
    zk::InteractionSlot::Borrow useInteraction(interaction);
    zk::Error01Handler errorDialog;
    zk::StorageErrorHandlerSlot::Borrow useErrorDialog(errorDialog);

    BIBModul01::InitTracing();

    zk::MDIMain mainWindow;
    mainWindow.show();

    // ZK4_QUIT_AFTER_MS lets scripts check that the window opens and closes cleanly.
    const int quitAfter = qEnvironmentVariableIntValue("ZK4_QUIT_AFTER_MS");
    if (quitAfter > 0) QTimer::singleShot(quitAfter, &mainWindow, &QWidget::close);
    const int result = app.exec();
    BIBModul01::DB_CloseAll();
    BIBModul01::EndTracing();
    return result;
}
