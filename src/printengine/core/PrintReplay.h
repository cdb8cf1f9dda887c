// Replaying a print document: onto any painter whose coordinates are paper
// coordinates in tenths of a millimetre (preview, printer), and into a PDF
// file (fonts embedded, text extractable).
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include "printengine/core/PrintDocument.h"

namespace zk::print::PrintReplay {

// Draws the items of one page in order.
void ReplayPage(const PrintPage& page, QPainter& painter);

// Draws every page onto a paged device, one page each, scaled so that one
// unit is a tenth of a millimetre at the device's resolution. False when
// the painter cannot begin on the device.
bool ReplayDocument(const PrintDocument& document, QPagedPaintDevice& device);

// Writes the document as a PDF file. The file appears complete or not at all
// (an existing file stays unchanged when the write fails). False on failure.
bool WritePdf(const PrintDocument& document, const QString& path);

}  // namespace zk::print::PrintReplay
