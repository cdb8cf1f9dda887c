// The workbook export of 100,000 articles (every field, 7 sheets) through the
// exchange run, against writing the same cells through the workbook layer
// directly. The price list is made here, from a fixed pattern, in a
// temporary folder.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/RecordFileStore.h"
#include "base/workbook/Workbook.h"
#include "bench/support/BenchPriceLists.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExcelMappe.h"
#include "pricelist/core/PreislisteDatei.h"

namespace ExchangeExportBenchDetail {

namespace P = zk::pricelist;

constexpr int kArtikel = 100000;
// Data rows per sheet, the caption row not counted. 100,000 articles fill six sheets (95,988 rows)
// and leave 4,012 for a seventh.
constexpr int kJeBlatt = 15998;

// Owns the temporary folder that holds the price list and both output workbooks. The folder is
// deleted with this object, so the object has to outlive every run that uses its paths.
struct Liste {
    QTemporaryDir dir;
    QString prefix;

    Liste() {
        prefix = dir.filePath(QStringLiteral("Preise"));
        // Each field depends on i alone, so every program run exports the same content. For i =
        // 15: A00000015, Lo 15, So 2 * 1.25 = 2.5, RGr 0.
        const QByteArray bytes = BenchPriceLists::ZmpBytes(kArtikel, QString(), [](int i, GLTyp::PLSatz& s) {
            s.ArtNr = QStringLiteral("A%1").arg(i, 8, 10, QLatin1Char('0'));
            s.ArtBez = QStringLiteral("KUPFERROHR %1 ZOLL Nr %2").arg(i % 7).arg(i);
            s.EH = QStringLiteral("STK");
            s.Lo = i % 100;
            s.So = (i % 13) * 1.25;
            s.RGr = static_cast<qint16>(i % 5);
        });
        BenchPriceLists::WriteFile(prefix + QStringLiteral(".ZMP"), bytes);
        BenchPriceLists::WriteFile(prefix + QStringLiteral(".ZMF"), QByteArray());
        // The exchange objects below are handed no list path; the list is named here,
        // program-wide, before either of them is set up.
        zk::currentProject().gPreisliste = prefix;
    }
};

// Built on the first call and then shared, so whichever benchmark runs first makes the list.
Liste& liste() {
    static Liste l;
    return l;
}

}  // namespace ExchangeExportBenchDetail

static void BM_RunExchangeWorkbookExport(benchmark::State& state) {
    // Fetched ahead of the loop to keep building the list out of the measured time.
    auto& l = ExchangeExportBenchDetail::liste();
    for (auto _ : state) {
        // A new object per iteration, so its setup counts towards the measured time.
        zk::office::ExImContrLogik s;
        s.Aufsetzen(500, 1);
        s.DateiName = l.dir.filePath(QStringLiteral("lauf.xlsx"));
        zk::office::UebernahmeOptionen o;
        s.RunExchange(o);
        benchmark::DoNotOptimize(s.BlaetterBenutzt);
    }
}
BENCHMARK(BM_RunExchangeWorkbookExport)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_WorkbookLayerSameCells(benchmark::State& state) {
    namespace W = zk::workbook;
    auto& l = ExchangeExportBenchDetail::liste();
    // The cells the run writes, made once outside the measurement.
    zk::office::ExImContrLogik s;
    s.Aufsetzen(500, 1);
    (void)s.PrepareExchange();
    W::Workbook buch;
    buch.fontName = QStringLiteral("Arial");
    buch.fontSize = 10;
    W::Row kopf;
    for (const QString& f : s.FeldNamen) kopf.push_back(f);
    for (qint32 r = s.VonSatz; r <= s.BisSatz; ++r) {
        // True at offsets 0, 15998, 31996 and so on. Offset 0 opens the first sheet, which is why
        // sheets.back() below always has a sheet to refer to.
        if ((r - s.VonSatz) % ExchangeExportBenchDetail::kJeBlatt == 0) {
            W::Sheet blatt;
            blatt.name = QStringLiteral("Tabelle%1").arg(buch.sheets.size() + 1);
            blatt.rows = {kopf};
            blatt.boldFirstRow = true;
            buch.sheets.push_back(std::move(blatt));
        }
        qint32 nr = r;
        s.LoadCurrentRecord(nr);
        W::Row zeile;
        for (const QString& f : s.FeldNamen) {
            QString leer;
            QVariant wert;
            (void)s.TransferRecord(1, f, s.Optionen, leer, wert);
            // Text that is blank after trimming becomes an empty cell; any other value keeps its
            // own type, so a number is not turned into text.
            zeile.push_back(modExpImp::ZellText(wert).trimmed().isEmpty() ? QVariant() : wert);
        }
        buch.sheets.back().rows.push_back(std::move(zeile));
    }
    s.FinishExchange();
    // Only the write is timed; reading the records and building the cells are already done.
    for (auto _ : state) {
        const W::WorkbookResult r = W::WriteWorkbook(l.dir.filePath(QStringLiteral("direkt.xlsx")), buch);
        benchmark::DoNotOptimize(r.ok());
    }
    state.counters["sheets"] = static_cast<double>(buch.sheets.size());
}
BENCHMARK(BM_WorkbookLayerSameCells)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
