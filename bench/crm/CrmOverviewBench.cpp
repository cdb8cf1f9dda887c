// The customer relationship overview in list mode: the address's documents of
// the five kinds collected over 10 listed projects of 2,000 headers per kind
// (one in twenty naming the address), against reading the same records one
// by one through the storage layer and setting the same cell texts into a
// grid directly. The projects are made here, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <array>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/NumberSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "crm/core/KundenbeziehungsSammlung.h"
#include "grid/core/GridModel.h"

namespace CrmOverviewBenchDetail {

using namespace zk::crm;

constexpr int kProjekte = 10;
constexpr int kKoepfe = 2000;
const QString kMatch = QStringLiteral("KUNDE0007");

QByteArray Leer(int art) {
    switch (art) {
        case kAnbote: return GLTyp::AnbotKopf().toBytes();
        case kAuftraege: return GLTyp::AuftragKopf().toBytes();
        case kBestellungen: return GLTyp::BestellungKopf().toBytes();
        case kRechnungen: return GLTyp::RechnungKopf().toBytes();
        default: return GLTyp::LieferscheinKopf().toBytes();
    }
}

struct Projekte {
    QTemporaryDir dir;
    QStringList prefixe;
    bool built = true;

    Projekte() {
        for (int p = 0; p < kProjekte; ++p) {
            const QString prefix = dir.filePath(QStringLiteral("Bau%1").arg(p));
            prefixe << prefix;
            for (int art = 0; art < kBelegArten; ++art) {
                const BelegArtInfo& a = BelegArtVon(art);
                QString pfad = prefix + QString::fromLatin1(a.endung);
                qint16 kanal = 0;
                qint32 letzter = 0;
                bool offen = false;
                if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen)) {
                    built = false;
                    continue;
                }
                const QByteArray leer = Leer(art);
                qint32 r = 5;
                for (int i = 1; i <= kKoepfe; ++i) {
                    QByteArray s = leer;
                    s.replace(0, 10, QByteArray::number(i).rightJustified(6, '0').leftJustified(10, ' '));
                    const QString match = i % 20 == 0 ? kMatch : QStringLiteral("KUNDE%1").arg(i % 300 + 100);
                    s.replace(a.matchPos, 10, zk::ToAnsi(match).leftJustified(10, ' ', true));
                    built = built && zk::storage::PutRecord(kanal, ++r, s).ok();
                }
                built = built && BIBModul01::DB_PutIndex(r, kanal);
                BIBModul01::DB_Close(kanal, offen);
            }
        }
    }
};

Projekte& TheProjects() {
    static Projekte p;
    return p;
}

}  // namespace CrmOverviewBenchDetail

// The collection as the overview runs it with "Kundenbeziehungsliste verwenden".
static void BM_OverviewListMode(benchmark::State& state) {
    namespace D = CrmOverviewBenchDetail;
    if (!D::TheProjects().built) return state.SkipWithError("the projects could not be written");
    int zeilen = 0;
    for (auto _ : state) {
        std::array<zk::grid::GridModel, zk::crm::kBelegArten> grids;
        std::array<zk::grid::GridModel*, zk::crm::kBelegArten> zeiger;
        for (int i = 0; i < zk::crm::kBelegArten; ++i) {
            grids[size_t(i)].setMaxCols(zk::crm::BelegArtVon(i).spalten);
            zeiger[size_t(i)] = &grids[size_t(i)];
        }
        zk::crm::KundenbeziehungsSammlung s(zeiger);
        s.ReadDocumentsOfAddress(D::kMatch, D::TheProjects().prefixe);
        zeilen = 0;
        for (int i = 0; i < zk::crm::kBelegArten; ++i) zeilen += s.Anzahl(i);
        benchmark::DoNotOptimize(grids[0].text(1, 1));
    }
    if (zeilen != D::kProjekte * zk::crm::kBelegArten * D::kKoepfe / 20)
        state.SkipWithError("the overview did not find every document");
    state.counters["rows"] = zeilen;
}
BENCHMARK(BM_OverviewListMode)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same records read one by one, the matching rows' texts set directly.
static void BM_ReadHeadersIntoGrids(benchmark::State& state) {
    namespace D = CrmOverviewBenchDetail;
    if (!D::TheProjects().built) return state.SkipWithError("the projects could not be written");
    for (auto _ : state) {
        std::array<zk::grid::GridModel, zk::crm::kBelegArten> grids;
        for (int art = 0; art < zk::crm::kBelegArten; ++art) {
            const zk::crm::BelegArtInfo& a = zk::crm::BelegArtVon(art);
            zk::grid::GridModel& g = grids[size_t(art)];
            g.setMaxCols(a.spalten);
            int n = 0;
            for (const QString& prefix : D::TheProjects().prefixe) {
                QString pfad = prefix + QString::fromLatin1(a.endung);
                qint16 kanal = 0;
                qint32 letzter = 0;
                bool offen = false;
                BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen);
                g.setMaxRows(n + letzter - 5);
                QByteArray satz(a.satzLaenge, '\0');
                for (qint32 r = 6; r <= letzter; ++r) {
                    (void)zk::storage::GetRecord(kanal, r, satz);
                    if (zk::crm::KopfMatch(art, satz) != D::kMatch) continue;
                    const QStringList zellen = zk::crm::KopfZeile(art, satz, prefix, r);
                    ++n;
                    for (int c = 0; c < zellen.size(); ++c) g.setText(c + 1, n, zellen[c]);
                }
                BIBModul01::DB_Close(kanal, offen);
            }
            g.setMaxRows(n);
        }
        benchmark::DoNotOptimize(grids[0].text(1, 1));
    }
}
BENCHMARK(BM_ReadHeadersIntoGrids)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    zk::numberSettings().gTausenderTrenner = QStringLiteral(".");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
