// Opening the quote list on a project of 10,000 quotes: the window made,
// its files opened and every row loaded and filled, against reading the same
// 10,000 header records through the storage layer one by one. The project is
// made here, from a fixed pattern, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridModel.h"
#include "quotes/core/tests/AnboteTestprojekt.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"

namespace QuoteListBenchDetail {

constexpr int kAnbote = 10000;

struct Projekt {
    QTemporaryDir dir;
    QString prefix;
    bool built = false;

    Projekt() {
        prefix = dir.filePath(QStringLiteral("Bau"));
        std::vector<GLTyp::AnbotKopf> koepfe;
        koepfe.reserve(kAnbote);
        for (int i = 1; i <= kAnbote; ++i) {
            GLTyp::AnbotKopf k =
                zk::quotes::test::Anbot(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')),
                                        QStringLiteral("Anbot Nummer %1").arg(i), i * 10.5, qint16(i % 12));
            k.KdNr = QStringLiteral("KUNDE%1").arg(i % 300);
            k.Adr1 = QStringLiteral("Baufirma %1 GmbH").arg(i % 300);
            k.LandID = i % 3 == 0 ? QStringLiteral("AT") : QString();
            k.Plz = QStringLiteral("%1").arg(1010 + i % 90);
            k.Ort1 = QStringLiteral("Wien");
            k.Dat = 16000 + i % 2000;
            k.EriDat = i % 5 == 0 ? 17000 + i % 100 : 0;
            koepfe.push_back(k);
        }
        built = zk::quotes::test::AnboteSchreiben(prefix, koepfe);
    }
};

Projekt& TheProject() {
    static Projekt p;
    return p;
}

}  // namespace QuoteListBenchDetail

// The list window made and loaded, as the quotes opener shows it.
static void BM_OpenQuoteList(benchmark::State& state) {
    namespace D = QuoteListBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::TheProject().prefix;
    int zeilen = 0;
    for (auto _ : state) {
        Zk4AnbotsListeFrm liste;
        zeilen = liste.SS().maxRows();
        benchmark::DoNotOptimize(liste.SS().text(1, zeilen));
    }
    if (zeilen != D::kAnbote) state.SkipWithError("the list did not show every quote");
    state.counters["rows"] = zeilen;
}
BENCHMARK(BM_OpenQuoteList)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same 10,000 headers read record by record from the opened file.
static void BM_ReadQuoteHeaders(benchmark::State& state) {
    namespace D = QuoteListBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    for (auto _ : state) {
        QString pfad = D::TheProject().prefix + QStringLiteral(".Z5A");
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen);
        QByteArray puffer(GLTyp::AnbotKopf::kSize, '\0');
        double summe = 0;
        for (qint32 r = 6; r <= letzter; ++r) {
            (void)zk::storage::GetRecord(kanal, r, puffer);
            summe += GLTyp::AnbotKopf::fromBytes(puffer).Bet;
        }
        benchmark::DoNotOptimize(summe);
        BIBModul01::DB_Close(kanal, offen);
    }
}
BENCHMARK(BM_ReadQuoteHeaders)->Unit(benchmark::kMillisecond)->Iterations(5);

// The window needs an application; the offscreen platform needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    zk::numberSettings().gTausenderTrenner = QStringLiteral(".");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
