// The run's own work file: exclusive creation, removal, the stable sort in
// memory and by merged runs on disk, a folder that cannot be written and a
// disk that fills up while records are written or sorted.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "statistics/core/StatistikArbeitsdatei.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace {

using zk::statistics::StatistikArbeitsdatei;

constexpr qint64 kSortSpeicherTest = 1 << 20;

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

// A full disk while the records go in, while the last batch is written at
// the sort, and while the sorted runs or their merge are written: each is
// reported with the system's reason, and no file stays behind.
TEST_F(Arbeitsdatei, FullDiskIsReportedWhereverItHappensAndLeavesNoFile) {
    using Op = zk::test::FaultyFileIo::Op;
    struct Fall {
        const char* was;
        int saetze;         // records of 100 bytes appended
        qint64 grenze;      // the sort's memory limit
        int fehlerAb;       // the first failing write
        bool kurz;          // a short write first
        bool beimAnfuegen;  // the failure shows while appending
    };
    const Fall faelle[] = {
        {"a batch while appending", 6000, kSortSpeicherTest, 1, false, true},
        {"a short write while appending", 6000, kSortSpeicherTest, 1, true, true},
        {"the last batch at the sort", 10, kSortSpeicherTest, 1, false, false},
        {"writing back the sorted records", 10, kSortSpeicherTest, 2, false, false},
        {"a sorted run", 10, 300, 2, false, false},
        {"the merge", 10, 300, 6, false, false},
    };
    const QString grund = QString::fromLocal8Bit(std::strerror(ENOSPC));
    for (const Fall& f : faelle) {
        {
            zk::test::FaultyFileIoScope io;
            if (f.kurz)
                io->shortWriteAt(f.fehlerAb);
            else
                io->failFrom(Op::Write, f.fehlerAb, ENOSPC);
            StatistikArbeitsdatei d(folder(), 100, f.grenze);
            ASSERT_TRUE(d.ok()) << f.was;
            bool angefuegt = true;
            for (int i = 0; i < f.saetze && angefuegt; ++i)
                angefuegt = d.anfuegen(QByteArray::number(f.saetze - i).rightJustified(8, '0'));
            EXPECT_EQ(angefuegt, !f.beimAnfuegen) << f.was;
            if (angefuegt) {
                EXPECT_FALSE(d.sortieren(8)) << f.was;
            }
            EXPECT_FALSE(d.ok()) << f.was;
            EXPECT_TRUE(d.fehler().contains(grund)) << f.was << ": " << d.fehler().toStdString();
            EXPECT_FALSE(d.anfuegen("x")) << f.was;
            EXPECT_LE(d.anzahl(), f.saetze) << f.was;
        }
        EXPECT_TRUE(dateien().isEmpty()) << f.was;
    }
}

}  // namespace
