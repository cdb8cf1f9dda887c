/*
 * Finds the monitor at a pixel and derives window positions from it. Lookups ask zk::Desktop each
 * time, while Monitors is a snapshot taken by Refresh, so the two can differ once the screens
 * change. The placement methods turn a window's twips into a pixel, get a handle for it, read that
 * monitor's work area and convert back to twips. A handle is a place in the current list, so it
 * should not be kept across a change of screens.
 */
#include "ui/core/clsMonitors.h"

#include <cmath>
#include <limits>

#include "ui/core/Desktop.h"

namespace clsMonitorsDetail {

// United with a null rectangle, QRect returns the other one, so the empty start does not pull the
// outline towards the origin.
QRect Umriss(const QList<zk::Monitor>& monitore) {
    QRect r;
    for (const zk::Monitor& m : monitore) r = r.united(m.bounds);
    return r;
}

// Returns the squared distance, which is enough for comparing, and 0 inside. QRect's right and
// bottom are the last pixels inside: for 640 x 480 at the origin, the point (642, 483) is 3 and 4
// away, giving 25.
double Abstand(const QRect& r, int x, int y) {
    const double dx = x < r.left() ? r.left() - x : (x > r.right() ? x - r.right() : 0);
    const double dy = y < r.top() ? r.top() - y : (y > r.bottom() ? y - r.bottom() : 0);
    return dx * dx + dy * dy;
}

// Metrics are 16-bit numbers on the system the rules come from.
qint32 Metrik(int wert) { return qint16(wert); }

}  // namespace clsMonitorsDetail

// The pointer leads into Monitors, so it must not be used after a Refresh or any other change of
// the list.
const clsMonitor* clsMonitors::Item(const QString& key) const {
    for (const clsMonitor& m : Monitors)
        if (QString::number(m.Handle) == key) return &m;
    return nullptr;
}

qint32 clsMonitors::DesktopLeft() const {
    const QList<zk::Monitor> m = zk::Desktop::current().monitors();
    return m.isEmpty() ? 0 : clsMonitorsDetail::Metrik(clsMonitorsDetail::Umriss(m).left());
}

qint32 clsMonitors::DesktopTop() const {
    const QList<zk::Monitor> m = zk::Desktop::current().monitors();
    return m.isEmpty() ? 0 : clsMonitorsDetail::Metrik(clsMonitorsDetail::Umriss(m).top());
}

// The outline spans all monitors, gaps included: two 1920 wide ones side by side give 3840. Metrik
// keeps 16 bits, so values above 32767 would wrap to negative.
qint32 clsMonitors::DesktopWidth() const {
    const zk::Desktop& d = zk::Desktop::current();
    const QList<zk::Monitor> m = d.monitors();
    if (!m.isEmpty()) return clsMonitorsDetail::Metrik(clsMonitorsDetail::Umriss(m).width());
    // Without monitors the width goes through twips and back, both sides rounded before the
    // integer division: 1024 pixels at 15 give 15360 / 15 = 1024.
    return qint32(std::lround(d.screenPixels().width() * d.twipsPerPixelX())) /
           qint32(std::lround(d.twipsPerPixelX()));
}

qint32 clsMonitors::DesktopHeight() const {
    const zk::Desktop& d = zk::Desktop::current();
    const QList<zk::Monitor> m = d.monitors();
    if (!m.isEmpty()) return clsMonitorsDetail::Metrik(clsMonitorsDetail::Umriss(m).height());
    return qint32(std::lround(d.screenPixels().height() * d.twipsPerPixelY())) /
           qint32(std::lround(d.twipsPerPixelY()));
}

// Handles are the monitor's place in the desktop's list counted from 1 (the
// primary monitor is 1).
qint32 clsMonitors::GetMonitorFromXYPoint(const qint32& x, const qint32& y, const qint32& flags) const {
    const QList<zk::Monitor> monitore = zk::Desktop::current().monitors();
    // With no monitors at all, only MONITOR_DEFAULTTONULL yields 0; the other flags yield -1,
    // which callers testing for 0 do not treat as "no monitor".
    if (monitore.isEmpty()) return flags == MONITOR_DEFAULTTONULL ? 0 : -1;
    // Where monitors overlap, the first in the list wins.
    for (qsizetype i = 0; i < monitore.size(); ++i)
        if (monitore[i].bounds.contains(x, y)) return qint32(i + 1);
    if (flags == MONITOR_DEFAULTTOPRIMARY) return 1;
    if (flags != MONITOR_DEFAULTTONEAREST) return 0;
    qint32 best = 1;
    double abstand = std::numeric_limits<double>::max();
    for (qsizetype i = 0; i < monitore.size(); ++i) {
        const double a = clsMonitorsDetail::Abstand(monitore[i].bounds, x, y);
        // The strict comparison keeps the earlier monitor when two are equally near.
        if (a < abstand) {
            abstand = a;
            best = qint32(i + 1);
        }
    }
    return best;
}

