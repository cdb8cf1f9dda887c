#include "shell/ui/MDIMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/ErrorReport.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/storage/RecordFileStore.h"
#include "shell/core/LanguageShell.h"
#include "shell/core/MainMenuModel.h"
#include "shell/core/SettingsStore.h"
#include "shell/core/StartupChecks.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MainWindowShell.h"
#include "shell/ui/PlainQuickMenuPanels.h"
#include "shell/ui/StatusBarUI.h"
#include "ui/core/InsertIndicator.h"
#include "ui/widgets/ActiveWindow.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/MainWindowMemory.h"

namespace MDIMainDetail {

QString Key(const QString& control, int index) { return control + u'(' + QString::number(index) + u')'; }

// A window of its own that counts as loaded: shown, and a plain window or a
// dialog (no menu, tooltip or splash).
bool ZaehltAlsFenster(const QWidget& w, const QWidget* haupt) {
    if (&w == haupt || !w.isVisible()) return false;
    const Qt::WindowType art = w.windowType();
    return art == Qt::Window || art == Qt::Dialog;
}

// The login name of the user, for the proposal of a user code.
QString LoginName() {
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user;
}

}  // namespace MDIMainDetail

MDIMain::MDIMain(QWidget* parent)
    : QMainWindow(parent),
      mdi_(new QMdiArea(this)),
      statusBar_(new zk::StatusBarUI(this)),
      qmPic_(new QDockWidget(this)),
      timerProgrammende_(new QTimer(this)) {
    setObjectName(QStringLiteral("MDIMain"));
    setWindowTitle(QStringLiteral("Velmar Ferrox 7.2"));
    setCentralWidget(mdi_);
    setStatusBar(statusBar_);
    mdi_->setBackground(palette().brush(QPalette::Dark));  // the application-workspace colour
    // QMPic: a fixed panel at the left edge, without a title bar.
    qmPic_->setObjectName(QStringLiteral("QMPic"));
    auto* ohneTitel = new QWidget(qmPic_);
    (new QHBoxLayout(ohneTitel))->setContentsMargins(0, 0, 0, 0);  // a title bar of no size
    qmPic_->setTitleBarWidget(ohneTitel);
    qmPic_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    qmPic_->setAllowedAreas(Qt::LeftDockWidgetArea);
    timerProgrammende_->setObjectName(QStringLiteral("TimerProgrammende"));
    timerProgrammende_->setSingleShot(true);
    connect(timerProgrammende_, &QTimer::timeout, this, &MDIMain::programmendeTick);
    connect(statusBar_, &zk::StatusBarUI::panelClicked, this, &MDIMain::panelGeklickt);
    connect(statusBar_, &zk::StatusBarUI::panelHovered, this, &MDIMain::panelBeruehrt);
    subsystemeAnmelden();
    quickMenuEinsetzen();
    menusAufbauen();
    alsFortschritt_ = std::make_unique<zk::ProcessWide<zk::Progress>::Borrow>(*this);
}

void MDIMain::quickMenuEinsetzen() {
    // The quick menu that registered its factory, or plain panels without one.
    const zk::QuickMenuPanelsFactory& factory = zk::QuickMenuPanelsFactory::current();
    if (factory.make) qm_ = factory.make(*this, this);
    if (!qm_) qm_ = std::make_unique<zk::PlainQuickMenuPanels>(this);
    qmPic_->setWidget(qm_->panel());
    addDockWidget(Qt::LeftDockWidgetArea, qmPic_);
    qmPic_->hide();
    // The background panel lies under the child windows, over the whole free area.
    QWidget* hintergrund = qm_->hintergrund();
    hintergrund->setParent(mdi_->viewport());
    hintergrund->setGeometry(mdi_->viewport()->rect());
    hintergrund->lower();
    hintergrund->hide();
    mdi_->viewport()->installEventFilter(this);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &MDIMain::hintergrundAbgleichen);
}

MDIMain::~MDIMain() {
    qApp->removeEventFilter(this);
    // The child windows close after the quick menu has gone: they no longer
    // reach it.
    mdi_->disconnect(this);
    mdi_->viewport()->removeEventFilter(this);
    if (geladen_) zk::InsertIndicator::current().present = false;
}

