// The pages of a letter on the print engine: the document's paper and its
// margins, set before the run starts.
#pragma once

#include <QString>

#include "richtext/core/RtfDocumentProps.h"

namespace zk::print {
class PrintEngine;
}

namespace zk::textserver {

// Tenths of a millimetre of `twips`.
inline double TwipsToTenthsMm(int twips) { return twips * 254.0 / 1440.0; }

// Sets the paper and margins of `page` on `engine` and starts its run in
// `mode` (PrintEngine::StartDoc); false when the run did not start.
bool LayOutPages(zk::print::PrintEngine& engine, const zk::rtf::PageSetup& page, const QString& title,
                 int mode);

}  // namespace zk::textserver
