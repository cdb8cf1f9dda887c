#include "einvoice/core/ERechnungZeilen.h"

#include <cmath>

#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"

namespace zk::einvoice {

std::optional<ERechnungPosition> PositionZuZeile(GLTyp::PosSatz position, double zeilenbetrag,
                                                 bool rabatteDargestellt, double ustProzent) {
    ERechnungPosition zeile;
    zeile.ArtNr = zk::QPTrim(position.ArtNr);
    zeile.Text = zk::QPTrim(position.ArtBez);
    if (zeile.ArtNr.isEmpty() && zeile.Text.isEmpty()) return std::nullopt;
    if (zk::QPTrim(position.Wp).compare(QLatin1String("W"), Qt::CaseInsensitive) == 0) return std::nullopt;
    // With discounts shown the position still holds its discount: the line's
    // price is the price after it, rounded as the printout rounds it.
    if (rabatteDargestellt && std::fabs(position.Rab) > 0.0001)
        position.EP = BIBModul01::RundenNachText(position.EP - position.EP * position.Rab / 100.0, {});
    zeile.Menge = position.Mg;
    zeile.Einheit = zk::QPTrim(position.EH);
    zeile.EP = position.EP;
    zeile.Betrag = zeilenbetrag;
    zeile.UstProzent = ustProzent;
    return zeile;
}

void ERechnungZeilen::Aufnehmen(const GLTyp::PosSatz& position, double zeilenbetrag, bool rabatteDargestellt,
                                double ustProzent) {
    if (zk::QPTrim(position.ArtNr).isEmpty() && zk::QPTrim(position.ArtBez).isEmpty()) return;
    if (++anzahl_ > kMaxZeilen) return;
    if (auto zeile = PositionZuZeile(position, zeilenbetrag, rabatteDargestellt, ustProzent))
        zeilen_.push_back(*zeile);
}

std::vector<ERechnungPosition> ERechnungZeilen::Zeilen() const {
    if (anzahl_ < 1 || anzahl_ > kMaxZeilen) return {};
    return zeilen_;
}

}  // namespace zk::einvoice
