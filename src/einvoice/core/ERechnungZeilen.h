// The lines of an e-invoice, collected while the invoice's positions print.
//
// The invoice printer hands every printed ordinary position with the amount
// its line printed; a position with neither article number nor text, and an
// alternative position (its amount is not part of the invoice), gets no line.
// The position comes as its amount was computed, with its price before its
// discount and the discount, whatever the printout shows of it.
#pragma once

#include <optional>
#include <vector>

#include "base/records/DocumentRecords.h"
#include "einvoice/core/Tq4Ext.h"

namespace zk::einvoice {

// The most lines an e-invoice takes (an invoice holds at most 999 positions).
inline constexpr int kMaxZeilen = 999;

// The line of one printed position, or nothing (see above). `ustProzent` is
// the percent of the position's VAT group.
std::optional<ERechnungPosition> PositionZuZeile(const GLTyp::PosSatz& position, double zeilenbetrag,
                                                 double ustProzent);

// The lines of one invoice: emptied when an invoice starts, one line per
// printed position up to kMaxZeilen.
class ERechnungZeilen {
public:
    void Leeren() {
        zeilen_.clear();
        anzahl_ = 0;
    }
    void Aufnehmen(const GLTyp::PosSatz& position, double zeilenbetrag, double ustProzent);
    // The positions counted (also those beyond kMaxZeilen, which got no line).
    int Anzahl() const { return anzahl_; }
    // The lines to hand over: empty when the count is beyond kMaxZeilen.
    std::vector<ERechnungPosition> Zeilen() const;

private:
    std::vector<ERechnungPosition> zeilen_;
    int anzahl_ = 0;
};

}  // namespace zk::einvoice
