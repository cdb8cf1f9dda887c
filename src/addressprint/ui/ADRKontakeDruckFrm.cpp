/*
 * Asks for the page format and the notes, then prints the contact log of one address. The
 * constructor builds the controls and hands the output buttons a callback to laufen(), which reads
 * the choices only then and passes them to KontakteDrucken. The address store is borrowed from the
 * caller, who must set it before an output button is pressed.
 */
#include "addressprint/ui/ADRKontakeDruckFrm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "addressprint/core/KontakteDruck.h"
#include "addressprint/ui/AdressdruckHilfe.h"
#include "addressprint/ui/AusgabeKnoepfe.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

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
    // Radio buttons under one parent exclude each other, so one is chosen from here on and
    // laufen() need only ask optFormat[1].
    optFormat[0]->setChecked(true);
    Chk = new QCheckBox(zk::Txt(85000), this);
    Chk->setObjectName(QStringLiteral("Chk"));
    auto* unten = AusgabeKnoepfe::Zeile(*this, Cmd, [this](bool bildschirm) { laufen(bildschirm); });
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

// Without a store nothing is printed, yet the window still ends with Accepted.
void ADRKontakeDruckFrm::laufen(bool bildschirm) {
    hide();
    if (adr_) {
        zk::printSettings().gLegende.clear();
        zk::print::PrintEngine pp;
        zk::adressdruck::KontakteDrucken(pp, *adr_, optFormat[1]->isChecked(), Chk->isChecked(), bildschirm);
    }
    accept();
}
