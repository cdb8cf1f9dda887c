// The copy command of the quote list under load: a quote of 999 positions,
// each with a 3-line long text and a 5-line quantity calculation, with head
// text, notes, print options, print form and calculation variables, copied
// under a new number (source checked by its number, every chain duplicated,
// the new header inserted at its sorted place), against reading and writing
// the same chains one by one with DB_FolgedatenKopieren and the positions
// routine. The project is made here, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "base/core/TextUtil.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "bench/quotes/QuoteBenchProject.h"
#include "bench/support/BenchChains.h"
#include "documents/core/Positionen.h"
#include "quotes/core/AnbotsBefehle.h"

namespace QuoteCopyBenchDetail {

using QuoteBench::Kette;
using QuoteBench::kNr;
using QuoteBench::kPositionen;

struct Projekt {
    QTemporaryDir dir;
    QString basis;
    GLTyp::AnbotKopf kopf;
    qint32 satz = 0;
    bool gebaut = false;

    Projekt() {
        basis = dir.filePath(QStringLiteral("Bau"));
        QString kp = basis + QStringLiteral(".Z5A"), fp = basis + QStringLiteral(".Z5F");
        qint16 k = 0, f = 0;
        qint32 last = 0, hoechster = 0;
        bool ko = false, fo = false;
        if (!BIBModul01::DB_Open(kp, 100, k, last, ko) || !BIBModul01::DB_Open(fp, 200, f, hoechster, fo))
            return;
        const bool done = QuoteBench::AnbotMitPositionen(kp, k, last, f, hoechster, satz, kopf);
        const QString k10 = BIBModul01::PadRight(kNr, 10);
        kopf.PtrTxA = Kette(f, hoechster, "a", 139, k10, 20);
        kopf.PtrNotiz = Kette(f, hoechster, "n", 139, k10, 5);
        kopf.PtrDrOpt = Kette(f, hoechster, " ", 149, QString(), 2);
        kopf.PtrDrForm = Kette(f, hoechster, " ", 149, QString(), 1);
        kopf.PtrGlob = Kette(f, hoechster, "g", 149, QString(), 30);
        gebaut = done && zk::storage::PutRecord(k, satz, kopf.toBytes()).ok();
        BIBModul01::DB_Close(f, fo);
        BIBModul01::DB_Close(k, ko);
    }
};

Projekt& DasProjekt() {
    static Projekt p;
    return p;
}

// The list's two files, open while a benchmark runs.
struct Dateien {
    zk::quotes::AnbotsDateien d;
    bool ok = false;
    Dateien() {
        d.projekt = DasProjekt().basis;
        QString k = d.kopfPfad(), f = d.folgePfad();
        ok = BIBModul01::DB_Open(k, 100, d.kopfKanal, d.letzter, d.kopfWarOffen) &&
             BIBModul01::DB_Open(f, 200, d.folgeKanal, d.hoechster, d.folgeWarOffen);
    }
    ~Dateien() {
        BIBModul01::DB_Close(d.folgeKanal, d.folgeWarOffen);
        BIBModul01::DB_Close(d.kopfKanal, d.kopfWarOffen);
    }
};

int& Zaehler() {
    static int n = 0;
    return n;
}

}  // namespace QuoteCopyBenchDetail

static void BM_AnbotKopieren(benchmark::State& state) {
    namespace D = QuoteCopyBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    D::Dateien dateien;
    if (!dateien.ok) return state.SkipWithError("the files did not open");
    zk::quotes::BefehlsUmgebung umgebung;
    umgebung.nummerAbfrage = [](const QString&, const QString&, const QString&) {
        return QStringLiteral("K%1").arg(++D::Zaehler(), 6, 10, QLatin1Char('0'));
    };
    zk::quotes::AnbotsBefehle befehle(dateien.d, umgebung);
    bool ok = true;
    zk::quotes::ListenZeile letzte;
    for (auto _ : state) {
        // The copies sort after the source, which keeps its record.
        const zk::quotes::KopieErgebnis e = befehle.AnbotKopieren({D::DasProjekt().satz, D::kNr});
        ok = ok && e.kopiert;
        letzte = {e.neu.satzNr, e.neu.nummer};
    }
    // The last copy holds every position.
    GLTyp::AnbotKopf k;
    QList<GLTyp::PosSatz> pos(D::kPositionen + 1);
    qint16 n = 0;
    if (ok && befehle.KopfLesen(letzte, k)) {
        QList<qint32> b{0, k.PtrPos};
        modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("A"), k.Nr, dateien.d.folgeKanal,
                                            dateien.d.hoechster, pos, b, n);
    }
    if (!ok || n != D::kPositionen || pos[D::kPositionen].PtrTx == 0 || pos[D::kPositionen].PtrMg == 0)
        state.SkipWithError("a copy failed or is incomplete");
}
BENCHMARK(BM_AnbotKopieren)->Unit(benchmark::kMillisecond);

static void BM_KettenKopieren(benchmark::State& state) {
    namespace D = QuoteCopyBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    D::Dateien dateien;
    if (!dateien.ok) return state.SkipWithError("the files did not open");
    qint16& f = dateien.d.folgeKanal;
    qint32& hoechster = dateien.d.hoechster;
    const GLTyp::AnbotKopf& q = D::DasProjekt().kopf;
    const QString quelle = BIBModul01::PadRight(D::kNr, 10);
    QuoteBench::KettenKopie kopie(f, hoechster);
    for (auto _ : state) {
        const QString ziel =
            BIBModul01::PadRight(QStringLiteral("L%1").arg(++D::Zaehler(), 6, 10, QLatin1Char('0')), 10);
        benchmark::DoNotOptimize(kopie(q.PtrTxA, 139, "a", 1000, quelle, ziel));
        benchmark::DoNotOptimize(kopie(q.PtrNotiz, 139, "n", 1000, quelle, ziel));
        const qint16 n = kopie.Positionen(q.PtrPos, ziel, QStringLiteral("A"));
        benchmark::DoNotOptimize(kopie(q.PtrDrOpt, 149, " ", 2, {}, {}));
        benchmark::DoNotOptimize(kopie(q.PtrDrForm, 149, " ", 1, {}, {}));
        benchmark::DoNotOptimize(kopie(q.PtrGlob, 149, "g", 30, {}, {}));
        kopie.ok = kopie.ok && n == D::kPositionen;
    }
    if (!kopie.ok) state.SkipWithError("a chain copy failed");
}
BENCHMARK(BM_KettenKopieren)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
