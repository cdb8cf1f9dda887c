#include "internal/ui/ADRBrPartAktFrm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

ADRBrPartAktFrm::ADRBrPartAktFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("ADRBrPartAktFrm"));
    setWindowTitle(QStringLiteral("Branchen/Partner aktualisieren"));
    setModal(true);
    SS = new zk::grid::GridWidget(this, &logik_.grid());
    SS->setObjectName(QStringLiteral("SS"));
    zk::grid::EditColumnTable spalten;
    spalten.spalten = {{},
                       {QStringLiteral("A"), 6, {}},
                       {QStringLiteral("A"), 40, {}},
                       {QStringLiteral("A"), 40, {}},
                       {QStringLiteral("D"), 10, {}}};
    edit = new zk::grid::GridEditController(*SS, objectName(), spalten);
    edit->klickHoltEditor = true;
    ProgBar = new QProgressBar(this);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->setTextVisible(false);
    auto* unten = new QHBoxLayout;
    unten->addWidget(ProgBar, 1);
    const char* const knoepfe[] = {"&Ok", "&Abbrechen"};
    for (int i = 0; i < 2; ++i) {
        Cmd[size_t(i)] = new QPushButton(QString::fromUtf8(knoepfe[i]), this);
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        Cmd[size_t(i)]->setAutoDefault(false);
        unten->addWidget(Cmd[size_t(i)]);
        zk::ConnectCommand(Cmd[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    // The progress bar keeps its room while hidden, so the buttons stay put.
    QSizePolicy raum = ProgBar->sizePolicy();
    raum.setRetainSizeWhenHidden(true);
    ProgBar->setSizePolicy(raum);
    ProgBar->setVisible(false);
    Cmd[0]->setDefault(true);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(SS, 1);
    haupt->addLayout(unten);
    // The designed 7080 x 4095 twips, less the button row.
    // and room for the four columns and the row numbers.
    SS->setMinimumSize(
        std::max(zk::DialogTwips::Zoomed(6900), zk::grid::GridWidget::columnPixels(6 + 20 + 20 + 12 + 4)),
        zk::DialogTwips::Zoomed(3300));
}

void ADRBrPartAktFrm::setPcADR(ADRV3Cls* adr) {
    logik_.setPcADR(adr);
    logik_.Laden();
}

void ADRBrPartAktFrm::showEvent(QShowEvent* event) {
    if (!geladen_) {
        geladen_ = true;
        BIBModul01::L_FormAnpassen(*this);
        BIBModul01::L_FormZentrieren(*this);
    }
    QDialog::showEvent(event);
}

void ADRBrPartAktFrm::Cmd_Click(int index) {
    if (index == 1) {
        reject();
        return;
    }
    edit->gehe(-1, -1);  // the date being typed counts
    Cmd[0]->setEnabled(false);
    Cmd[1]->setEnabled(false);
    const auto fortschritt = [this](int min, int max, int wert) {
        if (wert < 0) {
            ProgBar->setVisible(false);
            return;
        }
        ProgBar->setRange(min, std::max(min, max));
        ProgBar->setValue(wert);
        ProgBar->setVisible(true);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    (void)logik_.Ausfuehren(windowTitle(), fortschritt);
    ProgBar->setVisible(false);
    // One run per window: "&Ok" stays disabled, also when the log did not start.
    Cmd[1]->setEnabled(true);
}
