#include "internal/ui/AdrNewsChkFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/platform/Interaction.h"
#include "internal/core/AdrNewsChkLogik.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ElidingLabel.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace AdrNewsChkFrmDetail {

QLabel* Gerahmt(QLabel* l) {
    l->setFrameShape(QFrame::Box);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

}  // namespace AdrNewsChkFrmDetail

AdrNewsChkFrm::AdrNewsChkFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    namespace D = AdrNewsChkFrmDetail;
    setObjectName(QStringLiteral("AdrNewsChkFrm"));
    setWindowTitle(QStringLiteral("Form1"));
    setModal(true);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    Label2 = D::Gerahmt(new QLabel(AdrNewsChkLogik::Erklaerung1()));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = D::Gerahmt(new QLabel(AdrNewsChkLogik::Erklaerung2()));
    Label3->setObjectName(QStringLiteral("Label3"));
    const std::array<std::pair<QLabel*, const char*>, 2> tabs{
        {{Label2, "Prüfung 1 - ADR && Lizenzen"}, {Label3, "Prüfung 2 - Rechnungen"}}};
    for (const auto& [label, titel] : tabs) {
        auto* seite = new QWidget;
        auto* l = new QVBoxLayout(seite);
        l->addWidget(label, 1);
        SSTab1->addTab(seite, QString::fromUtf8(titel));  // "&&" shows one "&"
    }
    Label1[0] = D::Gerahmt(new QLabel(QStringLiteral("Exportdatei:"), this));
    Label1[0]->setWordWrap(false);
    Label1[1] = new zk::ElidingLabel(this);
    Label1[1]->setFrameShape(QFrame::Box);
    for (int i = 0; i < 2; ++i) Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    auto* datei = new QHBoxLayout;
    datei->addWidget(Label1[0]);
    datei->addWidget(Label1[1], 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    const char* const knoepfe[] = {"&Ok", "&Abbrechen"};
    for (int i = 0; i < 2; ++i) {
        Command1[size_t(i)] = new QPushButton(QString::fromUtf8(knoepfe[i]), this);
        Command1[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[size_t(i)]->setAutoDefault(false);
        unten->addWidget(Command1[size_t(i)]);
        zk::ConnectCommand(Command1[size_t(i)], &QPushButton::clicked, this,
                           [this, i] { Command1_Click(i); });
    }
    Command1[0]->setDefault(true);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(SSTab1, 1);
    haupt->addLayout(datei);
    haupt->addLayout(unten);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    // The designed 5925 x 3570 twips, less the path and button rows.
    SSTab1->setMinimumSize(zk::DialogTwips::Zoomed(5700), zk::DialogTwips::Zoomed(2300));
    SSTab1_Click();
}

void AdrNewsChkFrm::showEvent(QShowEvent* event) {
    if (!geladen_) {
        geladen_ = true;
        BIBModul01::L_FormAnpassen(*this);
        BIBModul01::L_FormZentrieren(*this);
    }
    QDialog::showEvent(event);
}

void AdrNewsChkFrm::SSTab1_Click() {
    pfad_ = AdrNewsChkLogik::AusgabePfad(SSTab1->currentIndex());
    Label1[1]->setText(pfad_);
}

void AdrNewsChkFrm::Command1_Click(int index) {
    if (index == 0) {
        Command1[0]->setEnabled(false);
        QString fehler;
        const bool ok = SSTab1->currentIndex() == 1 ? AdrNewsChkLogik::LetzterUmsatzListe(pfad_, &fehler)
                                                    : AdrNewsChkLogik::NewsZuordnungPruefen(pfad_, &fehler);
        if (!ok)
            zk::Interaction::current().messageBox({QStringLiteral("Die Datei ") + pfad_ +
                                                       QStringLiteral(" wurde nicht geschrieben.\n") + fehler,
                                                   QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
    }
    if (index == 0)
        accept();
    else
        reject();
}
