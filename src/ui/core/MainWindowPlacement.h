// Where the main window opens: at the first start centred on the primary
// monitor at a sensible size, and maximised; at every later start where it
// was left, brought back onto the monitors of today. The rules work on
// rectangles in pixels of the virtual screen (the frame, title bar
// included), so they are tested without widgets; MainWindowMemory applies
// them to the window and keeps its place in the settings.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include "ui/core/Desktop.h"

namespace zk {

struct HauptfensterPlatz {
    QRect rahmen;  // the frame of the normal (not maximised) window
    bool maximiert = false;
};

// The first start: maximised; its normal frame is `wunsch` grown to three
// quarters of the primary monitor's work area, at most that area, centred
// in it. Without monitors the frame is `wunsch` at 0, 0.
HauptfensterPlatz ErsterStartPlatz(const QList<Monitor>& monitore, QSize wunsch);

// A remembered frame brought onto the monitors: it stays as it is where it
// lies wholly in one monitor's work area; otherwise it goes to the monitor
// whose work area holds most of it (the one nearest to it when none holds
// any of it), is made small enough for that area and moved into it, so
// that its title bar can be reached. Without monitors it stays as it is.
QRect InsSichtbare(const QRect& rahmen, const QList<Monitor>& monitore);

}  // namespace zk
