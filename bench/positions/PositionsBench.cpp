// The calculation of the position grid on a full quote of 999 rows: a group
// heading every 20 rows, a subtotal closing each group, a grand total in the
// last row, article rows between them. One commit in "Menge" (the row's
// amount and margin, then every sum) against its floor: one pass reading
// columns 11 and 18 of all 999 rows as numbers.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "grid/core/GridEditing.h"
#include "grid/core/GridModel.h"
#include "grid/core/MemoryCellEditor.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionSummen.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/Preisfindung.h"

namespace PositionsBenchDetail {

namespace P = zk::positions;
namespace S = zk::positions::Spalte;

void AnbotFuellen(zk::grid::GridModel& grid) {
    grid.setRedraw(false);
    grid.setMaxCols(P::kSpalten);
    grid.setMaxRows(P::kZeilen);
    for (int r = 1; r < P::kZeilen; ++r) {
        if (r % 20 == 1) {
            grid.setText(S::Typ, r, P::ZeilenTyp::Gruppe);
            grid.setText(S::ArtNr, r, QStringLiteral("%1").arg(r / 20 + 1, 2, 10, QLatin1Char('0')));
        } else if (r % 20 == 0) {
            grid.setText(S::Typ, r, P::ZeilenTyp::Zwischensumme);
        } else {
            grid.setText(S::ArtNr, r, QStringLiteral("A%1").arg(r));
            grid.setText(S::ArtBez, r, QStringLiteral("Artikel %1").arg(r));
            grid.setText(S::Menge, r, P::ZellZahl(1 + r % 7));
            grid.setText(S::Preis, r, P::ZellZahl(10.5 + r % 13));
            grid.setText(S::Rabatt, r, P::ZellZahl(r % 3 * 5.0));
            grid.setText(S::EKPreis, r, P::ZellZahl(7.25));
            P::ZeilenBetrag(grid, r);
        }
    }
    grid.setText(S::Typ, P::kZeilen, P::ZeilenTyp::Gesamtsumme);
    grid.setRedraw(true);
}

// The input box, without widgets: the commit reads its text.
using Box = zk::grid::MemoryCellEditor;

void CommitInMenge(benchmark::State& state) {
    zk::grid::GridModel grid;
    AnbotFuellen(grid);
    P::PositionSummen summen(grid);
    summen.neuRechnen();
    Box box;
    P::PositionenEingabe eingabe(grid, box, summen);
    eingabe.setGeladen(true);
    constexpr int kZeile = 502;
    grid.setCurrentCell(S::Menge, kZeile);
    int menge = 1;
    for (auto _ : state) {
        // One key typed into "Menge": the box's text changed, the commit runs.
        menge = menge % 9 + 1;
        box.setText(P::ZellZahl(menge));
        eingabe.setEingabeGeaendert(true);
        eingabe.commit();
        benchmark::DoNotOptimize(summen.dokumentSumme());
    }
    state.counters["rows"] = P::kZeilen;
}

void ReadAmountsAndMargins(benchmark::State& state) {
    zk::grid::GridModel grid;
    AnbotFuellen(grid);
    for (auto _ : state) {
        double betrag = 0.0, deckung = 0.0;
        for (int r = 1; r <= P::kZeilen; ++r) {
            betrag += grid.value(S::Betrag, r);
            deckung += grid.value(S::Deckung, r);
        }
        benchmark::DoNotOptimize(betrag);
        benchmark::DoNotOptimize(deckung);
    }
    state.counters["rows"] = P::kZeilen;
}

}  // namespace PositionsBenchDetail

BENCHMARK(PositionsBenchDetail::CommitInMenge)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(PositionsBenchDetail::ReadAmountsAndMargins)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The model's default font needs a QGuiApplication; the offscreen platform
// needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    zk::numberSettings().gTausenderTrenner = QStringLiteral(".");
    zk::currentProject().gProjNk = 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
