// Copying an appointment into the contacts of its orderer's address: a
// contact with the appointment's date and time is updated, else a new one
// is added at the end, with the note as its subject and its own note.
//
// The copy takes the address's edit lock (LockADR) for its write, so an
// address editor open on the address elsewhere cannot write its older copy
// over the new contact afterwards; while another user holds the lock the
// copy says so and writes nothing. A user without a code writes only while
// the lock field is blank. An address whose contact list is full gets no
// contact beyond it.
#pragma once

#include <QString>

class ADRV3Cls;

namespace TerminKontakte {

// What the window's boxes hold at the moment of the copy.
struct Eingaben {
    QString kdNr;       // Im(3), the orderer's match code
    QString datum;      // Im(12), "dd.mm.yyyy"
    QString zeit;       // Im(13), "hh:mm"
    QString notiz;      // the note editor's plain text
    QString zHd;        // Im(6), the contact person
    QString erlediger;  // Im(15)
};

enum class Ergebnis {
    Kopiert,           // the contact is written
    FehlendeEingaben,  // no such address, or no date, time or note: said so, nothing written
    Gesperrt,          // another user edits the address: said so, nothing written
    Voll,              // every contact in use and none matches: said so, nothing written
    Fehler,            // the address store failed (it said why)
};

// The copy through `adressen` (opened for writing and closed again, in every case).
Ergebnis TerminInKontakte(ADRV3Cls& adressen, const Eingaben& e);

}  // namespace TerminKontakte
