#include "addressprint/ui/ADRKontakeDruckFrm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "addressprint/core/KontakteDruck.h"
#include "addressprint/ui/AdressdruckHilfe.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"
#include "ui/widgets/FormAdaptation.h"

ADRKontakeDruckFrm::ADRKontakeDruckFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ADRKontakeDruckFrm"));
    setWindowTitle(zk::Txt(37785));
    setModal(true);
    auto* format = new QHBoxLayout;
    const int texte[] = {21995, 22000};
    for (int i = 0; i < 2; ++i) {
        optFormat[size_t(i)] = new QRadioButton(zk::Txt(texte[i]), this);
        optFormat[size_t(i)]->setObjectName(QStringLiteral("optFormat_%1").arg(i));
        format->addWidget(optFormat[size_t(i)]);
    }
    format->addStretch(1);
    optFormat[0]->setChecked(true);
    Chk = new QCheckBox(zk::Txt(85000), this);
    Chk->setObjectName(QStringLiteral("Chk"));
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    const int knoepfe[] = {4845, 4840, 815};
    for (int i = 0; i < 3; ++i) {
        Cmd[size_t(i)] = new QPushButton(zk::Txt(knoepfe[i]), this);
        Cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        Cmd[size_t(i)]->setAutoDefault(false);
        unten->addWidget(Cmd[size_t(i)]);
    }
    connect(Cmd[0], &QPushButton::clicked, this, [this] { laufen(true); });
    connect(Cmd[1], &QPushButton::clicked, this, [this] { laufen(false); });
    connect(Cmd[2], &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(format);
    layout->addWidget(Chk);
    layout->addLayout(unten);
    AdressdruckHilfe::F1(*this);
    BIBModul01::L_FormAnpassen(*this);
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void ADRKontakeDruckFrm::laufen(bool bildschirm) {
    hide();
    if (adr_) {
        zk::printSettings().gLegende.clear();
        zk::print::PrintEngine pp;
        zk::adressdruck::KontakteDrucken(pp, *adr_, optFormat[1]->isChecked(), Chk->isChecked(), bildschirm);
    }
    accept();
}
