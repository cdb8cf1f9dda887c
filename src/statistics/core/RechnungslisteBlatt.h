// The invoice list as a workbook: the list as the user sees it
// ("Zk4Rechnungsliste.xlsx": all rows, or only the marked ones when more
// than one is marked) and, in the maker-internal mode, every invoice header
// of the file ("Zk4Rechnungsliste_Intern.xlsx"). Amounts are numbers, dates
// date cells, every other column text, so leading zeros survive.
#pragma once

#include <QString>

#include "base/workbook/Workbook.h"
#include "statistics/core/StatistikBlatt.h"

namespace zk::grid {
class GridModel;
}

namespace zk::statistics {

// The sheet of the list `liste` (22 columns; its 23rd, the record number, is
// left out). The list's year-first date texts become dates; "storno" stays.
zk::workbook::Sheet RechnungslisteBlatt(zk::grid::GridModel& liste);

// The sheet of every invoice of the open invoice file `kopfKanal` (records 6
// to `letzter`) with their customer data from the open `.Z5F` `folgeKanal`.
zk::workbook::Sheet RechnungslisteInternBlatt(qint16 kopfKanal, qint32 letzter, qint16 folgeKanal,
                                              qint32& hoechster);

// Writes `blatt` as `name` (".xlsx") into `ordner`. The message names the
// file ("Die Rechnungsliste wurde nach ... exportiert!") or gives the reason;
// an old file stays as it was when the write fails.
BlattErgebnis RechnungslisteSchreiben(const zk::workbook::Sheet& blatt, const QString& ordner,
                                      const QString& name);

}  // namespace zk::statistics
