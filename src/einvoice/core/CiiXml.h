// The XML of an e-invoice: EN 16931 in the syntax of UN/CEFACT's Cross
// Industry Invoice (the schema's D16B form), at the conformance level
// EN 16931, as the hybrid PDF carries it.
#pragma once

#include <QByteArray>

#include "einvoice/core/ERechnungDaten.h"

namespace zk::einvoice {

// The invoice as UTF-8 XML with its declaration.
QByteArray CiiXml(const ERechnung& rechnung);

}  // namespace zk::einvoice
