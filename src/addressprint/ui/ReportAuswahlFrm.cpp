#include "addressprint/ui/ReportAuswahlFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "addressprint/core/ReportAuswahlLogik.h"
#include "addressprint/ui/AdressdruckHilfe.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

ReportAuswahlFrm::ReportAuswahlFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ReportAuswahlFrm"));
    setWindowTitle(zk::Txt(41135));
    setModal(true);
    auto* g = new QGridLayout;
    Label[0] = new QLabel(zk::Txt(1240), this);
    Label[1] = new QLabel(zk::Txt(41140), this);
    Label[2] = new QLabel(this);
    Label[2]->setObjectName(QStringLiteral("Label_2"));
    cmdPfadAuswahl = new QPushButton(QStringLiteral("..."), this);
    cmdPfadAuswahl->setObjectName(QStringLiteral("cmdPfadAuswahl"));
    cmdPfadAuswahl->setAutoDefault(false);
    cmbBerichte = new QComboBox(this);
    cmbBerichte->setObjectName(QStringLiteral("cmbBerichte"));
    cmbBerichte->setMinimumWidth(zk::DialogTwips::Zoomed(3600));
    g->addWidget(Label[0], 0, 0);
    g->addWidget(Label[2], 0, 1);
    g->addWidget(cmdPfadAuswahl, 0, 2);
    g->addWidget(Label[1], 1, 0);
    g->addWidget(cmbBerichte, 1, 1, 1, 2);
    g->setColumnStretch(1, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    const int texte[] = {815, 820};
    for (int i : {1, 0}) {
        cmdBeenden[size_t(i)] = new QPushButton(zk::Txt(texte[i]), this);
        cmdBeenden[size_t(i)]->setObjectName(QStringLiteral("cmdBeenden_%1").arg(i));
        unten->addWidget(cmdBeenden[size_t(i)]);
    }
    cmdBeenden[1]->setDefault(true);
    zk::ConnectCommand(cmdBeenden[0], &QPushButton::clicked, this, &QDialog::reject);
    zk::ConnectCommand(cmdBeenden[1], &QPushButton::clicked, this, [this] {
        datei_ = ReportAuswahlLogik::BerichtFile(ordner_, liste_, cmbBerichte->currentText());
        if (!datei_.isEmpty()) accept();
    });
    zk::ConnectCommand(cmdPfadAuswahl, &QPushButton::clicked, this, [this] { ordnerWaehlen(); });
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(g);
    layout->addLayout(unten);
    AdressdruckHilfe::F1(*this);
    BIBModul01::L_FormAnpassen(*this);
    setReportArt(art_);
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void ReportAuswahlFrm::setReportArt(int art) {
    art_ = art;
    ordner_ = ReportAuswahlLogik::Ordner(art);
    Label[2]->setText(ordner_);
    BerichteLaden();
}

void ReportAuswahlFrm::BerichteLaden() {
    cmbBerichte->clear();
    liste_ = ReportAuswahlLogik::Berichte(ordner_);
    cmbBerichte->addItems(liste_);
    if (!liste_.isEmpty()) cmbBerichte->setCurrentIndex(0);
    cmdBeenden[1]->setEnabled(!liste_.isEmpty());
}

void ReportAuswahlFrm::ordnerWaehlen() {
    zk::FileRequest r;
    r.kind = zk::FileRequest::Folder;
    r.title = zk::Txt(830);
    r.folder = zk::folderSettings().glBerichtPf;
    const std::optional<QString> ordner = zk::Interaction::current().chooseFile(r);
    if (!ordner || ordner->trimmed().isEmpty()) return;
    ordner_ = BIBModul01::MitSlash(*ordner);
    Label[2]->setText(ordner_);
    BerichteLaden();
}
