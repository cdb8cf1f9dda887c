// The free print variables of addresses: the 19 address fields that letters
// of the text server may hold as placeholders ("{Matchcode}", "{Ort}", ...),
// as entries of the text server's field table.
#pragma once

#include <QList>
#include <QString>

namespace ADRDruckVars {

// One merge field of the text server's field table (the server's FeldV3).
struct FeldV3 {
    qint16 Id = 0;             // field number
    qint32 Typ = 16;           // 16 in every entry the program fills
    qint32 Aktualisieren = 0;  // 1: the server asks for the value at merge time
    QString Platzhalter;       // the placeholder as the template shows it, "{caption}"
    QString Name;              // the name in the server's field list
    QString Wert;              // the value merged
    qint32 Gruppen = 0;        // the field groups of the entry; -1 every group
};

inline constexpr int kAnzFreieDruckVars = 19;

// Entries 1..19 (index 0 unused).
QList<FeldV3> FreieDruckVars();

}  // namespace ADRDruckVars
