#include "ui/core/FormScaling.h"

#include <cmath>

#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"

namespace FormScaling {

double Schriftfaktor() {
    if (zk::languageSettings().gSprache == u"Austria" || zk::languageSettings().gSprache == u"Deutschland" ||
        zk::languageSettings().gSprache == u"England")
        return zk::inputSettings().gZoomFaktor;
    return zk::inputSettings().gZoomFaktor * 0.8;
}

Lage Skaliert(const Lage& lage, double faktor, double twipsProPixelX, double twipsProPixelY) {
    const auto aufPixel = [](double twips, double tpp) {
        const double ganz = std::nearbyint(twips);
        return std::nearbyint(std::nearbyint(ganz / tpp) * tpp);
    };
    const double left = lage.left >= 0 ? lage.left * faktor : (lage.left + 75000) * faktor - 75000;
    return {aufPixel(left, twipsProPixelX), aufPixel(lage.top * faktor, twipsProPixelY),
            aufPixel(lage.width * faktor, twipsProPixelX), aufPixel(lage.height * faktor, twipsProPixelY)};
}

}  // namespace FormScaling
