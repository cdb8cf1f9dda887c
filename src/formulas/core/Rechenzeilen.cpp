/*
 * Keeps a fixed number of formula lines and has FormelRechnen compute their values. Placing a line
 * with setzen does not evaluate it; auswerten does, with the one action chosen at construction.
 * Inserting and deleting both keep the line count, and neither re-evaluates the lines that move.
 */
#include "formulas/core/Rechenzeilen.h"

#include <cmath>

#include "formulas/core/FormelRechnen.h"

namespace FreieFormel {

Rechenzeilen::Rechenzeilen(int anzahl, qint16 aktion, std::function<double(double)> anzeigeWert)
    : zeilen_(static_cast<std::size_t>(std::max(anzahl, 0))),
      aktion_(aktion),
      anzeigeWert_(std::move(anzeigeWert)) {}

// An i outside 1 to anzahl() makes at() throw, here and in auswerten.
void Rechenzeilen::setzen(int i, const QString& formel, const QString& bezug, double wert) {
    Rechenzeile& z = zeilen_.at(static_cast<std::size_t>(i - 1));
    z.formel = formel;
    z.bezug = bezug;
    z.wert = wert;
    z.fehler = false;
}

void Rechenzeilen::auswerten(int i) {
    Rechenzeile& z = zeilen_.at(static_cast<std::size_t>(i - 1));
    // The service takes its text by reference, so it gets a copy and the stored formula stays as
    // typed.
    QString text = z.formel;
    double ergebnis = 0;
    qint16 code = 0;
    FormelRechnen(aktion_, text, ergebnis, 2, code);
    z.wert = anzeigeWert_ ? anzeigeWert_(ergebnis) : ergebnis;
    z.fehler = code > 0;
}

void Rechenzeilen::alleAuswerten() {
    for (int i = 1; i <= anzahl(); ++i) auswerten(i);
}

bool Rechenzeilen::textUebernehmen(int i, const QString& text) {
    Rechenzeile& z = zeilen_.at(static_cast<std::size_t>(i - 1));
    const bool anders = text.trimmed() != z.formel.trimmed();
    // Stored even when only outer blanks differ; value and error mark then stay as they were.
    z.formel = text;
    if (anders) auswerten(i);
    return anders;
}

bool Rechenzeilen::einfuegenMoeglich() const {
    if (zeilen_.empty()) return false;
    const Rechenzeile& letzte = zeilen_.back();
    return letzte.formel.isEmpty() && std::fabs(letzte.wert) < 0.0001;
}

bool Rechenzeilen::einfuegen(int i) {
    if (i < 1 || i > anzahl() || !einfuegenMoeglich()) return false;
    // Dropping the last line first keeps the count; for i equal to the old count the insertion
    // point is then the end.
    zeilen_.pop_back();
    zeilen_.insert(zeilen_.begin() + (i - 1), Rechenzeile{});
    return true;
}

void Rechenzeilen::loeschen(int i) {
    if (i < 1 || i > anzahl()) return;
    zeilen_.erase(zeilen_.begin() + (i - 1));
    zeilen_.push_back({});
}

double Rechenzeilen::summe(int bis) const {
    // A `bis` beyond the last line is cut to the line count.
    const int n = bis > 0 ? std::min(bis, anzahl()) : anzahl();
    double s = 0;
    for (int i = 0; i < n; ++i) s += zeilen_[static_cast<std::size_t>(i)].wert;
    return s;
}

}  // namespace FreieFormel
