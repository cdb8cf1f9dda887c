// The layout audit of every window of the program at one zoom (AuditRun.h):
// the main window with its quick menu, every window of the window gallery
// (the toolkit's, ToolkitGallery.h, and those of the subsystems' gallery
// libraries, GalleryList.h) and every window of the dialog registry, each
// built with the sample data of its factory beside a sample project, shown
// offscreen and checked by AuditLayout. With a
// gallery folder it also draws each window (every tab page) to a picture.
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

#include <gtest/gtest.h>
#include <array>
#include <cstdio>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/MainWindowShell.h"
#include "shell/ui/tests/audit/AuditRun.h"
#include "shell/ui/tests/audit/GalleryList.h"
#include "shell/ui/tests/audit/GalleryPages.h"
#include "shell/ui/tests/audit/ToolkitGallery.h"
#include "testsupport/SourceTree.h"
#include "testsupport/widgets/LayoutAudit.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/ChildWindowPlacement.h"
#include "ui/widgets/QtDesktop.h"

namespace WindowAuditTestDetail {

// What the audit lets pass, and why. `window` is a gallery name, `control`
// a part of the control's path, `rule` a rule of LayoutAudit.h.
struct Excuse {
    const char* window;
    const char* control;
    const char* rule;
    const char* why;
};
// None at present: every window passes every rule.
constexpr std::array<Excuse, 0> kExcuses{};

bool Excused(const QString& window, const zk::test::LayoutFinding& f) {
    for (const Excuse& e : kExcuses)
        if (window == QString::fromUtf8(e.window) && f.control.contains(QString::fromUtf8(e.control)) &&
            f.rule == QString::fromUtf8(e.rule))
            return true;
    return false;
}

// The windows the audit does not build, and why.
constexpr Excuse kNotBuilt[] = {
    {"frmPosCmDialog", "", "",
     "never drawn (WA_DontShowOnScreen): it only carries the place of the system's dialogs"},
    {"QuickMenuView (browser panes)", "", "",
     "the browser-style quick menu shows web pages; only the browser library's own test starts the engine, "
     "the audit builds the main window with the classic panel"},
};

// Commands that open windows are named after the window's class.
bool NamesAWindow(const QString& command) { return command.endsWith(QStringLiteral("Frm")); }

class WindowAudit : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        const zk::test::AuditRun& run = zk::test::CurrentAuditRun();
        zk::folderSettings().glExePf = zk::test::SourcePath(ZK_RESOURCES_DIR "/");
        User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        User(zk::programIdentity().gCommonKey, QStringLiteral("glAnpassen"), run.zoom);
        // The classic quick menu: the browser panes are audited with their own library.
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilKlassisch);
        sampleProjects();
    }

    // The name of the first sample project: with long texts as long as a
    // file name may be (250 characters), else a usual one.
    static QString FirstProject() {
        const QString name = QString::fromUtf8("Wohnhausanlage Grazer Straße");
        if (!zk::test::CurrentAuditRun().longTexts) return name;
        const QString teil = QString::fromUtf8(
            " 12-18, Stiege 1 bis 4, Generalsanierung mit Dachgeschossausbau, Hausverwaltung");
        QString lang = name;
        while (lang.size() < 250) lang += teil;
        return lang.left(250);
    }

    // Two projects in one folder, the first of them current, and a price
    // list under the first one's name.
    void sampleProjects() {
        QDir().mkpath(path(QStringLiteral("Projekte")));
        for (const QString& name : {FirstProject(), QStringLiteral("Volksschule Leoben")}) {
            QString file = path(QStringLiteral("Projekte/%1.Z5A").arg(name));
            qint16 kanal = 0;
            qint32 letzter = 0;
            bool geteilt = false;
            ASSERT_TRUE(BIBModul01::DB_Open(file, 999, kanal, letzter, geteilt));
            BIBModul01::DB_Close(kanal, geteilt);
        }
        User(zk::programIdentity().gProgramKey, QStringLiteral("ZkProj"),
             path(QStringLiteral("Projekte/") + FirstProject()));
        if (zk::test::CurrentAuditRun().longTexts)
            User(zk::programIdentity().gProgramKey, QStringLiteral("ZkPrLi"),
                 path(QStringLiteral("Preislisten/") + FirstProject()));
    }

    // Audits the shown window (every tab page) and draws it when a gallery is made.
    void audit(const QString& name, QWidget& window) {
        const zk::test::AuditRun& run = zk::test::CurrentAuditRun();
        zk::test::GalleryEntry entry{name, {}, {}};
        for (const zk::test::LayoutFinding& f : zk::test::AuditLayout(window, run.screen())) {
            const QString text =
                QStringLiteral("%1 at zoom %2: %3: %4: %5")
                    .arg(name, QString::number(run.zoom, 'f', 1), f.control, f.rule, f.detail);
            entry.findings << text;
            if (Excused(name, f))
                std::printf("excused: %s\n", qPrintable(text));
            else
                ADD_FAILURE() << text.toStdString();
        }
        if (!run.galleryDir.isEmpty()) {
            const QString folder = zk::test::ZoomFolder(run.galleryDir, run.zoom);
            entry.pictures << zk::test::SavePicture(window, folder, name);
            const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
            for (QTabWidget* t : tabs) {
                if (!t->isVisible()) continue;
                const int before = t->currentIndex();
                for (int i = 0; i < t->count(); ++i) {
                    if (i == before || !t->isTabVisible(i)) continue;
                    t->setCurrentIndex(i);
                    zk::test::Settle();
                    const QString tabs = t->objectName().isEmpty() ? QStringLiteral("tab") : t->objectName();
                    entry.pictures << zk::test::SavePicture(window, folder, name,
                                                            QStringLiteral("-%1-%2").arg(tabs).arg(i + 1));
                }
                t->setCurrentIndex(before);
            }
        }
        gallery_.push_back(entry);
        shown_ << name;
    }

    // Builds, shows, audits and throws away one window. A window that is no
    // dialog opens, as in the program, as a child window in the main
    // window's work area, at the size it asks for, and must fit that area.
    void auditOne(const QString& name, std::unique_ptr<QObject> object, MDIMain& main) {
        auto* window = qobject_cast<QWidget*>(object.get());
        if (!window) {
            ADD_FAILURE() << name.toStdString() << ": no window built";
            return;
        }
        QMdiSubWindow* frame = nullptr;
        const zk::test::AuditRun& run = zk::test::CurrentAuditRun();
        if (!zk::test::OpensAsChildWindow(*window))
            for (const zk::test::LayoutFinding& f : zk::test::AuditAskedPosition(*window))
                ADD_FAILURE() << QStringLiteral("%1 at zoom %2: %3: %4: %5")
                                     .arg(name, QString::number(run.zoom, 'f', 1), f.control, f.rule,
                                          f.detail)
                                     .toStdString();
        if (zk::test::OpensAsChildWindow(*window)) {
            frame = zk::KindFensterEinfuegen(*main.mdiArea(), *window);
            frame->show();
        } else {
            window->show();
        }
        zk::test::Settle();
        audit(name, *window);
        if (frame) {
            for (const zk::test::LayoutFinding& f : zk::test::AuditChildWindow(*frame)) {
                const QString text =
                    QStringLiteral("%1 at zoom %2: %3: %4: %5")
                        .arg(name, QString::number(run.zoom, 'f', 1), f.control, f.rule, f.detail);
                if (Excused(name, f))
                    std::printf("excused: %s\n", qPrintable(text));
                else
                    ADD_FAILURE() << text.toStdString();
            }
        }
        // Hidden, not closed: closing would run the window's own closing (storing, asking).
        window->hide();
        if (frame) {
            main.mdiArea()->removeSubWindow(frame);
            window->setParent(nullptr);
            delete frame;
        }
        object.reset();
        zk::test::Settle();
    }

    zk::QtDesktop desktop_;
    zk::DesktopSlot::Borrow useDesktop_{desktop_};
    zk::ShellCommandsScope commands_;
    zk::DialogRegistryScope dialogs_;
    zk::WindowGalleryScope windows_;
    zk::test::RecordingProgramsScope programs_;
    std::vector<zk::test::GalleryEntry> gallery_;
    QStringList shown_;
};

