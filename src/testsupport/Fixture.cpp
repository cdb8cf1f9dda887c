#include "testsupport/Fixture.h"

#include <QFile>
#include <QSettings>

#include "base/core/Session.h"

namespace zk::test {

// The registry layer keeps both hives in INI files that the test main has
// moved into a temporary folder; each test starts with them empty, so no test
// sees the settings another one wrote.
Fixture::Fixture() : session_(std::make_unique<SessionScope>()) {
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings hive(QSettings::IniFormat, scope, QStringLiteral("Velmar"), QStringLiteral("registry"));
        hive.clear();
        hive.sync();
    }
}

Fixture::~Fixture() {
    for (qint16 channel : channels_->openChannels())
        ADD_FAILURE() << "Channel " << channel << " left open: " << channels_->path(channel).toStdString();
    channels_->closeAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace zk::test
