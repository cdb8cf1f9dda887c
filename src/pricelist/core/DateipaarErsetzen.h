// Replacing the two files of a price list as a whole.
//
// The new .ZMP and .ZMF wait under other names beside the target. Under the
// list's progress record (ErsetzenProtokoll.h), which first says that the
// pair goes forward, the old pair is set aside (".alt"), the new one renamed
// into place, and the old one removed; a kill anywhere in between leaves the
// record, and the next copy, import or open of the list finishes the
// replacement from it. When a rename fails, the record says back, and what
// was renamed is taken back, so the target stays as it was. Only when taking
// back fails too is the pair mixed: the reason then names where the old files
// lie, and the record stays for the next open to take them back. The caller
// claims both targets first (FileClaim), so no channel opens them meanwhile.
#pragma once

#include <array>

#include <QString>

#include "pricelist/core/ErsetzenProtokoll.h"

namespace zk::pricelist {

enum class PaarErsetzt {
    Ersetzt,   // the new pair is in place
    Fehler,    // a rename failed: the target is as it was
    Gemischt,  // a rename failed and the old pair could not be put back
};

// Puts `neu` (the new .ZMP and .ZMF) in place of the list of `protokoll`
// (its .ZMP and .ZMF), under that record. `grund` receives the reason of a
// failure.
PaarErsetzt DateipaarErsetzen(ErsetzenProtokoll& protokoll, const std::array<QString, 2>& neu,
                              const Umbenenner& umbenennen, QString& grund);

}  // namespace zk::pricelist
