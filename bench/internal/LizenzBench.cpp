// The customer-module records against the layers below them:
// - the module table export of 5,000 customers of 40 module lines each, 20
//   modules chosen, by value, into a workbook, against reading the same
//   headers and line chains through the storage layer and writing the same
//   cells through the workbook layer directly (goal: within 1.5 times);
// - the quantity check over those customers against the bare reading of
//   headers and chains (goal: within 1.3 times).
// The register, the records and the price list are made here, from fixed
// patterns, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/records/AddressRecords.h"
#include "base/records/CustomerModuleRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "base/workbook/Workbook.h"
#include "bench/support/BenchCustomerModules.h"
#include "grid/core/GridModel.h"
#include "internal/core/Liz2004Cls.h"

namespace LizenzBenchDetail {

// These four sizes are tied to the patterns below. The choice takes every third module number, so
// kGewaehlt * 3 must not exceed kModule, or chosen numbers would occur in no line. At present the
// highest is 19 * 3 = 57, below 60.
constexpr int kKunden = 5000;
constexpr int kZeilen = 40;
constexpr int kModule = 60;    // module numbers in use
constexpr int kGewaehlt = 20;  // of them chosen

QString Match(int i) { return QStringLiteral("K%1").arg(i, 9, 10, QLatin1Char('0')); }
// Even numbers give the WS form and odd ones the 17M form: 6 becomes WS06F005 and 3 becomes
// 17M003. Both forms are needed because WS numbers are put into columns by their first five
// characters, the others by the whole number.
QString Modul(int m) {
    return m % 2 == 0 ? QStringLiteral("WS%1F005").arg(m, 2, 10, QLatin1Char('0'))
                      : QStringLiteral("17M%1").arg(m, 3, 10, QLatin1Char('0'));
}

// Constructing it also sets process-wide paths and the user, so it has to exist before any record
// class is opened. The folder is deleted with the object.
struct Bestand {
    QTemporaryDir dir;
    QString modAusw;
    bool built = false;

    Bestand() {
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        zk::currentProject().gPreisliste = dir.filePath(QStringLiteral("PL"));
        zk::currentProject().gProjekt = dir.filePath(QStringLiteral("PRJ"));
        zk::programIdentity().glUsr = QStringLiteral("BEN");
        // Multiples of three alternate between even and odd, so ten of each form are chosen. Each
        // entry ends in a bar, which leaves an empty last part when the list is split.
        for (int m = 0; m < kGewaehlt; ++m) modAusw += Modul(m * 3) + u'|';
        built = BenchCustomerModules::Write(
            dir.path(), kKunden, kZeilen, Match,
            [](int i, GLTyp::ADRSatz& s) {
                s.Str = QStringLiteral("Hauptstraße %1").arg(i % 200);
                s.PLZ = QStringLiteral("%1").arg(1010 + i % 8000);
            },
            [](int i, int z, GLTyp::LizZeileSatz& l) {
                // Lines of one customer whose z differ by less than 60 get different modules.
                // Forty consecutive z values meet 13 or 14 of the chosen twenty.
                l.ModulNr = Modul((i + z) % kModule);
                l.Mg = 1 + z % 3;
                l.WartTyp = z % 4 == 0 ? QStringLiteral(" ") : QStringLiteral("W");
                l.ffliz = 1.5;
            });
    }
};

// The records are written on the first call, which each benchmark makes before its timed loop.
// Later benchmarks and repetitions reuse them.
Bestand& Daten() {
    static Bestand b;
    return b;
}

// The headers and chains read straight through the storage layer; `je`
// gets each customer's header and lines.
template <class Je>
bool RoheLesen(Je je) {
    Bestand& b = Daten();
    QString liv = b.dir.filePath(QStringLiteral("STAMM___.LIV"));
    QString lif = b.dir.filePath(QStringLiteral("STAMM___.LIF"));
    qint16 kl = 0, kf = 0;
    qint32 hl = 0, hf = 0;
    bool ol = false, of = false;
    bool ok = BIBModul01::DB_Open(liv, 100, kl, hl, ol) && BIBModul01::DB_Open(lif, 200, kf, hf, of);
    // Both lists are reused for all customers. Lines start at index 1, and only entries 1 to n
    // belong to the current customer, so `je` must copy what it wants to keep.
    QStringList texte(251);
    QList<qint32> bloecke(252, 0);
    QByteArray satz;
    for (qint32 s = 2; ok && s <= hl; ++s) {
        ok = zk::storage::GetRecord(kl, s, satz).ok();
        const GLTyp::LizKopfSatz k = GLTyp::LizKopfSatz::fromBytes(satz);
        // The header's zLiz is handed over in slot 1 as the entry into this customer's line chain.
        bloecke[1] = k.zLiz;
        qint16 n = 0;
        ok = ok && BIBModul01::DB_Folgedaten(1, QString(), 235, QStringLiteral("L"), k.Match, kf, hf, texte,
                                             bloecke, n);
        je(k, texte, n);
    }
    BIBModul01::DB_Close(kf, of);
    BIBModul01::DB_Close(kl, ol);
    return ok;
}

}  // namespace LizenzBenchDetail

