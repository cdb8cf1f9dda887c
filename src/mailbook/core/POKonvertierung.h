// The conversion of the older generation's mail books: the entries of 2002
// in `Postbuch.PBE` (incoming) and `Postbuch.PBA` (outgoing), files of
// 200-byte records in the address folder, become the mail book
// `Postbuch.PBU` of that folder, numbered in reading order and sorted by key.
//
// The older files come from outside: they are read only as far as whole
// records exist. A target that holds entries is replaced only when the user
// says so.
#pragma once

#include <functional>

#include <QString>

namespace POKonvertierung {

// What became of a run.
enum class Ergebnis { Konvertiert, Abgelehnt, Fehlgeschlagen };

// Kind of post of an older kind text: 0, or 1 for "Brief", 2 for
// "Brief/E", 4 for "Paket" (a later hit replacing an earlier one).
qint16 ArtAusText(const QString& text);

// Converts in `ordner` (ending in "/"). `fortschritt` receives the half and
// the key of each converted entry. A `Postbuch.PBU` with entries is
// replaced, with its memo file, only when the user answers Yes.
Ergebnis Konvertieren(const QString& ordner, const std::function<void(const QString&)>& fortschritt = {});

}  // namespace POKonvertierung
