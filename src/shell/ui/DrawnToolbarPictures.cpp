/*
 * Paints toolbar icons in code instead of loading them. DrawnToolbarPicture() gets the drawing
 * function of a number from Zu() and runs it once per pixel size, on a painter scaled so that the
 * functions can all work in the same 32 x 32 coordinates. Pen and brush stay set from one shape to
 * the next, so the order of the calls inside a drawing function matters, both for colours and for
 * what covers what.
 */
#include "shell/ui/DrawnToolbarPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace zk {

namespace DrawnToolbarPicturesDetail {

using Zeichnung = std::function<void(QPainter&)>;

// A sheet with its top right corner folded over, in the 32 x 32 grid.
void Blatt(QPainter& p, const QRectF& r, const QColor& papier, const QColor& rand) {
    // The fold takes 7 units off the top and right edges, so a sheet has to be larger than that
    // both ways; the smallest one drawn here is 15 x 19.
    const qreal ecke = 7;
    QPainterPath blatt;
    blatt.moveTo(r.left(), r.top());
    blatt.lineTo(r.right() - ecke, r.top());
    blatt.lineTo(r.right(), r.top() + ecke);
    blatt.lineTo(r.right(), r.bottom());
    blatt.lineTo(r.left(), r.bottom());
    blatt.closeSubpath();
    p.setPen(QPen(rand, 1.2));
    p.setBrush(papier);
    p.drawPath(blatt);
    QPainterPath falz;
    falz.moveTo(r.right() - ecke, r.top());
    falz.lineTo(r.right() - ecke, r.top() + ecke);
    falz.lineTo(r.right(), r.top() + ecke);
    falz.closeSubpath();
    // Only the brush changes: the fold keeps the outline's pen and gets a slightly darker paper
    // tone.
    p.setBrush(papier.darker(115));
    p.drawPath(falz);
}

// 26: a long text, a white sheet full of lines.
void Langtext(QPainter& p) {
    Blatt(p, QRectF(6, 2.5, 20, 27), QColor(0xff, 0xff, 0xff), QColor(0x4a, 0x5a, 0x70));
    p.setPen(QPen(QColor(0x2f, 0x6f, 0xc0), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Seven lines from y = 11 in steps of 2.6 put the last at 26.6, above the sheet's bottom at
    // 29.5. The longest ends at 9.5 + 15 = 24.5, inside the right edge at 26.
    const qreal laengen[] = {10, 15, 15, 13, 15, 15, 9};
    qreal y = 11;
    for (const qreal l : laengen) {
        p.drawLine(QPointF(9.5, y), QPointF(9.5 + l, y));
        y += 2.6;
    }
}

// 35: an internal note, a yellow note slip with a few handwritten lines
// and a red pin.
void Anmerkung(QPainter& p) {
    Blatt(p, QRectF(4, 5, 24, 23), QColor(0xff, 0xe8, 0x6a), QColor(0x9a, 0x7a, 0x10));
    p.setPen(QPen(QColor(0x70, 0x58, 0x10), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {15.0, 19.0, 23.0}) {
        QPainterPath welle;
        welle.moveTo(8, y);
        welle.cubicTo(11, y - 1.6, 13, y + 1.6, 16, y);
        // The lowest wave stops at 20 instead of 23, like the short last line of a text. Comparing
        // with == is exact here, since y is a copy of the same literal.
        welle.cubicTo(18, y - 1.6, 20, y + 1.6, y == 23.0 ? 20 : 23, y);
        // drawPath() also fills open paths, so the fold's brush left over from Blatt() would
        // colour the waves.
        p.setBrush(Qt::NoBrush);
        p.drawPath(welle);
    }
    p.setPen(QPen(QColor(0x80, 0x10, 0x10), 1));
    p.setBrush(QColor(0xd8, 0x2a, 0x2a));
    // Drawn last to lie on the sheet; it reaches up to y = 3.5, beyond the sheet's top at 5.
    p.drawEllipse(QPointF(11, 6.5), 3, 3);
}

// 29: an auxiliary calculation, a pocket calculator.
void Berechnung(QPainter& p) {
    p.setPen(QPen(QColor(0x33, 0x3a, 0x44), 1.2));
    p.setBrush(QColor(0x6b, 0x76, 0x84));
    p.drawRoundedRect(QRectF(6, 2.5, 20, 27), 2.5, 2.5);
    p.setPen(QPen(QColor(0x2a, 0x40, 0x2a), 0.8));
    p.setBrush(QColor(0xb8, 0xe0, 0xb0));
    p.drawRect(QRectF(9, 5.5, 14, 6));
    p.setPen(Qt::NoPen);
    for (int zeile = 0; zeile < 4; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte) {
            const bool gleich = zeile == 3 && spalte == 2;
            p.setBrush(gleich ? QColor(0xf0, 0x8c, 0x2a) : QColor(0xee, 0xf1, 0xf4));
            // The columns start at 9, 14 and 19, so the last key ends at 23, flush with the
            // display. The bottom row ends at 14 + 3 * 3.8 + 2.8 = 28.2, within the case.
            p.drawRoundedRect(QRectF(9 + spalte * 5, 14 + zeile * 3.8, 4, 2.8), 0.8, 0.8);
        }
}

// 6: cut, an open pair of scissors.
void Ausschneiden(QPainter& p) {
    p.setPen(QPen(QColor(0x4a, 0x52, 0x5c), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 3), QPointF(20.5, 21));
    p.drawLine(QPointF(22, 3), QPointF(11.5, 21));
    p.setPen(QPen(QColor(0x80, 0x10, 0x10), 1.2));
    p.setBrush(QColor(0xd8, 0x2a, 0x2a));
    // The blades cross at x = 16, y = 13.3, so the pivot covers the crossing.
    p.drawEllipse(QPointF(16, 13.5), 1.3, 1.3);
    p.setPen(QPen(QColor(0xb0, 0x1c, 0x1c), 2.4));
    // The pivot's red brush is still set and would fill the finger rings.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9, 24.5), 4.2, 4.2);
    p.drawEllipse(QPointF(23, 24.5), 4.2, 4.2);
}

// 7: paste, a clipboard with a sheet on it.
void Einfuegen(QPainter& p) {
    p.setPen(QPen(QColor(0x6a, 0x48, 0x20), 1.2));
    p.setBrush(QColor(0xc8, 0x94, 0x50));
    p.drawRoundedRect(QRectF(4, 5, 19, 24), 2, 2);
    p.setPen(QPen(QColor(0x44, 0x4a, 0x52), 1));
    p.setBrush(QColor(0xa8, 0xb0, 0xba));
    p.drawRoundedRect(QRectF(9, 2.5, 9, 5), 1.5, 1.5);
    // Comes after the board and its clip, so that the sheet overlaps the board and juts out to the
    // right and below.
    Blatt(p, QRectF(13, 11, 15, 19), QColor(0xff, 0xff, 0xff), QColor(0x4a, 0x5a, 0x70));
    p.setPen(QPen(QColor(0x2f, 0x6f, 0xc0), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {20.0, 23.0, 26.0}) p.drawLine(QPointF(15.5, y), QPointF(25, y));
}

// 14: insert a row, a green row pushed in between two rows with a plus.
void ZeileEinfuegen(QPainter& p) {
    p.setPen(QPen(QColor(0x4a, 0x5a, 0x70), 1.2));
    p.setBrush(QColor(0xee, 0xf1, 0xf4));
    p.drawRect(QRectF(3, 3.5, 26, 6));
    p.drawRect(QRectF(3, 22.5, 26, 6));
    p.setPen(QPen(QColor(0x2a, 0x6a, 0x2a), 1.2));
    p.setBrush(QColor(0x9c, 0xd8, 0x8c));
    p.drawRect(QRectF(9, 13, 20, 6));
    p.setPen(QPen(QColor(0x1f, 0x8a, 0x2f), 2.4, Qt::SolidLine, Qt::RoundCap));
    // Both strokes of the plus are 5.4 long and meet at (4.5, 16), level with the middle of the
    // green row.
    p.drawLine(QPointF(1.8, 16), QPointF(7.2, 16));
    p.drawLine(QPointF(4.5, 13.3), QPointF(4.5, 18.7));
}

// Gives an empty function for a number without a drawing; the caller has to test for that, as
// calling it would throw. A new picture needs a case here.
Zeichnung Zu(int nummer) {
    switch (nummer) {
        case 6: return &Ausschneiden;
        case 7: return &Einfuegen;
        case 14: return &ZeileEinfuegen;
        case 26: return &Langtext;
        case 29: return &Berechnung;
        case 35: return &Anmerkung;
        default: return {};
    }
}

}  // namespace DrawnToolbarPicturesDetail

QIcon DrawnToolbarPicture(int nummer) {
    const DrawnToolbarPicturesDetail::Zeichnung zeichnen = DrawnToolbarPicturesDetail::Zu(nummer);
    if (!zeichnen) return {};
    QIcon icon;
    // Each size is painted afresh rather than resampled. Pens scale along: one of width 1.2 is 0.6
    // pixels wide at size 16 and 2.4 at size 64.
    for (const int groesse : {16, 20, 24, 32, 48, 64}) {
        QPixmap bild(groesse, groesse);
        // A new pixmap's content is undefined, so it is cleared before painting.
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(groesse / 32.0, groesse / 32.0);
        zeichnen(p);
        // Painting ends before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(bild);
    }
    return icon;
}

}  // namespace zk
