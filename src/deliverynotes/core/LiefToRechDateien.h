// What one run that turns delivery notes into invoices works on: the
// project's invoice, continuation and delivery-note files as the dialog
// holds them open, and the take-over options the user chose.
#pragma once

#include <QtGlobal>

namespace zk::deliverynotes {

struct RechnungsDateien {
    qint16 rechKanal = 0;  // `.Z5R`, by record
    qint32 rechLetzter = 0;
    qint16 folgeKanal = 0;  // `.Z5F`, by byte position
    qint32 folgeHoechster = 0;
    qint16 liefKanal = 0;  // `.Z5L`, by record
    qint32 liefLetzter = 0;
};

struct UebernahmeOptionen {
    bool detail = true;       // "&Detailaufgliederung nach Lieferschein", else group sums
    bool textzeilen = false;  // "&Textzeilen übernehmen"
    bool langtexte = false;   // "Arti&kellangtexte übernehmen"
    bool mengen = false;      // "&Mengenberechnung übernehmen"
};

// The most positions an invoice holds.
inline constexpr int kMaxPositionen = 999;

}  // namespace zk::deliverynotes