void MDIMain::menusAufbauen() {
    using MDIMainDetail::Key;
    // The submenus first, so that their entries can open them.
    const std::function<QMenu*(const QString&, const QString&)> build = [&](const QString& control,
                                                                            const QString& title) -> QMenu* {
        auto* m = new QMenu(title, this);
        m->setObjectName(control);
        menus_.insert(control, m);
        for (const zk::MenuEntry& e : zk::EntriesOf(control)) {
            QAction* a = nullptr;
            if (e.isSeparator()) {
                a = m->addSeparator();
            } else if (!e.submenu.isEmpty()) {
                a = m->addMenu(build(e.submenu, e.caption));
            } else {
                a = m->addAction(e.caption);
                if (!e.shortcut.isEmpty()) a->setShortcut(QKeySequence(e.shortcut));
                const QString c = e.control;
                const qint16 i = static_cast<qint16>(e.index);
                zk::ConnectCommand(a, &QAction::triggered, this, [this, c, i] { commands_.click(c, i); });
                a->setEnabled(zk::EntryAvailable(e));
            }
            a->setObjectName(Key(e.control, e.index));
            a->setVisible(!e.hiddenInLayout);
            entries_.insert(Key(e.control, e.index), a);
        }
        return m;
    };
    for (const zk::TopMenu& t : zk::TopMenus()) {
        QMenu* m = build(t.entries, t.caption);
        menus_.insert(t.control, m);
        m->menuAction()->setObjectName(t.control);
        menuBar()->addMenu(m);
    }
    // "Quick-Menü anpassen" acts only while the main window is the one window
    // open: its entry shows that before the menu opens.
    connect(menus_.value(QStringLiteral("menEX")), &QMenu::aboutToShow, this,
            [this] { entry(QStringLiteral("menEX"), 12)->setEnabled(qm_->QMAnpassenMoeglich()); });
}

QAction* MDIMain::entry(const QString& control, int index) const {
    return entries_.value(MDIMainDetail::Key(control, index));
}

bool MDIMain::Form_Load() {
    setWindowTitle(QStringLiteral("Velmar Ferrox 7.2"));

    if (!BIBModul01::G_Init(static_cast<float>(qm_->panel()->font().pointSizeF()))) return false;
    statusSchriftSetzen(zk::inputSettings().glScreenFont);
    // An empty user code would bypass every record lock: one is asked for
    // before any window opens.
    if (!zk::BenutzerkuerzelSicherstellen(MDIMainDetail::LoginName())) return false;

    zk::AppHelper& helper = zk::AppHelper::current();
    helper.programPath = zk::folderSettings().glExePf;
    helper.tempPath = zk::folderSettings().glTmpPf;
    zk::folderSettings().gHilfeDatei = BIBModul01::HelpFileName();
    zk::numberSettings().gRundungNk = 2;
    if (BIBModul01::SpracheLesen() == 0) return false;
    zk::ShellCommands::current().run(zk::kCurrencyListCommand);
    entry(QStringLiteral("menDA"), 3)->setVisible(false);

    // The first start opens maximised over a centred window of at least 9600 x
    // 7200 twips at the zoom; a later one where the window was left, on the
    // monitors there are now.
    const double zoom = zk::inputSettings().gZoomFaktor;
    BIBModul01::HauptfensterPlatzieren(
        *this, QSize(static_cast<int>(9600 / 15 * zoom), static_cast<int>(7200 / 15 * zoom)));

    const QString pk = zk::programIdentity().gProgramKey;
    using namespace BIBModul01;
    // The last project becomes current again, unless its file is damaged.
    zk::ShellCommands::current().run(zk::kLastProjectCommand);
    zk::programModes().glCRMSupportEnabled =
        Reg_GetBool(HKEY_CURRENT_USER, pk, QStringLiteral("CRMSupportEnabled"), false);
    zk::currentProject().gPreisliste =
        Reg_GetValue(HKEY_CURRENT_USER, pk, QStringLiteral("ZkPrLi"), QString()).toString();
    zk::folderSettings().glZk4DrckKopfPfad =
        Reg_GetValue(HKEY_CURRENT_USER, pk, QStringLiteral("glZk4DrckKopfPfad"), QString()).toString();
    if (zk::folderSettings().glZk4DrckKopfPfad.isEmpty()) {
        // The letterheads the program folder ships.
        zk::folderSettings().glZk4DrckKopfPfad = MitSlash(zk::folderSettings().glExePf);
        Reg_SetValue(HKEY_CURRENT_USER, pk, QStringLiteral("glZk4DrckKopfPfad"),
                     zk::folderSettings().glZk4DrckKopfPfad);
    }
    menueRegelnAnwenden(true);

    LogEvent(510, QStringLiteral("MDIMain"), QString());
    InitQuickMenue();
    QMggfHer(false);

    statusLogic_.beginnen();
    statusBar_->panelsAufbauen(
        windowTitle() + QStringLiteral(" (Build ") +
        QStringLiteral("%1").arg(zk::programIdentity().gVersionRevision, 3, 10, QChar(u'0')) + u')');
    statusBar_->anzeigen(statusLogic_.panels());
    zk::InsertIndicator& ins = zk::InsertIndicator::current();
    ins.present = true;
    ins.insertMode = zk::inputSettings().glInsert != 0;
    einfuegeAnzeigeZeigen();
    qApp->installEventFilter(this);

    entry(QStringLiteral("menBA"), 13)->setVisible(false);
    entry(QStringLiteral("menBA"), 14)->setVisible(zk::programModes().gInternModus);
    geladen_ = true;
    return true;
}

