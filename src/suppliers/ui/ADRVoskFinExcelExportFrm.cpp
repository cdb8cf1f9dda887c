#include "suppliers/ui/ADRVoskFinExcelExportFrm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "addresses/core/ADRV3Cls.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"

ADRVoskFinExcelExportFrm::ADRVoskFinExcelExportFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ADRVoskFinExcelExportFrm"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Dravik Finance Export"));
    auto* frm = new QGroupBox(QStringLiteral("Exportoptionen"), this);
    frm->setObjectName(QStringLiteral("Frm(0)"));
    const std::pair<int, const char*> boxen[] = {{0, "Alle Adressen"},
                                                 {1, "Debitorenkontonummer"},
                                                 {2, "Rechnungsmatch"},
                                                 {4, "UID-Nummer --> Name"},
                                                 {5, "Mitgliedsnummer --> Gruppe"},
                                                 {6, "Rechnungsmatch --> Externe Adressnr."}};
    for (const auto& [i, text] : boxen) {
        Chk[i] = new QCheckBox(QString::fromUtf8(text), frm);
        Chk[i]->setObjectName(QStringLiteral("Chk(%1)").arg(i));
        zk::ConnectCommand(Chk[i], &QCheckBox::clicked, this, [this, i = i] { Chk_Click(i); });
    }
    const char* kopf[3] = {"Nur Adressen mit", "Adressen werden exportiert ... Bitte warten",
                           "Optionaler Felderexport"};
    for (int i = 0; i < 3; ++i) {
        L0[i] = new QLabel(QString::fromUtf8(kopf[i]), i == 1 ? static_cast<QWidget*>(this) : frm);
        L0[i]->setObjectName(QStringLiteral("L0(%1)").arg(i));
        QFont f = L0[i]->font();
        f.setBold(i != 1);
        L0[i]->setFont(f);
    }
    L0[1]->setStyleSheet(QStringLiteral("color: red"));
    L0[1]->setVisible(false);
    Chk[0]->setChecked(true);
    Chk[1]->setEnabled(false);
    Chk[2]->setEnabled(false);
    auto* optionen = new QVBoxLayout(frm);
    optionen->addWidget(Chk[0]);
    optionen->addWidget(L0[0]);
    optionen->addWidget(Chk[1]);
    optionen->addWidget(Chk[2]);
    optionen->addWidget(L0[2]);
    for (int i = 4; i <= 6; ++i) optionen->addWidget(Chk[i]);
    const char* knopfTexte[2] = {"Beenden", "Exportieren"};
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (int i = 1; i >= 0; --i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(knopfTexte[i]), this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd(%1)").arg(i));
        zk::ConnectCommand(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        knoepfe->addWidget(Cmd[i]);
    }
    auto* haupt = new QVBoxLayout(this);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    haupt->addWidget(frm);
    haupt->addWidget(L0[1]);
    haupt->addLayout(knoepfe);
    BIBModul01::L_FormAnpassen(*this);
    layout()->activate();
}

void ADRVoskFinExcelExportFrm::Chk_Click(int index) {
    if (index != 0) return;
    const bool alle = Chk[0]->isChecked();
    for (int i = 1; i <= 2; ++i) {
        Chk[i]->setEnabled(!alle);
        if (alle) Chk[i]->setChecked(false);
    }
}

void ADRVoskFinExcelExportFrm::Cmd_Click(int index) {
    if (index == 0) {
        accept();
        return;
    }
    logik_.pcADR = property("pcADR").value<ADRV3Cls*>();
    logik_.Alle = Chk[0]->isChecked();
    logik_.MitDebitor = Chk[1]->isChecked();
    logik_.MitReMatch = Chk[2]->isChecked();
    logik_.UidAlsName = Chk[4]->isChecked();
    logik_.MtgNrAlsGruppe = Chk[5]->isChecked();
    logik_.ReMatchAlsExtern = Chk[6]->isChecked();
    L0[1]->setText(QStringLiteral("Adressen werden exportiert ... Bitte warten"));
    L0[1]->setVisible(true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (logik_.AdressenExportieren()) L0[1]->setText(QStringLiteral("Fertig!"));
}
