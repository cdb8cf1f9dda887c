// The contacts export in one run, 5,000 marked addresses of a register:
// - into an empty contacts folder (5,000 new contacts and link texts), and a
//   second run synchronising them (every contact overwritten from its address),
//   through ExportContactsToOutlook with its protocol;
// - against writing the same vCard files and the same link texts through
//   the address store directly (read the address, build its contact, write
//   the file through a temporary file, add a new contact's pair to the link
//   text and write the record), the link text read and written by hand.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUuid>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/WholeFileWriter.h"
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

// The contact ID of the link text's pair for `ordner`, "<V1.0><F>ordner</F><M>id</M>...</V1.0>";
// empty for none.
QString LinkId(const QString& link, const QString& ordner) {
    const QString paar = QStringLiteral("<F>") + ordner + QStringLiteral("</F><M>");
    const qsizetype f = link.indexOf(paar);
    if (f < 0) return {};
    const qsizetype anfang = f + paar.size();
    const qsizetype ende = link.indexOf(QStringLiteral("</M>"), anfang);
    return ende < 0 ? QString() : link.mid(anfang, ende - anfang);
}

// The link text with the pair of `ordner` added at its end.
QString LinkMit(const QString& link, const QString& ordner, const QString& id) {
    const QString ende = QStringLiteral("</V1.0>");
    const QString pairs = link.startsWith(QStringLiteral("<V1.0>")) && link.endsWith(ende)
                              ? link.chopped(ende.size())
                              : QStringLiteral("<V1.0>");
    return pairs + QStringLiteral("<F>") + ordner + QStringLiteral("</F><M>") + id + QStringLiteral("</M>") +
           ende;
}

// The same files and link texts written directly: the contact's vCard
// through a temporary file, a new contact's pair added to the link text.
void DirektSchreiben(Ordner& o) {
    const QString folder = BIB_CDO::gCDOSession().root + QStringLiteral("Adressen/");
    const QString ordner = QStringLiteral("Adressen");
    ADRV3Cls a;
    if (!a.OpenADR(100)) return;
    for (int r = 1; r <= kAdressen; ++r) {
        qint32 n = o.grid.text(8, r).toInt();
        a.GetADR(n);
        QString link;
        a.OutlookID(1, link);
        QString id = LinkId(link, ordner);
        const bool neu = id.isEmpty();
        if (neu) id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (zk::WriteWholeFile(folder + id + QStringLiteral(".vcf"),
                               zk::groupware::WriteVCard(Kontakt(a, id))))
            continue;
        if (!neu) continue;
        QString mit = LinkMit(link, ordner, id);
        if (a.OutlookID(2, mit)) (void)a.PutADR();
    }
    a.CloseADR();
}

// The addresses whose link text names a contact file of the default folder:
// every one after either side's run, checked untimed.
int Verknuepft() {
    const QString folder = BIB_CDO::gCDOSession().root + QStringLiteral("Adressen/");
    ADRV3Cls a;
    if (!a.OpenADR(102)) return 0;
    int n = 0;
    for (qint32 satz = ADRV3Cls::FirstSatz(); satz <= a.Ind(); ++satz) {
        qint32 s = satz;
        a.GetADR(s);
        QString link;
        a.OutlookID(1, link);
        const QString id = LinkId(link, QStringLiteral("Adressen"));
        n += !id.isEmpty() && QFileInfo::exists(folder + id + QStringLiteral(".vcf"));
    }
    a.CloseADR();
    return n;
}

// The contact files of the default folder, to show both sides did the same work.
double Dateien() {
    const QString folder = BIB_CDO::gCDOSession().root + QStringLiteral("Adressen/");
    return double(QDir(folder).entryList({QStringLiteral("*.vcf")}, QDir::Files).size());
}

}  // namespace KontakteBenchDetail

namespace D = KontakteBenchDetail;

// The two exports into an empty folder take a register and a contacts root
// of their own, made before the timed loop, so a repetition finds the folder
// empty again and no address names a contact yet.
static void BM_ExportIntoAnEmptyFolder(benchmark::State& state) {
    D::Ordner o(QStringLiteral("programm"));
    o.benutzen(QStringLiteral("programm"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BIB_CDO::ExportContactsToOutlook(QStringLiteral("Adressen"), 0, 0, &o.grid, 0, 2));
    if (D::Verknuepft() != D::kAdressen) state.SkipWithError("an address names no contact file");
    state.counters["contacts"] = D::Dateien();
}
BENCHMARK(BM_ExportIntoAnEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_ExportSynchronisingThem(benchmark::State& state) {
    D::Ordner& o = D::Programm();
    o.benutzen(QStringLiteral("programm"));
    // Run without the export into the empty folder before it: that export first, untimed.
    if (D::Verknuepft() == 0)
        (void)BIB_CDO::ExportContactsToOutlook(QStringLiteral("Adressen"), 0, 0, &o.grid, 0, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BIB_CDO::ExportContactsToOutlook(QStringLiteral("Adressen"), 0, 0, &o.grid, 2, 0));
    if (D::Verknuepft() != D::kAdressen) state.SkipWithError("an address names no contact file");
    state.counters["contacts"] = D::Dateien();
}
BENCHMARK(BM_ExportSynchronisingThem)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_DirectWritesIntoAnEmptyFolder(benchmark::State& state) {
    D::Ordner o(QStringLiteral("direkt"));
    o.benutzen(QStringLiteral("direkt"));
    for (auto _ : state) D::DirektSchreiben(o);
    if (D::Verknuepft() != D::kAdressen) state.SkipWithError("an address names no contact file");
    state.counters["contacts"] = D::Dateien();
}
BENCHMARK(BM_DirectWritesIntoAnEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_DirectWritesAgain(benchmark::State& state) {
    D::Ordner& o = D::Direkt();
    o.benutzen(QStringLiteral("direkt"));
    if (D::Verknuepft() == 0) D::DirektSchreiben(o);  // the first writes, untimed, when run alone
    for (auto _ : state) D::DirektSchreiben(o);
    if (D::Verknuepft() != D::kAdressen) state.SkipWithError("an address names no contact file");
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
