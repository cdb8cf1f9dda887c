/*
 * Builds candidate prices in turn and returns the first that ZeilenBetrag recomputes to the
 * printed cents; the fallbacks with an allowance or charge take the difference itself, so they
 * return unchecked. One ZeilenPreis is reused across the attempts, so each must clear what the
 * last one left. The result also depends on the current project's amount mode.
 */
#include "einvoice/core/ZeilenPreis.h"

#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/Rounding.h"
#include "documents/core/PositionBetrag.h"

namespace ZeilenPreisDetail {

constexpr double kRabattNull = 0.0001;

double Cent(double wert) {
    const double r = BIBModul01::RundenKaufm(wert, 2);
    // Turns a negative zero into plain 0.
    return r == 0 ? 0.0 : r;
}

bool Gleich(double a, double b) { return std::llround(a * 100.0) == std::llround(b * 100.0); }

}  // namespace ZeilenPreisDetail

namespace zk::einvoice {

double Vierstellig(double wert) {
    const double r = BIBModul01::RundenKaufm(wert, 4);
    return r == 0 ? 0.0 : r;
}

double ZeilenBetrag(const ZeilenPreis& p) {
    namespace D = ZeilenPreisDetail;
    const double basis = p.basisMenge > 0 ? p.basisMenge : 1.0;
    return D::Cent(D::Cent(p.menge * p.preis / basis) - p.nachlass);
}

ZeilenPreis ZeilenPreisBilden(double menge, double ep, double rab, double betrag) {
    namespace D = ZeilenPreisDetail;
    // A net price is never negative: a credit line counts its quantity down.
    const double vorzeichen = ep < 0 ? -1.0 : 1.0;
    ZeilenPreis z;
    // The sign moves from price to quantity: 1 x -5 becomes -1 x 5.
    z.menge = Vierstellig(vorzeichen * menge);
    const double brutto = Vierstellig(vorzeichen * ep);
    const bool rabatt = std::fabs(rab) > D::kRabattNull;
    const double netto =
        Vierstellig(zk::currentProject().gRabBerArt == 1 ? vorzeichen * modZk4_01::NettoEinheitspreis(ep, rab)
                                                         : brutto - brutto / 100.0 * rab);
    const auto passt = [&](const ZeilenPreis& p) { return D::Gleich(ZeilenBetrag(p), betrag); };

    z.preis = netto;
    if (rabatt && brutto > netto) z.bruttoPreis = brutto;
    if (passt(z)) return z;

    z.bruttoPreis.reset();
    if (rabatt) {
        // The gross price, and the discount as what it takes off the line.
        z.preis = brutto;
        z.bruttoPreis = brutto;
        // Outside mode 1, 1000 x 1.23456 less 3 % printed as 1197.52: net 1.1976 gives 1197.60, so
        // gross 1.2346 gives 1234.60 and the allowance is 37.08.
        z.nachlass = D::Cent(D::Cent(z.menge * brutto) - betrag);
        return z;
    }
    if (z.menge != 0) {
        z.preis = Vierstellig(std::fabs(betrag / z.menge));
        if (passt(z)) return z;
    }
    // Price and base are both positive, so only the quantity's sign can carry the amount's.
    if (z.menge != 0 && (betrag == 0 || (betrag > 0) == (z.menge > 0))) {
        z.preis = std::fabs(betrag);
        z.basisMenge = std::fabs(z.menge);
        if (passt(z)) return z;
    }
    // What is left of the rounding is a line charge or allowance.
    z.preis = brutto;
    z.basisMenge = 0;
    // With quantity 0 this is the negated amount, a charge when the amount is positive.
    z.nachlass = D::Cent(D::Cent(z.menge * brutto) - betrag);
    return z;
}

}  // namespace zk::einvoice
