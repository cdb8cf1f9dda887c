// The invoice list on a project of 10,000 invoices: the window made up to its
// first filled rows, against reading the screenful of header records it
// fills, beside the same window on one invoice (its cost without data); what
// the invoices add to the first rows beyond that fixed cost, at 10,000,
// 100,000, 300,000 and 1,000,000 invoices, the window shown as the program
// shows it (1280 x 1024), against reading the header records of exactly the
// rows it fills; and
// ListeLaden without refill over the whole list, against reading all 10,000
// header records one by one; and 2,000 rows of the shown list marked in one
// selection, up to its protection items set, against reading those 2,000
// headers. The project is made here, from a fixed pattern, in a temporary
// folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <QApplication>
#include <QItemSelectionModel>
#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "invoices/core/Zk4RechListeLogik.h"
#include "invoices/ui/Zk4RechListeFrm.h"

namespace InvoiceListBenchDetail {

constexpr int kRechnungen = 10000;

struct Projekt {
    QTemporaryDir dir;
    QString prefix;
    bool built = false;

    explicit Projekt(int rechnungen = kRechnungen) {
        prefix = dir.filePath(QStringLiteral("Bau"));
        QString kopfPfad = prefix + QStringLiteral(".Z5R"), folgePfad = prefix + QStringLiteral(".Z5F");
        qint16 kopf = 0, folge = 0;
        qint32 letzter = 0, hoechster = 0;
        bool ko = false, fo = false;
        if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko)) return;
        bool ok = BIBModul01::DB_Open(folgePfad, 200, folge, hoechster, fo);
        // Appended in key order: each number sorts after the last.
        for (int i = 1; ok && i <= rechnungen; ++i) {
            GLTyp::RechnungKopf k;
            modZk4_01::RechnungKopfLeeren(k);
            k.Nr = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            k.Tit = QStringLiteral("Rechnung Nummer %1").arg(i);
            k.KdNr = QStringLiteral("KUNDE%1").arg(i % 300);
            k.RAdr1 = QStringLiteral("Baufirma %1 GmbH").arg(i % 300);
            k.RLndCode = i % 3 == 0 ? QStringLiteral("AT") : QString();
            k.RPlz = QStringLiteral("%1").arg(1010 + i % 90);
            k.ROrt1 = QStringLiteral("Wien");
            k.RBet = i * 10.5;
            k.ZBet = i % 4 == 0 ? i * 5.0 : 0;
            k.Dat = 16000 + i % 2000;
            k.PDat = i % 5 == 0 ? 17000 + i % 100 : 0;
            k.VersFlag = i % 2 == 0 ? -1 : 0;
            ok = zk::storage::PutRecord(kopf, 5 + i, k.toBytes()).ok();
        }
        if (ok) ok = BIBModul01::DB_PutIndex(5 + rechnungen, kopf);
        if (folge > 0) BIBModul01::DB_Close(folge, fo);
        BIBModul01::DB_Close(kopf, ko);
        built = ok;
    }
};

Projekt& TheProject() {
    static Projekt p;
    return p;
}

// A project of 100,000 invoices: the first rows must cost what they cost at 10,000.
Projekt& LargeProject() {
    static Projekt p(10 * kRechnungen);
    return p;
}

// Projects of 300,000 and 1,000,000 invoices: the first rows must not grow with them either.
Projekt& VeryLargeProject() {
    static Projekt p(30 * kRechnungen);
    return p;
}

Projekt& MillionProject() {
    static Projekt p(100 * kRechnungen);
    return p;
}

// A project of one invoice: the same window with nothing to read but one row.
Projekt& OneInvoiceProject() {
    static Projekt p(1);
    return p;
}

// The first window of the process loads what every later one finds loaded
// (the font database, the text catalogue, the icons); the running program has
// them from its main window. Made once, untimed, before either window is timed,
// so that neither pays them in its first iteration.
void ErstesFensterGemacht() {
    static const bool gemacht = [] {
        Zk4RechListeFrm fenster;
        fenster.SichtbareZeilenFuellen();
        return true;
    }();
    (void)gemacht;
}

double Lesen(qint32 von, qint32 bis, const Projekt& projekt = TheProject()) {
    QString pfad = projekt.prefix + QStringLiteral(".Z5R");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen);
    QByteArray puffer(GLTyp::RechnungKopf::kSize, '\0');
    double summe = 0;
    for (qint32 r = von; r <= std::min(bis, letzter); ++r) {
        (void)zk::storage::GetRecord(kanal, r, puffer);
        summe += GLTyp::RechnungKopf::fromBytes(puffer).RBet;
    }
    BIBModul01::DB_Close(kanal, offen);
    return summe;
}

