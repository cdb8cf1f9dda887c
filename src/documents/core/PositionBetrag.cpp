/*
 * Computes a position's amount, cost and discount, and the unit price and wage split that go with
 * them. All three calculations take their decimals from the current project at each call, so a
 * changed setting applies from the next call on. Only RechneZkBetrag checks for overflow: its
 * steps throw a private type that it catches itself.
 */
#include "documents/core/PositionBetrag.h"

#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/Rounding.h"
#include "base/diag/ErrorReport.h"

namespace modZk4_01 {

namespace PositionBetragDetail {

// The run-time error of an arithmetic overflow.
constexpr long kUeberlauf = 6;

// Carries no data; it only leads from a failed step to the catch block.
struct Ueberlauf {};

// Stops infinity and also NaN, such as infinity minus infinity.
double Endlich(double x) {
    if (!std::isfinite(x)) throw Ueberlauf{};
    return x;
}

// The project's decimals of amounts, at least 2.
qint16 Nachkommastellen() { return std::max<qint16>(zk::currentProject().gProjNk, 2); }

}  // namespace PositionBetragDetail

double NettoEinheitspreis(double ep, double rab) {
    return BIBModul01::RundenKaufm(ep - ep / 100.0 * rab, PositionBetragDetail::Nachkommastellen());
}

// Lohn 10, sonst 20 and preis 20 give sonst 13.33 and lohn 6.67 at two decimals. Parts that cancel
// out, like 5 and -5, come back unchanged, since dividing by their sum would fail.
PreisAnteile AnteileZumPreis(double lohn, double sonst, double preis) {
    const double vorher = lohn + sonst;
    if (std::fabs(vorher) < 1e-9) return {lohn, sonst};
    const qint16 nk = PositionBetragDetail::Nachkommastellen();
    PreisAnteile a;
    a.sonst = BIBModul01::RundenKaufm(sonst * preis / vorher, nk);
    a.lohn = BIBModul01::RundenKaufm(preis - a.sonst, nk);
    return a;
}

void RechneZkBetrag(const QString& wp, double menge, double ep, double rab, double ekPreis, double& betrag,
                    double& kosten, QVariant& rabattBetrag) {
    namespace D = PositionBetragDetail;
    // The rounding of RundenNachText with the project's decimals as its text.
    const qint16 nk = D::Nachkommastellen();
    const auto r = [nk](double x) { return D::Endlich(BIBModul01::RundenKaufm(D::Endlich(x), nk)); };
    try {
        if (wp == QLatin1String("W")) {
            betrag = 0;
            kosten = 0;
        } else {
            const double d = D::Endlich(BIBModul01::SichereDivision(ep, 100.0).toDouble() * rab);
            // Ep 1.99, rab 10 and menge 100 make d 0.199. Mode 1 gives 1.79 x 100 = 179.00 and
            // discount 20.00, mode 2 gives 179.10 and 19.90.
            switch (zk::currentProject().gRabBerArt) {
                case 1:
                    betrag = D::Endlich(r(ep - d) * menge);
                    kosten = D::Endlich(menge * ekPreis);
                    rabattBetrag = D::Endlich(r(d) * menge);
                    break;
                case 2:
                    betrag = r((ep - d) * menge);
                    kosten = D::Endlich(menge * ekPreis);
                    rabattBetrag = r(d * menge);
                    break;
                default:
                    betrag = 0;
                    kosten = 0;
                    break;
            }
        }
        // Mode 1 needs this because a fractional quantity brings new decimals: 1.79 x 0.333
        // becomes 0.60.
        betrag = r(betrag);
        kosten = r(kosten);
    } catch (const D::Ueberlauf&) {
        BIBModul01::GlobalErrorMessage(D::kUeberlauf, QStringLiteral("Überlauf"),
                                       QStringLiteral("RechneZkBetrag"));
        // The overflow may come after betrag was set, so all three results are reset together.
        betrag = 0;
        kosten = 0;
        rabattBetrag = QVariant(qint16(0));
    }
}

}  // namespace modZk4_01
