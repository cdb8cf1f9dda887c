/*
 * Converts the prices of chosen rows in the price-list grid and stores every changed row at once.
 * For each row PreiseWarten loads the record, copies its four prices into an array and sends them
 * through PreisUmrechnen. Results go back into both the grid and the array, since the sales price
 * is worked out from the array. The editor's logic object then writes the row, and rows it refuses
 * are read back and reported.
 */
#include "pricelist/core/Zk4PrLiWartenLogik.h"

#include <algorithm>
#include <cmath>

#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/Rounding.h"
#include "formulas/core/FormelAuswertung.h"
#include "formulas/core/FormelRechnen.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/Zk4PreiseListeLogik.h"
#include "ui/core/InputMaskRules.h"

namespace Zk4PrLiWartenLogikDetail {

using L = Zk4PreiseListeLogik;

constexpr double kKleinst = 0.000001;

// Amounts within 0.000001 of zero, on either side, are treated as zero.
bool Zaehlt(double wert) { return std::fabs(wert) > kKleinst; }

QString Heute() { return zk::Clock::current().now().date().toString(QStringLiteral("dd.MM.yyyy")); }

// Puts a computed price into its cell as the editor shows prices.
void PreisSetzen(zk::grid::GridModel& grid, int col, int row, double wert) {
    // A zero leaves the cell empty instead of showing a formatted 0.
    grid.setText(
        col, row,
        wert == 0.0 ? QString() : InputMaskRules::FormatZahl(wert, zk::currentProject().gFmtPreisLeer));
}

}  // namespace Zk4PrLiWartenLogikDetail

int Zk4PrLiWartenLogik::PreisSpalte(int index) {
    using L = Zk4PreiseListeLogik;
    // The order is the meaning of the price indexes, including `von` and `nach` of PreisWartung.
    // An index outside 0 to 3 gives column 0.
    static constexpr std::array<int, 4> kSpalten{L::Lo, L::So, L::EKPreis, L::LiPrLief};
    return index >= 0 && index < 4 ? kSpalten[static_cast<size_t>(index)] : 0;
}

QString Zk4PrLiWartenLogik::FaktorFormat(qint16 nk) {
    // Two decimals give "#,0.00" as the first section; a negative count is treated as 0.
    return QStringLiteral("#,0.") + QString(std::max<qint16>(nk, 0), u'0') + QStringLiteral(";;\\ \\");
}

qint16 Zk4PrLiWartenLogik::PreisUmrechnen(double wert, const QString& op, double fak, const QString& ken,
                                          qint16 nk, double& ergebnis) {
    // Multiplication is rounded here without the evaluator, and `ken` has no influence on it.
    if (op == u"*") {
        ergebnis = BIBModul01::RundenKaufm(wert * fak, nk);
        return 0;
    }
    const QString w = FreieFormel::ZahlAlsText(wert);
    const QString f = FreieFormel::ZahlAlsText(fak);
    // For 200, "+" and 5 the percent form is 200+200/ 100 *5, which is 210; as an amount it is
    // 200+5, which is 205.
    QString formel = ken == u"%" ? w + op + w + QStringLiteral("/ 100 *") + f : w + op + f;
    double r = 0;
    qint16 code = 0;
    FreieFormel::FormelRechnen(FreieFormel::FormelAktion::Auswerten, formel, r, nk, code);
    // On an error code `ergebnis` keeps what the caller put in.
    if (code == 0) ergebnis = r;
    return code;
}

QList<int> Zk4PrLiWartenLogik::MarkierteZeilen(const zk::grid::GridModel& grid) {
    QList<int> zeilen;
    for (int r = 1; r <= grid.maxRows(); ++r)
        if (grid.marked(r)) zeilen << r;
    return zeilen;
}

QList<int> Zk4PrLiWartenLogik::PreiseWarten(Zk4PreiseListeLogik& logik, const PreisWartung& w,
                                            const QList<int>& zeilen) {
    namespace D = Zk4PrLiWartenLogikDetail;
    using L = Zk4PreiseListeLogik;
    QList<int> fehler;
    if (w.ok != 1 && w.ok != 2) return fehler;
    zk::grid::GridModel& grid = logik.grid();
    const qint16 nk = zk::currentProject().gPrLiNk;
    for (const int row : zeilen) {
        // Rows outside the grid are skipped and do not count as failed.
        if (row < 1 || row > grid.maxRows()) continue;
        logik.ArtikelZeileLesen(row);  // a row the view has not reached yet holds no prices
        std::array<double, 4> wert{};
        for (int i = 0; i < 4; ++i) wert[static_cast<size_t>(i)] = grid.value(PreisSpalte(i), row);
        bool geaendert = false;
        // Line `linie` applied to price `quelle`, its result into price `ziel`.
        const auto umrechnen = [&](int linie, int quelle, int ziel) {
            const auto l = static_cast<size_t>(linie);
            const double v = wert[static_cast<size_t>(quelle)];
            // An empty price or a zero factor changes nothing, so a transfer from an empty source
            // leaves the target price standing.
            if (!D::Zaehlt(v) || !D::Zaehlt(w.fak[l])) return;
            double neu = 0;
            if (PreisUmrechnen(v, w.op[l], w.fak[l], w.ken[l], nk, neu) != 0) return;
            D::PreisSetzen(grid, PreisSpalte(ziel), row, neu);
            // Keeps the array current: when the other price is converted, the sales price is
            // computed with the wage price converted just before.
            wert[static_cast<size_t>(ziel)] = neu;
            geaendert = true;
            if (ziel <= 1)
                logik.VKPreisAnzeigen(wert[0], wert[1], row);
            else
                grid.setText(L::Datum, row, D::Heute());
        };
        if (w.ok == 1) {
            for (int i = 0; i < 4; ++i) umrechnen(i, i, i);
        } else if (w.von >= 0 && w.von < 4 && w.nach >= 0 && w.nach < 4) {
            umrechnen(4, w.von, w.nach);
        }
        if (!geaendert) continue;
        logik.setZeileGeaendert(true);
        if (!logik.ArtikelZeileSchreiben(row)) {
            // The user has seen the storage layer's message: the row shows its record again.
            fehler << row;
            // The flag is cleared and the article number blanked before the record is read back,
            // so the refused prices do not stay behind as a pending change.
            logik.setZeileGeaendert(false);
            grid.setText(L::ArtNr, row, QString());
            logik.ArtikelZeileLesen(row);
        }
    }
    return fehler;
}
