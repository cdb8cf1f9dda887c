// The logic of the quantity calculation window Tq4BermGlVarsFrm: the lines
// of a quote position's quantity, evaluated with the quote's global
// variables, their sum, the quantity reserve and the rounded total.
#pragma once

#include <functional>
#include <vector>

#include "formulas/core/Berechnungszeilen.h"
#include "formulas/core/Rechenzeilen.h"

class Tq4BermGlVarsLogik {
public:
    Tq4BermGlVarsLogik(int anzahl, std::function<double(double)> anzeigeWert);

    FreieFormel::Rechenzeilen& zeilen() { return zeilen_; }
    const FreieFormel::Rechenzeilen& zeilen() const { return zeilen_; }

    // The global variables (rows 1 to n of the table, row 0 unused): the
    // window's copy up to the last definition that is not blank, then the
    // formula variables reset and each definition stored in order.
    void GlobVarsTab(const std::vector<Berechnungszeilen::Zeile>& tabelle);
    const std::vector<Berechnungszeilen::Zeile>& globale() const { return globale_; }
    // The calculation lines (rows 1 to n; row 0 unused), each evaluated.
    void HlfBerTab(const std::vector<FreieFormel::Rechenzeile>& tabelle);

    // The total: the sum with the reserve in percent, rounded by the choice
    // (0 to 3: "2", "1", "0", "D"); with `mitReserve` false the sum itself.
    double gesamt(double reserve, int rundung, bool mitReserve) const;
    // The decimals text of a rounding choice.
    static QString RundungsText(int rundung);
    // The name a chosen global definition gives: the text before its first
    // "=" when that stands at position 2 or later; empty otherwise.
    static QString NameAusDefinition(const QString& definition);

private:
    FreieFormel::Rechenzeilen zeilen_;
    std::vector<Berechnungszeilen::Zeile> globale_;
};
