// The header tables of a bill of quantities that the exchange kinds 4 to 7
// carry: their chain letters, the fields of record 4 of the ".PLV" that hold
// the chains' heads, and their capacities.
#pragma once

#include <QString>

#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/BillTableRecords.h"

namespace zk::office {

class ExImContrLogik;

struct Zeilentabelle {
    int art;
    const char* buchstabe;
    const GLTyp::FieldInfo* kopf;  // the head's field in LVProjektSatz
    int kapazitaet;
};

// The table of kind `art` (4 to 7); nullptr for another kind.
const Zeilentabelle* ZeilentabelleVon(int art);

inline constexpr qint16 kZeilenBreite = GLTyp::LVKopfTabellenZeile::kSize;  // payload of a table line
inline constexpr qint16 kPlvSatzLaenge = GLTyp::kLVSatzLaenge;
inline constexpr qint32 kPlvKopfSatz = GLTyp::LVProjektSatz::kSatzNr;  // the record that holds the heads

// The line of the key's number (rounded to a whole number): found when its
// entry holds a line. A number outside the table is not found.
bool ZeileSuchen(ExImContrLogik& s, const QString& key);
// Puts the current line into the table at AktSatzNr, a new one at the number
// it carries; false (noted in Protokoll) for a number outside the table.
[[nodiscard]] bool ZeileSpeichern(ExImContrLogik& s);

}  // namespace zk::office
