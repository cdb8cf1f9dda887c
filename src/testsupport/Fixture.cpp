#include "testsupport/Fixture.h"

#include <QFile>

namespace zk::test {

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
