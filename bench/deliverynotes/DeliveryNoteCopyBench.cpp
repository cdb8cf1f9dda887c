// The copy command of the delivery-note list under load: a note of 999
// lines, each with a 10-line long text and a 20-line quantity calculation,
// with print options and print form, copied under a new number (source
// checked by its number, every chain duplicated, the new header inserted at
// its sorted place), against copying the same chains one by one with
// DB_FolgedatenKopieren and writing the positions with the positions
// routine. The project is made here, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "base/core/TextUtil.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchChains.h"
#include "deliverynotes/core/LieferscheinBefehle.h"
#include "documents/core/Positionen.h"

namespace DeliveryNoteCopyBenchDetail {

// One-based throughout: the position list gets kZeilen + 1 entries, and entry 0 is never filled.
constexpr int kZeilen = 999;
const QString kNr = QStringLiteral("000100");

// Builds the source note once: the header's place first, then the chains, then the positions, and
// last the header record that points at them. Both files are closed again at the end, so the
// benchmarks open them for themselves. A failed open returns early with gebaut still false, which
// makes the benchmarks skip.
struct Projekt {
    QTemporaryDir dir;
    QString basis;
    GLTyp::LieferscheinKopf kopf;
    QList<GLTyp::PosSatz> positionen;
    qint32 satz = 0;
    bool gebaut = false;

    Projekt() {
        basis = dir.filePath(QStringLiteral("Bau"));
        QString kp = basis + QStringLiteral(".Z5L"), fp = basis + QStringLiteral(".Z5F");
        qint16 k = 0, f = 0;
        qint32 last = 0, hoechster = 0;
        bool ko = false, fo = false;
        if (!BIBModul01::DB_Open(kp, 100, k, last, ko) || !BIBModul01::DB_Open(fp, 200, f, hoechster, fo))
            return;
        QString key = kNr;
        bool done = false;
        (void)BIBModul01::DB_InsertKey(kp, key, 104, k, last, satz, done);
        const QString t14(14, QLatin1Char(' '));
        positionen = QList<GLTyp::PosSatz>(kZeilen + 1);
        // The chain heads have to be in PtrTx and PtrMg before the positions are written below,
        // because the position records carry them.
        for (int i = 1; i <= kZeilen; ++i) {
            GLTyp::PosSatz& p = positionen[i];
            p.ArtNr = QStringLiteral("ART%1").arg(i);
            p.ArtBez = QStringLiteral("Artikel %1").arg(i);
            p.Mg = i;
            p.EH = QStringLiteral("Stk");
            p.PtrTx = BenchChains::Kette(f, hoechster, "t", 135, t14, 10);
            p.PtrMg = BenchChains::Kette(f, hoechster, "m", 149, QString(), 20);
        }
        QList<qint32> bloecke(1001, 0);
        qint16 n = kZeilen;
        const bool pos =
            modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("L"), BIBModul01::PadRight(kNr, 10), f,
                                                hoechster, positionen, bloecke, n)
                .ok;
        // The header is written last, into the record the key insert assigned, since only now are
        // all its chain starts known. The positions begin at bloecke.at(1).
        kopf.Nr = key;
        kopf.PtrPos = bloecke.at(1);
        kopf.PtrDrOpt = BenchChains::Kette(f, hoechster, " ", 149, QString(), 2);
        kopf.PtrDrForm = BenchChains::Kette(f, hoechster, " ", 149, QString(), 1);
        gebaut = done && pos && zk::storage::PutRecord(k, satz, kopf.toBytes()).ok();
        BIBModul01::DB_Close(f, fo);
        BIBModul01::DB_Close(k, ko);
    }
};

// Built on the first call, before any timed loop, and shared by both benchmarks; the temporary
// folder lasts until the program ends.
Projekt& DasProjekt() {
    static Projekt p;
    return p;
}

// The list's two files, open while a benchmark runs.
struct Dateien {
    zk::deliverynotes::LieferscheinDateien d;
    bool ko = false, fo = false, ok = false;
    Dateien() {
        d.projekt = DasProjekt().basis;
        QString k = d.kopfPfad(), f = d.projekt + QStringLiteral(".Z5F");
        ok = BIBModul01::DB_Open(k, 100, d.kopfKanal, d.letzter, ko) &&
             BIBModul01::DB_Open(f, 200, d.folgeKanal, d.hoechster, fo);
    }
    // Also runs after a failed open: && stops at the first failure, so fo is still false if the
    // header file did not open.
    ~Dateien() {
        BIBModul01::DB_Close(d.folgeKanal, fo);
        BIBModul01::DB_Close(d.kopfKanal, ko);
    }
};

