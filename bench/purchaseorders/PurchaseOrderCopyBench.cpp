// The copy command of the purchase-order list under load: a purchase order of
// 999 positions, each with a 10-line long text and a 5-line quantity
// calculation, with its three header texts, print options and print form,
// copied under a new number with the purchase orders' copy rules (source
// checked by its number, every chain duplicated, the new header inserted at
// its sorted place), against copying the same chains one by one with
// DB_FolgedatenKopieren and the positions routine. The project is made here,
// in a temporary folder.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "base/core/TextUtil.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchChains.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/Positionen.h"
#include "purchaseorders/core/Zk4BestListeLogik.h"

namespace PurchaseOrderCopyBenchDetail {

// Positions are counted from 1, so the lists below hold one slot more than this and leave slot 0
// unused.
constexpr int kPositionen = 999;
// The unpadded number, as the insert and the copy command take it. Where it serves as a chain key
// it is first padded to ten characters.
inline const QString kNr = QStringLiteral("B-0001");

qint32 Kette(qint16 kanal, qint32& hoechster, const char* art, qint16 breite, const QString& key, int n) {
    return BenchChains::Kette(kanal, hoechster, art, breite, key, n, QLatin1String(art) + u' ');
}

// Built once and shared by both benchmarks. `kopf` keeps the source header with its chain
// pointers, which the chain-by-chain benchmark copies from; `satz` is its record, by which the
// copy command addresses it. `gebaut` stays false on an early return, and both benchmarks then
// skip.
struct Projekt {
    QTemporaryDir dir;
    QString basis;
    GLTyp::BestellungKopf kopf;
    qint32 satz = 0;
    bool gebaut = false;

    // Order matters: the text and quantity chains come first because the positions store their
    // pointers, then the positions, and the header last because it stores the start of the
    // positions chain.
    Projekt() {
        basis = dir.filePath(QStringLiteral("Bau"));
        QString kp = basis + QStringLiteral(".Z5B"), fp = basis + QStringLiteral(".Z5F");
        qint16 k = 0, f = 0;
        qint32 last = 0, hoechster = 0;
        bool ko = false, fo = false;
        if (!BIBModul01::DB_Open(kp, 100, k, last, ko) || !BIBModul01::DB_Open(fp, 200, f, hoechster, fo))
            return;
        const QString k10 = BIBModul01::PadRight(kNr, 10), t14(14, QLatin1Char(' '));
        QList<GLTyp::PosSatz> pos(kPositionen + 1);
        for (int i = 1; i <= kPositionen; ++i) {
            GLTyp::PosSatz& p = pos[i];
            modZk4_01::PositionLeeren(p);
            p.ArtNr = QStringLiteral("%1").arg(i);
            p.ArtBez = QStringLiteral("Position %1").arg(i);
            p.Mg = 1.5 * i;
            p.EP = 12.345;
            // Text chains are keyed with 14 blanks and quantity chains with an empty key. The
            // chain-by-chain benchmark has to pass the same keys when it copies them.
            p.PtrTx = Kette(f, hoechster, "t", 135, t14, 10);
            p.PtrMg = Kette(f, hoechster, "m", 149, QString(), 5);
        }
        // Slot 1 receives the start of the positions chain, which goes into the header below.
        QList<qint32> b(kPositionen + 2, 0);
        qint16 n = kPositionen;
        modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("B"), k10, f, hoechster, pos, b, n);
        QString key = kNr;
        bool done = false;
        (void)BIBModul01::DB_InsertKey(kp, key, 103, k, last, satz, done);
        // The inserted record is read back before its fields are set, because the later write
        // replaces the whole record and would otherwise lose what the insert put there.
        QByteArray bytes;
        if (done && zk::storage::GetRecord(k, satz, bytes).ok())
            kopf = GLTyp::BestellungKopf::fromBytes(bytes);
        kopf.Nr = k10;
        kopf.PtrPos = b.at(1);
        kopf.PtrTxI = Kette(f, hoechster, "i", 139, k10, 10);
        kopf.PtrTxB = Kette(f, hoechster, "b", 139, k10, 10);
        kopf.PtrTxO = Kette(f, hoechster, "o", 139, k10, 5);
        kopf.PtrDrOpt = Kette(f, hoechster, " ", 149, QString(), 2);
        kopf.PtrDrForm = Kette(f, hoechster, " ", 149, QString(), 1);
        gebaut = done && zk::storage::PutRecord(k, satz, kopf.toBytes()).ok();
        BIBModul01::DB_Close(f, fo);
        BIBModul01::DB_Close(k, ko);
    }
};

// The project is built at the first call, which both benchmarks make before their timed loop, so
// building it is not measured.
Projekt& DasProjekt() {
    static Projekt p;
    return p;
}

// The list's two files, open while a benchmark runs.
struct Dateien {
    zk::ListenDateien d;
    bool ok = false;
    Dateien() {
        d.art = modZk4_01::DokumentArt::Bestellung;
        d.projekt = DasProjekt().basis;
        QString k = d.kopfPfad(), f = d.folgePfad();
        // The chain file is opened only if the header file did open; `ok` is true only with both.
        ok = BIBModul01::DB_Open(k, 100, d.kopfKanal, d.letzter, d.kopfWarOffen) &&
             BIBModul01::DB_Open(f, 200, d.folgeKanal, d.hoechster, d.folgeWarOffen);
    }
    ~Dateien() {
        BIBModul01::DB_Close(d.folgeKanal, d.folgeWarOffen);
        BIBModul01::DB_Close(d.kopfKanal, d.kopfWarOffen);
    }
};

// Shared by both benchmarks and never reset: the library may call a benchmark function several
// times with different iteration counts, and a restarted count would hand out numbers already in
// the files.
int& Zaehler() {
    static int n = 0;
    return n;
}

