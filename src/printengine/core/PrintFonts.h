// Fonts of the print engine: resolving the callers' font names to fonts
// that are installed, and measuring text device-independently.
//
// A name resolves through the font configuration (with the metric-compatible
// free fonts installed, "Arial" becomes "Liberation Sans", "Times New Roman"
// "Liberation Serif", "Courier New" "Liberation Mono", "Arial Narrow"
// "Liberation Sans Narrow"). Only resolved families on the allow-list are
// used; any other name is printed in the fallback font "Arial".
//
// Measuring uses design metrics without hinting at 254 dots per inch, the
// same for preview, printer and PDF, so that widths and page breaks are
// equal on every output.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextOption>

#include "printengine/core/PrintDocument.h"

namespace zk::print::PrintFonts {

inline constexpr const char* kFallbackName = "Arial";

// The families that a requested name may resolve to.
const QStringList& AllowedFamilies();

// The resolved family for a requested name: the allow-listed family the font
// configuration gives for it, else that of the fallback name.
QString ResolveFamily(const QString& requested);

// A fontSpec with `family` resolved for `requested`.
PrintFontSpec Resolved(PrintFontSpec fontSpec);

// Fonts are measured and drawn at kSizeScale times their size on a painter
// scaled down by as much: font engines round the pixel size to whole
// pixels, which at 254 dots per inch would be up to 1.5 % off.
inline constexpr double kSizeScale = 100.0;

// The QFont of a fontSpec: resolved family, point size times `scale`, no hinting.
QFont ToQFont(const PrintFontSpec& fontSpec, double scale = 1.0);

// The layout option of every text run: design metrics, one line.
QTextOption TextOption();

// Width of a text on one line, in tenths of a millimetre.
double TextWidth(const PrintFontSpec& fontSpec, const QString& text);
// Line height (ascent + descent) and ascent, in tenths of a millimetre.
double LineHeight(const PrintFontSpec& fontSpec);
double Ascent(const PrintFontSpec& fontSpec);

// The longest leading part of `text` (whole characters) no wider than
// `width`; "" when not even the first character fits.
QString FitText(const PrintFontSpec& fontSpec, const QString& text, double width);

}  // namespace zk::print::PrintFonts
