// The logic of the auxiliary calculation sheet Tq4BerFrm: up to 50
// expression lines whose values add up to the sheet's result.
//
// Lines come in and go back packed (52 characters of expression, then the
// value as an 8-byte double, 60 bytes in all). Loaded lines keep their
// stored values until their text is changed; a stored value beyond
// +-1000000000 or not a number is taken as 0.
#pragma once

#include <functional>

#include <QByteArrayList>

#include "formulas/core/Rechenzeilen.h"

class Tq4BerLogik {
public:
    static constexpr int kZeilen = 50;
    static constexpr int kFormelBreite = 52;
    static constexpr int kPackBreite = 60;

    explicit Tq4BerLogik(std::function<double(double)> anzeigeWert);

    FreieFormel::Rechenzeilen& zeilen() { return zeilen_; }
    const FreieFormel::Rechenzeilen& zeilen() const { return zeilen_; }

    // Opening the sheet empties the formula variables.
    static void VariablenLeeren();
    // Puts lines 1 to `anzahl` (index 0 unused) into lines 1 to `anzahl`, unevaluated.
    void Let_SS(const QByteArrayList& zeilen, int anzahl);
    // The lines in use, up to the last one whose text is not empty, packed.
    QByteArrayList Get_SS() const;
    // The sum of the 50 lines.
    double summe() const { return zeilen_.summe(); }

private:
    FreieFormel::Rechenzeilen zeilen_;
};
