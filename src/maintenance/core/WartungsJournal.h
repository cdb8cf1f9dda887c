// The billing marks of a maintenance invoice in the run's journal
// (VerrechnungsJournal.h): the customer and, per module line the invoice
// billed, the date billed up to before and after. The run notes them before
// the invoice goes in and writes them after; a run first settles what a
// killed run left beside the customer records, so that no customer is billed
// twice for one period.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "documents/core/VerrechnungsJournal.h"

class Liz2004Cls;

namespace Wartung {

struct WartungsMarke {
    int zeile = 0;       // the module line, 1 .. 250
    QString modulNr;     // its module number as it stands
    qint32 vorher = 0;   // WVerBis before the invoice
    qint32 nachher = 0;  // WVerBis the invoice marks
};

struct WartungsMarken {
    QString match;  // the customer
    QList<WartungsMarke> zeilen;
};

QByteArray MarkenBytes(const WartungsMarken& m);
WartungsMarken MarkenAusBytes(const QByteArray& bytes);

// The journal's place: beside the customer records of the address folder.
QString WartungsJournalStamm();

// Settles the journals beside the customer records that runs ended before
// they were done: for each invoice that stands in its invoice file, the
// lines of its customer that still show the date before get the date after,
// written under the customer's lock through `liz` (open; it holds the last
// customer settled afterwards). `nachgetragen` counts the customers
// written. Not erledigt when one could not be settled, could not be read
// whole, or names an invoice file that is not there (it stays for the next
// run; the last two are named in its message).
modZk4_01::JournalNachtrag WartungsMarkenNachtragen(Liz2004Cls& liz, int& nachgetragen);

}  // namespace Wartung
