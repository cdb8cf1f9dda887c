// The new record of a personnel number as the keyed insertion writes it:
// every byte of it, and its place among the numbers already on file.
#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace PersonnelRecordInsertTestDetail {

constexpr qint16 kKind = 210;
constexpr int kLength = 192;

// The record of a person added under `key`: the number, ten 0 bytes, the
// texts blank, both rates 0.0, the reserve 0 bytes.
QByteArray Expected(const QByteArray& key) {
    QByteArray r;
    r += key.leftJustified(8, ' ');
    r += QByteArray(10, '\0');
    r += QByteArray(4 + 40 + 8, ' ');
    r += zk::MKD(0.0) + zk::MKD(0.0);
    r += QByteArray(20 + 10, ' ');
    r += QByteArray(76, '\0');
    return r;
}

class PersonnelRecordInsert : public zk::test::Fixture {};

TEST_F(PersonnelRecordInsert, EveryByteOfTheNewRecordAndItsPlace) {
    QString file = path(QStringLiteral("Personalstamm.PPS"));
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(file, 100, channel, last, wasOpen));
    ASSERT_EQ(last, 1) << "a new file holds its header only";
    const struct {
        const char* key;
        const char* stored;
        qint32 recNo;
    } cases[] = {
        {"20", "20", 2},
        {"10", "10", 2},
        {"m\xC3\xBCller", "M\xC3\x9CLLER", 4},  // upper-cased, umlaut folded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QString key = QString::fromUtf8(c.key);
        qint32 recNo = 0;
        bool done = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(file, key, kKind, channel, last, recNo, done));
        EXPECT_TRUE(done);
        EXPECT_EQ(recNo, c.recNo);
        EXPECT_EQ(key, QString::fromUtf8(c.stored).leftJustified(8));
        QByteArray record(kLength, 'x');
        ASSERT_TRUE(zk::storage::GetRecord(channel, recNo, record).ok());
        EXPECT_EQ(record.toHex(' '), Expected(QString::fromUtf8(c.stored).toLatin1()).toHex(' '));
    }
    BIBModul01::DB_Close(channel, wasOpen);
}

}  // namespace PersonnelRecordInsertTestDetail
