// A scroll area exactly as large as its content, up to a limit, beyond which
// the content scrolls: the body of a message or error dialog whose text may
// be one line or a hundred.
//
// Its size hint is the content's size hint (the height taken at that width
// for wrapped text); the dialog's layout gives it that room. FitIntoScreen
// sets the limit so that the whole dialog fits the screen room.
#pragma once

#include <QScrollArea>

class QDialog;
class QLabel;

namespace zk {

class FittingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // Takes `content` (a label or a widget with a layout) as its widget.
    explicit FittingScrollArea(QWidget* content, QWidget* parent = nullptr);

    // The most room the area takes; an invalid size: no limit.
    void setLimit(const QSize& limit);
    QSize limit() const { return limit_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QSize limit_;
};

// Limits `area` so that `dialog` (laid out by its layout) fits ScreenRoom().
void FitIntoScreen(QDialog& dialog, FittingScrollArea& area);

// For a window that, at the zoom in use, needs more room than ScreenRoom():
// puts `content` (the part of the window without its buttons, placed by the
// window's layout) into a FittingScrollArea limited so that the whole window
// fits, and sizes the window to fit; the buttons outside stay visible. The
// area may shrink further (a maximised child window), its content scrolls.
// A window that fits is left as it is. Returns the area, or null.
FittingScrollArea* ScrollWhenTooLarge(QWidget& window, QWidget& content);
// The same within `room` (a child window's work area less its frame).
FittingScrollArea* ScrollWhenTooLarge(QWidget& window, QWidget& content, const QSize& room);

// Widens the wrapped `label` to the width its text takes, up to `most`
// pixels (half of ScreenRoom()'s width when 0): a message wraps only where
// it is longer than that.
void WidenToText(QLabel& label, int most = 0);

}  // namespace zk
