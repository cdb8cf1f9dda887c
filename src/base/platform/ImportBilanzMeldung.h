// The end message of an import with its summary (ImportBilanz): where the
// summary names only the first findings ("... und 14 weitere."), the user
// is offered the whole list as a text file.
#pragma once

#include <QString>

#include "base/core/ImportBilanz.h"

namespace zk {

// Shows `text` (which holds the summary's Text()) with `style` and `titel`.
// When `bilanz` leaves findings unnamed, the box asks whether the list of
// every finding is to be saved ("Nein" the default); "Ja" asks for a file,
// proposed in `ordner`, and writes the list there (UTF-8, one finding a
// line), saying when it cannot.
void ImportBilanzZeigen(const QString& text, const ImportBilanz& bilanz, int style, const QString& titel,
                        const QString& ordner = {});

}  // namespace zk
