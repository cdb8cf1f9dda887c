// A module line's stored bytes decoded into a line held in memory, as
// GLTyp::LizZeileSatz::fromBytes decodes them, but into the line's own
// storage: a text field of blanks shares the one blank text of its width, a
// reserve of zero bytes the one of zeros, and any other text is decoded into
// the field's own characters where nothing else shares them. A customer's
// lines are read on every switch and every walk, and most of their fields are
// blank or take a text of the same width again: read so, they cost no
// allocation.
#pragma once

#include "base/records/CustomerModuleRecords.h"

namespace LizZeileLesen {

// `zeile` set to what fromBytes gives for the 235 bytes at `bytes`.
void Lesen(const char* bytes, GLTyp::LizZeileSatz& zeile);

}  // namespace LizZeileLesen
