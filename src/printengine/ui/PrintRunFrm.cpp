/*
 * Shows the progress of a print run and takes the user's wish to cancel it. The button only sets a
 * flag; the run has to call poll regularly, which lets the click through and returns the flag.
 */
#include "printengine/ui/PrintRunFrm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/AppHelper.h"
#include "base/core/Clock.h"
#include "base/core/TextCatalogue.h"
#include "ui/widgets/CommandConnect.h"

namespace zk::print {

PrintRunFrm::PrintRunFrm(const QString& title) : QWidget(nullptr, Qt::Dialog) {
    setObjectName(QStringLiteral("PrintRunFrm"));
    setWindowTitle(title.isEmpty() ? Txt(94085) : title);
    setWindowModality(Qt::ApplicationModal);
    label_ = new QLabel(Txt(94085), this);
    cancel_ = new QPushButton(Txt(815), this);
    cancel_->setObjectName(QStringLiteral("Abbrechen"));
    zk::ConnectCommand(cancel_, &QPushButton::clicked, this, [this] {
        cancelled_ = true;
        cancel_->setEnabled(false);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
}

bool PrintRunFrm::poll(int page) {
    const qint32 now = Clock::current().tickCount();
    // The first call updates at once, whatever the clock says. After that, calls at ticks 1000,
    // 1060 and 1100 update, skip and update.
    if (!polled_ || qint32(now - lastPoll_) >= kUpdateMs) {
        polled_ = true;
        lastPoll_ = now;
        label_->setText(AppHelper::FillPlaceholders(Txt(94090), {page}));
        QCoreApplication::processEvents();
    }
    // Read after the events have run, so a click handled in this very call already counts.
    return cancelled_;
}

}  // namespace zk::print
