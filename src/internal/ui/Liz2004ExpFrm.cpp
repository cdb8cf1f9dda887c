#include "internal/ui/Liz2004ExpFrm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/core/FolderSettings.h"
#include "base/platform/Interaction.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

Liz2004ExpFrm::Liz2004ExpFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Liz2004ExpFrm"));
    setWindowTitle(QStringLiteral("Export Optionen"));
    setModal(true);
    auto* dateien = new QGridLayout;
    dateien->addWidget(
        new QLabel(QStringLiteral("Für den Export der Modultabelle werden folgende dateien verwendet:"),
                   this),
        0, 0, 1, 3);
    const char* const titel[] = {"Rechnungsliste:", "Lizenzdaten:", "Dateiname:"};
    for (int i = 0; i < 3; ++i) {
        TqTextBox1[size_t(i)] = new zk::MaskedLineEdit(this);
        TqTextBox1[size_t(i)]->setObjectName(QStringLiteral("TqTextBox1_%1").arg(i));
        TqTextBox1[size_t(i)]->setMinimumWidth(zk::DialogTwips::Zoomed(4000));
        TqTextBox1[size_t(i)]->setReadOnly(i < 2);
        dateien->addWidget(new QLabel(QString::fromLatin1(titel[i]), this), i + 1, 0);
        dateien->addWidget(TqTextBox1[size_t(i)], i + 1, 1);
    }
    TqTextBox1[0]->setText(Liz2004ExpLogik::Rechnungsliste());
    TqTextBox1[1]->setText(Liz2004ExpLogik::Lizenzdaten());
    Command2 = new QPushButton(QStringLiteral("..."), this);
    Command2->setAutoDefault(false);
    dateien->addWidget(Command2, 3, 2);
    zk::ConnectCommand(Command2, &QPushButton::clicked, this, &Liz2004ExpFrm::Command2_Click);
    auto* typ = new QGroupBox(this);
    auto* tl = new QVBoxLayout(typ);
    auto* wert = new QGroupBox(this);
    auto* wl = new QVBoxLayout(wert);
    const char* const t1[] = {"Excel (*.xls)", "Tab getrennt (*.txt)"};
    const char* const t2[] = {"nach Lizenz Anzahl", "nach Lizenz Wert"};
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromLatin1(t1[i]), typ);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        tl->addWidget(Option1[size_t(i)]);
        Option2[size_t(i)] = new QRadioButton(QString::fromLatin1(t2[i]), wert);
        Option2[size_t(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        wl->addWidget(Option2[size_t(i)]);
    }
    Option1[0]->setChecked(true);
    Option2[0]->setChecked(true);
    Command1 = new QPushButton(QStringLiteral("Export"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    zk::ConnectCommand(Command1, &QPushButton::clicked, this, &Liz2004ExpFrm::Command1_Click);
    auto* optionen = new QHBoxLayout;
    optionen->addWidget(typ);
    optionen->addWidget(wert);
    optionen->addStretch(1);
    optionen->addWidget(Command1, 0, Qt::AlignBottom);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(dateien);
    haupt->addLayout(optionen);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
}

void Liz2004ExpFrm::showEvent(QShowEvent* event) {
    if (!geladen_) {
        geladen_ = true;
        BIBModul01::L_FormAnpassen(*this);
        BIBModul01::L_FormZentrieren(*this);
    }
    QDialog::showEvent(event);
}

void Liz2004ExpFrm::Command2_Click() {
    zk::FileRequest f;
    f.kind = zk::FileRequest::Save;
    f.folder = zk::folderSettings().glExpPf;
    f.fileName = TqTextBox1[2]->text();
    f.filter = QStringLiteral("Excel (*.xlsx);;Tab getrennt (*.txt)");
    const std::optional<QString> name = zk::Interaction::current().chooseFile(f);
    if (name && !name->isEmpty()) TqTextBox1[2]->setText(*name);
}

void Liz2004ExpFrm::Command1_Click() {
    logik_.dateiname = TqTextBox1[2]->text();
    logik_.xls = Option1[0]->isChecked();
    logik_.Wert = Option2[1]->isChecked();
    if (logik_.Exportieren()) accept();
}

void Liz2004ExpFrm::reject() {
    logik_.Abbrechen();
    QDialog::reject();
}
