// The contacts export in one run, 5,000 marked addresses of a register:
// - into an empty contacts folder (5,000 new contacts and link texts), and a
//   second run synchronising them (every contact overwritten from its address),
//   through ExportContactsToOutlook with its protocol;
// - against writing the same vCard files and the same link texts through
//   the address store directly (read the address, build its contact, write
//   the file through a temporary file, write the link text and the record).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUuid>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/groupware/FieldMap.h"
#include "base/groupware/VCard.h"
#include "base/records/AddressRecords.h"
#include "bench/support/BenchRecordFiles.h"
#include "grid/core/GridModel.h"
#include "mail/core/CdoSitzung.h"
#include "mail/core/KontakteExport.h"
#include "mail/core/KontakteOrdner.h"

namespace KontakteBenchDetail {

constexpr int kAdressen = 5000;

QString Match(int i) { return QStringLiteral("K%1").arg(i, 9, 10, QLatin1Char('0')); }

// A register of kAdressen addresses, a contacts root, and the wizard's grid.
struct Ordner {
    QTemporaryDir dir;
    zk::grid::GridModel grid;
    bool bereit = false;

    explicit Ordner(const QString& name) {
        const QString adr = dir.filePath(name) + QLatin1Char('/');
        QDir().mkpath(adr);
        QByteArray bytes;
        for (int i = 0; i < kAdressen; ++i) {
            GLTyp::ADRSatz s;
            s.Nr = Match(i);
            s.Nam1 = QStringLiteral("Baumeister %1 GmbH").arg(i).leftJustified(40);
            s.Nam2 = QStringLiteral("Niederlassung Süd").leftJustified(40);
            s.Str = QStringLiteral("Hauptstraße %1").arg(i % 200).leftJustified(40);
            s.PLZ = QStringLiteral("4020").leftJustified(7);
            s.Ort = QStringLiteral("Linz").leftJustified(40);
            s.Tel1 = QStringLiteral("+43 732 %1").arg(100000 + i).leftJustified(40);
            s.Email = QStringLiteral("office%1@bau.at").arg(i).leftJustified(s.Email.size());
            bytes += s.toBytes();
        }
        bereit = BenchRecordFiles::WriteRegister(adr + QStringLiteral("STAMM___.ADR"), GLTyp::ADRSatz::kSize,
                                                 bytes, kAdressen);
        grid.setMaxCols(8);
        grid.setMaxRows(kAdressen);
        for (int r = 1; r <= kAdressen; ++r) {
            grid.setText(1, r, QStringLiteral("-1"));
            grid.setText(8, r, QString::number(r + 2));
        }
    }
    void benutzen(const QString& name) {
        zk::folderSettings().glAdrPf = dir.filePath(name) + QLatin1Char('/');
        zk::folderSettings().glExePf = dir.path() + QLatin1Char('/');
        BIB_CDO::CDO_LogOn(dir.filePath(QStringLiteral("Kontakte")));
    }
};

Ordner& Programm() {
    static Ordner o(QStringLiteral("programm"));
    return o;
}
Ordner& Direkt() {
    static Ordner o(QStringLiteral("direkt"));
    return o;
}

// The contact of the current address, written as the export writes it.
zk::groupware::Component Kontakt(ADRV3Cls& a, const QString& uid) {
    namespace G = zk::groupware;
    G::Component k = G::NewVCard(uid);
    const QString set = G::PsetAddress();
    const QString name = (a.Nam1().trimmed() + u' ' + a.Nam2().trimmed()).trimmed();
    k.setText(QStringLiteral("FN"), a.Nr().trimmed());
    G::WriteField(k, qint64(0x3A11001E), name);
    G::WriteField(k, qint64(0x3A4F001E), a.Nr().trimmed());
    G::WriteField(k, qint64(0x3A16001E), name);
    G::WriteField(k, QStringLiteral("0x8046"), a.Ort().trimmed(), set);
    G::WriteField(k, QStringLiteral("0x8045"), a.Str().trimmed(), set);
    G::WriteField(k, QStringLiteral("0x8048"), a.PLZ().trimmed(), set);
    G::WriteField(k, QStringLiteral("0x8022"), 2, set);
    G::WriteField(k, qint64(0x3A08001E), a.Tel1().trimmed());
    G::WriteField(k, QStringLiteral("0x8083"), a.Email().trimmed(), set);
    G::WriteField(k, QStringLiteral("0x8082"), QStringLiteral("SMTP"), set);
    G::WriteField(k, QStringLiteral("0x8005"), a.Nr().trimmed(), set);
    G::WriteField(k, QStringLiteral("0x8006"), -1, set);
    return k;
}

// The same files and link texts written directly.
void DirektSchreiben(Ordner& o) {
    const QString folder = BIB_CDO::gCDOSession().root + QStringLiteral("Adressen/");
    ADRV3Cls a;
    if (!a.OpenADR(100)) return;
    for (int r = 1; r <= kAdressen; ++r) {
        qint32 n = o.grid.text(8, r).toInt();
        a.GetADR(n);
        QString link;
        a.OutlookID(1, link);
        BIB_CDO::PairList p;
        BIB_CDO::ParsePairList(link, p);
        QString id = BIB_CDO::FindPairValue(p, QStringLiteral("Adressen"));
        if (id.isEmpty()) id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QString fehler;
        if (!zk::mail::WriteContact(folder, Kontakt(a, id), fehler)) continue;
        BIB_CDO::StorePairValue(p, QStringLiteral("Adressen"), id);
        QString neu = BIB_CDO::BuildPairList(p);
        if (neu != link && a.OutlookID(2, neu)) (void)a.PutADR();
    }
    a.CloseADR();
}

// The contact files of the default folder, to show both sides did the same work.
double Dateien() {
    const QString folder = BIB_CDO::gCDOSession().root + QStringLiteral("Adressen/");
    return double(QDir(folder).entryList({QStringLiteral("*.vcf")}, QDir::Files).size());
}

}  // namespace KontakteBenchDetail

namespace D = KontakteBenchDetail;

static void BM_ExportIntoAnEmptyFolder(benchmark::State& state) {
    D::Ordner& o = D::Programm();
    o.benutzen(QStringLiteral("programm"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BIB_CDO::ExportContactsToOutlook(QStringLiteral("Adressen"), 0, 0, &o.grid, 0, 2));
    state.counters["contacts"] = D::Dateien();
}
BENCHMARK(BM_ExportIntoAnEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_ExportSynchronisingThem(benchmark::State& state) {
    D::Ordner& o = D::Programm();
    o.benutzen(QStringLiteral("programm"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BIB_CDO::ExportContactsToOutlook(QStringLiteral("Adressen"), 0, 0, &o.grid, 2, 0));
    state.counters["contacts"] = D::Dateien();
}
BENCHMARK(BM_ExportSynchronisingThem)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_DirectWritesIntoAnEmptyFolder(benchmark::State& state) {
    D::Ordner& o = D::Direkt();
    o.benutzen(QStringLiteral("direkt"));
    for (auto _ : state) D::DirektSchreiben(o);
    state.counters["contacts"] = D::Dateien();
}
BENCHMARK(BM_DirectWritesIntoAnEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_DirectWritesAgain(benchmark::State& state) {
    D::Ordner& o = D::Direkt();
    o.benutzen(QStringLiteral("direkt"));
    for (auto _ : state) D::DirektSchreiben(o);
    state.counters["contacts"] = D::Dateien();
}
BENCHMARK(BM_DirectWritesAgain)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
