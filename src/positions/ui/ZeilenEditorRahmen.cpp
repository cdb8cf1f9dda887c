#include "positions/ui/ZeilenEditorRahmen.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/ui/ZeilenEditorBefehle.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/OffeneFenster.h"

namespace ZeilenEditorRahmenDetail {

constexpr int kMarkenBild = 76;  // the indicator picture

// A right click (the context-menu gesture) on the button it watches; the
// button may be disabled, its filter still sees the event.
class Rechtsklick : public QObject {
public:
    Rechtsklick(QObject* parent, std::function<void()> aktion)
        : QObject(parent), aktion_(std::move(aktion)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, e);
        aktion_();
        return true;
    }

private:
    std::function<void()> aktion_;
};

}  // namespace ZeilenEditorRahmenDetail

ZeilenEditorRahmen::Symbole::Symbole() : tabelle_(1) {}
ZeilenEditorRahmen::Symbole::~Symbole() = default;

void ZeilenEditorRahmen::Symbole::zeile(const char* key, int art, int bild, const QString& tip,
                                        double breite) {
    const int nr = int(tabelle_.size());
    tabelle_.push_back(
        zk::grid::ToolbarZeileVon(nr, QString::fromLatin1(key), QString(), art, bild, tip, breite));
}

void ZeilenEditorRahmen::Symbole::trenner() { zeile("", 3, 0, QString()); }

void ZeilenEditorRahmen::Symbole::marke() {
    zeile("", 4, 0, QString(), 300);
    trenner();
}

ZeilenEditorRahmen::ZeilenEditorRahmen(const QString& name, const QString& titel,
                                       zk::grid::EditColumnTable spalten, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setWindowTitle(titel);

    menu = new QMenuBar(this);
    ToBa1 = new zk::grid::ToolbarUI(this);

    SSPan[0] = new QWidget(this);
    SSPan[0]->setObjectName(QStringLiteral("SSPan0"));
    kopf_ = new QGridLayout(SSPan[0]);
    kopf_->setContentsMargins(4, 2, 4, 2);

    SS = new zk::grid::GridWidget(this, &model_);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setFocusPolicy(Qt::NoFocus);  // keys reach the grid through the input box
    // Nor does the grid move its cell when the input box hides (the editing
    // pause) and the focus passes on to it as a Tab would.
    SS->setTabKeyNavigation(false);
    SS->setTextElideMode(Qt::ElideNone);
    // A click moves the cell inside one change: the editor is told before
    // the edit controller (connected after this) leaves the cell.
    connect(SS, &zk::grid::GridWidget::leaveCell, this, [this](int, int, int, int) { ZelleVerlassen(); });
    edit_ = new zk::grid::GridEditController(*SS, objectName(), std::move(spalten));
    // A double click, and a column taking a new width, write the box's text
    // into its cell and lay the box over it again.
    connect(SS, &zk::grid::GridWidget::cellDoubleClicked, this, [this](int, int) {
        if (Geladen() && edit_->editor().isVisible()) edit_->gehe(model_.col(), model_.row());
    });
    connect(&model_, &zk::grid::GridModel::colWidthChanged, this, [this](int, double) {
        if (Geladen() && !geschlossen_ && edit_->editor().isVisible())
            edit_->gehe(model_.col(), model_.row());
    });
}

ZeilenEditorRahmen::~ZeilenEditorRahmen() {
    // The editor is gone by now: the grid, deleted after this, tells it nothing more.
    disconnect(SS, nullptr, this, nullptr);
    disconnect(&model_, nullptr, this, nullptr);
}

QHBoxLayout* ZeilenEditorRahmen::FussAnlegen() {
    SSPan[1] = new QWidget(this);
    SSPan[1]->setObjectName(QStringLiteral("SSPan1"));
    auto* fuss = new QHBoxLayout(SSPan[1]);
    fuss->setContentsMargins(4, 2, 4, 2);
    PreislisteLbl = new QLabel(SSPan[1]);
    PreislisteLbl->setObjectName(QStringLiteral("PreislisteLbl"));
    fuss->addWidget(PreislisteLbl, 1);
    return fuss;
}

