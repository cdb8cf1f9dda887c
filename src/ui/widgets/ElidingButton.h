// A flat push button for a text that may be longer than its room, such as
// the folder a list shows: drawn shortened in the middle ("…") to its width,
// the whole text as its tooltip. text() stays the whole text; its size hints
// ask for no more than a few characters, so a long path never widens the
// window around it.
#pragma once

#include <QPushButton>

namespace zk {

class ElidingButton : public QPushButton {
    Q_OBJECT
public:
    explicit ElidingButton(QWidget* parent = nullptr);

    // The text as drawn at the button's width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace zk
