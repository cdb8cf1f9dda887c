// The fixed tables of the options dialog: the folder rows, the language
// files and the windows whose saved layouts page 6 resets.
#pragma once

#include <span>

#include <QString>

#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"

namespace OptionenTabellen {

struct OrdnerZeile {
    const char* name;      // value name and global
    QString (*caption)();  // the row caption
    bool common;           // common key (else program key)
    QString zk::FolderSettings::*global;
    bool grau;  // shown grey in this program
};
// Rows 1..14 in order (element 0 is row 1).
std::span<const OrdnerZeile> Ordner();

struct Sprache {
    const char* land;      // country name as stored
    QString (*caption)();  // the row caption
};
// The 16 languages in list order.
std::span<const Sprache> Sprachen();

struct Fenster {
    const char* zeile;       // row text of List6
    const char* schluessel;  // key below the forms key
};
// The twelve windows of page 6 in list order.
std::span<const Fenster> FensterListe();

}  // namespace OptionenTabellen