static void BM_ModuleTableExportByValue(benchmark::State& state) {
    namespace D = LizenzBenchDetail;
    D::Bestand& b = D::Daten();
    if (!b.built) return state.SkipWithError("the records could not be written");
    int zeilen = 0;
    for (auto _ : state) {
        Liz2004Cls liz;
        if (!liz.OpenLizenz()) return state.SkipWithError("the records could not be opened");
        zk::grid::GridModel ss;
        QString datei = b.dir.filePath(QStringLiteral("export"));
        bool xls = true;
        liz.Export_LizenzModulFilter(b.modAusw, 2, 0, 0, ss, datei, xls, true);
        liz.CloseLizenz();
        // The grid belongs to the benchmark, not to `liz`, so its rows can still be counted after
        // closing.
        zeilen = ss.maxRows();
    }
    state.counters["rows"] = zeilen;
}
// One pass per repetition, each including open, export and close. Three repetitions show the
// spread.
BENCHMARK(BM_ModuleTableExportByValue)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

static void BM_StorageAndWorkbookLayersSameCells(benchmark::State& state) {
    namespace D = LizenzBenchDetail;
    D::Bestand& b = D::Daten();
    if (!b.built) return state.SkipWithError("the records could not be written");
    QHash<QString, int> spalten;
    const QStringList teile = b.modAusw.split(u'|', Qt::SkipEmptyParts);
    for (const QString& t : teile) {
        const QString key = t.startsWith(QLatin1String("WS")) ? t.left(5) : t;
        // Columns follow the order of choice from 20 on: WS00F gets 20, 17M003 gets 21, up to 39
        // for the twentieth key. The map is made outside the timed loop.
        if (!spalten.contains(key)) spalten.insert(key, 20 + int(spalten.size()));
    }
    for (auto _ : state) {
        zk::workbook::Workbook mappe;
        zk::workbook::Sheet blatt;
        blatt.name = QStringLiteral("Lizenzen");
        blatt.rows.push_back(zk::workbook::Row(size_t(20 + spalten.size()), QStringLiteral("Kopf")));
        const bool ok = D::RoheLesen([&](const GLTyp::LizKopfSatz& k, const QStringList& texte, qint16 n) {
            zk::workbook::Row zeile(size_t(20 + spalten.size()));
            zeile[0] = zk::QPTrim(k.Match);
            for (int c = 1; c < 12; ++c) zeile[size_t(c)] = QStringLiteral("Feld");
            for (int i = 1; i <= n; ++i) {
                const GLTyp::LizZeileSatz l = GLTyp::LizZeileSatz::fromBytes(zk::ToAnsi(texte.at(i)));
                const QString nr = zk::QPTrim(l.ModulNr);
                const int c = spalten.value(nr.startsWith(QLatin1String("WS")) ? nr.left(5) : nr, -1);
                // The column alone does not prove a match, since WS numbers that differ only after
                // the fifth character share one. The full number must be among the chosen ones
                // too.
                if (c < 0 || !teile.contains(nr)) continue;
                // Quantities add up per column. An empty cell counts as 0, so a first line with Mg
                // 2 leaves 2.
                zeile[size_t(c)] = zeile[size_t(c)].toDouble() + l.Mg;
            }
            blatt.rows.push_back(std::move(zeile));
        });
        mappe.sheets.push_back(std::move(blatt));
        // After a failed read the workbook is not written. Its file name differs from the
        // export's, so neither overwrites the other.
        if (!ok || !zk::workbook::WriteWorkbook(b.dir.filePath(QStringLiteral("direkt.xlsx")), mappe))
            state.SkipWithError("a read or the write failed");
    }
}
BENCHMARK(BM_StorageAndWorkbookLayersSameCells)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

static void BM_QuantityCheck(benchmark::State& state) {
    namespace D = LizenzBenchDetail;
    D::Bestand& b = D::Daten();
    if (!b.built) return state.SkipWithError("the records could not be written");
    qint32 befunde = 0;
    for (auto _ : state) {
        Liz2004Cls liz;
        if (!liz.OpenLizenz()) return state.SkipWithError("the records could not be opened");
        QString log;
        befunde = liz.DatenCheck_Mg(log, false);
        liz.CloseLizenz();
    }
    // The count is reported so that a change in what the check finds shows beside its time.
    state.counters["findings"] = befunde;
}
BENCHMARK(BM_QuantityCheck)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

static void BM_StorageLayerBareRead(benchmark::State& state) {
    namespace D = LizenzBenchDetail;
    if (!D::Daten().built) return state.SkipWithError("the records could not be written");
    for (auto _ : state) {
        qint64 summe = 0;
        if (!D::RoheLesen([&](const GLTyp::LizKopfSatz&, const QStringList& texte, qint16 n) {
                // Touching each line's text keeps the chain reading in use without decoding the
                // lines, which would add to the floor.
                for (int i = 1; i <= n; ++i) summe += texte.at(i).size();
            }))
            state.SkipWithError("a read failed");
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_StorageLayerBareRead)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
