// A label for a text that may be longer than its room, such as a path or a
// project name: it draws the text shortened in the middle ("…") to its
// width and shows the whole text as its tooltip while shortened. text()
// stays the whole text. Its size hints ask for no more than a few
// characters, so a long text never widens the window around it.
#pragma once

#include <QLabel>

namespace zk {

class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    // The text as drawn at the label's width, and whether it is shortened.
    QString shownText() const;
    bool elided() const { return shownText() != text(); }
    // The tooltip a user sees: the whole text while it is shortened.
    QString shownToolTip() const { return elided() ? text() : toolTip(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace zk
