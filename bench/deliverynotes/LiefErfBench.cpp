// The delivery-note line editor under load: a note of 999 lines, each with a
// 10-line long text and a 20-line quantity calculation. Opened (files,
// header, the grid laid out and filled, each line's type applied) and
// closed (the lines chain written, the header's chain start checked and
// written), against the store's share of the same: the files opened and
// closed, the header read and checked, the same lines chain read into a new
// list and written through PositionenLesenSchreiben. The project is made
// here, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchChains.h"
#include "deliverynotes/core/Zk4LiefErfLogik.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/Positionen.h"
#include "grid/core/MemoryCellEditor.h"

namespace LiefErfBenchDetail {

constexpr int kZeilen = 999;
const QString kNr = QStringLiteral("0001");

struct Projekt {
    QTemporaryDir dir;
    QString basis;
    qint32 satz = 0, ptrPos = 0;
    bool gebaut = false;

    Projekt() {
        basis = dir.filePath(QStringLiteral("Bau"));
        QString kopf = basis + QStringLiteral(".Z5L"), folge = basis + QStringLiteral(".Z5F");
        qint16 k = 0, f = 0;
        qint32 last = 0, hoechster = 0;
        bool ko = false, fo = false;
        if (!BIBModul01::DB_Open(kopf, 100, k, last, ko) ||
            !BIBModul01::DB_Open(folge, 201, f, hoechster, fo))
            return;
        const QString t14(14, QLatin1Char(' '));
        const char* typen[] = {"", "", "", "T", "", "Z", "", "*", "", ""};
        QList<GLTyp::PosSatz> pos(kZeilen + 1);
        for (int i = 1; i <= kZeilen; ++i) {
            GLTyp::PosSatz& p = pos[i];
            modZk4_01::PositionLeeren(p);
            p.ZTyp = QString::fromLatin1(typen[i % 10]);
            p.ArtNr = QStringLiteral("%1").arg(i);
            p.ArtBez = QStringLiteral("Zeile %1").arg(i);
            p.Mg = 1.5 * i;
            p.EH = QStringLiteral("STK");
            p.PtrTx = BenchChains::Kette(f, hoechster, "t", 135, t14, 10);
            p.PtrMg = BenchChains::Kette(f, hoechster, "m", 149, QString(), 20);
        }
        QList<qint32> b(kZeilen + 2, 0);
        qint16 n = kZeilen;
        modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("L"), kNr, f, hoechster, pos, b, n);
        ptrPos = b.at(1);
        QString key = kNr;
        bool done = false;
        const auto& art = *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein);
        (void)BIBModul01::DB_InsertKey(kopf, key, art.schluesselArt, k, last, satz, done);
        modZk4_01::DokumentKopf h = modZk4_01::DokumentKopf::Leer(art);
        h.setText(modZk4_01::KopfRolle::Nr, kNr);
        h.setI32(modZk4_01::KopfRolle::Positionen, ptrPos);
        gebaut = done && zk::storage::PutRecord(k, satz, h.bytes()).ok();
        BIBModul01::DB_Close(f, fo);
        BIBModul01::DB_Close(k, ko);
    }
};

Projekt& DasProjekt() {
    static Projekt p;
    return p;
}

// The note's header file and the project's chain file, opened as the editor
// opens them and closed with this object.
struct Dateien {
    qint16 k = 0, f = 0;
    qint32 last = 0, hoechster = 0;
    bool ko = false, fo = false, offen = false;
    Dateien() {
        QString kopf = DasProjekt().basis + QStringLiteral(".Z5L");
        QString folge = DasProjekt().basis + QStringLiteral(".Z5F");
        offen =
            BIBModul01::DB_Open(kopf, 100, k, last, ko) && BIBModul01::DB_Open(folge, 200, f, hoechster, fo);
    }
    ~Dateien() {
        if (f > 0) BIBModul01::DB_Close(f, fo);
        if (k > 0) BIBModul01::DB_Close(k, ko);
    }
    Dateien(const Dateien&) = delete;
    Dateien& operator=(const Dateien&) = delete;
};

}  // namespace LiefErfBenchDetail

static void BM_LiefErfOeffnenSchliessen(benchmark::State& state) {
    namespace D = LiefErfBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::DasProjekt().basis;
    zk::currentProject().gPreisliste.clear();
    zk::folderSettings().gTextbausteinPf.clear();
    zk::programIdentity().glUsr = QStringLiteral("BENCH");
    zk::grid::MemoryCellEditor editor(QStringLiteral("Zk4LiefErfFrm"));
    bool ok = true;
    for (auto _ : state) {
        zk::grid::GridModel grid;
        Zk4LiefErfLogik logik(grid, editor);
        logik.pCurrSaNr = D::DasProjekt().satz;
        ok = ok && logik.oeffnen() && logik.letzteZeile() == D::kZeilen;
        logik.editorSchalten(1);
        logik.editorSchalten(2);
        ok = ok && logik.schliessen() == Zk4LiefErfLogik::Gespeichert::Ja;
    }
    if (!ok) state.SkipWithError("an open or save failed");
}
BENCHMARK(BM_LiefErfOeffnenSchliessen)->Unit(benchmark::kMillisecond);

