// The new-record dialog: controls, loading and the check-and-insert step.
#include "ui/dialogs/Tq4SatzNewFrm.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "base/core/TextCatalogue.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/WindowHelp.h"

// Laid out as designed: the prompt and the field in a row, the two buttons
// under them on the right; the designed sizes are the least room of each.
Tq4SatzNewFrm::Tq4SatzNewFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Tq4SatzNewFrm"));
    setModal(true);
    L1 = new QLabel(this);
    L1->setObjectName(QStringLiteral("L1"));
    E1 = new zk::MaskedLineEdit(this);
    E1->setObjectName(QStringLiteral("E1"));
    E1->setTag(QStringLiteral("M"));
    E1->setModus(QStringLiteral("M"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Cmd1_%1").arg(i));
        buttons->addWidget(button);
        Cmd1[i] = button;
    }
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(L1, 0, 0);
    layout->addWidget(E1, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    Cmd1[0]->setDefault(true);
    zk::ConnectCommand(Cmd1[0], &QPushButton::clicked, this, &Tq4SatzNewFrm::accept);
    zk::ConnectCommand(Cmd1[1], &QPushButton::clicked, this, &Tq4SatzNewFrm::reject);
}

void Tq4SatzNewFrm::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
    E1->setFocus();
    // The key is typed at once: the window asks to be the active one, and
    // the box takes the focus again when the window manager activates it.
    fokusBeiAktivierung_ = true;
    activateWindow();
}

bool Tq4SatzNewFrm::event(QEvent* event) {
    const bool erledigt = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && fokusBeiAktivierung_) {
        fokusBeiAktivierung_ = false;
        if (E1->isEnabled()) E1->setFocus(Qt::ActiveWindowFocusReason);
    }
    return erledigt;
}

void Tq4SatzNewFrm::Form_Load() {
    if (loaded_) return;
    loaded_ = true;
    logic_.pMatchOk = 0;
    BIBModul01::L_FormAnpassen(*this);
    using zk::DialogTwips::Zoomed;
    E1->setMinimumWidth(Zoomed(2175));
    for (QPushButton* button : Cmd1) button->setMinimumSize(Zoomed(1155, 330));
    E1->setBoxText(logic_.pMatch);
    const Tq4SatzNewLogik::Einstellungen e = Tq4SatzNewLogik::EinstellungenVon(logic_.pAktion);
    if (e.bekannt) {
        setWindowTitle(zk::Txt(e.captionText));
        L1->setText(zk::Txt(e.promptText));
        E1->setMaxLength(e.maxLength);
    }
    Cmd1[0]->setText(zk::Txt(820));
    Cmd1[1]->setText(zk::Txt(815));
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void Tq4SatzNewFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        zk::WindowHelp::current().show(objectName(),
                                       Tq4SatzNewLogik::EinstellungenVon(logic_.pAktion).helpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString Tq4SatzNewFrm::pMatch() const { return E1->boxText(); }

void Tq4SatzNewFrm::accept() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    logic_.pruefenUndEinfuegen(E1->boxText());
    QApplication::restoreOverrideCursor();
    if (logic_.pMatchOk == -1)
        QDialog::accept();
    else
        E1->setFocus();
}

void Tq4SatzNewFrm::reject() {
    logic_.pMatchOk = 0;
    QDialog::reject();
}
