#include "formulas/core/FormelDirekt.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "formulas/core/FormelAuswertung.h"
#include "formulas/core/FormelFunktionen.h"
#include "formulas/core/FormelZiffern.h"
#include "formulas/core/FuenfzehnStellen.h"

namespace FormelDirektDetail {

using FreieFormel::ZahlLesen;
using FreieFormel::ZahlTextWert;

// Values from this magnitude on have no number text.
constexpr double kGrenze = 1e15;
// Below this magnitude the direct way declines: such values lose digits
// and signs on their way through the text.
constexpr double kKleinste = 1e-250;

using FreieFormel::IstZiffer;
using FreieFormel::kZehner;

// An intermediate value: what the computation gave (the result, when it is
// the last step) and what an operand reads where the rewriting has put its
// number text.
struct Wert {
    double roh = 0;
    double gelesen = 0;
};

// Recursive descent over expression, term, power and factor; every failure
// ends the direct way.
class Leser {
public:
    explicit Leser(QStringView text) : t_(text) {}

    bool ausdruck(Wert& w, int tiefe) {
        if (!term(w, tiefe)) return false;
        while (i_ < t_.size() && (t_[i_] == u'+' || t_[i_] == u'-')) {
            const bool plus = t_[i_++] == u'+';
            Wert r;
            if (!term(r, tiefe)) return false;
            if (!verbinden(w, plus ? w.gelesen + r.gelesen : w.gelesen - r.gelesen)) return false;
        }
        return true;
    }

    bool amEnde() const { return i_ == t_.size(); }

private:
    bool term(Wert& w, int tiefe) {
        if (!potenz(w, tiefe)) return false;
        while (i_ < t_.size() && (t_[i_] == u'*' || t_[i_] == u'/')) {
            const bool mal = t_[i_++] == u'*';
            Wert r;
            if (!potenz(r, tiefe)) return false;
            if (!mal && r.gelesen == 0) return false;
            if (!verbinden(w, mal ? w.gelesen * r.gelesen : w.gelesen / r.gelesen)) return false;
        }
        return true;
    }

    // Powers from left to right. A negative base is declined: the rewriting
    // would join its sign with an operator before it.
    bool potenz(Wert& w, int tiefe) {
        if (!faktor(w, tiefe)) return false;
        while (i_ < t_.size() && t_[i_] == u'^') {
            ++i_;
            Wert r;
            if (!faktor(r, tiefe) || w.gelesen < 0) return false;
            if (!verbinden(w, std::pow(w.gelesen, r.gelesen))) return false;
        }
        return true;
    }

    // The value of the number text of a bracket's result.
    bool klammer(double& gelesen, int tiefe) {
        if (i_ >= t_.size() || t_[i_] != u'(' || tiefe >= kTiefe) return false;
        ++i_;
        Wert innen;
        if (!ausdruck(innen, tiefe + 1) || i_ >= t_.size() || t_[i_] != u')') return false;
        ++i_;
        return ZahlTextWert(innen.roh, gelesen) && Sicher(gelesen);
    }

    // A number, a bracket or a function of a bracket; the value of the last
    // two is that of their number text.
    bool faktor(Wert& w, int tiefe) {
        if (i_ >= t_.size()) return false;
        const QChar c = t_[i_];
        if (IstZiffer(c) || c == u'.') return zahl(w);
        if (c == u'(') {
            double gelesen = 0;
            if (!klammer(gelesen, tiefe)) return false;
            w = {gelesen, gelesen};
            return true;
        }
        return FreieFormel::IstBuchstabe(c) && funktion(w, tiefe);
    }

    // A function's name and its bracket.
    bool funktion(Wert& w, int tiefe) {
        const QStringView rest = t_.mid(i_);
        for (const FreieFormel::Funktion& f : FreieFormel::kFunktionen) {
            if (!rest.startsWith(f.name)) continue;
            i_ += f.name.size();
            double argument = 0, wert = 0, gelesen = 0;
            if (!klammer(argument, tiefe) || FreieFormel::FunktionsWert(f.fn, argument, wert) != 0)
                return false;
            if (!Sicher(wert) || !ZahlTextWert(wert, gelesen)) return false;
            w = {gelesen, gelesen};
            return true;
        }
        return false;
    }

