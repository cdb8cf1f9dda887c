// The statistics collection on a project of 5,000 invoices of 20 positions
// each, every row of the list marked: by goods group, with the work file
// written and sorted, against reading the invoice file and the chain file
// once record by record (and, for comparison, in blocks); and the same
// collection with the update option
// (goods groups from the price list, customer data from the address store,
// every chain saved back) against reading and writing every positions chain
// once with PositionenLesenSchreiben. The project is made here, from a
// fixed pattern, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchPriceLists.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridModel.h"
#include "statistics/core/StatistikArbeitsdatei.h"
#include "statistics/core/StatistikSammlung.h"

namespace StatistikBenchDetail {

constexpr int kRechnungen = 5000;
constexpr int kPositionen = 20;
constexpr int kArtikel = 200;

QString ArtikelNr(int i) { return QStringLiteral("ART%1").arg(i % kArtikel, 5, 10, QLatin1Char('0')); }

struct Projekt {
    QTemporaryDir dir;
    QString prefix;
    bool built = false;
    zk::grid::GridModel grid;

    Projekt() {
        prefix = dir.filePath(QStringLiteral("Bau"));
        zk::currentProject().gProjekt = prefix;
        zk::currentProject().gPreisliste = dir.filePath(QStringLiteral("PL"));
        zk::folderSettings().glTmpPf = dir.path() + QStringLiteral("/");
        zk::folderSettings().glAdrPf = dir.path() + QStringLiteral("/");
        ADRV3Cls adressen;
        if (!adressen.OpenADR(100)) return;
        adressen.CloseADR();
        if (!BenchPriceLists::WriteFile(
                zk::currentProject().gPreisliste + QStringLiteral(".ZMP"),
                BenchPriceLists::ZmpBytes(kArtikel, QStringLiteral("EUR"), [](int i, GLTyp::PLSatz& s) {
                    s.ArtNr = ArtikelNr(i);
                    s.ArtBez = QStringLiteral("Artikel %1").arg(i);
                    s.WGr = qint16(1 + i % 12);
                    s.KoA = qint16(1 + i % 7);
                })))
            return;
        QString kopfPfad = prefix + QStringLiteral(".Z5R"), folgePfad = prefix + QStringLiteral(".Z5F");
        qint16 kopf = 0, folge = 0;
        qint32 letzter = 0, hoechster = 0;
        bool ko = false, fo = false;
        if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko)) return;
        bool ok = BIBModul01::DB_Open(folgePfad, 200, folge, hoechster, fo);
        grid.setMaxCols(23);
        grid.setMaxRows(kRechnungen);
        // Appended in key order: each number sorts after the last.
        for (int i = 1; ok && i <= kRechnungen; ++i) {
            GLTyp::RechnungKopf k;
            modZk4_01::RechnungKopfLeeren(k);
            k.Nr = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            k.KdNr = QStringLiteral("KUNDE%1").arg(i % 300);
            k.Dat = 16000 + i % 2000;
            QList<GLTyp::PosSatz> pos(kPositionen + 1);
            for (int j = 1; j <= kPositionen; ++j) {
                GLTyp::PosSatz& p = pos[j];
                modZk4_01::PositionLeeren(p);
                p.ZTyp = j == 1 ? QStringLiteral("* ") : QStringLiteral("  ");
                p.ArtNr = BIBModul01::PadRight(ArtikelNr(i * 7 + j), 15);
                p.ArtBez = BIBModul01::PadRight(QStringLiteral("Position %1").arg(j), 43);
                p.Mg = 1 + j % 5;
                p.EP = 10.5 + j;
                p.WGr = qint16(j % 4);
            }
            QList<qint32> bloecke{0, 0};
            qint16 n = kPositionen;
            ok = modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("R"), BIBModul01::PadRight(k.Nr, 10),
                                                     folge, hoechster, pos, bloecke, n)
                     .ok;
            k.PtrPos = bloecke.value(1);
            ok = ok && zk::storage::PutRecord(kopf, 5 + i, k.toBytes()).ok();
            grid.setText(1, i, k.Nr);
            grid.setMarked(i, true);
        }
        if (ok) ok = BIBModul01::DB_PutIndex(5 + kRechnungen, kopf);
        if (folge > 0) BIBModul01::DB_Close(folge, fo);
        BIBModul01::DB_Close(kopf, ko);
        built = ok;
    }
};

Projekt& TheProject() {
    static Projekt p;
    return p;
}

// One collection run into a fresh work file; its record count, -1 on failure.
qint32 Sammeln(bool aktualisieren) {
    Projekt& p = TheProject();
    zk::statistics::StatistikArbeitsdatei datei(zk::folderSettings().glTmpPf,
                                                zk::statistics::kGruppenSatzLaenge);
    zk::statistics::StatistikAuftrag a{QStringLiteral("R"), zk::statistics::StatistikModus::Warengruppen,
                                       true, aktualisieren};
    const zk::statistics::StatistikErgebnis e = zk::statistics::StatistikErstellen(p.grid, a, datei);
    if (!e.ok || e.dokumente != kRechnungen || !e.unveraendert.isEmpty()) return -1;
    return datei.anzahl();
}

