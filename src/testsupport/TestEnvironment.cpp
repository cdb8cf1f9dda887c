/*
 * Moves a test process into a temporary folder of its own: it creates the sub-folders, points HOME
 * and the XDG variables at them, gives QSettings the same paths and sets the default locale.
 */
#include "testsupport/TestEnvironment.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

namespace zk::test {

void PrepareTestProcess() {
    // The folder lives for the whole process and is removed at exit.
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/zk4-test-XXXXXX"));
    const QString base = root.path();
    const auto make = [&](const char* sub) {
        const QString p = base + u'/' + QString::fromLatin1(sub);
        QDir().mkpath(p);
        return p;
    };
    const QString config = make("config");
    const QString system = make("system");
    const QString data = make("data");
    const QString runtime = make("runtime");
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The final 1 overwrites a value inherited from the shell that started the test.
    setenv("XDG_CONFIG_HOME", config.toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_DIRS", system.toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", data.toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    setenv("HOME", base.toLocal8Bit().constData(), 1);
    // Objects of QSettings that exist already keep their old paths, so this has to run before the
    // first one is made.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, system);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
}

}  // namespace zk::test
