// The edit lock and the write protection of quotes, invoices, purchase orders
// and orders.
//
// The lock field `Lock` of a header holds blanks (free), the code of the user
// editing the document, or "******" (write-protected). Taking a lock and
// setting protection re-read the field under the record's write lock at the
// record checked against the document number, and change only that field,
// so two users opening one document at once cannot both get it, and a record
// moved by another copy's insertion is followed. Lock fields are compared
// trimmed of blanks and NUL characters. Protection and another user's lock
// are honoured whatever the current user's code; with an empty code no lock
// is taken.
#pragma once

#include <QString>

#include "base/records/DocumentRecords.h"

namespace zk::grid {
class GridModel;
}

namespace modZk4_01 {

inline constexpr char kSchreibschutz[] = "******";

// 0 when a document with lock field `sperre` may be edited (free, or held by
// the current user), -1 otherwise after a message box ("Satz ist
// schreibgeschützt!" or who is editing it). Trims `sperre` in place.
qint16 SatzSperreMelden(QString& sperre);
// The same rule without the message: true when a document with lock field
// `sperre` is write-protected or held by another user.
bool SatzGesperrt(const QString& sperre);

// Takes the lock of the header of kind `art` ("A", "R", "B", "G") at record
// `satzNr` of the open header file `kanal` for the current user. The record of
// that kind is the caller's copy, read before to know the document number;
// it receives the whole record as the file holds it under the record's lock
// (its lock field trimmed; the user's code when taken), so a save of another
// copy between the caller's read and the lock is what the caller edits, and
// `satzNr` follows the document when another copy moved it. A document gone
// or not read leaves the copy as it was. 0: the caller may edit
// (lock taken, already the user's own, no user code and the document free,
// another letter); -1: write-protected, held by another user, the document
// gone from the file or the lock not written. The reason of a refusal goes to
// the status bar.
qint16 KopfSperren(const QString& art, qint16 kanal, qint32& satzNr, GLTyp::AnbotKopf& anbot,
                   GLTyp::RechnungKopf& rechnung, GLTyp::BestellungKopf& bestellung,
                   GLTyp::AuftragKopf& auftrag);

// Blanks `sperre` when it holds the current user's code.
void EigeneSperreLoeschen(QString& sperre);

// Sets the lock field of every marked row's header (kind `art`, the list's
// open header file `kanal` with last record `letzter`) to `neu`: "******"
// protects, an empty text removes the protection. A row held by another user,
// or protected when protecting, is shown (SatzSperreMelden) and left as it is.
// Rows that are not marked, and marked rows the list hides, are not read.
// The grid's current row is kept.
void SchreibschutzSetzen(const QString& art, zk::grid::GridModel& grid, const QString& neu, qint32 letzter,
                         qint16 kanal);

}  // namespace modZk4_01
