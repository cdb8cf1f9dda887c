// A shell for the tests of the subsystems' registration functions: the
// process's current command table, dialog registry and window gallery, a
// main window that logs the hooks called ("Weg", "Her", "Regeln", "Init",
// ...), the help pages asked for, the status-bar font set; what a subsystem
// kept goes when the shell goes, the last kept first. Like the program's
// shell it is the main window's service to the windows while it lasts.
//
// RecordingWindowService stands in for that service in the tests of single
// windows: it logs what a window asked ("Hilfe:<window>", "Weg", "Her",
// "Projekt") and offers a window area when the test sets one.
#pragma once

#include <memory>
#include <vector>

#include <QStringList>

#include "shell/hooks/MainWindowHooks.h"
#include "shell/hooks/MainWindowService.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"

namespace zk::test {

class LoggingMainWindow : public MainWindowHooks {
public:
    void programmEnde() override { log << QStringLiteral("Ende"); }
    void projektAnzeigeSetzen(const QString& text) override { log << QStringLiteral("Projekt:") + text; }
    void menueRegelnAnwenden(bool beide) override {
        log << (beide ? QStringLiteral("Regeln:beide") : QStringLiteral("Regeln"));
    }
    void InitQuickMenue() override { log << QStringLiteral("Init"); }
    void QMggfWeg() override { log << QStringLiteral("Weg"); }
    void QMggfHer(bool vorne) override {
        log << (vorne ? QStringLiteral("Her:vorne") : QStringLiteral("Her"));
    }
    bool nurPreislisteWaehlen() const override { return false; }

    QStringList log;
};

class RecordingWindowService : public MainWindowService {
public:
    void hilfe(const QString& fenster) override { log << QStringLiteral("Hilfe:") + fenster; }
    void QMggfWeg() override { log << QStringLiteral("Weg"); }
    void QMggfHer() override { log << QStringLiteral("Her"); }
    void projektGeaendert() override { log << QStringLiteral("Projekt"); }
    QMdiArea* fensterFlaeche() const override { return flaeche; }

    QStringList log;
    QMdiArea* flaeche = nullptr;
};

class TestShell : public ShellHooks, public MainWindowService {
public:
    ~TestShell() override {
        while (!kept_.empty()) kept_.pop_back();
    }
    ShellCommands& commands() override { return ShellCommands::current(); }
    DialogRegistry& dialogs() override { return DialogRegistry::current(); }
    WindowGallery& gallery() override { return WindowGallery::current(); }
    MainWindowHooks& mainWindow() override { return window; }
    void setStatusFont(const QString& family) override { statusFont = family; }
    float panelFontSize() const override { return 8.25f; }
    void keep(std::unique_ptr<Installed> installed) override { kept_.push_back(std::move(installed)); }

    void hilfe(const QString& fenster) override { help << fenster; }
    void QMggfWeg() override { window.QMggfWeg(); }
    void QMggfHer() override { window.QMggfHer(false); }
    void projektGeaendert() override {
        window.menueRegelnAnwenden(true);
        window.InitQuickMenue();
    }

    LoggingMainWindow window;
    QStringList help;
    QString statusFont;

private:
    std::vector<std::unique_ptr<Installed>> kept_;
    MainWindowServiceSlot::Borrow asService_{*this};
};

}  // namespace zk::test
