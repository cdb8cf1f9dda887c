// Opening the purchase-order list on a project of 5,000 purchase orders: the
// window made, its files opened and every row loaded and filled, against
// reading the same 5,000 header records one by one and setting the same
// cell texts into a grid model directly. The project is made here, from a
// fixed pattern, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridModel.h"
#include "purchaseorders/core/Zk4BestListeLogik.h"
#include "purchaseorders/ui/Zk4BestListeFrm.h"

namespace PurchaseOrderListBenchDetail {

constexpr int kBestellungen = 5000;

struct Projekt {
    QTemporaryDir dir;
    QString prefix;
    bool gebaut = false;

    Projekt() {
        prefix = dir.filePath(QStringLiteral("Bau"));
        QString kopfPfad = prefix + QStringLiteral(".Z5B"), folgePfad = prefix + QStringLiteral(".Z5F");
        qint16 kopf = 0, folge = 0;
        qint32 letzter = 0, hoechster = 0;
        bool ko = false, fo = false;
        if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, ko)) return;
        bool ok = BIBModul01::DB_Open(folgePfad, 200, folge, hoechster, fo);
        // Appended in number order, as the file keeps them.
        for (int i = 1; ok && i <= kBestellungen; ++i) {
            GLTyp::BestellungKopf k;
            k.Nr = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            k.Tit = QStringLiteral("Bestellung Nummer %1").arg(i);
            k.KdNr = QStringLiteral("LIEF%1").arg(i % 300);
            k.Adr1 = QStringLiteral("Lieferant %1 GmbH").arg(i % 300);
            k.LandID = i % 3 == 0 ? QStringLiteral("AT") : QString();
            k.Plz = QStringLiteral("%1").arg(1010 + i % 90);
            k.Ort1 = QStringLiteral("Wien");
            k.Bet = i * 10.5;
            k.Dat = i % 7 == 0 ? 0 : 16000 + i % 2000;
            k.Ort0 = QStringLiteral("KW %1").arg(i % 52 + 1);
            k.LKdNr = QStringLiteral("BAU%1").arg(i % 40);
            k.LAdr1 = QStringLiteral("Baustelle %1").arg(i % 40);
            k.LPlz = QStringLiteral("4020");
            k.LOrt1 = QStringLiteral("Linz");
            ok = zk::storage::PutRecord(kopf, 5 + i, k.toBytes()).ok();
        }
        ok = ok && BIBModul01::DB_PutIndex(5 + kBestellungen, kopf);
        if (folge > 0) BIBModul01::DB_Close(folge, fo);
        BIBModul01::DB_Close(kopf, ko);
        gebaut = ok;
    }
};

Projekt& DasProjekt() {
    static Projekt p;
    return p;
}

}  // namespace PurchaseOrderListBenchDetail

// The list window made and loaded, as the documents' opener shows it.
static void BM_OpenPurchaseOrderList(benchmark::State& state) {
    namespace D = PurchaseOrderListBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    zk::currentProject().gProjekt = D::DasProjekt().prefix;
    int zeilen = 0;
    for (auto _ : state) {
        Zk4BestListeFrm liste;
        zeilen = liste.SS().maxRows();
        benchmark::DoNotOptimize(liste.SS().text(1, zeilen));
    }
    if (zeilen != D::kBestellungen) state.SkipWithError("the list did not show every purchase order");
    state.counters["rows"] = zeilen;
}
BENCHMARK(BM_OpenPurchaseOrderList)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace PurchaseOrderListBenchDetail {

constexpr int kSpalten = 14;

QString Plz(const QString& landId, const QString& plz) {
    return zk::QPRTrim(landId.trimmed().isEmpty() ? plz : landId + QLatin1Char('-') + plz);
}

// A row's fourteen texts made from the header's fields as the list shows
// them: trailing blanks cut, the postcode behind its country code, the
// amount with two decimals (none for no amount), the order date as
// "dd.mm.yyyy" (empty for none), the record number last.
std::array<QString, kSpalten> Zeile(const GLTyp::BestellungKopf& k, qint32 satzNr) {
    QString betrag;
    if (std::abs(k.Bet) >= 1e-9 && std::abs(k.Bet) <= 1e20)
        betrag =
            QString::number(k.Bet, 'f', 2).replace(QLatin1Char('.'), zk::numberSettings().gDezimalTrenner);
    const QString datum = k.Dat != 0 ? BIBModul01::NumToDate(k.Dat).trimmed() : QString();
    return {zk::QPRTrim(k.Nr),
            zk::QPRTrim(k.Tit),
            zk::QPRTrim(k.KdNr),
            zk::QPRTrim(k.Adr1),
            Plz(k.LandID, k.Plz),
            zk::QPRTrim(k.Ort1),
            betrag,
            datum,
            zk::QPRTrim(k.Ort0),
            zk::QPRTrim(k.LKdNr),
            zk::QPRTrim(k.LAdr1),
            Plz(k.LLandID, k.LPlz),
            zk::QPRTrim(k.LOrt1),
            QString::number(satzNr)};
}

}  // namespace PurchaseOrderListBenchDetail

// The same 5,000 headers read record by record and their 14 texts set into a
// grid model of the list's size.
static void BM_ReadIntoGridDirectly(benchmark::State& state) {
    namespace D = PurchaseOrderListBenchDetail;
    if (!D::DasProjekt().gebaut) return state.SkipWithError("the project could not be written");
    QString pfad = D::DasProjekt().prefix + QStringLiteral(".Z5B");
    {
        // Untimed: the floor's rows are the list's rows.
        zk::currentProject().gProjekt = D::DasProjekt().prefix;
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen);
        QByteArray puffer(GLTyp::BestellungKopf::kSize, '\0');
        bool gleich = true;
        for (qint32 r = 6; r <= letzter && gleich; ++r) {
            (void)zk::storage::GetRecord(kanal, r, puffer);
            const auto kopf = GLTyp::BestellungKopf::fromBytes(puffer);
            const auto soll = Zk4BestListeLogik::ZeileVon(kopf, r);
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
        QByteArray puffer(GLTyp::BestellungKopf::kSize, '\0');
        for (qint32 r = 6; r <= letzter; ++r) {
            (void)zk::storage::GetRecord(kanal, r, puffer);
            const auto z = D::Zeile(GLTyp::BestellungKopf::fromBytes(puffer), r);
            for (int c = 1; c <= D::kSpalten; ++c) g.setText(c, r - 5, z[size_t(c - 1)]);
        }
        g.setRedraw(true);
        benchmark::DoNotOptimize(g.text(1, g.maxRows()));
        BIBModul01::DB_Close(kanal, offen);
    }
}
BENCHMARK(BM_ReadIntoGridDirectly)->Unit(benchmark::kMillisecond)->Iterations(5);

// The window needs an application; the offscreen platform needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    zk::numberSettings().gTausenderTrenner = QStringLiteral(".");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
