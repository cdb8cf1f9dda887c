// The position editor under load: a quote of 999 positions, each with a long
// text and a 50-line quantity calculation over the quote's 30 global
// variables. Opened (channels, header and lock, the grid laid out and
// filled) and saved at closing (positions chain, chain "g", header), against
// the store's share of the same (files, header and lock, the positions chain
// and chain "g" read and written through the storage layer); and "Globale
// Variablen definieren" with all 999 quantity calculations evaluated again,
// against reading and writing those 999 chains; and the store's part of the
// open and close alone. The project is made here, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextUtil.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchChains.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/Positionen.h"
#include "documents/core/Sperren.h"
#include "formulas/core/Berechnungszeilen.h"
#include "grid/core/MemoryCellEditor.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionenBerechnung.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/Zk4AnReErfLogik.h"

namespace PositionenBenchDetail {

constexpr int kPositionen = 999;
constexpr int kRechenzeilen = 50;
constexpr int kVariablen = 30;
const QString kNr = QStringLiteral("0001");

using Editor = zk::grid::MemoryCellEditor;

using BenchChains::Kette;

// A quantity calculation of `n` lines over the variables, line 1 with a
// reserve of 5 % and the rounding choice 0.
qint32 Mengenkette(qint16 kanal, qint32& hoechster, int position, int n) {
    std::vector<Berechnungszeilen::Zeile> zeilen;
    for (int i = 1; i <= n; ++i)
        zeilen.push_back({QStringLiteral("V%1*%2+0,5").arg((position + i) % kVariablen + 1).arg(i), 0});
    QStringList z{QString()};
    for (const QByteArray& b :
         Berechnungszeilen::Schreibzeilen(Berechnungszeilen::kMenge, zeilen, Berechnungszeilen::Kopf{5, 0}))
        z << zk::FromAnsi(b);
    QList<qint32> b(n + 2, 0);
    qint16 anzahl = qint16(n);
    (void)BIBModul01::DB_Folgedaten(2, QString(), 149, QStringLiteral("m"), QString(), kanal, hoechster, z, b,
                              anzahl);
    return b.at(1);
}

struct Projekt {
    QTemporaryDir dir;
    QString basis;
    qint32 satz = 0, ptrPos = 0, ptrGlob = 0;
    std::vector<qint32> mengen;  // the first block of each position's quantity calculation
    bool gebaut = false;

    Projekt() {
        basis = dir.filePath(QStringLiteral("Bau"));
        QString kopf = basis + QStringLiteral(".Z5A"), folge = basis + QStringLiteral(".Z5F");
        qint16 k = 0, f = 0;
        qint32 last = 0, hoechster = 0;
        bool ko = false, fo = false;
        if (!BIBModul01::DB_Open(kopf, 100, k, last, ko) ||
            !BIBModul01::DB_Open(folge, 201, f, hoechster, fo))
            return;
        QList<GLTyp::PosSatz> pos(kPositionen + 1);
        const QString t14(14, QLatin1Char(' '));
        for (int i = 1; i <= kPositionen; ++i) {
            GLTyp::PosSatz& p = pos[i];
            modZk4_01::PositionLeeren(p);
            p.ArtNr = QStringLiteral("%1").arg(i);
            p.ArtBez = QStringLiteral("Position %1").arg(i);
            p.Mg = 1.5 * i;
            p.EP = 12.345;
            p.Lo = 4.125;
            p.So = 8.22;
            p.PtrTx = Kette(f, hoechster, "t", 135, t14, 3);
            p.PtrMg = Mengenkette(f, hoechster, i, kRechenzeilen);
            mengen.push_back(p.PtrMg);
        }
        QList<qint32> b(kPositionen + 2, 0);
        qint16 n = kPositionen;
        modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), kNr, f, hoechster, pos, b, n);
        ptrPos = b.at(1);
        QStringList g{QString()};
        for (int i = 1; i <= kVariablen; ++i)
            g << BIBModul01::PadRight(QStringLiteral("V%1=%1*2").arg(i), 40) +
                     zk::FromAnsi(zk::MKD(2.0 * i)) + QString(101, QChar(0));
        QList<qint32> gb(kVariablen + 2, 0);
        qint16 gn = kVariablen;
        (void)BIBModul01::DB_Folgedaten(2, QString(), 149, QStringLiteral("g"), QString(), f, hoechster, g, gb, gn);
        ptrGlob = gb.at(1);
        QString key = kNr;
        bool done = false;
        (void)BIBModul01::DB_InsertKey(kopf, key, 100, k, last, satz, done);
        QByteArray bytes(GLTyp::AnbotKopf::kSize, '\0');
        GLTyp::AnbotKopf a = GLTyp::AnbotKopf::fromBytes(bytes);
        if (done && zk::storage::GetRecord(k, satz, bytes).ok()) a = GLTyp::AnbotKopf::fromBytes(bytes);
        a.PtrPos = ptrPos;
        a.PtrGlob = ptrGlob;
        a.pa = 1;
        gebaut = done && zk::storage::PutRecord(k, satz, a.toBytes()).ok();
        BIBModul01::DB_Close(f, fo);
        BIBModul01::DB_Close(k, ko);
    }
};

