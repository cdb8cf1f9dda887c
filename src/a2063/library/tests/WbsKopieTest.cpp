// Copying a structure-plan store when the disk cuts the write short: the copy
// fails as a write error and the old target stays, with no temporary file.
#include <QDir>

#include <gtest/gtest.h>

#include "a2063/library/XmlExchangeLibrary.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/Fixture.h"

namespace WbsKopieTest {

using namespace zk::a2063;

class WbsKopie : public zk::test::Fixture {};

TEST_F(WbsKopie, ACopyCutShortKeepsTheOldTarget) {
    const QString quelle = path("Plan.WBS");
    const QString ziel = path("Kopie.WBS");
    zk::test::WriteFile(quelle, QByteArray(12000, 'w'));
    zk::test::WriteFile(ziel, "alt");
    XmlExchangeLibrary lib;
    AbfComObj& obj = lib;
    AbfComStatus status;
    {
        const zk::test::FileSizeLimit grenze(10000);
        status = obj.WbsCopy(quelle, ziel);
    }
    EXPECT_EQ(status.nummer, kFehlerSchreiben);
    EXPECT_TRUE(status.beschreibung.contains(ziel)) << status.beschreibung.toStdString();
    EXPECT_EQ(zk::test::ReadFile(ziel), "alt");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Kopie.WBS"), QStringLiteral("Plan.WBS")}));

    ASSERT_TRUE(obj.WbsCopy(quelle, ziel).ok());
    EXPECT_EQ(zk::test::ReadFile(ziel), QByteArray(12000, 'w'));
}

}  // namespace WbsKopieTest
