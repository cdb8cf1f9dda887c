// What the e-invoice takes from the project itself: the invoice's header,
// its print options and the number of its grand-total rows, and the seller,
// the firm's own address of the address store with its VAT number.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "base/platform/MessageRequest.h"

#include "einvoice/core/ERechnungAufbau.h"

namespace zk::einvoice {

struct [[nodiscard]] QuellErgebnis {
    std::optional<ERechnungEingabe> eingabe;  // header, options, grand totals and seller filled
    QString fehler;                           // why not
    // What the reads have the caller show (a damaged head text), in order.
    std::vector<zk::MessageRequest> meldungen;
};

// Reads the invoice `nummer` of the project `projekt` (path prefix), found
// at record `satzNr` or, when another desk moved it meanwhile, wherever it
// stands now, and the seller. An invoice that is gone is named in `fehler`.
// Without a number the record is taken as it stands.
QuellErgebnis RechnungLesen(const QString& projekt, qint32 satzNr, const QString& nummer);

// The seller: the address named as the firm's own in the address store
// (name, street, postcode, town, country, IBAN, BIC) with the VAT number of
// the setting "ZkLiefUID", else the address's own. Empty with `fehler` set
// when no own address is named or it is not in the store.
Partei Verkaeufer(QString& fehler);

}  // namespace zk::einvoice