// The window on `projekt` opened as the program shows it, at 1280 x 1024, up
// to its rows in view filled; the seconds.
double Oeffnen(const Projekt& projekt) {
    zk::currentProject().gProjekt = projekt.prefix;
    const auto start = std::chrono::steady_clock::now();
    auto liste = std::make_unique<Zk4RechListeFrm>();
    liste->resize(1280, 1024);
    liste->show();
    liste->SichtbareZeilenFuellen();
    benchmark::DoNotOptimize(liste->SS().text(1, liste->SS().activeRow()));
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
    liste.reset();
    return d.count();
}

// The header records of the rows that the window on `projekt`, opened as
// Oeffnen opens it, fills (a row not filled is one never read): found once,
// before any clock runs, so that the floor reads the rows the product reads.
std::vector<qint32> GefuellteSaetze(const Projekt& projekt) {
    zk::currentProject().gProjekt = projekt.prefix;
    Zk4RechListeFrm liste;
    liste.resize(1280, 1024);
    liste.show();
    liste.SichtbareZeilenFuellen();
    std::vector<qint32> saetze;
    for (int r = 1; r <= liste.SS().maxRows(); ++r)
        if (!Zk4RechListeLogik::Offen(liste.SS(), r)) saetze.push_back(r + 5);
    return saetze;
}

// The header records `saetze` read from the file; the seconds.
double Bildschirm(const Projekt& projekt, const std::vector<qint32>& saetze) {
    const auto start = std::chrono::steady_clock::now();
    QString pfad = projekt.prefix + QStringLiteral(".Z5R");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen);
    QByteArray puffer(GLTyp::RechnungKopf::kSize, '\0');
    double summe = 0;
    for (const qint32 r : saetze) {
        (void)zk::storage::GetRecord(kanal, r, puffer);
        summe += GLTyp::RechnungKopf::fromBytes(puffer).RBet;
    }
    BIBModul01::DB_Close(kanal, offen);
    benchmark::DoNotOptimize(summe);
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
    return d.count();
}

