// The display of a print run under way: the page being laid out and a
// cancel button. Application-modal while it is shown, so that while the run
// lets window messages through only this window takes input; the run asks
// it through the engine's Cancelled.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace zk::print {

class PrintRunFrm : public QWidget {
    Q_OBJECT

public:
    explicit PrintRunFrm(const QString& title);

    // Shows the page being laid out and lets pending window messages run
    // (at most every kUpdateMs of the clock); true once cancelled.
    bool poll(int page);
    bool cancelled() const { return cancelled_; }
    QPushButton* cancelButton() const { return cancel_; }

    static constexpr int kUpdateMs = 100;

private:
    QLabel* label_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool cancelled_ = false;
    bool polled_ = false;
    qint32 lastPoll_ = 0;
};

}  // namespace zk::print
