/*
 * Builds an article's price from its wage and other costs, and works out the amount and margin of
 * a grid row. A discount hidden in the price and one shown in the row both go through
 * RechneZkBetrag, so the two ways follow the same calculation. Results go into the grid as text
 * made by ZellZahl and are read back with ZellWert for the next calculation. The functions keep no
 * state between calls.
 */
#include "positions/core/Preisfindung.h"

#include <cmath>

#include "base/core/NumberSettings.h"
#include "documents/core/PositionBetrag.h"
#include "grid/core/GridCells.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/ZahlTexte.h"

namespace zk::positions {

double RundungsFaktor(qint16 rund, double preis) {
    switch (rund) {
        case 1: return 1.0;
        case 2: return 10.0;
        case 3: return 100.0;
        case 4: return 1000.0;
        default: break;  // 0 and values the header windows never offer: dynamic
    }
    if (preis < 1.0) return 1000.0;
    if (preis <= 10.0) return 100.0;
    if (preis <= 100.0) return 10.0;
    if (preis <= 2000.0) return 1.0;
    return 0.1;
}

// The sum is floored after adding slightly more than a half, so a product that lands just under a
// half still goes up. With factor 0.1, 2345 becomes 234.5, then 235, and so 2350.
double PreisteilRunden(double x, double faktor) { return std::floor(x * faktor + 0.500001) / faktor; }

ArtikelPreis PreisFinden(double lo, double so, qint16 gruppe, const QList<BIBModul01::RabattGruppe>& gruppen,
                         const Kalkulation& k) {
    const double w = lo + lo / 100.0 * k.zuLo;
    const double o = so + so / 100.0 * k.zuSo;
    // One factor, taken from the sum of both parts, serves both. With w = 0.456 and o = 3.2 the
    // sum 3.656 gives 100, so the wage becomes 0.46; by itself it would have been rounded with
    // 1000.
    const double f = RundungsFaktor(k.rund, w + o);
    ArtikelPreis a;
    a.lohn = PreisteilRunden(w, f);
    a.sonst = PreisteilRunden(o, f);
    a.preis = a.lohn + a.sonst;
    if (k.rabJN == -1) {
        a.rabatt = BIBModul01::RabattProzentSuchen(gruppen, gruppe);
        if (k.rabShow == 0) {
            double betrag = 0.0, kosten = 0.0;
            QVariant rabattBetrag;
            // With quantity 1 and no purchase price, the amount returned is the discounted unit
            // price.
            modZk4_01::RechneZkBetrag(QString(), 1.0, a.preis, a.rabatt, 0.0, betrag, kosten, rabattBetrag);
            // The parts carry the discount as the price does.
            const modZk4_01::PreisAnteile teile = modZk4_01::AnteileZumPreis(a.lohn, a.sonst, betrag);
            a.lohn = teile.lohn;
            a.sonst = teile.sonst;
            a.preis = betrag;
            // The price already carries the discount; a percentage left here would be taken off
            // again by ZeilenBetrag.
            a.rabatt = 0.0;
        }
    }
    return a;
}

QString ZellZahl(double wert) {
    // The display rule of number cells (GetSSDisplayValue), without its detour through a variant.
    const double betrag = std::abs(wert);
    // The condition is negated so that NaN, for which both comparisons are false, also gives an
    // empty text.
    if (!(betrag >= 1e-9 && betrag <= 1e20)) return {};
    const QString& dez = zk::numberSettings().gDezimalTrenner;
    if (std::optional<QString> t = ZahlTexte::Gerundet(wert, dez.isEmpty() ? QChar(u'.') : dez.at(0)))
        return *std::move(t);
    // Reached from 262144 upwards and for exact halves. Ten decimals guarantee a point, where the
    // removal of zeros stops: 300000.0000000000 ends as 300000.
    QString t = QString::number(wert, 'f', 10);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    if (!dez.isEmpty()) t.replace(u'.', dez.at(0));
    return t;
}

double ZellWert(const grid::GridModel& grid, int col, int row) { return grid.value(col, row); }

double ZeilenBetrag(grid::GridModel& grid, int row, const QString& wp, double menge, double preis,
                    double rabatt, double ekPreis) {
    double betrag = 0.0, kosten = 0.0;
    QVariant rabattBetrag;
    modZk4_01::RechneZkBetrag(wp, menge, preis, rabatt, ekPreis, betrag, kosten, rabattBetrag);
    grid.setText(Spalte::Betrag, row, ZellZahl(betrag));
    grid.setText(Spalte::Deckung, row, ZellZahl(betrag - kosten));
    return betrag;
}

double ZeilenBetrag(grid::GridModel& grid, int row) {
    return ZeilenBetrag(grid, row, grid.text(Spalte::Wp, row).trimmed(), ZellWert(grid, Spalte::Menge, row),
                        ZellWert(grid, Spalte::Preis, row), ZellWert(grid, Spalte::Rabatt, row),
                        ZellWert(grid, Spalte::EKPreis, row));
}

}  // namespace zk::positions