Projekt& DasProjekt() {
    static Projekt p;
    return p;
}

}  // namespace PositionenBenchDetail

static void BM_EditorOeffnenSpeichern(benchmark::State& state) {
    namespace D = PositionenBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::DasProjekt().basis;
    zk::currentProject().gPreisliste.clear();
    zk::folderSettings().gTextbausteinPf.clear();
    zk::programIdentity().glUsr = QStringLiteral("BENCH");
    D::Editor editor;
    bool ok = true;
    for (auto _ : state) {
        zk::grid::GridModel grid;
        Zk4AnReErfLogik logik(grid, editor);
        logik.pAktion = 1;
        logik.pCurrSaNr = D::DasProjekt().satz;
        ok = ok && logik.oeffnen() && !logik.nurLesen();
        ok = ok && logik.schliessen() == Zk4AnReErfLogik::Gespeichert::Ja;
    }
    if (!ok) state.SkipWithError("an open or save failed");
}
BENCHMARK(BM_EditorOeffnenSpeichern)->Unit(benchmark::kMillisecond);

// The floor of the open and save: the store's share of it, which the editor
// cannot spare, as each open is a window of its own with its own files, list
// and lock. The quote's header file and chain file opened as the editor
// opens them, the header read and locked for the user (KopfSperren reads it
// again under the record's lock), the positions chain read into a new list
// and chain "g" read, both written back, the header written with the chain
// starts and the lock freed, the files closed. (A list kept from round to
// round would let each read reuse the text buffers of the round before,
// which no open of a quote has; and a read and write of the chains alone
// leaves out the files, the lock and the header.)
static void BM_KettenLesenSchreiben(benchmark::State& state) {
    namespace D = PositionenBenchDetail;
    namespace M = modZk4_01;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    zk::programIdentity().glUsr = QStringLiteral("BENCH");
    QString kopf = D::DasProjekt().basis + QStringLiteral(".Z5A");
    QString folge = D::DasProjekt().basis + QStringLiteral(".Z5F");
    const M::DokumentArtInfo& art = *M::DokumentArtVon(M::DokumentArt::Anbot);
    const GLTyp::FieldInfo& nrFeld = *art.rolle(M::KopfRolle::Nr);
    const zk::storage::HeldKey schluessel{zk::ToAnsi(BIBModul01::PadRight(D::kNr, nrFeld.width)),
                                          nrFeld.offset, nrFeld.width};
    bool ok = true;
    for (auto _ : state) {
        qint16 k = 0, f = 0;
        qint32 last = 0, hoechster = 0;
        bool ko = false, fo = false;
        ok = ok && BIBModul01::DB_Open(kopf, 100, k, last, ko) &&
             BIBModul01::DB_Open(folge, 201, f, hoechster, fo);
        qint32 satz = D::DasProjekt().satz;
        QByteArray bytes(art.satzLaenge, '\0');
        ok = ok && zk::storage::GetRecord(k, satz, bytes).ok();
        GLTyp::AnbotKopf anbot = GLTyp::AnbotKopf::fromBytes(bytes);
        GLTyp::RechnungKopf rechnung;
        GLTyp::BestellungKopf bestellung;
        GLTyp::AuftragKopf auftrag;
        ok = ok && M::KopfSperren(QString::fromLatin1(art.sperre), k, satz, anbot, rechnung, bestellung,
                                  auftrag) == 0;
        QList<GLTyp::PosSatz> pos(D::kPositionen + 1);
        QList<qint32> b(D::kPositionen + 2, 0);
        b[1] = D::DasProjekt().ptrPos;
        qint16 n = 0;
        ok = ok && M::PositionenLesenSchreiben(1, QStringLiteral("A"), D::kNr, f, hoechster, pos, b, n).ok;
        QStringList g(D::kVariablen + 2);
        QList<qint32> gb(D::kVariablen + 2, 0);
        gb[1] = D::DasProjekt().ptrGlob;
        qint16 gn = 0;
        ok = ok && BIBModul01::DB_Folgedaten(1, QString(), 149, QStringLiteral("g"), QString(), f, hoechster,
                                             g, gb, gn);
        ok = ok && M::PositionenLesenSchreiben(2, QStringLiteral("A"), D::kNr, f, hoechster, pos, b, n).ok;
        ok = ok && BIBModul01::DB_Folgedaten(2, QString(), 149, QStringLiteral("g"), QString(), f, hoechster,
                                             g, gb, gn);
        ok = ok && b.at(1) == D::DasProjekt().ptrPos && gb.at(1) == D::DasProjekt().ptrGlob;
        const auto schreiben = [&](QByteArray& s) {
            M::DokumentKopf neu(art, s);
            neu.setI32(M::KopfRolle::Positionen, b.at(1));
            neu.setI32(M::KopfRolle::Variablen, gb.at(1));
            QString sperre = neu.text(M::KopfRolle::Sperre);
            M::EigeneSperreLoeschen(sperre);
            neu.setText(M::KopfRolle::Sperre, sperre);
            s = neu.bytes();
            return true;
        };
        ok = ok && zk::storage::ChangeCheckedRecord(k, satz, schluessel, schreiben) ==
                       zk::storage::CheckedChange::Written;
        BIBModul01::DB_Close(f, fo);
        BIBModul01::DB_Close(k, ko);
    }
    if (!ok) state.SkipWithError("an open, lock, read or write failed, or a chain moved");
}
BENCHMARK(BM_KettenLesenSchreiben)->Unit(benchmark::kMillisecond);

