// The input boxes of a header window as its logic reads and writes them:
// each box named by its record field and by how the field holds it (a
// text, a day number, a percentage or a factor), read from a header into
// the boxes' texts and written back from them; and the rounding list's
// index as a header holds it.
//
// A kind's logic keeps a table of its boxes (their fields and indexes
// differ by kind); the course of the reads and writes is this one.
#pragma once

#include <QString>

#include <span>

#include "documents/core/DokumentKopf.h"

namespace KopfBoxen {

// How a box's text stands in its field.
enum class Art {
    Text,     // as typed; read right-trimmed
    Tag,      // a day number; the box shows the date
    Prozent,  // a number in the percentage format (a zero shows blank)
    Faktor,   // a number in the factor format (a zero shows blank)
};

// One box: its header field, its index among the window's boxes, its kind.
struct Box {
    const char* feld;
    int im;
    Art art;
};

// The boxes `boxen` of header `k` into `im`, each at its index.
void Lesen(const modZk4_01::DokumentKopf& k, std::span<const Box> boxen, std::span<QString> im);
// The texts `im` of the boxes `boxen` into header `neu`'s fields.
void Schreiben(modZk4_01::DokumentKopf& neu, std::span<const Box> boxen, std::span<const QString> im);

// The rounding list's index of stored value `rund`; a value the list does
// not have is its first entry ("D - Dynamisch").
int Rundung(qint16 rund);

}  // namespace KopfBoxen
