// A serial run of 500 letters (a one-page template with 20 merge fields,
// the values set before each letter) into a PDF, against the print engine
// printing 500 letters merged beforehand with PrintRTF into a PDF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "printengine/core/PrintReplay.h"
#include "richtext/core/RtfWriter.h"
#include "textserver/core/TextServer.h"
#include "textserver/core/TextServerPages.h"

namespace TextServerBenchDetail {

constexpr int kLetters = 500;
constexpr int kFields = 20;

using zk::textserver::TextServer;

// The viewer of the run: writes the document as PDF.
class PdfViewer : public zk::print::PrintOutput {
public:
    explicit PdfViewer(QString path) : path_(std::move(path)) {}
    bool ShowViewer(const zk::print::PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        return zk::print::PrintReplay::WritePdf(doc, path_);
    }

private:
    QString path_;
};

void Template(TextServer& s) {
    for (int i = 0; i < kFields; ++i) {
        zk::textserver::FeldV3 f;
        f.Id = qint16(2000 + i);
        f.Name = QStringLiteral("Feld %1").arg(i);
        f.Platzhalter = QLatin1Char('{') + f.Name + QLatin1Char('}');
        s.AddField(f);
    }
    s.CommitFields();
    for (int i = 0; i < kFields; ++i) {
        s.InsertText(QStringLiteral("Zeile %1 mit dem Wert ").arg(i));
        s.InsertField(2000 + i);
        s.InsertText(QStringLiteral(" und etwas Text danach.\n"));
    }
}

class Values : public zk::textserver::TextServerSink {
public:
    explicit Values(TextServer& s) : s_(s) {}
    void BeforePrintingLetter(int letter, zk::print::PrintEngine* engine) override {
        for (int i = 0; i < kFields; ++i)
            s_.SetVarValue(2000 + i, QStringLiteral("Wert %1/%2").arg(letter).arg(i));
        if (engine && letter > 1) engine->PageBreak(3);
    }

private:
    TextServer& s_;
};

void BM_SerialRun(benchmark::State& state) {
    QTemporaryDir dir;
    zk::print::PrintOutputSlot::Scope<PdfViewer> viewer(dir.filePath(QStringLiteral("run.pdf")));
    TextServer s;
    Template(s);
    Values v(s);
    s.Bind(&v);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            s.PrintSerialLetters(kLetters, QStringLiteral("Serie"), true, false, {}, {}));
}

void BM_PrintRtfMergedBefore(benchmark::State& state) {
    QTemporaryDir dir;
    TextServer s;
    Template(s);
    Values v(s);
    std::vector<QByteArray> letters;
    for (int l = 1; l <= kLetters; ++l) {
        v.BeforePrintingLetter(l, nullptr);
        letters.push_back(zk::rtf::Write(s.Document()));
    }
    for (auto _ : state) {
        zk::print::PrintEngine engine;
        zk::textserver::LayOutPages(engine, s.Page(), QStringLiteral("Serie"), 3);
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
