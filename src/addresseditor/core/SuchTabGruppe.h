// The entries of one group of a search-table file (<base>.PST): the choices
// the address window offers for a field, such as the customer categories
// (group "O" of the address register's search tables).
//
// The entries are the records of the file whose key begins with the group
// letter; the file keeps them sorted by letter and number, so one group is
// one run of records. The file is opened shared for reading and closed again;
// a folder without the file has no entries.
#pragma once

#include <QChar>
#include <QList>
#include <QString>

namespace SuchTabGruppe {

struct Eintrag {
    QString nr;   // the entry's number, 10 characters as stored
    QString bez;  // its text, 40 characters as stored
};

// The entries of group `art` in `<basis>.PST`, in file order; empty when the
// group has none or the file cannot be read.
QList<Eintrag> Lesen(const QString& basis, QChar art);

}  // namespace SuchTabGruppe
