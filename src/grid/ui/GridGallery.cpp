/*
 * Registers a builder for each window of the grid layer, and each builder makes a fresh window
 * filled with invented data. The windows that work on a grid get a SampleGrid as a child object,
 * so the grid stays valid as long as the window does and no one else has to free it. The sort
 * windows find their grid through the global SortSSSlot, while the tools and print windows are
 * handed theirs directly.
 */
#include "grid/ui/GridGallery.h"

#include "grid/ui/SSQuickPrintFrm.h"
#include "grid/ui/SSToolsFrm.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "grid/ui/frmSortSS.h"
#include "ui/core/WindowGallery.h"

namespace GridGalleryDetail {

// A sample grid that lives as long as the window it was made for.
class SampleGrid : public QObject {
public:
    explicit SampleGrid(QObject* window, int rows = 12) : QObject(window) {
        grid.setMaxCols(3);
        grid.setMaxRows(rows);
        grid.setText(1, 0, QStringLiteral("|s|a|Positionsnummer"));
        grid.setText(2, 0, QStringLiteral("|s|a|Kurztext"));
        grid.setText(3, 0, QStringLiteral("| | |Einheitspreis"));
        for (int r = 1; r <= rows; ++r) {
            // The number is padded to four digits, so row 3 gives "01.02.0030"; this way sorting
            // as text keeps the order of the rows.
            grid.setText(1, r, QStringLiteral("01.02.%1").arg(r * 10, 4, 10, QLatin1Char('0')));
            grid.setText(2, r, QStringLiteral("Mauerwerk Hochlochziegel 25 cm, Lage %1").arg(r));
            // The price rises with the row and has a decimal comma: row 3 gives "43,50".
            grid.setText(3, r, QString::number(40 + r) + QStringLiteral(",50"));
        }
    }
    zk::grid::GridModel grid;
};

std::unique_ptr<QObject> SortWindow(int aktion) {
    auto frm = std::make_unique<frmSortSS>();
    auto* sample = new SampleGrid(frm.get());
    zk::grid::GridModel* before = zk::grid::SortSSSlot::get().gSortSS;
    // The slot points to the sample only while Aktion and laden run. The former grid is put back
    // before returning, since the sample dies with its window and the global pointer would
    // otherwise be left dangling.
    zk::grid::SortSSSlot::get().gSortSS = &sample->grid;
    frm->Aktion(aktion);
    frm->laden();
    zk::grid::SortSSSlot::get().gSortSS = before;
    return frm;
}

std::unique_ptr<QObject> ToolsWindow(int aktion) {
    auto frm = std::make_unique<SSToolsFrm>();
    auto* sample = new SampleGrid(frm.get());
    frm->SSTabelle(&sample->grid);
    frm->Aktion(aktion);
    // Row 0 is where SampleGrid puts its captions.
    frm->HeaderRowToScan(0);
    frm->laden();
    return frm;
}

}  // namespace GridGalleryDetail

namespace zk {

void AddGridGallery(WindowGallery& gallery) {
    namespace D = GridGalleryDetail;
    gallery.add(QStringLiteral("Tq4ArrayViewerFrm"), [] {
        grid::WerteFeld werte;
        const QStringList codes{"AT", "BE", "CH", "DE", "DK", "FR", "IT", "SI"};
        const QStringList namen{"Österreich", "Belgien",    "Schweiz", "Deutschland",
                                "Dänemark",   "Frankreich", "Italien", "Slowenien"};
        // The first value of each row is left empty, so the code stands at index 1 and the name at
        // index 2.
        for (int i = 0; i < codes.size(); ++i) werte.zeilen.push_back({QVariant(), codes[i], namen[i]});
        auto frm = std::make_unique<Tq4ArrayViewerFrm>();
        frm->Init(2, QStringLiteral("Ländercode suchen"), werte);
        return frm;
    });
    gallery.add(QStringLiteral("frmSortSS: sortieren"), [] { return D::SortWindow(1); });
    gallery.add(QStringLiteral("frmSortSS: Spalten"), [] { return D::SortWindow(2); });
    gallery.add(QStringLiteral("frmSortSS: markierte Zeilen"), [] { return D::SortWindow(3); });
    gallery.add(QStringLiteral("SSToolsFrm: sortieren"), [] { return D::ToolsWindow(1); });
    gallery.add(QStringLiteral("SSToolsFrm: Spalten"), [] { return D::ToolsWindow(2); });
    gallery.add(QStringLiteral("SSQuickPrintFrm"), [] {
        auto frm = std::make_unique<SSQuickPrintFrm>();
        // Sixty rows instead of the default twelve give the print window a longer list.
        auto* sample = new D::SampleGrid(frm.get(), 60);
        frm->prepare(sample->grid, QStringLiteral("Leistungsverzeichnis"));
        return frm;
    });
}

}  // namespace zk
