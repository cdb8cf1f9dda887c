// The address store's maker-internal switch.
//
// It answers from one machine-wide setting: the program key's value
// "VelmarLVW" in the system scope of the registry layer, which only an
// administrator can set. A value of the same name in the user's own settings
// is ignored, so a user cannot switch the maker's internal features on.
#pragma once

#include <QString>

namespace ADRV3ClsIntern {

// The word the machine-wide value must hold to switch the mode on.
inline constexpr const char* kInternWort = "VLW-INTERN";

// True when the machine-wide value equals the word (exactly, blanks around it ignored).
bool IntLizVWLesen();

}  // namespace ADRV3ClsIntern
