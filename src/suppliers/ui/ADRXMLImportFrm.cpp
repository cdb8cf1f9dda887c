#include "suppliers/ui/ADRXMLImportFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"

ADRXMLImportFrm::ADRXMLImportFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ADRXMLImportFrm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setWindowTitle(zk::Txt(37925));
    auto* frame2 = new QGroupBox(zk::Txt(37930), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    Label1 = new QLabel(frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::StyledPanel);
    Label1->setWordWrap(true);
    Command2 = new QPushButton(QStringLiteral("..."), frame2);
    Command2->setAutoDefault(false);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* datei = new QHBoxLayout(frame2);
    datei->addWidget(Label1, 1);
    datei->addWidget(Command2);
    auto* frame1 = new QGroupBox(zk::Txt(875), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* optionen = new QVBoxLayout(frame1);
    const int texte[3] = {37935, 37940, 37945};
    for (int i = 0; i < 3; ++i) {
        Check1[i] = new QCheckBox(zk::Txt(texte[i]), frame1);
        Check1[i]->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        Check1[i]->setChecked(true);
        connect(Check1[i], &QCheckBox::toggled, this, [this, i](bool an) { logik_.Option[i] = an; });
        optionen->addWidget(Check1[i]);
    }
    for (int i = 0; i < 2; ++i) {
        Command1[i] = new QPushButton(zk::Txt(i == 0 ? 820 : 815), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        zk::ConnectCommand(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[0]->setEnabled(false);
    Command1[0]->setDefault(true);
    zk::ConnectCommand(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Command1[0]);
    knoepfe->addWidget(Command1[1]);
    auto* haupt = new QVBoxLayout(this);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    haupt->addWidget(frame2);
    haupt->addWidget(frame1);
    haupt->addLayout(knoepfe);
    BIBModul01::L_FormAnpassen(*this);
    Label1->setMinimumWidth(zk::DialogTwips::Zoomed(5500));
    layout()->activate();
}

void ADRXMLImportFrm::Command2_Click() {
    if (!logik_.DateiWaehlen()) return;
    Label1->setText(logik_.Datei);
    Command1[0]->setEnabled(logik_.OkAktiv);
}

void ADRXMLImportFrm::Command1_Click(int index) {
    if (index == 0) {
        if (logik_.Ok(windowTitle())) accept();
        return;
    }
    logik_.Abbrechen();
    reject();
}

void ADRXMLImportFrm::keyPressEvent(QKeyEvent* e) {
    // Esc does not close this dialog: OK or cancel end it.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}
