// The take-over of a generation-2 price list: the articles of its .ZS with
// their long texts and notes from the .ZSF, and its discount groups from
// the .RAB, become a current price list (.ZMP and .ZMF) of the same name in
// the projects folder.
//
// The generation-2 record n becomes record n of the new list. Its articles
// are kept sorted by number, as the article search needs: when the old
// records were not in that order, the new list is sorted afterwards.
#pragma once

#include <QString>

namespace zk::pricelist {

// What became of a conversion.
enum class Zk2Ergebnis { Konvertiert, Abgelehnt, Fehlgeschlagen };

// The article date of a generation-2 record: day, month and two-digit year
// (below 80 in this century, else in the last); 0 for no valid date.
qint16 Zk2Datum(const QString& tag, const QString& monat, const QString& jahr);

// Converts the list whose article file is `zs` into the list `ziel` (path
// without extension). Refused with a message when the target .ZMP holds an
// article already; a source that cannot be read and a write that failed are
// said too (the storage layer has named the cause of the latter).
Zk2Ergebnis Zk2PreislisteUebernehmen(const QString& zs, const QString& ziel);

}  // namespace zk::pricelist

namespace modZk4_01 {

// Datenaustausch -> "Zk2 &Preisliste konvertieren": asks for the .ZS in the
// generation-2 data folder and converts it into the projects folder.
void Zk2PreislisteKonvertieren();

}  // namespace modZk4_01
