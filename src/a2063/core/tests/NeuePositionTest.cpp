// New position records: at the start, in the middle and at the end.
#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

#include "a2063/core/EngineSteps.h"
#include "a2063/core/NeuePosition.h"
#include "a2063/core/ProjektLV.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace NeuePositionTest {

using namespace zk::a2063;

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

}  // namespace NeuePositionTest
