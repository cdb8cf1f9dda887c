// The article search of a price list of 100,000 articles: the text search for
// two words against one sequential read of the .ZMP in the same 50-record
// blocks, and the refinement of 50,000 result rows against the word test
// over the same 50,000 texts in a loop. The list is made here, from a fixed
// pattern, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/core/AnsiCodec.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchPriceLists.h"
#include "bench/support/BenchRecordFiles.h"
#include "pricelist/core/ArtikelTextSuche.h"
#include "pricelist/core/PreislisteDatei.h"

namespace ArticleSearchBenchDetail {

namespace P = zk::pricelist;

constexpr int kArtikel = 100000;
constexpr int kVerfeinern = 50000;

const char* const kWaren[] = {"KUPFERROHR", "STAHLROHR", "MUFFE",   "BOGEN 90", "DICHTUNG",
                              "FLANSCH",    "VENTIL",    "SCHELLE", "NIPPEL",   "T-STUECK"};
const char* const kMasse[] = {"1/2 ZOLL", "3/4 ZOLL", "1 ZOLL", "DN 50", "DN 80", "15 MM", "22 MM"};

QString Text(int i) {
    return QStringLiteral("%1 %2 Nr %3")
        .arg(QString::fromLatin1(kWaren[i % 10]), QString::fromLatin1(kMasse[(i / 10) % 7]))
        .arg(i);
}

struct Liste {
    QTemporaryDir dir;
    QString prefix;
    bool built = false;

    Liste() {
        prefix = dir.filePath(QStringLiteral("Preise"));
        const QByteArray bytes = BenchPriceLists::ZmpBytes(kArtikel, QString(), [](int i, GLTyp::PLSatz& s) {
            s.ArtNr = QStringLiteral("A%1").arg(i, 8, 10, QLatin1Char('0'));
            s.ArtBez = Text(i);
            s.EH = QStringLiteral("STK");
            s.Lo = i % 100;
            s.So = 1.5;
        });
        built = BenchPriceLists::WriteFile(prefix + QStringLiteral(".ZMP"), bytes);
    }
};

Liste& TheList() {
    static Liste l;
    return l;
}

// A result of 50,000 rows as the text search hands it over (every article
// text holds "NR"; the first 50,000 hits).
QList<P::ArtikelZeile> Ergebnis() {
    static const QList<P::ArtikelZeile> zeilen =
        P::ArtikelTextSuche::NeueSuche(TheList().prefix + QStringLiteral(".ZMP"), QStringLiteral("nr"),
                                       {{0, 0.0}})
            .mid(0, kVerfeinern);
    return zeilen;
}

}  // namespace ArticleSearchBenchDetail

static void BM_SequentialRead(benchmark::State& state) {
    namespace D = ArticleSearchBenchDetail;
    if (!D::TheList().built) return state.SkipWithError("the list could not be written");
    BenchRecordFiles::SequentialRead(state, D::TheList().prefix + QStringLiteral(".ZMP"), 202,
                                     D::P::kZmpSatzLaenge, D::P::kZmpSatzLaenge);
}
BENCHMARK(BM_SequentialRead)->Unit(benchmark::kMillisecond);

static void BM_TextSearchTwoWords(benchmark::State& state) {
    namespace D = ArticleSearchBenchDetail;
    if (!D::TheList().built) return state.SkipWithError("the list could not be written");
    const QList<BIBModul01::RabattGruppe> rabatt{{0, 0.0}};
    qsizetype hits = 0;
    for (auto _ : state) {
        hits = D::P::ArtikelTextSuche::NeueSuche(D::TheList().prefix + QStringLiteral(".ZMP"),
                                                 QStringLiteral("kupferrohr zoll"), rabatt)
                   .size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_TextSearchTwoWords)->Unit(benchmark::kMillisecond);

static void BM_Refine50000Rows(benchmark::State& state) {
    namespace D = ArticleSearchBenchDetail;
    if (!D::TheList().built) return state.SkipWithError("the list could not be written");
    const QList<D::P::ArtikelZeile> ergebnis = D::Ergebnis();
    if (ergebnis.size() != D::kVerfeinern) return state.SkipWithError("the result is not 50,000 rows");
    int erster = 0;
    QList<D::P::ArtikelZeile> zeilen;
    for (auto _ : state) {
        state.PauseTiming();  // a fresh copy of the result, made and freed outside the timing
        zeilen = ergebnis;
        zeilen.detach();
        state.ResumeTiming();
        erster = D::P::ArtikelTextSuche::Verfeinern(zeilen, QStringLiteral("rohr zoll"));
        benchmark::DoNotOptimize(erster);
    }
    state.counters["first"] = erster;
}
BENCHMARK(BM_Refine50000Rows)->Unit(benchmark::kMillisecond);

// The word test alone over the same 50,000 texts, upper-cased as stored.
static void BM_WordTest50000Texts(benchmark::State& state) {
    namespace D = ArticleSearchBenchDetail;
    if (!D::TheList().built) return state.SkipWithError("the list could not be written");
    QList<QByteArray> texte;
    for (const auto& z : D::Ergebnis()) {
        QByteArray t = zk::ToAnsi(z.artBez);
        D::P::ArtikelTextSuche::Gross(t);
        texte << t;
    }
    const QList<QByteArray> worte = D::P::ArtikelTextSuche::Worte(QStringLiteral("rohr zoll"));
    int treffer = 0;
    for (auto _ : state) {
        treffer = 0;
        for (const QByteArray& t : texte) treffer += D::P::ArtikelTextSuche::AlleWorte(t, worte) ? 1 : 0;
        benchmark::DoNotOptimize(treffer);
    }
    state.counters["hits"] = treffer;
}
BENCHMARK(BM_WordTest50000Texts)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
