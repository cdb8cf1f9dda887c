// The document kinds a print run prints, each described once: its title in
// the print document, the x positions of its body columns at the start of a
// run, its code for the customer documents and the header fields of the
// address codes it is filed under.
#pragma once

#include <QString>

#include <array>

#include "documents/core/DokumentArten.h"

namespace zk::docprint {

struct DruckArt {
    qint16 art;                     // modZk4_01::DokumentArt
    const char* titel;              // "Anbote", ...: the print document's title
    std::array<double, 4> spalten;  // columns 1 to 4 at the run's start (0: not set)
    qint16 modul;                   // code of the filing module
    const char* adresse;            // header field of the address code filed under
    const char* zweiteAdresse;      // header field of a second address code, or nullptr
    const modZk4_01::DokumentArtInfo* info() const { return modZk4_01::DokumentArtVon(art); }
};

// The row of kind `art` (1, 2, 3, 4, 6), or nullptr for any other number.
const DruckArt* DruckArtVon(qint16 art);

}  // namespace zk::docprint
