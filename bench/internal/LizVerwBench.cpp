// The customer module editor against the record class it works through:
// - showing, taking back and saving one customer of 250 module lines ten
//   times in a row (LizenzToMaske, MaskeToLizenz, PutLizenz, with the lock
//   taken and freed), against the record class doing the same reads and
//   writes: GetLizenz, the lock taken, the customer read again under it,
//   PutLizenz freeing the lock (goal: within 2 times);
// - the internal walk "Versionseinträge ändern" over 2,000 customers of 40
//   lines, each shown and written under its lock, against reading, locking,
//   reading again and writing each customer through the record class (goal:
//   within 1.5 times).
// The floors take the lock and read again under it because the editor must:
// a customer is written only under its lock, and from what is stored under
// it (another desk may have saved since it was read). A floor without them
// would leave out a header write and a whole read per customer that no
// editor may spare.
// The records are made here, from fixed patterns, in a temporary folder.
// Each figure counts by the median of five repetitions.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/records/AddressRecords.h"
#include "base/records/CustomerModuleRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchCustomerModules.h"
#include "bench/support/BenchInterleaved.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizVerwLogik.h"

namespace LizVerwBenchDetail {

QString Match(int i) { return QStringLiteral("K%1").arg(i, 9, 10, QLatin1Char('0')); }

// `kunden` customers of `zeilen` lines each in a folder of their own.
struct Bestand {
    QTemporaryDir dir;
    bool built = false;

    Bestand(int kunden, int zeilen) {
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        zk::currentProject().gPreisliste = dir.filePath(QStringLiteral("PL"));
        zk::programIdentity().glUsr = QStringLiteral("BEN");
        built = BenchCustomerModules::Write(
            dir.path(), kunden, zeilen, Match, {}, [](int, int z, GLTyp::LizZeileSatz& l) {
                l.ModulNr = QStringLiteral("WS%1").arg(z, 3, 10, QLatin1Char('0'));
                l.Mg = 1 + z % 3;
                l.KTx = QStringLiteral("Modul %1").arg(z);
                l.WartTyp = QStringLiteral("W");
                l.WAb = 40000 + z;
                l.WVerBis = 40100 + z;
                l.WBetrag = 100.5 + z;
                l.ffliz = 1.5;
            });
    }
};

Bestand& Einer() {
    static Bestand b(1, 250);
    return b;
}

Bestand& Viele() {
    static Bestand b(2000, 40);
    return b;
}

void Aktivieren(Bestand& b) {
    zk::folderSettings().glAdrPf = b.dir.path() + QStringLiteral("/");
    zk::currentProject().gPreisliste = b.dir.filePath(QStringLiteral("PL"));
}

// What the record class does for one customer written under its lock:
// read, lock, read again under the lock, write with the lock freed.
bool LesenSperrenSchreiben(Liz2004Cls& liz, qint32 satzNr) {
    qint32 n = satzNr;
    if (!liz.GetLizenz(n) || !liz.TableLock(zk::programIdentity().glUsr) || !liz.NachSperreLesen())
        return false;
    n = liz.CurSaNr();
    return liz.PutLizenzFreigeben(n) && liz.TableLock().isEmpty();
}

}  // namespace LizVerwBenchDetail

static void BM_EditorShowTakeBackSave250Lines(benchmark::State& state) {
    namespace D = LizVerwBenchDetail;
    D::Bestand& b = D::Einer();
    if (!b.built) return state.SkipWithError("the records could not be written");
    D::Aktivieren(b);
    LizVerwLogik l;
    if (!l.Form_Open(D::Match(0))) return state.SkipWithError("the editor did not open");
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            l.LizenzToMaske();
            if (!l.SperreNehmen()) return state.SkipWithError("no lock");
            l.Sichern();  // MaskeToLizenz, PutLizenz, the lock freed
        }
    }
    l.Form_Unload();
}
BENCHMARK(BM_EditorShowTakeBackSave250Lines)->Unit(benchmark::kMillisecond)->Repetitions(5);

static void BM_RecordClassGetPut250Lines(benchmark::State& state) {
    namespace D = LizVerwBenchDetail;
    D::Bestand& b = D::Einer();
    if (!b.built) return state.SkipWithError("the records could not be written");
    D::Aktivieren(b);
    Liz2004Cls liz;
    if (!liz.OpenLizenz()) return state.SkipWithError("the records could not be opened");
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            if (!D::LesenSperrenSchreiben(liz, 2)) return state.SkipWithError("read, lock or write failed");
    }
    liz.CloseLizenz();
}
BENCHMARK(BM_RecordClassGetPut250Lines)->Unit(benchmark::kMillisecond)->Repetitions(5);

static void BM_InternalWalk2000Customers(benchmark::State& state) {
    namespace D = LizVerwBenchDetail;
    D::Bestand& b = D::Viele();
    if (!b.built) return state.SkipWithError("the records could not be written");
    D::Aktivieren(b);
    for (auto _ : state) {
        LizVerwLogik l;
        if (!l.Form_Open(D::Match(0))) return state.SkipWithError("the editor did not open");
        if (l.Versionseintraege() != 0) state.SkipWithError("customers were passed over");
        l.Form_Unload();
    }
}
BENCHMARK(BM_InternalWalk2000Customers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

static void BM_RecordClassReadWrite2000Customers(benchmark::State& state) {
    namespace D = LizVerwBenchDetail;
    D::Bestand& b = D::Viele();
    if (!b.built) return state.SkipWithError("the records could not be written");
    D::Aktivieren(b);
    for (auto _ : state) {
        Liz2004Cls liz;
        if (!liz.OpenLizenz()) return state.SkipWithError("the records could not be opened");
        for (qint32 r = 2; r <= liz.LIVInd(); ++r)
            if (!D::LesenSperrenSchreiben(liz, r)) return state.SkipWithError("read, lock or write failed");
        liz.CloseLizenz();
    }
}
BENCHMARK(BM_RecordClassReadWrite2000Customers)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The repetitions shuffled: the benchmarks here do not build on each other.
int main(int argc, char** argv) { return BenchSupport::RunInterleaved(argc, argv); }
