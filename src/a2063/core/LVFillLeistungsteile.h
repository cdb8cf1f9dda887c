// The header's service-part table and its table of conversion percentages,
// built from the two tables the project supplies, with the start month of
// each group of percentages from group "L" of the project's search table.
#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// One entry of the project's service-part table.
struct LeistungsteilQuelle {
    QString nummer;  // 2 characters, numeric
    QString name;    // 40 characters
};

// One entry of the project's conversion table: a group (`gruppe` 1 or more,
// `nummerFeld` its period as a 2-byte little-endian integer) or a rate of
// the group before it (`nummerFeld` its number as text).
struct UmrechnungQuelle {
    qint16 gruppe = 0;
    QString name;  // "AMF..." in the first entry: a heading
    QByteArray nummerFeld;
    QList<double> prozente;
};

struct LeistungsteilQuellen {
    std::vector<LeistungsteilQuelle> leistungsteile;
    std::vector<UmrechnungQuelle> umrechnung;
};

// The day the period `periode` starts as "YYYY.MM.DD", or empty when the
// search table has no such period.
using ZeitraumBeginn = std::function<QString(int periode)>;

// Replaces the header's service-part table and adds the groups of
// conversion rates (a table of two entries or more; the header's
// conversion table made when it has none). Empty, or the fault that ends
// the fill: a service part without a numeric number, a rate before the
// first group.
QString LeistungsteileUndUmrechnung(AbfComHeader& kopf, const LeistungsteilQuellen& quellen, bool exportPA,
                                    const ZeitraumBeginn& beginn);

// The start of period `periode` in group "L" of the search table open on
// `kanal` (records up to `letzter`).
QString ZeitraumBeginnAusSuchTabelle(qint16 kanal, qint32 letzter, int periode);

}  // namespace zk::a2063
