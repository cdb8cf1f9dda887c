// Fixture of the quick-menu window tests: the quick-menu fixture and a
// main window that records what the quick menu asks of it.
#pragma once

#include "quickmenu/core/tests/QuickMenuFixture.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/hooks/QuickMenuHost.h"

namespace zk::test {

class RecordingHost : public QuickMenuHost {
public:
    void programmEnde() override { log << QStringLiteral("Ende"); }
    void projektAnzeigeSetzen(const QString&) override {}
    void menueRegelnAnwenden(bool) override {}
    void InitQuickMenue() override { log << QStringLiteral("Init"); }
    void QMggfWeg() override { log << QStringLiteral("Weg"); }
    void QMggfHer(bool) override { log << QStringLiteral("Her"); }
    bool nurPreislisteWaehlen() const override { return false; }
    MainMenuCommands& menu() override { return commands; }
    void setNurPreisliste(bool) override {}
    int geladeneFenster() const override { return fenster; }
    QString aktivesFormular() const override { return QStringLiteral("MDIMain"); }
    int andereFensterSchliessen() override {
        log << QStringLiteral("Schliessen");
        return offene;
    }

    MainMenuCommands commands{*this};
    QStringList log;
    int fenster = 1;
    int offene = 0;  // the windows a close closes
};

}  // namespace zk::test
