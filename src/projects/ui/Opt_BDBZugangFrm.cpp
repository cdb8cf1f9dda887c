#include "projects/ui/Opt_BDBZugangFrm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "projects/ui/ProjekteFenster.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

QString Opt_BDBZugangFrm::InfoText() {
    // The provider's firm, postal address, web and mail address.
    const char* const zeilen[] = {"Velmar Baudaten GmbH", "Musterstraße 1, 1010 Wien", "bdb.velmar.example",
                                  "service@bdb.velmar.example"};
    QString text = zk::Txt(40835) + QStringLiteral("\n\n");
    for (const char* zeile : zeilen) text += QString(10, QLatin1Char(' ')) + QString::fromUtf8(zeile) + '\n';
    return text;
}

Opt_BDBZugangFrm::Opt_BDBZugangFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Opt_BDBZugangFrm"));
    setWindowTitle(zk::Txt(38205));
    setModal(true);

    Frame = new QGroupBox(zk::Txt(16310), this);
    Frame->setObjectName(QStringLiteral("Frame"));
    auto* info = new QHBoxLayout(Frame);
    lblInfo = new QLabel(InfoText(), Frame);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1 = new QLabel(Frame);  // the provider's logo; none is shipped
    Picture1->setObjectName(QStringLiteral("Picture1"));
    info->addWidget(lblInfo, 1);
    info->addWidget(Picture1, 0, Qt::AlignRight | Qt::AlignTop);

    SSPan[0] = new QWidget(this);
    SSPan[0]->setObjectName(QStringLiteral("SSPan_0"));
    auto* eingabe = new QGridLayout(SSPan[0]);
    const int texte[] = {40840, 40845};
    for (int i = 0; i < 2; ++i) {
        lbl[size_t(i)] = new QLabel(zk::Txt(texte[i]), SSPan[0]);
        lbl[size_t(i)]->setObjectName(QStringLiteral("lbl_%1").arg(i));
        Text1[size_t(i)] = new zk::MaskedLineEdit(SSPan[0]);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[size_t(i)]->setModus(QStringLiteral("M"));  // the arrow keys move between the fields
        eingabe->addWidget(lbl[size_t(i)], i, 0);
        eingabe->addWidget(Text1[size_t(i)], i, 1);
    }
    Text1[1]->setEchoMode(QLineEdit::Password);

    SSPan[1] = new QWidget(this);
    SSPan[1]->setObjectName(QStringLiteral("SSPan_1"));
    auto* knoepfe = new QHBoxLayout(SSPan[1]);
    const int knopfTexte[] = {4745, 40850, 35};
    for (int i = 0; i < 3; ++i) {
        cmd[size_t(i)] = new QPushButton(zk::Txt(knopfTexte[i]), SSPan[1]);
        cmd[size_t(i)]->setObjectName(QStringLiteral("cmd_%1").arg(i));
        cmd[size_t(i)]->setAutoDefault(false);
        knoepfe->addWidget(cmd[size_t(i)]);
        zk::ConnectCommand(cmd[size_t(i)], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Frame);
    haupt->addWidget(SSPan[0]);
    haupt->addWidget(SSPan[1]);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
}

void Opt_BDBZugangFrm::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
}

void Opt_BDBZugangFrm::Form_Load() {
    if (geladen_) return;
    geladen_ = true;
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormZentrieren(*this);
    logik_.LoadAccessData();
    ShowAccessData();
}

void Opt_BDBZugangFrm::ShowAccessData() {
    Text1[0]->setBoxText(logik_.kundennummer);
    Text1[1]->setBoxText(logik_.passwort);
}

void Opt_BDBZugangFrm::cmd_Click(int index) {
    switch (index) {
        case 0: logik_.Speichern(Text1[0]->boxText(), Text1[1]->boxText()); break;
        case 1:
            if (logik_.AllesLoeschen()) ShowAccessData();
            break;
        case 2: done(QDialog::Accepted); break;
        default: break;
    }
}

void Opt_BDBZugangFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ProjekteFenster::HilfeZeigen(objectName());
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
