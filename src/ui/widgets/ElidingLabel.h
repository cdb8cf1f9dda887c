// A label for a text that may be longer than its room, such as a path or a
// project name in a status-bar panel: it shows the text shortened in the
// middle ("…") to the label's width, keeps the whole text and shows it as
// its tooltip while shortened. Its size hints ask for no more than a few
// characters, so a long text never widens the window around it.
#pragma once

#include <QLabel>

namespace zk {

class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    // The whole text, and the one shown (shortened or whole).
    QString fullText() const { return full_; }
    void setFullText(const QString& text);
    // The tooltip shown while the text is whole.
    void setPlainToolTip(const QString& tip);
    bool elided() const { return text() != full_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void showFitting();

    QString full_;
    QString tip_;
};

}  // namespace zk
