#include "positions/ui/Zk4AnReErfFrm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"
#include "grid/core/AllGemCls.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "positions/core/PositionenSpalten.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

Zk4AnReErfFrm::Zk4AnReErfFrm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Zk4AnReErfFrm"));  // the grid routines keep undo entries by this name
    setWindowTitle(QStringLiteral("bearbeiten"));

    menu = new QMenuBar(this);
    menBearbeitenMenue = menu->addMenu(QStringLiteral("&Bearbeiten"));
    menBearbeiten[17] = menBearbeitenMenue->addAction(QStringLiteral("&Zwischendurch speichern"));
    connect(menBearbeiten[17], &QAction::triggered, this, &Zk4AnReErfFrm::ZwischendurchSpeichern);

    // The header panel: the number and title with their captions, the customer and the date.
    SSPan[0] = new QWidget(this);
    SSPan[0]->setObjectName(QStringLiteral("SSPan0"));
    auto* kopf = new QGridLayout(SSPan[0]);
    kopf->setContentsMargins(4, 2, 4, 2);
    const char* entwurf[8] = {"Nummer", "Titel", "Kunde", "Datum", "", "", "", ""};
    for (int i = 0; i < 8; ++i) {
        Lk[i] = new QLabel(QString::fromUtf8(entwurf[i]), SSPan[0]);
        Lk[i]->setObjectName(QStringLiteral("Lk%1").arg(i));
    }
    for (int i = 0; i < 2; ++i) {
        kopf->addWidget(Lk[i], i, 0);
        kopf->addWidget(Lk[i + 4], i, 1);
        kopf->addWidget(Lk[i + 2], i, 2);
        kopf->addWidget(Lk[i + 6], i, 3);
    }
    kopf->setColumnStretch(1, 3);
    kopf->setColumnStretch(3, 1);

    SS = new zk::grid::GridWidget(this, &model_);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setFocusPolicy(Qt::NoFocus);  // keys reach the grid through the input box
    SS->setTextElideMode(Qt::ElideNone);
    edit_ = new zk::grid::GridEditController(*SS, objectName(), PositionenSpalten::EingabeTabelle());
    logik_ = std::make_unique<Zk4AnReErfLogik>(model_, edit_->editor());

    // The bottom panel: the price list on the left, the caption of the total and the total on the right.
    SSPan[1] = new QWidget(this);
    SSPan[1]->setObjectName(QStringLiteral("SSPan1"));
    auto* fuss = new QHBoxLayout(SSPan[1]);
    fuss->setContentsMargins(4, 2, 4, 2);
    PreislisteLbl = new QLabel(SSPan[1]);
    PreislisteLbl->setObjectName(QStringLiteral("PreislisteLbl"));
    Lf[0] = new QLabel(QStringLiteral("Gesamtsumme:"), SSPan[1]);
    Lf[0]->setObjectName(QStringLiteral("Lf0"));
    Lf[1] = new QLabel(SSPan[1]);
    Lf[1]->setObjectName(QStringLiteral("Lf1"));
    Lf[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lf[1]->setMinimumWidth(zk::DialogTwips::Zoomed(1800));
    fuss->addWidget(PreislisteLbl, 1);
    fuss->addWidget(Lf[0]);
    fuss->addWidget(Lf[1]);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(2);
    haupt->setMenuBar(menu);
    haupt->addWidget(SSPan[0]);
    haupt->addWidget(SS, 1);
    haupt->addWidget(SSPan[1]);
    resize(zk::DialogTwips::Px(9400), zk::DialogTwips::Px(5800));
    BIBModul01::L_FormAnpassen(*this);
    setMinimumSize(zk::DialogTwips::Px(3000), zk::DialogTwips::Px(5000));
}

Zk4AnReErfFrm::~Zk4AnReErfFrm() {
    if (zk::grid::gAllGem() == undo_) zk::grid::gAllGem().reset();
}

