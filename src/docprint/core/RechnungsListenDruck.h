// The invoice list printouts of the invoice list window: the one-line list
// with net amounts and the two-line list, both landscape "Rechnungsliste"
// lists built from the cell texts of the list's grid, with a totals line.
// Cancelled invoices ("storno" in the planned-payment cell) show their
// amounts in parentheses and stay out of the totals; hidden rows never
// print.
#pragma once

#include <QString>

#include "docprint/core/ListenZeilen.h"

namespace zk::grid {
class GridModel;
}

namespace zk::docprint {

enum class RechnungsListe { Einzeilig = 0, Zweizeilig = 1 };

// Prints `art` over the rows of the invoice list `liste` to the viewer
// (`bildschirm`) or the printer; `kanal` is the open invoice file, whose
// headers give the one-line list's VAT rates.
void RechnungslisteDrucken(const zk::grid::GridModel& liste, RechnungsListe art, bool bildschirm,
                           qint16 kanal);

}  // namespace zk::docprint