// What the editor's open and close cost of the store alone: the quote's
// header file and its chain file opened as the editor opens them (the look
// at each existing file, the channel, the header) and closed again.
static void BM_DateienOeffnenSchliessen(benchmark::State& state) {
    namespace D = PositionenBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    bool ok = true;
    for (auto _ : state) {
        QString kopf = D::DasProjekt().basis + QStringLiteral(".Z5A");
        QString folge = D::DasProjekt().basis + QStringLiteral(".Z5F");
        qint16 k = 0, f = 0;
        qint32 last = 0, hoechster = 0;
        bool ko = false, fo = false;
        ok = ok && BIBModul01::DB_Open(kopf, 100, k, last, ko) &&
             BIBModul01::DB_Open(folge, 201, f, hoechster, fo);
        BIBModul01::DB_Close(f, fo);
        BIBModul01::DB_Close(k, ko);
    }
    if (!ok) state.SkipWithError("an open failed");
}
BENCHMARK(BM_DateienOeffnenSchliessen)->Unit(benchmark::kMicrosecond);

static void BM_GlobaleVariablenDefinieren(benchmark::State& state) {
    namespace D = PositionenBenchDetail;
    namespace P = zk::positions;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::DasProjekt().basis;
    zk::currentProject().gPreisliste.clear();
    zk::folderSettings().gTextbausteinPf.clear();
    zk::programIdentity().glUsr = QStringLiteral("BENCH");
    D::Editor editor;
    zk::grid::GridModel grid;
    Zk4AnReErfLogik logik(grid, editor);
    logik.pAktion = 1;
    logik.pCurrSaNr = D::DasProjekt().satz;
    if (!logik.oeffnen() || logik.nurLesen()) return state.SkipWithError("the quote did not open");
    logik.zellEingabe().bearbeitenBeginnen();
    // The definition window confirms the variables as they are.
    P::BerechnungsFenster fenster;
    fenster.variablen = [](P::VariablenFenster& w) { w.abbruch = false; };
    P::PositionenBerechnung rechnen(grid, editor, logik, fenster);
    bool ok = true;
    for (auto _ : state) ok = ok && rechnen.globaleVariablenDefinieren();
    const double menge = P::EingabeZahl(grid.text(P::Spalte::Menge, 1));
    logik.schliessen();
    if (!ok || menge <= 0) state.SkipWithError("the recalculation failed");
}
BENCHMARK(BM_GlobaleVariablenDefinieren)->Unit(benchmark::kMillisecond);

static void BM_MengenKettenLesenSchreiben(benchmark::State& state) {
    namespace D = PositionenBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    QString folge = D::DasProjekt().basis + QStringLiteral(".Z5F");
    qint16 f = 0;
    qint32 hoechster = 0;
    bool fo = false;
    BIBModul01::DB_Open(folge, 201, f, hoechster, fo);
    bool ok = true;
    for (auto _ : state) {
        for (const qint32 start : D::DasProjekt().mengen) {
            QStringList z(D::kRechenzeilen + 1);
            QList<qint32> b(D::kRechenzeilen + 2, 0);
            b[1] = start;
            qint16 n = 0;
            ok = ok && BIBModul01::DB_Folgedaten(1, QString(), 149, QStringLiteral("m"), QString(), f,
                                                 hoechster, z, b, n);
            ok = ok && BIBModul01::DB_Folgedaten(2, QString(), 149, QStringLiteral("m"), QString(), f,
                                                 hoechster, z, b, n);
            ok = ok && n == D::kRechenzeilen && b.at(1) == start;
        }
    }
    BIBModul01::DB_Close(f, fo);
    if (!ok) state.SkipWithError("a read or write failed, or a chain moved");
}
BENCHMARK(BM_MengenKettenLesenSchreiben)->Unit(benchmark::kMillisecond);

// The editor lets pending events run once while it opens; the input box's
// colours need a QGuiApplication, the offscreen platform no display.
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
