// The desktop as the toolkit sees it: monitors, screen metrics, the beep.
//
// Window placement, zoom and the input fields ask the desktop through this
// interface, never the windowing system directly, so that tests can give two
// monitors, take one away or count beeps. The widget layer provides the
// implementation of the running program (QtDesktop); the default answers for
// a run without a screen: one monitor of 1024 x 768 pixels, no beep.
#pragma once

#include <QList>
#include <QRect>

#include "base/core/ProcessWide.h"

namespace zk {

// One monitor in pixels of the virtual screen (the primary monitor's top-left
// corner is 0, 0). `bounds` and `work` are half-open on the right and bottom
// in the system's sense: right = left + width.
struct Monitor {
    QRect bounds;
    QRect work;  // without task bars and docked panels
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // The attached monitors, the primary one first; empty for a system
    // without monitor support.
    virtual QList<Monitor> monitors() const;
    // Twips per pixel, horizontally and vertically (15 at 96 logical dots per inch).
    virtual double twipsPerPixelX() const { return 15; }
    virtual double twipsPerPixelY() const { return 15; }
    // The primary screen's size in pixels.
    virtual QSize screenPixels() const;
    // A system metric in pixels by the Windows index (2 vertical scroll bar
    // width, 3 horizontal scroll bar height, 4 caption height, 15 menu bar
    // height, 32/33 sizing frame width/height); 0 for any other index.
    virtual int systemMetric(int index) const;
    // True while the Alt key is held down.
    virtual bool altHeld() const { return false; }
    // Sounds the system's default beep.
    virtual void beep() {}

    static Desktop& current() { return ProcessWide<Desktop>::get(); }
};

using DesktopSlot = ProcessWide<Desktop>;

}  // namespace zk
