// The hour reports against the chain layer alone, over one month of a
// project: 22 daily reports of 50 hour lines with 3 BAS lines each.
// - SECls: each report read with its BAS lines (the persons looked up as
//   every read does), the hours of every hour and BAS line changed, the BAS
//   lines and the report written back in place; then the totals per BAS
//   number over the month (BASStundenSummenVonBis);
// - the same chain reads and writes, and the same totals, through
//   DB_Folgedaten directly, the reports of the totals found in the report
//   records as SECls finds them.
// The personnel file, the BAS list, the report records and the report file
// are made here, in a temporary folder; each run starts from the same file.
#include <benchmark/benchmark.h>

#include <vector>

#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/records/PersonnelRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "bench/support/BenchMuss.h"
#include "hours/core/SECls.h"

namespace HourReportsBenchDetail {

constexpr int kBerichte = 22;
constexpr int kZeilen = 50;
constexpr int kBasJeZeile = 3;
constexpr int kBasNummern = 40;
constexpr qint16 kBreite = 111;

QString PersonalNr(int i) { return QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')); }
QString BerichtNr(int r) { return QStringLiteral("%1").arg(r + 1, 6, 10, QLatin1Char('0')); }

qint32 Kette(qint16 kanal, qint32& hoechster, const QString& pfad, const QString& art,
             const QString& besitzer, const std::vector<QByteArray>& zeilen) {
    QStringList liste{QString()};
    for (const QByteArray& z : zeilen) liste << zk::FromAnsi(z);
    QList<qint32> bloecke(qsizetype(zeilen.size()) + 2, 0);
    qint16 n = static_cast<qint16>(zeilen.size());
    BenchMuss::Muss(
        BIBModul01::DB_Folgedaten(2, pfad, kBreite, art, besitzer, kanal, hoechster, liste, bloecke, n),
        "DB_Folgedaten");
    return bloecke[1];
}

// A file of the month open for the life of the object; `offen` says
// whether the storage layer opened it.
struct Offen {
    QString pfad;
    qint16 kanal = 0;
    qint32 letzter = 0;  // the last record, or for a chain file the last block
    bool warOffen = false;
    bool offen = false;
    Offen(const QString& p, qint16 modus) : pfad(p) {
        offen = BIBModul01::DB_Open(pfad, modus, kanal, letzter, warOffen);
    }
    ~Offen() { BIBModul01::DB_Close(kanal, warOffen); }
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;
};

struct Monat {
    QTemporaryDir dir;
    QString pbf, muster;
    std::vector<std::pair<QString, qint32>> berichte;  // number and hour-line chain start
    qint32 ersterSatz = 0;                             // the report record of the first of them
    bool ok = true;                                    // every record written

    Monat() {
        zk::folderSettings().glStmPf = dir.path() + QStringLiteral("/");
        zk::currentProject().gProjekt = dir.path() + QStringLiteral("/MONAT");
        pbf = dir.path() + QStringLiteral("/MONAT.PBF");
        muster = dir.path() + QStringLiteral("/muster.PBF");
        personal();
        basListe();
        berichtKetten();
        berichtSaetze();
        QFile::copy(pbf, muster);
    }
    // The hour lines of every report, each with its BAS lines, in the report file.
    void berichtKetten() {
        Offen datei(pbf, 200);
        ok = datei.offen && ok;
        qint16& kanal = datei.kanal;
        qint32& hoechster = datei.letzter;
        for (int r = 0; r < kBerichte; ++r) {
            std::vector<QByteArray> zeilen;
            for (int d = 0; d < kZeilen; ++d) {
                const QString nr = PersonalNr(d);
                std::vector<QByteArray> bas;
                for (int b = 0; b < kBasJeZeile; ++b) {
                    QByteArray z = QByteArray(4, ' ') + QByteArray(107, '\0');
                    z.replace(
                        0, 4,
                        zk::ToAnsi(QStringLiteral("%1").arg((d + b) % kBasNummern, 4, 10, QLatin1Char('0'))));
                    z.replace(4, 8, zk::MKD(1.0 + b));
                    bas.push_back(z);
                }
                const qint32 basKopf =
                    Kette(kanal, hoechster, pbf, QStringLiteral("b"), nr.leftJustified(6), bas);
                QByteArray z = QByteArray(22, ' ') + QByteArray(89, '\0');
                z.replace(0, 18, zk::ToAnsi(nr.leftJustified(18)));
                z.replace(22, 8, zk::MKD(8.0));
                z.replace(30, 4, zk::MKL(basKopf));
                zeilen.push_back(z);
            }
            berichte.emplace_back(BerichtNr(r),
                                  Kette(kanal, hoechster, pbf, QStringLiteral("S"), BerichtNr(r), zeilen));
        }
    }
    void personal() {
        Offen pps(dir.path() + QStringLiteral("/Personalstamm.PPS"), 100);
        ok = pps.offen && ok;
        for (int i = 0; i < kZeilen; ++i) {
            QString key = PersonalNr(i);
            qint32 nr = 0;
            bool done = false;
            BenchMuss::Muss(BIBModul01::DB_InsertKey(pps.pfad, key, 210, pps.kanal, pps.letzter, nr, done),
                            "DB_InsertKey");
            QByteArray satz(192, '\0');
            ok = zk::storage::GetRecord(pps.kanal, nr, satz).ok() && ok;
            GLTyp::PersonalstammSatz s = GLTyp::PersonalstammSatz::fromBytes(satz);
            s.Name = QStringLiteral("Person %1").arg(i).leftJustified(40);
            s.KVLo = 20.0 + i;
            ok = zk::storage::PutRecord(pps.kanal, nr, s.toBytes()).ok() && ok;
        }
    }
    void basListe() {
        QStringList liste{QString()};
        for (int i = 0; i < kBasNummern; ++i) {
            QByteArray z(117, '\0');
            z.replace(0, 2, zk::MKI(static_cast<qint16>(i)));
            z.replace(6, 40, QByteArray("BAS ").append(QByteArray::number(i)).leftJustified(40, ' '));
            liste << zk::FromAnsi(z);
        }
        QList<qint32> bloecke(kBasNummern + 2, 0);
        {
            Offen pk7(zk::currentProject().gProjekt + QStringLiteral(".PK7"), 200);
            ok = pk7.offen && ok;
            qint16 n = kBasNummern;
            BenchMuss::Muss(BIBModul01::DB_Folgedaten(2, pk7.pfad, 117, QStringLiteral("B"), QString(),
                                                      pk7.kanal, pk7.letzter, liste, bloecke, n),
                            "DB_Folgedaten");
        }
        Offen plv(zk::currentProject().gProjekt + QStringLiteral(".PLV"), 100);
        ok = plv.offen && ok;
        QByteArray satz(384, '\0');
        ok = zk::storage::GetRecord(plv.kanal, 4, satz).ok() && ok;
        satz.replace(148, 4, zk::MKL(bloecke[1]));
        ok = zk::storage::PutRecord(plv.kanal, 4, satz).ok() && ok;
    }
    void berichtSaetze() {
        Offen pbt(zk::currentProject().gProjekt + QStringLiteral(".PBT"), 100);
        ok = pbt.offen && ok;
        qint32 n = pbt.letzter;
        ersterSatz = n + 1;
        for (const auto& [nr, ptr] : berichte) {
            GLTyp::PBTSatz s;
            GLTyp::PBTSatzLeeren(s);
            s.Nr = nr;
            s.Feld460 = ptr;
            ok = zk::storage::PutRecord(pbt.kanal, ++n, s.toBytes()).ok() && ok;
        }
        ok = BIBModul01::DB_PutIndex(n, pbt.kanal) && ok;
    }
    // A fresh copy of the report file, on disk before the round starts: its
    // write-back would otherwise fall into whichever round the kernel picks.
    bool zuruecksetzen() const {
        QFile::remove(pbf);
        QFile kopie(pbf);
        return QFile::copy(muster, pbf) && kopie.open(QIODevice::ReadOnly) && ::fsync(kopie.handle()) == 0;
    }
};

const Monat& TheMonat() {
    static const Monat m;
    return m;
}

// Reads the chain at `kopf` (its blocks into `bloecke`), as SECls reads one.
qint16 Lesen(qint16 kanal, qint32& hoechster, const QString& pfad, const QString& art,
             const QString& besitzer, qint32 kopf, int kapazitaet, QStringList& zeilen,
             QList<qint32>& bloecke) {
    zeilen = QStringList();
    zeilen.resize(kapazitaet + 1);
    bloecke = QList<qint32>(kapazitaet + 2, 0);
    bloecke[1] = kopf;
    qint16 n = 0;
    BenchMuss::Muss(
        BIBModul01::DB_Folgedaten(1, pfad, kBreite, art, besitzer, kanal, hoechster, zeilen, bloecke, n),
        "DB_Folgedaten");
    return n;
}

// Times `lauf` over the month, each round on a fresh copy of the report
// file; the hours of the totals it gives stand as the counter "hours". One
// untimed round first, so that the heap and the files' pages are as warm for
// the product as for its floor, whichever of them runs first.
template <class Lauf>
void MonatMessen(benchmark::State& state, Lauf&& lauf) {
    const Monat& m = TheMonat();
    if (!m.ok) return state.SkipWithError("the month could not be written");
    if (!m.zuruecksetzen()) return state.SkipWithError("the report file could not be copied");
    benchmark::DoNotOptimize(lauf(m));
    double summe = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool frisch = m.zuruecksetzen();
        state.ResumeTiming();
        if (!frisch) {
            state.SkipWithError("the report file could not be copied");
            break;
        }
        const std::vector<double> summen = lauf(m);
        summe = 0;
        for (double s : summen) summe += s;
    }
    state.counters["hours"] = summe;
}

// The month through SECls: each report with its BAS lines changed and
// written back, then the totals per BAS number.
std::vector<double> SEClsMonat(const Monat& m) {
    zk::hours::SECls se;
    se.OpenStunden();
    for (const auto& [nummer, kopf] : m.berichte) {
        QString relink = nummer;
        qint32 ptr = kopf;
        qint16 n = 0;
        se.StundenDatenGetPut(1, relink, ptr, n);
        for (qint16 d = 1; d <= n; ++d) {
            QString besitzer = se.PersNr(d);
            qint32 basPtr = se.PtrBAS(d);
            qint16 b = 0;
            se.BASDatenGetPut(1, besitzer, basPtr, b);
            for (qint16 i = 1; i <= b; ++i) se.BASStd(i, se.BASStd(i) + 0.5);
            se.BASDatenGetPut(2, besitzer, basPtr, b);
            se.SummeHr(d, se.SummeHr(d) + 0.5);
        }
        se.StundenDatenGetPut(2, relink, ptr, n);
    }
    QString von = BerichtNr(0), bis;
    std::vector<double> summen(kBasNummern, 0.0);
    se.BASStundenSummenVonBis(von, bis, summen);
    se.CloseStunden();
    return summen;
}

// The same chain reads and writes and the same totals through DB_Folgedaten.
std::vector<double> KettenMonat(const Monat& m) {
    QString pfad = m.pbf;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(pfad, 200, kanal, hoechster, warOffen);
    QStringList zeilen, bas;
    QList<qint32> bloecke, basBloecke;
    for (const auto& [nummer, kopf] : m.berichte) {
        const qint16 n =
            Lesen(kanal, hoechster, pfad, QStringLiteral("S"), nummer, kopf, 301, zeilen, bloecke);
        for (qint16 d = 1; d <= n; ++d) {
            QByteArray z = zk::ToAnsi(zeilen[d]);
            const QString besitzer = zk::FromAnsi(z.left(6));
            const qint16 b = Lesen(kanal, hoechster, pfad, QStringLiteral("b"), besitzer,
                                   zk::CVL(z.mid(30, 4)), 31, bas, basBloecke);
            for (qint16 i = 1; i <= b; ++i) {
                QByteArray l = zk::ToAnsi(bas[i]);
                l.replace(4, 8, zk::MKD(zk::CVD(l.mid(4, 8)) + 0.5));
                bas[i] = zk::FromAnsi(l);
            }
            qint16 anzahl = b;
            BenchMuss::Muss(BIBModul01::DB_Folgedaten(2, pfad, kBreite, QStringLiteral("b"), besitzer, kanal,
                                                      hoechster, bas, basBloecke, anzahl),
                            "DB_Folgedaten");
            z.replace(22, 8, zk::MKD(zk::CVD(z.mid(22, 8)) + 0.5));
            zeilen[d] = zk::FromAnsi(z);
        }
        qint16 anzahl = n;
        BenchMuss::Muss(BIBModul01::DB_Folgedaten(2, pfad, kBreite, QStringLiteral("S"), nummer, kanal,
                                                  hoechster, zeilen, bloecke, anzahl),
                        "DB_Folgedaten");
    }
    // The totals over the month: every report, every line's BAS lines.
    // Totals over a range of numbers find the reports in the report
    // records, as the file holds them then: those are read here too.
    std::vector<double> summen(kBasNummern, 0.0);
    Offen pbt(zk::currentProject().gProjekt + QStringLiteral(".PBT"), 102);
    const QByteArray von = zk::ToAnsi(BerichtNr(0));
    QByteArray satz(GLTyp::PBTSatz::kSize, '\0');
    for (qint32 r = m.ersterSatz; pbt.offen && r <= pbt.letzter; ++r) {
        if (!zk::storage::GetRecord(pbt.kanal, r, satz).ok()) break;
        const GLTyp::PBTSatz bericht = GLTyp::PBTSatz::fromBytes(satz);
        const QString nummer = bericht.Nr;
        const qint32 kopf = bericht.Feld460;
        if (kopf < 1 || zk::ToAnsi(nummer) < von) continue;
        const qint16 n =
            Lesen(kanal, hoechster, pfad, QStringLiteral("S"), nummer, kopf, 301, zeilen, bloecke);
        for (qint16 d = 1; d <= n; ++d) {
            const QByteArray z = zk::ToAnsi(zeilen[d]);
            const qint16 b = Lesen(kanal, hoechster, pfad, QStringLiteral("b"), nummer, zk::CVL(z.mid(30, 4)),
                                   31, bas, basBloecke);
            for (qint16 i = 1; i <= b; ++i) {
                const QByteArray l = zk::ToAnsi(bas[i]);
                summen[static_cast<size_t>(l.left(4).toInt())] += zk::CVD(l.mid(4, 8));
            }
        }
    }
    BIBModul01::DB_Close(kanal, warOffen);
    return summen;
}

// Whether both give the same totals, each on a fresh copy of the report file.
bool GleicheSummen(const Monat& m) {
    if (!m.zuruecksetzen()) return false;
    const std::vector<double> floor = KettenMonat(m);
    if (!m.zuruecksetzen()) return false;
    return SEClsMonat(m) == floor;
}

}  // namespace HourReportsBenchDetail

static void BM_SEClsHourMonth(benchmark::State& state) {
    namespace D = HourReportsBenchDetail;
    D::MonatMessen(state, D::SEClsMonat);
    // Both sides' totals, once and untimed.
    if (D::TheMonat().ok && !D::GleicheSummen(D::TheMonat()))
        state.SkipWithError("the floor's totals differ");
}
BENCHMARK(BM_SEClsHourMonth)->Unit(benchmark::kMillisecond)->Repetitions(3);

static void BM_ChainsDirectHourMonth(benchmark::State& state) {
    namespace D = HourReportsBenchDetail;
    D::MonatMessen(state, D::KettenMonat);
}
BENCHMARK(BM_ChainsDirectHourMonth)->Unit(benchmark::kMillisecond)->Repetitions(3);

BENCHMARK_MAIN();
