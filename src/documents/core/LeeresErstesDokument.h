// The first document a list's gate made and nobody filled yet, for the kinds
// whose numbering is the lists' shared one (quotes, orders, purchase orders,
// delivery notes, appointments; the invoices keep their own, in
// LeereErsteRechnung.h).
//
// A list opens only once its file holds a document, so the user creates the
// first one, usually 0001, before anything else. A document made afterwards
// under that number (new, a copy, an order or purchase order from a quote)
// takes its place instead of being refused, and the number is proposed while
// it is still empty: the first real document is 0001. The place is taken
// only while the document is still as the gate made it and nobody holds it,
// checked under the record's lock.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "base/storage/RecordCheck.h"
#include "documents/core/DokumentArten.h"

namespace modZk4_01 {
class DokumentKopf;
}

namespace modZk4_01::LeeresErstesDokument {

// Whether `kopf` is still as the gate made it: no address, no chain (the
// positions, texts, print options and the rest), no amount.
bool Leer(const DokumentKopf& kopf);

struct Erste {
    QString nummer;  // without trailing blanks
    qint32 satzNr = 0;
};

// The header file of kind `art` on `kanal` (its last record read afresh)
// holds exactly one document and that one is empty: its number and record.
std::optional<Erste> Finden(const DokumentArtInfo& art, qint16 kanal);

// How filling the empty first document ended.
enum class Fuellung {
    Keine,          // there is none under `nummer`: the caller inserts as usual
    Gefuellt,       // `kopf` stands in its place (record `satzNr`)
    NichtMehrLeer,  // filled or held open meanwhile: nothing written
    Fehler,         // the storage layer failed (it said so): nothing written
};

// What the checked write over the empty first document came to.
Fuellung FuellungAus(zk::storage::CheckedChange r);

// Writes the whole header `kopf` (its number set to `nummer` as stored) over
// the empty first document when that is the document `nummer`.
Fuellung Fuellen(const DokumentArtInfo& art, qint16 kanal, const QString& nummer, const QByteArray& kopf,
                 qint32& satzNr);

}  // namespace modZk4_01::LeeresErstesDokument
