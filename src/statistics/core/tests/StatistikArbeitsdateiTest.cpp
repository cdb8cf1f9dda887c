// The run's own work file: exclusive creation, removal, the stable sort in
// memory and by merged runs on disk, and a folder that cannot be written.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

#include "statistics/core/StatistikArbeitsdatei.h"
#include "testsupport/Fixture.h"

namespace {

using zk::statistics::StatistikArbeitsdatei;

class Arbeitsdatei : public zk::test::Fixture {
protected:
    QStringList dateien() const { return QDir(folder()).entryList(QDir::Files); }
};

TEST_F(Arbeitsdatei, OwnFileWithOwnerRightsRemovedAtTheEndEvenWhenEmpty) {
    zk::test::WriteFile(folder() + QStringLiteral("/Zk4Stat.Tmp"), "fremd");
    QString pfad;
    {
        StatistikArbeitsdatei d(folder(), 8);
        ASSERT_TRUE(d.ok()) << d.fehler().toStdString();
        pfad = d.pfad();
        EXPECT_NE(QFileInfo(pfad).fileName(), QStringLiteral("Zk4Stat.Tmp"));
        EXPECT_TRUE(QFileInfo(pfad).fileName().startsWith(QStringLiteral("Zk4Stat")));
        EXPECT_EQ(QFile::permissions(pfad) & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                              QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions());
        StatistikArbeitsdatei zweite(folder(), 8);
        EXPECT_NE(zweite.pfad(), pfad);
    }
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("Zk4Stat.Tmp")});
    EXPECT_EQ(zk::test::ReadFile(folder() + QStringLiteral("/Zk4Stat.Tmp")), QByteArray("fremd"));
}

// Records "<key><n>" of 4 bytes: key byte, then the order written.
QList<QByteArray> Saetze() {
    QList<QByteArray> s;
    const char keys[] = "cabacbbaac";
    for (int i = 0; keys[i]; ++i) s << QByteArray(1, keys[i]) + QByteArray::number(100 + i);
    return s;
}

TEST_F(Arbeitsdatei, StableSortInMemoryAndByRunsGiveTheSameOrder) {
    QList<QByteArray> erwartet = Saetze();
    std::stable_sort(erwartet.begin(), erwartet.end(),
                     [](const QByteArray& a, const QByteArray& b) { return a[0] < b[0]; });
    for (const qint64 grenze : {qint64(1 << 20), qint64(8), qint64(4)}) {
        StatistikArbeitsdatei d(folder(), 4, grenze);
        for (const QByteArray& s : Saetze()) ASSERT_TRUE(d.anfuegen(s));
        ASSERT_TRUE(d.sortieren(1)) << d.fehler().toStdString();
        QList<QByteArray> ist;
        for (qint32 n = 1; n <= d.anzahl(); ++n) ist << d.satz(n);
        EXPECT_EQ(ist, erwartet) << "limit " << grenze;
        EXPECT_EQ(dateien().size(), 1) << "runs left behind, limit " << grenze;
    }
}

TEST_F(Arbeitsdatei, FolderThatCannotBeWrittenIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
    const QString ro = folder() + QStringLiteral("/ro");
    QDir().mkpath(ro);
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    StatistikArbeitsdatei d(ro, 8);
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(d.ok());
    EXPECT_FALSE(d.fehler().isEmpty());
    EXPECT_FALSE(d.anfuegen("12345678"));
    StatistikArbeitsdatei fehlt(folder() + QStringLiteral("/gibtsnicht"), 8);
    EXPECT_FALSE(fehlt.ok());
}

}  // namespace
