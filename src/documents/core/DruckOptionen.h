// The print options of one document: 30 values in a chain of two lines.
//
// Quotes, orders, invoices, purchase orders and delivery notes keep their
// print options (parts printed, line spacing, currency, surcharges and
// reductions of the totals block, payment terms, a deduction) as a chain of
// two 149-character lines of the project's `.Z5F` file, letter " ", no owner
// key, started from the header's `PtrDrOpt`. Callers hold them in a list of
// 31 values, index 1 to 30 (Integer options as qint16, Double options as
// double, texts as QString); index 13 is not stored.
#pragma once

#include <QList>
#include <QVariant>

namespace modZk4_01 {

inline constexpr int kDruckOptAnzahl = 30;

// Reads (mode 1) or writes (mode 2) the print options of the chain that starts
// at `kettenStart` in the open `.Z5F` channel `kanal`; `hoechster` receives
// the file's highest block.
// Read: fills options 1 to 12 and 14 to 30 with the corrections of reading
// (a negative line spacing falls back to the setting "ZkDrZeiAbst").
// Write: stores the options, reusing the chain's blocks, sets `kettenStart`
// to the chain's first block for the header's `PtrDrOpt`, and stores option 6
// as the setting "ZkDrZeiAbst". Options 4 and 24 are stored as -1 when on
// (not 0), as the print dialog stores them, so that what was read and is
// written back reads the same.
// With `einstellungSpeichern` false the write leaves the setting alone (an
// import of another installation's options must not change the user's
// default).
// False when the storage layer failed (it reports that itself), when
// `optionen` has fewer than 31 elements, when an option does not convert to
// its stored type (traced; nothing is written), or for another mode.
bool DruckOptionenLesenSchreiben(qint16 modus, qint32& kettenStart, qint16 kanal, qint32& hoechster,
                                 QList<QVariant>& optionen, bool einstellungSpeichern = true);

}  // namespace modZk4_01
