// The group table of the statistics: the goods groups or cost types of the
// current price list, number and name in chain order, and the name of a
// group number as the printouts show it.
#pragma once

#include <QList>
#include <QString>

namespace zk::statistics {

struct StatistikGruppe {
    qint16 nr = 0;
    QString name;
};

// The goods groups (chain "w") or cost types ("k") of the price list
// `preisliste` (path without extension); empty when it has none or cannot
// be read (the storage layer reports its failures).
QList<StatistikGruppe> GruppenLaden(const QString& preisliste, bool kostenarten);

// "nicht zugewiesen" for 0, else the name of the first entry with the
// number, empty for a number the table lacks.
QString GruppenName(const QList<StatistikGruppe>& tabelle, qint16 nr);

}  // namespace zk::statistics
