// Our own print-document file: a finished document saved as it was laid
// out (the display list of every page), to be opened again and shown or
// printed without rerunning the print run. Saved by SaveDocument with
// format 2, read by OpenDocument.
//
// Layout: the bytes "ZKPD", a format version (quint32, 1), then the
// document through QDataStream (Qt 6.0 format, big-endian): the title,
// the page count and per page its kind, number, paper size and items.
// Rich-text blocks are stored as RTF.
#pragma once

#include <QString>
#include <optional>

#include "printengine/core/PrintDocument.h"

namespace zk::print::PrintDocumentFile {

inline constexpr char kMagic[4] = {'Z', 'K', 'P', 'D'};
inline constexpr quint32 kVersion = 1;

// Writes the whole file or leaves an existing one unchanged; false on failure.
bool Write(const PrintDocument& document, const QString& path);

// The document of a file; nothing when it cannot be read or is not one of ours.
std::optional<PrintDocument> Read(const QString& path);

}  // namespace zk::print::PrintDocumentFile
