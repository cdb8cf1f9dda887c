// The structural findings that reading back a file just written from a
// phase would give, without reading it.
//
// The writer puts every member in field-list order and escapes what XML
// would change, so what a read of its file refuses depends only on the
// phase: a file over 64 MB, a text over its length, a number that is not
// finite, a date whose year is not of four digits, a picture over its size,
// a list beyond its bound. Like the reader, the check stops at the first
// such member and reports it with the element's name and path; a file of
// this writer never holds an unknown element. A text that reads back as
// another (a leading byte order mark, a surrogate without its pair) leaves
// the findings to a read of the file. The library's tests compare the
// findings with those of reading the written file.
#pragma once

#include <QtGlobal>

#include "a2063/library/A2063XmlForm.h"
#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

enum class GeschriebenBefund {
    Lesbar,     // the read would succeed
    Fehler,     // the read would fail
    Unbestimmt  // only a read tells; nothing was added
};

// Adds to `ergebnis` the XSD messages a read of `phase`'s file of the kind
// `art`, `bytes` long, would give.
GeschriebenBefund GeschriebenPruefen(const AbfComPhase& phase, TraegerArt art, qint64 bytes,
                                     AbfComValidationResults& ergebnis);

}  // namespace zk::a2063
