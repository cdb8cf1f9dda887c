// The positions of a document of 999 positions loaded, every amount
// recomputed and the positions saved again, against reading and writing the
// same 999 chain blocks with pread/pwrite; and the take-over of a quote of 999
// positions, each with a 3-line long text and a 5-line quantity calculation,
// against reading and writing as many blocks. The projects are made here, in
// a temporary folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include <QTemporaryDir>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchChains.h"
#include "documents/core/PositionBetrag.h"
#include "documents/core/Positionen.h"
#include "documents/core/Zk4DatUebernLogik.h"

namespace DocumentsBenchDetail {

constexpr int kPositionen = 999;
constexpr int kBlock = 160;
const QString kNr = QStringLiteral("0001      ");

using BenchChains::Kette;

// The source project: quote 0001 with 999 positions, each with a 3-line long
// text and a 5-line quantity calculation, and a header text.
struct Quelle {
    QTemporaryDir dir;
    QString basis;
    qint32 ptrPos = 0;
    QList<qint32> posBloecke;  // the positions chain's blocks, 1 .. 999
    qint32 kopfSatz = 0;       // the quote's header record in the ".Z5A"
    int bloecke = 0;           // every block of the quote's chains
    bool built = false;

    Quelle() {
        basis = dir.filePath(QStringLiteral("Quelle"));
        QString kopf = basis + QStringLiteral(".Z5A"), folge = basis + QStringLiteral(".Z5F");
        qint16 k = 0, f = 0;
        qint32 last = 0, hoechster = 0;
        bool ko = false, fo = false;
        if (!BIBModul01::DB_Open(kopf, 100, k, last, ko) ||
            !BIBModul01::DB_Open(folge, 200, f, hoechster, fo))
            return;
        QList<GLTyp::PosSatz> pos(kPositionen + 1);
        const QString t14(14, QLatin1Char(' '));
        for (int i = 1; i <= kPositionen; ++i) {
            GLTyp::PosSatz& p = pos[i];
            p.ArtNr = QStringLiteral("%1").arg(i);
            p.ArtBez = QStringLiteral("Position %1").arg(i);
            p.Mg = 1.5 * i;
            p.EP = 12.345;
            p.Rab = 3;
            p.PtrTx = Kette(f, hoechster, "t", 135, t14, 3);
            p.PtrMg = Kette(f, hoechster, "m", 149, QString(), 5);
        }
        QList<qint32> b{0, 0};
        qint16 n = kPositionen;
        modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), kNr, f, hoechster, pos, b, n);
        ptrPos = b.at(1);
        posBloecke = b.mid(0, kPositionen + 1);
        QString key = kNr;
        qint32 satz = 0;
        bool done = false;
        (void)BIBModul01::DB_InsertKey(kopf, key, 100, k, last, satz, done);
        GLTyp::AnbotKopf a;
        a.Nr = kNr;
        a.PtrPos = ptrPos;
        a.PtrTxA = Kette(f, hoechster, "a", 139, kNr, 5);
        built = done && zk::storage::PutRecord(k, satz, a.toBytes()).ok();
        kopfSatz = satz;
        bloecke = kPositionen * (1 + 3 + 5) + 5;
        BIBModul01::DB_Close(f, fo);
        BIBModul01::DB_Close(k, ko);
    }
};

Quelle& TheSource() {
    static Quelle q;
    return q;
}

// The 4-byte number at `at` of `bytes`.
qint32 Zahl(const char* bytes, int at) {
    qint32 v = 0;
    std::memcpy(&v, bytes + at, sizeof v);
    return v;
}

// The chain whose head is `kopf` followed in `in` block by block, each block
// read and handed to `jeBlock`; false when a read failed.
template <class JeBlock>
bool KetteFolgen(int in, qint32 kopf, char* block, const JeBlock& jeBlock) {
    for (qint32 b = kopf; b >= ChainFormat::kFirstChainBlock; b = Zahl(block, ChainFormat::kNext)) {
        if (::pread(in, block, kBlock, ChainFormat::BlockOffset(b, kBlock)) != kBlock) return false;
        if (!jeBlock(block)) return false;
    }
    return true;
}

}  // namespace DocumentsBenchDetail

static void BM_PositionenLadenRechnenSpeichern(benchmark::State& state) {
    namespace D = DocumentsBenchDetail;
    if (!D::TheSource().built) return state.SkipWithError("the source could not be written");
    QString folge = D::TheSource().basis + QStringLiteral(".Z5F");
    qint16 f = 0;
    qint32 hoechster = 0;
    bool fo = false;
    BIBModul01::DB_Open(folge, 200, f, hoechster, fo);
    QList<GLTyp::PosSatz> pos(D::kPositionen + 1);
    bool ok = true;
    for (auto _ : state) {
        QList<qint32> b{0, D::TheSource().ptrPos};
        qint16 n = 0;
        ok = ok &&
             modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("A"), D::kNr, f, hoechster, pos, b, n).ok;
        double summe = 0;
        for (int i = 1; i <= n; ++i) {
            double betrag = 0, kosten = 0;
            QVariant rabatt;
            modZk4_01::RechneZkBetrag(pos[i].Wp, pos[i].Mg, pos[i].EP, pos[i].Rab, pos[i].EKPreis, betrag,
                                      kosten, rabatt);
            summe += betrag;
        }
        benchmark::DoNotOptimize(summe);
        ok = ok &&
             modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), D::kNr, f, hoechster, pos, b, n).ok;
        ok = ok && b.at(1) == D::TheSource().ptrPos;
    }
    BIBModul01::DB_Close(f, fo);
    if (!ok) state.SkipWithError("a load or save failed, or the chain moved");
}
BENCHMARK(BM_PositionenLadenRechnenSpeichern)->Unit(benchmark::kMillisecond);