// What the number of invoices adds to the first rows: the window on
// `projekt` opened, less the same window on one invoice (the window's fixed
// cost: menus, toolbar, grid, saved layout), against reading the header
// records of the rows it fills. The three are measured in turns, so that a
// shared machine's speed falls on all alike; reported as the counters
// "rows ms" and "floor ms".
void FirstRowsPaired(benchmark::State& state, const Projekt& projekt) {
    if (!projekt.built || !OneInvoiceProject().built)
        return state.SkipWithError("the project could not be written");
    ErstesFensterGemacht();
    const std::vector<qint32> saetze = GefuellteSaetze(projekt);
    double zeilen = 0, boden = 0;
    for (auto _ : state) {
        zeilen += Oeffnen(projekt) - Oeffnen(OneInvoiceProject());
        boden += Bildschirm(projekt, saetze);
    }
    state.counters["rows ms"] = benchmark::Counter(zeilen * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["floor ms"] = benchmark::Counter(boden * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["rows filled"] = static_cast<double>(saetze.size());
}

}  // namespace InvoiceListBenchDetail

static void BM_FirstRowsBeyondTheWindow10000(benchmark::State& state) {
    namespace D = InvoiceListBenchDetail;
    D::FirstRowsPaired(state, D::TheProject());
}
BENCHMARK(BM_FirstRowsBeyondTheWindow10000)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

static void BM_FirstRowsBeyondTheWindow100000(benchmark::State& state) {
    namespace D = InvoiceListBenchDetail;
    D::FirstRowsPaired(state, D::LargeProject());
}
BENCHMARK(BM_FirstRowsBeyondTheWindow100000)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

static void BM_FirstRowsBeyondTheWindow300000(benchmark::State& state) {
    namespace D = InvoiceListBenchDetail;
    D::FirstRowsPaired(state, D::VeryLargeProject());
}
BENCHMARK(BM_FirstRowsBeyondTheWindow300000)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

static void BM_FirstRowsBeyondTheWindow1000000(benchmark::State& state) {
    namespace D = InvoiceListBenchDetail;
    D::FirstRowsPaired(state, D::MillionProject());
}
BENCHMARK(BM_FirstRowsBeyondTheWindow1000000)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

// The list window made as the opener shows it, up to the rows in view filled;
// closing it is not timed.
static void BM_OpenInvoiceListFirstRows(benchmark::State& state) {
    namespace D = InvoiceListBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::TheProject().prefix;
    D::ErstesFensterGemacht();
    int gefuellt = 0;
    for (auto _ : state) {
        auto liste = std::make_unique<Zk4RechListeFrm>();
        liste->SichtbareZeilenFuellen();
        benchmark::DoNotOptimize(liste->SS().text(1, liste->SS().activeRow()));
        // Counting the filled rows and closing the window are not part of opening it.
        state.PauseTiming();
        gefuellt = 0;
        for (int r = 1; r <= liste->SS().maxRows(); ++r)
            if (!Zk4RechListeLogik::Offen(liste->SS(), r)) ++gefuellt;
        liste.reset();
        state.ResumeTiming();
    }
    state.counters["filled"] = gefuellt;
}
BENCHMARK(BM_OpenInvoiceListFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same window on a project of one invoice: what opening costs whatever
// the file holds (menus, toolbar, grid, saved layout). Opening the 10,000
// less this is what the file's size adds up to the first rows. It is part of
// the figure's floor: the first rows cannot be shown without the window they
// are shown in, so the floor is this fixed cost plus the headers read.
static void BM_OpenInvoiceListOneInvoice(benchmark::State& state) {
    namespace D = InvoiceListBenchDetail;
    if (!D::OneInvoiceProject().built) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::OneInvoiceProject().prefix;
    D::ErstesFensterGemacht();
    for (auto _ : state) {
        auto liste = std::make_unique<Zk4RechListeFrm>();
        liste->SichtbareZeilenFuellen();
        benchmark::DoNotOptimize(liste->SS().text(1, liste->SS().activeRow()));
        state.PauseTiming();
        liste.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenInvoiceListOneInvoice)->Unit(benchmark::kMillisecond)->Iterations(5);

// A screenful of headers (the first 40 rows and the last 40, which the opened list fills) read from the
// opened file. With the one-invoice window above it makes the floor of the opening (figures.tsv).
static void BM_ReadScreenfulOfHeaders(benchmark::State& state) {
    namespace D = InvoiceListBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    for (auto _ : state)
        benchmark::DoNotOptimize(D::Lesen(6, 45) + D::Lesen(D::kRechnungen - 34, D::kRechnungen + 5));
}
BENCHMARK(BM_ReadScreenfulOfHeaders)->Unit(benchmark::kMillisecond)->Iterations(5);

// ListeLaden(False) over the opened list: every row not yet filled.
static void BM_ListeLadenAll(benchmark::State& state) {
    namespace D = InvoiceListBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::TheProject().prefix;
    int zeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto liste = std::make_unique<Zk4RechListeFrm>();
        state.ResumeTiming();
        liste->ListeLaden(false);
        zeilen = liste->SS().maxRows();
        benchmark::DoNotOptimize(liste->SS().text(1, zeilen / 2));
        state.PauseTiming();
        liste.reset();
        state.ResumeTiming();
    }
    if (zeilen != D::kRechnungen) state.SkipWithError("the list did not show every invoice");
    state.counters["rows"] = zeilen;
}
BENCHMARK(BM_ListeLadenAll)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same 10,000 headers read record by record from the opened file.
static void BM_ReadAllInvoiceHeaders(benchmark::State& state) {
    namespace D = InvoiceListBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    for (auto _ : state) benchmark::DoNotOptimize(D::Lesen(6, 5 + D::kRechnungen));
}
BENCHMARK(BM_ReadAllInvoiceHeaders)->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr int kMarkiert = 2000;

// Rows 1 to 2,000 of the shown list (of 10,000) marked in one selection, as a
// shift-click marks them, and the events that follow handled: the marked
// rows filled and their protection asked. Opening and closing the window are
// not timed.
static void BM_MarkTwoThousandRows(benchmark::State& state) {
    namespace D = InvoiceListBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::TheProject().prefix;
    D::ErstesFensterGemacht();
    int markiert = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto liste = std::make_unique<Zk4RechListeFrm>();
        liste->resize(1280, 1024);
        liste->show();
        QCoreApplication::processEvents();
        zk::grid::GridModel& g = liste->SS();
        const QItemSelection zeilen(g.index(0, 0), g.index(kMarkiert - 1, g.maxCols() - 1));
        state.ResumeTiming();
        liste->SSFeld->selectionModel()->select(zeilen, QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
        state.PauseTiming();
        markiert = g.markedCount();
        liste.reset();
        state.ResumeTiming();
    }
    if (markiert != kMarkiert) state.SkipWithError("the selection did not mark the rows");
    state.counters["marked"] = markiert;
}
BENCHMARK(BM_MarkTwoThousandRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same 2,000 headers (records 6 to 2,005, rows 1 to 2,000 of the list) read record by record.
static void BM_ReadTheMarkedHeaders(benchmark::State& state) {
    namespace D = InvoiceListBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    for (auto _ : state) benchmark::DoNotOptimize(D::Lesen(6, 5 + kMarkiert));
}
BENCHMARK(BM_ReadTheMarkedHeaders)->Unit(benchmark::kMillisecond)->Iterations(5);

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
