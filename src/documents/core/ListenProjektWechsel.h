// The change of the project a document list works in: the choice of a
// project by its quote file, and the list's two files reopened on the project
// chosen, which becomes the current one.
#pragma once

#include <QString>

#include <optional>

#include "documents/core/ListenBefehlsTypen.h"

namespace zk {

class Interaction;

// Asks through `fragen` for a project's quote file; the project (folder and
// name without extension), nothing when cancelled or when the file chosen is
// no quote file.
std::optional<QString> ListenProjektAuswaehlen(zk::Interaction& fragen);

// Makes `projekt` current and reopens the list's files `dateien` on it (those
// it held are closed). False when the files could not be opened (the storage
// layer said why).
bool ListenProjektWechseln(ListenDateien& dateien, const QString& projekt);

}  // namespace zk
