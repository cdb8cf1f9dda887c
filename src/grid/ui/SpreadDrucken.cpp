/*
 * Lays a grid out as a printable document with title, column headings and footer, and prints it
 * after a printer dialog. The layout runs in tenths of a millimetre: it collects the columns,
 * picks portrait or landscape from their total width, shrinks them if needed and then prints row
 * by row through the print engine. Page headers and footers come from callbacks that share the
 * column list and the engine with the row loop. The orientation is a result of the layout, so the
 * printer gets it only afterwards.
 */
#include "grid/ui/SpreadDrucken.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridCells.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintReplay.h"
#include "printengine/core/PrintUnits.h"

namespace SpreadDruckenDetail {

// An inch has 1440 twips and 254 tenths of a millimetre, so 567 twips are about 100 tenths, or 1
// cm.
constexpr double kTwipsJeZehntelMm = 1440.0 / 254.0;
constexpr double Zehntel(double twips) { return twips / kTwipsJeZehntelMm; }

// Position and width are in tenths of a millimetre, with x counted from the left margin.
struct Spalte {
    int col = 0;  // 0: the row headers
    double x = 0;
    double breite = 0;
    bool rechts = false;
};

}  // namespace SpreadDruckenDetail

namespace zk::grid::SpreadDruck {

QString AbbruchText() { return QStringLiteral("Drucke - Click Cancel zum Abbrechen"); }

zk::print::PrintDocument Seiten(GridModel& grid, const Auftrag& auftrag, bool* querformat) {
    using namespace SpreadDruckenDetail;
    const auto bit = [&](int n) { return zk::GetBit(auftrag.optionen, n); };
    // Must run before the widths are read below; option 8 keeps the grid's present widths.
    if (!bit(8)) BIBModul01::SetSSAutoColWidth(grid);
    const double links = Zehntel(800), rechts = Zehntel(400);

    std::vector<Spalte> spalten;
    double summe = 0;
    if (bit(4)) {
        spalten.push_back({0, 0, 120, true});
        summe = 120;
    }
    for (int c = 1; c <= grid.maxCols(); ++c) {
        const double w = Zehntel(grid.colWidthTwips(c));
        // A column without width is skipped before the sum grows, so it leaves no gap.
        if (w <= 0) continue;
        const int t = grid.colFormat(c).cellType;
        spalten.push_back({c, summe, w, t == CellType::Float || t == CellType::Number});
        summe += w;
    }
    // The margins take about 212 tenths, leaving some 1888 across an A4 page upright and 2758
    // sideways. Columns of 3000 in total therefore go to landscape and shrink by about 0.92;
    // narrower tables are not stretched.
    const bool quer = summe > zk::print::kA4Width - links - rechts;
    const double breite = (quer ? zk::print::kA4Height : zk::print::kA4Width) - links - rechts;
    const double faktor = summe > breite && summe > 0 ? breite / summe : 1.0;
    for (Spalte& s : spalten) {
        s.x *= faktor;
        s.breite *= faktor;
    }
    if (querformat) *querformat = quer;

    int letzteZeile = grid.maxRows();
    // Drops only the blank rows at the end: with the last text in row 12 of 50, printing stops at
    // 12, while blank rows before it stay. A wholly blank grid gives 0 and prints no rows.
    if (bit(6)) {
        while (letzteZeile > 0) {
            bool leer = true;
            for (int c = 1; c <= grid.maxCols() && leer; ++c)
                leer = grid.text(c, letzteZeile).trimmed().isEmpty();
            if (!leer) break;
            --letzteZeile;
        }
    }

    print::PrintEngine pe;
    pe.PageMarginTop(Zehntel(600));
    pe.PageMarginBottom(Zehntel(500));
    pe.PageMarginLeft(links);
    pe.PageMarginRight(rechts);
    pe.HeaderHeight(110);
    pe.FooterHeight(50);
    pe.BodyGap(20);
    const QString schrift = QStringLiteral("Arial");
    // Keeps 10 tenths free at the right of each cell. A right-aligned column at 500 with width 300
    // has its text fitted to 290 and ending at 790.
    const auto zelle = [&](const Spalte& s, const QString& text) {
        const QString fit = pe.FitText(text, s.breite - 10);
        pe.PrintText(s.rechts ? s.x + s.breite - 10 : s.x, fit, s.rechts ? 2 : 1);
    };
    // Both callbacks are set before StartDoc so that they are in place from the first page on.
    // They capture local variables by reference and must not outlive this call.
    pe.OnNewPage([&](int) {
        pe.SetY(0, 1);
        pe.SetFont(schrift, 16.0, true, false, false);
        pe.PrintText(0, auftrag.titel, 1);
        pe.SetFont(schrift, 10.0, false, false, false);
        pe.PrintText(pe.GetPageWidth(), QStringLiteral("Seite : ") + QString::number(pe.PageNumber()), 2,
                     true);
        pe.SetY(70, 1);
        pe.PrintText(0, auftrag.untertitel, 1);
        pe.SetY(0, 4);
        if (bit(1)) {
            pe.SetFont(schrift, 10.0, true, false, false);
            for (const Spalte& s : spalten)
                if (s.col > 0) zelle(s, grid.text(s.col, kHeaderRow).trimmed());
            pe.NewLine();
            pe.DrawHLine(1);
            pe.MoveDown(10);
            // The row loop sets no font of its own, so the callback has to leave the regular one
            // after the bold headings.
            pe.SetFont(schrift, 10.0, false, false, false);
        }
    });
    pe.OnEndPage([&](int) {
        pe.SetY(0, 3);
        pe.SetFont(schrift, 10.0, false, false, false);
        pe.PrintText(0, QStringLiteral("Projekt : ") + auftrag.projekt, 1);
        pe.PrintText(pe.GetPageWidth(), QStringLiteral("Datum : ") + BIBModul01::HeuteText(), 2, true);
    });
    pe.SetFont(schrift, 10.0, false, false, false);
    pe.StartDoc(3, 1, auftrag.titel, quer ? QStringLiteral("Q") : QStringLiteral("H"));
    for (int r = 1; r <= letzteZeile; ++r) {
        if (grid.rowHidden(r) || (auftrag.nurMarkierte && !grid.marked(r))) continue;
        // Space is requested before the first cell, so that a page change falls between rows and
        // not inside one.
        pe.NeedSpace(pe.TextHeight(QStringLiteral("Xg")));
        // Row numbers are those of the grid, so skipped rows show up as gaps in the numbering.
        for (const Spalte& s : spalten)
            zelle(s, s.col == 0 ? QString::number(r) : grid.displayText(s.col, r));
        pe.NewLine();
        if (bit(3)) pe.DrawHLine(1);
    }
    pe.EndDoc();
    return pe.Document();
}

}  // namespace zk::grid::SpreadDruck

namespace BIBModul01 {

// Entry 0 of the parameters is not read, and missing entries become empty strings. Cancelling
// returns before the layout, so the column widths are not touched either. The dialog offers
// printing a selection only when rows are marked.
void SpreadDrucken(zk::grid::GridModel& grid, const QStringList& parameter) {
    zk::grid::SpreadDruck::Auftrag auftrag{parameter.value(1), parameter.value(2), parameter.value(3),
                                           parameter.value(4)};
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.setObjectName(QStringLiteral("QPrintDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, grid.markedCount() > 0);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (zk::Interaction::current().runWindow(dialog) != 1) return;
    auftrag.nurMarkierte = printer.printRange() == QPrinter::Selection;
    bool quer = false;
    const zk::print::PrintDocument seiten = zk::grid::SpreadDruck::Seiten(grid, auftrag, &quer);
    printer.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    zk::print::PrintReplay::ReplayDocument(seiten, printer);
}

}  // namespace BIBModul01
