// One run of the statistics print dialog without its widgets: the work file
// of the mode, the collection, the printout of the mode, the workbook, and
// the messages the user gets afterwards.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "statistics/core/StatistikDrLogik.h"

namespace zk::grid {
class GridModel;
}

namespace zk::statistics {

struct StatistikLaufAuftrag {
    QString aktion;  // kind code
    QString notiz;
    int ausgabe = 1;  // StartDoc's mode: 0 printer, 1 viewer, 3 kept (tests)
};

struct Meldung {
    QString text;
    int stil = 0;  // message-box style
    QString titel;
};

struct StatistikLaufErgebnis {
    qint32 saetze = 0, dokumente = 0;
    bool gedruckt = false;
    QString aktion;            // the letter the collection left
    QList<Meldung> meldungen;  // in the order they are shown
    QString exceldatei;        // the workbook written
};

// Why a run over the marked rows of `grid` by the options of `logik` cannot
// go, before anything is collected: the goods-group or cost-type printout of
// a price list that defines none (the message says where they are defined).
// Nothing when it can go, or when no row is marked (the run says that); on
// a refusal the dialog stays open with its entries.
std::optional<Meldung> StatistikAblehnung(const zk::grid::GridModel& grid, const StatistikDrLogik& logik);

// Collects the marked rows of `grid` by the options of `logik`, prints on
// the screen or the printer and writes the workbook when asked. The work
// file exists only during the run.
StatistikLaufErgebnis StatistikLaufen(zk::grid::GridModel& grid, const StatistikDrLogik& logik,
                                      const StatistikLaufAuftrag& auftrag);

}  // namespace zk::statistics
