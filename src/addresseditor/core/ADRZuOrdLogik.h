// The assignments dialog without widgets: the lines of one section of the
// assignment table with their choices, the ten choice numbers handed in, the
// line values the user picks, and the numbers handed back on closing.
#pragma once

#include <array>

#include <QList>
#include <QString>

#include "addresses/core/ADRZuordnung.h"

class ADRZuOrdLogik {
public:
    // The lines of `zeilen` (at most 10 are used) with the numbers `pZuo[1..10]`.
    ADRZuOrdLogik(QList<ADRZuordnung::ZuordZeile> zeilen, const std::array<qint16, 11>& pZuo);

    const QList<ADRZuordnung::ZuordZeile>& Zeilen() const { return zeilen_; }
    // The value of line i (1..), empty when none is chosen.
    QString Wert(int i) const;
    void WertSetzen(int i, const QString& wert);
    // The numbers to hand back: with `ok` from the line values, else those handed in.
    std::array<qint16, 11> Ergebnis(bool ok) const;

private:
    QList<ADRZuordnung::ZuordZeile> zeilen_;
    std::array<qint16, 11> pZuo_{};
    QList<QString> werte_;  // index 0 is line 1
};
