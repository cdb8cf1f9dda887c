// How the program shows itself on the desktop: every window carries the
// program's own icon, and a window's title is its caption alone (no
// application display name that the toolkit would append to each title).
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "quickmenu/ui/Zk4InfoFrm.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/DesktopIdentity.h"
#include "shell/ui/MDIMain.h"
#include "testsupport/Fixture.h"

namespace DesktopIdentityTestDetail {

// The names and the icon of the application before the test, put back after it.
class Anwendung {
public:
    Anwendung()
        : organisation_(QCoreApplication::organizationName()),
          name_(QCoreApplication::applicationName()),
          eintrag_(QGuiApplication::desktopFileName()),
          symbol_(QApplication::windowIcon()) {}
    ~Anwendung() {
        QCoreApplication::setOrganizationName(organisation_);
        QCoreApplication::setApplicationName(name_);
        QGuiApplication::setDesktopFileName(eintrag_);
        QApplication::setWindowIcon(symbol_);
    }

private:
    QString organisation_, name_, eintrag_;
    QIcon symbol_;
};

QImage Bild(const QIcon& icon) { return icon.pixmap(QSize(32, 32)).toImage(); }

class DesktopIdentity : public zk::test::Fixture {
protected:
    Anwendung vorher_;
    zk::ShellCommandsScope commands_;  // what the main windows register goes with the test
};

TEST_F(DesktopIdentity, EveryWindowCarriesTheProgramsOwnIcon) {
    zk::DesktopIdentitaetSetzen();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    EXPECT_FALSE(Bild(icon) == Bild(QIcon())) << "a picture of its own";

    // The main window, a child window in it, a dialog and a window of the
    // toolkit's own: none has an icon of its own, each shows the program's.
    MDIMain haupt;
    QMdiSubWindow* kind = haupt.mdiArea()->addSubWindow(new QWidget);
    QDialog dialog;
    Zk4InfoFrm info;
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{&haupt, kind, kind->widget(), &dialog, &info})
        EXPECT_EQ(Bild(w->windowIcon()), Bild(icon)) << w->metaObject()->className();
}

TEST_F(DesktopIdentity, ATitleIsTheWindowsCaptionAlone) {
    zk::DesktopIdentitaetSetzen();
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Velmar"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Zk4_7"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), zk::kDesktopEntryName);
    // The toolkit appends a display name set apart from the application's name to every title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    Zk4InfoFrm info;
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Velmar Tavolin Ferrox Info"));
    MDIMain haupt;
    EXPECT_EQ(haupt.windowTitle(), QStringLiteral("Velmar Ferrox 7.2"));
}

}  // namespace DesktopIdentityTestDetail
