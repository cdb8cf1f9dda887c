// The billing marks of invoices taken over from another project: the
// maintenance of each invoiced module is marked as billed in the invoice
// customer's module lines (Zk4DatUebernLogik's Verrechnung).
#pragma once

#include <QList>
#include <QString>

#include "base/records/DocumentRecords.h"

namespace zk::intern {

// Opens the customer-module records, marks positions 1 .. anzahl (a position
// with a quantity and an article number; the text row "T" ends the walk) as
// billed up to `bis` for customer `kdNr`, writes the customer and closes
// them. A customer without a record is left alone. False when the records
// could not be opened or the customer could not be read or written (traced).
bool RechnungVerrechnen(const QString& kdNr, QList<GLTyp::PosSatz>& positionen, qint16 anzahl, qint32 bis);

}  // namespace zk::intern
