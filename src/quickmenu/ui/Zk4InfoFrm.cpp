/*
 * Shows the program information in a dialog and prints the same lines. The constructor builds the
 * controls and then calls Form_Load, which hides the quick menu's background and fills in the
 * texts; done() brings the background back. Printing reads the lines again from ProgramInfo and
 * does not use the labels.
 */
#include "quickmenu/ui/Zk4InfoFrm.h"

#include <cmath>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/core/Clock.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "quickmenu/core/ProgramInfo.h"
#include "shell/hooks/MainWindowHooks.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"

namespace Zk4InfoFrmDetail {

// Tenths of a millimetre per twip.
constexpr double kTwip = 254.0 / 1440.0;
// Tab stops of the printout every half inch.
constexpr double kTabStop = 720 * kTwip;

}  // namespace Zk4InfoFrmDetail

Zk4InfoFrm::Zk4InfoFrm(zk::MainWindowHooks* host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), host_(host) {
    setObjectName(QStringLiteral("Zk4InfoFrm"));
    setWindowTitle(QStringLiteral("Tq4 Info"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Frm1 = new QGroupBox(QStringLiteral("Programminfo"), this);
    auto* grid = new QGridLayout(Frm1);
    // The label indexes run from 4 to 9, while grid rows and ProgramInfo lines run from 0 to 5,
    // hence i - 4 here and in Form_Load.
    for (int i = 4; i <= 9; ++i) {
        L1[i] = new QLabel(Frm1);
        L1[i]->setObjectName(QStringLiteral("L1_%1").arg(i));
        L2[i] = new QLabel(Frm1);
        L2[i]->setObjectName(QStringLiteral("L2_%1").arg(i));
        L2[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(L1[i], i - 4, 0);
        grid->addWidget(L2[i], i - 4, 1);
    }
    lbl = new QLabel(this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setWordWrap(true);
    Command1[0] = new QPushButton(QStringLiteral("&Ok"), this);
    Command1[1] = new QPushButton(QStringLiteral("&Drucken"), this);
    for (int i = 0; i < 2; ++i) Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    Command1[0]->setDefault(true);
    auto* oben = new QHBoxLayout;
    oben->addWidget(Image1, 0, Qt::AlignTop);
    oben->addWidget(Frm1, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(lbl, 1);
    unten->addWidget(Command1[1]);
    unten->addWidget(Command1[0]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(unten);
    // At 15 twips a pixel, 8500 / 15 = 566.7 and 4900 / 15 = 326.7, both rounded up.
    resize(567, 327);  // 8500 x 4900 twips
    zk::ConnectCommand(Command1[0], &QPushButton::clicked, this, &QDialog::accept);
    zk::ConnectCommand(Command1[1], &QPushButton::clicked, this, [this] { Drucken(); });
    // Comes last, because it writes into controls made above.
    Form_Load();
}

Zk4InfoFrm::~Zk4InfoFrm() = default;

void Zk4InfoFrm::Form_Load() {
    // Takes the background away while the dialog is up; done() is the counterpart. Without a host
    // both steps are left out.
    if (host_) host_->QMggfWeg();
    setWindowTitle(zk::programIdentity().gProgName + QStringLiteral(" Info"));
    BIBModul01::L_FormAnpassen(*this);
    const QIcon icon = QApplication::windowIcon().isNull()
                           ? style()->standardIcon(QStyle::SP_MessageBoxInformation)
                           : QApplication::windowIcon();
    Image1->setPixmap(icon.pixmap(32, 32));
    for (int i = 4; i <= 9; ++i) {
        const zk::ProgramInfoZeile z = zk::ProgramInfo::Zeile(i - 4);
        L1[i]->setText(z.caption);
        L2[i]->setText(z.value);
    }
    lbl->setText(zk::ProgramInfo::RechtsHinweis());
}

void Zk4InfoFrm::Drucken() {
    // The page goes to the printer straight away: without one the user hears why.
    if (zk::print::PrintOutput::current().Printers().isEmpty()) {
        zk::MsgBox(zk::Txt(95115), zk::MsgStyle::vbExclamation, zk::Txt(780));
        return;
    }
    zk::print::PrintEngine engine;
    Drucken(engine, zk::Clock::current().now());
}

// Works in tenths of a millimetre, with twips converted by kTwip: the left edge x is 1000 twips =
// 176.4, about 17.6 mm. The time is passed in, so the caller decides what the last line shows.
void Zk4InfoFrm::Drucken(zk::print::PrintEngine& e, const QDateTime& jetzt) {
    using Zk4InfoFrmDetail::kTabStop;
    using Zk4InfoFrmDetail::kTwip;
    e.PageMarginLeft(0);
    e.LeftMargin(0);
    e.PageMarginTop(500 * kTwip);
    e.TopMargin(0);
    // If the document cannot be started, nothing is printed and EndDoc is not called.
    if (!e.StartDoc(0, 1, QStringLiteral("Programminfo"), QStringLiteral("H"))) return;
    const double x = 1000 * kTwip;
    e.SetFont(zk::printSettings().glPPFont, 12.0, true);
    e.PrintText(x, QStringLiteral("Programminfo"), 1, true);
    e.SetFont(std::nullopt, 10.0, false);
    for (int i = 0; i < 6; ++i) {
        const zk::ProgramInfoZeile z = zk::ProgramInfo::Zeile(i);
        const QString caption = z.caption.trimmed();
        // Each tab moves on to the next tab stop after the text so far.
        double spalte = e.TextWidth(caption);
        // Stops lie 127 units apart, counted from x. A caption 200 wide with one tab gives (1 + 1)
        // * 127 = 254, with two tabs 381; a caption ending exactly on a stop moves to the next.
        // With no tabs the value follows the caption directly.
        for (int t = 0; t < z.tabs; ++t) spalte = (std::floor(spalte / kTabStop) + 1) * kTabStop;
        e.PrintText(x, caption);
        e.PrintText(x + spalte, z.value.trimmed(), 1, true);
    }
    e.NewLine(2);
    e.PrintText(x, QString(100, QLatin1Char('-')), 1, true);
    e.SetFont(std::nullopt, 8.0);
    const QLocale loc;
    e.PrintText(x,
                QStringLiteral("Velmar: ") + loc.toString(jetzt.date(), QLocale::LongFormat) +
                    QStringLiteral(" / ") + loc.toString(jetzt.time(), QLocale::LongFormat),
                1, true);
    e.EndDoc();
}

// Accepting, rejecting and closing the dialog all end here. entladen_ lets only the first call
// bring the background back.
void Zk4InfoFrm::done(int result) {
    if (!entladen_) {
        entladen_ = true;
        if (host_) host_->QMggfHer(false);
    }
    QDialog::done(result);
}

void zk::Zk4InfoZeigen(MainWindowHooks* host) {
    // Creating the dialog already hides the background, as Form_Load runs in the constructor. It
    // lives on the stack and is destroyed when this function returns.
    Zk4InfoFrm frm(host);
    Interaction::current().runWindow(frm);
}