bool Zk4AnReErfFrm::Form_Load() {
    undo_ = std::make_shared<AllGemCls>();
    zk::grid::gAllGem() = undo_;
    setProperty("Tag", QString::number(pAktion));  // each kind keeps a layout of its own
    zk::MainWindowService::current().QMggfWeg();
    logik_->pAktion = pAktion;
    logik_->pCurrSaNr = pCurrSaNr;
    logik_->internVerwaltung = ADRV3ClsIntern::IntLizVWLesen();
    if (!logik_->oeffnen([this] { BIBModul01::L_FormLayoutLaden(*this); })) {
        geschlossen_ = true;
        zk::MainWindowService::current().QMggfHer();
        return false;
    }
    pCurrSaNr = logik_->pCurrSaNr;
    // The rows are as tall as the input box laid over them needs.
    const double hoehe = std::max(zk::grid::kDefaultRowHeightTwips,
                                  edit_->editor().sizeHint().height() * zk::grid::kTwipsPerPixel);
    model_.setRedraw(false);
    for (int r = 1; r <= model_.maxRows(); ++r) model_.setRowHeightTwips(r, hoehe);
    model_.setRedraw(true);
    edit_->setTabelle(logik_->eingabeTabelle());
    KopfZeigen();
    NurLesenZeigen();
    if (!logik_->nurLesen()) edit_->zeigen();
    return true;
}

void Zk4AnReErfFrm::KopfZeigen() {
    setWindowTitle(logik_->fensterTitel());
    for (int i : {0, 1, 4, 5, 6, 7}) Lk[i]->setText(logik_->kopfLabel(i));
    Lf[0]->setText(zk::currentProject().gProjWaehrung + QStringLiteral(" Gesamtsumme:"));
    PreislisteLbl->setText(QStringLiteral("Preisliste: ") + zk::currentProject().gPreisliste);
    menBearbeiten[17]->setEnabled(true);
}

void Zk4AnReErfFrm::NurLesenZeigen() {
    const bool nurLesen = logik_->nurLesen();
    edit_->editor().setLocked(nurLesen);
    menBearbeitenMenue->setEnabled(!nurLesen);
    if (nurLesen) edit_->editor().setVisible(false);
}

void Zk4AnReErfFrm::ZwischendurchSpeichern() {
    if (logik_->nurLesen()) return;
    edit_->gehe(-1, -1);
    // A failed save has been told by the storage layer or a message; a
    // good one says so in the status bar, as the window stays open.
    if (logik_->speichern(Zk4AnReErfLogik::Anlass::Zwischendurch) == Zk4AnReErfLogik::Gespeichert::Ja)
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::Comment, 0, 0, zk::Txt(28205));
    pCurrSaNr = logik_->pCurrSaNr;
    edit_->zeigen();
}

void Zk4AnReErfFrm::NebenfensterSchliessen() {
    // The article search the editor opened goes with it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Zk4PrLiSucheFrm") && w->isVisible()) w->close();
    // The address editor stays while the customer overview, which uses it too, is open.
    if (BIBModul01::IsFormLoaded(QStringLiteral("Zk4CRMFrm"))) return;
    if (std::unique_ptr<QObject> adressen =
            zk::DialogRegistry::current().create(QStringLiteral("ADRBearbeitenFrm")))
        QMetaObject::invokeMethod(adressen.get(), "Form_Unload");
}

void Zk4AnReErfFrm::closeEvent(QCloseEvent* e) {
    if (!geschlossen_) {
        geschlossen_ = true;
        if (!logik_->nurLesen() && edit_->editor().isVisible()) edit_->gehe(-1, -1);
        // Closing cannot be cancelled: a failed save has been reported by the storage layer or a message.
        (void)logik_->schliessen();
        pCurrSaNr = logik_->pCurrSaNr;
        BIBModul01::L_FormLayoutSpeichern(*this);
        NebenfensterSchliessen();
        if (zk::grid::gAllGem() == undo_) zk::grid::gAllGem().reset();
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::ClearComment, 0, 0, QString());
        zk::MainWindowService::current().QMggfHer();
        if (pBackForm) pBackForm->show();
    }
    QWidget::closeEvent(e);
}
