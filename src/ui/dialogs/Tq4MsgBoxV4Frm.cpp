// The version-4 message box: loading, layout, answers and the
// do-not-show-again check box.
#include "ui/dialogs/Tq4MsgBoxV4Frm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace Tq4MsgBoxV4FrmDetail {

QStyle::StandardPixmap PixmapOf(const QString& key) {
    if (key == u"ID_CRITICAL") return QStyle::SP_MessageBoxCritical;
    if (key == u"ID_EXCLAMATION") return QStyle::SP_MessageBoxWarning;
    if (key == u"ID_INFORMATION") return QStyle::SP_MessageBoxInformation;
    return QStyle::SP_MessageBoxQuestion;
}

constexpr int kIconPixels = 32;

}  // namespace Tq4MsgBoxV4FrmDetail

Tq4MsgBoxV4Frm::Tq4MsgBoxV4Frm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Tq4MsgBoxV4Frm"));
    setModal(true);
    setWindowTitle(QStringLiteral("Form1"));
    PictureIcon = new QLabel(this);
    PictureIcon->setObjectName(QStringLiteral("PictureIcon"));
    PictureIcon->setGeometry(zk::DialogTwips::PxRect(QRect(120, 120, 855, 855)));
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setTextFormat(Qt::PlainText);
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText->setGeometry(zk::DialogTwips::PxRect(QRect(1260, 120, 5655, 1455)));
    chkDontShowAgain = new QCheckBox(this);
    chkDontShowAgain->setObjectName(QStringLiteral("chkDontShowAgain"));
    for (int i = 1; i <= Tq4MsgBoxV4Logik::MaxButtons; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        Cmd[i] = button;
    }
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
    // The message is measured word-wrapped within half the screen's width.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int halfScreen = screen ? screen->size().width() / 2 : 512;
    const QRect measured = QFontMetrics(lblText->font())
                               .boundingRect(QRect(0, 0, halfScreen, 100000), Qt::TextWordWrap, message_);
    int labelWidth = 5655, labelHeight = 1455;
    if (measured.height() > 0) {
        labelWidth = zk::DialogTwips::Twips(measured.width() + 1);
        labelHeight = zk::DialogTwips::Twips(measured.height());
    }

    PictureIcon->hide();
    QRect icon(120, 120, 855, 855);
    const QString key = Tq4MsgBoxV4Logik::IconKey(style_);
    if (!key.isEmpty()) {
        PictureIcon->setPixmap(style()->standardIcon(PixmapOf(key)).pixmap(kIconPixels, kIconPixels));
        icon.setSize(QSize(zk::DialogTwips::Twips(kIconPixels),
                           zk::DialogTwips::Twips(kIconPixels)));  // sizes to its picture
        PictureIcon->setGeometry(zk::DialogTwips::PxRect(icon));
        PictureIcon->show();
    }

    buttons_ = Tq4MsgBoxV4Logik::Buttons(style_);
    Tq4MsgBoxV4Logik::Input in;
    in.buttonCount = static_cast<int>(buttons_.size());
    in.hasIcon = Tq4MsgBoxV4Logik::HasIcon(style_);
    in.withCheckBox = !dialogId_.isEmpty();
    in.icon = icon;
    in.labelWidth = labelWidth;
    in.labelHeight = labelHeight;
    const Tq4MsgBoxV4Logik::Layout l = Tq4MsgBoxV4Logik::Anordnen(in);

    const zk::DialogFrameMetrics m = zk::DialogFrameMetrics::FromDesktop();
    setFixedSize(zk::DialogTwips::Px(l.formWidth - 2 * m.frameWidth),
                 zk::DialogTwips::Px(l.formHeight - m.captionHeight - 2 * m.frameHeight));
    lblText->setGeometry(zk::DialogTwips::PxRect(l.label));
    chkDontShowAgain->setText(zk::Txt(31555));
    chkDontShowAgain->setChecked(false);
    chkDontShowAgain->hide();
    for (int i = 1; i <= Tq4MsgBoxV4Logik::MaxButtons; ++i) Cmd[i]->hide();
    for (int i = 1; i <= in.buttonCount; ++i) {
        Cmd[i]->setGeometry(zk::DialogTwips::PxRect(l.buttons[i - 1]));
        Cmd[i]->setText(buttons_[i - 1].caption);
        Cmd[i]->setVisible(buttons_[i - 1].visible);
    }
    if (in.withCheckBox) {
        chkDontShowAgain->setGeometry(zk::DialogTwips::PxRect(l.checkBox));
        chkDontShowAgain->show();
    }
    defaultButton_ = Tq4MsgBoxV4Logik::DefaultButton(style_, in.buttonCount);
    if (in.buttonCount > 0) Cmd[defaultButton_]->setDefault(true);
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
