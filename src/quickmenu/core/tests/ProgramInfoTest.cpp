#include <QCoreApplication>
#include <QLocale>

#include "quickmenu/core/ProgramInfo.h"
#include "quickmenu/core/tests/QuickMenuFixture.h"

namespace {

TEST(ProgramInfo, VersionTexts) {
    EXPECT_EQ(zk::ProgramInfo::VersionsPaar(0x00070002u, QStringLiteral("0")), QStringLiteral("7.2"));
    EXPECT_EQ(zk::ProgramInfo::VersionsPaar(0x00000288u, QStringLiteral("000")), QStringLiteral("0.648"));
    EXPECT_EQ(zk::ProgramInfo::VersionsZeile(QDateTime(QDate(2026, 5, 4), QTime(13, 7))),
              QStringLiteral("7.02.648   (") +
                  QLocale().toString(QDateTime(QDate(2026, 5, 4), QTime(13, 7)), QLocale::ShortFormat) +
                  QStringLiteral(")"));
    EXPECT_EQ(zk::ProgramInfo::VersionsZeile(QDateTime()), QStringLiteral("7.02.648   ()"));
}

class ProgramFile : public zk::test::QuickMenuFixture {};

TEST_F(ProgramFile, VersionOnlyForTheProgramItself) {
    zk::test::WriteFile(path(QStringLiteral("x.bin")), "x");
    EXPECT_EQ(zk::ProgramInfo::DateiVersionText(path(QStringLiteral("x.bin"))),
              QStringLiteral("Keine Versionsinformation verfügbar"));
    EXPECT_EQ(zk::ProgramInfo::DateiVersionText(path(QStringLiteral("fehlt"))),
              QStringLiteral("Keine Versionsinformation verfügbar"));
    EXPECT_EQ(zk::ProgramInfo::DateiVersionText(QCoreApplication::applicationFilePath()),
              QStringLiteral("7.20.648"));
}

}  // namespace
