// The monitors of the desktop and the placement of windows on them.
//
// clsMonitors lists the monitors (through zk::Desktop), answers which monitor
// lies at a point, and places a window: centred on the main window's monitor
// (every window's first position), centred on a reference window's monitor,
// or brought back when its restored top-left corner lies on no monitor. The
// windows are given as their geometry in twips, so the rules are tested
// without widgets; monitor coordinates are pixels of the virtual screen.
#pragma once

#include <QList>
#include <QString>

// One monitor (plain storage).
struct clsMonitor {
    qint32 Handle = 0;  // 0 for the pseudo-monitor of a system without monitor support
    qint32 Height = 0;
    qint32 Width = 0;
    qint32 Left = 0, Right = 0, Top = 0, Bottom = 0;  // right and bottom exclusive
    qint32 WorkLeft = 0, WorkRight = 0, WorkTop = 0, WorkBottom = 0;
};

namespace zk {

// A window's place and size in twips. A child window of the main window is
// placed relative to the main window's inner area, any other on the screen.
struct FormLage {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool MDIChild = false;
};

// What the placement reads of the main window (twips).
struct MDIMainLage {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double ScaleWidth = 0, ScaleHeight = 0;  // the inner area of the child windows
    bool QMPicVisible = false;               // the quick-menu panel at the left edge
    double QMPicWidth = 0;
};

}  // namespace zk

class clsMonitors {
public:
    // Flags of the monitor lookups.
    enum : qint32 { MONITOR_DEFAULTTONULL = 0, MONITOR_DEFAULTTOPRIMARY = 1, MONITOR_DEFAULTTONEAREST = 2 };

    clsMonitors() { Refresh(); }

    // The monitors found by the last Refresh, each keyed by its handle as
    // decimal text (the pseudo-monitor under "0").
    QList<clsMonitor> Monitors;
    const clsMonitor* Item(const QString& key) const;

    // The virtual screen in pixels.
    qint32 DesktopLeft() const;
    qint32 DesktopTop() const;
    qint32 DesktopWidth() const;
    qint32 DesktopHeight() const;

    // The monitor holding the pixel (x, y), by the flags; -1 on failure.
    qint32 GetMonitorFromXYPoint(const qint32& x, const qint32& y, const qint32& flags) const;

    // Rebuilds Monitors by probing the virtual screen every 640 x 480 pixels.
    void Refresh();

    // Centres the window on the main window's monitor (a child window in the
    // main window's inner area, beside a visible quick-menu panel).
    void CenterFormOnMDI(zk::FormLage& FormToCenter, const zk::MDIMainLage& ReferenceForm) const;
    // Centres the window on the monitor of the reference window's top-left
    // corner, or on the primary monitor without a reference.
    void CenterFormOnMonitor(zk::FormLage& FormToCenter, const zk::FormLage* ReferenceForm = nullptr) const;
    // Centres the window as CenterFormOnMDI does when its top-left corner
    // lies on no monitor.
    void CheckLeftTop(zk::FormLage& FormToHandle, const zk::MDIMainLage& ReferenceForm) const;

private:
    // Fills `monitor` from the handle; false when there is no such monitor.
    bool ReadMonitorInfo(qint32 handle, clsMonitor& monitor) const;
    void CenterOnScreen(zk::FormLage& form) const;
};
