#include "deliverynotes/ui/Zk4LiefErfFrm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "base/core/CurrentProject.h"
#include "base/core/PosZwischenablage.h"
#include "base/core/ProgramModes.h"
#include "deliverynotes/core/LiefSpalten.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/ui/ZeilenEditorBefehle.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

Zk4LiefErfFrm::Zk4LiefErfFrm(QWidget* parent)
    : ZeilenEditorRahmen(QStringLiteral("Zk4LiefErfFrm"), QStringLiteral("Lieferschein erfassen"),
                         LiefSpalten::EingabeTabelle(), parent) {
    // The row clipboard is emptied when the window is made and when it closes.
    zk::currentProject().gPosZwischenablage.clear();

    // The header panel: six captions over six values.
    const char* titel[6] = {"Nr", "Datum", "Absender", "Empfänger", "Versand", "Bearbeiter"};
    for (int i = 0; i < 6; ++i) {
        Lk[i] = new QLabel(QString::fromUtf8(titel[i]), SSPan[0]);
        Lk[i + 6] = new QLabel(SSPan[0]);
        Lk[i + 6]->setFrameShape(QFrame::Box);
        Lk[i + 6]->setMinimumWidth(zk::DialogTwips::Zoomed(1200));
        kopf_->addWidget(Lk[i], 0, i);
        kopf_->addWidget(Lk[i + 6], 1, i);
        kopf_->setColumnStretch(i, 1);
    }
    for (int i = 0; i < 12; ++i) Lk[i]->setObjectName(QStringLiteral("Lk%1").arg(i));

    logik_ = std::make_unique<Zk4LiefErfLogik>(model_, edit_->editor());
    logik_->fenster = Fenster();
    connect(edit_, &zk::grid::GridEditController::zelleBetreten, this, [this](int, int) {
        if (logik_->zelleMerkenStatus()) logik_->zelleMerken(0);
        MenueStatusSetzen();
        ZusatzAnzeigeSetzen();
    });
    zk::grid::GridCellEditor& box = edit_->editor();
    edit_->eigeneTasten([this](QKeyCombination taste) { return TasteUnten(taste); });
    connect(&box, &zk::MaskedLineEdit::changedFlag, this, [this](bool an) {
        if (an) logik_->setGetippt(true);
    });
    connect(&box, &QLineEdit::textChanged, this, [this] { logik_->textGeaendert(); });
    box.installEventFilter(this);
    SS->installEventFilter(this);

    MenuesAufbauen();
    FussAnlegen();
    Anordnen();
}

void Zk4LiefErfFrm::ZelleVerlassen() {
    if (!logik_ || !logik_->geladen() || !edit_->editor().isVisible()) return;
    if (!logik_->zelleMerkenStatus()) logik_->zelleMerken(-1);
}

Zk4LiefErfFrm::~Zk4LiefErfFrm() = default;

bool Zk4LiefErfFrm::Form_Load() {
    SymbolleisteAufbauen();
    zk::MainWindowService::current().QMggfWeg();
    logik_->pCurrSaNr = pCurrSaNr;
    logik_->pNummer = pNummer;
    logik_->internModus = zk::programModes().gInternModus;
    if (!logik_->oeffnen([this] { BIBModul01::L_FormLayoutLaden(*this); })) return NichtGeladen();
    pCurrSaNr = logik_->pCurrSaNr;
    ZeilenHoeheSetzen();
    edit_->setTabelle(logik_->tabelle());
    KopfZeigen();
    logik_->editorSchalten(1);
    MenueStatusSetzen();
    ZusatzAnzeigeSetzen();
    return true;
}

void Zk4LiefErfFrm::KopfZeigen() {
    for (int i = 6; i < 12; ++i) Lk[i]->setText(logik_->kopfWert(i));
    PreislisteZeigen();
}

