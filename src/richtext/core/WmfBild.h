// Windows metafiles as pictures: a letterhead's logo file or a picture of an
// RTF text, played in-process through libwmf into a raster image. A
// metafile is outside input: one larger than `kWmfMaxBytes`, one libwmf
// cannot play, or one without a size draws nothing, and the reason is told;
// the image never exceeds `kWmfMaxPixel` on either side.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace zk::richtext {

inline constexpr qint64 kWmfMaxBytes = 16 * 1024 * 1024;
inline constexpr int kWmfMaxPixel = 4096;

struct WmfBildErgebnis {
    QImage bild;     // null when nothing could be drawn
    QString fehler;  // why not, for the trace
};

// Draws the metafile `daten` (with or without its placeable header). With
// `pixel` valid the image has that size (scaled down to the limit, keeping
// its proportions); otherwise the metafile's own size at `dpi`.
WmfBildErgebnis WmfZeichnen(const QByteArray& daten, double dpi, QSize pixel = {});

// Reads the metafile at `pfad` and draws it at `dpi`; also the reason when
// the file cannot be read or is too large.
WmfBildErgebnis WmfDateiZeichnen(const QString& pfad, double dpi);

}  // namespace zk::richtext
