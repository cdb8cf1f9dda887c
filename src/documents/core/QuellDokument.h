// The source document a take-over starts from (a quote for an order or a
// purchase order, a quote or an order for an invoice): the one the user
// chose in the copy-source dialog, read by its number wherever it stands now
// (another desk may have inserted or deleted documents meanwhile), and
// refused with the lock message while another user holds it or it is
// write-protected, before anything is written.
#pragma once

#include <QString>

#include <optional>

#include "documents/core/DokumentKopf.h"

namespace QuellDokument {

enum class Stand {
    Ok,        // `kopf` holds the source as it stands now
    Fehlt,     // no longer in the file (the caller says so)
    Gesperrt,  // held by another user or write-protected (the lock message was shown)
    Fehler,    // the file could not be read (the storage layer reported it)
};

// Reads the document of kind `art` listed as `nummer` at record `satzNr`
// (which follows it) from file `kanal` and checks its lock.
Stand Lesen(const modZk4_01::DokumentArtInfo& art, qint16 kanal, qint32& satzNr, const QString& nummer,
            std::optional<modZk4_01::DokumentKopf>& kopf);

}  // namespace QuellDokument