void MDIMain::menueRegelnAnwenden(bool beideRichtungen) {
    const zk::MenuLage lage{zk::currentProject().gProjekt, zk::currentProject().gPreisliste,
                            zk::programModes().gInternModus};
    QAction* bearbeiten = menus_.value(QStringLiteral("menBearbeiten"))->menuAction();
    if (zk::BearbeitenEnabled(lage))
        bearbeiten->setEnabled(true);
    else if (beideRichtungen)
        bearbeiten->setEnabled(false);
    const zk::MenuEntry* pr5 = zk::FindEntry(QStringLiteral("menPR"), 5);
    entry(QStringLiteral("menPR"), 5)
        ->setEnabled(zk::WaehrungAendernEnabled(lage) && zk::EntryAvailable(*pr5));
}

void MDIMain::projektAnzeigeSetzen(const QString& text) {
    statusLogic_.handle(zk::StatusAction::ProjectText, 0, 0, text.isEmpty() ? QStringLiteral(" ") : text);
    statusBar_->anzeigen(statusLogic_.panels());
}

void MDIMain::StatusBar_Handler(int aktion, int wert1, int wert2, const QString& kommentar) {
    const bool nachrichten = statusLogic_.handle(aktion, wert1, wert2, kommentar);
    statusBar_->anzeigen(statusLogic_.panels());
    // Keeps the windows painted during a long run; user input waits.
    if (nachrichten) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QWidget* MDIMain::QMPic() const { return qmPic_; }

void MDIMain::statusSchriftSetzen(const QString& name) {
    QFont f = statusBar_->font();
    f.setFamily(name);
    statusBar_->setFont(f);
}

int MDIMain::geladeneFenster() const {
    int n = 1 + static_cast<int>(mdi_->subWindowList().size());
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (MDIMainDetail::ZaehltAlsFenster(*w, this)) ++n;
    return n;
}

QString MDIMain::aktivesFormular() const { return BIBModul01::AktivesFormular(); }

int MDIMain::andereFensterSchliessen() {
    int geschlossen = 0;
    for (QMdiSubWindow* kind : mdi_->subWindowList())
        if (kind->close()) ++geschlossen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (MDIMainDetail::ZaehltAlsFenster(*w, this) && w->close()) ++geschlossen;
    return geschlossen;
}

void MDIMain::panelGeklickt(const QString& key) {
    switch (zk::StatusBarLogic::PanelKlick(key, nurHauptfenster(), zk::programModes().gInternModus,
                                           statusBar_->istLink(key))) {
        case zk::StatusBarLogic::Klick::QuickMenueUmschalten:
            qm_->setPanelShown(!qm_->panelShown());
            QMggfHer(false);
            break;
        case zk::StatusBarLogic::Klick::WartungsAnbote: qm_->WartungsAnboteStarten(); break;
        case zk::StatusBarLogic::Klick::ProgrammInfo: commands_.menHlp_Click(2); break;
        case zk::StatusBarLogic::Klick::Projektverwaltung: commands_.menDatei_Click(1); break;
        case zk::StatusBarLogic::Klick::Nichts: break;
    }
}

void MDIMain::panelBeruehrt(const QString& key) {
    if (key != u"PROJ" && key != u"VERSION") return;
    statusBar_->linkAussehen(key, zk::StatusBarLogic::LinkAussehen(key, nurHauptfenster()));
}

void MDIMain::InitQuickMenue() {
    qm_->InitQuickMenue();
    qmPanelAbgleichen();
}

void MDIMain::QMggfHer(bool vorne) {
    qm_->QMggfHer(vorne);
    qmPanelAbgleichen();
}

void MDIMain::QMggfWeg() {
    qm_->QMggfWeg();
    qmPanelAbgleichen();
}

void MDIMain::QMEnabled(bool enabled) { qm_->QMEnabled(enabled); }
void MDIMain::QMBaumExpand(int art) { qm_->QMBaumExpand(art); }

void MDIMain::qmPanelAbgleichen() {
    qmPic_->setVisible(!qm_->panel()->isHidden());
    hintergrundGewuenscht_ = !qm_->hintergrund()->isHidden();
    hintergrundAbgleichen();
}

void MDIMain::hintergrundAbgleichen() {
    QWidget* hintergrund = qm_->hintergrund();
    const bool kinder = !mdi_->subWindowList().isEmpty();
    if (kinder)
        hintergrund->hide();
    else if (hintergrundGewuenscht_)
        hintergrund->show();
}

void MDIMain::einfuegeAnzeigeZeigen() {
    if (auto* l = qobject_cast<QLabel*>(statusBar_->panel(QStringLiteral("INS"))))
        l->setText(zk::InsertIndicator::current().insertMode ? zk::Txt(93025) : zk::Txt(93030));
}

bool MDIMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdi_->viewport()) {
        if (event->type() == QEvent::Resize) qm_->hintergrund()->setGeometry(mdi_->viewport()->rect());
        // A child window that goes leaves the list only after this event.
        if (event->type() == QEvent::ChildRemoved)
            QTimer::singleShot(0, this, &MDIMain::hintergrundAbgleichen);
    }
    // A key event passes the filter once per widget it propagates to: only its
    // first receiver counts.
    const QWidget* ersterEmpfaenger =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (event->type() == QEvent::KeyPress && watched == ersterEmpfaenger &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        zk::InsertIndicator& ins = zk::InsertIndicator::current();
        ins.insertMode = !ins.insertMode;
        einfuegeAnzeigeZeigen();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!geladen_) return;
}

