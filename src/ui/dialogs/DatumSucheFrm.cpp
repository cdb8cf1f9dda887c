// The date picker: layout, placement, the ways it ends, and its wrapper.
#include "ui/dialogs/DatumSucheFrm.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/Clock.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/Zoom.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

// Builds the widgets and connections only. Texts, sizes, the start date and the position follow in
// Form_Load, once the caller has set the picker's values.
DatumSucheFrm::DatumSucheFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("DatumSucheFrm"));
    setModal(true);
    MonthView = new QCalendarWidget(this);
    MonthView->setObjectName(QStringLiteral("MonthView"));
    MonthView->setGridVisible(false);
    MonthView->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The filter needs the calendar's FocusIn and the buttons' mouse releases, so all three
    // widgets are watched.
    MonthView->installEventFilter(this);
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        button->installEventFilter(this);
        Cmd[i] = button;
    }
    // The calendar, and under it OK and Cancel at the right.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Cmd[1]);
    buttons->addWidget(Cmd[0]);
    auto* layout = new QVBoxLayout(this);
    // The dialog always takes the size its layout asks for, so the minimum sizes set in Form_Load
    // decide how large it gets.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(MonthView);
    layout->addLayout(buttons);
    Cmd[1]->setDefault(true);
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] { Beenden(1); });
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, [this] { Beenden(0); });
    // A double click on a day and Enter in the calendar take the day.
    zk::ConnectCommand(MonthView, &QCalendarWidget::activated, this, [this] { Beenden(1); });
}

// Covers a picker shown without an earlier Form_Load; after DatumSuchen the call returns at once.
void DatumSucheFrm::showEvent(QShowEvent* event) {
    Form_Load();
    QDialog::showEvent(event);
}

void DatumSucheFrm::Form_Load() {
    // Runs once. A second pass on showing would select the start date again and move the window.
    if (loaded_) return;
    loaded_ = true;
    BIBModul01::L_FormAnpassen(*this);
    const zk::DialogFrameMetrics m = zk::DialogFrameMetrics::FromDesktop();
    // The calendar takes at least its designed size and what it needs on this platform.
    using zk::DialogTwips::Zoomed;
    MonthView->setMinimumSize(Zoomed(DatumSucheLogik::CalendarWidth, DatumSucheLogik::CalendarHeight));
    for (QPushButton* button : Cmd)
        button->setMinimumSize(Zoomed(DatumSucheLogik::ButtonWidth, DatumSucheLogik::ButtonHeight));
    setWindowTitle(zk::Txt(39500));
    Cmd[0]->setText(zk::Txt(815));
    Cmd[1]->setText(zk::Txt(820));
    // The dialog may not be visible yet, so the layout is settled now; centring and placement
    // below need its final width and height.
    layout()->activate();

    // Centring comes first because the centred position is handed to platzieren, and it also
    // stands when there is no main window.
    BIBModul01::L_FormZentrieren(*this);
    logic_.laden();
    MonthView->setSelectedDate(logic_.startAnzeige(zk::Clock::current().now().date()));

    // Placement relative to the main window's client area, in twips.
    QWidget* main = main_ ? main_ : QApplication::activeWindow();
    // The picker cannot be placed relative to itself, which would happen if it were already the
    // active window.
    if (main == this) main = nullptr;
    if (main) {
        const QPoint origin = main->mapToGlobal(QPoint(0, 0));
        const QSize mainTwips(zk::DialogTwips::Twips(main->width()), zk::DialogTwips::Twips(main->height()));
        const QSize formTwips(zk::DialogTwips::Twips(width()), zk::DialogTwips::Twips(height()));
        const QPoint centredPx = pos() - origin;
        const QPoint centred(zk::DialogTwips::Twips(centredPx.x()), zk::DialogTwips::Twips(centredPx.y()));
        const QPoint at = logic_.platzieren(formTwips, centred, mainTwips, m.captionHeight);
        // platzieren answers relative to the main window's client area, so the origin is added
        // back for the screen position.
        move(origin + QPoint(zk::DialogTwips::Px(at.x()), zk::DialogTwips::Px(at.y())));
    }
}

// The common end of buttons, calendar, Escape and close button. It runs once: a mouse release may
// already have ended the dialog when the same button's click arrives. ended_ is set first, so
// events raised by done() find the dialog ended too.
void DatumSucheFrm::Beenden(int aktion) {
    if (ended_) return;
    ended_ = true;
    if (aktion == 0)
        logic_.abbrechen();
    else
        logic_.uebernehmen(MonthView->selectedDate());
    QDialog::done(aktion == 0 ? QDialog::Rejected : QDialog::Accepted);
}

// QDialog's own reject would close the window without telling logic_ of the cancellation.
void DatumSucheFrm::reject() { Beenden(0); }

// The close button takes the day shown.
void DatumSucheFrm::closeEvent(QCloseEvent* event) {
    // QDialog's closeEvent is left out on purpose: it calls reject(), which would turn taking the
    // day into a cancel.
    if (!ended_) Beenden(1);
    event->accept();
}

// Once the calendar has had the focus, releasing the mouse over a button
// already ends the dialog as that button's click does.
bool DatumSucheFrm::eventFilter(QObject* watched, QEvent* event) {
    // Never reset: one visit to the calendar is enough for the rest of the dialog's life.
    if (watched == MonthView && event->type() == QEvent::FocusIn) calendarHadFocus_ = true;
    if (calendarHadFocus_ && event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 2; ++i) {
            if (watched != Cmd[i]) continue;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The button's index is also the action, 0 cancel and 1 take. A release after dragging
            // off the button lies outside its rectangle and does nothing, like an ordinary click
            // broken off.
            if (Cmd[i]->rect().contains(mouse->position().toPoint())) Beenden(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace Call02Bas {

QString DatumSuchen(const QString& date, QWidget* controlWindow, qint32 positionKind, qint32& x, qint32& y) {
    DatumSucheFrm frm;
    DatumSucheLogik& w = frm.werte();
    w.Datum = date;
    w.WindowPos = positionKind;
    QWidget* main = controlWindow ? controlWindow->window() : nullptr;
    if (controlWindow && positionKind > 0) {
        // With a caption of 345 twips, a y of 300 becomes 990 before the conversion. If the
        // conversion returns 0, the corner rule is dropped, since the point does not refer to the
        // main window.
        y += 2 * BIBModul01::GetSystemMetricsTwips(4);
        if (BIBModul01::MapWindowPointsTwips(controlWindow, main, x, y) == 0) w.WindowPos = 0;
    }
    w.WindowKoordX = x;
    w.WindowKoordY = y;
    frm.setHauptfenster(main);
    // All values must be set by now, because Form_Load takes them in just once.
    frm.Form_Load();
    zk::Interaction::current().runWindow(frm);
    // The answer comes from the logic for OK and cancel alike, so the dialog's result code is not
    // needed.
    return frm.Datum();
}

}  // namespace Call02Bas