// The floor of the open and close: the store's share of it, which the editor
// cannot spare, as each open is a window of its own with its own files and
// list. The note's files opened as the editor opens them, its header read,
// the lines chain read into a new list and written back, the header's chain
// start checked under the record's lock (and left, as it did not move), the
// files closed. (A list kept from round to round would let each read reuse
// the text buffers of the round before, which no open of a note has; and a
// read and write of the chain alone leaves out the files and the header.)
static void BM_LKetteLesenSchreiben(benchmark::State& state) {
    namespace D = LiefErfBenchDetail;
    namespace M = modZk4_01;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    const M::DokumentArtInfo& art = *M::DokumentArtVon(M::DokumentArt::Lieferschein);
    const GLTyp::FieldInfo& nrFeld = *art.rolle(M::KopfRolle::Nr);
    const zk::storage::HeldKey schluessel{zk::ToAnsi(BIBModul01::PadRight(D::kNr, nrFeld.width)),
                                          nrFeld.offset, nrFeld.width};
    bool ok = true;
    for (auto _ : state) {
        D::Dateien d;
        ok = ok && d.offen;
        qint32 satz = D::DasProjekt().satz;
        QByteArray bytes(art.satzLaenge, '\0');
        ok = ok && zk::storage::GetRecord(d.k, satz, bytes).ok();
        const M::DokumentKopf kopf(art, bytes);
        QList<GLTyp::PosSatz> pos(D::kZeilen + 1);
        QList<qint32> b(D::kZeilen + 2, 0);
        b[1] = kopf.i32(M::KopfRolle::Positionen);
        qint16 n = 0;
        ok =
            ok && M::PositionenLesenSchreiben(1, QStringLiteral("L"), D::kNr, d.f, d.hoechster, pos, b, n).ok;
        ok =
            ok && M::PositionenLesenSchreiben(2, QStringLiteral("L"), D::kNr, d.f, d.hoechster, pos, b, n).ok;
        ok = ok && b.at(1) == D::DasProjekt().ptrPos;
        const auto pruefen = [&](QByteArray& s) {
            M::DokumentKopf neu(art, s);
            if (neu.i32(M::KopfRolle::Positionen) == b.at(1)) return false;
            neu.setI32(M::KopfRolle::Positionen, b.at(1));
            s = neu.bytes();
            return true;
        };
        const zk::storage::CheckedChange c = zk::storage::ChangeCheckedRecord(d.k, satz, schluessel, pruefen);
        ok = ok && c == zk::storage::CheckedChange::Declined;
    }
    if (!ok) state.SkipWithError("an open, read or write failed, or the chain moved");
}
BENCHMARK(BM_LKetteLesenSchreiben)->Unit(benchmark::kMillisecond);

// The same chain read and written as a program would that opens the note's
// files for it and closes them after: the store's whole share of the editor's
// open and close.
static void BM_LKetteMitDateien(benchmark::State& state) {
    namespace D = LiefErfBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    QList<GLTyp::PosSatz> pos(D::kZeilen + 1);
    bool ok = true;
    for (auto _ : state) {
        D::Dateien d;
        ok = ok && d.offen;
        QList<qint32> b(D::kZeilen + 2, 0);
        b[1] = D::DasProjekt().ptrPos;
        qint16 n = 0;
        ok = ok &&
             modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("L"), D::kNr, d.f, d.hoechster, pos, b, n)
                 .ok;
        ok = ok &&
             modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("L"), D::kNr, d.f, d.hoechster, pos, b, n)
                 .ok;
    }
    if (!ok) state.SkipWithError("an open, read or write failed");
}
BENCHMARK(BM_LKetteMitDateien)->Unit(benchmark::kMillisecond);

// What the editor's open and close cost of the store alone: the note's
// header file and the project's chain file opened as the editor opens them
// and closed again.
static void BM_DateienOeffnenSchliessen(benchmark::State& state) {
    namespace D = LiefErfBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    bool ok = true;
    for (auto _ : state) {
        D::Dateien d;
        ok = ok && d.offen;
    }
    if (!ok) state.SkipWithError("an open failed");
}
BENCHMARK(BM_DateienOeffnenSchliessen)->Unit(benchmark::kMillisecond);

// The input box's colours need a QGuiApplication, the offscreen platform no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
