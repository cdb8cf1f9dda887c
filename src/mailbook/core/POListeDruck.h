// The printout of the mail-book list: a landscape list on the template
// "Standard_02a" with a heading that names the selection and the sort, one
// line per listed row in nine columns, a rule after every fifth line, the
// column headings on every page and the number of entries at the end.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::print {
class PrintEngine;
}

namespace POListeDruck {

// What the window hands over: its caption, the view, the header text of the
// sort column with the direction, and the rows shown (13 cells each).
struct Liste {
    QString titel;
    int ansicht = 0;
    QString sortKopf;
    int sortRichtung = 1;
    QList<QStringList> zeilen;
};

// "Auswahl nach Datum: 2024.03.05  -   Sortierung nach Datum aufsteigend" and the like.
QString Ueberschrift(const Liste& liste);
// Prints the list; `modus` is StartDoc's (-1 the viewer).
void ListeDrucken(zk::print::PrintEngine& pp, const Liste& liste, int modus = -1);

}  // namespace POListeDruck
