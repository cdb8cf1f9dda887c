#include "shell/ui/Startup.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QScreen>
#include <QTimer>

#include "base/core/Clock.h"
#include "base/core/InputSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/diag/Trace.h"
#include "base/keychain/KeyringSecretStore.h"
#include "base/secrets/SecretStore.h"
#include "shell/core/StartupChecks.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/ProgramServices.h"
#include "shell/ui/QtFontCatalogue.h"
#include "shell/ui/frmStartForm.h"

namespace modZk4_01 {

void IdentitaetSetzen() {
    zk::inputSettings().gXPThemeActive = -1;  // the desktop's style is always in use
    zk::programIdentity().gProgName = QStringLiteral("Velmar Tavolin Ferrox");
    zk::programIdentity().gExeName = QStringLiteral("Zk4_7");
    const QString version = QString::number(zk::programIdentity().gVersionMajor) + QStringLiteral(".0");
    zk::programIdentity().gCommonKey = QStringLiteral("Software\\Velmar\\Common\\") + version;
    zk::programIdentity().gFormsKey = QStringLiteral("Software\\Velmar\\Forms\\") + version;
    zk::programIdentity().gProgramKey =
        QStringLiteral("Software\\Velmar\\") + zk::programIdentity().gProgName + u'\\' + version;
}

int Main(QApplication& app) {
    IdentitaetSetzen();
    BIBModul01::InitTracing();

    auto splash = std::make_unique<frmStartForm>();
    splash->Form_Load();

    BIBModul01::IsTerminalserver();
    // This copy's mark among the running copies of the user, held for the whole run.
    zk::InstanceLock kopien;
    if (!zk::programIdentity().gTerminalServer && kopien.acquireAndCheckOthers() &&
        !zk::ZweiteKopieTrotzdemStarten())
        return 0;
    if (!BIBModul01::PrüfeSchriftArten({QStringLiteral("Arial"), QStringLiteral("Wingdings")},
                                       zk::QtFontCatalogue()))
        return 1;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!BIBModul01::PrüfeSchriftGrade(screen ? qRound(screen->logicalDotsPerInchX()) : 96)) return 1;
    // PDF output is always there, so a machine without a printer starts too.
    BIBModul01::Trace1(QStringLiteral("modZk4_01"), QStringLiteral("Printers={1}"),
                       QPrinterInfo::availablePrinterNames().size(), 4);

    // Passwords live in the desktop's keyring when one answers; otherwise
    // nothing is kept and the program asks when it needs one.
    zk::KeyringSecretStore keyring(zk::programIdentity().gExeName, 3000);
    std::unique_ptr<zk::SecretStoreSlot::Borrow> useKeyring;
    if (keyring.Probe()) useKeyring = std::make_unique<zk::SecretStoreSlot::Borrow>(keyring);

    // Print runs show their pages in the viewer and reach the printers.
    const zk::ProgramServices dienste;

    const QDateTime beginn = zk::Clock::current().now();
    // The subsystems register while the main window is made; the start-up's
    // steps of theirs run through what they registered.
    auto mainWindow = std::make_unique<MDIMain>();
    zk::ShellCommands& befehle = zk::ShellCommands::current();
    befehle.run(zk::kInternalModeCommand);
    if (!mainWindow->Form_Load()) return 1;
    befehle.run(zk::kRestoreLeftoversCommand);
    zk::SplashMinimumAbwarten(beginn);
    mainWindow->show();
    splash.reset();

    // ZK4_QUIT_AFTER_MS lets scripts check that the window opens and closes
    // cleanly; with ZK4_SCREENSHOT the window is saved as a picture to that
    // file just before.
    const int quitAfter = qEnvironmentVariableIntValue("ZK4_QUIT_AFTER_MS");
    if (quitAfter > 0)
        QTimer::singleShot(quitAfter, mainWindow.get(), [w = mainWindow.get()] {
            const QString bild = qEnvironmentVariable("ZK4_SCREENSHOT");
            if (!bild.isEmpty()) w->grab().save(bild, "PNG");
            w->programmEnde();
        });
    QObject::connect(mainWindow.get(), &MDIMain::entladen, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return app.exec();
}

}  // namespace modZk4_01
