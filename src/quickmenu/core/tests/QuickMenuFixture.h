// The fixture of the quick-menu tests: fresh process-wide objects, registry
// keys of the test's own, a program folder and a user data folder in the
// test's folder, and recorders in place of the desktop's programs.
#pragma once

#include <QStringList>
#include <QUrl>

#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/diag/Trace.h"
#include "quickmenu/core/DHTMLMenu.h"
#include "quickmenu/core/DesktopOpener.h"
#include "shell/core/ExternalPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "testsupport/Fixture.h"

namespace zk::test {

class RecordingOpener : public DesktopOpener {
public:
    bool open(const QUrl& url) override {
        if (!IstErlaubteAdresse(url)) return false;
        opened << url;
        return succeeds;
    }
    QList<QUrl> opened;
    bool succeeds = true;  // false: the desktop has no program for the address
};

class RecordingExternal : public ExternalPrograms {
public:
    bool openUrl(const QUrl& url) override {
        urls << url;
        return true;
    }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        started << (arguments.isEmpty() ? program : program + u' ' + arguments.join(u' '));
        return true;
    }
    int startAndWait(const QString& program, const QStringList& arguments, int) override {
        waited.push_back(QStringList{program} + arguments);
        return 0;
    }
    QString findProgram(const QString& name) const override { return inPath.value(name); }
    QList<QUrl> urls;
    QStringList started;
    QList<QStringList> waited;  // each program waited for, followed by its arguments
    QHash<QString, QString> inPath;
};

class QuickMenuFixture : public Fixture {
protected:
    QuickMenuFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString id =
            QString::fromUtf8(info->test_suite_name()) + u'_' + QString::fromUtf8(info->name());
        zk::programIdentity().gProgramKey =
            QStringLiteral("Software\\QMTest\\") + id + QStringLiteral("\\Programm");
        zk::programIdentity().gCommonKey =
            QStringLiteral("Software\\QMTest\\") + id + QStringLiteral("\\Common");
        zk::languageSettings().gSprache = QStringLiteral("Austria");
        zk::folderSettings().glExePf = path(QStringLiteral("share")) + u'/';
        html_->datenOrdner = path(QStringLiteral("daten"));
        html_->dpiX = 96;
    }

    BIBModul01::TraceStateScope trace_;
    DHTMLMenu::StateScope html_;
    ShellCommandsScope commands_;
    ProcessWide<DesktopOpener>::Scope<RecordingOpener> opener_;
    ProcessWide<ExternalPrograms>::Scope<RecordingExternal> external_;
    RecordingOpener& opener() { return *opener_; }
    RecordingExternal& external() { return *external_; }
};

}  // namespace zk::test
