// New position records: at the start, in the middle and at the end, and
// from two programs at once.
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

#include "a2063/core/EngineSteps.h"
#include "a2063/core/NeuePosition.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/Clock.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace NeuePositionTest {

using namespace zk::a2063;

constexpr int kJeProgramm = 120;

// The numbers one program adds: the even or the odd ones, from the highest
// down, so that every insertion moves the records of both programs.
QString Nummer(int i) { return QStringLiteral("01.%1").arg(i, 4, 10, QLatin1Char('0')); }

// Adds the positions of `erste` (0 or 1) through the channel `kanal`; the
// number of those refused.
int PositionenHinzufuegen(qint16 kanal, int erste) {
    int abgelehnt = 0;
    for (int i = 2 * kJeProgramm - 2 + erste; i >= 0; i -= 2)
        if (LVNeuePosition(kanal, Nummer(i)) == 0) ++abgelehnt;
    return abgelehnt;
}

// The other program: a channel table of its own, as another copy of the
// program has, opens the bill of quantities for writing as the import does,
// waits for `los` and adds the odd numbers.
[[noreturn]] void AnderesProgramm(QString datei, int los) {
    int code = 0;
    {
        const zk::test::OtherProgram anderesProgramm;
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        char c = 0;
        if (!BIBModul01::DB_Open(datei, 100, kanal, letzter, offen))
            code = 2;
        else if (::read(los, &c, 1) != 1)
            code = 3;
        else if (PositionenHinzufuegen(kanal, 1) != 0)
            code = 1;
        BIBModul01::DB_Close(kanal, offen);
    }
    ::_exit(code);
}

class NeuePosition : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        datei = path(QStringLiteral("Bau.PLV"));
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 999, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 101, kanal, letzter, offen));
        GLTyp::LVKopfSatz kopf;
        kopf.Sortiert = -1;
        ASSERT_TRUE(zk::storage::PutRecord(kanal, kLVKopfSatz, kopf.toBytes()).ok());
    }
    void TearDown() override {
        BIBModul01::DB_Close(kanal, offen);
        zk::test::Fixture::TearDown();
    }
    // The numbers of the position records in file order, and their own record numbers.
    QStringList Nummern(QList<qint32>* eigene = nullptr) {
        qint32 last = 0;
        EXPECT_TRUE(BIBModul01::DB_GetIndex(last, kanal));
        QStringList n;
        for (qint32 nr = kLVErsterPositionsSatz; nr <= last; ++nr) {
            QByteArray roh(GLTyp::LVPosSatz::kSize, '\0');
            EXPECT_TRUE(zk::storage::GetRecord(kanal, nr, roh).ok());
            const auto s = GLTyp::LVPosSatz::fromBytes(roh);
            n << s.PosNr.trimmed();
            if (eigene) *eigene << s.SatzNr;
        }
        return n;
    }

    QString datei;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
};

TEST_F(NeuePosition, NewRecordsStandAtTheirPlaceInNumberOrder) {
    const struct {
        const char* nummer;
        qint32 satz;
    } faelle[] = {{"01.20", 41}, {"01.40", 42}, {"01.10", 41}, {"01.30", 43}, {"01.50", 45}};
    for (const auto& f : faelle)
        EXPECT_EQ(LVNeuePosition(kanal, QString::fromLatin1(f.nummer)), f.satz) << f.nummer;
    QList<qint32> eigene;
    EXPECT_EQ(Nummern(&eigene),
              (QStringList{QStringLiteral("01.10"), QStringLiteral("01.20"), QStringLiteral("01.30"),
                           QStringLiteral("01.40"), QStringLiteral("01.50")}));
    EXPECT_EQ(eigene.last(), 45);
    QByteArray kopf(GLTyp::LVKopfSatz::kSize, '\0');
    ASSERT_TRUE(zk::storage::GetRecord(kanal, kLVKopfSatz, kopf).ok());
    EXPECT_EQ(GLTyp::LVKopfSatz::fromBytes(kopf).Sortiert, -1);
    EXPECT_EQ(LVNeuePosition(0, QStringLiteral("01.60")), 0);
    EXPECT_EQ(EngineSteps::standard().neuePosition(kanal, QStringLiteral("01.05")), 41);
}

// Two programs add positions at once, each through its own channel: every
// position stands in the file once, in number order, none lost.
TEST_F(NeuePosition, TwoProgramsAddingAtOnceLoseNoPosition) {
    zk::Clock realClock;  // each program waits for the other's locks in real time
    const zk::ProcessWide<zk::Clock>::Borrow useClock(realClock);
    zk::test::RetryingErrorHandler handler;
    const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
    int los[2];
    ASSERT_EQ(::pipe(los), 0);
    const pid_t anderes = ::fork();
    if (anderes == 0) {
        ::close(los[1]);
        AnderesProgramm(datei, los[0]);
    }
    ::close(los[0]);
    ASSERT_EQ(::write(los[1], "l", 1), 1);
    ::close(los[1]);
    EXPECT_EQ(PositionenHinzufuegen(kanal, 0), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(anderes, &status, 0), anderes);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    QStringList erwartet;
    for (int i = 0; i < 2 * kJeProgramm; ++i) erwartet << Nummer(i);
    EXPECT_EQ(Nummern(), erwartet);
}

}  // namespace NeuePositionTest
