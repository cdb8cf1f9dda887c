// The layout audit: checks a shown window against the layout rule of the
// README of src/ui ("Windows").
//
// - every visible control of the window's own panels, frames and group
//   boxes is placed by a layout;
// - every visible control lies inside its parent's visible area (content
//   of a scroll area may run past the viewport: it scrolls);
// - no two visible sibling controls overlap (child windows of a
//   multiple-document area may);
// - no label, button, check box, group box title, tab title or input field
//   has less room than it needs: its size hint (for wrapped text: the height
//   for its width; for input fields: the minimum size hint);
// - a grid shows its numbers, dates and short codes whole (rule "cell");
// - the window fits the screen it is audited for; a child window fits the
//   main window's work area (AuditChildWindow).
// Every page of a tab control is audited, each made current in turn.
#pragma once

#include <vector>

#include <QSize>
#include <QString>

class QMdiSubWindow;
class QWidget;

namespace zk::test {

struct LayoutFinding {
    QString control;  // the path of object names from the window down
    QString
        rule;  // "layout", "outside", "overlap", "text", "tabs", "input", "cell", "screen", "area", "place"
    QString detail;
};

// Audits `window`, which must be shown; `screen` is the size of the screen
// it must fit, title bar included.
std::vector<LayoutFinding> AuditLayout(QWidget& window, const QSize& screen);

// Whether the program opens `window` as a child window of the main window's
// work area: a window that is neither a dialog nor a window of its own kind
// (tool, pop-up, splash).
bool OpensAsChildWindow(const QWidget& window);

// Audits a shown child window in its work area: its frame must lie in the
// area's visible part at the size it opened with (the area has no scroll
// bars: what lies beyond is cut), and at its least size too.
std::vector<LayoutFinding> AuditChildWindow(QMdiSubWindow& frame);

// Where a window of its own (a dialog, a window that is no child window)
// asks to open, checked before it is shown: a window nobody placed is
// centred over the main window when it opens; one that was placed must not
// ask for the screen's top-left corner, where a window manager would put it.
std::vector<LayoutFinding> AuditAskedPosition(const QWidget& window);

// The visible push buttons of the shown `window` that a click at their
// centre would not reach: outside the window or under another control.
std::vector<LayoutFinding> UnreachableButtons(QWidget& window);

// The path of `w` below `window`: object names, or the class and a short
// text for an unnamed control ("Optionen5Frm/SSTab/QLabel'Land'").
QString ControlPath(const QWidget& w, const QWidget& window);

// Lays out and paints what is pending.
void Settle();

}  // namespace zk::test
