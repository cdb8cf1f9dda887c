// The fonts the program may print and show with: the one allow-list that the
// print engine and the start-up font check share.
//
// The documents ask for the Windows fonts by name ("Arial", "Times New Roman",
// ...). Free fonts with the same metrics stand in for them; a name counts only
// when it resolves to itself or to one of its twins, never to a substitute the
// font configuration picks for an unknown name. "Wingdings" has no twin: its
// symbols are drawn as Unicode (Wingdings.h) in a font that holds them.
#pragma once

#include <QString>
#include <QStringList>

namespace zk::fonts {

// The families every print and display may use: the twins of the Windows
// fonts and the glyph fallback families.
const QStringList& AllowedFamilies();

// The families that may stand for `name` (case ignored): the name itself, then
// its metric twins ("Arial": "Liberation Sans", "Arimo").
QStringList TwinFamilies(const QString& name);

// True when `family` may stand for the requested `name`: the same name, or a
// metric twin of it (case ignored).
bool FamilyStandsFor(const QString& name, const QString& family);

// The families that hold the symbols of "Wingdings".
const QStringList& WingdingsStandIns();

}  // namespace zk::fonts
