// The chains of a document header copied for a copy of the document: every
// chain its kind takes along gets a copy of its own in the project's `.Z5F`
// (the positions with the long text and the two calculations of each
// position), owned by the copy's number where the chain is owned by a number.
// The quote, order and invoice copies share it.
#pragma once

#include <QString>

#include "documents/core/DokumentKopf.h"

namespace modZk4_01 {

// Copies every chain of `kopf` that a copy of its kind takes along (the CRM
// link stays behind) and sets its start field to the copy; a missing chain
// stays missing. `quellNr` owns the source's chains, `zielNr` (the stored
// form, padded to 10) the copies. `folgeKanal` and `hoechster` are the open
// `.Z5F` and its highest block, kept current. False when a source chain is
// damaged or a write failed (the storage layer said so); the chains copied
// until then stay as unused blocks.
bool DokumentKettenKopieren(DokumentKopf& kopf, const QString& quellNr, const QString& zielNr,
                            qint16& folgeKanal, qint32& hoechster);

}  // namespace modZk4_01
