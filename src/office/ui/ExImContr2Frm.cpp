#include "office/ui/ExImContr2Frm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

ExImContr2Frm::ExImContr2Frm(QWidget* parent) : QDialog(parent) {
    using zk::Txt;
    setObjectName(QStringLiteral("ExImContr2Frm"));
    setWindowTitle(Txt(98000));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const int texte[2][2] = {{98003, 98004}, {98005, 98006}};
    for (int g = 0; g < 2; ++g) {
        TqFrame1[g] = new QGroupBox(Txt(g == 0 ? 98001 : 98002), this);
        TqFrame1[g]->setObjectName(QStringLiteral("TqFrame1_%1").arg(g));
        auto* spalte = new QVBoxLayout(TqFrame1[g]);
        QRadioButton** knoepfe = g == 0 ? Option1 : Option2;
        for (int o = 0; o < 2; ++o) {
            knoepfe[o] = new QRadioButton(Txt(texte[g][o]), TqFrame1[g]);
            knoepfe[o]->setObjectName(QStringLiteral("%1_%2").arg(g == 0 ? "Option1" : "Option2").arg(o));
            spalte->addWidget(knoepfe[o]);
            zk::ConnectCommand(knoepfe[o], &QRadioButton::clicked, this,
                               [this, g, o] { optionGeklickt(g, o); });
        }
    }
    List1 = new QListWidget(TqFrame1[1]);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(zk::DialogTwips::Zoomed(4500), zk::DialogTwips::Zoomed(1800));
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TqFrame1[1]->layout()->addWidget(List1);
    Command2[0] = new QPushButton(Txt(98007), TqFrame1[1]);
    Command2[1] = new QPushButton(Txt(12875).toLower(), TqFrame1[1]);
    auto* alle = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Command2[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        alle->addWidget(Command2[i]);
        zk::ConnectCommand(Command2[i], &QPushButton::clicked, this, [this, i] {
            listeLesen();
            logik_.AlleSetzen(i == 0);
            zeigen();
        });
    }
    alle->addStretch(1);
    static_cast<QVBoxLayout*>(TqFrame1[1]->layout())->addLayout(alle);

    Command1[0] = new QPushButton(Txt(820), this);
    Command1[1] = new QPushButton(Txt(815), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        knoepfe->addWidget(Command1[i]);
    }
    Command1[0]->setDefault(true);
    zk::ConnectCommand(Command1[0], &QPushButton::clicked, this, &ExImContr2Frm::ok);
    zk::ConnectCommand(Command1[1], &QPushButton::clicked, this, &ExImContr2Frm::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(TqFrame1[0]);
    layout->addWidget(TqFrame1[1], 1);
    layout->addLayout(knoepfe);
    BIBModul01::L_FormAnpassen(*this);
    // The pair lines in the fixed-pitch font of the mapping, their arrows one under another.
    QFont schrift(QStringLiteral("Courier New"), List1->font().pointSize());
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setFixedPitch(true);
    List1->setFont(schrift);
    zeigen();
}

void ExImContr2Frm::Form_Load() {
    if (geladen_) return;
    geladen_ = true;
    zk::MainWindowService::current().QMggfWeg();
    logik_.Laden();
    zeigen();
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void ExImContr2Frm::showEvent(QShowEvent* e) {
    Form_Load();
    QDialog::showEvent(e);
}

void ExImContr2Frm::optionGeklickt(int gruppe, int option) {
    listeLesen();
    logik_.OptionGeklickt(gruppe, option);
    zeigen();
}

void ExImContr2Frm::listeLesen() {
    for (int i = 0; i < List1->count() && static_cast<size_t>(i) < logik_.List1.size(); ++i)
        logik_.List1[static_cast<size_t>(i)].gewaehlt = List1->item(i)->checkState() == Qt::Checked;
}

void ExImContr2Frm::zeigen() {
    Option1[logik_.NeueImportieren ? 0 : 1]->setChecked(true);
    Option2[logik_.VorhandeneUnveraendert ? 0 : 1]->setChecked(true);
    if (List1->count() != static_cast<int>(logik_.List1.size())) {
        List1->clear();
        for (const auto& z : logik_.List1) {
            auto* item = new QListWidgetItem(z.text, List1);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        }
    }
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setCheckState(logik_.List1[static_cast<size_t>(i)].gewaehlt ? Qt::Checked
                                                                                    : Qt::Unchecked);
    List1->setEnabled(logik_.ListeAktiv);
    Command1[0]->setEnabled(logik_.OkAktiv);
}

void ExImContr2Frm::ok() {
    listeLesen();
    if (!logik_.Ok()) {
        zk::MsgBox(zk::Txt(98008), zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbInformation);
        return;
    }
    done(QDialog::Accepted);
}

void ExImContr2Frm::reject() {
    logik_.Abbrechen();
    QDialog::reject();
}
