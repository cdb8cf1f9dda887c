// The invisible host window of the file dialogs: moved to left -1, top -1
// with a new size, it centres itself on the screen, so that a file dialog
// opened over it stands in the middle of the screen.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

class frmPosCmDialog : public QWidget {
    Q_OBJECT
public:
    explicit frmPosCmDialog(QWidget* parent = nullptr);

    // Left, top, width and height in twips in one step, as the callers move it.
    void Move(int left, int top, int width, int height);
    // Left and top in twips.
    QPoint position() const { return position_; }

    // The place after a resize: the centre of the screen when both left and
    // top are negative, else the place as it is (all in twips).
    static QPoint NachGroessenAenderung(const QPoint& position, const QSize& size, const QSize& screen);

private:
    QPoint position_;
};
