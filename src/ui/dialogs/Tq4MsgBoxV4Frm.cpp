// The version-4 message box: loading, layout, answers and the
// do-not-show-again check box.
#include "ui/dialogs/Tq4MsgBoxV4Frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FittingScrollArea.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/ScreenRoom.h"

namespace Tq4MsgBoxV4FrmDetail {

QStyle::StandardPixmap PixmapOf(const QString& key) {
    if (key == u"ID_CRITICAL") return QStyle::SP_MessageBoxCritical;
    if (key == u"ID_EXCLAMATION") return QStyle::SP_MessageBoxWarning;
    if (key == u"ID_INFORMATION") return QStyle::SP_MessageBoxInformation;
    return QStyle::SP_MessageBoxQuestion;
}

constexpr int kIconPixels = 32;

}  // namespace Tq4MsgBoxV4FrmDetail

// Laid out as designed: the icon at the top left and the message beside it
// (centred on the icon when shorter), the buttons centred in a row under
// them, the check box under the buttons. The message wraps within half the
// screen's width and grows the window up to the screen; then it scrolls.
Tq4MsgBoxV4Frm::Tq4MsgBoxV4Frm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Tq4MsgBoxV4Frm"));
    setModal(true);
    setWindowTitle(QStringLiteral("Form1"));
    PictureIcon = new QLabel(this);
    PictureIcon->setObjectName(QStringLiteral("PictureIcon"));
    PictureIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText = new QLabel;
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setTextFormat(Qt::PlainText);
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* text = new QWidget;
    auto* textLayout = new QVBoxLayout(text);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->addWidget(lblText);
    area_ = new zk::FittingScrollArea(text, this);
    area_->setObjectName(QStringLiteral("lblTextArea"));
    chkDontShowAgain = new QCheckBox(this);
    chkDontShowAgain->setObjectName(QStringLiteral("chkDontShowAgain"));
    top_ = new QHBoxLayout;
    top_->addWidget(PictureIcon, 0, Qt::AlignTop);
    top_->addWidget(area_, 1, Qt::AlignVCenter);
    buttonRow_ = new QHBoxLayout;
    buttonRow_->addStretch(1);
    for (int i = 1; i <= Tq4MsgBoxV4Logik::MaxButtons; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        zk::ConnectCommand(button, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        buttonRow_->addWidget(button);
        Cmd[i] = button;
    }
    buttonRow_->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top_);
    layout->addLayout(buttonRow_);
    layout->addWidget(chkDontShowAgain, 0, Qt::AlignLeft);
}

void Tq4MsgBoxV4Frm::setQuestion(const QString& message, qint32 style, const QString& title,
                                 const QString& dialogId) {
    message_ = message;
    style_ = style;
    title_ = Tq4MsgBoxV4Logik::Title(title);
    dialogId_ = dialogId;
}

void Tq4MsgBoxV4Frm::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
    BIBModul01::SetFocusSafe(Cmd[defaultButton_]);
}

void Tq4MsgBoxV4Frm::Form_Load() {
    using namespace Tq4MsgBoxV4FrmDetail;
    if (loaded_) return;
    loaded_ = true;
    result_ = 0;
    suppress_ = false;
    BIBModul01::L_FormAnpassen(*this);

    setWindowTitle(title_);
    lblText->setText(message_);
    using zk::DialogTwips::Zoomed;
    using L = Tq4MsgBoxV4Logik;
    // The message wraps within half the screen's width.
    zk::WidenToText(*lblText);
    lblText->setMaximumWidth(std::max(lblText->minimumWidth(), zk::ScreenRoom().width() / 2));

    // Without an icon bit the message starts further left; an icon bit
    // without a picture keeps the icon's room.
    const bool hasIcon = L::HasIcon(style_);
    const QString key = L::IconKey(style_);
    PictureIcon->clear();
    if (!key.isEmpty())
        PictureIcon->setPixmap(style()->standardIcon(PixmapOf(key)).pixmap(kIconPixels, kIconPixels));
    PictureIcon->setFixedWidth(!key.isEmpty() ? kIconPixels : Zoomed(L::IconBox));
    PictureIcon->setVisible(hasIcon);
    const int margin = Zoomed(L::IconLeft);
    layout()->setContentsMargins(margin, margin, margin, margin);
    top_->setContentsMargins(hasIcon ? 0 : Zoomed(L::LabelLeftWithoutIcon - L::IconLeft), 0, 0,
                             Zoomed(L::RowGap));
    top_->setSpacing(Zoomed(L::IconGap));
    buttonRow_->setSpacing(Zoomed(L::ButtonGap));

    buttons_ = L::Buttons(style_);
    const int count = static_cast<int>(buttons_.size());
    chkDontShowAgain->setText(zk::Txt(31555));
    chkDontShowAgain->setChecked(false);
    chkDontShowAgain->setVisible(!dialogId_.isEmpty());
    for (int i = 1; i <= L::MaxButtons; ++i) {
        Cmd[i]->setVisible(i <= count && buttons_[i - 1].visible);
        Cmd[i]->setMinimumSize(Zoomed(L::ButtonWidth, L::ButtonHeight));
        if (i <= count) Cmd[i]->setText(buttons_[i - 1].caption);
    }
    defaultButton_ = L::DefaultButton(style_, count);
    if (count > 0) Cmd[defaultButton_]->setDefault(true);
    zk::FitIntoScreen(*this, *area_);
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
}

void Tq4MsgBoxV4Frm::Cmd_Click(int index) {
    result_ = buttons_.at(index - 1).answer;
    suppress_ = chkDontShowAgain->isChecked();
    done(QDialog::Accepted);
}

// Closing the window without a button leaves the answer 0 and the check box unticked.
void Tq4MsgBoxV4Frm::reject() {
    result_ = 0;
    suppress_ = false;
    QDialog::reject();
}

qint32 Tq4MsgBoxV4Frm::ShowDialog(const QString& message, qint32 style, const QString& title) {
    Tq4MsgBoxV4Frm frm;
    frm.setQuestion(message, style, title, QString());
    frm.Form_Load();
    zk::Interaction::current().runWindow(frm);
    return frm.result();
}

qint32 Tq4MsgBoxV4Frm::ShowCheckDialog(const QString& message, const QString& dialogId, qint32 style,
                                       const QString& title, qint32 defaultAnswer) {
    if (!Tq4MsgBoxV4Logik::Anzeigen(dialogId)) return defaultAnswer;
    Tq4MsgBoxV4Frm frm;
    frm.setQuestion(message, style, title, dialogId);
    frm.Form_Load();
    zk::Interaction::current().runWindow(frm);
    if (frm.suppressNextTime()) Tq4MsgBoxV4Logik::Unterdruecken(dialogId);
    return frm.result();
}
