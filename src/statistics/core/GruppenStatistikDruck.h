// The statistics by goods group or cost type: the work file's group records
// as a two-level list (customers then groups, or groups then customers) with
// optional group headers and sums, detail lines and purchase-price columns,
// and the grand total; with the workbook, one row per outer group sum.
#pragma once

#include <QList>
#include <QString>

#include "statistics/core/StatistikGruppen.h"

namespace zk::print {
class PrintEngine;
}

namespace zk::statistics {

class StatistikArbeitsdatei;
class StatistikBlatt;

struct GruppenDruckAuftrag {
    QString aktion;        // kind letter
    QString notiz;         // note printed at the top
    qint32 dokumente = 0;  // documents the collection took
    bool kostenarten = false;
    bool kundenZuerst = false;
    bool gruppensummen = false, detail = false, ekPreis = false;
    int ausgabe = 1;  // StartDoc's mode: 0 printer, 1 the viewer
};

// The title: "Rechnungsstatistik - Kostenarten" and so on.
QString GruppenTitel(const GruppenDruckAuftrag& a);

// Prints on a new document of `pp` with the group table `gruppen` (the
// caller refuses a run without one); `blatt` (when given) receives the
// rows. False when no document started.
bool GruppenStatistikDrucken(zk::print::PrintEngine& pp, StatistikArbeitsdatei& datei,
                             const GruppenDruckAuftrag& auftrag, const QList<StatistikGruppe>& gruppen,
                             StatistikBlatt* blatt);

}  // namespace zk::statistics