// Writes each field even on failure: the handle is stored as given and the geometry becomes zero,
// so the result must be checked.
bool clsMonitors::ReadMonitorInfo(qint32 handle, clsMonitor& monitor) const {
    const QList<zk::Monitor> monitore = zk::Desktop::current().monitors();
    const bool gefunden = handle >= 1 && handle <= monitore.size();
    const zk::Monitor m = gefunden ? monitore[handle - 1] : zk::Monitor{};
    monitor.Handle = handle;
    monitor.Left = gefunden ? m.bounds.left() : 0;
    // Left plus width gives the exclusive edge: 1920 + 1280 = 3200, where QRect::right() would say
    // 3199. Width and height below rely on this.
    monitor.Right = gefunden ? m.bounds.left() + m.bounds.width() : 0;
    monitor.Top = gefunden ? m.bounds.top() : 0;
    monitor.Bottom = gefunden ? m.bounds.top() + m.bounds.height() : 0;
    monitor.WorkLeft = gefunden ? m.work.left() : 0;
    monitor.WorkRight = gefunden ? m.work.left() + m.work.width() : 0;
    monitor.WorkTop = gefunden ? m.work.top() : 0;
    monitor.WorkBottom = gefunden ? m.work.top() + m.work.height() : 0;
    monitor.Height = monitor.Bottom - monitor.Top;
    monitor.Width = monitor.Right - monitor.Left;
    return gefunden;
}

void clsMonitors::Refresh() {
    // Must come first, because the probing below skips handles that Item already finds.
    Monitors.clear();
    const zk::Desktop& d = zk::Desktop::current();
    if (d.monitors().isEmpty()) {
        clsMonitor m;
        // The pseudo-monitor keeps handle 0 and starts at the origin, so its right and bottom
        // edges equal its width and height.
        m.Right = m.WorkRight = m.Width = DesktopWidth();
        m.Bottom = m.WorkBottom = m.Height = DesktopHeight();
        Monitors.append(m);
        return;
    }
    const qint32 links = DesktopLeft(), oben = DesktopTop(), breite = DesktopWidth(), hoehe = DesktopHeight();
    for (qint32 y = oben; y <= hoehe; y += 480) {
        for (qint32 x = links; x <= breite; x += 640) {
            // Probes the centre of each 640 x 480 cell. With two 1920 wide monitors side by side,
            // x = 320, 960 and 1600 find the first and 2240 the second. Monitors is thus in order
            // of discovery, row by row, which need not be handle order.
            const qint32 handle = GetMonitorFromXYPoint(x + 320, y + 240, MONITOR_DEFAULTTONULL);
            if (handle <= 0 || Item(QString::number(handle))) continue;
            clsMonitor m;
            ReadMonitorInfo(handle, m);
            Monitors.append(m);
        }
    }
}

void clsMonitors::CenterOnScreen(zk::FormLage& form) const {
    const zk::Desktop& d = zk::Desktop::current();
    const qint64 breite = std::lround(d.screenPixels().width() * d.twipsPerPixelX());
    const qint64 hoehe = std::lround(d.screenPixels().height() * d.twipsPerPixelY());
    // Integer halving drops the odd twip: (15360 - 5001) / 2 gives 5179. A window wider than the
    // screen gets a negative position.
    form.Left = double((breite - std::llround(form.Width)) / 2);
    form.Top = double((hoehe - std::llround(form.Height)) / 2);
}

