/*
 * Lays a grid out in two passes, since the footer names a page total that is known only once the
 * layout is done. Seiten first has Seitenzahl run Drucken with a total of 0 and count the pages,
 * then runs Drucken again with that count. In each run Spalten turns the grid's column widths into
 * page positions, and the engine's page callbacks print the titles and footer around the rows.
 */
#include "grid/ui/GridPrint.h"

#include <algorithm>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintUnits.h"

namespace zk::grid::GridPrint {

namespace GridPrintDetail {

// An inch is 1440 twips or 254 tenths of a millimetre, so twips are divided by this: 2880 twips
// become 508 tenths.
constexpr double kTwipsPerTenthMm = 1440.0 / 254.0;

struct Spalte {
    int col = 0;
    double x = 0;
    double breite = 0;
    int ausrichtung = 1;  // print engine: 1 left, 2 right, 3 centred
};

// Columns of no width are left out and the rest stand edge to edge. Position and width shrink by
// one factor, which keeps them so: widths 1000 and 2000 on a page of 1800 give 0.6, hence x 0 and
// 600, widths 600 and 1200. A narrower grid is not stretched.
std::vector<Spalte> Spalten(const GridModel& grid, double seitenBreite) {
    std::vector<Spalte> out;
    double summe = 0;
    for (int c = 1; c <= grid.maxCols(); ++c) {
        const double w = grid.colWidthTwips(c) / kTwipsPerTenthMm;
        if (w <= 0) continue;
        out.push_back(Spalte{c, summe, w});
        summe += w;
    }
    const double faktor = summe > seitenBreite && summe > 0 ? seitenBreite / summe : 1.0;
    for (Spalte& s : out) {
        s.x *= faktor;
        s.breite *= faktor;
        const int t = grid.colFormat(s.col).cellType;
        s.ausrichtung = (t == CellType::Float || t == CellType::Number) ? 2 : 1;
    }
    return out;
}

// Lays out the pages; the footer shows `anzahl` as the page count.
zk::print::PrintDocument Drucken(const GridModel& grid, const QString& name, int orientierung, int anzahl) {
    print::PrintEngine pe;
    pe.PageMarginTop(kRandOben);
    pe.PageMarginBottom(kRandUnten);
    pe.PageMarginLeft(kRandLinks);
    pe.PageMarginRight(kRandRechts);
    pe.HeaderHeight(80);
    pe.FooterHeight(50);
    pe.BodyGap(20);
    const QString font =
        zk::printSettings().glPPFont.isEmpty() ? QStringLiteral("Arial") : zk::printSettings().glPPFont;
    // Still empty here; the title line reads it by reference, so it must be filled before StartDoc
    // lets pages begin.
    std::vector<Spalte> spalten;
    auto titelZeile = [&] {
        pe.SetFont(font, 10.0, true, false, false);
        for (const Spalte& sp : spalten) {
            QStringList t;
            for (int h = 0; h < grid.colHeaderRows(); ++h) {
                const QString x = grid.text(sp.col, kHeaderRow + h).trimmed();
                if (!x.isEmpty()) t << x;
            }
            const QString fit = pe.FitText(t.join(u' '), sp.breite - 10);
            // Right-aligned text ends 10 units (1 mm) inside the column's right edge: x 600 and
            // width 1200 put it at 1790.
            pe.PrintText(sp.ausrichtung == 2 ? sp.x + sp.breite - 10 : sp.x, fit, sp.ausrichtung);
        }
        pe.NewLine();
        pe.DrawHLine(1);
        pe.MoveDown(10);
        // The row loop sets no font of its own, so without this the rows after a page's titles
        // would go on in bold.
        pe.SetFont(font, 10.0, false, false, false);
    };
    pe.OnNewPage([&](int) {
        pe.SetY(0, 1);
        pe.SetFont(font, 14.0, true, false, false);
        pe.PrintText(0, name, 1);
        pe.SetFont(font, 10.0, false, false, false);
        pe.PrintText(pe.GetPageWidth(), zk::programIdentity().gFirma, 2, true);
        pe.SetY(0, 4);
        titelZeile();
    });
    pe.OnEndPage([&](int) {
        pe.SetY(0, 3);
        pe.SetFont(font, 10.0, false, false, false);
        pe.PrintText(0, zk::currentProject().gProjekt, 1);
        pe.PrintText(pe.GetPageWidth(), SeitenText(pe.PageNumber(), anzahl), 2, true);
    });
    pe.SetFont(font, 10.0, false, false, false);
    const double papier = orientierung == 2 ? print::kA4Height : print::kA4Width;
    spalten = Spalten(grid, papier - kRandLinks - kRandRechts);
    pe.StartDoc(3, 1, name, orientierung == 2 ? QStringLiteral("Q") : QStringLiteral("H"));
    for (int r = 1; r <= grid.maxRows(); ++r) {
        if (grid.rowHidden(r)) continue;
        pe.NeedSpace(pe.TextHeight(QStringLiteral("Xg")));
        for (const Spalte& sp : spalten) {
            const QString fit = pe.FitText(grid.displayText(sp.col, r), sp.breite - 10);
            pe.PrintText(sp.ausrichtung == 2 ? sp.x + sp.breite - 10 : sp.x, fit, sp.ausrichtung);
        }
        pe.NewLine();
    }
    pe.EndDoc();
    return pe.Document();
}

}  // namespace GridPrintDetail

QString SeitenText(int seite, int anzahl) {
    return Txt(90) + u' ' + QString::number(seite) + u'/' + QString::number(anzahl);
}

zk::print::PrintDocument Seiten(const GridModel& grid, const QString& dokumentName, int orientierung) {
    const int n = Seitenzahl(grid, dokumentName, orientierung);
    return GridPrintDetail::Drucken(grid, dokumentName, orientierung, n);
}

// Costs a full layout. The count holds for the second pass because the total is used for the
// footer text alone.
int Seitenzahl(const GridModel& grid, const QString& dokumentName, int orientierung) {
    return static_cast<int>(GridPrintDetail::Drucken(grid, dokumentName, orientierung, 0).pages.size());
}

}  // namespace zk::grid::GridPrint
