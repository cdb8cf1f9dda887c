// Fonts of the print engine: resolving the callers' font names to fonts
// that are installed, and measuring text device-independently.
//
// A name resolves through the font configuration (with the metric-compatible
// free fonts installed, "Arial" becomes "Liberation Sans", "Times New Roman"
// "Liberation Serif", "Courier New" "Liberation Mono", "Arial Narrow"
// "Liberation Sans Narrow"). Only resolved families on the program's font
// allow-list (FontAllowList.h) that stand for the name are used; any other
// name is printed in the fallback font "Arial".
//
// Text runs are measured and drawn as glyph runs of the font's raw form at
// its exact size in tenths of a millimetre (fractional pixel sizes of a
// 254 dpi device, no hinting, design advances, no kerning or ligatures):
// the same widths and glyph positions on preview, printer and PDF, so that
// page breaks are equal on every output.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include "printengine/core/PrintDocument.h"

namespace zk::print::PrintFonts {

inline constexpr const char* kFallbackName = "Arial";

// The resolved family for a requested name: the allow-listed family the font
// configuration gives for it, else that of the fallback name.
QString ResolveFamily(const QString& requested);

// A fontSpec with `family` resolved for `requested`.
PrintFontSpec Resolved(PrintFontSpec fontSpec);

// The QFont of a fontSpec: resolved family, point size times `scale`, no hinting.
QFont ToQFont(const PrintFontSpec& fontSpec, double scale = 1.0);

// The raw font of a fontSpec at its size in tenths of a millimetre (one
// pixel a tenth of a millimetre).
QRawFont RawFont(const PrintFontSpec& fontSpec);

// The glyph run of a text: its glyphs side by side from x 0 on the
// baseline y 0, in tenths of a millimetre.
QGlyphRun GlyphRun(const PrintFontSpec& fontSpec, const QString& text);

// Width of a text on one line, in tenths of a millimetre.
double TextWidth(const PrintFontSpec& fontSpec, const QString& text);
// Line height (ascent + descent) and ascent, in tenths of a millimetre.
double LineHeight(const PrintFontSpec& fontSpec);
double Ascent(const PrintFontSpec& fontSpec);

// The longest leading part of `text` (whole characters) no wider than
// `width`; "" when not even the first character fits.
QString FitText(const PrintFontSpec& fontSpec, const QString& text, double width);

}  // namespace zk::print::PrintFonts
