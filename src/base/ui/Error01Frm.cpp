// The storage error dialog: layout, loading, buttons and the protocol print.
#include "base/ui/Error01Frm.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/ui/Error01Channels.h"
#include "base/ui/Error01Print.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FittingScrollArea.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace Error01FrmDetail {

// The designed measures in twips: the icon, the caption and value columns,
// the least height of the first value (three lines) and the last (several),
// and the buttons.
constexpr int IconSize = 480, Margin = 120;
constexpr int CaptionWidth = 1335, ValueWidth = 3720;
constexpr int RowHeight = 255;
constexpr int ValueHeight[4] = {675, RowHeight, RowHeight, 1275};
constexpr int ButtonWidth = 1335, ButtonHeight = 390, ButtonGap = 120;

}  // namespace Error01FrmDetail

// Laid out as designed: the icon at the top left, beside it four rows of a
// caption and a value, the buttons in a row under them. The values wrap; a
// long one grows the window up to the screen, then the rows scroll.
Error01Frm::Error01Frm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    using namespace Error01FrmDetail;
    using zk::DialogTwips::Px;
    setObjectName(QStringLiteral("Error01Frm"));
    setModal(true);

    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    Picture1 = new QLabel(rows);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(Px(IconSize), Px(IconSize)));
    grid->addWidget(Picture1, 0, 0, 4, 1, Qt::AlignLeft | Qt::AlignTop);
    for (int row = 0; row < 4; ++row) {
        QLabel* caption = new QLabel(rows);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QLabel* value = new QLabel(rows);
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(caption, row, 1, Qt::AlignTop);
        grid->addWidget(value, row, 2);
        L1[row] = caption;
        L1[row + 4] = value;
    }
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(0, Px(IconSize));
    for (int i = 0; i < Error01Logik::LabelCount; ++i) {
        L1[i]->setObjectName(QStringLiteral("L1_%1").arg(i));
        L1[i]->setTextFormat(Qt::PlainText);  // paths and descriptions are never markup
    }
    area_ = new zk::FittingScrollArea(rows, this);
    area_->setObjectName(QStringLiteral("L1Area"));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(Px(ButtonGap));
    for (int i = 0; i < Error01Logik::ButtonCount; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Cmd1_%1").arg(i));
        zk::ConnectCommand(button, &QPushButton::clicked, this, [this, i] { Cmd1_Click(i); });
        buttons->addWidget(button);
        Cmd1[i] = button;
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(Px(Margin), Px(Margin), Px(Margin), Px(Margin));
    layout->addWidget(area_, 1);
    layout->addLayout(buttons);
}

void Error01Frm::setErrObj(qint32 number, const QString& description) {
    logic_.setErrObj(number, description);
}
void Error01Frm::setErrInProc(const QString& text) { logic_.setErrInProc(text); }
void Error01Frm::setIntErrMld(const QString& text) { logic_.setIntErrMld(text); }
void Error01Frm::setIntErrNr(qint16 number) { logic_.setIntErrNr(number); }
void Error01Frm::setErrInModul(const QString& text) { logic_.setErrInModul(text); }
void Error01Frm::setButtons(const QString& mask) { logic_.setButtons(mask); }

void Error01Frm::showEvent(QShowEvent* event) {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void Error01Frm::Form_Load() {
    BIBModul01::L_FormAnpassen(*this);
    using Error01FrmDetail::ButtonHeight, Error01FrmDetail::ButtonWidth, Error01FrmDetail::CaptionWidth;
    using Error01FrmDetail::ValueHeight, Error01FrmDetail::ValueWidth;
    using zk::DialogTwips::Zoomed;
    for (int row = 0; row < 4; ++row) {
        L1[row]->setMinimumWidth(Zoomed(CaptionWidth));
        L1[row + 4]->setMinimumSize(Zoomed(ValueWidth, ValueHeight[row]));
    }
    for (QPushButton* button : Cmd1) button->setMinimumSize(Zoomed(ButtonWidth, ButtonHeight));

    const std::array<QString, Error01Logik::LabelCount> texts = logic_.labelTexts();
    for (int row = 0; row < 4; ++row) L1[row]->setText(texts[row]);
    const std::array<QString, Error01Logik::ButtonCount> buttonTexts = Error01Logik::buttonTexts();
    for (int i = 0; i < Error01Logik::ButtonCount; ++i) Cmd1[i]->setText(buttonTexts[i]);

    QApplication::beep();

    setWindowTitle(logic_.windowCaption());
    for (int row = 4; row < Error01Logik::LabelCount; ++row) L1[row]->setText(texts[row]);

    for (int i = 0; i < Error01Logik::ButtonCount; ++i) Cmd1[i]->setEnabled(logic_.buttonEnabled(i));

    for (int row = 4; row < Error01Logik::LabelCount; ++row) zk::WidenToText(*L1[row]);
    zk::FitIntoScreen(*this, *area_);
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
    logic_.logLoad();
}

void Error01Frm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // The help for this window opens here once the application helper shows help topics.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Error01Frm::Cmd1_Click(int index) {
    if (logic_.click(index))
        done(QDialog::Accepted);
    else if (index == Error01Logik::Print)
        printProtocol();
}

// A protocol that cannot be printed (no printer set up, or the print job
// cannot start) is reported; the window stays open either way.
void Error01Frm::printProtocol() {
    const std::vector<zk::Error01ProtocolLine> lines = logic_.protocolLines(zk::Error01ChannelTable());
    bool printed = false;
    if (protocolPrinter_) {
        printed = zk::PrintError01Protocol(*protocolPrinter_, lines);
    } else {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (!defaultPrinter.isNull()) {
            QPrinter printer(defaultPrinter, QPrinter::HighResolution);
            printed = zk::PrintError01Protocol(printer, lines);
        }
    }
    if (!printed)
        zk::MsgBox(zk::Txt(91130), zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
}
