// A walk over every window of the window gallery and of the dialog
// registry, each built with its sample data on a loaded main window with a
// current project: the rule tests of the audit (input rules, grid rules)
// look at each window in turn.
#pragma once

#include <functional>
#include <memory>

#include <QDir>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/storage/RecordFileStore.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/MainWindowShell.h"
#include "shell/ui/tests/audit/GalleryList.h"
#include "shell/ui/tests/audit/ToolkitGallery.h"
#include "testsupport/SourceTree.h"
#include "testsupport/widgets/LayoutAudit.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/QtDesktop.h"

namespace zk::test {

class WindowWalk : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        zk::folderSettings().glExePf = zk::test::SourcePath(ZK_RESOURCES_DIR "/");
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
        // A current project, as the windows' sample data expects one.
        QDir().mkpath(path(QStringLiteral("Projekte")));
        QString datei = path(QStringLiteral("Projekte/Muster.Z5A"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool geteilt = false;
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 999, kanal, letzter, geteilt));
        User(zk::programIdentity().gProgramKey, QStringLiteral("ZkProj"),
             path(QStringLiteral("Projekte/Muster")));
    }

    // Builds a window of the walk afresh each time it is called.
    using Bauen = std::function<std::unique_ptr<QObject>()>;

    // Builds every window of the gallery, then those of the registry the
    // gallery has none of, runs `regel` over each and throws it away.
    void jedesFenster(const std::function<void(const QString&, QWidget&)>& regel) {
        jedesFensterBauen([&regel](const QString& name, MDIMain&, const Bauen& bauen) {
            einFenster(name, bauen(), regel);
        });
    }

    // The same windows, each given to `regel` by its name with the main
    // window and its builder, for rules that need a window more than once.
    void jedesFensterBauen(const std::function<void(const QString&, MDIMain&, const Bauen&)>& regel) {
        zk::AddToolkitGallery(zk::WindowGallery::current());
        MDIMain main;
        ASSERT_TRUE(main.Form_Load());
        zk::MainWindowShell shell(
            main, main.mdiArea(), [](const QString&) {},
            [&main] { return static_cast<float>(main.quickMenu().panel()->font().pointSizeF()); });
        for (const zk::test::SubsystemGallery& g : zk::test::SubsystemGalleries()) g.add(shell);
        const zk::WindowGallery& gallery = zk::WindowGallery::current();
        QStringList klassen;
        for (const QString& name : gallery.names()) {
            klassen << zk::WindowGallery::ClassOf(name);
            regel(name, main, [&gallery, name] { return gallery.create(name); });
        }
        const zk::DialogRegistry& registry = zk::DialogRegistry::current();
        for (const QString& name : registry.names())
            if (!klassen.contains(name))
                regel(name, main, [&registry, name] { return registry.create(name); });
    }

    RecordingPrograms& programs() { return *programs_; }

private:
    static void einFenster(const QString& name, std::unique_ptr<QObject> object,
                           const std::function<void(const QString&, QWidget&)>& regel) {
        auto* window = qobject_cast<QWidget*>(object.get());
        ASSERT_NE(window, nullptr) << name.toStdString();
        regel(name, *window);
        object.reset();
        zk::test::Settle();
    }

    zk::QtDesktop desktop_;
    zk::DesktopSlot::Borrow useDesktop_{desktop_};
    zk::ShellCommandsScope commands_;
    zk::DialogRegistryScope dialogs_;
    zk::WindowGalleryScope windows_;
    zk::test::RecordingProgramsScope programs_;
};

}  // namespace zk::test