void ZeilenEditorRahmen::Anordnen() {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(2);
    haupt->setMenuBar(menu);
    haupt->addWidget(ToBa1);
    haupt->addWidget(SSPan[0]);
    haupt->addWidget(SS, 1);
    haupt->addWidget(SSPan[1]);
    resize(zk::DialogTwips::Px(9400), zk::DialogTwips::Px(5800));
    BIBModul01::L_FormAnpassen(*this);
    setMinimumSize(zk::DialogTwips::Px(3000), zk::DialogTwips::Px(5000));
}

zk::BefehlsMenue ZeilenEditorRahmen::MenueAnlegen(QMenu& menue, const QString& name,
                                                  std::span<QAction*> aktionen) {
    zk::MenueBindung bindung;
    bindung.menue = name;
    bindung.namensAnfang = name;
    zk::BefehlsMenue m = zk::MenueAufbauen(menue, *this, befehlsTabelle_, bindung);
    for (size_t i = 0; i < aktionen.size(); ++i) aktionen[i] = m.amPlatz(int(i));
    return m;
}

void ZeilenEditorRahmen::FensterAnlegen() {
    menWin = menu->addMenu(QStringLiteral("&Fenster"));
    menWin->setObjectName(QStringLiteral("menWin"));
    QMenu* win = menWin;
    connect(win, &QMenu::aboutToShow, this, [this, win] {
        win->clear();
        if (QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche())
            for (QMdiSubWindow* w : flaeche->subWindowList())
                if (w->isVisible() && w->widget()) {
                    QAction* a = win->addAction(w->widget()->windowTitle());
                    zk::ConnectCommand(a, &QAction::triggered, w,
                                       [flaeche, w] { flaeche->setActiveSubWindow(w); });
                }
        if (win->isEmpty()) win->addAction(windowTitle())->setEnabled(false);
    });
}

void ZeilenEditorRahmen::HilfeAnlegen() {
    menHelp = menu->addAction(QStringLiteral("&?"));
    menHelp->setObjectName(QStringLiteral("menHelp"));
    zk::ConnectCommand(menHelp, &QAction::triggered, this,
                       [this] { (void)befehlsTabelle_.ausfuehren(ZeilenEditorBefehle::kHilfe); });
}

void ZeilenEditorRahmen::Hilfe() { zk::MainWindowService::current().hilfe(objectName()); }

void ZeilenEditorRahmen::SymbolGeklickt(const QString& key) { (void)befehlsTabelle_.knopf(key); }

void ZeilenEditorRahmen::SymboleAnfangen(Symbole& s) {
    s.zeile("ID_CUT", 0, 6, QStringLiteral("Block Ausschneiden"));
    s.zeile("ID_COPY", 0, 5, QStringLiteral("Block Kopieren"));
    s.zeile("ID_PASTE", 0, 7, QStringLiteral("Block Einfügen"));
    s.trenner();
    s.zeile("ID_F2", 0, 3, QStringLiteral("nach Nummer suchen F2"));
    s.zeile("ID_F3", 0, 4, QStringLiteral("nach Text suchen F3"));
    s.trenner();
    s.zeile("ID_HOME", 0, 9, QStringLiteral("Beginn"));
    s.zeile("ID_PGUP", 0, 10, QStringLiteral("zurück"));
    s.zeile("ID_PGDN", 0, 11, QStringLiteral("nach vor"));
    s.zeile("ID_END", 0, 12, QStringLiteral("Ende"));
    s.trenner();
    s.zeile("ID_DEL", 0, 13, QStringLiteral("Zeile löschen"));
    s.zeile("ID_INSERT", 0, 14, QStringLiteral("Zeile einfügen"));
    s.trenner();
    s.zeile("ID_TXT", 0, 26, QStringLiteral("Langtext"));
    s.marke();
    s.zeile("ID_MG", 0, 29, QStringLiteral("Mengenberechnung"));
    s.marke();
}

