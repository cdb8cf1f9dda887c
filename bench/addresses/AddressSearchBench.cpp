// The text search of the address search dialog over 50,000 addresses for a
// two-word query (name lines, town and street), against one sequential read
// of the whole address file in the same 50-record blocks. The register is
// made here, from a fixed pattern, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "addresses/core/ADRTextSuche.h"
#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/records/AddressRecords.h"
#include "bench/support/BenchRecordFiles.h"

namespace AddressSearchBenchDetail {

constexpr int kAddresses = 50000;

const char* const kNames[] = {"Maurer",   "Tischlerei", "Elektro", "Installateur", "Dachdecker",
                              "Spengler", "Fliesen",    "Maler",   "Glaserei",     "Zimmerei"};
const char* const kTowns[] = {"Wien", "Graz", "Linz", "Salzburg", "Innsbruck", "Klagenfurt", "Wels", "Steyr"};

// The register: kAddresses records sorted by match code, written in one go.
struct Register {
    QTemporaryDir dir;
    QString file;
    bool built = false;  // the records were written

    Register() {
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        zk::folderSettings().glExePf = dir.path() + QStringLiteral("/");
        file = dir.filePath(QStringLiteral("STAMM___.ADR"));
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(kAddresses) * 896);
        for (int i = 0; i < kAddresses; ++i) {
            GLTyp::ADRSatz s;
            s.Nr = QStringLiteral("K%1").arg(i, 9, 10, QLatin1Char('0'));
            s.Nam1 =
                QStringLiteral("%1 %2").arg(QString::fromLatin1(kNames[i % 10])).arg(i).leftJustified(40);
            s.Nam2 = QStringLiteral("Gesellschaft m.b.H.").leftJustified(40);
            s.Ort = QString::fromLatin1(kTowns[(i / 10) % 8]).leftJustified(40);
            s.Str = QStringLiteral("Hauptstraße %1").arg(i % 200).leftJustified(40);
            bytes += s.toBytes();
        }
        built = BenchRecordFiles::WriteRegister(file, 896, bytes, kAddresses);
    }
};

Register& TheRegister() {
    static Register r;
    return r;
}

}  // namespace AddressSearchBenchDetail

static void BM_SequentialRead(benchmark::State& state) {
    namespace D = AddressSearchBenchDetail;
    if (!D::TheRegister().built) return state.SkipWithError("the register could not be written");
    BenchRecordFiles::SequentialRead(state, D::TheRegister().file, 200, 896, 2 * 896);
}
BENCHMARK(BM_SequentialRead)->Unit(benchmark::kMillisecond);

static void BM_TextSearchTwoWords(benchmark::State& state) {
    namespace D = AddressSearchBenchDetail;
    if (!D::TheRegister().built) return state.SkipWithError("the register could not be written");
    ADRV3Cls store;
    store.OpenADR(102);
    ADRTextSuche::Bereiche in = ADRTextSuche::kBereicheStart;
    in[3] = true;
    qsizetype hits = 0;
    for (auto _ : state) {
        hits = ADRTextSuche::NeueSuche(store, QStringLiteral("tischlerei linz"), in).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
    store.CloseADR();
}
BENCHMARK(BM_TextSearchTwoWords)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
