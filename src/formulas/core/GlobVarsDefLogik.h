// The logic of the definition window of a quote's global variables,
// GlobVarsDefFrm: up to 30 definitions ("NAME=expression"), evaluated in
// order so that a definition may use the variables defined above it. The
// window does not reset the formula variables.
#pragma once

#include <functional>
#include <vector>

#include "formulas/core/Berechnungszeilen.h"
#include "formulas/core/Rechenzeilen.h"

class GlobVarsDefLogik {
public:
    GlobVarsDefLogik(int anzahl, std::function<double(double)> anzeigeWert);

    FreieFormel::Rechenzeilen& zeilen() { return zeilen_; }
    const FreieFormel::Rechenzeilen& zeilen() const { return zeilen_; }

    // Puts the definitions of rows 1 to n (row 0 unused) into the lines,
    // each evaluated right after it is placed; the values are not read.
    void GlobVarsTab(const std::vector<Berechnungszeilen::Zeile>& tabelle);
    // Rows 1 to the line count: the definitions and their values (row 0 empty).
    std::vector<Berechnungszeilen::Zeile> tabelle() const;
    // Leaving line i: evaluate it, then every line in order.
    void zeileVerlassen(int i);

private:
    FreieFormel::Rechenzeilen zeilen_;
};
