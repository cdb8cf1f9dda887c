// The logic of the text window (TextFrm) without its widgets: the postal
// address block it inserts, and the printout of the note.
#pragma once

#include <QString>

class ADRV3Cls;

namespace zk::print {
class PrintEngine;
}

namespace TextLogik {

inline constexpr int kHoechstLaenge = 35000;  // characters a note may have

// The address block of the store's current address: salutation, the three
// name lines and the street, each followed by CR LF when not empty; then
// postcode, a blank, town and CR LF, always.
QString AdressBlock(const ADRV3Cls& adresse);
QString AdressBlock(const QString& anr, const QString& nam1, const QString& nam2, const QString& nam3,
                    const QString& str, const QString& plz, const QString& ort);

// The address block of record `satzNr` of the address register, read with
// the store opened read-only; empty when it cannot be read.
QString AdressBlockVon(qint32 satzNr);

// Prints `text` under the title `titel` onto a new document of `pp` (on
// the screen), its first page numbered `ersteSeite`. False when the
// document could not be started.
bool Drucken(zk::print::PrintEngine& pp, const QString& titel, const QString& text, int ersteSeite);

}  // namespace TextLogik
