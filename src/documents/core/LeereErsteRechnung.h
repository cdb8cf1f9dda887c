// The first invoice the invoice list's gate made and nobody filled yet.
//
// A project's invoice list opens only once its file holds an invoice, so the
// user creates the first one, usually 0001, before anything else. An invoice
// that is made afterwards (from a quote or an order, a copy, a new one) and
// given that invoice's number takes its place instead of standing after it:
// the first real invoice is 0001 and no empty invoice stays in the gapless
// sequence. The place is taken only while the invoice is still as the gate
// made it, checked under the record's lock. The invoice numbering proposes
// that number meanwhile and fills the place when a header goes in under it
// (RechnungsNummer.h), for every path that makes invoices.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "base/records/DocumentRecords.h"
#include "documents/core/LeeresErstesDokument.h"

namespace modZk4_01::LeereErsteRechnung {

// Whether `kopf` is still as the gate made it: no address, no positions,
// texts, customer data, print options or form, no amount, never sent.
bool Leer(const GLTyp::RechnungKopf& kopf);

struct Erste {
    QString nummer;  // without trailing blanks
    qint32 satzNr = 0;
};

// The file on `kanal` (its last record number read afresh) holds exactly one
// invoice and that one is empty: its number and record.
std::optional<Erste> Finden(qint16 kanal);

// The same for a caller that has read the last record number `letzter` and
// that record, `satz`, itself.
std::optional<Erste> ImLetztenSatz(qint32 letzter, const QByteArray& satz);

// How filling the empty first invoice ended, as for the other kinds.
using Fuellung = LeeresErstesDokument::Fuellung;

// Writes the whole header `kopf` (its number field set to `nummer`) over the
// empty first invoice when that is the invoice `nummer`.
Fuellung Fuellen(qint16 kanal, const QString& nummer, const GLTyp::RechnungKopf& kopf, qint32& satzNr);

}  // namespace modZk4_01::LeereErsteRechnung
