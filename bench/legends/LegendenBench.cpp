// Page ends of "Leg_KA_K2_2020" (47 captions, 22 rules, three fonts), of
// "Leg_B2114_Exp" (20 rules, 25 captions, three fonts), of "Leg_SuBl01" and
// of the construction-diary frame "BTB" through the frame, the dispatch and
// the table interpreter onto a print engine document, against the floor:
// hand-written functions making the same engine calls. 10,000 page ends
// each (ZK_BENCH_SEITEN sets another count), the product's and the floor's
// documents in turns. The goal is within 1.2 times for each. Each
// measurement is repeated five times and counts by its median.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QGuiApplication>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "base/core/CurrentProject.h"
#include "base/core/PathSplit.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "legends/core/EngineLegendCanvas.h"
#include "legends/core/LegendContext.h"
#include "legends/core/LegendFrame.h"
#include "printengine/core/PrintEngine.h"

namespace LegendenBenchDetail {

using zk::Txt;
using zk::print::PrintEngine;

int Seiten() {
    const int n = qEnvironmentVariableIntValue("ZK_BENCH_SEITEN");
    return n > 0 ? n : 10000;
}

// The process values a legend reads.
void Vorbereiten(const QString& legend) {
    zk::printSettings().gLegende = legend;
    zk::currentProject().gLVBez1 = QStringLiteral("Wohnanlage Linz");
    // The B 2114 head shows value 1; the sum sheet reads the values as switches and is left without.
    zk::printSettings().gLegendeWerte.fill(QVariant());
    if (legend == QLatin1String("Leg_KA_K2_2020"))
        zk::printSettings().gLegendeWerte[1] = QStringLiteral("Lohn");
    if (legend == QLatin1String("Leg_B2114_Exp"))
        zk::printSettings().gLegendeWerte[1] = QStringLiteral("V-17");
}

// One document of `pages` pages with `paint` as the end-page handler; its
// seconds.
template <typename Paint>
double Dokument(Paint& paint, int pages) {
    const auto start = std::chrono::steady_clock::now();
    PrintEngine pp;
    pp.SetLegendHeight(380);
    pp.FooterHeight(300);
    pp.AddEndPageHandler([&](int kind) { paint(pp, kind); });
    pp.StartDoc(3, 1, QStringLiteral("Liste"), QStringLiteral("H"));
    for (int i = 1; i < pages; ++i) pp.PageBreak(0);
    pp.EndDoc();
    benchmark::DoNotOptimize(pp.Document().pages.size());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The page ends of the product and of its floor in documents of 1,000
// pages each, one of each in turn (the order changing with each pair),
// each timed alone: the two share whatever the machine does in those
// milliseconds. On a shared machine the speed of one pinned core moved by
// half from one tenth of a second to the next, far more than a painter's
// own cost; a product and its floor measured in turns see the same.
// Reported as the counters "product ms" and "floor ms" per iteration.
template <typename Product, typename Floor>
void Paired(benchmark::State& state, const QString& legend, Product product, Floor floor) {
    Vorbereiten(legend);
    constexpr int kPerDocument = 1000;
    // One document of each before the measurement: the print fonts' caches
    // of the legend's fonts and texts and the heap are then warm for both.
    Dokument(product, kPerDocument);
    Dokument(floor, kPerDocument);
    double produkt = 0, boden = 0;
    bool produktZuerst = true;
    for (auto _ : state) {
        for (int left = Seiten(); left > 0; left -= kPerDocument) {
            const int pages = std::min(left, kPerDocument);
            if (produktZuerst) {
                produkt += Dokument(product, pages);
                boden += Dokument(floor, pages);
            } else {
                boden += Dokument(floor, pages);
                produkt += Dokument(product, pages);
            }
            produktZuerst = !produktZuerst;
        }
    }
    state.counters["product ms"] = benchmark::Counter(produkt * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["floor ms"] = benchmark::Counter(boden * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["page ends"] = Seiten();
}

// The product's page end as a print run's legend painter makes it: one
// context kept for the run, taken from the process values again at each
// page end.
struct ThroughTables {
    zk::legends::LegendContext ctx;
    void operator()(PrintEngine& pp, int kind) {
        zk::legends::EngineLegendCanvas canvas(pp);
        ctx.RefreshFromProcess();
        zk::legends::LegendPageEnd(canvas, ctx, kind);
    }
};

void FrameStart(PrintEngine& pp) {
    pp.SetFont(zk::printSettings().glPPFont, 8, false, false, true);
    pp.SetY(10, 2);
}

void FrameEnd(PrintEngine& pp) { pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false); }

QString Param(int i) { return zk::printSettings().gLegendeWerte[static_cast<size_t>(i)].toString(); }

// A catalogue text as a caption prints it. The catalogue's texts carry the
// menus' accelerator marks ("&Bearbeiten", "&Ok"), which no caption prints;
// which texts have one is the catalogue's business, so a hand-written
// painter making the same engine calls drops them from each text it prints.
QString Tx(int n) {
    const QString text = Txt(n);
    if (!text.contains(QLatin1Char('&'))) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

void HandB2114(PrintEngine& pp, int kind) {
    if (kind != 0) return;
    FrameStart(pp);
    pp.TextHeight(QStringLiteral("Äg"));  // the measurement-sheet painter's line height
    pp.SetLineStyle(0, 0, 1);
    for (double y : {110, 180, 250}) pp.DrawLine(0, y, pp.GetPageWidth(), y, 2);
    for (double x : {430, 540, 620, 1280, 1350}) pp.DrawLine(x, 110, x, 180, 2);
    for (double x : {300, 390, 660, 850, 1040, 1230}) pp.DrawLine(x, 180, x, 250, 2);
    for (double x : {150, 1420}) pp.DrawLine(x, 110, x, 250, 2);
    const QString& font = zk::printSettings().glPPFont;
    pp.SetFont(font, 10, false, false, false);
    pp.PrintText(0, Tx(85) + QStringLiteral(": ") + zk::currentProject().gLVBez1, 1);
    pp.PrintText(1250, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), 0);
    pp.PrintText(pp.GetPageWidth() - 10, Tx(90) + QStringLiteral(": ") + QString::number(pp.PageNumber()), 2);
    pp.NewLine(1.0);
    pp.PrintText(0, Tx(800) + QStringLiteral(": ") + Param(1), 1);
    pp.PrintText(800, Tx(805) + QStringLiteral(": ") + Param(2), 1);
    pp.PrintText(1300, Tx(810) + QStringLiteral(": ") + Param(3), 1);
    pp.NewLine(1.8);
    pp.PrintText(180, Tx(820), 1);
    pp.PrintText(450, Tx(825), 1);
    pp.PrintText(550, Tx(830), 1);
    pp.PrintText(650, Tx(835), 1);
    pp.PrintText(1360, Tx(65), 1);
    pp.NewLine(1.9);
    pp.PrintText(0, Tx(840), 1);
    pp.PrintText(160, Tx(845), 1);
    pp.PrintText(310, Tx(850), 1);
    for (int i = 1; i <= 5; ++i) pp.PrintText(650 + 190 * (i - 1), Tx(855) + QStringLiteral(" %1").arg(i), 2);
    pp.PrintText(pp.GetPageWidth() - 10, Tx(880), 2);
    for (double y : {0, 200}) pp.DrawLine(0, y, pp.GetPageWidth(), y, 3);
    for (double x : {700, 1450}) pp.DrawLine(x, 0, x, 200, 3);
    pp.SetFont(font, 9, false);
    pp.SetY(10, 3);
    pp.PrintText(0, Tx(720), 1);
    pp.PrintText(750, Tx(730), 1);
    pp.PrintText(1500, Tx(1200), 1);
    pp.MoveDown(140);
    pp.PrintText(0, Tx(1205), 1);
    pp.PrintText(750, Tx(1210), 1);
    FrameEnd(pp);
}

// "Leg_SuBl01" with no parameter set: line 1, the fixed layout of line 2.
void HandSuBl01(PrintEngine& pp, int kind) {
    if (kind != 0) return;
    FrameStart(pp);
    pp.TextHeight(QStringLiteral("Äg"));
    pp.PrintText(0, Tx(45), 1);
    pp.PrintText(325, Tx(50), 1);
    pp.PrintText(pp.GetPageWidth(), Tx(65), 2);
    pp.NewLine(1.0);
    pp.PrintText(125, Tx(1020), 1);
    pp.PrintText(325, Tx(695), 1);
    pp.PrintText(900, Tx(700), 1);
    pp.PrintText(1050, Tx(1040), 1);
    pp.PrintText(1125, Tx(705), 1);
    pp.PrintText(1200, Tx(1615), 1);
    pp.PrintText(1400, Tx(710), 3);
    pp.PrintText(1700, Tx(880), 2);
    pp.PrintText(pp.GetPageWidth(), Tx(65), 2, true);
    pp.MoveDown(50);
    pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    FrameEnd(pp);
}

// "Leg_KA_K2_2020": five caption lines in 7 pt, 47 captions, 22 rules.
void HandKaK2(PrintEngine& pp, int kind) {
    if (kind != 0) return;
    FrameStart(pp);
    const QString& font = zk::printSettings().glPPFont;
    pp.SetFont(font, 7, false, false, true);
    const auto c = [&](double x, const char* t, int a) { pp.PrintText(x, QString::fromUtf8(t), a); };
    c(10, "Nr.", 1);
    c(80, "Zuschlagsbezeichnung", 1);
    c(510, "Basis", 3);
    for (double x : {720, 1110, 1500, 1890, 2150}) {
        c(x, "Zuschlag für", 3);
        if (x == 720 || x == 1110 || x == 1500) c(x + 190, "Basis für", 3);
    }
    c(2350, "Basis", 3);
    pp.SetFont(std::nullopt, std::nullopt, true);
    c(2480, "Gesamt-", 3);
    pp.SetFont(std::nullopt, std::nullopt, false);
    pp.NewLine(1.0);
    pp.PrintText(720, pp.FitText(Param(1), 250), 3);
    c(910, "Geschäfts-", 3);
    c(1110, "Geschäfts-", 3);
    c(1310, "Finanz-", 3);
    c(1500, "Finanzierungs-", 3);
    c(1700, "Wagnis u.", 3);
    c(1890, "Wagnis", 3);
    c(2150, "Gewinn", 3);
    c(2350, "Gesamt-", 3);
    pp.SetFont(std::nullopt, std::nullopt, true);
    c(2480, "zuschlag", 3);
    pp.SetFont(std::nullopt, std::nullopt, false);
    pp.NewLine(1.0);
    c(910, "gemein-", 3);
    c(1110, "gemeinkosten", 3);
    c(1310, "ierungs-", 3);
    c(1500, "kosten", 3);
    c(1700, "Gewinn", 3);
    c(2350, "Zuschlag", 3);
    pp.NewLine(1.0);
    c(910, "kosten", 3);
    c(1310, "kosten", 3);
    pp.NewLine(1.1);
    const char* sub[] = {"%-Wert 3", "%-Satz", "%-Wert",  "%-Wert", "%-Satz",  "%-Wert", "%-Wert", "%-Satz ",
                         "%-Wert",   "%-Wert", "%-Satz ", "%-Wert", "%-Satz ", "%-Wert", "%-Wert", "%-Satz"};
    for (int i = 0; i < 16; ++i) c(580 + 130 * i, sub[i], 2);
    pp.NewLine(1.0);
    pp.SetFont(font, 8, false, false, true);
    const auto bottom = [&] { return pp.GetBodyTop() + pp.GetBodyHeight() + 2 * pp.BodyGap(); };
    pp.SetPen(0, 0, 5);
    pp.DrawLine(0, 0, pp.GetPageWidth(), 0, 2);
    pp.SetPen(0, 0, 1);
    pp.DrawLine(440, 125, pp.GetPageWidth(), 125, 2);
    pp.DrawLine(0, 160, pp.GetPageWidth(), 160, 2);
    pp.SetPen(0, 0, 5);
    pp.DrawLine(0, 0, 0, bottom() + 40, 2);
    pp.SetPen(0, 0, 3);
    for (double x : {70.0, 440.0, 588.0}) pp.DrawLine(x, 0, x, bottom(), 2);
    for (int k = 0; k < 14; ++k) {
        const bool split = k == 0 || k == 3 || k == 6 || k == 9 || k == 11;
        if (split) pp.SetPen(0, 2, 0);
        pp.DrawLine(718 + 130.0 * k, split ? 130 : 0, 718 + 130.0 * k, bottom(), 2);
        if (split) pp.SetPen(0, 0, 3);
    }
    pp.SetPen(0, 0, 5);
    pp.DrawLine(pp.GetPageWidth(), 0, pp.GetPageWidth(), bottom() + 40, 2);
    FrameEnd(pp);
}

// "BTB" with no parameter and no picture set: the frame, the firm in the
// header, the title block with the counter, the footer captions and the
// project and version line.
void HandBtb(PrintEngine& pp, int kind) {
    if (kind != 0) return;
    FrameStart(pp);
    const double w = pp.GetPageWidth();
    const auto nearest = [](double v) { return std::nearbyint(v); };
    pp.SetPen(0, 5, 0);
    pp.SetFill(std::nullopt, 13684944);
    pp.DrawBox(nearest(w / 2), 0, w, pp.HeaderHeight(), 1);
    pp.SetFill(0);
    pp.SetPen(1, 0, 5);
    pp.DrawBox(0, 0, w,
               pp.HeaderHeight() + pp.LegendHeight() + 2 * pp.BodyGap() + pp.GetPageHeight() +
                   pp.FooterHeight() - 50,
               1);
    pp.DrawLine(0, pp.HeaderHeight(), w, pp.HeaderHeight(), 1);
    pp.DrawLine(0, 0, w, 0, 3);
    pp.DrawLine(nearest(w / 2), 0, nearest(w / 2), pp.HeaderHeight(), 1);
    pp.DrawLine(nearest(w / 2), 0, nearest(w / 2), pp.FooterHeight() - 50, 3);
    const QString& font = zk::printSettings().glPPFont;
    pp.SetFont(font, 9, false, false, false);
    pp.SetY(30, 1);
    pp.PrintText(20, Tx(740), 1, true);
    pp.PrintText(20, zk::programIdentity().gFirma, 1);
    pp.SetFont(font, 18, false, false, false);
    pp.SetY(30, 1);
    pp.PrintText(nearest(w / 2 + 20), Param(1), 1);
    pp.PrintText(w - 20, Param(2), 2, true);
    pp.MoveDown(30);
    pp.SetFont(std::nullopt, 12, true);
    pp.PrintText(nearest(w / 2 + 20), Param(3), 1);
    pp.SetFont(std::nullopt, 10, false);
    auto& counter = zk::printSettings().gLegendeWerte[4];
    counter = counter.toLongLong() + 1;
    pp.PrintText(w - 20, Tx(90) + QStringLiteral(" : ") + QString::number(counter.toLongLong()), 2, true);
    pp.SetY(10, 3);
    pp.SetFont(std::nullopt, 9);
    pp.PrintText(nearest(w / 4), Tx(750), 3);
    pp.PrintText(nearest(3 * w / 4), Tx(755), 3);
    pp.TextHeight(QStringLiteral("Äg"));
    pp.SetFont(QStringLiteral("Arial"), 6, false, false, false);
    pp.SetY(nearest(pp.FooterHeight() - pp.TextHeight(QStringLiteral("Äg"))), 3);
    pp.PrintText(
        10,
        pp.FitText(Tx(85) + QStringLiteral(": ") + BIBModul01::PfadKuerzen(zk::currentProject().gProjekt),
                   880),
        1);
    const auto& id = zk::programIdentity();
    pp.PrintText(w,
                 Tx(95) + QLatin1Char(' ') + id.gProgName + QStringLiteral(" Vers. ") +
                     QString::number(id.gVersionMajor) + QLatin1Char('.') +
                     QStringLiteral("%1").arg(id.gVersionMinor, 2, 10, QLatin1Char('0')) + QLatin1Char(' ') +
                     id.gTitelZusatz,
                 2);
    FrameEnd(pp);
}

void KaK2(benchmark::State& s) { Paired(s, QStringLiteral("Leg_KA_K2_2020"), ThroughTables{}, &HandKaK2); }
void B2114(benchmark::State& s) { Paired(s, QStringLiteral("Leg_B2114_Exp"), ThroughTables{}, &HandB2114); }
void SuBl01(benchmark::State& s) { Paired(s, QStringLiteral("Leg_SuBl01"), ThroughTables{}, &HandSuBl01); }
void Btb(benchmark::State& s) { Paired(s, QStringLiteral("BTB"), ThroughTables{}, &HandBtb); }

}  // namespace LegendenBenchDetail

BENCHMARK(LegendenBenchDetail::KaK2)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(LegendenBenchDetail::B2114)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(LegendenBenchDetail::SuBl01)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);
BENCHMARK(LegendenBenchDetail::Btb)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5);

// Fonts need a QGuiApplication; the offscreen platform needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The heap kept as it grew: otherwise the allocator hands a finished
    // document's memory back to the system or not depending on which small
    // block happens to be left at its top, and the variant that loses it
    // pays for faulting the next document's pages in afresh. One print is
    // one document; the figures compare the painters, not that chance.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    benchmark::Initialize(&argc, argv);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
