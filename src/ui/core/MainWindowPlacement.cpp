/*
 * Computes the main window's frame from the monitors' work areas, holding no state.
 * ErsterStartPlatz sizes and centres a new frame on the first monitor in the list. InsSichtbare
 * keeps a frame that fits one work area and otherwise lets Arbeitsflaeche choose the area to
 * shrink and move it into.
 */
#include "ui/core/MainWindowPlacement.h"

#include <algorithm>
#include <limits>

namespace MainWindowPlacementDetail {

// The product is taken in 64 bits; an empty intersection counts as 0 and so never wins in
// Arbeitsflaeche.
qint64 Flaeche(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

// The squared distance between the centres of two rectangles.
qint64 Abstand(const QRect& a, const QRect& b) {
    const qint64 dx = a.center().x() - b.center().x();
    const qint64 dy = a.center().y() - b.center().y();
    return dx * dx + dy * dy;
}

// The work area that takes the frame: most of it inside, else the nearest.
QRect Arbeitsflaeche(const QRect& rahmen, const QList<zk::Monitor>& monitore) {
    const zk::Monitor* best = nullptr;
    qint64 meiste = 0;
    for (const zk::Monitor& m : monitore) {
        const qint64 f = Flaeche(m.work.intersected(rahmen));
        if (f > meiste) {
            meiste = f;
            best = &m;
        }
    }
    if (!best) {
        qint64 naechste = std::numeric_limits<qint64>::max();
        for (const zk::Monitor& m : monitore) {
            const qint64 a = Abstand(m.work, rahmen);
            if (a < naechste) {
                naechste = a;
                best = &m;
            }
        }
    }
    return best->work;
}

}  // namespace MainWindowPlacementDetail

namespace zk {

HauptfensterPlatz ErsterStartPlatz(const QList<Monitor>& monitore, QSize wunsch) {
    if (monitore.isEmpty()) return {QRect(QPoint(0, 0), wunsch), true};
    const QRect arbeit = monitore.first().work;
    // The cap comes last and wins: in a 1920x1040 area a wish of 2000x700 grows to 2000x780 and
    // ends as 1920x780.
    const QSize gross = wunsch.expandedTo(arbeit.size() * 3 / 4).boundedTo(arbeit.size());
    QRect rahmen(QPoint(0, 0), gross);
    rahmen.moveCenter(arbeit.center());
    return {rahmen, true};
}

QRect InsSichtbare(const QRect& rahmen, const QList<Monitor>& monitore) {
    if (monitore.isEmpty()) return rahmen;
    for (const Monitor& m : monitore)
        if (m.work.contains(rahmen)) return rahmen;
    const QRect arbeit = MainWindowPlacementDetail::Arbeitsflaeche(rahmen, monitore);
    QRect r(rahmen.topLeft(), rahmen.size().boundedTo(arbeit.size()));
    // The size was bounded first, so the upper limit can't fall below the lower one, which
    // std::clamp requires. In an area from 0 to 1920 a frame 800 wide at 1500 moves to 1120.
    r.moveLeft(std::clamp(r.left(), arbeit.left(), arbeit.left() + arbeit.width() - r.width()));
    r.moveTop(std::clamp(r.top(), arbeit.top(), arbeit.top() + arbeit.height() - r.height()));
    return r;
}

}  // namespace zk
