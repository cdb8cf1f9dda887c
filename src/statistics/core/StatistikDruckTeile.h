// The pieces both statistics printouts share: the note block at the top of
// the list, the window's page-end handling and the legend of the article
// statistics, "Leg_Zk4_Stat1", painted by the list-legend painter.
#pragma once

#include <QString>

namespace zk::print {
class PrintEngine;
}

namespace zk::statistics {

inline constexpr char kLegendeArtikel[] = "Leg_Zk4_Stat1";

// "Notiz : <note>" when the note is not blank, then "Anzahl der ausgewählten
// <documents> : <count>", at x 0.
void NotizDrucken(zk::print::PrintEngine& pp, const QString& notiz, const QString& aktion, qint32 dokumente);

// The legend "Leg_Zk4_Stat1" of a page of kind `seitenArt` (only kind 0):
// 8 pt underlined at y 10 of reference 2, two lines, then the underline off.
void LegendeArtikelMalen(zk::print::PrintEngine& pp, int seitenArt);

// Registers the legend with the list-legend painter's table.
void LegendenAnmelden();

}  // namespace zk::statistics
