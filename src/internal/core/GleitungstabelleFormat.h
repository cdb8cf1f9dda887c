// The file of an escalation index table ("Gleitungstabelle"), shared by its
// reader and writer here and by the maintenance invoices that escalate with
// it: one text file per table in the address folder, Windows-1252, each line
// ended by CR LF, fields separated by commas without blanks.
#pragma once

#include <QString>

namespace Gleitungstabelle {

// glAdrPf + kPraefix + table code + kEndung.
inline constexpr const char* kPraefix = "Gleitungstabelle_";
inline constexpr const char* kEndung = ".csv";
// The two tables: "WB" (Wohnhausbau Baumeister) and "WG" (Gesamtbau).
inline constexpr const char* kWohnbau = "WB";
inline constexpr const char* kGesamtbau = "WG";

// Line 1, five quoted texts.
inline constexpr const char* kKopfzeile = "\"Typ\",\"Monat\",\"Index\",\"Verknüpfungsfaktor\",\"Index_Neu\"";
inline constexpr int kFelder = 5;

// Every further line is one row:
inline constexpr int kTypBreite = 2;    // Typ: quoted text, blank-padded; a row needs a non-blank one
inline constexpr int kMonatBreite = 7;  // Monat: quoted text "yyyy-mm", the key readers compare
// Index (the month's value on its own base), Verknüpfungsfaktor (the chaining
// factor, exactly 1 on the older base) and Index_Neu (the chained value the
// escalation computes with): unquoted numbers with a point, no thousands,
// written in the shortest form that reads back to the same double; readers
// accept a leading point without a zero.

// The path of table `code` in the folder `adrPf` (ending with its separator).
inline QString Pfad(const QString& adrPf, const QString& code) {
    return adrPf + QLatin1String(kPraefix) + code + QLatin1String(kEndung);
}

}  // namespace Gleitungstabelle
