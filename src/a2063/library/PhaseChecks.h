// The content checks of a loaded or written phase: position numbers missing
// or given twice (errors) and empty gap elements left in a long text
// (warnings), as internal messages.
#pragma once

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// The detail of a warning about an empty gap element.
inline constexpr const char* kLeereLuecke = "#?EmptyLuecke?#";

// Checks `phase`, sets its DoppeltePositionsnummern and adds the findings to
// `ergebnis`'s internal messages.
void InhaltPruefen(AbfComPhase& phase, AbfComValidationResults& ergebnis);
// The same findings, leaving `phase` as it is; true when a position number
// stands twice.
bool InhaltBefund(const AbfComPhase& phase, AbfComValidationResults& ergebnis);

// True when some position number (trimmed, not empty) stands twice.
bool HatDoppeltePositionsnummern(const AbfComPhase& phase);

// True when `langtext` holds an empty gap element of either kind.
bool HatLeereLuecke(const QString& langtext);

}  // namespace zk::a2063
