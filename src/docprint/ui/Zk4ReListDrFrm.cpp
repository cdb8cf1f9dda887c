/*
 * Lays out a combo box for the print form and three buttons, and turns a button press into a print
 * run and a dialog result. Each button passes its index to Cmd_Click, which hides the window, has
 * RechnungslisteDrucken print for index 0 (screen) or 1 (printer), and then ends the dialog.
 * ZFRKan and pSS are read only at that moment, so the caller has to set them before a button is
 * pressed.
 */
#include "docprint/ui/Zk4ReListDrFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "docprint/core/RechnungsListenDruck.h"
#include "grid/core/GridModel.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

Zk4ReListDrFrm::Zk4ReListDrFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Zk4ReListDrFrm"));
    setWindowTitle(QStringLiteral("Rechnungsliste drucken"));
    Label1 = new QLabel(QStringLiteral("Druckmaske"), this);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Printing casts the chosen index to zk::docprint::RechnungsListe, so the order of these
    // entries has to match that enum's values.
    Combo1->addItems({QStringLiteral("Rechnungsliste einzeilig mit Nettobeträgen"),
                      QStringLiteral("Rechnungsliste zweizeilig")});
    Combo1->setCurrentIndex(0);
    Combo1->setMinimumWidth(zk::DialogTwips::Zoomed(3735));
    const std::array<QString, 3> texte{QStringLiteral("&Bildschirm"), QStringLiteral("&Drucker"),
                                       QStringLiteral("&Abbrechen")};
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        Cmd[i] = new QPushButton(texte[i], this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        // Without auto-default no button becomes the dialog's default, so Enter in the combo box
        // does not start a print.
        Cmd[i]->setAutoDefault(false);
        zk::ConnectCommand(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        knoepfe->addWidget(Cmd[i]);
    }
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(Label1);
    zeile->addWidget(Combo1, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(zeile);
    haupt->addSpacing(zk::DialogTwips::Zoomed(300));
    haupt->addLayout(knoepfe);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    BIBModul01::L_FormAnpassen(*this);
    // Applies the fixed size now; centring would otherwise work with a size from before the layout
    // ran.
    haupt->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void Zk4ReListDrFrm::RechnungslisteDrucken(bool bildschirm) {
    // The cast gives null for an unset pSS and for an object of another type alike; Cmd_Click then
    // still ends with Accepted.
    auto* liste = qobject_cast<zk::grid::GridModel*>(pSS);
    if (!liste) return;
    zk::docprint::RechnungslisteDrucken(*liste, zk::docprint::RechnungsListe(Combo1->currentIndex()),
                                        bildschirm, qint16(ZFRKan));
}

void Zk4ReListDrFrm::Cmd_Click(int index) {
    hide();
    if (index == 0 || index == 1) RechnungslisteDrucken(index == 0);
    done(index == 2 ? QDialog::Rejected : QDialog::Accepted);
}

void Zk4ReListDrFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    if (event->key() == Qt::Key_Escape) return;  // the dialog closes by its buttons
    QDialog::keyPressEvent(event);
}