TEST_F(WindowAudit, EveryWindowFitsItsControlsAtTheZoom) {
    const zk::test::AuditRun& run = zk::test::CurrentAuditRun();
    zk::AddToolkitGallery(zk::WindowGallery::current());
    MDIMain main;
    ASSERT_TRUE(main.Form_Load());
    EXPECT_NEAR(zk::inputSettings().gZoomFaktor, run.zoom, 0.001) << "the zoom of the settings";
    main.show();
    zk::test::Settle();
    audit(QStringLiteral("MDIMain"), main);
    // The subsystems' windows, on the main window; each factory brings its sample data.
    zk::MainWindowShell shell(
        main, main.mdiArea(), [](const QString&) {},
        [&main] { return static_cast<float>(main.quickMenu().panel()->font().pointSizeF()); });
    for (const zk::test::SubsystemGallery& g : zk::test::SubsystemGalleries()) g.add(shell);

    const zk::WindowGallery& gallery = zk::WindowGallery::current();
    for (const QString& name : gallery.names()) auditOne(name, gallery.create(name), main);
    // The windows others open by class name, where the gallery has none of its own.
    const zk::DialogRegistry& registry = zk::DialogRegistry::current();
    QStringList classes;
    for (const QString& name : gallery.names()) classes << zk::WindowGallery::ClassOf(name);
    for (const QString& name : registry.names())
        if (!classes.contains(name)) auditOne(name, registry.create(name), main);

    // A window that a command opens but nobody registered would go unaudited.
    for (const QString& command : zk::ShellCommands::current().names()) {
        if (NamesAWindow(command)) {
            EXPECT_TRUE(classes.contains(command))
                << command.toStdString() << " opens a window the gallery lacks";
        }
    }

    std::printf("Windows audited at zoom %.1f on %dx%d (%d):\n", run.zoom, run.screen().width(),
                run.screen().height(), int(shown_.size()));
    for (const QString& name : shown_) std::printf("  %s\n", qPrintable(name));
    for (const Excuse& e : kNotBuilt) std::printf("Not built: %s: %s\n", e.window, e.why);
    if (!run.galleryDir.isEmpty())
        zk::test::WriteList(zk::test::ZoomFolder(run.galleryDir, run.zoom), gallery_);
}

}  // namespace WindowAuditTestDetail
