// The main window of the program: the one multiple-document parent window of
// the run, with the menu bar, the status bar and the program end.
//
// Its loading step is the second half of the start-up: it reads the settings,
// starts the text catalogue, makes the last project current and builds the
// status bar. It implements the progress display of all long runs
// (StatusBar_Handler), the hooks the menu commands and the quick menu need,
// and what the subsystems get of it when they register (ShellHooks): every
// subsystem of the list in SubsystemList.cpp registers its commands and
// windows while the main window is made.
//
// The quick-menu panel sits in QMPic at the left edge; the background panel
// (Pic4Hintergrund) lies over the free area of the child windows and shows
// only while no child window is open.
#pragma once

#include <memory>

#include <QHash>
#include <QMainWindow>

#include "base/platform/Progress.h"
#include "grid/ui/ToolbarBuilder.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/core/StatusBarLogic.h"
#include "shell/hooks/QuickMenuHost.h"
#include "shell/hooks/QuickMenuPanels.h"
#include "ui/widgets/WindowHelp.h"

class QDockWidget;
class QMdiArea;
class QMenu;
class QTimer;

namespace zk {
class MainWindowShell;
class StatusBarUI;
}  // namespace zk

class MDIMain : public QMainWindow, public zk::Progress, public zk::QuickMenuHost {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;

    // The loading sequence; false: a message has been shown and the program ends.
    bool Form_Load();
    bool geladen() const { return geladen_; }

    QMdiArea* mdiArea() const { return mdi_; }
    zk::StatusBarUI* statusBarUI() const { return statusBar_; }
    // The quick-menu panel at the left edge; it holds quickMenu().panel().
    QWidget* QMPic() const;
    // The background panel over the free area of the child windows.
    QWidget* Pic4Hintergrund() const { return qm_->hintergrund(); }
    zk::QuickMenuPanels& quickMenu() { return *qm_; }
    QTimer* TimerProgrammende() const { return timerProgrammende_; }

    // The status bar handler of all long runs (codes in base/platform/Progress.h).
    void StatusBar_Handler(int aktion, int wert1, int wert2, const QString& kommentar) override;
    const zk::StatusBarLogic& statusBarLogic() const { return statusLogic_; }

    // Takes no argument and has no effect.
    void Sprachzuweisung() {}

    // The quick-menu members the menus, the status bar and other windows
    // call; the quick menu itself does the work.
    void InitQuickMenue() override;
    void QMggfHer(bool vorne) override;
    void QMggfWeg() override;
    void QMEnabled(bool enabled);
    void QMBaumExpand(int art);
    bool quickMenueGezeigt() const { return qm_->panelShown(); }
    void AddQMAbortHandler(zk::QMAbortHandler& window) { qm_->AddQMAbortHandler(window); }
    void RemoveQMAbortHandler(zk::QMAbortHandler& window) { qm_->RemoveQMAbortHandler(window); }

    // The menu handlers (also called by the quick menu and the status bar).
    zk::MainMenuCommands& menu() override { return commands_; }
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
    bool schliesstGerade() const override { return kinderSchliessen_; }

    // QuickMenuHost.
    void setNurPreisliste(bool on) override { pNurPreisliste = on; }
    // 1 for the main window, plus the open child windows and the shown
    // windows of their own (dialogs, header windows, editors).
    int geladeneFenster() const override;
    QString aktivesFormular() const override;
    int andereFensterSchliessen() override;

    // The close box: asks "Velmar Ferrox beenden?"; true when the window went.
    bool schliessenDurchBenutzer();
    // True while the main window is the only loaded window.
    bool nurHauptfenster() const { return geladeneFenster() == 1; }

signals:
    // The window has unloaded: child windows gone, files closed.
    void entladen();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The Insert key anywhere in the program switches the insert indicator.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Registers the main window's own commands and those of the subsystems,
    // and installs what their windows need of the main window; before the
    // menus are built, so that their entries come up enabled.
    void subsystemeAnmelden();
    void quickMenuEinsetzen();
    // The panel's font size while no quick menu is made yet.
    static constexpr float kPanelSchrift = 8.25f;
    void menusAufbauen();
    // The font name of the status bar (the options dialog changes it).
    void statusSchriftSetzen(const QString& name);
    // The visibility of QMPic follows the quick-menu panel; the background
    // panel hides while a child window is open.
    void qmPanelAbgleichen();
    void hintergrundAbgleichen();
    void panelGeklickt(const QString& key);
    void panelBeruehrt(const QString& key);
    void programmendeTick();
    void einfuegeAnzeigeZeigen();
    // Closes the child windows, the newest first; false when one refused
    // (it and those opened before it stay).
    bool kindFensterSchliessen();
    // Unloads the child windows, then closes the files and the trace.
    void Form_Unload();

    QMdiArea* mdi_;
    zk::StatusBarUI* statusBar_;
    QDockWidget* qmPic_;
    QTimer* timerProgrammende_;
    zk::StatusBarLogic statusLogic_;
    zk::MainMenuCommands commands_{*this};
    std::unique_ptr<zk::QuickMenuPanels> qm_;  // made once the subsystems registered
    std::unique_ptr<zk::MainWindowShell>
        shell_;  // what the subsystems registered with; it keeps their installations
    // F1 in the toolkit's own windows opens the help page of the window.
    struct Hilfe : zk::WindowHelp {
        void show(const QString& window, qint32 topic) override;
    } hilfe_;
    std::unique_ptr<zk::WindowHelpSlot::Borrow> hilfeAktiv_;
    zk::grid::ToolbarPictureSource toolbarBilder_;  // the pictures of every window's toolbar
    std::unique_ptr<zk::grid::ToolbarPictureSourceSlot::Borrow> toolbarBilderAktiv_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, QAction*> entries_;
    bool geladen_ = false;
    bool hintergrundGewuenscht_ = false;  // the quick menu's last word on the background panel
    bool ohneFrage_ = false;
    bool entladen_ = false;
    bool kinderSchliessen_ = false;  // while kindFensterSchliessen runs
    std::unique_ptr<zk::ProcessWide<zk::Progress>::Borrow> alsFortschritt_;  // all long runs report here
};
