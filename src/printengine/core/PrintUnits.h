// Units and paper sizes of the print engine.
//
// Every length is in tenths of a millimetre, y grows downwards. Fonts are
// measured and pages are drawn on devices of 254 dots per inch, so that one
// device unit is exactly one tenth of a millimetre everywhere.
#pragma once

#include <QSizeF>

namespace zk::print {

inline constexpr int kUnitsPerInchDpi = 254;      // dots per inch of one tenth of a mm
inline constexpr int kUnitsDotsPerMetre = 10000;  // the same as QImage's dots per metre
inline constexpr double kPointsPerInch = 72.0;

// A4 in tenths of a millimetre.
inline constexpr double kA4Width = 2100.0;
inline constexpr double kA4Height = 2970.0;

// Font size in points to a length in tenths of a millimetre.
inline constexpr double PointsToUnits(double points) { return points * kUnitsPerInchDpi / kPointsPerInch; }

}  // namespace zk::print