// One chain copied in place with DB_FolgedatenKopieren; false after a failure.
bool Kopieren(qint16& f, qint32& hoechster, qint32& kopf, qint16 breite, const char* buchstabe, qint16 zeilen,
              const QString& qk, const QString& zk_) {
    QString art = QString::fromLatin1(buchstabe);
    // Source and target are the same file, but the source side gets its own copies of channel and
    // highest block, so only the target side's values are carried on to the caller.
    qint16 qkanal = f;
    qint32 qh = hoechster;
    return BIBModul01::DB_FolgedatenKopieren(kopf, breite, art, zeilen, qk, qkanal, qh, zk_, f, hoechster).ok;
}

}  // namespace PurchaseOrderCopyBenchDetail

static void BM_BestellungKopieren(benchmark::State& state) {
    namespace D = PurchaseOrderCopyBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    D::Dateien dateien;
    if (!dateien.ok) return state.SkipWithError("the files did not open");
    zk::BefehlsUmgebung umgebung;
    // Stands in for the number prompt: the first call gives "K000001", the next "K000002". The
    // prompt's arguments are ignored.
    umgebung.nummerAbfrage = [](const QString&, const QString&, const QString&) {
        return QStringLiteral("K%1").arg(++D::Zaehler(), 6, 10, QLatin1Char('0'));
    };
    umgebung.kopie = Zk4BestListeLogik::KopieRegeln();
    umgebung.nummerInSchluesselForm = true;
    // Declared after `dateien`, so it is destroyed before the files are closed.
    zk::DokumentListenBefehle befehle(dateien.d, umgebung);
    bool ok = true;
    zk::ListenZeile letzte;
    for (auto _ : state) {
        // The copies sort after the source, which keeps its record.
        const zk::KopieErgebnis e = befehle.Kopieren({D::DasProjekt().satz, D::kNr});
        ok = ok && e.kopiert;
        letzte = {e.neu.satzNr, e.neu.nummer};
    }
    // Checked after the loop, so it costs no measured time. Only the last copy is read back; `n`
    // stays 0 if its header can't be read, which fails the check below.
    QByteArray satz;
    QList<GLTyp::PosSatz> pos(D::kPositionen + 1);
    qint16 n = 0;
    if (ok && befehle.KopfBytesLesen(letzte, satz)) {
        const GLTyp::BestellungKopf k = GLTyp::BestellungKopf::fromBytes(satz);
        QList<qint32> b{0, k.PtrPos};
        modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("B"), k.Nr, dateien.d.folgeKanal,
                                            dateien.d.hoechster, pos, b, n);
    }
    if (!ok || n != D::kPositionen || pos[D::kPositionen].PtrTx == 0 || pos[D::kPositionen].PtrMg == 0)
        state.SkipWithError("a copy failed or is incomplete");
}
BENCHMARK(BM_BestellungKopieren)->Unit(benchmark::kMillisecond);

static void BM_KettenEinzelnKopieren(benchmark::State& state) {
    namespace D = PurchaseOrderCopyBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    D::Dateien dateien;
    if (!dateien.ok) return state.SkipWithError("the files did not open");
    // References, so that each copy continues from the highest block the one before it left.
    qint16& f = dateien.d.folgeKanal;
    qint32& h = dateien.d.hoechster;
    const GLTyp::BestellungKopf& q = D::DasProjekt().kopf;
    const QString quelle = BIBModul01::PadRight(D::kNr, 10), t14(14, QLatin1Char(' '));
    bool ok = true;
    for (auto _ : state) {
        const QString ziel =
            BIBModul01::PadRight(QStringLiteral("L%1").arg(++D::Zaehler(), 6, 10, QLatin1Char('0')), 10);
        for (const auto& [start, art] :
             {std::pair{q.PtrTxI, "i"}, std::pair{q.PtrTxB, "b"}, std::pair{q.PtrTxO, "o"}}) {
            // A local copy, because the call overwrites the start; the source header must still
            // point to the original chains in the next iteration.
            qint32 kopf = start;
            // The call stands before `&& ok` so that it runs even after an earlier failure; the
            // other way round, short-circuiting would skip the work being measured.
            ok = D::Kopieren(f, h, kopf, 139, art, 500, quelle, ziel) && ok;
        }
        // Read anew in every iteration, since the copies below replace the pointers in `pos` with
        // those of the new chains.
        QList<GLTyp::PosSatz> pos(D::kPositionen + 1);
        QList<qint32> b{0, q.PtrPos};
        qint16 n = 0;
        ok = modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("B"), quelle, f, h, pos, b, n).ok && ok;
        for (int i = 1; i <= n; ++i) {
            ok = D::Kopieren(f, h, pos[i].PtrTx, 135, "t", 10000, t14, t14) && ok;
            ok = D::Kopieren(f, h, pos[i].PtrMg, 149, "m", 50, {}, {}) && ok;
            ok = D::Kopieren(f, h, pos[i].PtrEp, 149, "p", 50, {}, {}) && ok;
        }
        // Starts from zeros, as the project's first write does, and not from the source's
        // positions chain.
        QList<qint32> neu{0, 0};
        ok = modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("B"), ziel, f, h, pos, neu, n).ok && ok;
        // The new starts are dropped: this benchmark writes no header, so its time covers the
        // chains alone.
        for (qint32 start : {q.PtrDrOpt, q.PtrDrForm}) {
            qint32 kopf = start;
            ok = D::Kopieren(f, h, kopf, 149, " ", 2, {}, {}) && ok;
        }
        ok = ok && n == D::kPositionen;
    }
    if (!ok) state.SkipWithError("a chain copy failed");
}
BENCHMARK(BM_KettenEinzelnKopieren)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
