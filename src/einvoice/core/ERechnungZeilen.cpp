/*
 * Turns printed positions into e-invoice lines and keeps count of them, so that an invoice beyond
 * the limit hands over no lines at all rather than a cut-off list.
 */
#include "einvoice/core/ERechnungZeilen.h"

#include "base/core/QuickPak.h"

namespace zk::einvoice {

std::optional<ERechnungPosition> PositionZuZeile(const GLTyp::PosSatz& position, double zeilenbetrag,
                                                 double ustProzent) {
    ERechnungPosition zeile;
    zeile.ArtNr = zk::QPTrim(position.ArtNr);
    zeile.Text = zk::QPTrim(position.ArtBez);
    if (zeile.ArtNr.isEmpty() && zeile.Text.isEmpty()) return std::nullopt;
    if (zk::QPTrim(position.Wp).compare(QLatin1String("W"), Qt::CaseInsensitive) == 0) return std::nullopt;
    zeile.Menge = position.Mg;
    zeile.Einheit = zk::QPTrim(position.EH);
    zeile.EP = position.EP;
    zeile.Rab = position.Rab;
    zeile.Betrag = zeilenbetrag;
    zeile.UstProzent = ustProzent;
    return zeile;
}

void ERechnungZeilen::Aufnehmen(const GLTyp::PosSatz& position, double zeilenbetrag, double ustProzent) {
    if (zk::QPTrim(position.ArtNr).isEmpty() && zk::QPTrim(position.ArtBez).isEmpty()) return;
    // The count goes on past the limit: it is what lets Zeilen() tell 999 positions, handed over
    // whole, from 1000, where it returns an empty list. Alternative positions count too, though
    // they get no line.
    if (++anzahl_ > kMaxZeilen) return;
    if (auto zeile = PositionZuZeile(position, zeilenbetrag, ustProzent)) zeilen_.push_back(*zeile);
}

std::vector<ERechnungPosition> ERechnungZeilen::Zeilen() const {
    if (anzahl_ < 1 || anzahl_ > kMaxZeilen) return {};
    return zeilen_;
}

}  // namespace zk::einvoice
