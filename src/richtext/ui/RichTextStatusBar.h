// The status bar of a rich-text control: three captions with the caret's
// column, line and page, and the zoom with a step larger and smaller.
//
// The captions are the window's (setCaptions); the zoom steps are reported
// by zoomStep (1 larger, 2 smaller), and the window decides the new zoom.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QToolButton;

namespace zk::richtext {

class RichTextControl;

class RichTextStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit RichTextStatusBar(QWidget* parent = nullptr);

    void setControl(RichTextControl* control);
    // The captions before column, line and page.
    void setCaptions(const QString& column, const QString& line, const QString& page);
    // Shows the caret's place and the zoom again.
    void refresh();

    QLabel* Spalte = nullptr;
    QLabel* Zeile = nullptr;
    QLabel* Seite = nullptr;
    QLabel* Zoom = nullptr;
    QToolButton* Kleiner = nullptr;
    QToolButton* Groesser = nullptr;

signals:
    void zoomStep(int step);

private:
    QPointer<RichTextControl> control_;
    QString captions_[3];
};

}  // namespace zk::richtext
