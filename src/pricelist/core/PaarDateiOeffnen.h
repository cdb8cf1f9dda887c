// Opening a file of a price list's pair (.ZMP records, .ZMF chains) so that
// a replacement of the pair (DateipaarErsetzen.h) can neither be missed nor
// be undone by the open.
//
// A replacement renames the list's files under its progress record
// (ErsetzenProtokoll.h). An open that ran between two of those renames would
// open the old file set aside, or, in a mode that creates a missing file,
// make a missing half anew that the next rename then puts aside: whatever it
// wrote would be lost. So the open first waits for a replacement another desk
// holds, or finishes one a killed copy left (ErsetzenNachholen), then opens,
// and then checks what it opened: once its channel is open no replacement
// can begin (it claims the file first), so when the file under the path is
// the one opened and no replacement stands, the pair is whole and stays so.
// Otherwise a replacement began between the wait and the open: the channel
// is closed again and the open waits once more.
#pragma once

#include <QString>

#include "base/storage/OffenerKanal.h"
#include "pricelist/core/ErsetzenProtokoll.h"

namespace zk::pricelist {

// Opens `pfad` (<list>.ZMP or .ZMF, any case of the extension) in access
// mode `modus` like DB_Open, as said above. False, with `kanal` 0, when the
// open failed (the storage layer said why) or a replacement still moves the
// pair (ErsetzenNachholen said why; when replacements keep starting, the
// open gives up with text 93710).
[[nodiscard]] bool PaarDateiOeffnen(QString& pfad, qint16 modus, qint16& kanal, qint32& last,
                                    bool& kanWasOpen, const Umbenenner& umbenennen = SystemUmbenennen);
// The same for a file held by `datei` (closed first).
[[nodiscard]] bool PaarDateiOeffnen(OffenerKanal& datei, QString pfad, qint16 modus);

}  // namespace zk::pricelist
