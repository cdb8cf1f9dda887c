// A document's positions copied into another document: every position with
// its own copy of its long text, quantity calculation and price calculation
// chain in the project's continuation file, saved as the target's position
// chain. The copy of a document, a document made from another and a
// document taken from another kind share it.
#pragma once

#include <QString>

#include <functional>

#include "base/records/DocumentRecords.h"

namespace PositionenKopie {

// What the copy changes on the way.
struct Regeln {
    bool mengen = true;     // the quantities are taken (else every quantity is 0)
    bool mengenBer = true;  // the quantity calculations are taken (else none)
    // Each position before its chains are copied; empty: nothing.
    std::function<void(GLTyp::PosSatz&)> anpassen;
};

// The source: the positions of chain letter `art` owned by `nummer` (padded
// to 10 characters), starting at block `start` (0: none).
struct Quelle {
    QString art;
    QString nummer;
    qint32 start = 0;
};

// Copies the positions of `quelle` to chain letter `zielArt` owned by
// `zielNr` in the open `.Z5F` `kanal` (`hoechster` its highest block, kept
// current); `zielStart` receives the copy's first block (0 for a document
// without positions). Every position of the chain is taken, however many.
// False when the source chain is damaged or a write failed (the storage
// layer said so); `zielStart` is then 0.
bool Kopieren(const Quelle& quelle, const QString& zielArt, const QString& zielNr, qint16& kanal,
              qint32& hoechster, const Regeln& regeln, qint32& zielStart);

}  // namespace PositionenKopie
