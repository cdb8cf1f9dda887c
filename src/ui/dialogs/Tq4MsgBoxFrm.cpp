// The framework message box: loading from gParameter, layout and answers.
#include "ui/dialogs/Tq4MsgBoxFrm.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/InputSettings.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FittingScrollArea.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

// Laid out as designed: the message in a box of at least 4215 x 1035
// twips, an etched line, and the visible buttons centred under it. A long
// message makes the box wider and taller, up to the screen; then it scrolls.
Tq4MsgBoxFrm::Tq4MsgBoxFrm(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Tq4MsgBoxFrm"));
    setModal(true);
    L1 = new QLabel;
    L1->setObjectName(QStringLiteral("L1"));
    L1->setTextFormat(Qt::PlainText);
    L1->setWordWrap(true);
    L1->setFrameShape(QFrame::Box);  // designed with a border; loading removes it
    auto* text = new QWidget;
    auto* textLayout = new QVBoxLayout(text);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->addWidget(L1);
    area_ = new zk::FittingScrollArea(text, this);
    area_->setObjectName(QStringLiteral("L1Area"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (int i = 0; i < Tq4MsgBoxLogik::ButtonCount; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        button->setAutoDefault(false);
        zk::ConnectCommand(button, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        row->addWidget(button);
        Cmd[i] = button;
    }
    row->addStretch(1);
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line2 = new QFrame(this);  // the etched line's light half is drawn by the sunken frame
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(area_);
    layout->addWidget(Line1);
    layout->addLayout(row);
}

void Tq4MsgBoxFrm::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
}

void Tq4MsgBoxFrm::Form_Load() {
    if (loaded_) return;
    loaded_ = true;
    logic_.laden();
    setWindowTitle(logic_.caption());
    QString shown = logic_.message();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(u'\n')) shown.chop(1);  // the closing line break is the label's bottom margin
    L1->setText(shown);
    for (int i = 0; i < Tq4MsgBoxLogik::ButtonCount; ++i) {
        Cmd[i]->setText(logic_.buttonCaption(i));
        Cmd[i]->setVisible(logic_.buttonVisible(i));
    }
    if (!logic_.fontName().isEmpty()) {
        QFont font = L1->font();
        font.setFamily(logic_.fontName());
        L1->setFont(font);
    }
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    L1->setAlignment(kAlign[logic_.alignment()] | Qt::AlignVCenter);

    BIBModul01::L_FormAnpassen(*this);
    // The window's font follows the zoom, but never above 10 points.
    QFont own = font();
    const double size = own.pointSizeF() * zk::inputSettings().gZoomFaktor;
    if (size > 10) {
        own.setPointSizeF(10);
        QFont label = L1->font();
        label.setPointSizeF(10);
        L1->setFont(label);
    } else if (size > 0) {
        own.setPointSizeF(size);
    }
    setFont(own);

    // The designed sizes are the least room of the message and the buttons.
    L1->setMinimumSize(zk::DialogTwips::Zoomed(Tq4MsgBoxLogik::LabelWidth, Tq4MsgBoxLogik::LabelHeight));
    for (int i = 0; i < Tq4MsgBoxLogik::ButtonCount; ++i)
        Cmd[i]->setMinimumSize(
            zk::DialogTwips::Zoomed(Tq4MsgBoxLogik::ButtonWidth[i], Tq4MsgBoxLogik::ButtonHeight));
    L1->setFrameShape(QFrame::NoFrame);
    zk::WidenToText(*L1);
    zk::FitIntoScreen(*this, *area_);
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void Tq4MsgBoxFrm::Cmd_Click(int index) {
    logic_.klick(index);
    done(QDialog::Accepted);
}

void Tq4MsgBoxFrm::reject() {
    logic_.escape();
    QDialog::reject();
}

// The window has no close button: only a button or Escape ends it.
void Tq4MsgBoxFrm::closeEvent(QCloseEvent* event) { event->ignore(); }
