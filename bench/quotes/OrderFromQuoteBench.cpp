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
#include "documents/core/Positionen.h"
#include "quotes/core/AuftragAusAnbot.h"

namespace OrderFromQuoteBenchDetail {

constexpr int kPositionen = 999;
const QString kNr = QStringLiteral("0001");

qint32 Kette(qint16 kanal, qint32& hoechster, const char* art, qint16 breite, const QString& key, int n) {
    QStringList z{QString()};
    for (int i = 1; i <= n; ++i)
        z << QStringLiteral("%1 Zeile %2").arg(QLatin1String(art)).arg(i).leftJustified(breite, u' ');
    QList<qint32> b(n + 2, 0);
    qint16 anzahl = qint16(n);
    BIBModul01::DB_Folgedaten(2, QString(), breite, QString::fromLatin1(art), key, kanal, hoechster, z, b,
                              anzahl);
    return b.at(1);
}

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
        const QString k10 = BIBModul01::PadRight(kNr, 10), t14(14, QLatin1Char(' '));
        QList<GLTyp::PosSatz> pos(kPositionen + 1);
        for (int i = 1; i <= kPositionen; ++i) {
            GLTyp::PosSatz& p = pos[i];
            modZk4_01::PositionLeeren(p);
            p.ArtNr = QStringLiteral("%1").arg(i);
            p.ArtBez = QStringLiteral("Position %1").arg(i);
            p.Mg = 1.5 * i;
            p.EP = 12.345;
            p.PtrTx = Kette(f, hoechster, "t", 135, t14, 3);
            p.PtrMg = Kette(f, hoechster, "m", 149, QString(), 5);
        }
        QList<qint32> b(kPositionen + 2, 0);
        qint16 n = kPositionen;
        modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), k10, f, hoechster, pos, b, n);
        QString key = kNr;
        bool done = false;
        BIBModul01::DB_InsertKey(kp, key, 100, k, last, satz, done);
        QByteArray bytes;
        if (done && zk::storage::GetRecord(k, satz, bytes).ok()) kopf = GLTyp::AnbotKopf::fromBytes(bytes);
        kopf.PtrPos = b.at(1);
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
            dateien.d, wahl,
            [&dateien](const QString& n) { return zk::quotes::AuftragEinfuegen(dateien.d, n); });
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
    const QString quelle = BIBModul01::PadRight(D::kNr, 10), t14(14, QLatin1Char(' '));
    bool ok = true;
    const auto kopie = [&](qint32 kopf, qint16 breite, const char* buchstabe, qint16 zeilen,
                           const QString& qk, const QString& zk_) {
        QString art = QString::fromLatin1(buchstabe);
        qint16 qkanal = f;
        qint32 qh = hoechster;
        ok =
            BIBModul01::DB_FolgedatenKopieren(kopf, breite, art, zeilen, qk, qkanal, qh, zk_, f, hoechster) &&
            ok;
        return kopf;
    };
    for (auto _ : state) {
        const QString ziel =
            BIBModul01::PadRight(QStringLiteral("L%1").arg(++D::Zaehler(), 6, 10, QLatin1Char('0')), 10);
        QList<GLTyp::PosSatz> pos(D::kPositionen + 1);
        QList<qint32> b{0, q.PtrPos};
        qint16 n = 0;
        ok =
            modZk4_01::PositionenLesenSchreiben(1, QStringLiteral("A"), quelle, f, hoechster, pos, b, n).ok &&
            ok;
        for (int i = 1; i <= n; ++i) {
            pos[i].PtrTx = kopie(pos[i].PtrTx, 135, "t", 10000, t14, t14);
            pos[i].PtrMg = kopie(pos[i].PtrMg, 149, "m", 50, {}, {});
            pos[i].PtrEp = kopie(pos[i].PtrEp, 149, "p", 50, {}, {});
        }
        QList<qint32> neu{0, 0};
        ok =
            modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("G"), ziel, f, hoechster, pos, neu, n).ok &&
            ok;
        ok = ok && n == D::kPositionen;
    }
    if (!ok) state.SkipWithError("a chain copy failed");
}
BENCHMARK(BM_KettenKopieren)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
