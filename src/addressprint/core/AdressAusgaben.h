// The outputs of the address print wizard that write files or records
// rather than pages: the serial-letter recipients (a control file), the
// print flags of the addresses, and the match-code file of the Office export.
#pragma once

#include <QList>
#include <QString>

#include "addressprint/core/AdressAuswahl.h"

class ADRV3Cls;

namespace zk::adressdruck {

// Writes the marked rows' addresses (each with the contact person its row
// names) as a control file of the standard 28 columns to `pfad`, through a
// temporary file that replaces the old one only when complete. Rows whose
// address is gone are left out. Nothing happens for an empty path. The
// reason on failure (nothing written then), empty on success; `anzahl`
// receives the recipients written.
QString EmpfaengerListeSpeichern(ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen, const QString& pfad,
                                 int* anzahl = nullptr);

// How setting the print flags ended.
struct DruckFlagErgebnis {
    int geaendert = 0;               // records whose flag was written
    int fehler = 0;                  // records that could not be written
    bool schreibgeschuetzt = false;  // the address file takes no writes: nothing done
};
// Sets the print flag of every marked row's address and clears it on every
// other address. Only the flag (and the day of the last change) is written,
// under the record's lock, at the record found by its match code, and only
// where the flag changes; the record's other fields stay as the file holds
// them.
DruckFlagErgebnis DruckFlagSetzen(ADRV3Cls& adr, const QList<AuswahlZeile>& zeilen);

// The match codes of the marked rows, one a line (Windows-1252, CR LF),
// written whole to `pfad`; none marked gives an empty file. The reason on
// failure, empty on success.
QString AdressexportSchreiben(const QList<AuswahlZeile>& zeilen, const QString& pfad);

}  // namespace zk::adressdruck
