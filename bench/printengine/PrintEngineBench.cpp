// A 100-page list (40 lines a page, two fonts, a rule per line) written as
// PDF through the print engine (display lists, then their replay onto a
// QPdfWriter) against the floor: the same content drawn straight onto a
// QPdfWriter with QPainter. The goal is at most the floor (1.0 times).
#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintFonts.h"

namespace PrintEngineBenchDetail {

constexpr int kPages = 100;
constexpr int kLinesPerPage = 40;
constexpr double kLineStep = 20.0;  // extra distance below each rule

QString Item(int n) { return QStringLiteral("Pos. %1 Wandfliesen 30/60 verlegen, Verfugung grau").arg(n); }
QString Amount(int n) { return QStringLiteral("%L1").arg(n * 17.35, 0, 'f', 2); }

// The list laid out as display lists.
void LayOut(zk::print::PrintEngine& pp) {
    pp.StartDoc(3, 1, QStringLiteral("Liste"), "H");
    int n = 0;
    for (int page = 0; page < kPages; ++page) {
        if (page > 0) pp.PageBreak(0);
        for (int line = 0; line < kLinesPerPage; ++line, ++n) {
            pp.SetFont(QString("Arial"), 10.0, false);
            pp.PrintText(0, Item(n), 1, false);
            pp.SetFont(QString("Courier New"), 9.0, true);
            pp.PrintText(pp.GetPageWidth(), Amount(n), 2, true);
            pp.DrawHLine(1, 0, 0, 0, 4);
            pp.MoveDown(kLineStep);
        }
    }
    pp.EndDoc();
}

// Layout alone: how the engine's time divides between layout and replay.
void EngineLayoutOnly(benchmark::State& state) {
    for (auto _ : state) {
        zk::print::PrintEngine pp;
        LayOut(pp);
        benchmark::DoNotOptimize(pp.Document().pages.size());
    }
}

void ThroughEngine(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("liste.pdf");
    for (auto _ : state) {
        zk::print::PrintEngine pp;
        LayOut(pp);
        if (pp.Document().pages.size() != std::size_t(kPages)) state.SkipWithError("wrong page count");
        if (!pp.SaveDocument(file, 1)) state.SkipWithError("PDF not written");
    }
    state.counters["pages"] = kPages;
}

// The same texts at the same places, measured with the same fonts.
void Floor(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("floor.pdf");
    const zk::print::PrintFontSpec itemSpec =
        zk::print::PrintFonts::Resolved({.requested = "Arial", .size = 10.0});
    const zk::print::PrintFontSpec amountSpec =
        zk::print::PrintFonts::Resolved({.requested = "Courier New", .size = 9.0, .bold = true});
    // The fonts and their measures are taken before the timed loop, which draws with them.
    const QFont itemFont = zk::print::PrintFonts::ToQFont(itemSpec, 1.0);
    const QFont amountFont = zk::print::PrintFonts::ToQFont(amountSpec, 1.0);
    const double lineHeight =
        std::max(zk::print::PrintFonts::LineHeight(itemSpec), zk::print::PrintFonts::LineHeight(amountSpec));
    const double itemAscent = zk::print::PrintFonts::Ascent(itemSpec);
    const double amountAscent = zk::print::PrintFonts::Ascent(amountSpec);
    for (auto _ : state) {
        QPdfWriter writer(file);
        writer.setResolution(zk::print::kUnitsPerInchDpi);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const QFontMetricsF amountMetrics(amountFont, &writer);
        const double left = 200, right = 1900;
        int n = 0;
        for (int page = 0; page < kPages; ++page) {
            if (page > 0) writer.newPage();
            double y = 160;
            for (int line = 0; line < kLinesPerPage; ++line, ++n) {
                painter.setFont(itemFont);
                painter.drawText(QPointF(left, y + itemAscent), Item(n));
                painter.setFont(amountFont);
                const QString amount = Amount(n);
                painter.drawText(QPointF(right - amountMetrics.horizontalAdvance(amount), y + amountAscent),
                                 amount);
                y += lineHeight;
                painter.setPen(QPen(Qt::black, 1.0));
                painter.drawLine(QPointF(left, y), QPointF(right, y));
                y += kLineStep;
            }
        }
        painter.end();
    }
    state.counters["pages"] = kPages;
}

}  // namespace PrintEngineBenchDetail

BENCHMARK(PrintEngineBenchDetail::EngineLayoutOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(PrintEngineBenchDetail::ThroughEngine)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(PrintEngineBenchDetail::Floor)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Fonts need a QGuiApplication; the offscreen platform needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
