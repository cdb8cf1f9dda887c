#include "mail/ui/ADRMailOptFrm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "mail/core/ADRMailOptLogik.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"

ADRMailOptFrm::ADRMailOptFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ADRMailOptFrm"));
    setWindowTitle(zk::Txt(29335));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    chkAuthentication = new QCheckBox(zk::Txt(29350), this);
    chkAuthentication->setObjectName(QStringLiteral("chkAuthentication"));
    Opt[0] = new QRadioButton(zk::Txt(29355), this);
    Opt[1] = new QRadioButton(zk::Txt(29360), this);
    const int labelTexts[5] = {27680, 23925, 27680, 23925, 29365};
    for (int i = 0; i < 5; ++i) {
        L[i] = new QLabel(zk::Txt(labelTexts[i]) + u':', this);
        L[i]->setObjectName(QStringLiteral("L%1").arg(i));
        txt[i] = new QLineEdit(this);
        txt[i]->setObjectName(QStringLiteral("txt%1").arg(i));
        L[i]->setBuddy(txt[i]);
    }
    txt[1]->setEchoMode(QLineEdit::Password);
    txt[3]->setEchoMode(QLineEdit::Password);
    for (int i = 0; i < 2; ++i) {
        Opt[i]->setObjectName(QStringLiteral("Opt%1").arg(i));
        chkSavePassword[i] = new QCheckBox(zk::Txt(29370), this);
        chkSavePassword[i]->setObjectName(QStringLiteral("chkSavePassword%1").arg(i));
    }
    Cmd[0] = new QPushButton(zk::Txt(820), this);
    Cmd[1] = new QPushButton(zk::Txt(815), this);
    Cmd[0]->setObjectName(QStringLiteral("Cmd0"));
    Cmd[1]->setObjectName(QStringLiteral("Cmd1"));

    auto* g = new QGridLayout(this);
    g->setColumnMinimumWidth(0, 16);
    g->addWidget(chkAuthentication, 0, 0, 1, 3);
    g->addWidget(Opt[0], 1, 0, 1, 3);
    g->addWidget(L[0], 2, 1);
    g->addWidget(txt[0], 2, 2);
    g->addWidget(L[1], 3, 1);
    g->addWidget(txt[1], 3, 2);
    g->addWidget(chkSavePassword[0], 4, 2);
    g->addWidget(Opt[1], 5, 0, 1, 3);
    g->addWidget(L[4], 6, 1);
    g->addWidget(txt[4], 6, 2);
    g->addWidget(L[2], 7, 1);
    g->addWidget(txt[2], 7, 2);
    g->addWidget(L[3], 8, 1);
    g->addWidget(txt[3], 8, 2);
    g->addWidget(chkSavePassword[1], 9, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Cmd[0]);
    buttons->addWidget(Cmd[1]);
    g->addLayout(buttons, 10, 0, 1, 3);
    g->setColumnStretch(2, 1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(chkAuthentication, &QCheckBox::toggled, this, [this] { UpdateControlStates(); });
    for (QRadioButton* o : Opt) connect(o, &QRadioButton::toggled, this, [this] { UpdateControlStates(); });
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] {
        const int warning = zk::mail::ValidateInputs(values());
        if (warning != 0) {
            zk::MsgBox(zk::Txt(warning), zk::MsgStyle::vbExclamation, zk::Txt(29380));
            return;
        }
        dialogResult_ = 1;
        done(1);
    });
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] {
        dialogResult_ = 2;
        done(0);
    });
    setValues({});
    BIBModul01::L_FormAnpassen(*this);
}

void ADRMailOptFrm::setValues(const zk::mail::MailAuth& v) {
    chkAuthentication->setChecked(v.AuthenticationNeeded);
    Opt[zk::mail::TakeAuthenticationMode(0, v.AuthenticationMode)]->setChecked(true);
    txt[0]->setText(v.SmtpUserName);
    txt[1]->setText(v.SmtpPassword);
    txt[4]->setText(v.PopServer);
    txt[2]->setText(v.PopUserName);
    txt[3]->setText(v.PopPassword);
    const bool keep = zk::mail::PasswordsCanBeKept();
    chkSavePassword[0]->setChecked(keep && v.SaveSmtpPassword);
    chkSavePassword[1]->setChecked(keep && v.SavePopPassword);
    UpdateControlStates();
}

zk::mail::MailAuth ADRMailOptFrm::values() const {
    zk::mail::MailAuth v;
    v.AuthenticationNeeded = chkAuthentication->isChecked();
    v.AuthenticationMode = Opt[0]->isChecked() ? 0 : Opt[1]->isChecked() ? 1 : -1;
    v.SmtpUserName = txt[0]->text();
    v.SmtpPassword = txt[1]->text();
    v.PopServer = txt[4]->text();
    v.PopUserName = txt[2]->text();
    v.PopPassword = txt[3]->text();
    v.SaveSmtpPassword = chkSavePassword[0]->isChecked();
    v.SavePopPassword = chkSavePassword[1]->isChecked();
    return v;
}

void ADRMailOptFrm::UpdateControlStates() {
    const zk::mail::AuthEnabled e =
        zk::mail::UpdateControlStates(chkAuthentication->isChecked(), Opt[0]->isChecked()   ? 0
                                                                      : Opt[1]->isChecked() ? 1
                                                                                            : -1);
    const bool keep = zk::mail::PasswordsCanBeKept();
    for (QRadioButton* o : Opt) o->setEnabled(e.options);
    for (int i : {0, 1}) {
        L[i]->setEnabled(e.smtp);
        txt[i]->setEnabled(e.smtp);
    }
    for (int i : {2, 3, 4}) {
        L[i]->setEnabled(e.pop);
        txt[i]->setEnabled(e.pop);
    }
    chkSavePassword[0]->setEnabled(e.smtp && keep);
    chkSavePassword[1]->setEnabled(e.pop && keep);
}

void ADRMailOptFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        dialogResult_ = 2;
        done(0);
        return;
    }
    QDialog::keyPressEvent(e);
}
