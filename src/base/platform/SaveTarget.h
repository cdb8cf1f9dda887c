// The name a save writes when its ending is added after the file chooser:
// the chooser asked about replacing the name that was typed ("Adressen"),
// not about the one written ("Adressen.xlsx"). Before a file of the written
// name is replaced, the user is asked here, through the interaction layer.
#pragma once

#include <optional>

#include <QString>

#include "base/platform/Interaction.h"

namespace zk {

// `chosen` as the chooser returned it, `written` the name the save will
// write. The name to write; nothing when a file of that name is there, was
// not the one the chooser asked about, and the user keeps it.
std::optional<QString> SaveTarget(const QString& chosen, const QString& written,
                                  Interaction& ui = Interaction::current());

// Why `written` cannot be written, as the user is told it (the folder that
// takes no new file, or the file that is there and cannot be changed);
// nothing when it can. Asked right after the chooser, so that the window the
// user chose in stays open with its entries and another place can be chosen.
std::optional<QString> NotWritable(const QString& written);

// `chosen` with `ending` (".SBSt") added, unless it ends so already (in any
// case of letters): the name a save of that kind writes.
QString WithEnding(const QString& chosen, const QString& ending);

}  // namespace zk
