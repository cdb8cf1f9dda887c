/*
 * Builds the quote list's print dialog in code and turns its controls into one print run. The
 * constructor creates the controls and sizes the dialog; the caller sets the file numbers and the
 * grid afterwards as properties. A button leads through Cmd_Click() to AnbotslisteDrucken(), which
 * reads the controls only at that moment.
 */
#include "docprint/ui/Zk4AnListDrFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "docprint/core/AnbotsListenDruck.h"
#include "grid/core/GridModel.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

Zk4AnListDrFrm::Zk4AnListDrFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Zk4AnListDrFrm"));
    setWindowTitle(QStringLiteral("Anbotsliste drucken"));
    Label1 = new QLabel(QStringLiteral("Druckmaske"), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("Anbotsliste"), QStringLiteral("Anbotsverfolgung")});
    Combo1->setMinimumWidth(zk::DialogTwips::Zoomed(3435));
    Check1[0] = new QCheckBox(QStringLiteral("Erweiterte Adressinformationen drucken"), this);
    Check1[1] = new QCheckBox(QStringLiteral("Notizen drucken"), this);
    for (int i = 0; i < 2; ++i) Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    // The address option belongs to entry 0 alone. Choosing entry 1 also clears the box, so a tick
    // set earlier cannot reach the run from a disabled control. The connection follows addItems(),
    // and entry 0 matches the box's initial enabled state.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        Check1[0]->setEnabled(i == 0);
        if (i != 0) Check1[0]->setChecked(false);
    });
    const std::array<QString, 3> texte{QStringLiteral("&Bildschirm"), QStringLiteral("&Drucker"),
                                       QStringLiteral("&Abbrechen")};
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        Cmd[i] = new QPushButton(texte[i], this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        // Without auto default the dialog does not pick one of these buttons for the Return key.
        Cmd[i]->setAutoDefault(false);
        zk::ConnectCommand(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        knoepfe->addWidget(Cmd[i]);
    }
    auto* g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(Combo1, 0, 1);
    g->addWidget(Check1[0], 1, 1);
    g->addWidget(Check1[1], 2, 1);
    g->setColumnStretch(1, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(g);
    haupt->addLayout(knoepfe);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    BIBModul01::L_FormAnpassen(*this);
    // The layout is activated after the adaptation and before centring, so that centring works
    // with the final size.
    haupt->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void Zk4AnListDrFrm::AnbotslisteDrucken(bool bildschirm) {
    auto* liste = qobject_cast<zk::grid::GridModel*>(pSS);
    if (!liste) return;
    zk::docprint::AnbotsListenWahl wahl;
    // The index is cast straight to the enum, so the order of the combo box entries must match the
    // order of its values.
    wahl.art = zk::docprint::AnbotsListe(Combo1->currentIndex());
    wahl.adressen = Check1[0]->isChecked();
    wahl.notizen = Check1[1]->isChecked();
    zk::docprint::AnbotslisteDrucken(*liste, wahl, bildschirm, qint16(ZFAKan), qint16(ZFFKan), ZFFInd);
}

void Zk4AnListDrFrm::Cmd_Click(int index) {
    // The dialog is hidden before the run and closed after it. Both print buttons end with
    // Accepted, even when no grid was set and nothing was printed.
    hide();
    if (index == 0 || index == 1) AnbotslisteDrucken(index == 0);
    done(index == 2 ? QDialog::Rejected : QDialog::Accepted);
}

void Zk4AnListDrFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    QDialog::keyPressEvent(event);
}
