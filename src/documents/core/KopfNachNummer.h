// Reading and writing one document header by the record number a window
// holds, for every document kind.
//
// A header window keeps the record number of its header while the user works
// in it; meanwhile another copy of the program may insert or delete headers,
// and the number then points to another document. Every read here checks
// the document number at that record and searches it again in the file as
// it is now (its last record number read afresh), and every write goes
// through the checked change of the storage layer, so the header is found
// where it moved and a header that is gone is never overwritten.
//
// The lock follows the header-lock rule of Sperren.h: another user's code or
// write protection holds whatever the current user's code, also when it is
// empty. A whole-header write keeps a lock field that another user set and
// refuses to write then; a write of one field (the lock, the status, the CRM
// link) changes only that field of the record as it stands in the file.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"

namespace KopfNachNummer {

// What became of a read or a write.
enum class Ergebnis {
    Ok,
    Gesperrt,  // another user's lock or write protection stands in the file: nothing written
    Fehlt,     // no record holds the document number any more: nothing read or written
    Fehler,    // the file could not be read or written (the storage layer reported it)
};

// The document number of `kopf` as its key in the file: padded to the field.
QString Nummer(const modZk4_01::DokumentKopf& kopf);

// Reads the header of kind `art` from the open header file `kanal` (by
// record) at `satzNr`. With `nummer` empty the record is taken as it stands
// (the first load; it must be a document record up to the file's last
// record now). Otherwise the record must hold `nummer`: when it does not,
// the number is searched in the whole file as it is now and `satzNr` follows
// it; check, search and read hold one read lock, so another copy moving the
// header meanwhile cannot make it miss. Fehlt leaves `satzNr` and `kopf` as
// they were.
Ergebnis Lesen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr, const QString& nummer,
               std::optional<modZk4_01::DokumentKopf>& kopf);

// Finds the header of number `nummer` (not empty) in `kanal` and reads it,
// for a run that holds only the number: the file's search by key gives the
// record, and the read checks it as Lesen does, so a header another copy
// moved between the search and the read (inserting or deleting in front)
// is read where it stands now, never its neighbour. `satzNr` becomes the
// record read. Fehlt when no record holds the number (also when another copy
// deleted it meanwhile).
Ergebnis Suchen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, const QString& nummer, qint32& satzNr,
                std::optional<modZk4_01::DokumentKopf>& kopf);

// Takes the current user's lock on the header read in `kopf` (the documents'
// KopfSperren, at the record checked against its number): true when the
// user may edit it. `kopf` becomes the whole header as the file holds it
// under the record's lock, so what another copy saved since `kopf` was read
// is what the window shows and writes back; `satzNr` follows the document.
// A kind without a lock is always editable (`kopf` stays as read).
bool Sperren(qint16 kanal, qint32& satzNr, modZk4_01::DokumentKopf& kopf);

// Whether `kopf`'s lock field holds the current user's code (not empty).
bool EigeneSperre(const modZk4_01::DokumentKopf& kopf);

// How a whole-header write leaves the lock field in the file.
enum class SperreNachher {
    Behalten,  // as it stands in the file (the user's own lock stays)
    Loeschen,  // the user's own lock removed; another user's stays
};

// Writes `kopf` at the record that holds its number now (`satzNr` follows
// it): whole, or with `basis` (the header as the window read it) only the
// fields `kopf` changed against it, laid over the record as the file holds
// it, so what others wrote meanwhile into other fields (a run's status, a
// mark) stays. The lock field is not taken from `kopf`: it stays as the file
// holds it, less the user's own lock with Loeschen. When the file holds
// another user's lock or write protection, nothing is written (Gesperrt).
// On Ok `geschrieben`, when given, holds the record as written.
Ergebnis Schreiben(qint16 kanal, qint32& satzNr, const modZk4_01::DokumentKopf& kopf, SperreNachher sperre,
                   const QByteArray* basis = nullptr, QByteArray* geschrieben = nullptr);

// Writes only the field `feld` (of the kind's record) with the bytes of
// `wert` (cut or filled with 0 bytes to its width) into the header of number
// `nummer`. With `sperreAchten` a header held by another user or write-
// protected is left alone (Gesperrt).
Ergebnis FeldSchreiben(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                       const QString& nummer, const GLTyp::FieldInfo* feld, const QByteArray& wert,
                       bool sperreAchten);
// The same for a 16-bit number (the status) and a 32-bit number (a chain start, the CRM link).
Ergebnis FeldSchreiben(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                       const QString& nummer, const GLTyp::FieldInfo* feld, qint16 wert, bool sperreAchten);
Ergebnis FeldSchreiben(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                       const QString& nummer, const GLTyp::FieldInfo* feld, qint32 wert, bool sperreAchten);

// Changes the header of number `nummer` (padded here) by `aendern`, which
// gets the header as the file holds it under the record's write lock and
// says whether to write it back (false: nothing written, Ok all the same);
// a header another copy moved is found again by the file's key search, and
// `satzNr` follows it. For a line editor, which writes its chain starts and
// its lock into whatever the header holds meanwhile.
Ergebnis Aendern(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr, const QString& nummer,
                 const std::function<bool(modZk4_01::DokumentKopf&)>& aendern);

// Removes the current user's own lock from the header of number `nummer`,
// writing only the lock field; another user's lock and write protection
// stay. Ok also when there was nothing to remove.
Ergebnis EigeneSperreEntfernen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr,
                               const QString& nummer);

}  // namespace KopfNachNummer
