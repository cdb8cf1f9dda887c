// Address printing in one run:
// - the control file: loading and saving 10,000 rows of 28 columns through
//   the editor's logic and through the codec alone, and the check pass of
//   a load alone, against reading the same bytes and saving them the way a
//   control file is saved (temporary file, sync, rename);
// - the refresh of 10,000 rows from a register of 2,000 addresses, against
//   10,000 exact match-code lookups and reads of the same register;
// - the serial run of 1,000 letters from a one-page template with 20 merge
//   fields into a PDF, through the control file and the merge of each
//   letter, against the text server's run with the values set directly.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/ADRSBDruckenLogik.h"
#include "addressprint/core/ADRSBSteuBearbLogik.h"
#include "addressprint/core/SteuerDatei.h"
#include "base/core/FolderSettings.h"
#include "base/core/WholeFileWriter.h"
#include "base/records/AddressRecords.h"
#include "bench/support/BenchRecordFiles.h"
#include "bench/support/BenchSerialLetters.h"
#include "printengine/core/PrintEngine.h"
#include "textserver/core/TextServer.h"

namespace AddressPrintBenchDetail {

constexpr int kZeilen = 10000;
constexpr int kAdressen = 2000;
constexpr int kBriefe = 1000;
constexpr int kFelder = 20;

using zk::adressdruck::SteuerDatei;

QString Match(int i) { return QStringLiteral("K%1").arg(i % kAdressen, 9, 10, QLatin1Char('0')); }

// The folder of a run: the register and a control file of kZeilen rows.
struct Ordner {
    QTemporaryDir dir;
    QString steuer;
    bool bereit = false;

    Ordner() {
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        zk::folderSettings().glExePf = dir.path() + QStringLiteral("/");
        zk::folderSettings().glDocVorlPf = dir.path() + QStringLiteral("/");
        QByteArray bytes;
        for (int i = 0; i < kAdressen; ++i) {
            GLTyp::ADRSatz s;
            s.Nr = Match(i);
            s.Nam1 = QStringLiteral("Baumeister %1").arg(i).leftJustified(40);
            s.Ort = QStringLiteral("Wien").leftJustified(40);
            s.Str = QStringLiteral("Hauptstraße %1").arg(i % 200).leftJustified(40);
            bytes += s.toBytes();
        }
        const bool register_ = BenchRecordFiles::WriteRegister(dir.filePath(QStringLiteral("STAMM___.ADR")),
                                                               896, bytes, kAdressen);
        SteuerDatei d = SteuerDatei::Standard();
        for (int r = 0; r < kZeilen; ++r) {
            QStringList z(SteuerDatei::kSpalten);
            z[0] = Match(r);
            z[4] = QStringLiteral("Name %1").arg(r);
            z[8] = QStringLiteral("Wien");
            z[17] = r % 2 ? QStringLiteral("m") : QStringLiteral("w");
            z[26] = QStringLiteral("k%1@example.at").arg(r);
            z[27] = QStringLiteral("AT");
            d.zeilen << z;
        }
        steuer = dir.filePath(QStringLiteral("Kunden.SBSt"));
        bereit = register_ && d.Schreiben(steuer).isEmpty();
    }
};

Ordner& DerOrdner() {
    static Ordner o;
    return o;
}

using BenchSerialLetters::PdfViewer;

}  // namespace AddressPrintBenchDetail

namespace D = AddressPrintBenchDetail;

static void BM_ControlFileLoadAndSave(benchmark::State& state) {
    if (!D::DerOrdner().bereit) return state.SkipWithError("the folder could not be made");
    const QString ziel = D::DerOrdner().dir.filePath(QStringLiteral("Kopie.SBSt"));
    for (auto _ : state) {
        ADRSBSteuBearbLogik l;
        benchmark::DoNotOptimize(l.Laden(D::DerOrdner().steuer).ok);
        benchmark::DoNotOptimize(l.Speichern(ziel).isEmpty());
    }
}
BENCHMARK(BM_ControlFileLoadAndSave)->Unit(benchmark::kMillisecond);

// The codec alone: the file read into rows and written again, without the grid.
static void BM_ControlFileCodecReadAndWritten(benchmark::State& state) {
    if (!D::DerOrdner().bereit) return state.SkipWithError("the folder could not be made");
    const QString ziel = D::DerOrdner().dir.filePath(QStringLiteral("Codec.SBSt"));
    for (auto _ : state) {
        D::SteuerDatei d;
        benchmark::DoNotOptimize(D::SteuerDatei::LesenDatei(D::DerOrdner().steuer, d).ok);
        benchmark::DoNotOptimize(d.Schreiben(ziel).isEmpty());
    }
}
BENCHMARK(BM_ControlFileCodecReadAndWritten)->Unit(benchmark::kMillisecond);

