// The article search of a price list of 100,000 articles: the text search for
// two words against one sequential read of the .ZMP in the same 50-record
// blocks with the result rows of its hits made, and the refinement of 50,000 result rows against the word
// test over the same 50,000 texts in a loop. The list is made here, from a fixed pattern, in a temporary
// folder.
#include <cmath>
#include <cstring>
#include <string_view>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/core/AnsiCodec.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchPriceLists.h"
#include "pricelist/core/ArtikelTextSuche.h"
#include "pricelist/core/PreislisteDatei.h"

namespace ArticleSearchBenchDetail {

namespace P = zk::pricelist;

constexpr int kArtikel = 100000;
constexpr int kVerfeinern = 50000;
const QString kSuchText = QStringLiteral("kupferrohr zoll");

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

// The record numbers of the two-word search's hits.
const QList<qint32>& TrefferSaetze() {
    static const QList<qint32> saetze = [] {
        QList<qint32> s;
        for (const P::ArtikelZeile& z :
             P::ArtikelTextSuche::NeueSuche(TheList().prefix + QStringLiteral(".ZMP"), kSuchText, {{0, 0.0}}))
            s << z.satzNr;
        return s;
    }();
    return saetze;
}

// A hit row as any search hands it over: number, text, unit, sales price
// (lump sum plus the rest, no discount in this list, rounded to cents) and
// the record's number.
struct TrefferZeile {
    QString artNr, artBez, eh;
    double vk = 0;
    qint32 satzNr = 0;
};

constexpr const GLTyp::FieldInfo& kNr = *GLTyp::FindField(GLTyp::PLSatz::kFields, "ArtNr");
constexpr const GLTyp::FieldInfo& kBez = *GLTyp::FindField(GLTyp::PLSatz::kFields, "ArtBez");
constexpr const GLTyp::FieldInfo& kEh = *GLTyp::FindField(GLTyp::PLSatz::kFields, "EH");
constexpr const GLTyp::FieldInfo& kLo = *GLTyp::FindField(GLTyp::PLSatz::kFields, "Lo");
constexpr const GLTyp::FieldInfo& kSo = *GLTyp::FindField(GLTyp::PLSatz::kFields, "So");

double Zahl(const char* satz, const GLTyp::FieldInfo& f) {
    double v = 0;
    std::memcpy(&v, satz + f.offset, sizeof v);
    return v;
}

QString Text(const char* satz, const GLTyp::FieldInfo& f) { return zk::FromAnsi(satz + f.offset, f.width); }

// The row of the record `satz` straight from its bytes.
TrefferZeile ZeileAusBytes(const char* satz, qint32 satzNr) {
    const double vk = Zahl(satz, kLo) + Zahl(satz, kSo);
    return {Text(satz, kNr), Text(satz, kBez), Text(satz, kEh), std::round(vk * 100) / 100, satzNr};
}

// Before the clock runs: the floor's rows of the two-word search's hits are
// the rows the search hands over, so that the floor does the search's work.
bool ZeilenWieDieSuche() {
    const QList<P::ArtikelZeile> suche =
        P::ArtikelTextSuche::NeueSuche(TheList().prefix + QStringLiteral(".ZMP"), kSuchText, {{0, 0.0}});
    QFile f(TheList().prefix + QStringLiteral(".ZMP"));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray alles = f.readAll();
    const qint64 r = P::kZmpSatzLaenge;
    for (const P::ArtikelZeile& z : suche.mid(0, 200)) {
        if ((z.satzNr - 1) * r + r > alles.size()) return false;
        const TrefferZeile t = ZeileAusBytes(alles.constData() + (z.satzNr - 1) * r, z.satzNr);
        if (t.artNr != z.artNr || t.artBez != z.artBez || t.eh != z.eh || t.vk != z.vk ||
            t.satzNr != z.satzNr)
            return false;
    }
    return !suche.isEmpty();
}

}  // namespace ArticleSearchBenchDetail

// The floor of the search: the .ZMP read from its first article to its last
// in the search's blocks of 50 records, each under its lock, and the result
// row of every hit made from its record's bytes. Any search hands its hits over as
// rows (number, text, unit and sales price), so making them is work no
// search can leave out; which records are hits is taken from one search made
// before, outside the timing.
static void BM_SequentialReadAndHitRows(benchmark::State& state) {
    namespace D = ArticleSearchBenchDetail;
    if (!D::TheList().built) return state.SkipWithError("the list could not be written");
    const QList<qint32>& hits = D::TrefferSaetze();
    if (!D::ZeilenWieDieSuche()) return state.SkipWithError("the floor's rows are not the search's");
    QString p = D::TheList().prefix + QStringLiteral(".ZMP");
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    BIBModul01::DB_Open(p, 202, channel, last, wasOpen);
    const qint64 r = D::P::kZmpSatzLaenge;
    QByteArray block;
    bool failed = false;
    qsizetype rows = 0;
    for (auto _ : state) {
        QList<D::TrefferZeile> zeilen;
        auto hit = hits.cbegin();
        for (qint64 start = r; start < r * last && !failed; start += 50 * r) {
            block.resize(qMin<qint64>(50 * r, r * last - start));
            failed = !zk::storage::GetBytes(channel, start, block);
            const auto first = static_cast<qint32>(start / r + 1);  // the record number of the block's first
            const auto end = static_cast<qint32>(first + block.size() / r);
            for (; hit != hits.cend() && *hit < end; ++hit)
                zeilen.push_back(D::ZeileAusBytes(block.constData() + (*hit - first) * r, *hit));
        }
        rows = zeilen.size();
        benchmark::DoNotOptimize(rows);
        if (failed) {
            state.SkipWithError("a read failed");
            break;
        }
    }
    BIBModul01::DB_Close(channel, wasOpen);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SequentialReadAndHitRows)->Unit(benchmark::kMillisecond);

static void BM_TextSearchTwoWords(benchmark::State& state) {
    namespace D = ArticleSearchBenchDetail;
    if (!D::TheList().built) return state.SkipWithError("the list could not be written");
    const QList<BIBModul01::RabattGruppe> rabatt{{0, 0.0}};
    qsizetype hits = 0;
    for (auto _ : state) {
        hits = D::P::ArtikelTextSuche::NeueSuche(D::TheList().prefix + QStringLiteral(".ZMP"), D::kSuchText,
                                                 rabatt)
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
    // Each text holds every word: a plain substring search per word.
    const auto alleWorte = [&worte](const QByteArray& t) {
        const std::string_view text(t.constData(), size_t(t.size()));
        for (const QByteArray& w : worte)
            if (text.find(std::string_view(w.constData(), size_t(w.size()))) == std::string_view::npos)
                return false;
        return true;
    };
    int soll = 0;
    for (const QByteArray& t : texte) soll += D::P::ArtikelTextSuche::AlleWorte(t, worte) ? 1 : 0;
    int treffer = 0;
    for (auto _ : state) {
        treffer = 0;
        for (const QByteArray& t : texte) treffer += alleWorte(t) ? 1 : 0;
        benchmark::DoNotOptimize(treffer);
    }
    if (treffer != soll) return state.SkipWithError("the word test found other texts than the search");
    state.counters["hits"] = treffer;
}
BENCHMARK(BM_WordTest50000Texts)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
