// Prints the error protocol: twips layout converted to the printer's units.
#include "base/ui/Error01Print.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace Error01PrintDetail {

// Draws one line at `left` (device units) with its baseline at `baseline`;
// a tab moves to the next multiple of `tab` counted from `left`.
void DrawLine(QPainter& painter, const QString& text, double left, double baseline, double tab) {
    // Measured for the painter's device, so that the advances are in the same units as x.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QStringList parts = text.split(u'\t');
    double x = left;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!parts[i].isEmpty()) {
            painter.drawText(QPointF(x, baseline), parts[i]);
            x += metrics.horizontalAdvance(parts[i]);
        }
        // With stops 600 apart, text ending at 650 goes on at 1200, and text ending exactly at 600
        // also at 1200. The small addend keeps a quotient just under a whole number from landing
        // on the stop already reached. Empty parts still move, so two tabs give two stops.
        if (i + 1 < parts.size()) x = left + (std::floor((x - left) / tab + 1e-9) + 1.0) * tab;
    }
}

}  // namespace Error01PrintDetail

namespace zk {

bool PrintError01Protocol(QPrinter& printer, const std::vector<Error01ProtocolLine>& lines) {
    printer.setDocName(QStringLiteral("Fehlerprotokoll"));
    QPainter painter;
    if (!painter.begin(&printer)) return false;

    // A twip is 1/1440 inch: at 1200 dots per inch, 720 twips become 600 device units.
    const double perTwip = printer.resolution() / 1440.0;
    const double left = Error01Logik::ProtocolLeftTwips * perTwip;
    const double top = Error01Logik::ProtocolTopTwips * perTwip;
    const double tab = Error01Logik::ProtocolTabTwips * perTwip;
    const double pageHeight = printer.pageRect(QPrinter::DevicePixel).height();

    QFont heading(QStringLiteral("Arial"), 12);
    heading.setBold(true);
    heading.setUnderline(true);
    const QFont body(QStringLiteral("Arial"), 10);

    double y = top;
    for (const Error01ProtocolLine& line : lines) {
        painter.setFont(line.heading ? heading : body);
        const QFontMetricsF metrics(painter.font(), painter.device());
        // y is the top of the line. The first line of a page is printed even if it is too tall,
        // which avoids an empty page before it.
        if (y > top && y + metrics.height() > pageHeight) {
            if (!printer.newPage()) {
                painter.end();
                return false;
            }
            y = top;
        }
        // Text is drawn from its baseline, so the ascent is added to the line's top.
        Error01PrintDetail::DrawLine(painter, line.text, left, y + metrics.ascent(), tab);
        y += metrics.lineSpacing();
    }
    return painter.end();
}

}  // namespace zk
