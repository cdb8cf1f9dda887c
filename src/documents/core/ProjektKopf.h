// The project header as the program uses it: the settings of records 2 to 4
// of the quote file <project>.Z5A (ProjectHeaderRecords.h). Reading corrects
// out-of-range values; a header of zero bytes reads as 2 decimals, amount
// mode 1, "EUR" and the link off.
#pragma once

#include <QByteArray>
#include <QString>

#include "base/records/ProjectHeaderRecords.h"

namespace modZk4_01 {

struct ProjektKopf {
    qint16 nk = 2;         // decimals of the amounts, at least 2
    qint16 rabBerArt = 1;  // amount mode 1 or 2
    QString waehrung = QStringLiteral("EUR");
    bool dokuSys = false;   // the switch as stored (non-zero is on)
    QString strukturDatei;  // record 3, trimmed
    QString zielordner;     // record 4, trimmed

    // Reads the fields with the corrections of the header's rules.
    static ProjektKopf fromRecords(const QByteArray& satz2, const QByteArray& satz3, const QByteArray& satz4);
};

}  // namespace modZk4_01