// Every record of the file `pfad` read once, one by one; the records read.
qint32 AllesLesen(const QString& pfad, qint16 modus, qint32 erster) {
    QString p = pfad;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(p, modus, kanal, letzter, offen)) return -1;
    QByteArray puffer;
    qint32 n = 0;
    for (qint32 r = erster; r <= letzter; ++r)
        if (zk::storage::GetRecord(kanal, r, puffer).ok()) ++n;
    BIBModul01::DB_Close(kanal, offen);
    return n;
}

// The bytes of the file `pfad` from record `erster` to its last, read in
// blocks of 50 records; the bytes read, -1 on failure.
qint64 BloeckeLesen(const QString& pfad, qint16 modus, qint32 erster) {
    QString p = pfad;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(p, modus, kanal, letzter, offen)) return -1;
    QByteArray eins;
    const bool gelesen = zk::storage::GetRecord(kanal, erster, eins).ok();
    const qint64 laenge = eins.size();
    qint64 n = 0;
    QByteArray block;
    for (qint64 von = (erster - 1) * laenge; gelesen && laenge > 0 && von < laenge * letzter;
         von += 50 * laenge) {
        block.resize(qMin<qint64>(50 * laenge, laenge * letzter - von));
        if (!zk::storage::GetBytes(kanal, von, block).ok()) return -1;
        n += block.size();
    }
    BIBModul01::DB_Close(kanal, offen);
    return gelesen ? n : -1;
}

// Every invoice's positions chain read and written once with
// PositionenLesenSchreiben; false when one failed.
bool KettenLesenSchreiben() {
    const QString prefix = TheProject().prefix;
    QString kp = prefix + QStringLiteral(".Z5R"), fp = prefix + QStringLiteral(".Z5F");
    qint16 kopf = 0, folge = 0;
    qint32 letzter = 0, hoechster = 0;
    bool ko = false, fo = false;
    if (!BIBModul01::DB_Open(kp, 100, kopf, letzter, ko)) return false;
    bool ok = BIBModul01::DB_Open(fp, 200, folge, hoechster, fo);
    QByteArray b;
    QList<GLTyp::PosSatz> pos(1000);
    for (qint32 r = 6; ok && r <= letzter; ++r) {
        ok = zk::storage::GetRecord(kopf, r, b).ok();
        const GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(b);
        QList<qint32> bloecke{0, k.PtrPos};
        qint16 n = 0;
        ok = ok &&
             modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("R"), k.Nr, folge, hoechster, pos, bloecke,
                                                 n)
                 .ok &&
             n == kPositionen &&
             modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("R"), k.Nr, folge, hoechster, pos, bloecke,
                                                 n)
                 .ok;
    }
    if (folge > 0) BIBModul01::DB_Close(folge, fo);
    BIBModul01::DB_Close(kopf, ko);
    return ok;
}

}  // namespace StatistikBenchDetail

// The collection by goods group, customers first, into the work file, sorted.
static void BM_CollectByGoodsGroup(benchmark::State& state) {
    namespace D = StatistikBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    qint32 saetze = 0;
    for (auto _ : state) saetze = D::Sammeln(false);
    if (saetze < 0) return state.SkipWithError("the collection failed");
    state.counters["invoices"] = D::kRechnungen;
    state.counters["records"] = saetze;
}
BENCHMARK(BM_CollectByGoodsGroup)->Unit(benchmark::kMillisecond)->Iterations(3);

// The invoice file and the chain file the collection reads, each record once.
static void BM_ReadInvoicesAndChainsOnce(benchmark::State& state) {
    namespace D = StatistikBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    qint32 n = 0;
    for (auto _ : state)
        n = D::AllesLesen(D::TheProject().prefix + QStringLiteral(".Z5R"), 102, 6) +
            D::AllesLesen(D::TheProject().prefix + QStringLiteral(".Z5F"), 200, 1);
    state.counters["records"] = n;
}
BENCHMARK(BM_ReadInvoicesAndChainsOnce)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same two files read in blocks of 50 records, the fastest way through
// the storage layer.
static void BM_ReadInvoicesAndChainsInBlocks(benchmark::State& state) {
    namespace D = StatistikBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    qint64 n = 0;
    for (auto _ : state)
        n = D::BloeckeLesen(D::TheProject().prefix + QStringLiteral(".Z5R"), 102, 6) +
            D::BloeckeLesen(D::TheProject().prefix + QStringLiteral(".Z5F"), 200, 1);
    if (n < 0) return state.SkipWithError("a read failed");
    state.counters["MB"] = double(n) / 1e6;
}
BENCHMARK(BM_ReadInvoicesAndChainsInBlocks)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same collection with the update option on: every chain saved back.
static void BM_CollectWithUpdate(benchmark::State& state) {
    namespace D = StatistikBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    qint32 saetze = 0;
    for (auto _ : state) saetze = D::Sammeln(true);
    if (saetze < 0) return state.SkipWithError("the collection failed");
    state.counters["records"] = saetze;
}
BENCHMARK(BM_CollectWithUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every positions chain read and written once with PositionenLesenSchreiben.
static void BM_PositionsReadAndWrittenOnce(benchmark::State& state) {
    namespace D = StatistikBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    bool ok = true;
    for (auto _ : state) ok = D::KettenLesenSchreiben();
    if (!ok) state.SkipWithError("a chain could not be read or written");
}
BENCHMARK(BM_PositionsReadAndWrittenOnce)->Unit(benchmark::kMillisecond)->Iterations(3);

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
