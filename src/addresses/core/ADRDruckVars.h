// The free print variables of addresses: the 19 address fields that letters
// of the text server may hold as placeholders ("{Matchcode}", "{Ort}", ...),
// as entries of the text server's field table.
#pragma once

#include <QList>
#include <QString>

namespace ADRDruckVars {

// One entry of the text server's field table.
struct FeldTabEintrag {
    qint16 nr = 0;         // variable number
    qint32 art = 16;       // 16 in every entry of the address store
    qint32 reserve = 0;    // left 0
    QString beschreibung;  // the placeholder, "{caption}"
    QString name;          // the caption
    QString wert;          // the value, left empty
    qint32 flags = 32;     // 32 in every entry of the address store
};

inline constexpr int kAnzFreieDruckVars = 19;

// Entries 1..19 (index 0 unused).
QList<FeldTabEintrag> FreieDruckVars();

}  // namespace ADRDruckVars
