// The logic of the contacts folder choice ADRtoOutLookFrm, the last step of
// the address print wizard's contacts export: log-on when the window loads,
// the tree of the contacts root and its folders with the default folder
// marked and preselected, the click on a node, and OK handing the folder and
// the four choices to the contacts export. Log-off when the window unloads.
#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::grid {
class GridModel;
}

namespace zk::mail {

// One node of the tree: "I" and the root for the store, "F" and the
// folder's ID for a folder.
struct OrdnerKnoten {
    QString key;
    QString parentKey;  // empty for the store
    QString text;
};

struct OrdnerWahl {
    bool angemeldet = false;   // false: text 37835, OK stays disabled
    bool listeFehler = false;  // the root could not be listed: text 37810, the window closes
    QList<OrdnerKnoten> knoten;
    std::optional<QString> ziel;  // the target folder's ID
    QString zielKey;              // the node to select
};

// The designer defaults of the four choices.
struct OrdnerOptionen {
    int gewinner = 0;  // Option1
    int neu = 2;       // Option2
    int abgleich = 2;  // Option3
    int ablegen = 0;   // Combo1
};

// The three entries of "Speichern unter...".
QStringList AblegenEintraege();
// Logs on and reads the tree (with the window's trace lines).
OrdnerWahl OrdnerLaden();
// The target after a click on the node `key`: a folder node becomes the
// target, a store node changes nothing.
std::optional<QString> Klick(const QString& key, const std::optional<QString>& ziel);
// Runs the export into `ziel` with the choices.
void Exportieren(const std::optional<QString>& ziel, const OrdnerOptionen& o,
                 const zk::grid::GridModel* grid);
// Logs off.
void Entladen();

}  // namespace zk::mail
