// The rows and the carrier data the validation window shows, and the texts
// the validation printout shares with it: the severity word, the LV kind of
// a carrier and its date with the weekday.
#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QString>

#include "a2063/library/AbfComTypes.h"

namespace ValidationLogik {

// One row of the window: which list, the severity word and the texts.
struct Zeile {
    QString liste;
    QString schwere;
    QString text, bezug, zusatz, stelle;
};

// The internal results, then the schema results, each in list order.
std::vector<Zeile> Zeilen(const zk::a2063::AbfComValidationResults* ergebnisse);

// The data of the validated carrier; nothing without a phase or carrier data.
struct Datentraeger {
    QString dateiname, datum, programm, lvArt;
};
std::optional<Datentraeger> DatentraegerAngaben(const zk::a2063::AbfComPhase* ph);

// The location number of an internal result: "SVB" for a location holding
// ".SVB." in any case, else its bracketed parts joined by "." ("[1]/[02]/
// [015A]" gives "1.02.015A"); "" without brackets.
QString StellenNummer(const QString& stelle);

// "Fehler" for 0, "Warnung" for 1, "" for any other severity.
QString SchwereWort(qint32 schwere);
// The text of the LV kind 0 to 10 of a carrier; "" for any other.
QString LVArtText(qint32 art);
// The date with its weekday ("Dienstag, 05.03.2024"); "" for no date.
QString DatumMitWochentag(const QDate& datum);

}  // namespace ValidationLogik
