#include <QDir>

#include "quickmenu/core/DateitypAnwendung.h"
#include "testsupport/Fixture.h"

namespace {

class DesktopApplication : public zk::test::Fixture {
protected:
    DesktopApplication() {
        QDir().mkpath(config());
        QDir().mkpath(apps() + QStringLiteral("/kde"));
        zk::test::WriteFile(apps() + QStringLiteral("/writer.desktop"),
                            "[Desktop Entry]\nName=Writer\nExec=/opt/office/writer --writer %U\n"
                            "[Desktop Action New]\nExec=/opt/office/writer --new\n");
        zk::test::WriteFile(apps() + QStringLiteral("/versteckt.desktop"),
                            "[Desktop Entry]\nExec=/opt/alt/writer %f\nHidden=true\n");
        zk::test::WriteFile(apps() + QStringLiteral("/kde/calc.desktop"),
                            "[Desktop Entry]\nExec=\"/opt/my calc/calc\" 100%% %F\n");
    }
    QString config() { return path(QStringLiteral("config")); }
    QString apps() { return path(QStringLiteral("apps")); }
    QStringList Befehl(const char* mime) {
        return zk::DateitypAnwendung::Befehl(QString::fromUtf8(mime), {config()}, {apps()});
    }
};

TEST_F(DesktopApplication, DefaultApplicationStartsWithoutItsFileArguments) {
    // The user's choice; a listed application that is gone or hidden is passed over.
    zk::test::WriteFile(config() + QStringLiteral("/mimeapps.list"),
                        "[Added Associations]\ntext/rtf=versteckt.desktop;\n"
                        "[Default Applications]\ntext/rtf=weg.desktop;versteckt.desktop;writer.desktop;\n");
    EXPECT_EQ(Befehl("text/rtf"), (QStringList{"/opt/office/writer", "--writer"}));
    // Without a choice the installed applications' cache answers; "kde-" names a subfolder.
    EXPECT_TRUE(Befehl("text/csv").isEmpty());
    zk::test::WriteFile(apps() + QStringLiteral("/mimeinfo.cache"),
                        "[MIME Cache]\ntext/csv=kde-calc.desktop;\n");
    EXPECT_EQ(Befehl("text/csv"), (QStringList{"/opt/my calc/calc", "100%"}));
    EXPECT_TRUE(Befehl("").isEmpty());
    // A type the desktop does not know has no application.
    EXPECT_TRUE(zk::DateitypAnwendung::BefehlFuerEndung(QStringLiteral(".zzqq-unbekannt")).isEmpty());
}

}  // namespace
