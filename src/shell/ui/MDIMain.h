// The main window of the program: the one multiple-document parent window of
// the run, with the menu bar, the status bar and the program end.
//
// Its loading step is the second half of the start-up: it reads the settings,
// starts the text catalogue, makes the last project current and builds the
// status bar. It implements the progress display of all long runs
// (StatusBar_Handler) and the hooks the menu commands need.
#pragma once

#include <memory>

#include <QHash>
#include <QMainWindow>

#include "base/platform/Progress.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/core/StatusBarLogic.h"

class QMdiArea;
class QMenu;
class QTimer;

namespace zk {

class StatusBarUI;

class MDIMain : public QMainWindow, public Progress, public MainWindowHooks {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;

    // The loading sequence; false: a message has been shown and the program ends.
    bool Form_Load();
    bool geladen() const { return geladen_; }

    QMdiArea* mdiArea() const { return mdi_; }
    StatusBarUI* statusBarUI() const { return statusBar_; }
    QWidget* QMPic() const { return qmPic_; }
    QTimer* TimerProgrammende() const { return timerProgrammende_; }

    // The status bar handler of all long runs (codes in base/platform/Progress.h).
    void StatusBar_Handler(int aktion, int wert1, int wert2, const QString& kommentar) override;
    const StatusBarLogic& statusBarLogic() const { return statusLogic_; }

    // Takes no argument and has no effect.
    void Sprachzuweisung() {}

    // The quick-menu members the menus and the status bar call.
    void InitQuickMenue() override;
    void QMggfHer(bool vorne) override;
    void QMggfWeg() override;
    void QMEnabled(bool enabled);
    void QMBaumExpand(int art);
    bool quickMenueGezeigt() const { return qmGezeigt_; }

    // The menu handlers (also called by the quick menu and the status bar).
    MainMenuCommands& menu() { return commands_; }
    void menDatei_Click(qint16 index) { commands_.menDatei_Click(index); }
    void menPR_Click(qint16 index) { commands_.menPR_Click(index); }
    void menHlp_Click(qint16 index) { commands_.menHlp_Click(index); }
    // The price-list-only flag of the quick-menu item that only chooses a list.
    bool pNurPreisliste = false;

    // The menu of a control ("menBearbeiten", "menPR", ...) and an entry's action.
    QMenu* menuOf(const QString& control) const { return menus_.value(control); }
    QAction* entry(const QString& control, int index) const;

    // MainWindowHooks.
    void programmEnde() override;
    void projektAnzeigeSetzen(const QString& text) override;
    void menueRegelnAnwenden(bool beideRichtungen) override;
    bool nurPreislisteWaehlen() const override { return pNurPreisliste; }

    // The close box: asks "Velmar Ferrox beenden?"; true when the window went.
    bool schliessenDurchBenutzer();
    // True while the main window is the only loaded window.
    bool nurHauptfenster() const;

signals:
    // The window has unloaded: child windows gone, files closed.
    void entladen();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The Insert key anywhere in the program switches the insert indicator.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void menusAufbauen();
    void panelGeklickt(const QString& key);
    void panelBeruehrt(const QString& key);
    void programmendeTick();
    void einfuegeAnzeigeZeigen();
    // Unloads the child windows, then closes the files and the trace.
    void Form_Unload();

    QMdiArea* mdi_;
    StatusBarUI* statusBar_;
    QWidget* qmPic_;
    QTimer* timerProgrammende_;
    StatusBarLogic statusLogic_;
    MainMenuCommands commands_{*this};
    QHash<QString, QMenu*> menus_;
    QHash<QString, QAction*> entries_;
    bool geladen_ = false;
    bool qmGezeigt_ = false;
    bool ohneFrage_ = false;
    bool entladen_ = false;
    std::unique_ptr<ProcessWide<Progress>::Borrow> alsFortschritt_;  // all long runs report here
};

}  // namespace zk