    // A number of digits with at most one point and a digit after it.
    bool zahl(Wert& w) {
        // The digits as ZahlLesen reads them: while they stay below 2^53 a
        // single division by a power of ten gives the nearest double.
        const qsizetype anfang = i_;
        std::uint64_t einheiten = 0;
        bool genau = true;
        const auto ziffern = [&] {
            const qsizetype von = i_;
            for (; i_ < t_.size() && IstZiffer(t_[i_]); ++i_) {
                einheiten = einheiten * 10 + (t_[i_].unicode() - u'0');
                genau = genau && einheiten < (std::uint64_t{1} << 53);
            }
            return i_ - von;
        };
        ziffern();
        qsizetype nachkomma = 0;
        if (i_ < t_.size() && t_[i_] == u'.') {
            ++i_;
            nachkomma = ziffern();
            if (nachkomma == 0) return false;
        } else if (i_ == anfang) {
            return false;
        }
        const double zahl = genau && nachkomma <= 22 ? static_cast<double>(einheiten) / kZehner[nachkomma]
                                                     : ZahlLesen(t_.mid(anfang, i_ - anfang));
        if (!Sicher(zahl)) return false;
        w = {zahl, zahl};
        return true;
    }

    // `roh` becomes the value; as an operand it is read from its number text.
    static bool verbinden(Wert& w, double roh) {
        double gelesen = 0;
        if (!Sicher(roh) || !ZahlTextWert(roh, gelesen)) return false;
        w = {roh, gelesen};
        return true;
    }

    static bool Sicher(double v) {
        const double b = std::fabs(v);
        return b < kGrenze && (b == 0 || b >= kKleinste);
    }

    static constexpr int kTiefe = 200;
    QStringView t_;
    qsizetype i_ = 0;
};

}  // namespace FormelDirektDetail

namespace FreieFormel {

bool ZahlTextWert(double wert, double& gelesen) {
    using namespace FormelDirektDetail;
    const double betrag = std::fabs(wert);
    if (!(betrag < kGrenze)) return false;
    if (wert == std::trunc(wert)) {
        gelesen = wert == 0 ? 0.0 : wert;  // "0" for either zero
        return true;
    }
    // A value of at most 15 digits and three decimals: its number text
    // holds those digits, which read back as the value.
    for (int k = 1; k <= 3; ++k) {
        const double m = betrag * kZehner[k];
        if (m >= kGrenze) break;
        const auto einheiten = static_cast<long long>(m + 0.5);
        if (static_cast<double>(einheiten) / kZehner[k] == betrag) {
            gelesen = wert;
            return true;
        }
    }
    // The 15 digits read back: one division of exact doubles.
    std::uint64_t ziffern = 0;
    int exponent = 0;
    switch (FuenfzehnStellen::Runden(betrag, ziffern, exponent)) {
        case FuenfzehnStellen::Ergebnis::Ziffern: {
            const double w = static_cast<double>(ziffern) / kZehner[14 - exponent];
            gelesen = wert < 0 ? -w : w;
            return true;
        }
        case FuenfzehnStellen::Ergebnis::OhneText: return false;
        case FuenfzehnStellen::Ergebnis::Allgemein: break;
    }
    const QString text = ZahlAlsText(wert);
    if (text.isEmpty()) return false;
    gelesen = ZahlLesen(text);
    return true;
}

bool DirektAuswerten(QStringView text, double& ergebnis) {
    FormelDirektDetail::Leser leser(text);
    FormelDirektDetail::Wert w;
    if (!leser.ausdruck(w, 0) || !leser.amEnde()) return false;
    ergebnis = w.roh;
    return true;
}

}  // namespace FreieFormel
