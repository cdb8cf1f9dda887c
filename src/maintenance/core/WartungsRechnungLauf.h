// The maintenance invoice run: one invoice for the customer the module
// editor shows, or one for every due customer of the customer records, into
// the current project's invoice file.
//
// The period fields must hold dates; a run that needs the bank data and
// finds none refuses naming the file and the key. Over all customers the
// data checks come first, then the question before writing into the
// project; every invoice takes the number after the file's highest at its
// insertion ("00001" in a file without invoices). Customers whose address
// is missing get no invoice and are named at the end; so are customers
// another desk holds or whose number another desk took meanwhile, which
// stay for the next run: the run then ends with a warning, not as a success.
// Before it writes, the run settles the billing marks a run killed after its
// invoice left (WartungsJournal.h); a mark it cannot write stops it with a
// message, and the next run writes it.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class Liz2004Cls;
class WartungsGleitung;

namespace Wartung {

struct LaufAuftrag {
    bool alle = false;
    QString nummer;    // one customer: the number typed
    QString datum;     // invoice date
    QString fuer;      // the text "Für"
    QString von, bis;  // the period as typed ("dd.mm.yyyy")
    bool software = true, daten = true;
    bool markieren = false;
    std::optional<QString> textbausteinKey;  // append this text module
};

enum class LaufStand {
    Abgelehnt,    // a field or the installation data did not do (said so)
    Datenfehler,  // the data checks found faults: `datenLog` to print, nothing written
    Abgebrochen,  // the user said No to writing into the project
    Nichts,       // no invoice was written (said so over all customers)
    Geschrieben,  // at least one invoice
    Fehler,       // the billing marks of a run could not be written (said so): stopped there
};

struct LaufErgebnis {
    LaufStand stand = LaufStand::Abgelehnt;
    QStringList nummern;   // the invoices written, in order
    QStringList hinweise;  // customers skipped (address missing, faulty lines; one customer: held)
    // Over all customers: those left for the next run because another desk
    // held them or took their number, each with the reason.
    QStringList zurueckgestellt;
    QString datenLog;  // Datenfehler: "match|module text" lines ended by CR LF
};

// The run on the record class that the editor opened (its customer loaded
// for one customer; put back afterwards over all customers).
LaufErgebnis WartungsRechnungenErzeugen(Liz2004Cls& liz, WartungsGleitung& gleitung,
                                        const LaufAuftrag& auftrag);

// The number proposed for the next invoice of the current project: the
// number after the highest, "00001" for a file without invoices, filled
// with blanks to the field's 10 characters.
QString NextInvoiceNumber();

}  // namespace Wartung
