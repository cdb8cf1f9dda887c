// A serial run of 500 letters (a one-page template with 20 merge fields,
// the values set before each letter) into a PDF, against the print engine
// printing 500 letters merged beforehand with PrintRTF into a PDF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "bench/support/BenchSerialLetters.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/core/RtfWriter.h"
#include "textserver/core/TextServer.h"
#include "textserver/core/TextServerPages.h"

namespace TextServerBenchDetail {

constexpr int kLetters = 500;
constexpr int kFields = 20;

using zk::textserver::TextServer;

using BenchSerialLetters::PdfViewer;

void BM_SerialRun(benchmark::State& state) {
    QTemporaryDir dir;
    zk::print::PrintOutputSlot::Scope<PdfViewer> viewer(dir.filePath(QStringLiteral("run.pdf")));
    TextServer s;
    BenchSerialLetters::Template(s, kFields);
    BenchSerialLetters::Values v(s, kFields);
    s.Bind(&v);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            s.PrintSerialLetters(kLetters, QStringLiteral("Serie"), true, false, {}, {}));
}

void BM_PrintRtfMergedBefore(benchmark::State& state) {
    QTemporaryDir dir;
    TextServer s;
    BenchSerialLetters::Template(s, kFields);
    BenchSerialLetters::Values v(s, kFields);
    std::vector<QByteArray> letters;
    for (int l = 1; l <= kLetters; ++l) {
        v.BeforePrintingLetter(l, nullptr);
        letters.push_back(zk::rtf::Write(s.Document()));
    }
    // The template's paper and margins, in tenths of a millimetre, taken before the timed loop.
    const zk::rtf::PageSetup seite = s.Page();
    const auto mm = [](int twips) { return twips * 254.0 / 1440.0; };
    const QSizeF papier(mm(seite.paperWidth), mm(seite.paperHeight));
    const QString lage = seite.paperWidth > seite.paperHeight ? QStringLiteral("Q") : QString();
    for (auto _ : state) {
        zk::print::PrintEngine engine;
        engine.PaperSize(papier);
        engine.PageMarginLeft(mm(seite.marginLeft));
        engine.PageMarginRight(mm(seite.marginRight));
        engine.PageMarginTop(mm(seite.marginTop));
        engine.PageMarginBottom(mm(seite.marginBottom));
        engine.StartDoc(3, 1, QStringLiteral("Serie"), lage);
        for (int l = 0; l < kLetters; ++l) {
            if (l > 0) engine.PageBreak(3);
            engine.PrintRTF(0, letters[size_t(l)]);
        }
        engine.EndDoc();
        benchmark::DoNotOptimize(engine.SaveDocument(dir.filePath(QStringLiteral("direct.pdf")), 1));
    }
}

}  // namespace TextServerBenchDetail

BENCHMARK(TextServerBenchDetail::BM_SerialRun)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(TextServerBenchDetail::BM_PrintRtfMergedBefore)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
