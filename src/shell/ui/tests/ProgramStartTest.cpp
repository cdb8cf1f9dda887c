// Starts the built program under a virtual X server as a user would, with
// fresh settings, data and runtime folders, and checks its main window.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProgramStart, TheMainWindowAppearsAndIsNotBlank) {
    const QString exe =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../app/zk4"));
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (!QFileInfo(exe).isExecutable() || xvfb.isEmpty()) GTEST_SKIP() << "program or xvfb-run not there";

    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto make = [&](const char* sub) {
        const QString p = root.filePath(QString::fromUtf8(sub));
        QDir().mkpath(p);
        return p;
    };
    const QString config = make("config");
    make("config/Velmar");
    // The user code is the only answer a new user gives before the window opens.
    QFile ini(root.filePath(QStringLiteral("config/Velmar/registry.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Software]\nVelmar\\Common\\7.0\\glUsr=TST\n");
    ini.close();
    const QString runtime = make("runtime");
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString bild = root.filePath(QStringLiteral("hauptfenster.png"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), make("system"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), make("data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("ZK4_QUIT_AFTER_MS"), QStringLiteral("1500"));
    env.insert(QStringLiteral("ZK4_SCREENSHOT"), bild);
    QStringList befehl{QStringLiteral("-a")};
#if defined(__SANITIZE_ADDRESS__)
    // Under the sanitizers the started program is a whole desktop session.
    // The quick menu's browser engine deletes objects with another size than
    // they were made with (a report no suppression file takes,
    // cmake/ZkTargets.cmake) and takes the engine's leak rule. Mesa's
    // software GL driver, which the program's GLX loads, is unloaded when the
    // display closes, before the leak check, which then no longer sees the
    // blocks its data held and reports them in a module no rule can name: the
    // program starts with the driver loaded, so that it stays to the end (the
    // sanitizer's runtime then need not come first).
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               QStringLiteral("new_delete_type_mismatch=0:verify_asan_link_order=0"));
    if (const QString lsan = qEnvironmentVariable("ZK_STARTED_LSAN_OPTIONS"); !lsan.isEmpty())
        env.insert(QStringLiteral("LSAN_OPTIONS"), lsan);
    const QString treiber = QStringLiteral("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so");
    if (QFileInfo::exists(treiber))
        befehl << QStringLiteral("env") << QStringLiteral("LD_PRELOAD=") + treiber;
#endif
    befehl << exe;
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(xvfb, befehl);
    ASSERT_TRUE(p.waitForFinished(60000)) << p.readAll().toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();

    const QImage image(bild);
    ASSERT_FALSE(image.isNull()) << p.readAll().toStdString();
    EXPECT_GT(image.width(), 300);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 3);
}

}  // namespace