void ZeilenEditorRahmen::SymbolleisteAnlegen(Symbole& s, const QString& drucken,
                                             std::function<void()> langtextEntfernen) {
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, s.tabelle(), QString());
    if (auto* druck = ToBa1->itemByKey(QStringLiteral("ID_PRN")))
        ToBa1->setEnabled(*druck, zk::DialogRegistry::current().has(drucken));
    zk::ConnectCommand(ToBa1, &zk::grid::ToolbarUI::itemClicked, this, &ZeilenEditorRahmen::SymbolGeklickt);
    auto* item = ToBa1->itemByKey(QStringLiteral("ID_TXT"));
    QWidget* knopf = item ? ToBa1->widgetForAction(item->action) : nullptr;
    if (knopf)
        knopf->installEventFilter(
            new ZeilenEditorRahmenDetail::Rechtsklick(knopf, std::move(langtextEntfernen)));
}

void ZeilenEditorRahmen::SymbolMaskeSetzen(const QString& maske, const QString& drucken) {
    std::vector<zk::grid::ToolbarZeile> leer;
    BIBModul01::L_ToolbarAufbauen(2, *ToBa1, leer, maske);
    if (auto* druck = ToBa1->itemByKey(QStringLiteral("ID_PRN")))
        ToBa1->setEnabled(*druck, zk::DialogRegistry::current().has(drucken));
}

void ZeilenEditorRahmen::MarkeSetzen(int item, bool an) {
    const auto& bilder = zk::grid::ToolbarPictureSourceSlot::get();
    if (auto* i = ToBa1->item(item))
        ToBa1->setPicture(
            *i, an && bilder.picture ? bilder.picture(ZeilenEditorRahmenDetail::kMarkenBild) : QIcon());
}

bool ZeilenEditorRahmen::HilfsblattZeigen(QByteArrayList& zeilen, qint16& anzahl, double& ergebnis) {
    qint16 ok = 0;
    FreieFormel::BerechnungZeigen(zeilen, anzahl, ergebnis, ok, QString());
    return ok != 0;
}

void ZeilenEditorRahmen::ZeilenHoeheSetzen() {
    const double hoehe = std::max(zk::grid::kDefaultRowHeightTwips,
                                  edit_->editor().sizeHint().height() * zk::grid::kTwipsPerPixel);
    model_.setRedraw(false);
    for (int r = 1; r <= model_.maxRows(); ++r) model_.setRowHeightTwips(r, hoehe);
    model_.setRedraw(true);
}

void ZeilenEditorRahmen::PreislisteZeigen() {
    PreislisteLbl->setText(QStringLiteral("Preisliste: ") + zk::currentProject().gPreisliste);
}

bool ZeilenEditorRahmen::NichtGeladen() {
    geschlossen_ = true;
    zk::MainWindowService::current().QMggfHer();
    return false;
}

void ZeilenEditorRahmen::NebenfensterSchliessen(std::unique_ptr<QObject> adressen) {
    // The article search the editor opened goes with it.
    for (const QPointer<Zk4PrLiSucheFrm>& suche : zk::OffeneFenster::current().alle<Zk4PrLiSucheFrm>(
             [](const Zk4PrLiSucheFrm& f) { return f.isVisible(); }))
        if (suche) suche->close();
    // The address editor stays while the customer overview, which uses it too, is open.
    if (BIBModul01::IsFormLoaded(QStringLiteral("Zk4CRMFrm"))) return;
    if (!adressen) adressen = zk::DialogRegistry::current().create(QStringLiteral("ADRBearbeitenFrm"));
    if (adressen) QMetaObject::invokeMethod(adressen.get(), "Form_Unload");
}

void ZeilenEditorRahmen::SchliessenBeginnen(std::unique_ptr<QObject> adressen) {
    BIBModul01::L_FormLayoutSpeichern(*this);
    NebenfensterSchliessen(std::move(adressen));
}

void ZeilenEditorRahmen::SchliessenBeenden() {
    zk::MainWindowService::current().QMggfHer();
    if (pBackForm) pBackForm->show();
}
