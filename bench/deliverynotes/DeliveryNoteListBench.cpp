// Opening the delivery-note list on a project of 10,000 notes: the window
// made, its files opened, every row loaded, the open-notes filter and the
// stored sort (by date) applied, against one sequential read of the same
// header records through the storage layer filling a grid with the same
// texts. The project is made here, from a fixed pattern, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "deliverynotes/core/Zk4LiefListeLogik.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "grid/core/GridModel.h"

namespace DeliveryNoteListBenchDetail {

constexpr int kNotes = 10000;

struct Projekt {
    QTemporaryDir dir;
    QString prefix;
    bool built = false;

    Projekt() {
        prefix = dir.filePath(QStringLiteral("Bau"));
        QString kopfPfad = prefix + QStringLiteral(".Z5L");
        QString folgePfad = prefix + QStringLiteral(".Z5F");
        qint16 kopf = 0, folge = 0;
        qint32 letzter = 0, hoechster = 0;
        bool ko = false, fo = false;
        if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko)) return;
        bool ok = BIBModul01::DB_Open(folgePfad, 200, folge, hoechster, fo);
        // Numbers in ascending order: each appended at the end of the sorted file.
        for (int i = 1; ok && i <= kNotes; ++i) {
            GLTyp::LieferscheinKopf k;
            k.Nr = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            k.Baust = QStringLiteral("BV-%1").arg(i % 40);
            k.Dat = 16000 + i % 2000;
            k.Bearb = QStringLiteral("Clerk%1").arg(i % 7);
            k.EKdNr = QStringLiteral("KUNDE%1").arg(i % 300);
            k.EAdr1 = QStringLiteral("Baufirma %1 GmbH").arg(i % 300);
            k.ELandID = i % 3 == 0 ? QStringLiteral("AT") : QString();
            k.EPlz = QStringLiteral("%1").arg(1010 + i % 90);
            k.EOrt1 = QStringLiteral("Wien");
            k.ReNr = i % 4 == 0 ? QStringLiteral("R-%1").arg(i) : QString();
            ok = zk::storage::PutRecord(kopf, 5 + i, k.toBytes()).ok();
        }
        ok = ok && BIBModul01::DB_PutIndex(5 + kNotes, kopf);
        if (folge > 0) BIBModul01::DB_Close(folge, fo);
        BIBModul01::DB_Close(kopf, ko);
        built = ok;
    }
};

Projekt& TheProject() {
    static Projekt p;
    return p;
}

}  // namespace DeliveryNoteListBenchDetail

// The list window made and loaded with the filter and the stored sort, as the opener shows it.
static void BM_OpenDeliveryNoteList(benchmark::State& state) {
    namespace D = DeliveryNoteListBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::TheProject().prefix;
    Zk4LiefListeLogik::SortierungSchreiben({Zk4LiefListeLogik::kSpalteDatum, 1});
    int zeilen = 0, versteckt = 0;
    for (auto _ : state) {
        Zk4LiefListeFrm liste;
        zeilen = liste.SS().maxRows();
        versteckt = 0;
        for (int r = 1; r <= zeilen; ++r) versteckt += liste.SS().rowHidden(r) ? 1 : 0;
        benchmark::DoNotOptimize(liste.SS().text(1, zeilen));
    }
    if (zeilen != D::kNotes || versteckt != D::kNotes / 4) state.SkipWithError("the list is not as expected");
    state.counters["rows"] = zeilen;
}
BENCHMARK(BM_OpenDeliveryNoteList)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace DeliveryNoteListBenchDetail {

constexpr int kSpalten = 10;

// A row's ten texts made from the header's fields as the list shows them:
// the date as "dd.mm.yyyy" (empty for none), the postcode behind its country
// code, the record number last.
std::array<QString, kSpalten> Zeile(const GLTyp::LieferscheinKopf& k, qint32 satzNr) {
    const QString datum = k.Dat != 0 ? BIBModul01::NumToDate(k.Dat).trimmed() : QString();
    const QString plz = k.ELandID.trimmed().isEmpty() ? k.EPlz : k.ELandID + QLatin1Char('-') + k.EPlz;
    return {k.Nr, k.Baust, datum, k.Bearb, k.EKdNr, k.EAdr1, plz, k.EOrt1, k.ReNr, QString::number(satzNr)};
}

}  // namespace DeliveryNoteListBenchDetail

// The same headers read one by one, their texts written into a grid.
static void BM_ReadIntoGrid(benchmark::State& state) {
    namespace D = DeliveryNoteListBenchDetail;
    if (!D::TheProject().built) return state.SkipWithError("the project could not be written");
    QString pfad = D::TheProject().prefix + QStringLiteral(".Z5L");
    {
        // Untimed: the floor's rows are the list's rows.
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen);
        QByteArray puffer(GLTyp::LieferscheinKopf::kSize, '\0');
        bool gleich = true;
        for (qint32 r = 6; r <= letzter && gleich; ++r) {
            (void)zk::storage::GetRecord(kanal, r, puffer);
            const auto kopf = GLTyp::LieferscheinKopf::fromBytes(puffer);
            const auto soll = Zk4LiefListeLogik::ZeileVon(kopf, r);
            const auto ist = D::Zeile(kopf, r);
            gleich = std::equal(soll.begin(), soll.end(), ist.begin(), ist.end());
        }
        BIBModul01::DB_Close(kanal, offen);
        if (!gleich) return state.SkipWithError("the floor's rows differ from the list's");
    }
    for (auto _ : state) {
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen);
        zk::grid::GridModel g;
        g.setMaxCols(D::kSpalten);
        g.setMaxRows(letzter - 5);
        g.setRedraw(false);
        QByteArray puffer(GLTyp::LieferscheinKopf::kSize, '\0');
        for (qint32 r = 6; r <= letzter; ++r) {
            (void)zk::storage::GetRecord(kanal, r, puffer);
            const auto z = D::Zeile(GLTyp::LieferscheinKopf::fromBytes(puffer), r);
            for (int c = 1; c <= D::kSpalten; ++c) g.setText(c, r - 5, z[size_t(c - 1)]);
        }
        g.setRedraw(true);
        benchmark::DoNotOptimize(g.text(1, g.maxRows()));
        BIBModul01::DB_Close(kanal, offen);
    }
}
BENCHMARK(BM_ReadIntoGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

// The window needs an application; the offscreen platform needs no display;
// the stored sort goes to a settings folder of the run's own.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir einstellungen;
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
