// The storage error dialog: layout, loading, buttons and the protocol print.
#include "base/ui/Error01Frm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/ui/Error01Channels.h"
#include "base/ui/Error01Print.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace Error01FrmDetail {

// The window is laid out in twips, 15 to the pixel.
constexpr int Px(int twips) { return twips / 15; }
QRect TwipRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

constexpr int FormWidth = 5955;
constexpr int FormHeight = 3480;
constexpr int CaptionLeft = 720, CaptionWidth = 1335;
constexpr int ValueLeft = 2115, ValueWidth = 3720;
constexpr int RowHeight = 255;
// Top and height of the four rows; the value of row 1 takes three lines,
// that of row 4 several.
constexpr int RowTop[4] = {120, 915, 1230, 1545};
constexpr int ValueHeight[4] = {675, RowHeight, RowHeight, 1275};
constexpr int ButtonTop = 2940, ButtonWidth = 1335, ButtonHeight = 390, ButtonGap = 120, ButtonLeft = 120;

}  // namespace Error01FrmDetail

Error01Frm::Error01Frm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    using namespace Error01FrmDetail;
    setObjectName(QStringLiteral("Error01Frm"));
    setModal(true);
    setFixedSize(Px(FormWidth), Px(FormHeight));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipRect(120, 120, 480, 480));
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(Px(480), Px(480)));

    for (int row = 0; row < 4; ++row) {
        QLabel* caption = new QLabel(this);
        caption->setGeometry(TwipRect(CaptionLeft, RowTop[row], CaptionWidth, RowHeight));
        QLabel* value = new QLabel(this);
        value->setGeometry(TwipRect(ValueLeft, RowTop[row], ValueWidth, ValueHeight[row]));
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        L1[row] = caption;
        L1[row + 4] = value;
    }
    for (int i = 0; i < Error01Logik::LabelCount; ++i) {
        L1[i]->setObjectName(QStringLiteral("L1_%1").arg(i));
        L1[i]->setTextFormat(Qt::PlainText);  // paths and descriptions are never markup
    }

    for (int i = 0; i < Error01Logik::ButtonCount; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Cmd1_%1").arg(i));
        button->setGeometry(
            TwipRect(ButtonLeft + i * (ButtonWidth + ButtonGap), ButtonTop, ButtonWidth, ButtonHeight));
        connect(button, &QPushButton::clicked, this, [this, i] { Cmd1_Click(i); });
        Cmd1[i] = button;
    }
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
    BIBModul01::L_FormZentrieren(*this);

    const std::array<QString, Error01Logik::LabelCount> texts = logic_.labelTexts();
    for (int row = 0; row < 4; ++row) L1[row]->setText(texts[row]);
    const std::array<QString, Error01Logik::ButtonCount> buttonTexts = Error01Logik::buttonTexts();
    for (int i = 0; i < Error01Logik::ButtonCount; ++i) Cmd1[i]->setText(buttonTexts[i]);

    QApplication::beep();

    setWindowTitle(logic_.windowCaption());
    for (int row = 4; row < Error01Logik::LabelCount; ++row) L1[row]->setText(texts[row]);

    for (int i = 0; i < Error01Logik::ButtonCount; ++i) Cmd1[i]->setEnabled(logic_.buttonEnabled(i));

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