// The native window may have been made anew since the state was set (a
// browser pane of the quick menu turns the window into an OpenGL surface),
// and the new one would not know it: it gets the window's state again
// before it appears, so a maximised window opens maximised.
void MDIMain::showEvent(QShowEvent* event) {
    if (QWindow* nativ = windowHandle()) nativ->setWindowStates(windowState() & ~Qt::WindowActive);
    QMainWindow::showEvent(event);
}

void MDIMain::programmEnde() {
    hide();
    timerProgrammende_->start(100);
}

void MDIMain::programmendeTick() {
    ohneFrage_ = true;
    close();
}

bool MDIMain::schliessenDurchBenutzer() {
    if (zk::MsgBox(QStringLiteral("Velmar Ferrox beenden?"), zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion,
                   QString()) != zk::MsgAnswer::vbYes)
        return false;
    QMBaumExpand(2);
    ohneFrage_ = true;
    return close();
}

void MDIMain::closeEvent(QCloseEvent* event) {
    // Only the close box asks; the program's own unload and the desktop's end of the session do not.
    if (!ohneFrage_ && event->spontaneous()) {
        event->ignore();
        QTimer::singleShot(0, this, [this] { schliessenDurchBenutzer(); });
        return;
    }
    // A child window that must be closed by itself first keeps the main
    // window open, shown again when the program's end had hidden it.
    if (!entladen_ && !kindFensterSchliessen()) {
        ohneFrage_ = false;
        event->ignore();
        if (!isVisible()) show();
        return;
    }
    Form_Unload();
    event->accept();
}

bool MDIMain::kindFensterSchliessen() {
    const QScopedValueRollback<bool> schliesst(kinderSchliessen_, true);
    const QList<QMdiSubWindow*> fenster = mdi_->subWindowList(QMdiArea::CreationOrder);
    for (auto it = fenster.crbegin(); it != fenster.crend(); ++it) {
        const QPointer<QMdiSubWindow> rahmen(*it);
        if (rahmen && !rahmen->close()) return false;
    }
    return true;
}

void MDIMain::Form_Unload() {
    if (entladen_) return;
    entladen_ = true;
    if (geladen_) BIBModul01::HauptfensterMerken(*this);
    // The child windows unload first: a window that saves while it unloads
    // still finds its files open.
    mdi_->closeAllSubWindows();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !w->inherits("QMenu")) w->close();
    qApp->removeEventFilter(this);
    zk::InsertIndicator::current().present = false;
    BIBModul01::TastaturHookEntfernen();
    BIBModul01::EndTracing();
    BIBModul01::DB_CloseAll();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    emit entladen();
}
