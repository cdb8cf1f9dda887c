/*
 * Computes the zoom factor into the shared input settings, from which L_Zoom reads it, so
 * L_ZoomFaktorSetzen has to run before values are scaled. The metric and beep routines depend on
 * the current desktop instead.
 */
#include "ui/core/Zoom.h"

#include <cmath>

#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "ui/core/Desktop.h"

namespace BIBModul01 {

void L_ZoomFaktorSetzen(const float& referenzGroesse) {
    double faktor = 1.0;
    if (zk::inputSettings().glAnpassen == 0) {
        const zk::Desktop& d = zk::Desktop::current();
        const QSize px = d.screenPixels();
        const double breite = std::round(px.width() * d.twipsPerPixelX());
        const double hoehe = std::round(px.height() * d.twipsPerPixelY());
        // At 15 twips per pixel, 800 x 600 gives exactly 12000 x 9000 and 1024 x 768 gives 15360 x
        // 11520. Sizes between these keep 1.0.
        if (breite == 12000 && hoehe == 9000)
            faktor = 1.1;
        else if (breite >= 15360 && hoehe >= 11520)
            faktor = 1.2;
    } else if (zk::inputSettings().glAnpassen > 0) {
        faktor = zk::inputSettings().glAnpassen;
    }
    // The scaled font size passes through float, and the factor is taken back from that: 8 x 1.1
    // becomes about 8.80000019, hence 1.10000002. A zero reference would divide by zero.
    faktor = double(float(double(referenzGroesse) * faktor)) / double(referenzGroesse);
    if (zk::languageSettings().gSprache == u"Russland") faktor *= 1.2;
    zk::inputSettings().gZoomFaktor = faktor;
}

QVariant L_Zoom(const QVariant& wert) { return wert.toDouble() * zk::inputSettings().gZoomFaktor; }

qint16 GetSystemMetricsTwips(qint32 index) {
    const zk::Desktop& d = zk::Desktop::current();
    double twips = 0;
    // Twips per pixel are rounded to a whole number before multiplying: a metric of 17 at 15 gives
    // 255.
    switch (index) {
        case 2:
        case 32: twips = qint16(std::lround(d.twipsPerPixelX())); break;
        case 3:
        case 4:
        case 15:
        case 33: twips = qint16(std::lround(d.twipsPerPixelY())); break;
        default: return 0;
    }
    return qint16(d.systemMetric(index) * twips);
}

void L_Beep() {
    if (zk::inputSettings().glBeep != 0) zk::Desktop::current().beep();
}

}  // namespace BIBModul01
