// The marks of an invoice made from delivery notes: each note it took gets
// the invoice's number in `ReNr`. The run notes the invoice and its notes in
// its journal before the header goes in (VerrechnungsJournal.h) and marks
// them after; a run first settles what a killed run of the project left, so
// that no note is invoiced twice.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "deliverynotes/core/LiefToRechDateien.h"
#include "documents/core/VerrechnungsJournal.h"

namespace zk::deliverynotes {

// Writes `reNr` into each of `notes` by key at its checked record; with
// `nurOffene` only into notes without an invoice number (a note that names
// another invoice is left as it is). False when a note could not be read or
// written.
bool LieferscheineMarkieren(const QStringList& notes, const QString& reNr, RechnungsDateien& d,
                            bool nurOffene = false);

// The notes of an invoice in the form its journal entry keeps, and back.
QByteArray MarkenVon(const QStringList& notes);
QStringList NotesVon(const QByteArray& marken);

// The journals beside the project's delivery-note file `stamm` (its path)
// that runs ended before they were done: the notes of each invoice that
// stands in the invoice file are marked with its number. Not erledigt when
// one could not be settled or read whole (it stays for the next run).
modZk4_01::JournalNachtrag LiefToRechNachtragen(const QString& stamm, RechnungsDateien& d);

}  // namespace zk::deliverynotes
