// The template kinds: each a single bit (`KnownDocument`) with its file
// extension, the number of its description text and its file type, which
// is at the same time the mask of merge-field groups of the kind; and the
// standard server settings of each file type.
#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

namespace zk::textserver {

struct DokumentArt {
    qint32 knownDocument;
    const char* extension;
    int descriptionText;
    qint32 fileType;
};

// The thirteen kinds in the order of their bits.
std::span<const DokumentArt> DokumentArten();
// The kind of bit `knownDocument`; null for any other value.
const DokumentArt* DokumentArtVon(qint32 knownDocument);
// The kind whose extension `extension` is (".AdDrVo"; case-insensitive); null when none.
const DokumentArt* DokumentArtZurEndung(const QString& extension);

// The standard server settings of a file type (TXAllgCls::DokTypStandard).
struct DokTypZeile {
    qint32 fileType;
    qint32 knownDocument;  // whose description and extension
    bool folderAndSwitches;
    bool switch1, switch2;
    qint32 hiddenMenus;  // -1: unchanged
    int format;
};

// The row of `fileType`; the ".ATD" row for any other value.
DokTypZeile DokTypStandardZeile(qint32 fileType);

}  // namespace zk::textserver