static void BM_PlainPositionBlocks(benchmark::State& state) {
    namespace D = DocumentsBenchDetail;
    if (!D::TheSource().built) return state.SkipWithError("the source could not be written");
    const QByteArray datei = (D::TheSource().basis + QStringLiteral(".Z5F")).toLocal8Bit();
    const int fd = ::open(datei.constData(), O_RDWR | O_CLOEXEC);
    // The source is made before the timed loop; the loop reads only its block numbers.
    const auto& posBloecke = D::TheSource().posBloecke;
    char block[D::kBlock];
    bool ok = fd >= 0;
    for (auto _ : state) {
        for (int i = 1; i <= D::kPositionen && ok; ++i) {
            const off_t at = off_t(posBloecke.at(i) - 1) * D::kBlock;
            ok = ::pread(fd, block, D::kBlock, at) == D::kBlock &&
                 ::pwrite(fd, block, D::kBlock, at) == D::kBlock;
        }
    }
    if (fd >= 0) ::close(fd);
    if (!ok) state.SkipWithError("a read or write failed");
}
BENCHMARK(BM_PlainPositionBlocks)->Unit(benchmark::kMillisecond);

static void BM_AngebotUebernehmen(benchmark::State& state) {
    namespace D = DocumentsBenchDetail;
    if (!D::TheSource().built) return state.SkipWithError("the source could not be written");
    QTemporaryDir ziel;
    zk::currentProject().gProjekt = ziel.filePath(QStringLiteral("Ziel"));
    Zk4DatUebernLogik logik(1);
    logik.setQuellBasis(D::TheSource().basis);
    logik.ListeFuellen();
    QString nr = QStringLiteral("0001");
    bool ok = logik.grid().maxRows() == 1;
    for (auto _ : state) {
        ok = ok && logik.BelegUebernehmen(1, nr, false, false) == Zk4DatUebernLogik::Ergebnis::Uebernommen;
        nr = zk::Sequence(nr);
    }
    if (!ok) state.SkipWithError("a take-over failed");
    state.counters["blocks"] = D::TheSource().bloecke;
}
BENCHMARK(BM_AngebotUebernehmen)->Unit(benchmark::kMillisecond);

// Every block of the quote's chains found and read from the source and
// written at the end of a target: the quote's header record read for the
// heads of its header text and positions chains, each chain followed by the
// links of its blocks, each position's block read for the heads of its long
// text and quantity calculation chains, which are followed in turn.
static void BM_PlainTakeOverBlocks(benchmark::State& state) {
    namespace D = DocumentsBenchDetail;
    if (!D::TheSource().built) return state.SkipWithError("the source could not be written");
    QTemporaryDir ziel;
    const QByteArray quelle = (D::TheSource().basis + QStringLiteral(".Z5F")).toLocal8Bit();
    const QByteArray quellKopf = (D::TheSource().basis + QStringLiteral(".Z5A")).toLocal8Bit();
    const QByteArray zielDatei = ziel.filePath(QStringLiteral("Ziel.Z5F")).toLocal8Bit();
    const int in = ::open(quelle.constData(), O_RDONLY | O_CLOEXEC);
    const int kopfIn = ::open(quellKopf.constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(zielDatei.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    constexpr int kKopfLaenge = GLTyp::AnbotKopf::kSize;
    // The fields' places: in the header record, and in a position's block
    // (after the block's fixed part and the document's number as its key).
    const int ptrTxA = GLTyp::FindField(GLTyp::AnbotKopf::kFields, "PtrTxA")->offset;
    const int ptrPos = GLTyp::FindField(GLTyp::AnbotKopf::kFields, "PtrPos")->offset;
    const int nutz = ChainFormat::kKey + int(D::kNr.size());
    const int ptrTx = nutz + GLTyp::FindField(GLTyp::PosSatz::kFields, "PtrTx")->offset;
    const int ptrMg = nutz + GLTyp::FindField(GLTyp::PosSatz::kFields, "PtrMg")->offset;
    const qint32 kopfSatz = D::TheSource().kopfSatz;
    const int erwartet = D::TheSource().bloecke;
    char kopf[kKopfLaenge];
    char block[D::kBlock], unter[D::kBlock];
    bool ok = in >= 0 && kopfIn >= 0 && out >= 0;
    off_t ende = 0;
    int bloecke = 0;
    const auto schreiben = [&](const char* b) {
        ++bloecke;
        const bool geschrieben = ::pwrite(out, b, D::kBlock, ende) == D::kBlock;
        ende += D::kBlock;
        return geschrieben;
    };
    for (auto _ : state) {
        bloecke = 0;
        ok = ok && ::pread(kopfIn, kopf, kKopfLaenge, off_t(kopfSatz - 1) * kKopfLaenge) == kKopfLaenge;
        ok = ok && D::KetteFolgen(in, D::Zahl(kopf, ptrTxA), block, schreiben);
        ok = ok && D::KetteFolgen(in, D::Zahl(kopf, ptrPos), block, [&](const char* b) {
                 return schreiben(b) && D::KetteFolgen(in, D::Zahl(b, ptrTx), unter, schreiben) &&
                        D::KetteFolgen(in, D::Zahl(b, ptrMg), unter, schreiben);
             });
        ok = ok && bloecke == erwartet;
    }
    if (in >= 0) ::close(in);
    if (kopfIn >= 0) ::close(kopfIn);
    if (out >= 0) ::close(out);
    if (!ok) state.SkipWithError("a read or write failed, or the chains held other blocks");
    state.counters["blocks"] = bloecke;
}
BENCHMARK(BM_PlainTakeOverBlocks)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
