// The printout of a data-check list through the print engine (on screen or
// printer as the user's print settings say): one line a finding, the
// customer's match in bold at the left, the finding beside it, under the
// check's title. The customer module editor's data checks and the
// maintenance invoice run print their findings with it.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace zk::print {
class PrintEngine;
}

namespace zk::intern {

// Prints `befunde` (match, finding) with `pp` under `titel`; false when the
// document could not be started and nothing was printed.
bool BefundlisteDrucken(zk::print::PrintEngine& pp, const QString& titel,
                        const QList<QPair<QString, QString>>& befunde);

}  // namespace zk::intern
