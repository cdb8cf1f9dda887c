// The price-list editor over a list of 100,000 articles.
//
// Opening the editor and paging through to the last row, every row read
// once as it comes into view, against reading all records sequentially and
// setting the same texts into a grid directly. A price-maintenance run over
// 10,000 selected rows (every tenth, none read before) against reading,
// changing and writing those 10,000 records. The list is made here, from a
// fixed pattern, in a temporary folder; the runs change its prices.
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/NumberSettings.h"
#include "base/core/Rounding.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchPriceLists.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/RabattGruppen.h"
#include "pricelist/core/Zk4PrLiWartenLogik.h"
#include "pricelist/core/Zk4PreiseListeLogik.h"
#include "ui/core/InputMaskRules.h"

namespace PriceListEditorBenchDetail {

namespace P = zk::pricelist;
using L = Zk4PreiseListeLogik;

constexpr int kArtikel = 100000;
constexpr int kAuswahlSchritt = 10;  // every tenth row: 10,000 rows
// The paging loop steps by this number, and the editor's grid height and page size are set from
// it. They have to agree, or paging could pass over rows that were never loaded.
constexpr int kSeite = 40;           // rows in view of a maximised editor

// `built` stays false when the file could not be written, and each benchmark tests it before
// touching the list. The folder goes with the object, so the list has to live as long as any
// benchmark may open it.
struct Liste {
    QTemporaryDir dir;
    QString prefix;
    bool built = false;

    Liste() {
        prefix = dir.filePath(QStringLiteral("Preise"));
        const QByteArray bytes =
            BenchPriceLists::ZmpBytes(kArtikel, QStringLiteral("EUR"), [](int i, GLTyp::PLSatz& s) {
                // Padded to eight digits: article 42 becomes A00000042. No article is without a
                // number, which `gefuellt` relies on.
                s.ArtNr = QStringLiteral("A%1").arg(i, 8, 10, QLatin1Char('0'));
                s.ArtBez = QStringLiteral("KUPFERROHR %1 ZOLL NR %2").arg(i % 7).arg(i);
                s.EH = i % 25 == 0 ? QStringLiteral("--") : QStringLiteral("STK");
                // Runs from 10 to 109, so with the 1.5 below no generated price is zero. Article
                // 250 gets 60 and 1.5, a sum of 61.5.
                s.Lo = 10 + i % 100;
                s.So = 1.5;
                s.EKPreis = 7.25;
                s.WGr = static_cast<qint16>(i % 40);
                s.Datum = static_cast<qint16>(9000 + i % 300);
            });
        built = BenchPriceLists::WriteFile(prefix + QStringLiteral(".ZMP"), bytes);
    }
};

Liste& TheList() {
    // Built at the first call and kept until the program ends. The benchmarks share this one file,
    // so prices written by one are what the next one reads.
    static Liste l;
    return l;
}

// The editor as the window holds it: its grid and logic over the list
// opened as the opener opens it (103).
struct Editor {
    zk::grid::GridModel grid;
    // Constructed from `grid`, which therefore has to be declared first. Members are destroyed in
    // reverse order, so the logic goes before its grid.
    L logik{grid};
    bool offen = false;

    // `offen` turns true only if both the file and the logic opened. On success the channel stays
    // open for the logic; it is closed here only when the logic refuses the list.
    Editor() {
        QString pfad = TheList().prefix + QStringLiteral(".ZMP");
        qint16 kanal = 0;
        qint32 last = 0;
        bool warOffen = false;
        if (!modZk4_01::PreislisteOeffnen(pfad, 103, kanal, last, warOffen)) return;
        // Room for 43 rows of default height, set before `oeffnen` so that any loading there that
        // goes by the visible rows finds the size in place.
        grid.setClientSizeTwips(20000, (kSeite + 3) * zk::grid::kDefaultRowHeightTwips);
        offen = logik.oeffnen(TheList().prefix, kanal, last, warOffen);
        if (!offen) BIBModul01::DB_Close(kanal, warOffen);
        logik.setSeitenGroesse(kSeite);
    }
    // Counts the rows whose article number has arrived; an empty one means the row was not loaded.
    // It walks the whole grid, so it is called with the clock stopped.
    int gefuellt() const {
        int n = 0;
        for (int r = 1; r <= grid.maxRows(); ++r) n += grid.text(L::ArtNr, r).isEmpty() ? 0 : 1;
        return n;
    }
};

// Zero becomes an empty cell whatever the format says; only other values reach `FormatZahl`.
QString Zahl(double wert, const QString& format) {
    return wert == 0.0 ? QString() : InputMaskRules::FormatZahl(wert, format);
}

QString Ganz(qint32 wert) { return wert == 0 ? QString() : QString::number(wert); }

}  // namespace PriceListEditorBenchDetail