// The one pass over a file's bytes in memory that checks it and finds its rows.
static void BM_ControlFileCheckedInMemory(benchmark::State& state) {
    if (!D::DerOrdner().bereit) return state.SkipWithError("the folder could not be made");
    QFile in(D::DerOrdner().steuer);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    for (auto _ : state) {
        D::SteuerDatei d;
        D::SteuerDatei::Roh roh;
        benchmark::DoNotOptimize(d.LesenRoh(bytes, roh).ok);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ControlFileCheckedInMemory)->Unit(benchmark::kMillisecond);

// The least a load and save needs: the file's bytes read, and the same bytes
// saved the way a control file must be saved, through a temporary file that
// is synced and then replaces the old one. A save of the control file must
// never leave it half written (a kill or a full disk while the bytes are
// written would otherwise lose the file the rows came from), so the floor
// pays the same sync and rename as the product.
static void BM_ControlFileBytesReadAndWritten(benchmark::State& state) {
    if (!D::DerOrdner().bereit) return state.SkipWithError("the folder could not be made");
    const QString ziel = D::DerOrdner().dir.filePath(QStringLiteral("Bytes.SBSt"));
    // The folder and its control file are made before the timed loop.
    const QString steuer = D::DerOrdner().steuer;
    for (auto _ : state) {
        QFile in(steuer);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        std::optional<QString> warum = zk::WriteWholeFile(ziel, bytes);
        benchmark::DoNotOptimize(warum);
    }
}
BENCHMARK(BM_ControlFileBytesReadAndWritten)->Unit(benchmark::kMillisecond);

static void BM_Refresh(benchmark::State& state) {
    if (!D::DerOrdner().bereit) return state.SkipWithError("the folder could not be made");
    ADRSBSteuBearbLogik l;
    l.Laden(D::DerOrdner().steuer);
    ADRV3Cls adr;
    adr.OpenADR(102);
    for (auto _ : state) l.Aktualisieren(adr);
    adr.CloseADR();
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond)->Repetitions(5);

static void BM_ExactLookupsAndReads(benchmark::State& state) {
    if (!D::DerOrdner().bereit) return state.SkipWithError("the folder could not be made");
    ADRV3Cls adr;
    adr.OpenADR(102);
    for (auto _ : state)
        for (int r = 0; r < D::kZeilen; ++r) {
            QString m = D::Match(r);
            qint32 n = adr.AdrSatzNrvonMatch(m);
            adr.GetADR(n);
            benchmark::DoNotOptimize(adr.Nam1());
        }
    adr.CloseADR();
}
BENCHMARK(BM_ExactLookupsAndReads)->Unit(benchmark::kMillisecond)->Repetitions(5);

static void BM_SerialRunFromTheControlFile(benchmark::State& state) {
    if (!D::DerOrdner().bereit) return state.SkipWithError("the folder could not be made");
    zk::print::PrintOutputSlot::Scope<D::PdfViewer> viewer(
        D::DerOrdner().dir.filePath(QStringLiteral("lauf.pdf")));
    ADRV3Cls adr;
    zk::textserver::TextServer s;
    BenchSerialLetters::Template(s, D::kFelder);
    for (auto _ : state) {
        zk::adressdruck::SteuerDatei d;
        zk::adressdruck::SteuerDatei::LesenDatei(D::DerOrdner().steuer, d);
        d.zeilen = d.zeilen.mid(0, D::kBriefe);
        ADRSBSerienSink sink(s, d, adr);
        s.Bind(&sink);
        benchmark::DoNotOptimize(
            s.PrintSerialLetters(D::kBriefe, QStringLiteral("Serie"), true, true, {}, {}));
        s.Unbind(&sink);
    }
}
BENCHMARK(BM_SerialRunFromTheControlFile)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_SerialRunValuesSetDirectly(benchmark::State& state) {
    zk::print::PrintOutputSlot::Scope<D::PdfViewer> viewer(
        D::DerOrdner().dir.filePath(QStringLiteral("direkt.pdf")));
    zk::textserver::TextServer s;
    BenchSerialLetters::Template(s, D::kFelder);
    BenchSerialLetters::Values w(s, D::kFelder);
    s.Bind(&w);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            s.PrintSerialLetters(D::kBriefe, QStringLiteral("Serie"), true, true, {}, {}));
}
BENCHMARK(BM_SerialRunValuesSetDirectly)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