// Static because the library may call a benchmark function several times while it settles the
// iteration count, and the files keep the earlier copies. A local counter would start again and
// hand out numbers already used.
int& Zaehler() {
    static int n = 0;
    return n;
}

}  // namespace DeliveryNoteCopyBenchDetail

static void BM_LieferscheinKopieren(benchmark::State& state) {
    namespace D = DeliveryNoteCopyBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    D::Dateien dateien;
    if (!dateien.ok) return state.SkipWithError("the files did not open");
    zk::deliverynotes::BefehlsUmgebung umgebung;
    // Answers the number query without a user: a count of 1 gives "K000001", which sorts after
    // "000100" because digits come before letters.
    umgebung.nummerAbfrage = [](const QString&, const QString&, const QString&) {
        return QStringLiteral("K%1").arg(++D::Zaehler(), 6, 10, QLatin1Char('0'));
    };
    zk::deliverynotes::LieferscheinBefehle befehle(dateien.d, umgebung);
    bool ok = true;
    // After a failure the && skips the remaining copies, and the error is reported once the loop
    // has run out.
    for (auto _ : state) {
        // The copies sort after the source, which keeps its record.
        ok = ok && befehle.LieferscheinKopieren({D::DasProjekt().satz, D::kNr}).kopiert;
    }
    if (!ok) state.SkipWithError("a copy failed");
}
BENCHMARK(BM_LieferscheinKopieren)->Unit(benchmark::kMillisecond);

static void BM_KettenKopieren(benchmark::State& state) {
    namespace D = DeliveryNoteCopyBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    D::Dateien dateien;
    if (!dateien.ok) return state.SkipWithError("the files did not open");
    // References, so the highest record number advances in dateien.d as chains are appended and
    // carries over to the next iteration.
    qint16& f = dateien.d.folgeKanal;
    qint32& hoechster = dateien.d.hoechster;
    const QString t14(14, QLatin1Char(' '));
    bool ok = true;
    for (auto _ : state) {
        const QString ziel =
            BIBModul01::PadRight(QStringLiteral("L%1").arg(++D::Zaehler(), 6, 10, QLatin1Char('0')), 10);
        // A fresh list per iteration keeps the project's own chain heads as the source. QList
        // shares its data until written, so the real copy happens at the first pos[i], inside the
        // timed loop.
        QList<GLTyp::PosSatz> pos = D::DasProjekt().positionen;
        for (int i = 1; i <= D::kZeilen; ++i) {
            // The tuples hold pointers, so the call works on the fields in pos, although the loop
            // variables are copies. Text lines are 135 wide plus the 14-blank key, together 149,
            // the width of the keyless quantity lines.
            for (auto [kopf, breite, art, zeilen, schluessel] :
                 {std::tuple{&pos[i].PtrTx, qint16(135), "t", qint16(10000), t14},
                  std::tuple{&pos[i].PtrMg, qint16(149), "m", qint16(50), QString()}}) {
                QString a = QString::fromLatin1(art);
                // Source and target are the same file; the source side gets its own copies of
                // channel and highest number, taken anew for each chain.
                qint16 q = f;
                qint32 qh = hoechster;
                // The call stands before && ok, so every chain is still copied after one has
                // failed.
                ok = BIBModul01::DB_FolgedatenKopieren(*kopf, breite, a, zeilen, schluessel, q, qh,
                                                       schluessel, f, hoechster) &&
                     ok;
            }
        }
        QList<qint32> bloecke(1001, 0);
        qint16 n = D::kZeilen;
        ok = modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("L"), ziel, f, hoechster, pos, bloecke, n)
                 .ok &&
             ok;
        // The counts 2 and 1 match the lines these chains were built with. start is a copy, so the
        // project's header keeps its pointers; no header is written for the new chains.
        for (auto [start, zeilen] : {std::pair{D::DasProjekt().kopf.PtrDrOpt, qint16(2)},
                                     std::pair{D::DasProjekt().kopf.PtrDrForm, qint16(1)}}) {
            QString a = QStringLiteral(" ");
            qint16 q = f;
            qint32 qh = hoechster;
            ok = BIBModul01::DB_FolgedatenKopieren(start, 149, a, zeilen, QString(), q, qh, QString(), f,
                                                   hoechster) &&
                 ok;
        }
    }
    if (!ok) state.SkipWithError("a chain copy failed");
}
BENCHMARK(BM_KettenKopieren)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