void clsMonitors::CenterFormOnMDI(zk::FormLage& FormToCenter, const zk::MDIMainLage& ReferenceForm) const {
    const zk::Desktop& d = zk::Desktop::current();
    const double tppX = d.twipsPerPixelX(), tppY = d.twipsPerPixelY();
    // The main window's midpoint decides, so a window straddling two monitors counts for the one
    // holding its centre.
    const qint32 x = qint32(std::lround((ReferenceForm.Left + ReferenceForm.Width / 2) / tppX));
    const qint32 y = qint32(std::lround((ReferenceForm.Top + ReferenceForm.Height / 2) / tppY));
    const qint32 handle = GetMonitorFromXYPoint(x, y, MONITOR_DEFAULTTONEAREST);
    if (handle == 0) {
        CenterOnScreen(FormToCenter);
        return;
    }
    clsMonitor m;
    // On failure, as for handle -1, the window keeps its position.
    if (!ReadMonitorInfo(handle, m)) return;
    const double arbeitBreite = std::round(tppX * (m.WorkRight - m.WorkLeft));
    const double arbeitHoehe = std::round(tppY * (m.WorkBottom - m.WorkTop));
    // A child's position is relative to the main window, so no monitor offset is added. With a
    // width of 12000, a visible panel of 2000 and a child of 4000, Left is (10000 - 4000) / 2 =
    // 3000.
    if (FormToCenter.MDIChild) {
        const double frei = ReferenceForm.Width - (ReferenceForm.QMPicVisible ? ReferenceForm.QMPicWidth : 0);
        FormToCenter.Left = std::round((frei - FormToCenter.Width) / 2);
        FormToCenter.Top = std::round((ReferenceForm.ScaleHeight - FormToCenter.Height) / 2);
        return;
    }
    // The monitor's origin moves the result onto the virtual screen: at 15 twips per pixel, a 1920
    // pixel work area starting at 1920 and a window 9000 wide give 9900 + 28800 = 38700.
    FormToCenter.Left = std::round((arbeitBreite - FormToCenter.Width) / 2 + tppX * m.Left);
    FormToCenter.Top = std::round((arbeitHoehe - FormToCenter.Height) / 2 + tppY * m.Top);
}

void clsMonitors::CenterFormOnMonitor(zk::FormLage& FormToCenter, const zk::FormLage* ReferenceForm) const {
    const zk::Desktop& d = zk::Desktop::current();
    const double tppX = d.twipsPerPixelX(), tppY = d.twipsPerPixelY();
    // Here the reference's top-left corner decides, not its midpoint; without a reference the
    // pixel (1, 1) stands in. A point on no monitor falls back to handle 1.
    const qint32 x = ReferenceForm ? qint32(std::lround(ReferenceForm->Left / tppX)) : 1;
    const qint32 y = ReferenceForm ? qint32(std::lround(ReferenceForm->Top / tppY)) : 1;
    const qint32 handle = GetMonitorFromXYPoint(x, y, MONITOR_DEFAULTTOPRIMARY);
    if (handle == 0) {
        CenterOnScreen(FormToCenter);
        return;
    }
    clsMonitor m;
    if (!ReadMonitorInfo(handle, m)) return;
    const qint64 arbeitBreite = std::lround(tppX * (m.WorkRight - m.WorkLeft));
    const qint64 arbeitHoehe = std::lround(tppY * (m.WorkBottom - m.WorkTop));
    // Halves in whole twips before adding the offset, unlike CenterFormOnMDI, which rounds at the
    // end: 28800 - 9001 halves to 9899 here and to 9900 there.
    FormToCenter.Left = double((arbeitBreite - std::llround(FormToCenter.Width)) / 2) + tppX * m.Left;
    FormToCenter.Top = double((arbeitHoehe - std::llround(FormToCenter.Height)) / 2) + tppY * m.Top;
}

void clsMonitors::CheckLeftTop(zk::FormLage& FormToHandle, const zk::MDIMainLage& ReferenceForm) const {
    const zk::Desktop& d = zk::Desktop::current();
    const qint32 x = qint32(std::lround(FormToHandle.Left / d.twipsPerPixelX()));
    const qint32 y = qint32(std::lround(FormToHandle.Top / d.twipsPerPixelY()));
    // MONITOR_DEFAULTTONULL is needed, since the other flags would return a substitute monitor and
    // hide that the corner is off screen. Only the corner counts: a window whose corner is visible
    // stays put even if the rest hangs over the edge.
    const qint32 handle = GetMonitorFromXYPoint(x, y, MONITOR_DEFAULTTONULL);
    if (handle == 0) {
        CenterFormOnMDI(FormToHandle, ReferenceForm);
    } else if (handle < 0) {
        const double breite = d.screenPixels().width() * d.twipsPerPixelX();
        const double hoehe = d.screenPixels().height() * d.twipsPerPixelY();
        FormToHandle.Left = (breite - FormToHandle.Width) / 2;
        FormToHandle.Top = (hoehe - FormToHandle.Height) / 2;
    }
}