// Opening the editor and Page Down until the last row is in view.
static void BM_EditorOpenAndPageToTheEnd(benchmark::State& state) {
    namespace D = PriceListEditorBenchDetail;
    // The first use of `TheList` writes the file. Testing it ahead of the loop keeps that work out
    // of the timing.
    if (!D::TheList().built) return state.SkipWithError("the list could not be written");
    int gefuellt = 0;
    for (auto _ : state) {
        // A new editor each round, so no row is already loaded. Its destruction at the end of the
        // round comes after `ResumeTiming` and is timed, as is that of the floor's grid.
        D::Editor e;
        if (!e.offen) return state.SkipWithError("the editor did not open the list");
        // Top rows 1, 41, 81 and so on up to 99961: 2,500 pages for 100,000 rows. The view has to
        // move before the loading call, which works on the rows then in view.
        for (int top = 1; top <= e.grid.maxRows(); top += D::kSeite) {
            e.grid.setTopRow(top);
            e.logik.ZeilenNachladen(0);
        }
        state.PauseTiming();
        // Counted before `schliessen`, so the figure does not depend on what closing leaves in the
        // grid.
        gefuellt = e.gefuellt();
        e.logik.schliessen();
        state.ResumeTiming();
    }
    state.counters["rows_filled"] = gefuellt;
}
BENCHMARK(BM_EditorOpenAndPageToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

// All records read in blocks of 50 and the same texts set into a grid.
static void BM_SequentialReadIntoGrid(benchmark::State& state) {
    namespace D = PriceListEditorBenchDetail;
    using L = Zk4PreiseListeLogik;
    if (!D::TheList().built) return state.SkipWithError("the list could not be written");
    QString pfad = D::TheList().prefix + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    if (!modZk4_01::PreislisteOeffnen(pfad, 102, kanal, last, warOffen))
        return state.SkipWithError("not opened");
    const QString preis = zk::currentProject().gFmtPreisLeer;
    const QString prozent = QStringLiteral("#,0.00;;\\ \\");
    // The list's discount groups, number and percentage: it has none but group 0.
    const std::vector<std::pair<qint16, double>> gruppen{{0, 0.0}};
    const qint16 nachkomma = zk::currentProject().gPrLiNk;
    const qint64 r = D::P::kZmpSatzLaenge;
    QByteArray block;
    int gefuellt = 0;
    for (auto _ : state) {
        zk::grid::GridModel g;
        g.setMaxCols(L::kSpalten);
        // Record 1 holds no article, so row n shows record n + 1 and there is one row fewer than
        // records.
        g.setMaxRows(last - 1);
        int row = 0;
        for (qint64 start = r; start < r * last; start += 50 * r) {
            // The last block may be shorter: with 121 records the third block starts at record 102
            // and holds 20. The array's size is the only length handed to `GetBytes`, so it must
            // be set before each read.
            block.resize(qMin<qint64>(50 * r, r * last - start));
            if (!zk::storage::GetBytes(kanal, start, block)) return state.SkipWithError("a read failed");
            for (qint64 at = 0; at + r <= block.size(); at += r) {
                const GLTyp::PLSatz s = GLTyp::PLSatz::fromBytes(block.mid(at, r));
                ++row;
                double proz = 0.0;
                // Group 0 means no discount and skips the lookup; a number not in the table also
                // leaves 0 percent.
                if (s.RGr > 0)
                    for (const auto& [nr, p] : gruppen)
                        if (nr == s.RGr) proz = p;
                const double summe = s.Lo + s.So;
                // Rounded once, after the discount: a sum of 61.5 at 10 percent gives 61.5 - 6.15
                // = 55.35, then rounded to the project's decimals.
                const double vk = BIBModul01::RundenKaufm(summe - summe / 100.0 * proz, nachkomma);
                g.setText(L::ArtNr, row, s.ArtNr);
                g.setText(L::ArtBez, row, s.ArtBez);
                g.setText(L::EH, row, s.EH);
                g.setText(L::Lo, row, D::Zahl(s.Lo, preis));
                g.setText(L::So, row, D::Zahl(s.So, preis));
                g.setText(L::VK, row, D::Zahl(vk, preis));
                g.setText(L::RabProz, row, D::Zahl(proz, prozent));
                g.setText(L::RGr, row, D::Ganz(s.RGr));
                g.setText(L::WGr, row, D::Ganz(s.WGr));
                g.setText(L::KoA, row, D::Ganz(s.KoA));
                g.setText(L::UstGr, row, D::Ganz(s.UstGr));
                g.setText(L::Art, row, s.Art);
                g.setText(L::Kat, row, s.Kat);
                g.setText(L::EKPreis, row, D::Zahl(s.EKPreis, preis));
                g.setText(L::LiPrLief, row, D::Zahl(s.LiPrLief, preis));
                g.setText(L::Datum, row, BIBModul01::NumToDate(s.Datum));
                // The order here must match the column order, as both column groups are addressed
                // by adding `i` to their first column. A pointer of 17 gives "17" and "1", a
                // pointer of 0 an empty cell and "0".
                const qint32 zeiger[] = {s.PtrTx, s.PtrAnm, s.PtrHbLo, s.PtrHbSo};
                for (int i = 0; i < 4; ++i) {
                    g.setText(L::PtrTx + i, row, D::Ganz(zeiger[i]));
                    g.setText(L::HatTx + i, row, zeiger[i] != 0 ? QStringLiteral("1") : QStringLiteral("0"));
                }
            }
        }
        gefuellt = row;
    }
    BIBModul01::DB_Close(kanal, warOffen);
    state.counters["rows_filled"] = gefuellt;
}
BENCHMARK(BM_SequentialReadIntoGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

// A price maintenance over 10,000 selected rows: the wage times 1.1, the
// other price plus 2 %, in a freshly opened editor each time.
static void BM_PriceMaintenance10000Rows(benchmark::State& state) {
    namespace D = PriceListEditorBenchDetail;
    if (!D::TheList().built) return state.SkipWithError("the list could not be written");
    PreisWartung w;
    w.ok = 1;
    // `op`, `fak` and `ken` belong together by index: slot 0 is the wage, slot 1 the other price.
    // A wage of 60 becomes 66, and 1.5 plus 2 % becomes 1.53.
    w.op = {QStringLiteral("*"), QStringLiteral("+"), QString(), QString(), QString()};
    w.fak = {1.1, 2.0, 0, 0, 0};
    w.ken = {QString(), QStringLiteral("%"), QString(), QString(), QString()};
    qsizetype fehler = 0, zeilen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that `reset` can destroy it while the clock is stopped; a plain local
        // would be destroyed after `ResumeTiming`.
        auto e = std::make_unique<D::Editor>();
        if (!e->offen) return state.SkipWithError("the editor did not open the list");
        e->grid.setOperationMode(zk::grid::OperationMode::Extended);
        // Marks rows 1, 11, 21 up to 99991. Marking is untimed, while collecting the marked rows
        // again is part of the measured run.
        for (int r = 1; r <= e->grid.maxRows(); r += D::kAuswahlSchritt) e->grid.setMarked(r, true);
        state.ResumeTiming();
        const QList<int> auswahl = Zk4PrLiWartenLogik::MarkierteZeilen(e->grid);
        fehler = Zk4PrLiWartenLogik::PreiseWarten(e->logik, w, auswahl).size();
        zeilen = auswahl.size();
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(zeilen);
    state.counters["failed"] = static_cast<double>(fehler);
}
// The fixed count also limits the price rise, since each round raises what the round before wrote.
BENCHMARK(BM_PriceMaintenance10000Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same 10,000 records read, their two prices changed and written back.
static void BM_ReadWrite10000Records(benchmark::State& state) {
    namespace D = PriceListEditorBenchDetail;
    if (!D::TheList().built) return state.SkipWithError("the list could not be written");
    QString pfad = D::TheList().prefix + QStringLiteral(".ZMP");
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    if (!modZk4_01::PreislisteOeffnen(pfad, 103, kanal, last, warOffen))
        return state.SkipWithError("not opened");
    QByteArray bytes(D::P::kZmpSatzLaenge, '\0');
    int zeilen = 0;
    for (auto _ : state) {
        zeilen = 0;
        // The rows the maintenance run marks, read as records 2, 12, 22 and so on.
        for (int row = 1; row <= last - 1; row += D::kAuswahlSchritt) {
            if (!zk::storage::GetRecord(kanal, row + 1, bytes).ok())
                return state.SkipWithError("a read failed");
            GLTyp::PLSatz s = GLTyp::PLSatz::fromBytes(bytes);
            // The result is written back, so rounds add up: 60 becomes 66, then 72.6, then 79.86.
            // Rounding to cents each time matters, as 1.53 times 1.02 is 1.5606 and is stored as
            // 1.56.
            s.Lo = std::round(s.Lo * 1.1 * 100) / 100;
            s.So = std::round(s.So * 1.02 * 100) / 100;
            if (!zk::storage::PutRecord(kanal, row + 1, s.toBytes()).ok())
                return state.SkipWithError("a write failed");
            ++zeilen;
        }
    }
    BIBModul01::DB_Close(kanal, warOffen);
    state.counters["rows"] = zeilen;
}
BENCHMARK(BM_ReadWrite10000Records)->Unit(benchmark::kMillisecond)->Iterations(3);

// The grid's default font needs a QGuiApplication; the offscreen platform
// needs no display.
int main(int argc, char** argv) {
    // Has to precede the QGuiApplication, which picks its platform when constructed. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    // Qt is shown the program name only. It keeps a reference to this variable, which must
    // therefore outlive `app`.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // Set before any benchmark runs, so that the editor and its floor format numbers under the
    // same settings.
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    zk::numberSettings().gTausenderTrenner = QStringLiteral(".");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
