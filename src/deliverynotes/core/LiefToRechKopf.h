// The header of an invoice made from delivery notes: its number and its
// invoice and delivery addresses with the customer's payment terms.
//
// The number: a number that is taken is replaced once by the number after
// the highest invoice number; when that is taken too the invoice is not
// made. The insertion itself is the invoice numbering of the project
// (RechnungsNummer.h), so with the invoicing law on only the number due
// goes in. The caller builds the whole header (these addresses, the
// print-options chain, the positions chain) and inserts it complete.
#pragma once

#include <QString>

#include "base/records/DocumentRecords.h"
#include "deliverynotes/core/LiefToRechDateien.h"

class ADRV3Cls;

namespace zk {
class Interaction;
}

namespace zk::deliverynotes {

// The number to insert for `nummer` (outer blanks removed): itself when
// free or the empty first invoice's (whose place the invoice takes), else the number after the highest one
// when that is free; empty when `nummer` is empty (silently) or both are taken (said so) or the file cannot
// be searched.
QString RechnungsNummerPruefen(const QString& nummer, RechnungsDateien& dateien, zk::Interaction& fragen);

// The print-options chain's two lines of a new invoice for the payment
// terms of an address: line 1 the defaults, line 2 the three terms, code 0
// everywhere else.
QByteArray DruckOptionenZeile1();
QByteArray DruckOptionenZeile2(qint16 t1, double p1, qint16 t2, double p2, qint16 t3, double p3);

// Fills the address blocks of `kopf` for customer `kunde` from the address
// store (open for reading) and writes the print-options chain with the
// payment terms of the address in block R into `.Z5F`. A customer with a
// separate invoice recipient is asked about once. `name` receives name
// line 1 of block R (empty when none was filled). False when the chain
// could not be written (the storage layer said why).
bool RechnungsadresseSetzen(GLTyp::RechnungKopf& kopf, const QString& kunde, ADRV3Cls& adressen,
                            RechnungsDateien& dateien, zk::Interaction& fragen, QString* name = nullptr);

}  // namespace zk::deliverynotes