int Zk4LiefErfFrm::SichtbareZeilen() const {
    const int hoehe = std::max(1, SS->rowHeight(1));
    return std::max(1, SS->viewport()->height() / hoehe);
}

bool Zk4LiefErfFrm::TasteUnten(QKeyCombination taste) {
    logik_->setSichtbareZeilen(SichtbareZeilen());
    const Zk4LiefErfLogik::Befehl b = logik_->taste(taste, [this](Zk4LiefErfLogik::Befehl x) { Befehl(x); });
    if (b == Zk4LiefErfLogik::Befehl::Keiner) return false;
    MenueStatusSetzen();
    ZusatzAnzeigeSetzen();
    return true;
}

void Zk4LiefErfFrm::Befehl(Zk4LiefErfLogik::Befehl befehl) {
    using B = Zk4LiefErfLogik::Befehl;
    namespace Z = ZeilenEditorBefehle;
    switch (befehl) {
        case B::Schliessen: BIBModul01::EscEntladen(*this); break;
        case B::Hilfe: (void)befehle().ausfuehren(Z::kHilfe); break;
        case B::TextSuche: (void)befehle().ausfuehren(Z::kTextbausteinSuchen); break;
        // Alt+Insert, Alt+Delete and F7 as their items, whatever the items' states.
        case B::ZeileEinfuegen: (void)befehle().ausfuehren(Z::kZeileEinfuegen); break;
        case B::ZeileLoeschen: (void)befehle().ausfuehren(Z::kZeileLoeschen); break;
        case B::BlockEinfuegen: (void)befehle().ausfuehren(Z::kBlockEinfuegen); break;
        case B::BlockModus: BlockModus(1); break;
        case B::Popup: {
            const QWidget& box = edit_->editor();
            PopupZeigen(box.mapToGlobal(QPoint(0, box.height())));
            break;
        }
        default: break;
    }
}

void Zk4LiefErfFrm::BlockModus(int modus) {
    logik_->blockModus(modus);
    if (modus == 1) {
        edit_->editor().setFocusPolicy(Qt::NoFocus);
        SS->setFocusPolicy(Qt::StrongFocus);
        SS->setFocus();
    } else {
        SS->setFocusPolicy(Qt::NoFocus);
        edit_->editor().setFocusPolicy(Qt::StrongFocus);
        edit_->editor().setFocus();
    }
    MenueStatusSetzen();
    ZusatzAnzeigeSetzen();
}

bool Zk4LiefErfFrm::eventFilter(QObject* watched, QEvent* e) {
    // The grid's keys while rows are marked run the rows of the command table that name them.
    if (watched == SS && e->type() == QEvent::KeyPress && logik_->imBlockModus()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        return befehle().taste(k->keyCombination()) != zk::BefehlsTabelle::Ergebnis::Frei ||
               QWidget::eventFilter(watched, e);
    }
    if (watched == &edit_->editor() && e->type() == QEvent::ContextMenu) {
        PopupZeigen(static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

bool Zk4LiefErfFrm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && logik_ && logik_->geladen() && !geschlossen_ &&
        !logik_->imBlockModus()) {
        zk::grid::GridCellEditor& box = edit_->editor();
        if (!box.isVisible()) logik_->editorSchalten(1);
        box.setFocus();
        MenueStatusSetzen();
        ZusatzAnzeigeSetzen();
    }
    return QWidget::event(e);
}

void Zk4LiefErfFrm::closeEvent(QCloseEvent* e) {
    if (!geschlossen_) {
        geschlossen_ = true;
        if (logik_->imBlockModus()) logik_->blockModus(2);
        logik_->editorSchalten(2);
        // Closing always saves and cannot be cancelled: a failed save was reported.
        (void)logik_->schliessen();
        pCurrSaNr = logik_->pCurrSaNr;
        SchliessenBeginnen(std::move(adressen_));
        zk::currentProject().gPosZwischenablage.clear();
        SchliessenBeenden();
    }
    QWidget::closeEvent(e);
}
