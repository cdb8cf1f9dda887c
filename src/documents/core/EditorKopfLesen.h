// The first read of a line editor (the position editor, the delivery-note
// line editor) opened on a document by its number: the header is found by
// that number wherever another desk moved it (KopfNachNummer::Lesen), and a
// document gone meanwhile is told, so the editor opens on no neighbour.
#pragma once

#include <QString>

#include <optional>

#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"

namespace modZk4_01 {

// Reads the header of `nummer` (padded here) of kind `art` from `kanal`,
// starting at `satzNr`, which follows the document. True with `kopf` set
// when it was read; false when it is gone (said to the user) or could not
// be read (the storage layer reported it). Without a number (an opener that
// gave none) the record is taken as it stands: false, traced, when it is no
// document record up to the file's last record.
bool EditorKopfLesen(const DokumentArtInfo& art, qint16 kanal, qint32& satzNr, const QString& nummer,
                     std::optional<DokumentKopf>& kopf);

}  // namespace modZk4_01
