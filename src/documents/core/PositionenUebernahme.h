// The positions of one document taken into another (a quote into an order,
// a quote or an order into an invoice): every position with its own copy of
// its long text and price calculation, and of its quantity calculation when
// the user takes it; without the quantities every quantity is 0.
#pragma once

#include <QString>

namespace modZk4_01 {

// What the user chose to take along.
struct PositionenWahl {
    bool mengen = true;     // the quantities (else every quantity is 0)
    bool mengenBer = true;  // the quantity calculations (else none)
};

// Reads the positions chain `quellArt` ("A", "G", ...) at `start`, owned by
// `quellNr` (padded to 10), copies the chains of each position by `wahl` and
// writes the positions as chain `zielArt` owned by `zielNr`; `neuStart`
// receives the new chain's first block (0 for none). `folgeKanal` and
// `hoechster` are the open `.Z5F` and its highest block, kept current. A
// source without positions (`start` 0) gives 0 and true. False after a
// failure (the storage layer said so).
bool PositionenUebernehmen(qint32 start, const QString& quellArt, const QString& quellNr,
                           const QString& zielArt, const QString& zielNr, const PositionenWahl& wahl,
                           qint16& folgeKanal, qint32& hoechster, qint32& neuStart);

}  // namespace modZk4_01
