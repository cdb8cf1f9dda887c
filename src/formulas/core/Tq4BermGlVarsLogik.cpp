/*
 * Evaluates calculation lines against a set of global definitions and turns their sum into a total
 * with a percentage reserve. The variables live in the formula service and not in this object, so
 * GlobVarsTab has to run before HlfBerTab, which evaluates each line as soon as it is set.
 * Replacing the definitions later does not re-evaluate lines that are already in place.
 */
#include "formulas/core/Tq4BermGlVarsLogik.h"

#include "base/core/Rounding.h"
#include "formulas/core/FormelRechnen.h"

Tq4BermGlVarsLogik::Tq4BermGlVarsLogik(int anzahl, std::function<double(double)> anzeigeWert)
    : zeilen_(anzahl, FreieFormel::FormelAktion::Auswerten, std::move(anzeigeWert)) {}

void Tq4BermGlVarsLogik::GlobVarsTab(const std::vector<Berechnungszeilen::Zeile>& tabelle) {
    std::size_t n = 0;  // the last row with a definition
    // The test lowers i after comparing, so the body sees size - 1 down to 1; an empty table stops
    // at once.
    for (std::size_t i = tabelle.size(); i-- > 1;)
        if (!tabelle[i].formel.trimmed().isEmpty()) {
            n = i;
            break;
        }
    globale_.clear();
    if (n > 0) globale_.assign(tabelle.begin() + 1, tabelle.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    QString text;
    double ergebnis = 0;
    qint16 code = 0;
    FreieFormel::FormelRechnen(FreieFormel::FormelAktion::Leeren, text, ergebnis, 2, code);
    for (const auto& g : globale_) {
        text = g.formel;
        FreieFormel::FormelRechnen(FreieFormel::FormelAktion::Zuweisen, text, ergebnis, 2, code);
    }
}

void Tq4BermGlVarsLogik::HlfBerTab(const std::vector<FreieFormel::Rechenzeile>& tabelle) {
    for (std::size_t i = 1; i < tabelle.size() && static_cast<int>(i) <= zeilen_.anzahl(); ++i) {
        const int zeile = static_cast<int>(i);
        zeilen_.setzen(zeile, tabelle[i].formel, tabelle[i].bezug, 0);
        zeilen_.auswerten(zeile);
    }
}

double Tq4BermGlVarsLogik::gesamt(double reserve, int rundung, bool mitReserve) const {
    const double s = zeilen_.summe();
    if (!mitReserve) return s;
    // A reserve of 10 on a sum of 250 gives 10 * 2.5 + 250 = 275 before rounding.
    const double t = reserve * BIBModul01::SichereDivision(s, 100).toDouble() + s;
    return BIBModul01::RundenNachText(t, RundungsText(rundung));
}

QString Tq4BermGlVarsLogik::RundungsText(int rundung) {
    switch (rundung) {
        case 1: return QStringLiteral("1");
        case 2: return QStringLiteral("0");
        case 3: return QStringLiteral("D");
        default: return QStringLiteral("2");
    }
}

QString Tq4BermGlVarsLogik::NameAusDefinition(const QString& definition) {
    const qsizetype gleich = definition.indexOf(u'=');
    // "=5" gives no name, "A=2" gives "A".
    return gleich >= 1 ? definition.left(gleich) : QString();
}
