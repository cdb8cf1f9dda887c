// The order made from a quote under load: a quote of 999 positions, each with
// a 3-line long text and a 5-line quantity calculation, made into an order
// (the quote found by its number, the order header inserted and filled, its
// head text, every position's chains copied, the quote's status written),
// against reading and writing the same chains one by one with
// DB_FolgedatenKopieren and the positions routine. The project is made
// here, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextUtil.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "bench/quotes/QuoteBenchProject.h"
#include "documents/core/Positionen.h"
#include "quotes/core/AuftragAusAnbot.h"

namespace OrderFromQuoteBenchDetail {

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
        zk::currentProject().gProjekt = basis;
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        QString kp = basis + QStringLiteral(".Z5A"), fp = basis + QStringLiteral(".Z5F"),
                gp = basis + QStringLiteral(".Z5G");
        qint16 k = 0, f = 0, g = 0;
        qint32 last = 0, hoechster = 0, gl = 0;
        bool ko = false, fo = false, go = false;
        if (!BIBModul01::DB_Open(kp, 100, k, last, ko) || !BIBModul01::DB_Open(fp, 200, f, hoechster, fo) ||
            !BIBModul01::DB_Open(gp, 100, g, gl, go))
            return;
        BIBModul01::DB_Close(g, go);
        const bool done = QuoteBench::AnbotMitPositionen(kp, k, last, f, hoechster, satz, kopf);
        kopf.KdNr = QStringLiteral("HUBER");
        gebaut = done && zk::storage::PutRecord(k, satz, kopf.toBytes()).ok();
        BIBModul01::DB_Close(f, fo);
        BIBModul01::DB_Close(k, ko);
    }
};

Projekt& DasProjekt() {
    static Projekt p;
    return p;
}

// The order list's two files, open while a benchmark runs.
struct Dateien {
    zk::quotes::AuftragsDateien d;
    bool kOffen = false, fOffen = false, ok = false;
    Dateien() {
        QString k = DasProjekt().basis + QStringLiteral(".Z5G"),
                f = DasProjekt().basis + QStringLiteral(".Z5F");
        ok = BIBModul01::DB_Open(k, 100, d.kopfKanal, d.letzter, kOffen) &&
             BIBModul01::DB_Open(f, 200, d.folgeKanal, d.hoechster, fOffen);
    }
    ~Dateien() {
        BIBModul01::DB_Close(d.folgeKanal, fOffen);
        BIBModul01::DB_Close(d.kopfKanal, kOffen);
    }
};

int& Zaehler() {
    static int n = 0;
    return n;
}

}  // namespace OrderFromQuoteBenchDetail

static void BM_AuftragAusAnbot(benchmark::State& state) {
    namespace D = OrderFromQuoteBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    D::Dateien dateien;
    if (!dateien.ok) return state.SkipWithError("the files did not open");
    bool ok = true;
    for (auto _ : state) {
        const zk::quotes::AnbotsAuswahl wahl{
            D::DasProjekt().satz, D::kNr, QStringLiteral("G%1").arg(++D::Zaehler(), 6, 10, QLatin1Char('0')),
            true, true};
        const zk::quotes::AuftragAusAnbotErgebnis e = zk::quotes::AuftragAusAnbot(
            dateien.d, wahl, [&dateien](const QString& n, const zk::quotes::KopfFuellen& f) {
                return zk::quotes::AuftragEinfuegen(dateien.d, n, nullptr, f);
            });
        ok = ok && e.stand == zk::quotes::AuftragAusAnbotStand::Angelegt && e.anbotMarkiert;
    }
    if (!ok) state.SkipWithError("an order failed");
}
BENCHMARK(BM_AuftragAusAnbot)->Unit(benchmark::kMillisecond);

static void BM_KettenKopieren(benchmark::State& state) {
    namespace D = OrderFromQuoteBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    D::Dateien dateien;
    if (!dateien.ok) return state.SkipWithError("the files did not open");
    qint16& f = dateien.d.folgeKanal;
    qint32& hoechster = dateien.d.hoechster;
    const GLTyp::AnbotKopf& q = D::DasProjekt().kopf;
    QuoteBench::KettenKopie kopie(f, hoechster);
    for (auto _ : state) {
        const QString ziel =
            BIBModul01::PadRight(QStringLiteral("L%1").arg(++D::Zaehler(), 6, 10, QLatin1Char('0')), 10);
        const qint16 n = kopie.Positionen(q.PtrPos, ziel, QStringLiteral("G"));
        kopie.ok = kopie.ok && n == D::kPositionen;
    }
    if (!kopie.ok) state.SkipWithError("a chain copy failed");
}
BENCHMARK(BM_KettenKopieren)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
